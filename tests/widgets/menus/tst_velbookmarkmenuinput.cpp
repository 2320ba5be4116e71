/*
 * Shows bookmark menus, right clicks their entries and checks what comes of it: one context menu
 * for the entry that was hit, that entry's submenu out of the way, and a Properties entry that
 * runs a dialog. Each data row gives a path of titles, and the pointer is walked down that path
 * before the click. Mouse events go to a menu's QWindow, so a menu has to be exposed before it is
 * used. A second test checks which window the new-folder dialog gets as its parent.
 */
#include "menutesthelpers.h"

#include "velbookmarkcontextmenu.h"
#include "velbookmarksettings.h"

#include <QStandardPaths>
#include <QStyle>
#include <QWindow>

// Right clicks on the entries of shown bookmark menus, sent through the
// window system as a user's would be (not to the widget), so the menus'
// own handling of a press on a submenu entry takes part. Run offscreen and,
// in CI, on an X server.
class tst_VelBookmarkMenuInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void rightClickOnEntry_data();
    void rightClickOnEntry();
    void dialogOpensOverItsWindow();
};

namespace
{
// Members are destroyed in reverse order, so rootMenu goes before the menu, the owner and the
// manager whose pointers it was given. Keep it last.
struct Fixture {
    bool load()
    {
        if (!file.load(sampleXbel())) {
            // On this path rootMenu stays null, so a test has to check the result before it goes
            // on.
            return false;
        }
        rootMenu = std::make_unique<VelBookmarkMenu>(file.manager.get(), &owner, &menu);
        return true;
    }

    BookmarkFile file;
    TestOwner owner;
    QMenu menu;
    std::unique_ptr<VelBookmarkMenu> rootMenu;
};

QList<VelBookmarkContextMenu *> shownContextMenus()
{
    QList<VelBookmarkContextMenu *> menus;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *menu = qobject_cast<VelBookmarkContextMenu *>(widget);
        // A closed menu can stay among the top-level widgets until it is deleted, so only visible
        // ones count.
        if (menu && menu->isVisible()) {
            menus << menu;
        }
    }
    return menus;
}

QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// A menu takes a few motions before it believes the pointer is there.
void hover(QMenu *menu, const QPoint &pos)
{
    // The offset runs from 6 down to 0, which makes seven motions that end exactly on pos: for x =
    // 50 they go 44, 45 and so on up to 50.
    for (int step = 6; step >= 0; --step) {
        QTest::mouseMove(menu->windowHandle(), pos - QPoint(step, 0));
    }
}

bool showAndWait(QMenu *menu)
{
    // windowHandle() is null until the native window exists, and the mouse calls of the tests need
    // it.
    return QTest::qWaitForWindowExposed(menu) && menu->windowHandle();
}
}

void tst_VelBookmarkMenuInput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Context menus depend on this setting, so a wrong default shows up here once and not as a
    // timeout in each row.
    QVERIFY(VelBookmarkSettings::self()->contextMenuActions);
}

void tst_VelBookmarkMenuInput::cleanup()
{
    closeMenus();
}

void tst_VelBookmarkMenuInput::rightClickOnEntry_data()
{
    // The titles lead down from the root menu, and the last one is the entry to click. The kind
    // column selects the delete text expected in the context menu.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("hoverFirst");
    QTest::addColumn<QString>("kind");

    QTest::newRow("folder at the root, clicked at once") << QStringList{QStringLiteral("F")} << false << "folder";
    QTest::newRow("folder at the root, its submenu open") << QStringList{QStringLiteral("F")} << true << "folder";
    QTest::newRow("folder inside a folder") << QStringList{QStringLiteral("F"), QStringLiteral("G")} << false
                                            << "folder";
    QTest::newRow("empty folder") << QStringList{QStringLiteral("Empty")} << true << "folder";
    QTest::newRow("bookmark") << QStringList{QStringLiteral("A")} << false << "bookmark";
    QTest::newRow("bookmark inside a folder") << QStringList{QStringLiteral("F"), QStringLiteral("B")} << true
                                              << "bookmark";
}

