/*
 * Checks the operations of VelBookmarkDialog by letting each one run its real modal loop. A test
 * first registers a handler with onModal(), then calls the operation, which blocks until the
 * handler has accepted or rejected the dialog; the assertions on the result follow after that.
 * Helpers find the widgets as a user would, by label and button text, and inspect() copies the
 * visible state while the dialog is still open. The tests that open the dialog each build a fresh
 * BookmarkFixture, so fixed addresses such as /1 for "Work" hold at the start. Spies on changed()
 * and a second manager on the same file tell whether something was saved.
 */
#include "bookmarkfixture.h"
#include "modaldriver.h"

#include "velbookmarkdialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

namespace
{
// Compares the whole text, so the colon belongs to it. Hidden labels are found as well, which
// inspect() needs for rows that an operation does not show. Gives nullptr when there is no match.
QLabel *label(QDialog *dialog, const QString &text)
{
    const auto labels = dialog->findChildren<QLabel *>();
    for (QLabel *candidate : labels) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Reaches the edit through its label's buddy, so it depends on the dialog setting one. The result
// is nullptr when the label is missing or its buddy is not a QLineEdit, and callers use it
// unchecked: the text passed must be that of an existing row.
QLineEdit *edit(QDialog *dialog, const QString &labelText)
{
    QLabel *found = label(dialog, labelText);
    return found ? qobject_cast<QLineEdit *>(found->buddy()) : nullptr;
}

// Whether the edit with this label and the label itself are shown.
bool rowShown(QDialog *dialog, const QString &labelText)
{
    // isVisible() is true only while the parents are shown too, so this has a meaning just inside
    // a handler, when the dialog is open.
    QLabel *found = label(dialog, labelText);
    return found && found->isVisible() && found->buddy() && found->buddy()->isVisible();
}

QTreeWidget *tree(QDialog *dialog)
{
    return dialog->findChild<QTreeWidget *>();
}

// The title of the current tree item, or an empty string when no item is current.
QString currentFolder(QDialog *dialog)
{
    QTreeWidgetItem *item = tree(dialog)->currentItem();
    return item ? item->text(0) : QString();
}

// The title must occur exactly once in the tree, as the folder titles of the fixture do. A failed
// check returns from this helper only; the handler that called it goes on.
void makeCurrent(QDialog *dialog, const QString &text)
{
    const auto items = tree(dialog)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    tree(dialog)->setCurrentItem(items.first());
}

// Found by its standard role, because its text differs between operations, for example "Add" or
// "Update".
QPushButton *okButton(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// The text includes the "&" of the shortcut and the single ellipsis character; three dots would
// not match. Counting shows whether a dialog has gathered more than one such button.
int newFolderButtons(QDialog *dialog)
{
    int count = 0;
    const auto buttons = dialog->findChild<QDialogButtonBox *>()->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text() == QStringLiteral("&New Folder…"))
            ++count;
    }
    return count;
}

// Gives the first match, or nullptr when the operation offers no such button; the tests check for
// that before they click.
QPushButton *newFolderButton(QDialog *dialog)
{
    const auto buttons = dialog->findChild<QDialogButtonBox *>()->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text() == QStringLiteral("&New Folder…"))
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Lists an item and then its children, depth first, with one space per level. "Deep" lies two
// levels below the root and so appears with two leading spaces.
QStringList treeTexts(QTreeWidgetItem *item, int depth = 0)
{
    QStringList texts{QString(depth, QLatin1Char(' ')) + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        texts += treeTexts(item->child(i), depth + 1);
    return texts;
}

// The state of the shown dialog that each operation prepares.
struct Shown {
    QString windowTitle;
    bool name = false;
    bool location = false;
    bool comment = false;
    bool tree = false;
    QString nameText;
    QString locationText;
    QString commentText;
    QString current;
    QString okText;
    // A number and not a flag, because a dialog used for several operations can have more than
    // one.
    int newFolderButtons = 0;
};

// Call it from a handler and before changing anything there, so that the texts are the ones the
// operation filled in.
Shown inspect(QDialog *dialog)
{
    Shown shown;
    shown.windowTitle = dialog->windowTitle();
    shown.name = rowShown(dialog, QStringLiteral("Name:"));
    shown.location = rowShown(dialog, QStringLiteral("Location:"));
    shown.comment = rowShown(dialog, QStringLiteral("Comment:"));
    shown.tree = tree(dialog)->isVisible();
    shown.nameText = edit(dialog, QStringLiteral("Name:"))->text();
    // The row's text is read even when the row is hidden; whether it was shown is recorded
    // separately in the flags.
    shown.locationText = edit(dialog, QStringLiteral("Location:"))->text();
    shown.commentText = edit(dialog, QStringLiteral("Comment:"))->text();
    shown.current = currentFolder(dialog);
    shown.okText = okButton(dialog)->text();
    shown.newFolderButtons = newFolderButtons(dialog);
    return shown;
}
}

// Qt Test runs initTestCase() first and then the slots in the order declared here. A slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending.
class tst_VelBookmarkDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void folderTree();
    void addBookmark();
    void addBookmarkFallbackAndCancel_data();
    void addBookmarkFallbackAndCancel();
    void preselect_data();
    void preselect();
    void addBookmarks();
    void addBookmarksCancel();
    void createNewFolder_data();
    void createNewFolder();
    void editBookmark_data();
    void editBookmark();
    void editBookmarkCancel();
    void editBookmarkWhileFileChanges_data();
    void editBookmarkWhileFileChanges();
    void selectFolder_data();
    void selectFolder();
    void newFolderStaysWithCancel_data();
    void newFolderStaysWithCancel();
    void newFolderBecomesCurrent();
    void newFolderInputTitle_data();
    void newFolderInputTitle();
    void newFolderInputCancelled();
    void reusedDialog();
};

