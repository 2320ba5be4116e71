/*
 * Drives VelBookmarkMenu as a user would, with real popups and mouse clicks, and compares the
 * entries in the short words that describe() gives. Most tests take a Fixture with a sample file,
 * create a root menu on it, open it and then look at entries, owner calls, the saved file or the
 * dirty flags. A change only marks a menu, and the next showing rebuilds it, so the tests reopen
 * menus before they compare. Settings are read once per process, so three tests start this
 * executable again through runConfigured(); main() then runs tst_VelBookmarkMenuConfigured in the
 * child. PATH decides whether an editor is found, and init() and cleanup() set and restore it
 * around each test.
 */
#include "veltestprocesses.h"
#include "menutesthelpers.h"

#include "velbookmarkactionmenu.h"
#include "velbookmarkcontextmenu.h"
#include "velbookmarkdialog.h"
#include "velbookmarkmanager.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace
{
// An owner that implements only what it must.
class MinimalOwner : public VelBookmarkOwner
{
public:
    // Everything else stays at the defaults of the base class, which is what the row "owner with
    // defaults" looks at.
    void activateBookmark(const VelBookmark &, Qt::MouseButtons, Qt::KeyboardModifiers) override { }
};

// Maps the owner kinds of the data tables to objects. "none" gives a null pointer, and a kind that
// matches no name, such as "full", gives an owner that offers everything.
std::unique_ptr<VelBookmarkOwner> makeOwner(const QString &kind)
{
    if (kind == QLatin1String("none")) {
        return nullptr;
    }
    if (kind == QLatin1String("minimal")) {
        return std::make_unique<MinimalOwner>();
    }
    auto owner = std::make_unique<TestOwner>();
    owner->tabs = kind != QLatin1String("no tabs");
    owner->offerAdd = kind != QLatin1String("no add");
    owner->offerEdit = kind != QLatin1String("no edit");
    return owner;
}

// One bookmark file with its manager and the host's menu widget.
class Fixture : public BookmarkFile
{
public:
    bool setUp(const QByteArray &xml = sampleXbel()) { return load(xml); }

    // As a member of the derived class it is destroyed before the manager in the base. Tests
    // declare their VelBookmarkMenu after the fixture, so that it goes before both the widget and
    // the manager it was given.
    QMenu menu;
};

// Counts rebuilds; its folder entries get menu objects of its own kind,
// registered the documented way.
class CountingMenu : public VelBookmarkMenu
{
public:
    using VelBookmarkMenu::VelBookmarkMenu;

    // Used for folder menus. A root is made through the inherited constructor without an address,
    // which leaves its widget pointer null.
    CountingMenu(VelBookmarkManager *manager, VelBookmarkOwner *owner, QMenu *parentMenu, const QString &address)
        : VelBookmarkMenu(manager, owner, parentMenu, address)
        , widget(parentMenu)
    {
    }

    ~CountingMenu() override
    {
        // A submenu object must die before the folder action that owns its widget.
        if (widgetAliveAtDestruction) {
            // The guarded pointer is null once the widget is gone, so true records that the order
            // was kept.
            widgetAliveAtDestruction->append(!widget.isNull());
        }
    }

    void clear() override
    {
        ++clears;
        VelBookmarkMenu::clear();
    }
    void refill() override
    {
        ++refills;
        VelBookmarkMenu::refill();
    }
    QAction *actionForBookmark(const VelBookmark &bookmark) override
    {
        if (bookmark.isGroup()) {
            // The entry creates the menu widget and the submenu object fills it. Both are put on
            // the base class's lists, which is how a rebuild finds them for deletion.
            auto *entry = new VelBookmarkActionMenu(bookmark, this);
            menuActions.append(entry);
            auto *sub = new CountingMenu(manager(), owner(), entry->menu(), bookmark.address());
            // Passed on by hand at every level, so that folders nested deeper behave and report
            // like the root.
            sub->customEntries = customEntries;
            sub->widgetAliveAtDestruction = widgetAliveAtDestruction;
            subMenus.append(sub);
            return entry;
        }
        // Separators go on to the base class even when custom entries are wanted.
        if (customEntries && !bookmark.isSeparator()) {
            auto *entry = new QAction(QStringLiteral("custom ") + bookmark.text(), this);
            menuActions.append(entry);
            // Guarded pointers let a test see later whether the base class deleted the entry.
            made << entry;
            return entry;
        }
        return VelBookmarkMenu::actionForBookmark(bookmark);
    }

    QList<VelBookmarkMenu *> subs() const { return subMenus; }
    // value() gives null for an index that does not exist. The cast relies on actionForBookmark()
    // above making the submenus.
    CountingMenu *sub(int i) const { return static_cast<CountingMenu *>(subMenus.value(i)); }

    int clears = 0;
    int refills = 0;
    bool customEntries = false;
    QList<QPointer<QAction>> made;
    QPointer<QMenu> widget;
    // Set by a test that wants the record, null otherwise. The list has to outlive the menu, whose
    // destructor appends to it.
    QList<bool> *widgetAliveAtDestruction = nullptr;
};

// The first "-" is the menu's own separator between commands and bookmarks, and it is expected
// even where no command is offered. The second stands for the separator in the file.
QStringList rootEntries()
{
    return {QStringLiteral("-"), QStringLiteral("bm:A"), QStringLiteral("folder:F"), QStringLiteral("-"),
            QStringLiteral("folder:Empty")};
}

// In a folder the bookmarks come first and the commands last, so the menu's own separator is at
// the end. It is expected there without any commands too.
QStringList folderFEntries()
{
    return {QStringLiteral("bm:B"), QStringLiteral("folder:G"), QStringLiteral("-")};
}

// The submenu widget of the folder entry @p text in @p widget.
QMenu *folderWidget(const QMenu *widget, const QString &text)
{
    // Null when there is no such entry or when it is a bookmark without a submenu, so callers can
    // test the result directly.
    QAction *entry = findEntry(widget, text);
    return entry ? entry->menu<QMenu *>() : nullptr;
}

void writeIcon(const QString &dir, const QString &name)
{
    // save() does not create folders, so the target folder must exist; initTestCase() makes it
    // first.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool sendContextMenu(QMenu *widget, const QPoint &pos)
{
    // The event takes the position twice, relative to the widget and on the screen. sendEvent()
    // delivers it at once, so a context menu it brings up is already showing on return.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// The context menus have no parent to search from, so the application's top-level widgets are
// scanned. Those closed but not yet deleted are hidden and do not count.
QList<VelBookmarkContextMenu *> shownContextMenus()
{
    QList<VelBookmarkContextMenu *> menus;
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *menu = qobject_cast<VelBookmarkContextMenu *>(widget)) {
            if (menu->isVisible()) {
                menus << menu;
            }
        }
    }
    return menus;
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}
}

class tst_VelBookmarkMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void longFolderFitsTheScreen();

    void metaObject();
    void commandOrder_data();
    void commandOrder();
    void commandLooks_data();
    void commandLooks();
    void commandIdentityAcrossRebuilds();
    void changeMarksExactlyOneMenu_data();
    void changeMarksExactlyOneMenu();
    void changeDebugMessage();
    void rebuildOnlyWhenDirty();
    void rebuildRemovesOtherEntries();
    void ensureUpToDate();
    void emptyTree();
    void folderThatIsGone();
    void contextMenuOverEntries_data();
    void contextMenuOverEntries();
    void addBookmark_data();
    void addBookmark();
    void folderDialogs_data();
    void folderDialogs();
    void openFolderInTabs();
    void editBookmarks_data();
    void editBookmarks();
    void editorMissingAtTrigger();
    void endToEnd();

    // Settings are read once per process: these run in a child process with
    // a configuration of their own.
    void contextMenuActionsOff();
    void bookmarksNotAuthorized();
    void advancedAddBookmarkDialog();