void tst_VelBookmarkMenuInput::rightClickOnEntry()
{
    QFETCH(QStringList, path);
    QFETCH(bool, hoverFirst);
    QFETCH(QString, kind);

    Fixture f;
    QVERIFY(f.load());
    f.menu.popup(QPoint(40, 40));
    QVERIFY(showAndWait(&f.menu));

    // Down the path with the pointer, as a user opens submenus.
    QMenu *shown = &f.menu;
    // Stops one short of the last title. The path F, G runs it once and leaves F's menu in shown;
    // a path of one title skips it and stays in the root menu.
    for (int i = 0; i + 1 < path.size(); ++i) {
        QAction *folder = findEntry(shown, path.at(i));
        QVERIFY(folder && folder->menu());
        hover(shown, shown->actionGeometry(folder).center());
        QTRY_VERIFY(folder->menu()->isVisible());
        shown = folder->menu();
        QVERIFY(showAndWait(shown));
    }
    QAction *target = findEntry(shown, path.constLast());
    QVERIFY(target);
    const QPoint centre = shown->actionGeometry(target).center();
    hover(shown, centre);
    // A bookmark has no menu to wait for, so hoverFirst changes nothing for the row with B inside
    // F.
    if (hoverFirst && target->menu()) {
        QTRY_VERIFY(target->menu()->isVisible());
    }

    QTest::mousePress(shown->windowHandle(), Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseRelease(shown->windowHandle(), Qt::RightButton, Qt::NoModifier, centre);

    QTRY_COMPARE(shownContextMenus().size(), 1);
    VelBookmarkContextMenu *context = shownContextMenus().constFirst();
    QCOMPARE(context->bookmark().fullText(), path.constLast());
    const QStringList texts = entryTexts(context);
    QVERIFY2(texts.contains(kind == QLatin1String("folder") ? QStringLiteral("Delete Folder")
                                                            : QStringLiteral("Delete Bookmark")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(QTest::qWaitForWindowExposed(context));
    // The folder's own menu neither covers it nor takes its clicks.
    if (target->menu()) {
        QVERIFY(!target->menu()->isVisible());
        // Hovering may have started the style's submenu timer. Waiting out that delay and 100 ms
        // more catches a submenu that pops up late, which the check just above would miss.
        QTest::qWait(QApplication::style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay) + 100);
        QVERIFY(!target->menu()->isVisible());
        QVERIFY(context->isVisible());
    }
    QCOMPARE(QApplication::activePopupWidget(), context);

    // Its entries answer to a click: "Properties" runs the dialog.
    QAction *properties = findByText(context, QStringLiteral("Properties"));
    QVERIFY(properties);
    bool handled = false;
    QString dialogTitle;
    // Set up before the click, because a dialog that runs its own event loop would keep the click
    // from returning until something closes it.
    whenModal(
        [&dialogTitle](QWidget *modal) {
            dialogTitle = modal->windowTitle();
            modal->close();
        },
        &handled);
    const QPoint entry = context->actionGeometry(properties).center();
    hover(context, entry);
    QTest::mouseClick(context->windowHandle(), Qt::LeftButton, Qt::NoModifier, entry);
    QTRY_VERIFY(handled);
    QVERIFY(!dialogTitle.isEmpty());
}

// The new-folder dialog opens over the window whose menu was used, also where
// no window is active (an X server without window manager).
void tst_VelBookmarkMenuInput::dialogOpensOverItsWindow()
{
    BookmarkFile file;
    QVERIFY(file.load(sampleXbel()));
    TestOwner owner;
    QWidget window;
    window.resize(400, 300);
    // The window is the menu's parent, which is the only link between the bookmark menu and the
    // window that the dialog has to find.
    QMenu menu(&window);
    VelBookmarkMenu rootMenu(file.manager.get(), &owner, &menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *parent = nullptr;
    bool handled = false;
    whenModal(
        [&parent](QWidget *modal) {
            parent = modal->parentWidget();
            modal->close();
        },
        &handled);
    rootMenu.newBookmarkFolderAction()->trigger();
    QTRY_VERIFY(handled);
    QCOMPARE(parent, &window);
}

QTEST_MAIN(tst_VelBookmarkMenuInput)
#include "tst_velbookmarkmenuinput.moc"