void tst_VelBookmarkDialog::initTestCase()
{
    // Makes QStandardPaths give test locations in place of the user's own, before the first
    // manager or dialog exists.
    QStandardPaths::setTestModeEnabled(true);
}

// selectFolder() serves here only as a way to get the tree on screen; the tree is read in the
// handler and compared afterwards.
void tst_VelBookmarkDialog::folderTree()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    VelBookmarkDialog dialog(fx.manager.get());
    QStringList texts;
    bool allExpanded = true;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *shown) {
        QTreeWidget *folders = tree(shown);
        QCOMPARE(folders->topLevelItemCount(), 1);
        QVERIFY(folders->isHeaderHidden());
        QCOMPARE(folders->selectionMode(), QAbstractItemView::SingleSelection);
        texts = treeTexts(folders->topLevelItem(0));
        // Items without children pass whatever their expanded state is, since there is nothing to
        // open in them.
        for (QTreeWidgetItemIterator it(folders); *it; ++it)
            allExpanded = allExpanded && ((*it)->childCount() == 0 || (*it)->isExpanded());
        shown->reject();
    });
    dialog.selectFolder();
    // Without this check a handler that never ran would leave its own assertions unexecuted and
    // unnoticed. A check that fails inside a handler returns from the handler only, after which
    // onModal() rejects the dialog that is still open.
    QVERIFY(*ran);
    // Folders only, in document order; bookmarks and separators get no item.
    QCOMPARE(texts, (QStringList{QStringLiteral("Bookmarks"), QStringLiteral(" Work"), QStringLiteral("  Deep"),
                                 QStringLiteral("   Deeper"), QStringLiteral(" Empty")}));
    QVERIFY(allExpanded);
}

// The dialog is opened with one address and the handler types another, so the initial text and the
// stored result can be told apart.
void tst_VelBookmarkDialog::addBookmark()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    Shown shown;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        // Taken before the edits below: shown holds what the operation filled in, while the typed
        // values turn up only in the returned bookmark.
        shown = inspect(d);
        edit(d, QStringLiteral("Comment:"))->setText(QStringLiteral("read later"));
        edit(d, QStringLiteral("Location:"))->setText(QStringLiteral("https://news.example/today"));
        okButton(d)->click();
    });
    const VelBookmark added = dialog.addBookmark(QStringLiteral("News"), QUrl(QStringLiteral("https://news.example/")),
                                                 QStringLiteral("text-html"), fx.at(QStringLiteral("/1")));
    QVERIFY(*ran);
    QCOMPARE(shown.windowTitle, QStringLiteral("Add Bookmark"));
    QVERIFY(shown.name && shown.location && shown.comment && shown.tree);
    QCOMPARE(shown.nameText, QStringLiteral("News"));
    QCOMPARE(shown.locationText, QStringLiteral("https://news.example/"));
    QCOMPARE(shown.commentText, QString());
    QCOMPARE(shown.current, QStringLiteral("Work"));
    QCOMPARE(shown.okText, QStringLiteral("Add"));
    QCOMPARE(shown.newFolderButtons, 1);

    QVERIFY(!added.isNull());
    QCOMPARE(added.fullText(), QStringLiteral("News"));
    QCOMPARE(added.url(), QUrl(QStringLiteral("https://news.example/today")));
    QCOMPARE(added.icon(), QStringLiteral("text-html"));
    QCOMPARE(added.description(), QStringLiteral("read later"));
    // "Work" already has the children 0 to 2 (Wiki, Deep, Tracker), so an appended bookmark gets
    // index 3.
    QCOMPARE(added.address(), QStringLiteral("/1/3"));
    QCOMPARE(changed.size(), 1);
    // changed() carries the address of the folder that was altered, not that of the new bookmark.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/1"));
    // savedTitles() reads the file with a manager of its own, so this proves that the bookmark was
    // written and not only added in memory.
    QCOMPARE(fx.savedTitles(QStringLiteral("/1")),
             (QStringList{QStringLiteral("Wiki"), QStringLiteral("Deep"), QStringLiteral("Tracker"),
                          QStringLiteral("News")}));
}