private:
    void setEditorOnPath(bool onPath);
    void runConfigured(const QString &function, const QString &velbookmarkrc, const QString &velglobals);

    // Holds the icon theme for the whole run, as the theme search path set in initTestCase() keeps
    // pointing into it.
    QTemporaryDir m_themeDir;
    QByteArray m_originalPath;
    std::unique_ptr<QTemporaryDir> m_binDir;
    std::unique_ptr<QTemporaryDir> m_emptyDir;
};

// A folder of thousands of bookmarks: its menu stays within the screen (it
// scrolls instead of laying out columns past the edge), so its commands can
// be reached.
void tst_VelBookmarkMenu::longFolderFitsTheScreen()
{
    // The offscreen platform lays out such a menu slowly and a pixel past its screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Laid out as on a desktop on an X server (scripts/test-x11.sh)");
    }
    QByteArray xbel("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n <folder><title>Long</title>\n");
    // Built in memory, as the manager needs a complete file. 3000 entries are far more than fit
    // below each other on a screen.
    for (int i = 0; i < 3000; ++i) {
        xbel += "  <bookmark href=\"https://" + QByteArray::number(i) + ".example/\"><title>Bookmark " + QByteArray::number(i)
            + "</title></bookmark>\n";
    }
    xbel += " </folder>\n</xbel>\n";
    BookmarkFile file;
    QVERIFY(file.load(xbel));
    TestOwner owner;
    QMenu root;
    VelBookmarkMenu rootMenu(file.manager.get(), &owner, &root);
    rootMenu.ensureUpToDate();
    QAction *folder = findEntry(&root, QStringLiteral("Long"));
    QVERIFY(folder && folder->menu());
    QMenu *menu = folder->menu();
    menu->popup(QPoint(10, 10));
    // The window system may still move or resize the popup until it is exposed, so its geometry is
    // read only after that.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Separator and commands come on top of the 3000 bookmarks. The check makes sure that the menu
    // was filled, since an empty one would fit every screen.
    QVERIFY(menu->actions().size() > 3000);
    const QRect screen = menu->screen()->availableGeometry();
    QVERIFY2(screen.contains(menu->geometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(menu->width()).arg(menu->height()).arg(menu->x()).arg(menu->y())));
    // One column: every entry, the commands at the end too, lies in the menu's width.
    QAction *last = menu->actions().constLast();
    // Had the menu broken into several columns, the last entry would lie to the right of the
    // visible width.
    QVERIFY(menu->actionGeometry(last).right() <= menu->width());
    menu->hide();
}

void tst_VelBookmarkMenu::initTestCase()
{
    QVERIFY2(m_themeDir.isValid(), qPrintable(m_themeDir.errorString()));
    // A theme holding the icons the commands name, so icon names can be checked.
    const QString themePath = m_themeDir.filePath(QStringLiteral("testtheme"));
    QVERIFY(QDir().mkpath(themePath + QStringLiteral("/16x16/actions")));
    QVERIFY(writeFile(themePath + QStringLiteral("/index.theme"),
                      "[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n"
                      "[16x16/actions]\nSize=16\nType=Fixed\n"));
    for (const char *name : {"bookmark-new", "bookmark-new-list", "folder-new", "tab-new", "bookmarks-organize"}) {
        writeIcon(themePath + QStringLiteral("/16x16/actions"), QString::fromLatin1(name));
    }
    // Set once for all tests, as init() does not touch the theme. commandLooks() reads icon names,
    // and those need a theme that has the icons.
    QIcon::setThemeSearchPaths({m_themeDir.path()});
    QIcon::setThemeName(QStringLiteral("testtheme"));
    // Shows up again as the caption handed to the editor and as the title of the error box, where
    // tests compare it.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Menu Test"));
    m_originalPath = qgetenv("PATH");
}

void tst_VelBookmarkMenu::init()
{
    // The usual case is an installed editor. Tests about a missing one call setEditorOnPath(false)
    // themselves.
    setEditorOnPath(true);
}

void tst_VelBookmarkMenu::cleanup()
{
    // Context menus have no parent and outlive a test that fails while one is open. The next test
    // would then find a popup that is not its own.
    closeMenus();
    qputenv("PATH", m_originalPath);
    // Deletes the folders together with the script, so the next init() starts with new ones.
    m_binDir.reset();
    m_emptyDir.reset();
    // Undoes the rule of changeDebugMessage() even when that test stops halfway.
    QLoggingCategory::setFilterRules(QString());
}

// A stand-in editor that records its arguments, one per line, in "args" next to it.
void tst_VelBookmarkMenu::setEditorOnPath(bool onPath)
{
    // The folders are made once per test. A second call only switches PATH between them, so the
    // script and its record stay in place.
    if (!m_binDir) {
        m_binDir = std::make_unique<QTemporaryDir>();
        m_emptyDir = std::make_unique<QTemporaryDir>();
        const QString script = m_binDir->filePath(QStringLiteral("veleditbookmarks"));
        // The script writes its arguments to a temporary name and renames the file at the end. A
        // test waiting for "args" to appear therefore reads a complete list.
        writeFile(script,
                  "#!/bin/sh\n"
                  "out=\"$(dirname \"$0\")/args\"\n"
                  ": > \"$out.tmp\"\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                  "mv \"$out.tmp\" \"$out\"\n");
        // Without the execute permission the lookup along PATH would not accept the script as a
        // program.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString dir = onPath ? m_binDir->path() : m_emptyDir->path();
    qputenv("PATH", dir.toLocal8Bit() + ':' + m_originalPath);
    if (!onPath) {
        // Only the empty folder, so no editor installed elsewhere can be found.
        qputenv("PATH", dir.toLocal8Bit());
    }
}

void tst_VelBookmarkMenu::metaObject()
{
    const QMetaObject &mo = VelBookmarkMenu::staticMetaObject;
    QCOMPARE(mo.className(), "VelBookmarkMenu");
    QCOMPARE(mo.superClass(), &QObject::staticMetaObject);
    // Equal values mean that the class declares no properties of its own.
    QCOMPARE(mo.propertyCount(), mo.propertyOffset());

    // The list is compared by index. moc numbers the methods in the order of declaration with
    // signals ahead of slots, so the entries must stand in the order of the header.
    const QList<QPair<QByteArray, QMetaMethod::Access>> expected{
        {"slotBookmarksChanged(QString)", QMetaMethod::Public},
        {"slotAboutToShow()", QMetaMethod::Protected},
        {"slotAddBookmarksList()", QMetaMethod::Protected},
        {"slotAddBookmark()", QMetaMethod::Protected},
        {"slotNewFolder()", QMetaMethod::Protected},
        {"slotOpenFolderInTabs()", QMetaMethod::Protected},
        {"slotCustomContextMenu(QPoint)", QMetaMethod::Private}};
    // The offset is the number of inherited methods, so the difference counts only those the class
    // adds, signals included.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        const QMetaMethod method = mo.method(mo.methodOffset() + i);
        QCOMPARE(method.methodSignature(), expected.at(i).first);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), expected.at(i).second);
    }
    // An ordinary member function, not a slot.
    QCOMPARE(mo.indexOfMethod("slotEditBookmarks()"), -1);
}

