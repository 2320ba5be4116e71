/*
 * Exercises the entries and actions of VelBookmarkContextMenu on a temporary bookmark file. Each
 * test builds its own BookmarkFixture, makes a menu for one item of its tree, fills the menu by
 * emitting aboutToShow, and then triggers an entry by its text or calls a slot directly. TestOwner
 * supplies the page data and records what the menu asks of it. Where an action opens a modal box
 * or dialog, its answer is queued with onModal or answerBox first, because trigger() does not
 * return until the box closes. Results are then read from the live manager, its changed signal and
 * the saved file.
 */
#include "bookmarkfixture.h"
#include "modaldriver.h"

#include "velbookmarkcontextmenu.h"
#include "velbookmarkdialog.h"
#include "velbookmarkowner.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Answers the menu from public fields, so a test sets them before the menu is filled. The menu
// refers to this object by pointer, which is why tests declare the owner before the menu and it
// outlives it.
class TestOwner : public VelBookmarkOwner
{
public:
    QString activeTitle() const override { return title; }
    QUrl activeUrl() const override { return url; }
    QString activeIcon() const override { return icon; }
    bool hasTabs() const override { return tabs; }
    // Overrides the answer for OfferAddBookmark alone; other options keep the base class
    // behaviour.
    bool enableOption(BookmarkOption option) const override
    {
        return option == OfferAddBookmark ? offerAdd : VelBookmarkOwner::enableOption(option);
    }
    // Counted so that openFolderInTabs can show that opening a folder in tabs does not also
    // activate a bookmark.
    void activateBookmark(const VelBookmark &, Qt::MouseButtons, Qt::KeyboardModifiers) override { ++activations; }
    void openFolderinTabs(const VelBookmarkGroup &folder) override { openedInTabs.append(folder); }

    QString title = QStringLiteral("Current page");
    QUrl url = QUrl(QStringLiteral("https://current.example/"));
    QString icon = QStringLiteral("text-html");
    bool tabs = true;
    bool offerAdd = true;
    int activations = 0;
    QList<VelBookmarkGroup> openedInTabs;
};

// Lets the menu fill itself as it does before it is shown, and lists its
// entries ("-" for a separator).
QStringList showEntries(VelBookmarkContextMenu &menu)
{
    // Emitting the signal by hand fills the menu without opening a popup, which would need a user
    // to close it. The entries are in place when the emit returns, so they can be read on the next
    // lines.
    Q_EMIT menu.aboutToShow();
    QStringList texts;
    const auto actions = menu.actions();
    for (QAction *action : actions)
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Finds an entry by its exact text, filling the menu on first use. Returns null when no entry
// matches, so a wrong or missing text shows up as a failed check on the pointer.
QAction *entry(VelBookmarkContextMenu &menu, const QString &text)
{
    // A menu that already has entries is not filled again, so repeated lookups see the same
    // actions.
    if (menu.actions().isEmpty())
        showEntries(menu);
    const auto actions = menu.actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Copies what a message box showed, because the checks run after the box has closed. The fields
// keep their defaults if no box appeared, so tests check the returned flag before reading them.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    bool defaultButton = false;
};

// Notes what the next message box shows and presses @p answer.
std::shared_ptr<bool> answerBox(BoxSeen &seen, QMessageBox::StandardButton answer)
{
    // The handler runs after this function has returned: the answer is captured by value, and seen
    // by reference, so the caller's BoxSeen must live until the box has been answered.
    return onModal<QMessageBox>([&seen, answer](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.format = box->textFormat();
        // QMessageBox reports null here unless a default button was set, which is what deleteItem
        // checks.
        seen.defaultButton = box->defaultButton() != nullptr;
        // button() gives null when the box does not have the wanted button. Nothing is clicked
        // then, and onModal rejects the box that is still open.
        if (QAbstractButton *button = box->button(answer))
            button->click();
    });
}
}

// QTest runs initTestCase first and then the slots in order, calling a test once per row where a
// slot of the same name with _data exists. Tests share no fixture, so one that fails midway leaves
// no changed bookmarks for the next.
class tst_VelBookmarkContextMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void entries_data();
    void entries();
    void accessors();

    void openFolderInTabs();
    void addBookmarkHere_data();
    void addBookmarkHere();
    void addBookmarkHereEmptyUrl();
    void copyLinkAddress();
    void copyLinkAddressOnFolder();
    void properties();
    void deleteItem_data();
    void deleteItem();
    void deletionQuestionIsPlainText();
    void editor_data();
    void editor();
    void editorMissing();
};

