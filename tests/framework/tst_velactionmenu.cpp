/*
 * Pins down who owns the menu of a VelActionMenu and that it works as a submenu. The menu has no
 * QObject parent, so its life hangs on the action. The tests delete the action, its parent and the
 * menu itself in turn, and watch the first two cases through QPointer, which turns null when its
 * object dies. The last test opens the menu from another one on screen.
 */
#include "velactionmenu.h"

#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

class tst_VelActionMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void constructors();
    void menuIsTheActionsMenu();
    void menuDeletedWithAction();
    void menuDeletedWithParent();
    void menuDeletedFirst();
    void showsAsSubmenu();
};

void tst_VelActionMenu::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelActionMenu::constructors()
{
    QObject parent;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    const QIcon icon(pixmap);
    auto *withIcon = new VelActionMenu(icon, QStringLiteral("Folder &One"), &parent);
    QCOMPARE(withIcon->parent(), &parent);
    QCOMPARE(withIcon->text(), QStringLiteral("Folder &One"));
    // Copies of a QIcon share one cache key, so equal keys show that the very icon was passed on.
    QCOMPARE(withIcon->icon().cacheKey(), icon.cacheKey());
    QVERIFY(withIcon->menu());

    auto *plain = new VelActionMenu(QStringLiteral("Two"), &parent);
    QCOMPARE(plain->parent(), &parent);
    QCOMPARE(plain->text(), QStringLiteral("Two"));
    QVERIFY(plain->icon().isNull());
    QVERIFY(plain->menu());
    QVERIFY(plain->menu() != withIcon->menu());

    VelActionMenu orphan(QStringLiteral("Three"), nullptr);
    QCOMPARE(orphan.parent(), nullptr);
    QVERIFY(orphan.menu());
}

void tst_VelActionMenu::menuIsTheActionsMenu()
{
    VelActionMenu action(QStringLiteral("Folder"), nullptr);
    QMenu *menu = action.menu();
    QVERIFY(menu);
    // Called through a QAction reference, menu() is QAction's own, which shows that the base class
    // knows the menu too.
    const QAction &base = action;
    QCOMPARE(base.menu<QMenu *>(), menu);
    QCOMPARE(menu->menuAction(), &action);
    QCOMPARE(menu->parent(), nullptr);
}

void tst_VelActionMenu::menuDeletedWithAction()
{
    auto *action = new VelActionMenu(QStringLiteral("Folder"), nullptr);
    QPointer<QMenu> menu = action->menu();
    QPointer<QAction> entry = menu->addAction(QStringLiteral("Entry"));
    QSignalSpy destroyed(menu.data(), &QObject::destroyed);
    delete action;
    QVERIFY(!menu);
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(!entry);
}

void tst_VelActionMenu::menuDeletedWithParent()
{
    auto parent = std::make_unique<QObject>();
    auto *action = new VelActionMenu(QIcon(), QStringLiteral("Folder"), parent.get());
    QPointer<QMenu> menu = action->menu();
    parent.reset();
    QVERIFY(!menu);
}

void tst_VelActionMenu::menuDeletedFirst()
{
    // Someone else deletes the menu: the action must not delete it again.
    auto action = std::make_unique<VelActionMenu>(QStringLiteral("Folder"), nullptr);
    delete action->menu();
    QCOMPARE(action->menu(), nullptr);
    // No check follows: a second deletion of the menu would be undefined behaviour, likely ending
    // the run here.
    action.reset();
}

void tst_VelActionMenu::showsAsSubmenu()
{
    QMenu top;
    auto *folder = new VelActionMenu(QStringLiteral("Folder"), &top);
    folder->menu()->addAction(QStringLiteral("Inside"));
    top.addAction(folder);

    QSignalSpy aboutToShow(folder->menu(), &QMenu::aboutToShow);
    top.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    top.setActiveAction(folder);
    // The Right key opens the submenu of the active entry in a left-to-right layout, hence the
    // order: window exposed, entry active, key. The submenu may appear later, so the checks below
    // poll.
    QTest::keyClick(&top, Qt::Key_Right);
    QTRY_COMPARE(aboutToShow.count(), 1);
    QTRY_VERIFY(folder->menu()->isVisible());
    top.close();
}

QTEST_MAIN(tst_VelActionMenu)
#include "tst_velactionmenu.moc"
