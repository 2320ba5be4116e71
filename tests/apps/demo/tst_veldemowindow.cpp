/*
 * Tests what a user sees in one demo window: menus, tabs, address line, toolbar, status bar and
 * start page. Before each test a fresh session is opened on a new copy of the sample, so the
 * titles, addresses and counts expected here are those of the sample plus what the test adds.
 * Input goes in as mouse and key events where the button, the modifiers or the typing matter, and
 * as direct calls elsewhere. Results are then read from the pages, from the manager and from the
 * file on disk. Checks that wait stand where the demo may answer only after the event loop has
 * run.
 */
#include "demotesthelpers.h"
#include "veldemoowner.h"
#include "veldemopage.h"
#include "veldemositeicons.h"

#include <VelBookmarks/velbookmarkiconcache.h>
#include <VelBookmarks/velbookmarkmanager.h>
#include <VelBookmarks/velbookmarkmenu.h>
#include <VelBookmarks/velbookmarktoolbar.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QAbstractItemView>
#include <QCompleter>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <vector>

// Drives the demo's window through its bookmarks menu, as a user would, on a
// copy of the sample collection.
class tst_VelDemoWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and each data row, so no row
    // sees tabs or bookmarks left by another.
    void init();
    void cleanup();

    void menuListsTheCollection();
    void triggerBookmark_data();
    void triggerBookmark();
    void addCurrentPage();
    void addressLineCompletesFromTheBookmarks();
    void keywordTypedInTheAddressLine();
    void addConfirmsInTheStatusBar();
    void openFolderInTabs();
    void toolbarShowsTheToolbarFolder();
    void toolbarEntryOpens_data();
    void toolbarEntryOpens();
    void toolbarFollowsChanges();
    void ownerAnswersFromTheTabs();
    void lastTabClosesTheWindow();
    void welcomePageTranslated_data();
    void welcomePageTranslated();
    void openedPageGivesItsSiteIcon();

private:
    // Declared before the session, so that on destruction the session goes first and its directory
    // after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    std::unique_ptr<VelDemoSession> m_session;
    // Not owned here: the session hands it out, and it may delete itself when it is closed.
    VelDemoWindow *m_window = nullptr;
};

void tst_VelDemoWindow::initTestCase()
{
    // Set once before any session exists, so that standard locations looked up later are those for
    // tests.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-demo"));
}

void tst_VelDemoWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_file = m_dir->filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(copySample(m_file));
    // The icon cache is one object for the whole process. It is pointed into this test's directory
    // before the session starts, so icons go neither to the user's cache nor to the next test.
    VelBookmarkIconCache::instance()->setDirectory(m_dir->filePath(QStringLiteral("icons")));
    m_session = std::make_unique<VelDemoSession>(m_file);
    m_window = m_session->newWindow();
    m_window->show();
    // Simulated clicks need a window that is really on screen, with its menu bar laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_VelDemoWindow::cleanup()
{
    // The session goes before the directory, so that its bookmark file still exists while it shuts
    // down.
    m_session.reset();
    m_window = nullptr;
    m_dir.reset();
}

void tst_VelDemoWindow::menuListsTheCollection()
{
    QVERIFY(openBookmarksMenu(m_window));
    QMenu *menu = m_window->bookmarksMenu();
    QVERIFY(menu->actions().contains(m_window->bookmarkMenu()->addBookmarkAction()));
    // Top-level titles of the sample, bookmarks and folders alike. The title is also the failure
    // message, so a missing one is named.
    for (const char *title : {"Welcome", "Bookmarks Toolbar", "Reference", "Open Source", "Reading List", "Example Domain"}) {
        QVERIFY2(entryNamed(menu, QString::fromLatin1(title)), title);
    }
    // The folder is opened before its entries are looked up, as a submenu may be filled only when
    // it is shown.
    QMenu *reference = openFolder(menu, QStringLiteral("Reference"));
    QVERIFY(reference);
    QVERIFY(entryNamed(reference, QStringLiteral("C++ Reference")));
    QVERIFY(entryNamed(reference, QStringLiteral("Qt Modules")));
    QVERIFY(entryNamed(reference, QStringLiteral("Open Folder in Tabs")));
}