// Sets two different application names so that later checks can tell which one a title came from:
// the empty URL box shows the application name, the editor caption and the missing editor box the
// display name.
void tst_VelBookmarkContextMenu::initTestCase()
{
    // Test mode sends QStandardPaths to separate locations, away from the user's own settings and
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("velcontextmenutest"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Context Menu Test"));
}

// Builds the expected lists from the owner's two optional entries, in the order tabs then add,
// followed by a fixed tail for a folder or a bookmark. With both enabled on "/1" that gives two
// entries plus four, the separator included.
void tst_VelBookmarkContextMenu::entries_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("hasOwner");
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<bool>("offerAdd");
    QTest::addColumn<QStringList>("expected");

    const QString tabs = QStringLiteral("Open Folder in Tabs");
    const QString add = QStringLiteral("Add Bookmark Here");
    const QStringList folder{QStringLiteral("Open Folder in Bookmark Editor"), QStringLiteral("Properties"),
                             QStringLiteral("-"), QStringLiteral("Delete Folder")};
    const QStringList bookmark{QStringLiteral("Copy Link Address"), QStringLiteral("Properties"), QStringLiteral("-"),
                               QStringLiteral("Delete Bookmark")};

    QTest::newRow("folder, full owner") << QStringLiteral("/1") << true << true << true
                                        << QStringList{tabs, add} + folder;
    QTest::newRow("folder, no tabs") << QStringLiteral("/1") << true << false << true << QStringList{add} + folder;
    QTest::newRow("folder, tabs, no adding") << QStringLiteral("/1") << true << true << false
                                             << QStringList{tabs} + folder;
    QTest::newRow("folder, neither") << QStringLiteral("/1") << true << false << false << folder;
    // Both flags are true but no owner is passed, so the row shows that the optional entries
    // depend on having an owner at all.
    QTest::newRow("folder, no owner") << QStringLiteral("/1") << false << true << true << folder;
    // The empty address stands for the root, which gets the same entries as any other folder here,
    // "Delete Folder" included.
    QTest::newRow("root") << QString() << true << true << true << QStringList{tabs, add} + folder;
    // The owner has tabs, yet a bookmark gets no tabs entry; that one belongs to folders.
    QTest::newRow("bookmark, full owner") << QStringLiteral("/0") << true << true << true
                                          << QStringList{add} + bookmark;
    QTest::newRow("bookmark, no adding") << QStringLiteral("/0") << true << true << false << bookmark;
    QTest::newRow("bookmark, no owner") << QStringLiteral("/1/0") << false << true << true << bookmark;
}

void tst_VelBookmarkContextMenu::entries()
{
    QFETCH(QString, address);
    QFETCH(bool, hasOwner);
    QFETCH(bool, tabs);
    QFETCH(bool, offerAdd);
    QFETCH(QStringList, expected);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    TestOwner owner;
    owner.tabs = tabs;
    owner.offerAdd = offerAdd;
    VelBookmarkContextMenu menu(fx.at(address), fx.manager.get(), hasOwner ? &owner : nullptr);
    // The constructor adds nothing. Entries come with aboutToShow, so the owner is asked when the
    // menu opens and not when it is built.
    QVERIFY(menu.actions().isEmpty());
    QCOMPARE(showEntries(menu), expected);
    // Browser mode gates nothing.
    VelBookmarkContextMenu browser(fx.at(address), fx.manager.get(), hasOwner ? &owner : nullptr);
    // A second menu is used so that the mode is set before the first fill.
    browser.setBrowserMode(true);
    QCOMPARE(showEntries(browser), expected);
}

// Checks that the constructor arguments come back unchanged and that browser mode starts off and
// can be switched on.
void tst_VelBookmarkContextMenu::accessors()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    TestOwner owner;
    const VelBookmark item = fx.at(QStringLiteral("/1/0"));
    VelBookmarkContextMenu menu(item, fx.manager.get(), &owner);
    QVERIFY(menu.bookmark() == item);
    QCOMPARE(menu.manager(), fx.manager.get());
    QCOMPARE(menu.owner(), &owner);
    QVERIFY(!menu.browserMode());
    menu.setBrowserMode(true);
    QVERIFY(menu.browserMode());
}

