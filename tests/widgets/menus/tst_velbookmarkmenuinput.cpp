#include "menutesthelpers.h"

#include "velbookmarkcontextmenu.h"
#include "velbookmarksettings.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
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
    void folderContextMenuByThePointer();
};

namespace
{
struct Fixture {
    bool load()
    {
        if (!file.load(sampleXbel())) {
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
    for (int step = 6; step >= 0; --step) {
        QTest::mouseMove(menu->windowHandle(), pos - QPoint(step, 0));
    }
}

// The X server's own pointer, moved and clicked as a user's (xdotool sends
// XTest input): the window system chooses which window gets it.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool pointerTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool click(int button)
{
    return xdotool({QStringLiteral("click"), QString::number(button)});
}

// A sentinel for "a submenu does not open": a timer started after the
// hover, due after the menu's own delay has passed, has fired, so the
// menu's timer (started before it, due earlier) has fired too.
bool pastSubMenuDelay()
{
    QTimer sentinel;
    sentinel.setSingleShot(true);
    sentinel.setTimerType(Qt::PreciseTimer);
    QSignalSpy fired(&sentinel, &QTimer::timeout);
    const int delay = QApplication::style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay) + 100;
    sentinel.start(delay);
    return fired.wait(delay + 10000);
}

bool showAndWait(QMenu *menu)
{
    return QTest::qWaitForWindowExposed(menu) && menu->windowHandle();
}
}

void tst_VelBookmarkMenuInput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(VelBookmarkSettings::self()->contextMenuActions);
}

void tst_VelBookmarkMenuInput::cleanup()
{
    closeMenus();
}

void tst_VelBookmarkMenuInput::rightClickOnEntry_data()
{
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
        QVERIFY(pastSubMenuDelay());
        QVERIFY(!target->menu()->isVisible());
        QVERIFY(context->isVisible());
    }
    QCOMPARE(QApplication::activePopupWidget(), context);

    // Its entries answer to a click: "Properties" runs the dialog.
    QAction *properties = findByText(context, QStringLiteral("Properties"));
    QVERIFY(properties);
    bool handled = false;
    QString dialogTitle;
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

// A folder's context menu, used with the real pointer: the folder is hovered
// (its submenu opens), right-clicked, and "Properties" is hovered and
// clicked. The menus underneath must neither take that pointer nor reopen the
// submenu over the context menu.
void tst_VelBookmarkMenuInput::folderContextMenuByThePointer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Needs an X server (run by scripts/test-x11.sh)");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        QSKIP("xdotool is not installed (scripts/setup-deps.sh installs it)");
    }
    // A folder with bookmarks below it, which the context menu covers.
    QByteArray xbel("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n"
                    " <folder><title>F</title><bookmark href=\"https://b.example/\"><title>B</title></bookmark></folder>\n");
    for (int i = 0; i < 8; ++i) {
        xbel += " <bookmark href=\"https://" + QByteArray::number(i) + ".example/\"><title>Bookmark number "
            + QByteArray::number(i) + "</title></bookmark>\n";
    }
    xbel += "</xbel>\n";
    BookmarkFile file;
    QVERIFY(file.load(xbel));
    TestOwner owner;
    // In a menu bar, as hosts have it, opened by a click on its title.
    QWidget window;
    auto *bar = new QMenuBar(&window);
    QMenu &root = *bar->addMenu(QStringLiteral("Bookmarks"));
    VelBookmarkMenu rootMenu(file.manager.get(), &owner, &root);
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pointerTo(bar->mapToGlobal(bar->actionGeometry(root.menuAction()).center())));
    QVERIFY(click(1));
    QTRY_VERIFY(root.isVisible());
    QVERIFY(showAndWait(&root));
    QAction *folder = findEntry(&root, QStringLiteral("F"));
    QVERIFY(folder && folder->menu());
    // Near the entry's start, so that the context menu opens over the
    // entries below it.
    const QRect entryRect = root.actionGeometry(folder);
    const QPoint entry = root.mapToGlobal(QPoint(entryRect.left() + 16, entryRect.center().y()));
    for (int step = 8; step >= 0; step -= 2) {
        QVERIFY(pointerTo(entry - QPoint(step, 0)));
    }
    QTRY_VERIFY(folder->menu()->isVisible());
    QVERIFY(click(3));
    QTRY_COMPARE(shownContextMenus().size(), 1);
    VelBookmarkContextMenu *context = shownContextMenus().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(context));
    QCOMPARE(context->bookmark().fullText(), QStringLiteral("F"));

    // Down the entries to "Properties", as a user reads them.
    QAction *properties = findByText(context, QStringLiteral("Properties"));
    QVERIFY(properties);
    const QList<QAction *> entries = context->actions();
    for (QAction *action : entries) {
        if (action->isSeparator()) {
            continue;
        }
        QVERIFY(pointerTo(context->mapToGlobal(QPoint(40, context->actionGeometry(action).center().y()))));
        QTRY_COMPARE(context->activeAction(), action);
        if (action == properties) {
            break;
        }
    }
    // Past the delay after which a submenu of a hovered entry opens.
    QVERIFY(pastSubMenuDelay());
    QVERIFY(!folder->menu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), context);
    QCOMPARE(context->activeAction(), properties);

    bool handled = false;
    QString dialogTitle;
    whenModal(
        [&dialogTitle](QWidget *modal) {
            dialogTitle = modal->windowTitle();
            modal->close();
        },
        &handled);
    QVERIFY(click(1));
    QTRY_VERIFY(handled);
    QVERIFY(!dialogTitle.isEmpty());
    QTRY_VERIFY(shownContextMenus().isEmpty());
}