void tst_VelDemoWindow::triggerBookmark_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Tabs are counted in the first window and windows in the session, so a new window leaves the
    // tab count at 1.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("windows");

    QTest::newRow("plain click: this tab") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 1;
    QTest::newRow("Ctrl: new tab") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 2 << 1;
    QTest::newRow("middle button: new tab") << Qt::MiddleButton << Qt::KeyboardModifiers() << 2 << 1;
    QTest::newRow("Shift: new window") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << 2;
    // With both keys held, Ctrl decides: a second tab and no second window.
    QTest::newRow("Ctrl+Shift: new tab") << Qt::LeftButton
                                         << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 2 << 1;
}

void tst_VelDemoWindow::triggerBookmark()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, tabs);
    QFETCH(int, windows);
    const QUrl target(QStringLiteral("https://example.org/"));
    const QUrl start = m_window->currentPage()->url();
    // Makes sure that the target is not already shown, as otherwise a click that does nothing
    // could pass.
    QCOMPARE(start, VelDemoWindow::startPage());

    QVERIFY(openBookmarksMenu(m_window));
    QMenu *menu = m_window->bookmarksMenu();
    QAction *entry = entryNamed(menu, QStringLiteral("Example Domain"));
    QVERIFY(entry);
    clickEntry(menu, entry, modifiers, button);

    // Only the number of windows is waited for; once it is right, the pages are expected to be in
    // place.
    QTRY_COMPARE(m_session->windows().size(), windows);
    QCOMPARE(m_window->pages().size(), tabs);
    // The newest window, which is the first one too when no other was opened.
    VelDemoWindow *shown = m_session->windows().constLast();
    QCOMPARE(shown->currentPage()->url(), target);
    QCOMPARE(shown->currentPage()->title(), QStringLiteral("Example Domain"));
    QCOMPARE(shown->addressLine()->text(), target.toDisplayString());
    // A plain click replaces the page in the first tab, so this check holds only for a new tab or
    // window.
    if (tabs == 2 || windows == 2) {
        // The page shown before stays where it was.
        QCOMPARE(m_window->pages().constFirst()->url(), start);
    }
}

void tst_VelDemoWindow::addressLineCompletesFromTheBookmarks()
{
    QLineEdit *address = m_window->addressLine();
    address->clear();
    // Typed key by key, because QLineEdit reports text as edited only for user input and a
    // completer does not react to setText().
    QTest::keyClicks(address, QStringLiteral("refer"));
    QCompleter *completer = m_window->addressCompleter();
    QTRY_VERIFY(completer->popup()->isVisible());
    // A word of the title before a word of the description.
    const QAbstractItemModel *rows = completer->completionModel();
    // Two rows at least, as the order of a single match would prove nothing.
    QVERIFY(rows->rowCount() >= 2);
    QVERIFY2(rows->index(0, 0).data().toString().startsWith(QLatin1String("C++ Reference")),
             qPrintable(rows->index(0, 0).data().toString()));
    // The keys go to the popup, which has the input while it is open: Down selects the first row
    // and Return takes it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QTRY_COMPARE(m_window->currentPage()->url(), QUrl(QStringLiteral("https://en.cppreference.com/")));
    QVERIFY(!completer->popup()->isVisible());

    // Nothing found, nothing offered.
    address->clear();
    QTest::keyClicks(address, QStringLiteral("zzqx"));
    QVERIFY(!completer->popup()->isVisible());
}