void tst_VelBookmarkContextMenu::openFolderInTabs()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    TestOwner owner;
    VelBookmarkContextMenu menu(fx.at(QStringLiteral("/1")), fx.manager.get(), &owner);
    QAction *action = entry(menu, QStringLiteral("Open Folder in Tabs"));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(owner.openedInTabs.size(), 1);
    // The owner must receive the folder the menu was made for, compared as a bookmark handle with
    // a fresh lookup of the same address.
    QVERIFY(owner.openedInTabs.at(0) == fx.at(QStringLiteral("/1")));
    QCOMPARE(owner.activations, 0);

    // Called directly without an owner, it does nothing.
    VelBookmarkContextMenu ownerless(fx.at(QStringLiteral("/1")), fx.manager.get(), nullptr);
    // Without an owner the menu has no such entries, so the slots are called directly. They must
    // return quietly although there is nobody to ask for tabs or a page.
    ownerless.slotOpenFolderInTabs();
    ownerless.slotInsert();
    // The folder still holds Wiki, Deep and Tracker, so slotInsert added nothing.
    QCOMPARE(fx.titles(fx.at(QStringLiteral("/1")).toGroup()).size(), 3);
}

// Lists where the new bookmark lands. Clicking a bookmark puts it at that bookmark's position and
// moves the clicked one down; clicking a folder appends it inside that folder. The folder column
// is the address of the folder that changes, empty for the root.
void tst_VelBookmarkContextMenu::addBookmarkHere_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("activeTitle");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("titles");

    const QString page = QStringLiteral("Current page");
    QTest::newRow("first bookmark of a folder")
        << QStringLiteral("/1/0") << page << QStringLiteral("/1")
        << QStringList{page, QStringLiteral("Wiki"), QStringLiteral("Deep"), QStringLiteral("Tracker")};
    // Tracker is clicked at index 2, so the page takes index 2, after the folder Deep and before
    // Tracker. This covers an insertion point whose previous sibling is a folder and not a
    // bookmark.
    QTest::newRow("bookmark after a folder")
        << QStringLiteral("/1/2") << page << QStringLiteral("/1")
        << QStringList{QStringLiteral("Wiki"), QStringLiteral("Deep"), page, QStringLiteral("Tracker")};
    QTest::newRow("first bookmark of the root")
        << QStringLiteral("/0") << page << QString()
        << QStringList{page, QStringLiteral("Alpha"), QStringLiteral("Work"), QStringLiteral("-"),
                       QStringLiteral("Empty")};
    QTest::newRow("on a folder appends")
        << QStringLiteral("/1") << page << QStringLiteral("/1")
        << QStringList{QStringLiteral("Wiki"), QStringLiteral("Deep"), QStringLiteral("Tracker"), page};
    QTest::newRow("on an empty folder") << QStringLiteral("/3") << page << QStringLiteral("/3") << QStringList{page};
    // With no title from the owner, the url is stored as the title, so the bookmark never shows up
    // blank.
    QTest::newRow("empty title takes the url")
        << QStringLiteral("/3") << QString() << QStringLiteral("/3")
        << QStringList{QStringLiteral("https://current.example/")};
}

