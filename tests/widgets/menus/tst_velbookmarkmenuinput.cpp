#include "menutesthelpers.h"

#include "velbookmarkcontextmenu.h"
#include "velbookmarksettings.h"
#include "velxinput.h"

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
    void folderContextMenuByThePointer_data();
    void folderContextMenuByThePointer();
    void folderContextMenuByKeys();
};

using namespace VelXInput;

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

namespace
{
// A menu like a browser's: a folder "F" holding bookmarks, a separator and
// folders of its own, and below it folders and bookmarks that the folder's
// context menu covers.
QByteArray menuBarXbel()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n"
                             " <bookmark href=\"https://start.example/\"><title>Start</title></bookmark>\n"
                             " <folder toolbar=\"yes\"><title>Toolbar</title>\n"
                             "  <bookmark href=\"https://t.example/\"><title>T</title></bookmark>\n"
                             " </folder>\n"
                             " <separator/>\n"
                             " <folder><title>F</title>\n"
                             "  <bookmark href=\"https://f0.example/\"><title>Inside the folder</title></bookmark>\n"
                             "  <bookmark href=\"https://f1.example/\"><title>Another bookmark inside</title></bookmark>\n"
                             "  <separator/>\n"
                             "  <folder><title>G</title>\n"
                             "   <bookmark href=\"https://g.example/\"><title>In G</title></bookmark>\n"
                             "  </folder>\n"
                             "  <folder><title>H</title>\n"
                             "   <bookmark href=\"https://h.example/\"><title>In H</title></bookmark>\n"
                             "  </folder>\n"
                             " </folder>\n"
                             " <folder><title>Below 1</title>\n"
                             "  <bookmark href=\"https://b1.example/\"><title>In below 1</title></bookmark>\n"
                             " </folder>\n"
                             " <folder><title>Below 2</title>\n"
                             "  <bookmark href=\"https://b2.example/\"><title>In below 2</title></bookmark>\n"
                             " </folder>\n"
                             " <separator/>\n"
                             " <bookmark href=\"https://last.example/\"><title>Last</title></bookmark>\n"
                             "</xbel>\n");
}

// A window with the bookmarks in its menu bar, as hosts have it. open()
// goes the way of the pointer through the X server: a click on the menu's
// title, the folder's entry hovered until its submenu is shown, a right
// click on it; then the folder's context menu is shown.
struct MenuBarFixture {
    bool load()
    {
        if (!file.load(menuBarXbel())) {
            return false;
        }
        bar = new QMenuBar(&window);
        root = bar->addMenu(QStringLiteral("Bookmarks"));
        rootMenu = std::make_unique<VelBookmarkMenu>(file.manager.get(), &owner, root);
        rootMenu->setBrowserMode(true);
        window.resize(500, 400);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    void open(bool holdPress)
    {
        QVERIFY(pointerTo(bar->mapToGlobal(bar->actionGeometry(root->menuAction()).center())));
        QVERIFY(click(1));
        QTRY_VERIFY(root->isVisible());
        QVERIFY(showAndWait(root));
        folder = findEntry(root, QStringLiteral("F"));
        QVERIFY(folder && folder->menu());
        // Near the entry's start, so that the context menu opens over the
        // entries below it.
        const QRect entryRect = root->actionGeometry(folder);
        const QPoint entry = root->mapToGlobal(QPoint(entryRect.left() + 16, entryRect.center().y()));
        QVERIFY(glideTo(entry));
        QTRY_VERIFY(folder->menu()->isVisible());
        QVERIFY(holdPress ? pressAndRelease(Qt::RightButton, 3) : click(3));
        QTRY_COMPARE(shownContextMenus().size(), 1);
        context = shownContextMenus().constFirst();
        QVERIFY(QTest::qWaitForWindowExposed(context));
        QCOMPARE(context->bookmark().fullText(), QStringLiteral("F"));
        properties = findByText(context, QStringLiteral("Properties"));
        QVERIFY(properties);
    }

    BookmarkFile file;
    TestOwner owner;
    QWidget window;
    QMenuBar *bar = nullptr;
    QMenu *root = nullptr;
    std::unique_ptr<VelBookmarkMenu> rootMenu;
    QAction *folder = nullptr;
    VelBookmarkContextMenu *context = nullptr;
    QAction *properties = nullptr;
};

}

void tst_VelBookmarkMenuInput::folderContextMenuByThePointer_data()
{
    QTest::addColumn<bool>("holdPress");
    QTest::newRow("right button pressed and released at once") << false;
    // The menus answer the press before the button is up.
    QTest::newRow("right button held until the press is seen") << true;
}

// A folder's context menu, used with the real pointer: the folder is hovered
// (its submenu opens), right-clicked, and "Properties" is hovered and
// clicked. The menus underneath must neither take that pointer nor reopen the
// submenu over the context menu.
void tst_VelBookmarkMenuInput::folderContextMenuByThePointer()
{
    QFETCH(bool, holdPress);
    const QString why = unavailable();
    if (!why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    MenuBarFixture f;
    QVERIFY(f.load());
    f.open(holdPress);
    if (QTest::currentTestFailed()) {
        return;
    }
    VelBookmarkContextMenu *context = f.context;
    // A hand takes a moment before it moves on.
    QVERIFY(pastSubMenuDelay());
    QVERIFY(!f.folder->menu()->isVisible());

    // Down the entries to "Properties", as a user reads them.
    const QList<QAction *> entries = context->actions();
    for (QAction *action : entries) {
        if (action->isSeparator()) {
            continue;
        }
        QVERIFY(pointerTo(context->mapToGlobal(QPoint(40, context->actionGeometry(action).center().y()))));
        QTRY_COMPARE(context->activeAction(), action);
        if (action == f.properties) {
            break;
        }
    }
    // Past the delay after which a submenu of a hovered entry opens.
    QVERIFY(pastSubMenuDelay());
    QVERIFY(!f.folder->menu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), context);
    QCOMPARE(context->activeAction(), f.properties);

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
    // No entry of the menus underneath took the click.
    QCOMPARE(f.owner.activated.size(), 0);
}

// The same context menu used with keys, the pointer left where it was: the
// folder's submenu must not come back after its delay and take them.
void tst_VelBookmarkMenuInput::folderContextMenuByKeys()
{
    const QString why = unavailable();
    if (!why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    MenuBarFixture f;
    QVERIFY(f.load());
    f.open(true);
    if (QTest::currentTestFailed()) {
        return;
    }
    VelBookmarkContextMenu *context = f.context;
    QVERIFY(pastSubMenuDelay());
    QVERIFY(!f.folder->menu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), context);

    // Down from the top to "Properties", one key at a time.
    const QList<QAction *> entries = context->actions();
    for (QAction *action : entries) {
        if (action->isSeparator() || !action->isEnabled()) {
            continue;
        }
        QVERIFY(key(QStringLiteral("Down")));
        QTRY_COMPARE(context->activeAction(), action);
        if (action == f.properties) {
            break;
        }
    }
    bool handled = false;
    QString dialogTitle;
    whenModal(
        [&dialogTitle](QWidget *modal) {
            dialogTitle = modal->windowTitle();
            modal->close();
        },
        &handled);
    QVERIFY(key(QStringLiteral("Return")));
    QTRY_VERIFY(handled);
    QVERIFY(!dialogTitle.isEmpty());
    QTRY_VERIFY(shownContextMenus().isEmpty());
    QCOMPARE(f.owner.activated.size(), 0);
}

QTEST_MAIN(tst_VelBookmarkMenuInput)
#include "tst_velbookmarkmenuinput.moc"