void tst_VelBookmarkDialog::addBookmarkFallbackAndCancel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty name") << QString() << true << QStringLiteral("New Bookmark");
    // A single space is not an empty name, so it is stored as typed and gets no fallback.
    QTest::newRow("whitespace counts") << QStringLiteral(" ") << true << QStringLiteral(" ");
    QTest::newRow("cancel") << QStringLiteral("Kept?") << false << QString();
}

// Types a name and then presses OK or Cancel in the button box. No parent is passed, so an
// accepted bookmark goes to the end of the root.
void tst_VelBookmarkDialog::addBookmarkFallbackAndCancel()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, stored);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    // An empty address stands for the root, whose entries here are Alpha, Work, "-" for the
    // separator, and Empty.
    const QStringList before = fx.savedTitles(QString());
    VelBookmarkDialog dialog(fx.manager.get());
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        edit(d, QStringLiteral("Name:"))->setText(typed);
        if (accept)
            okButton(d)->click();
        else
            d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    const VelBookmark added =
        dialog.addBookmark(QStringLiteral("Title"), QUrl(QStringLiteral("https://x.example/")), QString());
    QVERIFY(*ran);
    if (accept) {
        QCOMPARE(added.fullText(), stored);
        QCOMPARE(fx.titles(fx.manager->root()), before + QStringList{stored});
        QCOMPARE(fx.savedTitles(QString()).size(), before.size() + 1);
        QCOMPARE(changed.size(), 1);
        // The root's address is the empty string, so the signal's argument is empty although a
        // folder did change.
        QCOMPARE(changed.at(0).at(0).toString(), QString());
    } else {
        QVERIFY(added.isNull());
        QCOMPARE(fx.titles(fx.manager->root()), before);
        QCOMPARE(changed.size(), 0);
    }
}

void tst_VelBookmarkDialog::preselect_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("current");
    // The fixture's root has no title and shows up in the tree as "Bookmarks". That is why the
    // test compares the root itself at the end, and a title only for the other folders.
    QTest::newRow("null parent is the root") << QString() << QStringLiteral("Bookmarks");
    QTest::newRow("top-level folder") << QStringLiteral("/1") << QStringLiteral("Work");
    QTest::newRow("two levels deep") << QStringLiteral("/1/1/0") << QStringLiteral("Deeper");
    QTest::newRow("last folder") << QStringLiteral("/3") << QStringLiteral("Empty");
    // Not folders in the tree: the walk ends at the deepest folder on the way.
    QTest::newRow("bookmark in a folder") << QStringLiteral("/1/2") << QStringLiteral("Work");
    QTest::newRow("separator") << QStringLiteral("/2") << QStringLiteral("Bookmarks");
    // A marker word for the test and not an address: it makes the test pass a bookmark that
    // belongs to no tree.
    QTest::newRow("outside the tree") << QStringLiteral("standalone") << QStringLiteral("Bookmarks");
}

// Accepts the dialog untouched, so the folder that was preselected is also the one that receives
// the bookmark. Both are compared with the row.
void tst_VelBookmarkDialog::preselect()
{
    QFETCH(QString, address);
    QFETCH(QString, current);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    // Stays null for the row with an empty address, which is how the default parent is tested.
    VelBookmark parent;
    if (address == QStringLiteral("standalone"))
        parent = VelBookmark::standaloneBookmark(QStringLiteral("Loose"), QUrl(), QString());
    else if (!address.isEmpty())
        parent = fx.at(address);

    VelBookmarkDialog dialog(fx.manager.get());
    QString shownCurrent;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        shownCurrent = currentFolder(d);
        okButton(d)->click();
    });
    const VelBookmark added = dialog.addBookmark(QStringLiteral("T"), QUrl(QStringLiteral("https://t.example/")),
                                                 QString(), parent);
    QVERIFY(*ran);
    QCOMPARE(shownCurrent, current);
    // The bookmark lands in the folder that was current.
    if (current != QStringLiteral("Bookmarks"))
        QCOMPARE(added.parentGroup().fullText(), current);
    else
        QVERIFY(added.parentGroup() == fx.manager->root());
}