void tst_VelBookmarkMenu::commandOrder_data()
{
    QTest::addColumn<QString>("ownerKind");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QStringList>("rootCommands");
    QTest::addColumn<QStringList>("folderCommands");

    // These are the words describe() uses for the commands. They keep the tables independent of
    // the texts shown.
    const QString add = QStringLiteral("add");
    const QString tabs = QStringLiteral("tabs");
    const QString folder = QStringLiteral("newfolder");
    const QString edit = QStringLiteral("edit");
    const QString open = QStringLiteral("opentabs");

    // With everything on offer the root ends with the edit command. A folder has no edit command
    // and starts with "Open Folder in Tabs" instead.
    QTest::newRow("everything offered") << QStringLiteral("full") << true << QStringList{add, tabs, folder, edit}
                                        << QStringList{open, add, tabs, folder};
    QTest::newRow("editor missing") << QStringLiteral("full") << false << QStringList{add, tabs, folder}
                                    << QStringList{open, add, tabs, folder};
    // An owner without tabs loses both commands that need them: bookmarking all tabs in either
    // menu, and opening a folder in tabs.
    QTest::newRow("no tabs") << QStringLiteral("no tabs") << true << QStringList{add, folder, edit}
                             << QStringList{add, folder};
    // Refusing to add takes away all three commands that create something, which leaves a folder
    // with the one that opens it.
    QTest::newRow("add not offered") << QStringLiteral("no add") << true << QStringList{edit} << QStringList{open};
    QTest::newRow("edit not offered") << QStringLiteral("no edit") << true << QStringList{add, tabs, folder}
                                      << QStringList{open, add, tabs, folder};
    QTest::newRow("owner with defaults") << QStringLiteral("minimal") << true << QStringList{add, folder, edit}
                                         << QStringList{add, folder};
    // Editing is the one command that works without an owner, so it stays as long as the editor is
    // found.
    QTest::newRow("null owner") << QStringLiteral("none") << true << QStringList{edit} << QStringList{};
    QTest::newRow("null owner, editor missing") << QStringLiteral("none") << false << QStringList{} << QStringList{};
}

void tst_VelBookmarkMenu::commandOrder()
{
    QFETCH(QString, ownerKind);
    QFETCH(bool, editor);
    QFETCH(QStringList, rootCommands);
    QFETCH(QStringList, folderCommands);

    // Has to come before the root is created, because the root makes its commands, the edit
    // command included, on construction.
    setEditorOnPath(editor);
    Fixture f;
    QVERIFY(f.setUp());
    const auto owner = makeOwner(ownerKind);
    VelBookmarkMenu root(f.manager.get(), owner.get(), &f.menu);

    // Before the first showing the root holds its commands alone.
    QCOMPARE(describe(&f.menu, &root), rootCommands);
    QVERIFY(root.isRoot());
    // Holding its commands does not make the menu up to date: the bookmarks are still to be read
    // at the first showing.
    QVERIFY(root.isDirty());
    QVERIFY(MenuAccess::subMenusOf(&root).isEmpty());

    openMenu(&f.menu);
    QVERIFY(f.menu.isVisible());
    QVERIFY(!root.isDirty());
    QCOMPARE(describe(&f.menu, &root), rootCommands + rootEntries());

    const QList<VelBookmarkMenu *> subs = MenuAccess::subMenusOf(&root);
    // One submenu object for each folder at the top level, in file order: F, then Empty. G lies
    // inside F and is not made yet.
    QCOMPARE(subs.size(), 2);
    VelBookmarkMenu *fMenu = subs.at(0);
    VelBookmarkMenu *emptyMenu = subs.at(1);
    QVERIFY(!fMenu->isRoot());
    QCOMPARE(fMenu->parentAddress(), QStringLiteral("/1"));
    QCOMPARE(emptyMenu->parentAddress(), QStringLiteral("/3"));
    QCOMPARE(fMenu->owner(), owner.get());
    QCOMPARE(fMenu->manager(), f.manager.get());

    // A folder's menu is empty until it is shown.
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    QVERIFY(fWidget);
    QCOMPARE(fMenu->parentMenu(), fWidget);
    // Unlike the root, a folder's menu does not even hold its commands at this point, which is why
    // its accessor gives null below.
    QVERIFY(fWidget->actions().isEmpty());
    QVERIFY(fMenu->isDirty());
    QVERIFY(!fMenu->addBookmarkAction());

    openMenu(fWidget);
    QCOMPARE(describe(fWidget, fMenu), folderFEntries() + folderCommands);
    // Filling F made the menu object for G. Its address is the parent's "/1" plus the position 1,
    // after bookmark B at position 0.
    QCOMPARE(MenuAccess::subMenusOf(fMenu).value(0)->parentAddress(), QStringLiteral("/1/1"));

    // An empty folder gets no separator before its commands.
    QMenu *emptyWidget = folderWidget(&f.menu, QStringLiteral("Empty"));
    openMenu(emptyWidget);
    QCOMPARE(describe(emptyWidget, emptyMenu), folderCommands);
}

void tst_VelBookmarkMenu::commandLooks_data()
{
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("toolTip"); // null: the standard action's own
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QKeySequence>("shortcut");

    const QString tabsTip = QStringLiteral("Add a folder of bookmarks for all open tabs");
    const QString folderTip = QStringLiteral("Create a new bookmark folder in this menu");
    // A null tooltip tells commandLooks() to leave tooltip and status tip unchecked in this row.
    QTest::newRow("root add") << false << "add" << "&Add Bookmark"
                              << "bookmark-new" << QString() << "add_bookmark" << QKeySequence(Qt::CTRL | Qt::Key_B);
    QTest::newRow("root tabs") << false << "tabs" << "Bookmark Tabs as Folder…"
                               << "bookmark-new-list" << tabsTip << "add_bookmarks_list" << QKeySequence();
    QTest::newRow("root new folder") << false << "newfolder" << "New Bookmark Folder…"
                                     << "folder-new" << folderTip << "new_bookmark_folder" << QKeySequence();
    QTest::newRow("root edit") << false << "edit" << "&Edit Bookmarks…"
                               << "bookmarks-organize" << "Edit your bookmark collection in a separate window"
                               << "edit_bookmarks" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    // Only the root's commands carry object names and the add shortcut.
    QTest::newRow("folder add") << true << "add" << "&Add Bookmark"
                                << "bookmark-new" << QString() << "" << QKeySequence();
    QTest::newRow("folder tabs") << true << "tabs" << "Bookmark Tabs as Folder…"
                                 << "bookmark-new-list" << tabsTip << "" << QKeySequence();
    QTest::newRow("folder new folder") << true << "newfolder" << "New Bookmark Folder…"
                                       << "folder-new" << folderTip << "" << QKeySequence();
    QTest::newRow("folder open in tabs") << true << "opentabs" << "Open Folder in Tabs"
                                         << "tab-new" << "Open all bookmarks in this folder as a new tab" << ""
                                         << QKeySequence();
}

void tst_VelBookmarkMenu::commandLooks()
{
    QFETCH(bool, inFolder);
    QFETCH(QString, role);
    QFETCH(QString, text);
    QFETCH(QString, iconName);
    QFETCH(QString, toolTip);
    QFETCH(QString, objectName);
    QFETCH(QKeySequence, shortcut);

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    VelBookmarkMenu *menu = &root;
    QMenu *widget = &f.menu;
    if (inFolder) {
        // Takes the first submenu, which belongs to F, so that the object and the widget opened
        // below form a pair.
        menu = MenuAccess::subMenusOf(&root).value(0);
        widget = folderWidget(&f.menu, QStringLiteral("F"));
        QVERIFY(menu && widget);
        openMenu(widget);
    }

    const QStringList roles = describe(widget, menu);
    // describe() gives one word per action in the order of the widget, so the position of the word
    // is also the position of the action.
    const int index = roles.indexOf(role);
    QVERIFY2(index >= 0, qPrintable(roles.join(QLatin1Char(' '))));
    QAction *action = widget->actions().at(index);

    QCOMPARE(action->text(), text);
    QCOMPARE(action->icon().name(), iconName);
    if (!toolTip.isNull()) {
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->statusTip(), toolTip);
    }
    QCOMPARE(action->objectName(), objectName);
    QCOMPARE(action->shortcut(), shortcut);
    // The command belongs to the menu object and not to the widget, so clearing the widget does
    // not delete it.
    QCOMPARE(action->parent(), menu);
}