void tst_VelDemoWindow::keywordTypedInTheAddressLine()
{
    VelBookmarkManager *manager = m_session->manager();
    VelBookmarkGroup root = manager->root();
    VelBookmark search = root.addBookmark(QStringLiteral("Search"), QUrl(QStringLiteral("https://search.example/?q=%s")), QString());
    // The keyword is a single letter, which shows that the first word is compared as a whole: "s
    // qt widgets" is a search, while "example.org" below is not.
    search.setKeyword(QStringLiteral("s"));
    // The bookmark was added straight to the group, so the change has to be announced through the
    // manager.
    manager->emitChanged(root);
    QLineEdit *address = m_window->addressLine();
    address->clear();
    QTest::keyClicks(address, QStringLiteral("s qt widgets"));
    QTest::keyClick(address, Qt::Key_Return);
    // The keyword and the space after it are dropped and the rest replaces %s, percent-encoded:
    // "qt widgets" becomes "qt%20widgets".
    QTRY_COMPARE(m_window->currentPage()->url(), QUrl(QStringLiteral("https://search.example/?q=qt%20widgets")));
    // Other text is an address as before.
    address->clear();
    QTest::keyClicks(address, QStringLiteral("example.org"));
    QTest::keyClick(address, Qt::Key_Return);
    QTRY_COMPARE(m_window->currentPage()->url(), QUrl(QStringLiteral("http://example.org")));
}

void tst_VelDemoWindow::addCurrentPage()
{
    const QUrl page(QStringLiteral("https://news.example/today"));
    QLineEdit *address = m_window->addressLine();
    address->clear();
    QTest::keyClicks(address, page.toString());
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(m_window->currentPage()->url(), page);
    // Read from the page and not written out here, since typing an address leaves the choice of a
    // title to the demo.
    const QString title = m_window->currentPage()->title();
    // An empty list also proves that the file could be read, because the helper returns a marker
    // text when it cannot.
    QVERIFY(hrefsOnDisk(m_file, title).isEmpty());

    QVERIFY(openBookmarksMenu(m_window));
    QMenu *menu = m_window->bookmarksMenu();
    clickEntry(menu, m_window->bookmarkMenu()->addBookmarkAction());

    // Saved at once, at the end of the root folder.
    QCOMPARE(hrefsOnDisk(m_file, title), QStringList{page.toString()});
    // The menu lists it at its next showing, and it opens like the others.
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(openBookmarksMenu(m_window));
    QAction *added = entryNamed(menu, title);
    QVERIFY(added);
    // The new entry is the last action of the whole menu, so no command may follow the bookmarks.
    QCOMPARE(menu->actions().constLast(), added);
    // Leaves the page first; otherwise the last comparison would hold even if the click did
    // nothing.
    m_window->currentPage()->load(VelDemoWindow::startPage());
    clickEntry(menu, added);
    QCOMPARE(m_window->currentPage()->url(), page);
}

// The quick add says what it added and where, from the root menu (also by its
// shortcut) and from a folder's menu.
void tst_VelDemoWindow::addConfirmsInTheStatusBar()
{
    const QUrl page(QStringLiteral("https://news.example/today"));
    // Loaded with a title of its own, so that the exact message can be compared.
    m_window->currentPage()->load(page, QStringLiteral("Today's news"));
    QStatusBar *status = m_window->statusBar();
    // Clears what loading may have left, so that the text read next comes from the add.
    status->clearMessage();

    m_window->bookmarkMenu()->addBookmarkAction()->trigger();
    QCOMPARE(status->currentMessage(), QStringLiteral("Added \"Today's news\" to \"Bookmarks\"."));

    status->clearMessage();
    QMenu *menu = m_window->bookmarksMenu();
    // The menu is not shown in this test, so it is brought up to date by hand before its entries
    // are searched.
    m_window->bookmarkMenu()->ensureUpToDate();
    QAction *reference = entryNamed(menu, QStringLiteral("Reference"));
    QVERIFY(reference && reference->menu());
    // Stands in for opening the submenu, so that entries built on showing are there.
    Q_EMIT reference->menu()->aboutToShow();
    QAction *add = nullptr;
    for (QAction *action : reference->menu()->actions()) {
        // The folder's command has the same text as the root's but is another action, one that
        // adds to this folder.
        if (action->text() == m_window->bookmarkMenu()->addBookmarkAction()->text())
            add = action;
    }
    QVERIFY(add);
    // As a click in the submenu does: the command runs, then the menus are told.
    add->trigger();
    Q_EMIT menu->triggered(add);
    QCOMPARE(status->currentMessage(), QStringLiteral("Added \"Today's news\" to \"Reference\"."));

    // A choice that changed nothing says nothing.
    status->clearMessage();
    // Lets the event loop run once, so that the next signal arrives apart from the add before it.
    QTest::qWait(1);
    Q_EMIT menu->triggered(add);
    QCOMPARE(status->currentMessage(), QString());
}