// Stores a list of pages as one new folder. The dialog asks for the folder's name and comment,
// while the addresses come from the list, so the Location row must be hidden.
void tst_VelBookmarkDialog::addBookmarks()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    // The second entry has no icon name, so the list covers pages with and without one.
    const QList<VelBookmarkOwner::FutureBookmark> tabs{
        {QStringLiteral("One"), QUrl(QStringLiteral("https://one.example/")), QStringLiteral("icon-one")},
        {QStringLiteral("Two"), QUrl(QStringLiteral("https://two.example/")), QString()},
    };
    VelBookmarkDialog dialog(fx.manager.get());
    Shown shown;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        shown = inspect(d);
        edit(d, QStringLiteral("Comment:"))->setText(QStringLiteral("session"));
        okButton(d)->click();
    });
    const VelBookmarkGroup folder = dialog.addBookmarks(tabs, QStringLiteral("Tabs"), fx.at(QStringLiteral("/3")).toGroup());
    QVERIFY(*ran);
    QCOMPARE(shown.windowTitle, QStringLiteral("Add Bookmarks"));
    QVERIFY(shown.name && !shown.location && shown.comment && shown.tree);
    QCOMPARE(shown.nameText, QStringLiteral("Tabs"));
    QCOMPARE(shown.current, QStringLiteral("Empty"));
    QCOMPARE(shown.okText, QStringLiteral("Add"));
    QCOMPARE(shown.newFolderButtons, 1);

    QVERIFY(folder.isGroup());
    QCOMPARE(folder.fullText(), QStringLiteral("Tabs"));
    QCOMPARE(folder.description(), QStringLiteral("session"));
    // "Empty" had no children, so the new folder is its first, at /3/0.
    QCOMPARE(folder.address(), QStringLiteral("/3/0"));
    const VelBookmark first = folder.first();
    const VelBookmark second = folder.next(first);
    QCOMPARE(first.fullText(), QStringLiteral("One"));
    QCOMPARE(first.url(), QUrl(QStringLiteral("https://one.example/")));
    QCOMPARE(first.icon(), QStringLiteral("icon-one"));
    QCOMPARE(second.fullText(), QStringLiteral("Two"));
    // Nothing follows the second page, so the folder holds exactly the two that were passed.
    QVERIFY(folder.next(second).isNull());
    // One signal for the folder and its two bookmarks together, and it names /3, the folder that
    // received them.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/3"));
    QCOMPARE(fx.savedTitles(QStringLiteral("/3/0")), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
}

void tst_VelBookmarkDialog::addBookmarksCancel()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    auto ran = onModal<VelBookmarkDialog>([](VelBookmarkDialog *d) { d->reject(); });
    // Name and parent are left to their defaults.
    const VelBookmarkGroup folder =
        dialog.addBookmarks({{QStringLiteral("One"), QUrl(QStringLiteral("https://one.example/")), QString()}});
    QVERIFY(*ran);
    QVERIFY(folder.isNull());
    QCOMPARE(changed.size(), 0);
    // The four entries of the fixture's root: Alpha, Work, the separator and Empty.
    QCOMPARE(fx.titles(fx.manager->root()).size(), 4);

    // An accepted empty name becomes "New Folder".
    auto ranAgain = onModal<VelBookmarkDialog>([](VelBookmarkDialog *d) { okButton(d)->click(); });
    // The handler was registered before this dialog existed, which works because onModal() only
    // starts a timer; it fires once addBookmarks() runs an event loop. A new dialog is used
    // because an old one keeps state between operations.
    VelBookmarkDialog second(fx.manager.get());
    const VelBookmarkGroup named =
        second.addBookmarks({{QStringLiteral("One"), QUrl(QStringLiteral("https://one.example/")), QString()}});
    QVERIFY(*ranAgain);
    QCOMPARE(named.fullText(), QStringLiteral("New Folder"));
    QCOMPARE(fx.titles(named), QStringList{QStringLiteral("One")});
}

void tst_VelBookmarkDialog::createNewFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("stored");
    QTest::newRow("named") << QStringLiteral("Projects") << true << QStringLiteral("Projects");
    QTest::newRow("empty name") << QString() << true << QStringLiteral("New Folder");
    QTest::newRow("cancel") << QStringLiteral("Projects") << false << QString();
}

// Here the name is passed in by the caller and the handler does not touch it, so the "empty name"
// row tests the fallback for an argument and not for typed text.
void tst_VelBookmarkDialog::createNewFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, accept);
    QFETCH(QString, stored);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    Shown shown;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        shown = inspect(d);
        edit(d, QStringLiteral("Comment:"))->setText(QStringLiteral("about"));
        if (accept)
            okButton(d)->click();
        else
            d->reject();
    });
    const VelBookmarkGroup folder = dialog.createNewFolder(name, fx.at(QStringLiteral("/1/1")));
    QVERIFY(*ran);
    QCOMPARE(shown.windowTitle, QStringLiteral("New Folder"));
    QVERIFY(shown.name && !shown.location && shown.comment && shown.tree);
    QCOMPARE(shown.nameText, name);
    QCOMPARE(shown.commentText, QString());
    QCOMPARE(shown.current, QStringLiteral("Deep"));
    // The expected text comes from a fresh button box, because the label of a standard OK button
    // depends on style and translation. It shows that this operation leaves the label alone.
    QCOMPARE(shown.okText, QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text());
    // The operation creates a folder itself, so the dialog offers no second way to do so.
    QCOMPARE(shown.newFolderButtons, 0);

    if (accept) {
        QCOMPARE(folder.fullText(), stored);
        QCOMPARE(folder.description(), QStringLiteral("about"));
        // "Deeper" already is /1/1/0, so the new folder in "Deep" gets index 1.
        QCOMPARE(folder.address(), QStringLiteral("/1/1/1"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/1/1"));
        QCOMPARE(fx.savedTitles(QStringLiteral("/1/1")), (QStringList{QStringLiteral("Deeper"), stored}));
    } else {
        QVERIFY(folder.isNull());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fx.titles(fx.at(QStringLiteral("/1/1")).toGroup()), QStringList{QStringLiteral("Deeper")});
    }
}