void tst_VelBookmarkMenu::commandIdentityAcrossRebuilds()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);

    // The root's accessors work from construction on.
    QPointer<QAction> add = root.addBookmarkAction();
    QPointer<QAction> tabs = root.bookmarkTabsAsFolderAction();
    QPointer<QAction> newFolder = root.newBookmarkFolderAction();
    QPointer<QAction> edit = root.editBookmarksAction();
    QVERIFY(add && tabs && newFolder && edit);

    // Collects every edit command seen so far. Each round checks all earlier ones, so after three
    // rounds the list holds four.
    QList<QPointer<QAction>> edits{edit};
    for (int i = 0; i < 3; ++i) {
        // An empty address stands for the root, which is marked here and rebuilt by the showing
        // that follows.
        Q_EMIT f.manager->changed(QString());
        QVERIFY(root.isDirty());
        openMenu(&f.menu);
        closeMenus();
        QCOMPARE(root.addBookmarkAction(), add.data());
        QCOMPARE(root.bookmarkTabsAsFolderAction(), tabs.data());
        QCOMPARE(root.newBookmarkFolderAction(), newFolder.data());
        // A new edit command at every build; the old one leaves the menu but
        // stays a child of the menu object.
        QAction *latest = root.editBookmarksAction();
        QVERIFY(latest);
        // Earlier commands must still exist and belong to the root, yet no longer be in the
        // widget. Code that kept a pointer to one can go on using it.
        for (const QPointer<QAction> &old : std::as_const(edits)) {
            QVERIFY(old);
            QVERIFY(old != latest);
            QCOMPARE(old->parent(), &root);
            QVERIFY(!f.menu.actions().contains(old.data()));
        }
        QVERIFY(f.menu.actions().contains(latest));
        edits << latest;
    }

    // Folder menus: null until first shown, then stable; "Open Folder in
    // Tabs" is made anew and the old one deleted.
    VelBookmarkMenu *fMenu = MenuAccess::subMenusOf(&root).value(0);
    QVERIFY(fMenu);
    QVERIFY(!fMenu->addBookmarkAction());
    QVERIFY(!fMenu->bookmarkTabsAsFolderAction());
    QVERIFY(!fMenu->newBookmarkFolderAction());
    QVERIFY(!fMenu->editBookmarksAction());
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    openMenu(fWidget);
    QPointer<QAction> fAdd = fMenu->addBookmarkAction();
    QVERIFY(fAdd);
    // Each menu object has add commands of its own, as a command acts on the folder of the menu it
    // belongs to.
    QVERIFY(fAdd != add);
    QVERIFY(!fMenu->editBookmarksAction());
    QPointer<QAction> openInTabs = findByText(fWidget, QStringLiteral("Open Folder in Tabs"));
    QVERIFY(openInTabs);

    // Only F is marked. It is rebuilt by the next showing, where its add command stays and "Open
    // Folder in Tabs" is replaced.
    Q_EMIT f.manager->changed(QStringLiteral("/1"));
    openMenu(fWidget);
    QCOMPARE(fMenu->addBookmarkAction(), fAdd.data());
    QVERIFY(openInTabs.isNull());
    QVERIFY(findByText(fWidget, QStringLiteral("Open Folder in Tabs")));

    // The browser mode belongs to one menu object.
    root.setBrowserMode(true);
    QVERIFY(root.browserMode());
    // F's object was made before the mode was switched on and keeps its own value.
    QVERIFY(!fMenu->browserMode());
}

void tst_VelBookmarkMenu::changeMarksExactlyOneMenu_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("marked"); // which of root, F, G, Empty

    QTest::newRow("root") << QString() << "root";
    // The null string of the row above and this empty one must both mean the root.
    QTest::newRow("root, empty string") << QStringLiteral("") << "root";
    QTest::newRow("F") << QStringLiteral("/1") << "F";
    QTest::newRow("nested G") << QStringLiteral("/1/1") << "G";
    QTest::newRow("Empty") << QStringLiteral("/3") << "Empty";
    // A bookmark has an address but no menu, so nothing is marked, not even the folder that
    // contains it.
    QTest::newRow("a bookmark") << QStringLiteral("/1/0") << "";
    QTest::newRow("unknown") << QStringLiteral("/9/9") << "";
    // Addresses are compared as plain strings.
    QTest::newRow("other spelling of F") << QStringLiteral("//1") << "";
}

void tst_VelBookmarkMenu::changeMarksExactlyOneMenu()
{
    QFETCH(QString, address);
    QFETCH(QString, marked);

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    openMenu(fWidget);
    // All four menus have to be shown once, as a new one starts out marked. The widget for G
    // exists only since F was filled.
    openMenu(folderWidget(fWidget, QStringLiteral("G")));
    openMenu(folderWidget(&f.menu, QStringLiteral("Empty")));

    VelBookmarkMenu *fMenu = MenuAccess::subMenusOf(&root).value(0);
    VelBookmarkMenu *emptyMenu = MenuAccess::subMenusOf(&root).value(1);
    VelBookmarkMenu *gMenu = MenuAccess::subMenusOf(fMenu).value(0);
    QVERIFY(fMenu && emptyMenu && gMenu);
    const QList<QPair<QString, VelBookmarkMenu *>> menus{
        {QStringLiteral("root"), &root}, {QStringLiteral("F"), fMenu}, {QStringLiteral("G"), gMenu},
        {QStringLiteral("Empty"), emptyMenu}};
    for (const auto &menu : menus) {
        QVERIFY2(!menu.second->isDirty(), qPrintable(menu.first));
    }

    // The signal reaches the menus directly, so the flags can be read right after it.
    Q_EMIT f.manager->changed(address);

    for (const auto &menu : menus) {
        // Exactly the menu named in the row may be marked. With an empty name none may be, as no
        // menu in the list is called that.
        QCOMPARE(menu.second->isDirty(), menu.first == marked);
    }
    // Marking builds nothing.
    QCOMPARE(MenuAccess::subMenusOf(&root).value(0), fMenu);
    // The same objects as before: a rebuild of the parent would have replaced them.
    QCOMPARE(MenuAccess::subMenusOf(fMenu).value(0), gMenu);
}

void tst_VelBookmarkMenu::changeDebugMessage()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    openMenu(folderWidget(&f.menu, QStringLiteral("F")));

    // A Qt message handler is a plain function, so the lambda below may not capture anything. A
    // static list can be used without a capture.
    static QStringList seen;
    const auto record = [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        // Messages of other categories are dropped, so unrelated output cannot disturb the
        // comparison.
        if (qstrcmp(context.category, "ryn.bookmarks.widgets") == 0) {
            seen << QString::number(type) + QLatin1Char(' ') + message;
        }
    };
    const auto changedOnce = [&](const QString &address) {
        seen.clear();
        // Installed for the one signal only. Qt Test's own handler is put back at once, so that it
        // goes on catching messages elsewhere.
        const QtMessageHandler previous = qInstallMessageHandler(record);
        Q_EMIT f.manager->changed(address);
        qInstallMessageHandler(previous);
        return seen;
    };
    const auto message = [](const char *address) {
        // The text has two spaces after the colon and quotes around the address, as QDebug writes
        // a space between its items and quotes strings.
        return QString::number(QtDebugMsg) + QStringLiteral(" VelBookmarkMenu::slotBookmarksChanged groupAddress:  \"")
            + QLatin1String(address) + QLatin1Char('"');
    };

    // Off by default: the category starts at the info level.
    QCOMPARE(changedOnce(QStringLiteral("/1/1")), QStringList());

    // Switched on, each menu object the address reaches writes it once. A
    // match stops the walk: G is not visited below F.
    QLoggingCategory::setFilterRules(QStringLiteral("ryn.bookmarks.widgets.debug=true"));
    // The three are the root, F, which matches, and Empty, which is still visited after the match.
    QCOMPARE(changedOnce(QStringLiteral("/1")), QStringList(3, message("/1")));
    // Root, F, G (which matches), Empty.
    QCOMPARE(changedOnce(QStringLiteral("/1/1")), QStringList(4, message("/1/1")));
}