void tst_VelDemoWindow::openFolderInTabs()
{
    QVERIFY(openBookmarksMenu(m_window));
    QMenu *folder = openFolder(m_window->bookmarksMenu(), QStringLiteral("Open Source"));
    QVERIFY(folder);
    QAction *openInTabs = entryNamed(folder, QStringLiteral("Open Folder in Tabs"));
    QVERIFY(openInTabs);
    clickEntry(folder, openInTabs);

    const QList<VelDemoPage *> pages = m_window->pages();
    // The start page plus the three bookmarks of the folder: opening a folder adds tabs and
    // replaces none.
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.at(0)->url(), VelDemoWindow::startPage());
    QCOMPARE(pages.at(1)->url(), QUrl(QStringLiteral("https://www.debian.org/")));
    QCOMPARE(pages.at(2)->url(), QUrl(QStringLiteral("https://www.kernel.org/")));
    QCOMPARE(pages.at(3)->url(), QUrl(QStringLiteral("https://www.gnu.org/")));
    QCOMPARE(pages.at(2)->title(), QStringLiteral("The Linux Kernel Archives"));
    // The first of the new tabs comes to the front, not the last.
    QCOMPARE(m_window->currentPage(), pages.at(1));
}

static QStringList toolbarTexts(const VelDemoWindow *window)
{
    // Taken in the order of the entries, so comparing the lists checks the sequence as well as the
    // titles.
    QStringList texts;
    const QList<QAction *> entries = window->bookmarkToolBar()->entries();
    for (const QAction *entry : entries) {
        texts << entry->text();
    }
    return texts;
}

void tst_VelDemoWindow::toolbarShowsTheToolbarFolder()
{
    // Waited for, as the toolbar may be filled after the window is shown. The extra parentheses
    // keep the commas of the list from splitting the macro's arguments.
    QTRY_COMPARE(toolbarTexts(m_window),
                 (QStringList{QStringLiteral("Qt"), QStringLiteral("Qt Documentation"), QStringLiteral("Build Tools")}));
    for (QAction *entry : m_window->bookmarkToolBar()->entries()) {
        // The entries must be the very actions placed in the window's toolbar, not copies with
        // equal texts.
        QVERIFY(m_window->bookmarksToolBar()->actions().contains(entry));
    }
}

void tst_VelDemoWindow::toolbarEntryOpens_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("tabs");

    QTest::newRow("plain click: this tab") << Qt::LeftButton << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl: new tab") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("middle button: new tab") << Qt::MiddleButton << Qt::KeyboardModifiers() << 2;
}

void tst_VelDemoWindow::toolbarEntryOpens()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, tabs);
    QTRY_VERIFY(!m_window->bookmarkToolBar()->entries().isEmpty());
    // Index 1 is "Qt Documentation", after "Qt" and before "Build Tools".
    QAction *entry = m_window->bookmarkToolBar()->entries().at(1);
    // Clicks the button itself, because trigger() on the action would carry neither the mouse
    // button nor the modifiers.
    auto *widget = qobject_cast<QToolButton *>(m_window->bookmarksToolBar()->widgetForAction(entry));
    QVERIFY(widget);
    QTest::mouseClick(widget, button, modifiers);

    QCOMPARE(m_window->pages().size(), tabs);
    QCOMPARE(m_window->currentPage()->url(), QUrl(QStringLiteral("https://doc.qt.io/qt-6/")));
    QCOMPARE(m_window->currentPage()->title(), QStringLiteral("Qt Documentation"));
    // With one tab the first page has become the target; with two it must still be the start page.
    QCOMPARE(m_window->pages().constFirst()->url(), tabs == 1 ? QUrl(QStringLiteral("https://doc.qt.io/qt-6/"))
                                                              : VelDemoWindow::startPage());
}