void tst_VelBookmarkDialog::editBookmark_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locationText");
    QTest::addColumn<QString>("comment");
    // The address expected in changed(). "Work" lies directly in the root, so its row has an empty
    // one.
    QTest::addColumn<QString>("parentAddress");
    QTest::newRow("bookmark") << QStringLiteral("/1/0") << true << QStringLiteral("Wiki")
                              << QStringLiteral("https://wiki.example/") << QString() << QStringLiteral("/1");
    QTest::newRow("folder") << QStringLiteral("/1") << false << QStringLiteral("Work") << QString()
                            << QStringLiteral("Job") << QString();
}

// Edits an existing item in place. The handle fetched before the dialog opens is compared again
// afterwards, so the edit must change that very item instead of putting a new one in its place.
void tst_VelBookmarkDialog::editBookmark()
{
    QFETCH(QString, address);
    QFETCH(bool, location);
    QFETCH(QString, name);
    QFETCH(QString, locationText);
    QFETCH(QString, comment);
    QFETCH(QString, parentAddress);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    const VelBookmark item = fx.at(address);
    VelBookmarkDialog dialog(fx.manager.get());
    Shown shown;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        shown = inspect(d);
        // The markup in the name must be kept as plain characters. It is read back from the XML
        // file at the end, so a name written without escaping would not come back the same.
        edit(d, QStringLiteral("Name:"))->setText(QStringLiteral("Renamed <b>bold</b>"));
        if (location)
            edit(d, QStringLiteral("Location:"))->setText(QStringLiteral("wiki.example/new page"));
        edit(d, QStringLiteral("Comment:"))->setText(QStringLiteral("edited"));
        okButton(d)->click();
    });
    const VelBookmark edited = dialog.editBookmark(item);
    QVERIFY(*ran);
    QCOMPARE(shown.windowTitle, QStringLiteral("Bookmark Properties"));
    QVERIFY(shown.name && shown.comment && !shown.tree);
    QCOMPARE(shown.location, location);
    QCOMPARE(shown.nameText, name);
    QCOMPARE(shown.locationText, locationText);
    QCOMPARE(shown.commentText, comment);
    QCOMPARE(shown.okText, QStringLiteral("Update"));
    QCOMPARE(shown.newFolderButtons, 0);

    QVERIFY(edited == item);
    QCOMPARE(item.fullText(), QStringLiteral("Renamed <b>bold</b>"));
    QCOMPARE(item.description(), QStringLiteral("edited"));
    // The typed text has a space and no scheme. The stored address must equal a tolerant parse of
    // just that text, so putting a scheme in front of it would fail here.
    if (location)
        QCOMPARE(item.url(), QUrl(QStringLiteral("wiki.example/new page"), QUrl::TolerantMode));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), parentAddress);
    // Editing does not move an item, so a fresh reader finds it under the address it had before.
    VelBookmarkManager reader(fx.path);
    QCOMPARE(reader.findByAddress(address).fullText(), QStringLiteral("Renamed <b>bold</b>"));
}

// First a cancelled edit, which must leave both title and file alone, then an accepted one with
// the name cleared.
void tst_VelBookmarkDialog::editBookmarkCancel()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    const VelBookmark item = fx.at(QStringLiteral("/0"));
    {
        // The scope ends the first dialog before the second one is built for the same item.
        VelBookmarkDialog dialog(fx.manager.get());
        auto ran = onModal<VelBookmarkDialog>([](VelBookmarkDialog *d) {
            edit(d, QStringLiteral("Name:"))->setText(QStringLiteral("Changed"));
            d->reject();
        });
        QVERIFY(dialog.editBookmark(item).isNull());
        QVERIFY(*ran);
        QCOMPARE(item.fullText(), QStringLiteral("Alpha"));
        QCOMPARE(changed.size(), 0);
    }
    // An empty name is stored as an empty title, without fallback.
    VelBookmarkDialog dialog(fx.manager.get());
    auto ran = onModal<VelBookmarkDialog>([](VelBookmarkDialog *d) {
        edit(d, QStringLiteral("Name:"))->clear();
        okButton(d)->click();
    });
    QVERIFY(dialog.editBookmark(item) == item);
    QVERIFY(*ran);
    QCOMPARE(item.fullText(), QString());
    // The spy has counted since the start of the test and stood at 0 after the cancelled edit, so
    // this single signal belongs to the second one.
    QCOMPARE(changed.size(), 1);
}