void tst_VelBookmarkMenu::rebuildOnlyWhenDirty()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    // Declared ahead of the root menu, whose destructor still writes to it when the function ends.
    QList<bool> widgetAlive;
    CountingMenu root(f.manager.get(), &owner, &f.menu);
    // Has to be set before the first showing, because the submenus copy the pointer when they are
    // made.
    root.widgetAliveAtDestruction = &widgetAlive;
    // The counter covers rebuilds after construction only: a virtual call from the base
    // constructor would not reach the override.
    QCOMPARE(root.refills, 0);

    openMenu(&f.menu);
    QCOMPARE(root.clears, 1);
    QCOMPARE(root.refills, 1);
    closeMenus();
    openMenu(&f.menu);
    closeMenus();
    // The second showing found the menu clean, so a single build served both.
    QCOMPARE(root.refills, 1);

    QPointer<CountingMenu> fMenu = root.sub(0);
    QVERIFY(fMenu);
    // The object was made by the root's rebuild, but filling it waits for its own showing.
    QCOMPARE(fMenu->refills, 0);
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    openMenu(fWidget);
    closeMenus();
    openMenu(fWidget);
    closeMenus();
    QCOMPARE(fMenu->refills, 1);

    // However many changes come in, the affected menu is built once, at its
    // next showing; the others stay as they are.
    for (int i = 0; i < 3; ++i) {
        // The signals only set a flag, so three of them cost no more than one.
        Q_EMIT f.manager->changed(QStringLiteral("/1"));
    }
    QCOMPARE(fMenu->refills, 1);
    openMenu(&f.menu);
    closeMenus();
    // The change concerned F alone, so showing the root in between neither rebuilds it nor
    // replaces F's object.
    QCOMPARE(root.refills, 1);
    openMenu(fWidget);
    closeMenus();
    QCOMPARE(fMenu->clears, 2);
    QCOMPARE(fMenu->refills, 2);
    openMenu(fWidget);
    closeMenus();
    QCOMPARE(fMenu->refills, 2);

    // A change of the root rebuilds the root, which makes all submenu objects anew.
    QPointer<CountingMenu> emptyMenu = root.sub(1);
    Q_EMIT f.manager->changed(QString());
    openMenu(&f.menu);
    QCOMPARE(root.refills, 2);
    // Only the root was shown since the change. Its rebuild deleted the old submenu objects,
    // although the change did not name them.
    QVERIFY(fMenu.isNull());
    QVERIFY(emptyMenu.isNull());
    // G's first object (from F's rebuild), then G, F and Empty.
    QCOMPARE(widgetAlive, QList<bool>(4, true));
    QVERIFY(root.sub(0));
    // The replacement for F starts from scratch: not filled, and marked until it is shown.
    QCOMPARE(root.sub(0)->refills, 0);
    QVERIFY(root.sub(0)->isDirty());
}

void tst_VelBookmarkMenu::rebuildRemovesOtherEntries()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    CountingMenu root(f.manager.get(), &owner, &f.menu);
    // Switched on before the first showing, since it decides which entries that build makes.
    root.customEntries = true;
    openMenu(&f.menu);
    closeMenus();
    QCOMPARE(describe(&f.menu, &root),
             (QStringList{QStringLiteral("add"), QStringLiteral("tabs"), QStringLiteral("newfolder"),
                          QStringLiteral("edit"), QStringLiteral("-"), QStringLiteral("other:custom A"),
                          QStringLiteral("folder:F"), QStringLiteral("-"), QStringLiteral("folder:Empty")}));
    const QList<QPointer<QAction>> made = root.made;
    // Only A is a plain bookmark at the top level. Folders and the separator take other paths, and
    // B belongs to F, which was not opened.
    QCOMPARE(made.size(), 1);

    // Entries of other code: one the menu widget owns, one it does not.
    QPointer<QAction> owned = f.menu.addAction(QStringLiteral("Foreign"));
    // It has no parent and lives on the stack, so the rebuild may take it out of the widget but
    // must not delete it.
    QAction notOwned(QStringLiteral("Outside"));
    f.menu.addAction(&notOwned);
    QPointer<QAction> add = root.addBookmarkAction();

    Q_EMIT f.manager->changed(QString());
    openMenu(&f.menu);
    closeMenus();

    QVERIFY(owned.isNull());
    QVERIFY(!f.menu.actions().contains(&notOwned));
    QVERIFY(!describe(&f.menu, &root).contains(QStringLiteral("other:Outside")));
    // Entries registered by the subclass are deleted with the others.
    QVERIFY(made.at(0).isNull());
    // The list keeps the pointer to the deleted entry, now null, and has gained the one for the
    // new entry.
    QCOMPARE(root.made.size(), 2);
    QVERIFY(root.made.at(1));
    // The commands survive the menu widget's clear.
    QVERIFY(add);
    QCOMPARE(root.addBookmarkAction(), add.data());
    // Four commands, the menu's separator and the four items of the file make nine, with nothing
    // foreign left.
    QCOMPARE(describe(&f.menu, &root).size(), 9);
}

void tst_VelBookmarkMenu::ensureUpToDate()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    CountingMenu root(f.manager.get(), &owner, &f.menu);

    root.ensureUpToDate();
    QCOMPARE(root.refills, 1);
    QVERIFY(!root.isDirty());
    const QStringList built = describe(&f.menu, &root);
    // Skips the four commands, which this owner is offered in full.
    QCOMPARE(built.mid(4), rootEntries());
    // The pointers are kept, not the texts: a needless rebuild would give the same words but
    // different actions.
    const QList<QAction *> actions = f.menu.actions();

    root.ensureUpToDate();
    QCOMPARE(root.refills, 1);
    QCOMPARE(f.menu.actions(), actions);

    // Showing a menu that was brought up to date beforehand does nothing more.
    openMenu(&f.menu);
    QCOMPARE(root.refills, 1);
    QCOMPARE(f.menu.actions(), actions);
}

void tst_VelBookmarkMenu::emptyTree()
{
    Fixture f;
    QVERIFY(f.setUp("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel/>\n"));
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    // No separator below the commands when there is nothing to separate.
    QCOMPARE(describe(&f.menu, &root), (QStringList{QStringLiteral("add"), QStringLiteral("tabs"),
                                                    QStringLiteral("newfolder"), QStringLiteral("edit")}));
}

void tst_VelBookmarkMenu::folderThatIsGone()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    QMenu widget;
    // The manager warns about the address it cannot find; the menu shows its commands alone.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("couldn't find item.*/9")));
    VelBookmarkMenu menu(f.manager.get(), &owner, &widget, QStringLiteral("/9"));
    // A root would already hold its commands here. With an address the menu waits for its first
    // showing, whether the folder exists or not.
    QVERIFY(widget.actions().isEmpty());
    openMenu(&widget);
    // No separator appears because the missing folder gives no entries above the commands.
    QCOMPARE(describe(&widget, &menu),
             (QStringList{QStringLiteral("opentabs"), QStringLiteral("add"), QStringLiteral("tabs"),
                          QStringLiteral("newfolder")}));
}

void tst_VelBookmarkMenu::contextMenuOverEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expectedLast"); // empty: no context menu

    // The last entry is enough to tell which kind of context menu came up, as it names what would
    // be deleted.
    QTest::newRow("bookmark") << "bm:A"
                              << "Delete Bookmark";
    QTest::newRow("folder") << "folder:F"
                            << "Delete Folder";
    // The prefix "F/" sends the test into F's menu before it looks for the entry behind it.
    QTest::newRow("bookmark in a folder menu") << "F/bm:B"
                                               << "Delete Bookmark";
    QTest::newRow("separator entry") << "sep" << "";
    QTest::newRow("menu separator") << "-" << "";
    QTest::newRow("command") << "add" << "";
    QTest::newRow("folder command") << "F/opentabs" << "";
}