void tst_VelBookmarkContextMenu::addBookmarkHere()
{
    QFETCH(QString, address);
    QFETCH(QString, activeTitle);
    QFETCH(QString, folder);
    QFETCH(QStringList, titles);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    // The spy is connected before the action, so it counts all signals the insertion causes.
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    TestOwner owner;
    owner.title = activeTitle;
    VelBookmarkContextMenu menu(fx.at(address), fx.manager.get(), &owner);
    QAction *action = entry(menu, QStringLiteral("Add Bookmark Here"));
    QVERIFY(action);
    action->trigger();

    // Looked up after the insertion. The address is still right because the new bookmark goes
    // inside this folder and shifts nothing before it.
    const VelBookmarkGroup group = fx.at(folder).toGroup();
    QCOMPARE(fx.titles(group), titles);
    const QString expectedTitle = activeTitle.isEmpty() ? QStringLiteral("https://current.example/") : activeTitle;
    VelBookmark added = group.first();
    // Steps to the new bookmark by its expected index. For "bookmark after a folder" that is 2:
    // Wiki, then Deep, then the added page. At index 0 the loop does not run and the first item is
    // the one.
    for (int i = titles.indexOf(expectedTitle); i > 0; --i)
        added = group.next(added);
    QCOMPARE(added.fullText(), expectedTitle);
    QCOMPARE(added.url(), QUrl(QStringLiteral("https://current.example/")));
    QCOMPARE(added.icon(), QStringLiteral("text-html"));
    // One insertion must announce itself once, naming the folder that changed and not the new
    // bookmark.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), folder);
    // The titles are read again through a new manager, so this passes only if the insertion also
    // reached the file.
    QCOMPARE(fx.savedTitles(folder), titles);
}

// A page without a url cannot be bookmarked: the user gets an error box, no signal is sent and the
// folder stays as it was.
void tst_VelBookmarkContextMenu::addBookmarkHereEmptyUrl()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    TestOwner owner;
    owner.url = QUrl();
    VelBookmarkContextMenu menu(fx.at(QStringLiteral("/1")), fx.manager.get(), &owner);
    BoxSeen seen;
    // Has to come before the trigger, which blocks inside the box until the queued answer presses
    // OK.
    auto ran = answerBox(seen, QMessageBox::Ok);
    entry(menu, QStringLiteral("Add Bookmark Here"))->trigger();
    QVERIFY(*ran);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("velcontextmenutest"));
    QCOMPARE(seen.text, QStringLiteral("Cannot add bookmark with empty URL."));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(fx.titles(fx.at(QStringLiteral("/1")).toGroup()).size(), 3);
}

// Compares the clipboard with the MIME data the bookmark itself produces, format by format, so the
// test does not need its own list of formats.
void tst_VelBookmarkContextMenu::copyLinkAddress()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QClipboard *clipboard = QGuiApplication::clipboard();
    const VelBookmark item = fx.at(QStringLiteral("/1/0"));
    QMimeData expected;
    item.populateMimeData(&expected);

    VelBookmarkContextMenu menu(item, fx.manager.get(), nullptr);
    entry(menu, QStringLiteral("Copy Link Address"))->trigger();

    // The selection clipboard exists on some platforms only, so it is checked where
    // supportsSelection() says so.
    QList<QClipboard::Mode> modes{QClipboard::Clipboard};
    if (clipboard->supportsSelection())
        modes.append(QClipboard::Selection);
    for (QClipboard::Mode mode : modes) {
        const QMimeData *data = clipboard->mimeData(mode);
        QVERIFY(data);
        QCOMPARE(data->formats(), expected.formats());
        for (const QString &format : expected.formats())
            QCOMPARE(data->data(format), expected.data(format));
        QCOMPARE(data->urls(), QList<QUrl>{QUrl(QStringLiteral("https://wiki.example/"))});
    }
    // QClipboard takes ownership of the data it is given, so the two modes must not share one
    // QMimeData object; each needs its own copy.
    if (clipboard->supportsSelection())
        QVERIFY(clipboard->mimeData(QClipboard::Selection) != clipboard->mimeData(QClipboard::Clipboard));
    else
        QWARN("this platform has no selection clipboard; only the ordinary one was checked");
}

// A folder has no link, so copying must leave the clipboard alone. The folder menu does not offer
// the entry, hence the direct call of the slot.
void tst_VelBookmarkContextMenu::copyLinkAddressOnFolder()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Puts known text in place first; without it an unchanged clipboard could not be told from an
    // emptied one.
    clipboard->setText(QStringLiteral("untouched"));
    if (clipboard->supportsSelection())
        clipboard->setText(QStringLiteral("untouched selection"), QClipboard::Selection);
    VelBookmarkContextMenu menu(fx.at(QStringLiteral("/1")), fx.manager.get(), nullptr);
    menu.slotCopyLocation();
    QCOMPARE(clipboard->text(), QStringLiteral("untouched"));
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("untouched selection"));
}