void tst_VelBookmarkDialog::editBookmarkWhileFileChanges_data()
{
    // What another program does to the file while the dialog is open.
    QTest::addColumn<QByteArray>("from");
    // The handler replaces the bytes of "from" in the file with these; left empty, they remove the
    // passage.
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("addressAfter"); // the edited item's; empty: it is gone
    QTest::addColumn<QStringList>("workAfter"); // the saved titles of Work

    // The outside change is in the root and the edited item in "Work", so the item keeps its
    // address and both changes must end up in the file.
    QTest::newRow("another item renamed") << QByteArray("<title>Alpha</title>") << QByteArray("<title>Alpha elsewhere</title>")
                                          << QStringLiteral("/1/0") << QStringList{"Renamed", "Deep", "Tracker"};
    QTest::newRow("an item added before it")
        << QByteArray("<title>Work</title><desc>Job</desc>")
        << QByteArray("<title>Work</title><desc>Job</desc><bookmark href=\"https://new.example/\"><title>New</title></bookmark>")
        << QStringLiteral("/1/1") << QStringList{"New", "Renamed", "Deep", "Tracker"};
    // Both sides rename the same item. The name typed in the dialog is applied last and wins.
    QTest::newRow("the item itself renamed") << QByteArray("<title>Wiki</title>") << QByteArray("<title>Wiki elsewhere</title>")
                                             << QStringLiteral("/1/0") << QStringList{"Renamed", "Deep", "Tracker"};
    // Nothing to apply the change to: no other item takes it, and the
    // dialog does not report an edit that was not made.
    QTest::newRow("the item removed")
        << QByteArray("<bookmark href=\"https://wiki.example/\"><title>Wiki</title></bookmark>") << QByteArray()
        << QString() << QStringList{"Deep", "Tracker"};
}

// Another program writes the file while the Properties dialog is open: the
// change made in the dialog is applied to the item and saved with theirs.
void tst_VelBookmarkDialog::editBookmarkWhileFileChanges()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, addressAfter);
    QFETCH(QStringList, workAfter);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    // Fetched before the outside change; the rest of the test is about whether this handle still
    // means the same bookmark afterwards.
    const VelBookmark item = fx.at(QStringLiteral("/1/0"));
    QCOMPARE(item.fullText(), QStringLiteral("Wiki"));
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    bool outsideSeen = false;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        edit(d, QStringLiteral("Name:"))->setText(QStringLiteral("Renamed"));
        QFile file(fx.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray other = file.readAll();
        file.close();
        // If the passage were not in the file, replace() would do nothing and the row would pass
        // without testing an outside change.
        QVERIFY(other.contains(from));
        other.replace(from, to);
        // QSaveFile writes a temporary file and puts it in place on commit(), so the manager never
        // meets a half-written one.
        QSaveFile save(fx.path);
        QVERIFY(save.open(QIODevice::WriteOnly));
        save.write(other);
        QVERIFY(save.commit());
        // Runs the event loop inside the handler until the manager has reported a change. Clicking
        // OK earlier would apply the edit to the old tree, which is not the case under test.
        QTRY_VERIFY(changed.count() > 0);
        // Stays false when one of the checks above has returned from the handler early, and the
        // test then fails below instead of judging a plain edit.
        outsideSeen = true;
        okButton(d)->click();
    });
    const VelBookmark edited = dialog.editBookmark(item);
    QVERIFY(*ran);
    QVERIFY(outsideSeen);

    // The file must hold the outside change and the dialog's change together, so neither side may
    // have overwritten the other.
    QCOMPARE(fx.savedTitles(QStringLiteral("/1")), workAfter);
    VelBookmarkManager reader(fx.path);
    QCOMPARE(reader.findByAddress(QStringLiteral("/0")).fullText(),
             from == "<title>Alpha</title>" ? QStringLiteral("Alpha elsewhere") : QStringLiteral("Alpha"));
    if (addressAfter.isEmpty()) {
        QVERIFY(edited.isNull());
        // With "Wiki" gone, "Deep" has moved up to /1/0. Its unchanged title shows that the edit
        // was not applied to whatever now sits at the old address.
        QCOMPARE(fx.manager->findByAddress(QStringLiteral("/1/0")).fullText(), QStringLiteral("Deep"));
    } else {
        QVERIFY(edited == item);
        // The handle follows the bookmark and not the position: with an item added before it, the
        // same handle is now found at /1/1.
        QCOMPARE(fx.at(addressAfter), item);
        QCOMPARE(item.fullText(), QStringLiteral("Renamed"));
    }
}

void tst_VelBookmarkDialog::selectFolder_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("result");
    // "root" is a marker word, because the root's own address is empty and could not be told from
    // an absent result.
    QTest::newRow("untouched root") << QString() << QString() << true << QStringLiteral("root");
    QTest::newRow("untouched start") << QStringLiteral("/1/1") << QString() << true << QStringLiteral("/1/1");
    QTest::newRow("picked") << QStringLiteral("/1") << QStringLiteral("Empty") << true << QStringLiteral("/3");
    QTest::newRow("cancel") << QStringLiteral("/1") << QStringLiteral("Empty") << false << QString();
}