void tst_VelDemoWindow::toolbarFollowsChanges()
{
    // Waits for the three entries of the sample, so that the fourth below is known to come from
    // the add.
    QTRY_COMPARE(toolbarTexts(m_window).size(), 3);
    m_window->openPage(QUrl(QStringLiteral("https://later.example/")), QStringLiteral("Read Later"),
                       VelDemoWindow::Target::CurrentTab);

    // Add Bookmark in the toolbar folder's menu.
    QVERIFY(openBookmarksMenu(m_window));
    QMenu *folder = openFolder(m_window->bookmarksMenu(), QStringLiteral("Bookmarks Toolbar"));
    QVERIFY(folder);
    // Found by the text without its mnemonic, which the helper compares as well as the raw text.
    QAction *add = entryNamed(folder, QStringLiteral("Add Bookmark"));
    QVERIFY(add);
    clickEntry(folder, add);

    // The file is checked without waiting, as the add saves at once; the toolbar below may follow
    // later.
    QCOMPARE(hrefsOnDisk(m_file, QStringLiteral("Read Later")), QStringList{QStringLiteral("https://later.example/")});
    QTRY_COMPARE(toolbarTexts(m_window).size(), 4);
    QCOMPARE(toolbarTexts(m_window).constLast(), QStringLiteral("Read Later"));
}

void tst_VelDemoWindow::ownerAnswersFromTheTabs()
{
    VelDemoOwner *owner = m_window->owner();
    QVERIFY(owner->hasTabs());
    // A new tab becomes the current one, so the owner's active page changes without a further
    // call.
    m_window->newTab(QUrl(QStringLiteral("https://second.example/")), QStringLiteral("Second"));
    QCOMPARE(owner->activeUrl(), QUrl(QStringLiteral("https://second.example/")));
    QCOMPARE(owner->activeTitle(), QStringLiteral("Second"));
    // Switching back shows that the owner asks for the current tab at each call and does not keep
    // an earlier answer.
    m_window->tabWidget()->setCurrentIndex(0);
    QCOMPARE(owner->activeTitle(), QStringLiteral("Welcome"));
    QCOMPARE(owner->activeUrl(), VelDemoWindow::startPage());

    const QList<VelBookmarkOwner::FutureBookmark> tabs = owner->activeTabList();
    // The list follows the order of the tabs, with the start page first.
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(tabs.at(0).url(), VelDemoWindow::startPage());
    QCOMPARE(tabs.at(1).title(), QStringLiteral("Second"));
    QCOMPARE(tabs.at(1).url(), QUrl(QStringLiteral("https://second.example/")));
}

void tst_VelDemoWindow::lastTabClosesTheWindow()
{
    m_window->newTab(QUrl(QStringLiteral("https://second.example/")));
    // Closing the first tab moves the second to index 0, so the next call with the same index
    // closes the last one.
    m_window->closeTab(0);
    QCOMPARE(m_window->pages().size(), 1);
    QCOMPARE(m_session->windows().size(), 1);
    // After this the window may already be deleted, so m_window must not be used again; cleanup()
    // only sets it to null.
    m_window->closeTab(0);
    // The window deletes itself on close.
    QTRY_VERIFY(m_session->windows().isEmpty());
}