void tst_VelBookmarkMenu::contextMenuOverEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, expectedLast);

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    // With this policy the widget reports a request for a context menu by signal, and the menu
    // object answers it.
    QCOMPARE(f.menu.contextMenuPolicy(), Qt::CustomContextMenu);
    openMenu(&f.menu);

    QMenu *widget = &f.menu;
    VelBookmarkMenu *menu = &root;
    if (entry.startsWith(QLatin1String("F/"))) {
        widget = folderWidget(&f.menu, QStringLiteral("F"));
        menu = MenuAccess::subMenusOf(&root).value(0);
        QCOMPARE(widget->contextMenuPolicy(), Qt::CustomContextMenu);
        openMenu(widget);
        entry = entry.mid(2);
    }
    QAction *target = nullptr;
    if (entry == QLatin1String("sep")) {
        // The separator that stands for the document's separator, not the menu's own.
        const QList<QAction *> entries = MenuAccess::menuActionsOf(menu);
        // Searches the entries made for bookmarks, as describe() writes the same "-" for both
        // kinds of separator and could not tell them apart.
        for (QAction *action : entries) {
            if (action->isSeparator()) {
                target = action;
            }
        }
    } else {
        // For a word that is not found the index is -1, for which value() gives null. The check
        // below then stops the test.
        target = widget->actions().value(describe(widget, menu).indexOf(entry));
    }
    QVERIFY(target);

    QVERIFY(shownContextMenus().isEmpty());
    sendContextMenu(widget, widget->actionGeometry(target).center());
    const QList<VelBookmarkContextMenu *> shown = shownContextMenus();
    if (expectedLast.isEmpty()) {
        QVERIFY(shown.isEmpty());
        // Asked directly, the function also refuses the entry, so the absence is not due to an
        // event that got lost.
        QVERIFY(!MenuAccess::contextMenuOf(menu, target));
        return;
    }
    QCOMPARE(shown.size(), 1);
    QPointer<VelBookmarkContextMenu> context = shown.at(0);
    // Nothing else owns the menu, so deletion on closing is the only thing that frees it.
    QVERIFY(!context->parent());
    QVERIFY(context->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(actionTexts(context).value(actionTexts(context).size() - 1), expectedLast);

    // It deletes itself when it closes.
    context->close();
    // Deletion on closing is carried out later by the event loop, so the check has to keep it
    // running and try again.
    QTRY_VERIFY(context.isNull());
    QVERIFY(!MenuAccess::contextMenuOf(menu, nullptr));
}

void tst_VelBookmarkMenu::addBookmark_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QStringList>("asked");

    const QString t = QStringLiteral("title");
    const QString u = QStringLiteral("url");
    const QString i = QStringLiteral("icon");
    // The owner is first asked whether there is anything to add. A title that is not empty settles
    // that, and then title, address and icon are read: title, title, url, icon.
    QTest::newRow("title and url") << "Page" << "https://page.example/" << true << QStringList{t, t, u, i};
    // The empty title does not settle the question, so the address is asked for as well before all
    // three are read: title, url, title, url, icon.
    QTest::newRow("empty title") << "" << "https://page.example/" << true << QStringList{t, u, t, u, i};
    QTest::newRow("empty url") << "Page" << "" << true << QStringList{t, t, u, i};
    // Both answers are empty, so it stops after the question and the icon is not asked for.
    QTest::newRow("both empty") << "" << "" << false << QStringList{t, u};
}

void tst_VelBookmarkMenu::addBookmark()
{
    QFETCH(QString, title);
    QFETCH(QString, url);
    QFETCH(bool, added);
    QFETCH(QStringList, asked);

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    owner.title = title;
    owner.url = QUrl(url);
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    VelBookmarkMenu *fMenu = MenuAccess::subMenusOf(&root).value(0);
    openMenu(fWidget);
    const QByteArray before = f.fileContent();
    QSignalSpy changed(f.manager.get(), &VelBookmarkManager::changed);

    // Building the menus may have asked the owner already; only the calls caused by the click are
    // to be compared.
    owner.asked.clear();
    clickEntry(fWidget, fMenu->addBookmarkAction());

    QCOMPARE(owner.asked, asked);
    // No dialog runs unless the setting asks for one.
    QVERIFY(!QApplication::activeModalWidget());
    const VelBookmarkGroup folder = f.manager->findByAddress(QStringLiteral("/1")).toGroup();
    if (!added) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.fileContent(), before);
        // F still has just its two children: the second is at index 1, and nothing follows it.
        QCOMPARE(folder.indexOf(folder.next(folder.first())), 1);
        QVERIFY(folder.next(folder.next(folder.first())).isNull());
        QVERIFY(!fMenu->isDirty());
        return;
    }

    // The new bookmark comes third, after B and G, as additions go to the end of the folder.
    const VelBookmark last = folder.next(folder.next(folder.first()));
    QCOMPARE(last.fullText(), title);
    QCOMPARE(last.url(), QUrl(url));
    QCOMPARE(last.icon(), owner.iconName);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/1"));
    // Read from disk by a separate manager, so the bookmark was saved and not only added in
    // memory.
    QCOMPARE(f.savedTitles(QStringLiteral("/1")), (QStringList{QStringLiteral("B"), QStringLiteral("G"), title}));

    // The folder's menu is rebuilt at its next showing.
    QVERIFY(fMenu->isDirty());
    openMenu(fWidget);
    const QStringList entries = describe(fWidget, fMenu);
    // The expected word is made from text(), which describe() uses as well, and not from the
    // title, which is empty in one row.
    QCOMPARE(entries.mid(0, 4),
             (QStringList{QStringLiteral("bm:B"), QStringLiteral("folder:G"), QStringLiteral("bm:") + last.text(),
                          QStringLiteral("-")}));
}

void tst_VelBookmarkMenu::folderDialogs_data()
{
    QTest::addColumn<bool>("tabs"); // else the new-folder command
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("address");

    QTest::newRow("tabs as folder in the root") << true << true << "";
    QTest::newRow("tabs as folder in F") << true << true << "/1";
    QTest::newRow("tabs as folder cancelled") << true << false << "/1";
    QTest::newRow("new folder in the root") << false << true << "";
    QTest::newRow("new folder in F") << false << true << "/1";
    QTest::newRow("new folder cancelled") << false << false << "";
}

void tst_VelBookmarkMenu::folderDialogs()
{
    QFETCH(bool, tabs);
    QFETCH(bool, accept);
    QFETCH(QString, address);

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    // Two tabs in a fixed order. They become the content of the new folder when the tabs are
    // bookmarked.
    owner.tabList = {VelBookmarkOwner::FutureBookmark(QStringLiteral("Tab one"), QUrl(QStringLiteral("https://one/")),
                                                      QString()),
                     VelBookmarkOwner::FutureBookmark(QStringLiteral("Tab two"), QUrl(QStringLiteral("https://two/")),
                                                      QString())};
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    VelBookmarkMenu *menu = &root;
    QMenu *widget = &f.menu;
    if (!address.isEmpty()) {
        menu = MenuAccess::subMenusOf(&root).value(0);
        widget = folderWidget(&f.menu, QStringLiteral("F"));
        openMenu(widget);
    }
    const QStringList before = f.savedTitles(address);

    bool handled = false;
    QString dialogClass;
    // Must be armed before the click, which returns only when the dialog has been closed.
    whenModal(
        [&](QWidget *modal) {
            dialogClass = QString::fromLatin1(modal->metaObject()->className());
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (!dialog) {
                // A modal widget of some other kind is closed too, so that the test fails on the
                // class name instead of hanging.
                modal->close();
            } else if (accept) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        },
        &handled);
    clickEntry(widget, tabs ? menu->bookmarkTabsAsFolderAction() : menu->newBookmarkFolderAction());

    QVERIFY(handled);
    QCOMPARE(dialogClass, QStringLiteral("VelBookmarkDialog"));
    if (!accept) {
        QCOMPARE(f.savedTitles(address), before);
        return;
    }
    QCOMPARE(f.savedTitles(address), before + QStringList{QStringLiteral("New Folder")});
    // Positions count from 0, so the former number of children is the position of the new folder.
    // The root had four, which gives "/4"; F had two, which gives "/1/2".
    const QString newAddress = address + QLatin1Char('/') + QString::number(before.size());
    const QStringList expected =
        tabs ? QStringList{QStringLiteral("Tab one"), QStringLiteral("Tab two")} : QStringList{};
    // Both commands create a folder called "New Folder". Only its content tells them apart: the
    // two tabs, or nothing.
    QCOMPARE(f.savedTitles(newAddress), expected);
    QVERIFY(menu->isDirty());
}