// Opens the chooser at a start folder, optionally makes another folder current, then accepts or
// cancels. An empty pick accepts the preselected folder as it is.
void tst_VelBookmarkDialog::selectFolder()
{
    QFETCH(QString, start);
    QFETCH(QString, pick);
    QFETCH(bool, accept);
    QFETCH(QString, result);

    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    Shown shown;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        shown = inspect(d);
        if (!pick.isEmpty())
            makeCurrent(d, pick);
        if (accept)
            okButton(d)->click();
        else
            d->reject();
    });
    const VelBookmarkGroup chosen = dialog.selectFolder(start.isEmpty() ? VelBookmark() : fx.at(start));
    QVERIFY(*ran);
    QCOMPARE(shown.windowTitle, QStringLiteral("Select Folder"));
    QVERIFY(!shown.name && !shown.location && !shown.comment && shown.tree);
    QCOMPARE(shown.newFolderButtons, 1);
    QCOMPARE(shown.okText, QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text());
    if (!accept)
        QVERIFY(chosen.isNull());
    else if (result == QStringLiteral("root"))
        QVERIFY(chosen == fx.manager->root());
    else
        QVERIFY(chosen == fx.at(result));
    // Choosing a folder only reads the tree, so no row may cause a changed() signal.
    QCOMPARE(changed.size(), 0);
}

void tst_VelBookmarkDialog::newFolderStaysWithCancel_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("addBookmark") << QStringLiteral("addBookmark");
    QTest::newRow("addBookmarks") << QStringLiteral("addBookmarks");
    QTest::newRow("selectFolder") << QStringLiteral("selectFolder");
}

// Creates a folder from within the dialog and then cancels the dialog. The same handler serves the
// three operations that offer the button; the row only decides which of them is called.
void tst_VelBookmarkDialog::newFolderStaysWithCancel()
{
    QFETCH(QString, operation);
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    QString input;
    QString currentAfter;
    QStringList treeAfter;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        makeCurrent(d, QStringLiteral("Deep"));
        // Must be registered before the click below: the click opens the input box and blocks
        // until it is closed, so code placed after it would come too late to answer.
        auto inner = onModal<QInputDialog>([&](QInputDialog *box) {
            input = box->labelText();
            QCOMPARE(box->textValue(), QString());
            box->setTextValue(QStringLiteral("Fresh"));
            box->accept();
        });
        QVERIFY(newFolderButton(d));
        newFolderButton(d)->click();
        QVERIFY(*inner);
        // The click has returned, so the folder exists by now and must already be the current
        // item.
        currentAfter = currentFolder(d);
        treeAfter = treeTexts(tree(d)->topLevelItem(0));
        d->reject();
    });
    // Each operation returns its own type; a null result is their common sign for a cancelled
    // dialog.
    bool cancelled = false;
    if (operation == QLatin1String("addBookmark")) {
        cancelled = dialog.addBookmark(QStringLiteral("Unused"), QUrl(QStringLiteral("https://unused.example/")), QString())
                        .isNull();
    } else if (operation == QLatin1String("addBookmarks")) {
        const QList<VelBookmarkOwner::FutureBookmark> pages{
            VelBookmarkOwner::FutureBookmark(QStringLiteral("Unused"), QUrl(QStringLiteral("https://unused.example/")), QString())};
        cancelled = dialog.addBookmarks(pages, QStringLiteral("Unused"), VelBookmarkGroup()).isNull();
    } else {
        cancelled = dialog.selectFolder().isNull();
    }
    QVERIFY(*ran);
    QVERIFY(cancelled);
    QCOMPARE(input, QStringLiteral("New folder:"));
    QCOMPARE(currentAfter, QStringLiteral("Fresh"));
    // "Fresh" comes after "Deeper" with the same three spaces, so it was appended inside "Deep",
    // the folder that was current.
    QCOMPARE(treeAfter, (QStringList{QStringLiteral("Bookmarks"), QStringLiteral(" Work"), QStringLiteral("  Deep"),
                                     QStringLiteral("   Deeper"), QStringLiteral("   Fresh"), QStringLiteral(" Empty")}));
    // Saved at once, and kept after the cancel; nothing of the cancelled
    // operation itself was added.
    QCOMPARE(changed.size(), 1);
    // The one signal names "Deep", which shows that it comes from the new folder; the cancelled
    // operation would have altered another place or sent a second signal.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/1/1"));
    QCOMPARE(fx.savedTitles(QStringLiteral("/1/1")), (QStringList{QStringLiteral("Deeper"), QStringLiteral("Fresh")}));
    QCOMPARE(fx.manager->findByAddress(QStringLiteral("/1/1/1")).toGroup().fullText(), QStringLiteral("Fresh"));
}