// As a browser after loading a page: its bookmarks get the site's icon, which the demo draws.
void tst_VelDemoWindow::openedPageGivesItsSiteIcon()
{
    // Searches the manager's document by address and returns a plain text when nothing matches. A
    // bookmark without an icon gives an empty string, so comparing with that also proves that the
    // bookmark exists.
    const auto siteIconOf = [this](const QString &href) {
        const QDomNodeList bookmarks = m_session->manager()->internalDocument().elementsByTagName(QStringLiteral("bookmark"));
        for (int i = 0; i < bookmarks.size(); ++i) {
            const VelBookmark bookmark(bookmarks.item(i).toElement());
            if (bookmark.url().toString() == href)
                return bookmark.siteIcon();
        }
        return QStringLiteral("no such bookmark");
    };
    const QString qt = QStringLiteral("https://www.qt.io/");
    // No icon yet, so the one found after openPage() must come from opening the page.
    QCOMPARE(siteIconOf(qt), QString());
    QCOMPARE(siteIconOf(VelDemoPage::welcomePage().toString()), QString()); // shown at the start: no web page

    m_window->openPage(QUrl(qt), QString(), VelDemoWindow::Target::CurrentTab);
    const QString href = siteIconOf(qt);
    QVERIFY(!href.isEmpty());
    // The bookmark holds only a reference; the picture itself comes from the cache.
    const QImage icon = VelBookmarkIconCache::instance()->image(href);
    QCOMPARE(icon.size(), QSize(32, 32));
    // The expected picture is drawn anew and sent through the cache too, so both sides have had
    // the same storing and loading.
    QCOMPARE(icon, VelBookmarkIconCache::instance()->image(
                       VelBookmarkIconCache::instance()->store(VelDemoSiteIcons::draw(QUrl(qt)))));
    // Saved with the file.
    QFile saved(m_file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains(href.toUtf8()));

    // --site-icons: every bookmarked web page at once, each site its own.
    const int handed = VelDemoSiteIcons::handInAll(m_session->manager());
    QVERIFY(handed > 3);
    // The start page is bookmarked in the sample but is no web page, so handing in icons for the
    // whole collection must pass it over.
    QCOMPARE(siteIconOf(VelDemoPage::welcomePage().toString()), QString());
    QVERIFY(VelBookmarkIconCache::instance()->count() > 3);
}

// The moc code needs only the class declaration above, so the two test functions declared there
// can be defined after this point.
QTEST_MAIN(tst_VelDemoWindow)
#include "tst_veldemowindow.moc"

void tst_VelDemoWindow::welcomePageTranslated_data()
{
    // One row for each language named in the build's comma-separated list. English is left out, as
    // its texts equal the source strings and would fail the check that something was translated:
    // "de,en" gives the single row "de".
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(VEL_CATALOG_LANGUAGES).split(QLatin1Char(','))) {
        if (language != QLatin1String("en")) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
}

// The start page comes in the language of the installed catalogs, and names
// the commands as the menus do.
void tst_VelDemoWindow::welcomePageTranslated()
{
    QFETCH(QString, language);
    // Installing a translator does not hand over ownership, so this list keeps them alive for the
    // test. Their destructors take them out of the application again, and later tests see English.
    std::vector<std::unique_ptr<QTranslator>> catalogs;
    // Two catalogs are needed: the page's own texts are in the demo's, the names of the menu
    // commands in the library's.
    for (const char *name : {"velbookmarks-demo_qt", "velbookmarkswidgets6_qt"}) {
        auto translator = std::make_unique<QTranslator>();
        // For "de" and the first name the path ends in
        // "/locale/de/LC_MESSAGES/velbookmarks-demo_qt.qm".
        QVERIFY(translator->load(QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/%1/LC_MESSAGES/%2.qm")
                                     .arg(language, QString::fromLatin1(name))));
        QCoreApplication::installTranslator(translator.get());
        catalogs.push_back(std::move(translator));
    }
    // Context, source text and disambiguation must match the catalog entry exactly; otherwise
    // translate() returns the English text.
    const QString title = QCoreApplication::translate("VelDemoPage", "Welcome", "@title the start page");
    const QString heading = QCoreApplication::translate("VelDemoPage", "Try this");
    const QString command = QCoreApplication::translate("VelBookmarkMenu", "Open Folder in Tabs", "@action:inmenu");
    // Guards the test itself: with untranslated strings the comparisons below would pass on an
    // English page.
    QVERIFY(heading != QLatin1String("Try this") && command != QLatin1String("Open Folder in Tabs"));

    // Created after the translators are installed, and without a window, so its text is made in
    // the language under test.
    VelDemoPage page;
    page.load(VelDemoWindow::startPage());
    QCOMPARE(page.title(), title);
    const QString text = page.toPlainText();
    QVERIFY2(text.contains(heading) && text.contains(command), qPrintable(text));
}