void tst_VelBookmarkMenu::openFolderInTabs()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    QMenu *gWidget = nullptr;
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    openMenu(fWidget);
    // G's widget does not exist until F has been filled, so the folders are opened from the
    // outside in.
    gWidget = folderWidget(fWidget, QStringLiteral("G"));
    openMenu(gWidget);

    clickEntry(gWidget, findByText(gWidget, QStringLiteral("Open Folder in Tabs")));
    QCOMPARE(owner.openedInTabs.size(), 1);
    // The owner gets the folder of the menu that was clicked, and not its parent F. Opening the
    // links is left to the owner.
    QCOMPARE(owner.openedInTabs.at(0).address(), QStringLiteral("/1/1"));
    QCOMPARE(owner.openedInTabs.at(0).fullText(), QStringLiteral("G"));
    QVERIFY(owner.activated.isEmpty());
}

void tst_VelBookmarkMenu::editBookmarks_data()
{
    QTest::addColumn<bool>("browserMode");
    QTest::addColumn<QString>("ownerKind");

    QTest::newRow("not a browser") << false << "full";
    QTest::newRow("browser") << true << "full";
    QTest::newRow("null owner") << false << "none";
}

void tst_VelBookmarkMenu::editBookmarks()
{
    QFETCH(bool, browserMode);
    QFETCH(QString, ownerKind);

    Fixture f;
    QVERIFY(f.setUp());
    const auto owner = makeOwner(ownerKind);
    VelBookmarkMenu root(f.manager.get(), owner.get(), &f.menu);
    root.setBrowserMode(browserMode);
    openMenu(&f.menu);

    clickEntry(&f.menu, root.editBookmarksAction());

    QFile args(m_binDir->filePath(QStringLiteral("args")));
    // The editor runs as a process of its own and finishes at its own pace, so the test waits for
    // its record.
    QTRY_VERIFY(args.exists());
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The order counts: first the caption with the application's display name, then the switch for
    // programs that are no browser, and the bookmark file last.
    QStringList expected{QStringLiteral("--customcaption"), QStringLiteral("Menu Test")};
    if (!browserMode) {
        expected << QStringLiteral("--nobrowser");
    }
    expected << f.path;
    QCOMPARE(QString::fromLocal8Bit(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

void tst_VelBookmarkMenu::editorMissingAtTrigger()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    QAction *edit = root.editBookmarksAction();
    QVERIFY(edit);
    // The editor goes away after the menu was built.
    setEditorOnPath(false);

    bool handled = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenModal(
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            // Answering the box ends the blocking click below. What the box showed is copied
            // first, because it is gone afterwards.
            box->button(QMessageBox::Ok)->click();
        },
        &handled);
    // The command was made while an editor was found, so the click itself has to look for it
    // again.
    clickEntry(&f.menu, edit);

    QVERIFY(handled);
    QCOMPARE(title, QStringLiteral("Menu Test"));
    QCOMPARE(text, QStringLiteral("The veleditbookmarks executable was not found"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QFile::exists(m_binDir->filePath(QStringLiteral("args"))));
}

void tst_VelBookmarkMenu::endToEnd()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    owner.title = QStringLiteral("Added page");
    owner.url = QUrl(QStringLiteral("https://added.example/"));
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);

    // Open and pick a bookmark: the owner opens it.
    openMenu(&f.menu);
    clickEntry(&f.menu, findEntry(&f.menu, QStringLiteral("A")));
    QCOMPARE(owner.activated.size(), 1);
    QCOMPARE(owner.activated.at(0).url(), QUrl(QStringLiteral("https://a.example/")));
    QVERIFY(!f.menu.isVisible());

    // Add a bookmark in F: saved, and F's menu shows it at its next showing.
    openMenu(&f.menu);
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    VelBookmarkMenu *fMenu = MenuAccess::subMenusOf(&root).value(0);
    openMenu(fWidget);
    clickEntry(fWidget, fMenu->addBookmarkAction());
    // Looks at the file on disk, so the bookmark was saved before the menu shows it.
    QVERIFY(f.fileContent().contains("https://added.example/"));
    QVERIFY(fMenu->isDirty());
    openMenu(fWidget);
    QCOMPARE(describe(fWidget, fMenu).mid(0, 4),
             (QStringList{QStringLiteral("bm:B"), QStringLiteral("folder:G"), QStringLiteral("bm:Added page"),
                          QStringLiteral("-")}));

    // Delete B through its context menu, answering the question with Yes.
    QAction *b = findEntry(fWidget, QStringLiteral("B"));
    sendContextMenu(fWidget, fWidget->actionGeometry(b).center());
    QCOMPARE(shownContextMenus().size(), 1);
    QPointer<VelBookmarkContextMenu> context = shownContextMenus().at(0);
    QAction *remove = findByText(context, QStringLiteral("Delete Bookmark"));
    QVERIFY(remove);
    bool handled = false;
    // Armed before the click, since the question blocks it. Any other modal widget is closed, and
    // the title check further down would then fail.
    whenModal(
        [](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(QMessageBox::Yes)->click();
            } else {
                modal->close();
            }
        },
        &handled);
    clickEntry(context, remove);
    QVERIFY(handled);
    QTRY_VERIFY(context.isNull());
    // The children after B have moved up by one, so G is now "/1/0". Menus have to be rebuilt
    // after such a change, because they hold the old addresses.
    QCOMPARE(f.savedTitles(QStringLiteral("/1")), (QStringList{QStringLiteral("G"), QStringLiteral("Added page")}));
    QVERIFY(fMenu->isDirty());
    openMenu(fWidget);
    QCOMPARE(describe(fWidget, fMenu).mid(0, 3),
             (QStringList{QStringLiteral("folder:G"), QStringLiteral("bm:Added page"), QStringLiteral("-")}));
    closeMenus();

    // Another process rewrites the file: the root is rebuilt at its next showing.
    openMenu(&f.menu);
    closeMenus();
    // Recording starts before the file is written, so that a quick report of the change is not
    // missed.
    QSignalSpy changed(f.manager.get(), &VelBookmarkManager::changed);
    QVERIFY(writeFile(f.path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>"
                              "<bookmark href=\"https://outside.example/\"><title>Outside</title></bookmark>"
                              "</xbel>\n"));
    // The manager learns of the new content through the file system, which may take a while, hence
    // ten seconds. An empty address among the reports means that the whole tree changed.
    QTRY_VERIFY_WITH_TIMEOUT(changed.contains(QVariantList{QString()}), 10000);
    QVERIFY(root.isDirty());
    openMenu(&f.menu);
    QCOMPARE(describe(&f.menu, &root).mid(4),
             (QStringList{QStringLiteral("-"), QStringLiteral("bm:Outside")}));
    // The new file has no folders, and the submenu objects of the old content are gone.
    QVERIFY(MenuAccess::subMenusOf(&root).isEmpty());
}

// Child process runs