// Accepts the outer dialog after creating a folder in it. The dialog opens on "Empty", "Inbox" is
// created there as /3/0, and the bookmark has to land in "Inbox" and not in the folder passed as
// parent.
void tst_VelBookmarkDialog::newFolderBecomesCurrent()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    VelBookmarkDialog dialog(fx.manager.get());
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        auto inner = onModal<QInputDialog>([](QInputDialog *box) {
            box->setTextValue(QStringLiteral("Inbox"));
            box->accept();
        });
        QVERIFY(newFolderButton(d));
        newFolderButton(d)->click();
        QVERIFY(*inner);
        okButton(d)->click();
    });
    const VelBookmark added = dialog.addBookmark(QStringLiteral("Later"), QUrl(QStringLiteral("https://later.example/")),
                                                 QString(), fx.at(QStringLiteral("/3")));
    QVERIFY(*ran);
    QCOMPARE(added.parentGroup().fullText(), QStringLiteral("Inbox"));
    QCOMPARE(added.parentGroup().address(), QStringLiteral("/3/0"));
    QCOMPARE(fx.savedTitles(QStringLiteral("/3/0")), QStringList{QStringLiteral("Later")});
}

void tst_VelBookmarkDialog::newFolderInputTitle_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    // The untitled root is not named in the caption, although the tree shows it as "Bookmarks".
    QTest::newRow("untitled root") << QStringLiteral("Bookmarks") << QStringLiteral("Create New Bookmark Folder");
    QTest::newRow("folder") << QStringLiteral("Work") << QStringLiteral("Create New Bookmark Folder in Work");
}

// Makes a folder current, opens the input box and records its caption. Both dialogs are then
// rejected, so nothing is created.
void tst_VelBookmarkDialog::newFolderInputTitle()
{
    QFETCH(QString, folder);
    QFETCH(QString, title);
    BookmarkFixture fx;
    QVERIFY(fx.init());
    VelBookmarkDialog dialog(fx.manager.get());
    QString caption;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        makeCurrent(d, folder);
        auto inner = onModal<QInputDialog>([&](QInputDialog *box) {
            caption = box->windowTitle();
            // The box has to belong to the dialog that opened it, not to some other window or to
            // none.
            QVERIFY(box->parentWidget() == d);
            box->reject();
        });
        QVERIFY(newFolderButton(d));
        newFolderButton(d)->click();
        QVERIFY(*inner);
        d->reject();
    });
    dialog.selectFolder();
    QVERIFY(*ran);
    QCOMPARE(caption, title);
}

void tst_VelBookmarkDialog::newFolderInputCancelled()
{
    BookmarkFixture fx;
    QVERIFY(fx.init());
    QSignalSpy changed(fx.manager.get(), &VelBookmarkManager::changed);
    VelBookmarkDialog dialog(fx.manager.get());
    QStringList treeAfter;
    auto ran = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        auto inner = onModal<QInputDialog>([](QInputDialog *box) {
            // Text is entered before the box is rejected, so the test shows that typed text is
            // dropped and not merely that an empty name creates nothing.
            box->setTextValue(QStringLiteral("Never"));
            box->reject();
        });
        QVERIFY(newFolderButton(d));
        newFolderButton(d)->click();
        QVERIFY(*inner);
        treeAfter = treeTexts(tree(d)->topLevelItem(0));
        d->reject();
    });
    dialog.selectFolder();
    QVERIFY(*ran);
    // Still the fixture's five folder items: Bookmarks, Work, Deep, Deeper and Empty.
    QCOMPARE(treeAfter.size(), 5);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(fx.titles(fx.manager->root()).size(), 4);
}

void tst_VelBookmarkDialog::reusedDialog()
{
    // Rows an operation leaves untouched keep what the previous one set, and
    // each operation that offers "&New Folder…" adds another button.
    BookmarkFixture fx;
    QVERIFY(fx.init());
    VelBookmarkDialog dialog(fx.manager.get());
    Shown shown;
    // The second handler is registered only after this one has run; otherwise both timers would
    // act on the first dialog shown.
    auto first = onModal<VelBookmarkDialog>([](VelBookmarkDialog *d) { d->reject(); });
    dialog.selectFolder();
    QVERIFY(*first);
    auto second = onModal<VelBookmarkDialog>([&](VelBookmarkDialog *d) {
        shown = inspect(d);
        d->reject();
    });
    dialog.addBookmark(QStringLiteral("T"), QUrl(QStringLiteral("https://t.example/")), QString());
    QVERIFY(*second);
    // selectFolder() hid the three text rows. addBookmark() shows Location and Comment again but
    // leaves the Name row as it was, so it is still hidden.
    QVERIFY(!shown.name);
    QVERIFY(shown.location && shown.comment);
    // One button from selectFolder() and one from addBookmark().
    QCOMPARE(shown.newFolderButtons, 2);
}

QTEST_MAIN(tst_VelBookmarkDialog)
#include "tst_velbookmarkdialog.moc"