// Follows the entry through the dialog and back: the name is changed while the dialog is open, and
// the result is checked on the bookmark and in the signal.
void tst_VelBookmarkContextMenu::properties()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    const VelBookmark item = fx.at(QStringLiteral("/1/2"));
    VelBookmarkContextMenu menu(item, fx.manager.get(), nullptr);
    QString title;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *dialog) {
        title = dialog->windowTitle();
        const auto labels = dialog->findChildren<QLabel *>();
        // The edit has no name to search for, so it is reached through its label, whose buddy it
        // is.
        for (QLabel *label : labels) {
            if (label->text() == QStringLiteral("Name:"))
                qobject_cast<QLineEdit *>(label->buddy())->setText(QStringLiteral("Issues"));
        }
        dialog->accept();
    });
    entry(menu, QStringLiteral("Properties"))->trigger();
    QVERIFY(*ran);
    QCOMPARE(title, QStringLiteral("Bookmark Properties"));
    // The handle was taken before the edit and still reads the new title, so handles refer to the
    // stored bookmark and are not snapshots of it.
    QCOMPARE(item.fullText(), QStringLiteral("Issues"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/1"));
    // The dialog is deleted once the entry returns.
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        QVERIFY(!qobject_cast<VelBookmarkDialog *>(widget));
}

// Pairs each kind of item with both answers. The question text is completed with the item's title,
// and the remaining titles are those of "/1" afterwards: all three after a cancel, two after a
// yes.
void tst_VelBookmarkContextMenu::deleteItem_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("remaining");

    const QString folderQuestion = QStringLiteral("Are you sure you wish to remove the bookmark folder\n\"%1\"?");
    const QString bookmarkQuestion = QStringLiteral("Are you sure you wish to remove the bookmark\n\"%1\"?");
    const QStringList all{QStringLiteral("Wiki"), QStringLiteral("Deep"), QStringLiteral("Tracker")};
    QTest::newRow("bookmark, yes") << QStringLiteral("/1/0") << QStringLiteral("Delete Bookmark") << true
                                   << QStringLiteral("Bookmark Deletion") << bookmarkQuestion.arg(QStringLiteral("Wiki"))
                                   << QStringList{QStringLiteral("Deep"), QStringLiteral("Tracker")};
    QTest::newRow("bookmark, cancel") << QStringLiteral("/1/0") << QStringLiteral("Delete Bookmark") << false
                                      << QStringLiteral("Bookmark Deletion")
                                      << bookmarkQuestion.arg(QStringLiteral("Wiki")) << all;
    QTest::newRow("folder, yes") << QStringLiteral("/1/1") << QStringLiteral("Delete Folder") << true
                                 << QStringLiteral("Bookmark Folder Deletion")
                                 << folderQuestion.arg(QStringLiteral("Deep"))
                                 << QStringList{QStringLiteral("Wiki"), QStringLiteral("Tracker")};
    QTest::newRow("folder, cancel") << QStringLiteral("/1/1") << QStringLiteral("Delete Folder") << false
                                    << QStringLiteral("Bookmark Folder Deletion")
                                    << folderQuestion.arg(QStringLiteral("Deep")) << all;
}

// Runs one deletion and checks the wording of the question as well as its effect, since folder and
// bookmark use different titles and texts.
void tst_VelBookmarkContextMenu::deleteItem()
{
    QFETCH(QString, address);
    QFETCH(QString, entryText);
    QFETCH(bool, yes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, remaining);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkContextMenu menu(fx.at(address), fx.manager.get(), nullptr);
    BoxSeen seen;
    auto ran = answerBox(seen, yes ? QMessageBox::Yes : QMessageBox::Cancel);
    entry(menu, entryText)->trigger();
    QVERIFY(*ran);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::Cancel);
    // No button may be preset as the default, so that the box does not favour deleting.
    QVERIFY(!seen.defaultButton);
    QCOMPARE(fx.titles(fx.at(QStringLiteral("/1")).toGroup()), remaining);
    // A cancel must send no signal at all; a yes sends exactly one, for the parent folder.
    QCOMPARE(changed.size(), yes ? 1 : 0);
    if (yes) {
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/1"));
        QCOMPARE(fx.savedTitles(QStringLiteral("/1")), remaining);
    }
}