void tst_VelBookmarkMenu::runConfigured(const QString &function, const QString &velbookmarkrc,
                                        const QString &velglobals)
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    // Test mode, which main() switches on in the child too, places the configuration in this
    // folder below HOME.
    const QString configDir = home.filePath(QStringLiteral(".qttest/config"));
    QVERIFY(QDir().mkpath(configDir));
    // Empty content means that the child is to find no such file and run with the defaults.
    if (!velbookmarkrc.isEmpty()) {
        QVERIFY(writeFile(configDir + QStringLiteral("/velbookmarkrc"), velbookmarkrc.toUtf8()));
    }
    if (!velglobals.isEmpty()) {
        QVERIFY(writeFile(configDir + QStringLiteral("/velglobals"), velglobals.toUtf8()));
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable makes main() pick the other test class. It also keeps main() from replacing the
    // HOME set in the next line, where the configuration lies.
    env.insert(QStringLiteral("VEL_MENU_TEST_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("PATH"), QString::fromLocal8Bit(m_originalPath));
    child.setProcessEnvironment(env);
    // Errors and results arrive in one stream, so a failure message of this test shows everything
    // the child wrote.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Qt Test runs only the functions named on the command line, so the child does this one and no
    // other.
    child.start(QCoreApplication::applicationFilePath(), {function});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The child must really have run the function, not skipped it.
    QVERIFY2(output.contains("PASS   : tst_VelBookmarkMenuConfigured::" + function.toLatin1() + "()"),
             output.constData());
    // A skipped function also ends with exit code 0, so the totals line has to rule that out.
    QVERIFY2(output.contains(" 0 failed, 0 skipped"), output.constData());
}

void tst_VelBookmarkMenu::contextMenuActionsOff()
{
    runConfigured(QStringLiteral("contextMenuActionsOff"), QStringLiteral("[Bookmarks]\nContextMenuActions=false\n"),
                  QString());
}

void tst_VelBookmarkMenu::bookmarksNotAuthorized()
{
    runConfigured(QStringLiteral("bookmarksNotAuthorized"), QString(),
                  QStringLiteral("[Action Restrictions]\naction/bookmarks=false\n"));
}

void tst_VelBookmarkMenu::advancedAddBookmarkDialog()
{
    runConfigured(QStringLiteral("advancedAddBookmarkDialog"),
                  QStringLiteral("[Bookmarks]\nAdvancedAddBookmarkDialog=true\n"), QString());
}

// What the child process runs, under the configuration its parent wrote.
class tst_VelBookmarkMenuConfigured : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The same protection as in the parent's class: a popup left open would otherwise be taken for
    // one of the next test.
    void cleanup() { closeMenus(); }
    void contextMenuActionsOff();
    void bookmarksNotAuthorized();
    void advancedAddBookmarkDialog();
};

void tst_VelBookmarkMenuConfigured::contextMenuActionsOff()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    // A policy that is neither Qt's default nor the one the menu object would set, so any
    // interference shows in the comparison below.
    f.menu.setContextMenuPolicy(Qt::PreventContextMenu);
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    QCOMPARE(f.menu.contextMenuPolicy(), Qt::PreventContextMenu);
    openMenu(&f.menu);
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    QVERIFY(fWidget);
    // A submenu widget was not prepared by the test, so it keeps Qt's default when the setting is
    // off.
    QCOMPARE(fWidget->contextMenuPolicy(), Qt::DefaultContextMenu);

    openMenu(fWidget);
    for (QMenu *widget : {&f.menu, fWidget}) {
        QAction *entry = findEntry(widget, widget == fWidget ? QStringLiteral("B") : QStringLiteral("A"));
        QVERIFY(entry);
        sendContextMenu(widget, widget->actionGeometry(entry).center());
        QVERIFY(shownContextMenus().isEmpty());
    }
}

void tst_VelBookmarkMenuConfigured::bookmarksNotAuthorized()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString script = bin.filePath(QStringLiteral("veleditbookmarks"));
    // An empty script will do, since the test only needs an editor that can be found and does not
    // start it.
    QVERIFY(writeFile(script, "#!/bin/sh\n"));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // With an editor available, a missing edit command can only come from the restriction.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    QVERIFY(f.menu.actions().isEmpty());
    openMenu(&f.menu);
    // The separator above the bookmarks stays even though no command stands before it.
    QCOMPARE(describe(&f.menu, &root), rootEntries());
    QVERIFY(!root.addBookmarkAction());
    QVERIFY(!root.editBookmarksAction());
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    openMenu(fWidget);
    // No menu object is passed, so an add or new-folder command would appear as "other:" with its
    // text and break the comparison.
    QCOMPARE(describe(fWidget, nullptr), folderFEntries());

    // Context menus do not depend on the restriction.
    sendContextMenu(fWidget, fWidget->actionGeometry(findEntry(fWidget, QStringLiteral("B"))).center());
    QCOMPARE(shownContextMenus().size(), 1);
}

void tst_VelBookmarkMenuConfigured::advancedAddBookmarkDialog()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    owner.title = QStringLiteral("Dialog page");
    owner.url = QUrl(QStringLiteral("https://dialog.example/"));
    VelBookmarkMenu root(f.manager.get(), &owner, &f.menu);
    openMenu(&f.menu);
    QMenu *fWidget = folderWidget(&f.menu, QStringLiteral("F"));
    VelBookmarkMenu *fMenu = MenuAccess::subMenusOf(&root).value(0);
    openMenu(fWidget);

    // Cancelled: nothing is added.
    bool handled = false;
    // Closing the dialog without accepting counts as cancelling. The handler must be waiting
    // before the click that brings it up.
    whenModal([](QWidget *modal) { modal->close(); }, &handled);
    clickEntry(fWidget, fMenu->addBookmarkAction());
    QVERIFY(handled);
    QCOMPARE(f.savedTitles(QStringLiteral("/1")), (QStringList{QStringLiteral("B"), QStringLiteral("G")}));

    // Accepted: the dialog adds the owner's page to the folder of the menu.
    openMenu(fWidget);
    QString dialogClass;
    whenModal(
        [&](QWidget *modal) {
            dialogClass = QString::fromLatin1(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->accept();
            } else {
                modal->close();
            }
        },
        &handled);
    // Leaves out the questions of the cancelled attempt, so that the list covers a single click.
    owner.asked.clear();
    clickEntry(fWidget, fMenu->addBookmarkAction());
    QVERIFY(handled);
    QCOMPARE(dialogClass, QStringLiteral("VelBookmarkDialog"));
    // The same sequence as without the dialog: the title settles that there is something to add,
    // then title, address and icon are read.
    QCOMPARE(owner.asked, (QStringList{QStringLiteral("title"), QStringLiteral("title"), QStringLiteral("url"),
                                       QStringLiteral("icon")}));
    QCOMPARE(f.savedTitles(QStringLiteral("/1")),
             (QStringList{QStringLiteral("B"), QStringLiteral("G"), QStringLiteral("Dialog page")}));
    QVERIFY(f.fileContent().contains("https://dialog.example/"));
}

// One executable serves as parent and child. The environment is arranged before QApplication is
// created, because Qt reads locale and paths from it, and the variable set by runConfigured()
// decides which class runs.
int main(int argc, char **argv)
{
    const bool child = qEnvironmentVariableIsSet("VEL_MENU_TEST_CHILD");
    // A home of our own, so no other test's configuration is read.
    QTemporaryDir home;
    if (!child) {
        if (!home.isValid()) {
            return 1;
        }
        // Set in the parent only. The child has to keep the HOME it was given, or it would not
        // find its configuration. The folder exists until main() returns, after all tests.
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    // The texts checked are the untranslated ones.
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "en");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The arguments go on to Qt Test, which takes from them the one function the parent named.
    if (child) {
        tst_VelBookmarkMenuConfigured test;
        return QTest::qExec(&test, argc, argv);
    }
    tst_VelBookmarkMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velbookmarkmenu.moc"