void tst_VelBookmarkContextMenu::deletionQuestionIsPlainText()
{
    // A title that looks like markup is quoted as written, and in the
    // shortened form of the item's display text.
    BookmarkFixture fx;
    QVERIFY(fx.init());
    VelBookmark item = fx.at(QStringLiteral("/0"));
    const QString markup = QStringLiteral("<b>Bold</b> <img src=x> & <i>a title long enough to be shortened</i>");
    item.setFullText(markup);
    // A precondition of the test: unless the display text differs from the full title, the last
    // check could not tell which of the two is quoted.
    QVERIFY(item.text() != markup);
    VelBookmarkContextMenu menu(item, fx.manager.get(), nullptr);
    BoxSeen seen;
    auto ran = answerBox(seen, QMessageBox::Cancel);
    // The slot is called directly, and the box is cancelled, so the item is still there to compare
    // with.
    menu.slotRemove();
    QVERIFY(*ran);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, QStringLiteral("Are you sure you wish to remove the bookmark\n\"%1\"?").arg(item.text()));
}

// Browser mode decides whether "--nobrowser" is passed, and the root row covers an empty address
// argument.
void tst_VelBookmarkContextMenu::editor_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("browserMode");
    QTest::newRow("folder") << QStringLiteral("/1/1") << false;
    QTest::newRow("folder, browser mode") << QStringLiteral("/1") << true;
    QTest::newRow("root") << QString() << false;
}

void tst_VelBookmarkContextMenu::editor()
{
    QFETCH(QString, address);
    QFETCH(bool, browserMode);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    // A stand-in editor that writes its arguments, one per line.
    QTemporaryDir bin;
    QVERIFY2(bin.isValid(), qPrintable(bin.errorString()));
    const QString out = bin.filePath(QStringLiteral("args.txt"));
    const QString program = bin.filePath(QStringLiteral("veleditbookmarks"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // printf repeats its format for each argument, giving one line apiece. The output goes to a
    // ".tmp" file that is renamed when complete, so the file the test waits for is never seen half
    // written.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(out).toUtf8());
    script.close();
    // Without the execute permission the script could not be started as a program.
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // First on the search path; the rest stays for the tools the script uses.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);

    VelBookmarkContextMenu menu(fx.at(address), fx.manager.get(), nullptr);
    menu.setBrowserMode(browserMode);
    QAction *action = entry(menu, QStringLiteral("Open Folder in Bookmark Editor"));
    QVERIFY(action);
    action->trigger();
    // The path is put back as soon as the entry has returned; the editor has been started by then
    // and no longer needs it here.
    qputenv("PATH", oldPath);

    // The editor is a separate process that may still be running, so the test polls for its output
    // file.
    QTRY_VERIFY(QFile::exists(out));
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QStringList args = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'));
    // The output ends with a newline, so splitting leaves one empty string at the end, which is
    // removed here. An empty address, as in the root row, is an empty line before the file path
    // and stays in the list.
    QCOMPARE(args.takeLast(), QString());
    QStringList expected{QStringLiteral("--customcaption"), QStringLiteral("Context Menu Test")};
    if (!browserMode)
        expected.append(QStringLiteral("--nobrowser"));
    expected << QStringLiteral("--address") << address << fx.path;
    QCOMPARE(args, expected);
}

// Checks the error box shown when the editor cannot be found.
void tst_VelBookmarkContextMenu::editorMissing()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QTemporaryDir empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorString()));
    const QByteArray oldPath = qgetenv("PATH");
    // The search path is replaced, not extended: with one empty directory on it, an editor
    // installed on the machine cannot be found either.
    qputenv("PATH", QFile::encodeName(empty.path()));
    VelBookmarkContextMenu menu(fx.at(QStringLiteral("/1")), fx.manager.get(), nullptr);
    BoxSeen seen;
    auto ran = answerBox(seen, QMessageBox::Ok);
    entry(menu, QStringLiteral("Open Folder in Bookmark Editor"))->trigger();
    qputenv("PATH", oldPath);
    QVERIFY(*ran);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("Context Menu Test"));
    QCOMPARE(seen.text, QStringLiteral("The veleditbookmarks executable was not found"));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The test class is defined in this source file and not in a header, so its generated moc code has
// to be included below.
QTEST_MAIN(tst_VelBookmarkContextMenu)
#include "tst_velbookmarkcontextmenu.moc"
