/*
 * Runs a VelEditorDocument on a real bookmark file in a temporary directory and compares the bytes
 * on disk, the tree and the model after edits, undo and redo. init() writes a fresh fixture for
 * each test and data row, and open() creates the document and points m_document at it, so at(),
 * perform() and modelOutline() need open() to have run before them. Most tests save once right
 * after opening, so that later byte comparisons start from the manager's own output. Edits go
 * through the document's methods, undo and redo through its QUndoStack. The later tests change the
 * file from outside or import HTML and check that the history still applies.
 */
#include "editortestutils.h"
#include "veleditordocument.h"

#include "velbookmarkbackups.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"
#include "velhtmlbookmarkimporter.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace EditorTest;

// Every edit of the editor, undone and redone: the file must come back byte
// for byte, the model must follow, and the folder concerned is announced.
class tst_VelEditorDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void edit_data();
    void edit();
    void historyOfSeveralEdits();
    void moveToTheFrontOfARenamedFolderRedoes();
    void randomHistoryReplaysSnapshots_data();
    void randomHistoryReplaysSnapshots();
    void editsThatChangeNothing_data();
    void editsThatChangeNothing();
    void moveIntoItselfIsRefused();
    void itemsAtIsInDocumentOrderWithoutNested();
    void outsideChangeKeepsTheHistory_data();
    void outsideChangeKeepsTheHistory();
    void saveThatMergesKeepsTheHistory();
    void importHtml_data();
    void importHtml();
    void importOfNothingChangesNothing_data();
    void importOfNothingChangesNothing();

private:
    // The caller owns the result and must keep it alive for as long as it uses the helpers below.
    std::unique_ptr<VelEditorDocument> open();
    // An address is a path of zero-based positions: /0/1/0 is the first child of the second child
    // of the first item. It is looked up at each call, so after an edit that shifts siblings the
    // same address names another item.
    VelBookmark at(const QString &address) const;
    // Holds QVERIFYs, which on failure return from this helper only; the caller has to ask
    // QTest::currentTestFailed() before it goes on.
    void perform(const QString &edit);
    // Reads the model, while outline(root) reads the tree; a test that compares both notices a
    // model that did not follow.
    QString modelOutline() const { return outline(m_document->model()); }

    // Replaced by init() for every test and row; the old directory is removed with its object.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // Borrowed from the unique_ptr that open() returned, and valid only while that one lives.
    VelEditorDocument *m_document = nullptr;
};

void tst_VelEditorDocument::initTestCase()
{
    // Points QStandardPaths at test locations before the first document exists, so that nothing
    // written there ends up among the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

// QtTest calls this before each test function and again before each data row, so no row sees the
// edits of another.
void tst_VelEditorDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_path = m_dir->filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(m_path, fixture));
}

std::unique_ptr<VelEditorDocument> tst_VelEditorDocument::open()
{
    auto document = std::make_unique<VelEditorDocument>(m_path);
    m_document = document.get();
    // The tester listens to the model's signals and reports inconsistent insertions, moves and
    // removals as failures of the running test. It is a child of the document, which deletes it,
    // so nothing else has to hold it.
    new QAbstractItemModelTester(document->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 document.get());
    return document;
}

VelBookmark tst_VelEditorDocument::at(const QString &address) const
{
    return m_document->manager()->findByAddress(address);
}

// The edit is chosen by the tag of the data row, so a row in edit_data() and its branch here must
// carry the same text. The addresses rely on the fixture: /0 is Open with Alpha, Closed (Charlie
// and delta) and Bravo, /1 a separator, /2 Echo, /3 No location, /4 a bookmark without title and
// /5 the folder Empty. A null VelBookmark given as the place means the front of the folder.
void tst_VelEditorDocument::perform(const QString &edit)
{
    VelEditorDocument &d = *m_document;
    const VelBookmarkGroup root = d.manager()->root();
    // Keeps the order of the addresses as given, which need not be document order; merging
    // duplicates depends on that.
    const auto list = [this](const QStringList &addresses) {
        VelBookmark::List items;
        for (const QString &address : addresses)
            items.append(at(address));
        return items;
    };
    if (edit == QLatin1String("rename bookmark"))
        QVERIFY(d.setField(at(QStringLiteral("/0/0")), VelBookmarkModel::NameColumn, QStringLiteral("Alpha Renamed")));
    else if (edit == QLatin1String("rename folder with title after items"))
        QVERIFY(d.setField(at(QStringLiteral("/0/1")), VelBookmarkModel::NameColumn, QStringLiteral("Shut")));
    else if (edit == QLatin1String("name bookmark without title"))
        QVERIFY(d.setField(at(QStringLiteral("/4")), VelBookmarkModel::NameColumn, QStringLiteral("Titled")));
    else if (edit == QLatin1String("change location"))
        QVERIFY(d.setField(at(QStringLiteral("/2")), VelBookmarkModel::LocationColumn,
                           QStringLiteral("https://echo.example/other")));
    else if (edit == QLatin1String("add location"))
        QVERIFY(d.setField(at(QStringLiteral("/3")), VelBookmarkModel::LocationColumn,
                           QStringLiteral("https://new.example/")));
    else if (edit == QLatin1String("add comment"))
        QVERIFY(d.setField(at(QStringLiteral("/0/2")), VelBookmarkModel::CommentColumn, QStringLiteral("A comment")));
    else if (edit == QLatin1String("change comment"))
        QVERIFY(d.setField(at(QStringLiteral("/0/1/1")), VelBookmarkModel::CommentColumn, QStringLiteral("Changed")));
    else if (edit == QLatin1String("new bookmark after an item"))
        QVERIFY(!d.createBookmark(at(QStringLiteral("/0/1")).toGroup(), at(QStringLiteral("/0/1/0"))).isNull());
    else if (edit == QLatin1String("new folder at the front"))
        QVERIFY(!d.createFolder(root, VelBookmark()).isNull());
    else if (edit == QLatin1String("new separator in an empty folder"))
        QVERIFY(!d.createSeparator(at(QStringLiteral("/5")).toGroup(), VelBookmark()).isNull());
    else if (edit == QLatin1String("delete bookmark"))
        QVERIFY(d.removeItems(list({QStringLiteral("/0/0")}), QStringLiteral("Delete")));
    else if (edit == QLatin1String("delete after a comment"))
        QVERIFY(d.removeItems(list({QStringLiteral("/0/1")}), QStringLiteral("Delete")));
    else if (edit == QLatin1String("delete in two folders"))
        QVERIFY(d.removeItems(list({QStringLiteral("/0/1/1"), QStringLiteral("/1"), QStringLiteral("/2")}),
                              QStringLiteral("Delete")));
    else if (edit == QLatin1String("move to the front"))
        QVERIFY(d.moveItems(list({QStringLiteral("/0/2")}), at(QStringLiteral("/0")).toGroup(), VelBookmark()));
    else if (edit == QLatin1String("move across folders"))
        QVERIFY(d.moveItems(list({QStringLiteral("/0/0"), QStringLiteral("/2")}), at(QStringLiteral("/0/1")).toGroup(),
                            at(QStringLiteral("/0/1/0"))));
    else if (edit == QLatin1String("move a folder to the end"))
        QVERIFY(d.moveItems(list({QStringLiteral("/0/1")}), root, at(QStringLiteral("/5"))));
    else if (edit == QLatin1String("move into an empty folder"))
        QVERIFY(d.moveItems(list({QStringLiteral("/3")}), at(QStringLiteral("/5")).toGroup(), VelBookmark()));
    else if (edit == QLatin1String("move after a moved item")) // after one of the moved items: stays in order
        QVERIFY(d.moveItems(list({QStringLiteral("/0/0"), QStringLiteral("/0/2")}), at(QStringLiteral("/0")).toGroup(),
                            at(QStringLiteral("/0/0"))));
    else if (edit == QLatin1String("paste bookmark data")) {
        // Closed brings its two children along, but only the two topmost items count in the
        // returned list.
        QMimeData data;
        list({QStringLiteral("/0/1"), QStringLiteral("/2")}).populateMimeData(&data);
        QCOMPARE(d.insertMimeData(&data, at(QStringLiteral("/5")).toGroup(), VelBookmark(), QStringLiteral("Paste")).size(), 2);
    } else if (edit == QLatin1String("paste a URL list")) {
        // URLs carry no titles, so the new bookmarks show their addresses instead, as the expected
        // outline has it.
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://one.example/")), QUrl(QStringLiteral("https://two.example/"))});
        QCOMPARE(d.insertMimeData(&data, at(QStringLiteral("/0")).toGroup(), at(QStringLiteral("/0/0")),
                                  QStringLiteral("Paste")).size(), 2);
    } else if (edit == QLatin1String("sort folder"))
        QVERIFY(d.sortFolder(at(QStringLiteral("/0")).toGroup()));
    else if (edit == QLatin1String("sort around a separator"))
        QVERIFY(d.sortFolder(root));
    else if (edit == QLatin1String("sort by address"))
        QVERIFY(d.sortFolder(root, VelBookmarkSorter::ByAddress));
    else if (edit == QLatin1String("merge duplicates")) {
        // The first of a group is the one that stays, not the first in the document: Echo is kept
        // and Alpha goes. Alpha lies inside Open, so its removal shifts nothing at the top level
        // and /2 is still Echo in the checks below.
        VelBookmark::List group = list({QStringLiteral("/2"), QStringLiteral("/0/0")});
        QVERIFY(d.mergeDuplicates({group}));
        QCOMPARE(at(QStringLiteral("/2")).text(), QStringLiteral("Echo"));
        // The kept one counts the removed one's visits.
        QCOMPARE(at(QStringLiteral("/2")).visitCount(), 3);
    } else if (edit == QLatin1String("restore backup")) {
        // Has no item in common with the fixture, so the expected outline can come only from the
        // backup, and undo has to bring back the whole tree.
        const QByteArray backup = "<?xml version=\"1.0\"?><!DOCTYPE xbel><xbel folded=\"no\"><title>Old</title>"
                                  "<folder><title>Kept</title><bookmark href=\"https://k.example/\"><title>k</title></bookmark></folder>"
                                  "<separator/><bookmark href=\"https://old.example/\"><title>Old one</title></bookmark></xbel>";
        QVERIFY(VelBookmarkBackups::keep(m_path, QDate(2026, 12, 1), backup, 10));
        QString error;
        QVERIFY2(d.restoreBackup(VelBookmarkBackups::list(m_path).first().filePath, &error), qPrintable(error));
    } else if (edit == QLatin1String("set keyword and tags")) {
        QVERIFY(d.setKeywordAndTags(at(QStringLiteral("/0/0")), QStringLiteral("al"),
                                    {QStringLiteral("greek"), QStringLiteral("first")}));
        // Checked here because the outline shows neither keyword nor tags: the expected result of
        // this row is the same as the original outline.
        QCOMPARE(at(QStringLiteral("/0/0")).keyword(), QStringLiteral("al"));
        QCOMPARE(at(QStringLiteral("/0/0")).tags(), (QStringList{QStringLiteral("greek"), QStringLiteral("first")}));
    } else
        QFAIL(qPrintable(QLatin1String("unknown edit ") + edit));
}

void tst_VelEditorDocument::edit_data()
{
    // The folder address that the changed signal must carry; the root's is the empty string. An
    // edit that touches several folders is announced for one that contains them all: deleting
    // /0/1/1, /1 and /2 gives the root.
    QTest::addColumn<QString>("announced");
    // The outline after the edit: children stand in brackets after their folder, a separator is a
    // dash, and a bookmark without title is nothing at all between two commas.
    QTest::addColumn<QString>("result");
    // An item and column whose edit text must read as given afterwards.
    QTest::addColumn<QString>("checkAddress");
    // The rows use 0 for the name, 1 for the location and 2 for the comment.
    QTest::addColumn<int>("checkColumn");
    QTest::addColumn<QString>("checkValue");

    // The top level behind Open, which edits inside Open leave alone. The two commas in a row
    // enclose the untitled bookmark at /4.
    const QString tail = QStringLiteral(",-,Echo,No location,,Empty[]");
    QTest::newRow("rename bookmark") << "/0" << "Open[Alpha Renamed,Closed[Charlie,delta],Bravo]" + tail
                                     << "/0/0" << 0 << "Alpha Renamed";
    QTest::newRow("rename folder with title after items") << "/0" << "Open[Alpha,Shut[Charlie,delta],Bravo]" + tail
                                                          << "/0/1" << 0 << "Shut";
    // Spelled out without the tail, as the title fills the gap between the two commas.
    QTest::newRow("name bookmark without title")
        << "" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,Titled,Empty[]" << "/4" << 0 << "Titled";
    // Outlines show titles only, so this one equals the original; what proves the edit is the
    // value check at /2.
    QTest::newRow("change location") << "" << "Open[Alpha,Closed[Charlie,delta],Bravo]" + tail << "/2" << 1
                                     << "https://echo.example/other";
    QTest::newRow("add location") << "" << "Open[Alpha,Closed[Charlie,delta],Bravo]" + tail << "/3" << 1
                                  << "https://new.example/";
    QTest::newRow("add comment") << "/0" << "Open[Alpha,Closed[Charlie,delta],Bravo]" + tail << "/0/2" << 2
                                 << "A comment";
    QTest::newRow("change comment") << "/0/1" << "Open[Alpha,Closed[Charlie,delta],Bravo]" + tail << "/0/1/1" << 2
                                    << "Changed";
    // Put after Charlie at /0/1/0, the new one becomes /0/1/1 and delta moves on to /0/1/2.
    QTest::newRow("new bookmark after an item") << "/0/1" << "Open[Alpha,Closed[Charlie,New Bookmark,delta],Bravo]" + tail
                                                << "/0/1/1" << 0 << "New Bookmark";
    // The new folder takes /0, so Open and everything behind it move up by one.
    QTest::newRow("new folder at the front") << "" << "New Folder[],Open[Alpha,Closed[Charlie,delta],Bravo]" + tail
                                             << "/0" << 0 << "New Folder";
    QTest::newRow("new separator in an empty folder")
        << "/5" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[-]" << "" << 0 << "";
    QTest::newRow("delete bookmark") << "/0" << "Open[Closed[Charlie,delta],Bravo]" + tail << "" << 0 << "";
    QTest::newRow("delete after a comment") << "/0" << "Open[Alpha,Bravo]" + tail << "" << 0 << "";
    // delta leaves Closed, while the separator and Echo leave the root, all in one step.
    QTest::newRow("delete in two folders") << "" << "Open[Alpha,Closed[Charlie],Bravo],No location,,Empty[]" << "" << 0
                                           << "";
    QTest::newRow("move to the front") << "/0" << "Open[Bravo,Alpha,Closed[Charlie,delta]]" + tail << "" << 0 << "";
    // Once Alpha has left, Closed is the first child of Open, at /0/0. In it Charlie is 0, Alpha 1
    // and Echo 2, hence the check at /0/0/2: the moved items keep their order.
    QTest::newRow("move across folders")
        << "" << "Open[Closed[Charlie,Alpha,Echo,delta],Bravo],-,No location,,Empty[]" << "/0/0/2" << 1
        << "https://echo.example/path";
    QTest::newRow("move a folder to the end")
        << "" << "Open[Alpha,Bravo],-,Echo,No location,,Empty[],Closed[Charlie,delta]" << "" << 0 << "";
    QTest::newRow("move into an empty folder")
        << "" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,,Empty[No location]" << "" << 0 << "";
    // The place is Alpha, which is itself being moved: Alpha stays in front, Bravo comes right
    // after it and Closed ends up last.
    QTest::newRow("move after a moved item") << "/0" << "Open[Alpha,Bravo,Closed[Charlie,delta]]" + tail << "" << 0 << "";
    // The copy of Closed is /5/0 and its second child delta is /5/0/1. Checking delta's comment
    // shows that the copy carries more than titles.
    QTest::newRow("paste bookmark data")
        << "/5" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[Closed[Charlie,delta],Echo]"
        << "/5/0/1" << 2 << "Fourth";
    QTest::newRow("paste a URL list")
        << "/0" << "Open[Alpha,https://one.example/,https://two.example/,Closed[Charlie,delta],Bravo]" + tail
        << "/0/2" << 1 << "https://two.example/";
    QTest::newRow("sort folder") << "/0" << "Open[Alpha,Bravo,Closed[Charlie,delta]]" + tail << "" << 0 << "";
    // The separator stays in place and each side is sorted by itself: Open stands alone before it,
    // and behind it come the untitled one, Echo, Empty and No location. An empty title sorts
    // first, and a folder takes its place among bookmarks by name.
    QTest::newRow("sort around a separator")
        << "" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,,Echo,Empty[],No location" << "" << 0 << "";
    // What has no address keeps its order after what has one.
    QTest::newRow("sort by address")
        << "" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,,No location,Empty[]" << "" << 0 << "";
    QTest::newRow("merge duplicates") << "" << "Open[Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[]"
                                      << "/2" << 1 << "https://echo.example/path";
    // In the restored tree the folder Kept is /0, the separator /1 and the old bookmark /2.
    QTest::newRow("restore backup") << "" << "Kept[k],-,Old one" << "/2" << 1 << "https://old.example/";
    QTest::newRow("set keyword and tags") << "/0" << "Open[Alpha,Closed[Charlie,delta],Bravo]" + tail << "" << 0 << "";
}

// Goes through edit, undo, redo and undo again. The second undo starts from what redo rebuilt, so
// it catches a redo that writes the right bytes but leaves the step unable to find its items.
void tst_VelEditorDocument::edit()
{
    QFETCH(QString, announced);
    QFETCH(QString, result);
    QFETCH(QString, checkAddress);
    QFETCH(int, checkColumn);
    QFETCH(QString, checkValue);

    const auto document = open();
    // Fetched once and read again after the edit and after the last undo, so this handle has to
    // keep showing the current tree, even when a backup was restored in between.
    const VelBookmarkGroup root = document->manager()->root();
    // The fixture is hand-written text; saving it unchanged first gives the form the manager
    // itself writes, without which undo could not be expected to match byte for byte.
    QVERIFY(document->manager()->save());
    const QByteArray saved = readFile(m_path);
    const QString original = outline(root);
    // As a view would: every folder has been read.
    QCOMPARE(modelOutline(), original);

    // Created after the first save, so that only the edit, the undo and the redo are counted: 1, 2
    // and 3 further down.
    QSignalSpy changed(document->manager(), &VelBookmarkManager::changed);
    perform(QString::fromLatin1(QTest::currentDataTag()));
    // A failed check in perform() returns from perform() alone; going on would only pile up
    // failures that follow from the first.
    if (QTest::currentTestFailed())
        return;
    // One edit is one step however many items it touches, so that a single undo takes back a paste
    // of two items or a deletion in two folders.
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), announced);
    QCOMPARE(outline(root), result);
    QCOMPARE(modelOutline(), result);
    if (!checkAddress.isEmpty()) {
        const QModelIndex index = document->model()->indexForAddress(checkAddress, checkColumn);
        QCOMPARE(index.data(Qt::EditRole).toString(), checkValue);
    }
    const QByteArray edited = readFile(m_path);
    // Shows that the edit reached the file without a call to save() here. If it had not, the
    // comparison after undo would hold without undo having done anything.
    QVERIFY(edited != saved);

    document->undoStack()->undo();
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(modelOutline(), original);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), announced);

    document->undoStack()->redo();
    QCOMPARE(readFile(m_path), edited);
    QCOMPARE(modelOutline(), result);
    QCOMPARE(changed.count(), 3);

    document->undoStack()->undo();
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(outline(root), original);
}

// Each undo takes back one edit of a chain in which every edit builds on the
// one before: the file passes through every earlier state.
void tst_VelEditorDocument::historyOfSeveralEdits()
{
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    // states.at(i) is the file with i steps applied, so the first entry is the saved start and the
    // five edits make six entries.
    QList<QByteArray> states{readFile(m_path)};

    // Placed after Echo at /2, the folder becomes /3 and No location moves on to /4.
    QVERIFY(!d.createFolder(d.manager()->root(), at(QStringLiteral("/2"))).isNull());
    states.append(readFile(m_path));
    VelBookmark::List moved;
    // Alpha comes from Open and delta from Closed; in the new folder they are /3/0 and /3/1, which
    // is why the rename below addresses delta as /3/1.
    moved << at(QStringLiteral("/0/0")) << at(QStringLiteral("/0/1/1"));
    QVERIFY(d.moveItems(moved, at(QStringLiteral("/3")).toGroup(), VelBookmark()));
    states.append(readFile(m_path));
    QVERIFY(d.setField(at(QStringLiteral("/3/1")), VelBookmarkModel::NameColumn, QStringLiteral("Moved delta")));
    states.append(readFile(m_path));
    VelBookmark::List removed;
    // Open contains both places the moved items came from. Undo has to bring it back, with Closed
    // inside, in a form that lets the move before it be undone too.
    removed << at(QStringLiteral("/0"));
    QVERIFY(d.removeItems(removed, QStringLiteral("Delete")));
    states.append(readFile(m_path));
    QVERIFY(d.sortFolder(d.manager()->root()));
    states.append(readFile(m_path));
    // With Open gone the separator comes first, and all that follows it is sorted as one run.
    QCOMPARE(outline(d.manager()->root()), QStringLiteral("-,,Echo,Empty[],New Folder[Alpha,Moved delta],No location"));
    QCOMPARE(modelOutline(), outline(d.manager()->root()));

    // The last entry is the present state, so the first undo must lead to the one before it: with
    // six entries i runs from 4 down to 0.
    for (int i = int(states.size()) - 2; i >= 0; --i) {
        d.undoStack()->undo();
        QCOMPARE(readFile(m_path), states.at(i));
        QCOMPARE(modelOutline(), outline(d.manager()->root()));
    }
    // Entry 0 is where the undos ended, so the first redo must give entry 1.
    for (int i = 1; i < states.size(); ++i) {
        d.undoStack()->redo();
        QCOMPARE(readFile(m_path), states.at(i));
    }
}

// The new folder's rename, undone and redone, puts a copy of its title in
// place; the move that put an item right after that title must still redo.
void tst_VelEditorDocument::moveToTheFrontOfARenamedFolderRedoes()
{
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    // The same handle serves the rename and then as the target of the move, so it has to stay
    // valid across both.
    const VelBookmarkGroup folder = d.createFolder(d.manager()->root(), VelBookmark());
    QVERIFY(d.setField(folder, VelBookmarkModel::NameColumn, QStringLiteral("Target Folder")));
    VelBookmark::List moved;
    // Echo, which the new folder at the front has shifted from /2 to /3.
    moved << at(QStringLiteral("/3"));
    QVERIFY(d.moveItems(moved, folder, VelBookmark()));
    const QByteArray done = readFile(m_path);
    // 27 characters reach just into Open: enough to see the new folder first, under its new name
    // and with Echo in it.
    QCOMPARE(outline(d.manager()->root()).left(27), QStringLiteral("Target Folder[Echo],Open[Al"));

    // Three steps: create, rename, move.
    for (int i = 0; i < 3; ++i)
        d.undoStack()->undo();
    QCOMPARE(modelOutline(), QLatin1String(fixtureOutline));
    for (int i = 0; i < 3; ++i)
        d.undoStack()->redo();
    QCOMPARE(readFile(m_path), done);
    // The move is still the topmost step. Had it not found its place again, it would have done
    // nothing and left the history.
    QCOMPARE(d.undoStack()->undoText(), QStringLiteral("Move"));
    // Takes back the move alone: the folder is empty again but keeps the name it got before.
    d.undoStack()->undo();
    QCOMPARE(outline(d.manager()->root()).left(20), QStringLiteral("Target Folder[],Open"));
}

namespace
{
// Walks depth first and lists an item before its children. The folder passed in goes into folders
// but not into items, so a call with the root gives at least one folder even when the tree is
// empty.
void collectItems(const VelBookmarkGroup &folder, QList<VelBookmark> &items, QList<VelBookmarkGroup> &folders)
{
    folders.append(folder);
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        items.append(item);
        if (item.isGroup())
            collectItems(item.toGroup(), items, folders);
    }
}
}

void tst_VelEditorDocument::randomHistoryReplaysSnapshots_data()
{
    // Every choice in the chain comes from a generator with this seed, so a failing row can be
    // repeated by its name.
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 19u, 42u, 2024u, 31337u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Random chains of every kind of edit, each building on the one before; the
// file after each edit is kept. Undoing all, redoing all, then walking the
// history at random must pass through exactly those files.
void tst_VelEditorDocument::randomHistoryReplaysSnapshots()
{
    QFETCH(quint32, seed);
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    QList<QByteArray> states{readFile(m_path)};
    QStringList log;
    QRandomGenerator random(seed);

    // Ends after 24 edits that left a step, which with the start makes 25 states, or after 200
    // tries. The second limit is needed because some tries change nothing and add no state.
    for (int step = 0; states.size() < 25 && step < 200; ++step) {
        // Collected anew in each round, since the edit before may have moved or deleted what the
        // last lists named.
        QList<VelBookmark> items;
        QList<VelBookmarkGroup> folders;
        collectItems(d.manager()->root(), items, folders);
        // Needs a list with something in it: folders always has the root and places the null item,
        // while items is tested before it is used.
        const auto pick = [&random](const auto &list) { return list.at(random.bounded(int(list.size()))); };
        const VelBookmarkGroup folder = pick(folders);
        // A place inside the folder: its front or after one of its items.
        QList<VelBookmark> places{VelBookmark()};
        for (VelBookmark child = folder.first(); !child.isNull(); child = folder.next(child))
            places.append(child);
        const VelBookmark after = pick(places);
        // Deletions can empty the tree. The field edits then get a null item, and one stays an
        // empty list.
        const VelBookmark item = items.isEmpty() ? VelBookmark() : pick(items);
        // The step number makes the name differ from all earlier ones, so that renaming an item
        // twice is a change both times.
        const QString name = QStringLiteral("Name %1").arg(step);
        // 0 to 8 have a case of their own; 9 falls through to the default and sorts the folder.
        const int kind = random.bounded(10);
        VelBookmark::List one;
        if (!item.isNull())
            one.append(item);
        // Many edits may be refused or change nothing, such as sorting a sorted folder. Whether
        // the stack has grown tells them from real ones, whatever the method returned.
        const int before = d.undoStack()->count();
        switch (kind) {
        case 0:
            d.setField(item, VelBookmarkModel::NameColumn, name);
            break;
        case 1:
            d.setField(item, VelBookmarkModel::LocationColumn, QStringLiteral("https://%1.example/").arg(step));
            break;
        case 2:
            d.setField(item, VelBookmarkModel::CommentColumn, name);
            break;
        case 3:
            d.createBookmark(folder, after);
            break;
        case 4:
            d.createFolder(folder, after);
            break;
        case 5:
            d.createSeparator(folder, after);
            break;
        case 6:
            d.removeItems(one, QStringLiteral("Delete"));
            break;
        case 7:
            // The folder picked may be the item itself or lie somewhere inside it, where it cannot
            // go.
            if (d.canMove(one, folder))
                d.moveItems(one, folder, after);
            break;
        case 8: {
            QMimeData data;
            // Pasting inserts a copy, so canMove() is not asked: the target may even lie inside
            // the folder that was copied.
            one.populateMimeData(&data);
            d.insertMimeData(&data, folder, after, QStringLiteral("Paste"));
            break;
        }
        default:
            d.sortFolder(folder);
        }
        // An edit that adds no step must not have written anything either; a change without a step
        // would belong to no entry of states.
        if (d.undoStack()->count() == before)
            continue;
        states.append(readFile(m_path));
        // Step numbers on the stack start at 0, so the count from before the edit is the number of
        // the step just pushed.
        log.append(QStringLiteral("%1: %2").arg(d.undoStack()->count()).arg(d.undoStack()->text(before)));
    }
    // With only a few steps the replay would prove little; this also makes sure that the random
    // walk below has somewhere to go.
    QVERIFY(states.size() > 10);
    // The stack's index is the number of steps applied, and as each step added exactly one state
    // it is also the position in states. The message lists all the edits, so that a failing chain
    // can be followed. A failure returns from the lambda only, hence the test after each call.
    const auto check = [&](const char *what) {
        const int index = d.undoStack()->index();
        QVERIFY2(readFile(m_path) == states.at(index),
                 qPrintable(QStringLiteral("%1 to %2 of: %3").arg(QLatin1String(what)).arg(index).arg(log.join(QLatin1String(", ")))));
        QCOMPARE(modelOutline(), outline(d.manager()->root()));
    };

    while (d.undoStack()->canUndo()) {
        d.undoStack()->undo();
        check("undo");
        if (QTest::currentTestFailed())
            return;
    }
    // Leaves every step applied again, which is where the random walk begins.
    while (d.undoStack()->canRedo()) {
        d.undoStack()->redo();
        check("redo");
        if (QTest::currentTestFailed())
            return;
    }
    for (int i = 0; i < 60; ++i) {
        // At either end only one direction is open and is taken without drawing a number: nothing
        // to undo means redo, nothing to redo means undo. In between the generator decides.
        const bool back = d.undoStack()->canUndo() && (!d.undoStack()->canRedo() || random.bounded(2) == 0);
        back ? d.undoStack()->undo() : d.undoStack()->redo();
        check(back ? "random undo" : "random redo");
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_VelEditorDocument::editsThatChangeNothing_data()
{
    // Selects the case of the switch in the test.
    QTest::addColumn<int>("kind");
    QTest::newRow("same name") << 0;
    QTest::newRow("same location") << 1;
    QTest::newRow("move to where it is") << 2;
    QTest::newRow("sort a sorted folder") << 3;
    QTest::newRow("paste nothing") << 4;
    QTest::newRow("no keyword and no tags on a bookmark without them") << 5;
}

// An edit that finds things as asked must add no step, announce nothing and leave the file's bytes
// alone. The return values differ: the setters report success because the value is in place, while
// moving and sorting return false because nothing moved.
void tst_VelEditorDocument::editsThatChangeNothing()
{
    QFETCH(int, kind);
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    const QByteArray saved = readFile(m_path);
    QSignalSpy changed(d.manager(), &VelBookmarkManager::changed);
    VelBookmark::List items;
    QMimeData text;
    // Neither bookmark data nor a list of URLs, so a paste finds nothing to insert.
    text.setText(QStringLiteral("no bookmarks here"));
    switch (kind) {
    case 0:
        QVERIFY(d.setField(at(QStringLiteral("/0/0")), VelBookmarkModel::NameColumn, QStringLiteral("Alpha")));
        break;
    case 1:
        QVERIFY(d.setField(at(QStringLiteral("/2")), VelBookmarkModel::LocationColumn,
                           QStringLiteral("https://echo.example/path")));
        break;
    case 2:
        items << at(QStringLiteral("/0/2"));
        // Bravo at /0/2 already comes right after /0/1.
        QVERIFY(!d.moveItems(items, at(QStringLiteral("/0")).toGroup(), at(QStringLiteral("/0/1"))));
        break;
    case 3:
        // Letter case and numbers as people read them.
        QVERIFY(d.setField(at(QStringLiteral("/0/1/0")), VelBookmarkModel::NameColumn, QStringLiteral("item 9")));
        QVERIFY(d.setField(at(QStringLiteral("/0/1/1")), VelBookmarkModel::NameColumn, QStringLiteral("Item 10")));
        // The two renames were real edits, so their steps and signals are dropped before the sort
        // is judged. For the same reason this case returns early: the file no longer equals the
        // bytes saved at the start.
        d.undoStack()->clear();
        changed.clear();
        // Comparing character by character would put Item 10 first, both for its capital letter
        // and because 1 comes before 9. Read as people do, item 9 comes before Item 10 and the
        // folder is already sorted.
        QVERIFY(!d.sortFolder(at(QStringLiteral("/0/1")).toGroup()));
        QCOMPARE(changed.count(), 0);
        return;
    case 4:
        QVERIFY(d.insertMimeData(&text, d.manager()->root(), VelBookmark(), QStringLiteral("Paste")).isEmpty());
        break;
    case 5:
        // A keyword of blanks and a tag of blanks and a comma both count as none, which is what
        // the bookmark has already.
        QVERIFY(d.setKeywordAndTags(at(QStringLiteral("/0/0")), QStringLiteral(" "), {QStringLiteral(" , ")}));
        // A folder has neither.
        QVERIFY(!d.setKeywordAndTags(at(QStringLiteral("/0")), QStringLiteral("k"), {}));
        break;
    }
    QCOMPARE(d.undoStack()->count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(readFile(m_path), saved);
}

void tst_VelEditorDocument::moveIntoItselfIsRefused()
{
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    const QByteArray saved = readFile(m_path);
    VelBookmark::List items;
    // Alpha alone could go into Closed, but Open contains Closed. One item that cannot be moved
    // refuses the whole list, so Alpha stays too.
    items << at(QStringLiteral("/0/0")) << at(QStringLiteral("/0"));
    QVERIFY(!d.canMove(items, at(QStringLiteral("/0/1")).toGroup()));
    // moveItems() has to refuse by itself and not rely on the caller having asked canMove(). The
    // line after this tries the moved folder itself as the target.
    QVERIFY(!d.moveItems(items, at(QStringLiteral("/0/1")).toGroup(), VelBookmark()));
    QVERIFY(!d.moveItems(items, at(QStringLiteral("/0")).toGroup(), VelBookmark()));
    // An item of another document is not moved from there.
    VelBookmark::List foreign;
    foreign << VelBookmark::standaloneBookmark(QStringLiteral("Elsewhere"), QUrl(QStringLiteral("https://x.example/")),
                                               QString());
    QVERIFY(!d.moveItems(foreign, d.manager()->root(), VelBookmark()));
    QCOMPARE(d.undoStack()->count(), 0);
    QCOMPARE(readFile(m_path), saved);
}

void tst_VelEditorDocument::itemsAtIsInDocumentOrderWithoutNested()
{
    const auto document = open();
    const VelBookmarkModel *model = document->model();
    // Out of order on purpose: Echo comes twice, through two columns of its row, and Charlie is
    // listed along with its folder Closed. Expected are Closed, Bravo and Echo, each once; Charlie
    // is left out because it goes with Closed.
    const QModelIndexList indexes{model->indexForAddress(QStringLiteral("/2"), 1),
                                  model->indexForAddress(QStringLiteral("/0/1/0")),
                                  model->indexForAddress(QStringLiteral("/0/2")),
                                  model->indexForAddress(QStringLiteral("/0/1")),
                                  model->indexForAddress(QStringLiteral("/2"))};
    const VelBookmark::List items = document->itemsAt(indexes);
    QStringList names;
    for (const VelBookmark &item : items)
        names.append(item.fullText());
    QCOMPARE(names, (QStringList{QStringLiteral("Closed"), QStringLiteral("Bravo"), QStringLiteral("Echo")}));
}

void tst_VelEditorDocument::outsideChangeKeepsTheHistory_data()
{
    // These names are handled in the test itself, not in perform().
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("step"); // after the change: "undo", or "redo" of an edit undone before it
    // Another program's change to the file: a pattern and what replaces it.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("afterOutside");
    QTest::addColumn<QString>("afterStep");
    // QUndoStack::count() includes undone steps: 1 means the step is still there after being
    // undone or redone, 0 that it was dropped.
    QTest::addColumn<int>("history"); // steps left
    QTest::addColumn<QString>("afterRest"); // once the rest is undone; empty: nothing left to undo

    // The lazy match, with the dot also matching line breaks, ends at Echo's own closing tag
    // instead of running on to the last bookmark's.
    const QString echo = QStringLiteral("<bookmark href=\"https://echo.example/path\">.*?</bookmark>");
    // Putting back the old bytes would lose the other program's title; undo must change Alpha
    // alone.
    QTest::newRow("another item renamed")
        << QStringList{"rename Alpha"} << "undo" << "<title>Echo</title>" << "<title>Theirs</title>"
        << "Open[First,Closed[Charlie,delta],Bravo],-,Theirs,No location,,Empty[]"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Theirs,No location,,Empty[]" << 1 << QString();
    // The separator is replaced by a bookmark and itself, which shifts Echo to /3 and the new
    // bookmark to /4. Undo must remove the item it created and not whatever stands at the old
    // address /3, which is now Echo.
    QTest::newRow("items added before a new one")
        << QStringList{"new bookmark after Echo"} << "undo" << "<separator/>"
        << "<bookmark href=\"https://theirs.example/\"><title>Theirs</title></bookmark><separator/>"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],Theirs,-,Echo,New Bookmark,No location,,Empty[]"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],Theirs,-,Echo,No location,,Empty[]" << 1 << QString();
    // The new bookmark is out of the file while the other program writes. It first stood at /3,
    // where Echo is now; redo has to put it after Echo, at /4.
    QTest::newRow("new one undone, redone after items were added")
        << QStringList{"new bookmark after Echo"} << "redo" << "<separator/>"
        << "<bookmark href=\"https://theirs.example/\"><title>Theirs</title></bookmark><separator/>"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],Theirs,-,Echo,No location,,Empty[]"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],Theirs,-,Echo,New Bookmark,No location,,Empty[]" << 1 << QString();
    // Echo goes back behind the separator, and Bravo keeps the title the other program gave it.
    QTest::newRow("moved item, its old neighbour renamed")
        << QStringList{"move Echo into Open"} << "undo" << "<title>Bravo</title>" << "<title>Bravo 2</title>"
        << "Open[Alpha,Closed[Charlie,delta],Bravo 2,Echo],-,No location,,Empty[]"
        << "Open[Alpha,Closed[Charlie,delta],Bravo 2],-,Echo,No location,,Empty[]" << 1 << QString();
    // Gone: the edit leaves the history and the tree stays as it is; the
    // edits before it still undo.
    QTest::newRow("renamed item removed")
        << QStringList{"rename Alpha", "rename Echo"} << "undo" << echo << QString()
        << "Open[First,Closed[Charlie,delta],Bravo],-,No location,,Empty[]"
        << "Open[First,Closed[Charlie,delta],Bravo],-,No location,,Empty[]" << 1
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,,Empty[]";
    // Echo was inside Empty and is removed with it, so undo has nothing left to move back and the
    // only step is dropped.
    QTest::newRow("folder moved into removed")
        << QStringList{"move Echo into Empty"} << "undo"
        << "<folder folded=\"no\">\\s*<title>Empty</title>.*?</folder>" << QString()
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location," << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,"
        << 0 << QString();
    // The bookmark belongs after Echo. With Echo gone redo has no place for it, so it adds nothing
    // and drops the step.
    QTest::newRow("neighbour of an undone new one removed")
        << QStringList{"new bookmark after Echo"} << "redo" << echo << QString()
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,,Empty[]"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,,Empty[]" << 0 << QString();
}

// Another program's change is applied to the document in place: the history
// stays, and undo and redo act on the same items, or on none when those are
// gone; the file then holds both programs' changes.
void tst_VelEditorDocument::outsideChangeKeepsTheHistory()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, step);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, afterOutside);
    QFETCH(QString, afterStep);
    QFETCH(int, history);
    QFETCH(QString, afterRest);

    const auto document = open();
    VelEditorDocument &d = *document;
    const auto echoAlone = [this]() {
        VelBookmark::List items;
        items.append(at(QStringLiteral("/2")));
        return items;
    };
    for (const QString &edit : std::as_const(edits)) {
        if (edit == QLatin1String("rename Alpha"))
            QVERIFY(d.setField(at(QStringLiteral("/0/0")), VelBookmarkModel::NameColumn, QStringLiteral("First")));
        else if (edit == QLatin1String("rename Echo"))
            QVERIFY(d.setField(at(QStringLiteral("/2")), VelBookmarkModel::NameColumn, QStringLiteral("Mine")));
        else if (edit == QLatin1String("new bookmark after Echo"))
            QVERIFY(!d.createBookmark(d.manager()->root(), at(QStringLiteral("/2"))).isNull());
        else if (edit == QLatin1String("move Echo into Open"))
            QVERIFY(d.moveItems(echoAlone(), at(QStringLiteral("/0")).toGroup(), at(QStringLiteral("/0/2"))));
        else if (edit == QLatin1String("move Echo into Empty"))
            QVERIFY(d.moveItems(echoAlone(), at(QStringLiteral("/5")).toGroup(), VelBookmark()));
        else
            QFAIL(qPrintable(edit));
    }
    d.finishNewItem();
    const int steps = d.undoStack()->count();
    QCOMPARE(steps, edits.size());
    // For a redo the edit is undone before the outside change, so that the other program works on
    // a file without it.
    if (step == QLatin1String("redo"))
        d.undoStack()->undo();
    QSignalSpy reloaded(&d, &VelEditorDocument::reloaded);
    QSignalSpy changed(d.manager(), &VelBookmarkManager::changed);

    QString other = QString::fromUtf8(readFile(m_path));
    const QString before = other;
    // Works on the file as the editor last saved it, edits included, so the replacement is the
    // only difference the document has to take in.
    other.replace(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), replacement);
    // A pattern that matches nothing would leave the row without any outside change to test.
    QVERIFY(other != before);
    // QSaveFile writes a temporary file and puts it in place on commit(), so the document has to
    // notice a file that was replaced, not one written into.
    QSaveFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(other.toUtf8());
    QVERIFY(file.commit());
    // The change is noticed through the event loop, so this waits for the signal instead of
    // expecting it at once.
    QTRY_VERIFY(changed.count() > 0);
    QCOMPARE(modelOutline(), afterOutside);
    QCOMPARE(d.undoStack()->count(), steps);
    // No reload may be announced, as the change has to be applied to the existing tree.
    QCOMPARE(reloaded.count(), 0);

    if (step == QLatin1String("redo"))
        d.undoStack()->redo();
    else
        d.undoStack()->undo();
    QCOMPARE(modelOutline(), afterStep);
    QCOMPARE(d.undoStack()->count(), history);
    // What is shown is what is saved.
    {
        // A second manager reads the file from the start and shares nothing with the document's
        // tree.
        VelBookmarkManager saved(m_path);
        QCOMPARE(outline(saved.root()), afterStep);
    }
    // Does nothing when the step was the undo of a single edit; in the row with two edits it takes
    // back the rename of Alpha.
    while (d.undoStack()->canUndo())
        d.undoStack()->undo();
    if (!afterRest.isEmpty())
        QCOMPARE(modelOutline(), afterRest);
}

// Another program saved while the editor was not looking: the editor's next
// save, in the middle of a push or an undo, merges in place. The history
// goes on, and the edit and the other program's change are both in the file.
void tst_VelEditorDocument::saveThatMergesKeepsTheHistory()
{
    const auto document = open();
    VelEditorDocument &d = *document;
    QSignalSpy reloaded(&d, &VelEditorDocument::reloaded);
    // No event loop runs between this and the edit or undo that follows, so the document has not
    // heard of the change when its own save meets it.
    const auto replaceOutside = [this](const QByteArray &from, const QByteArray &to) {
        QByteArray other = readFile(m_path);
        other.replace(from, to);
        QSaveFile file(m_path);
        return file.open(QIODevice::WriteOnly) && file.write(other) == other.size() && file.commit();
    };

    QVERIFY(replaceOutside("<title>Echo</title>", "<title>Theirs</title>"));
    QVERIFY(d.setField(at(QStringLiteral("/0")), VelBookmarkModel::NameColumn, QStringLiteral("Mine")));
    QCOMPARE(d.undoStack()->count(), 1);
    QCOMPARE(modelOutline(), QStringLiteral("Mine[Alpha,Closed[Charlie,delta],Bravo],-,Theirs,No location,,Empty[]"));
    QVERIFY(readFile(m_path).contains("<title>Mine</title>") && readFile(m_path).contains("<title>Theirs</title>"));

    // Undone from the stack, as the window's action does.
    QVERIFY(d.setField(at(QStringLiteral("/0")), VelBookmarkModel::NameColumn, QStringLiteral("Mine 2")));
    QCOMPARE(d.undoStack()->count(), 2);
    QVERIFY(replaceOutside("<title>Bravo</title>", "<title>Theirs 2</title>"));
    // The save of this undo finds Bravo renamed in the file, so the merge happens while the stack
    // is still in the middle of the step.
    d.undoStack()->undo();
    QCOMPARE(modelOutline(), QStringLiteral("Mine[Alpha,Closed[Charlie,delta],Theirs 2],-,Theirs,No location,,Empty[]"));
    QVERIFY(readFile(m_path).contains("<title>Mine</title>") && readFile(m_path).contains("<title>Theirs 2</title>"));
    d.undoStack()->undo();
    QCOMPARE(modelOutline(), QStringLiteral("Open[Alpha,Closed[Charlie,delta],Theirs 2],-,Theirs,No location,,Empty[]"));
    // Both steps are undone now but still counted, so both can be redone.
    QCOMPARE(d.undoStack()->count(), 2);
    d.undoStack()->redo();
    QVERIFY(readFile(m_path).contains("<title>Mine</title>") && readFile(m_path).contains("<title>Theirs 2</title>"));
    // The stack's queued follow-up has run: the history would be gone by then.
    bool delivered = false;
    // Calls queued in one thread run in the order they were posted, so once this one has run,
    // everything queued earlier has run as well.
    QMetaObject::invokeMethod(&d, [&delivered]() { delivered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(delivered);
    QCOMPARE(reloaded.count(), 0);
    QCOMPARE(d.undoStack()->count(), 2);
}

void tst_VelEditorDocument::importHtml_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<bool>("skipDuplicates");
    // What the import adds behind the fixture's outline: one folder that holds everything read
    // from the file.
    QTest::addColumn<QString>("imported");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("complete");
    QTest::newRow("everything") << QByteArray(htmlFixture) << false
                                << "Browser Bookmarks[News[News site],-,Alpha again]" << 0 << true;
    // Alpha again is the one duplicate left out; the separator before it stays, now as the last
    // item.
    QTest::newRow("without duplicates") << QByteArray(htmlFixture) << true << "Browser Bookmarks[News[News site],-]"
                                        << 1 << true;
    // What comes before the fault is kept, and undone with the rest.
    QTest::newRow("cut short") << QByteArray(htmlFixture).left(QByteArray(htmlFixture).indexOf("<HR>")) << false
                               << "Browser Bookmarks[News[News site]]" << 0 << false;
}

// One step of the history, announced for the root, which undo takes back to
// the very bytes saved before.
void tst_VelEditorDocument::importHtml()
{
    QFETCH(QByteArray, html);
    QFETCH(bool, skipDuplicates);
    QFETCH(QString, imported);
    QFETCH(int, skipped);
    QFETCH(bool, complete);
    const QString htmlFile = m_dir->filePath(QStringLiteral("bookmarks.html"));
    QVERIFY(writeFile(htmlFile, html));
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    const QByteArray saved = readFile(m_path);
    QSignalSpy changed(d.manager(), &VelBookmarkManager::changed);

    VelHtmlBookmarkImporter importer;
    importer.setSkipDuplicates(skipDuplicates);
    // The options are set on the importer before this call, and its report is read after it. An
    // import that was cut short still returns its folder and still makes a step, only with
    // complete set to false.
    const VelBookmarkGroup folder = d.importHtml(htmlFile, importer);
    QVERIFY(!folder.isNull());
    QCOMPARE(importer.report().complete, complete);
    QCOMPARE(importer.report().skippedDuplicates, skipped);
    // The new folder goes to the end of the root, so no address in the fixture changes.
    const QString after = QLatin1String(fixtureOutline) + QLatin1Char(',') + imported;
    QCOMPARE(outline(d.manager()->root()), after);
    QCOMPARE(modelOutline(), after);
    QCOMPARE(d.undoStack()->count(), 1);
    QCOMPARE(d.undoStack()->undoText(), QStringLiteral("Import Bookmarks"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());
    const QByteArray importedBytes = readFile(m_path);
    QVERIFY(importedBytes.contains("<title>News site</title>"));
    // Read by a manager of its own, to show that the import is in the file and not only in the
    // open document.
    QCOMPARE(outline(VelBookmarkManager(m_path).root()), after);

    d.undoStack()->undo();
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(modelOutline(), QLatin1String(fixtureOutline));
    d.undoStack()->redo();
    QCOMPARE(readFile(m_path), importedBytes);
    QCOMPARE(modelOutline(), after);
}

void tst_VelEditorDocument::importOfNothingChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    // Empty where the test writes no file: the name then stands for nothing at all or, if it
    // begins with folder, for a directory.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.html" << QByteArray();
    QTest::newRow("a folder") << "folder.html" << QByteArray();
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("binary from the start") << "binary.html" << QByteArray("\0\x01\x02<DL>", 6);
}

// A source that cannot be read gives a null folder, and the importer tells why. The document must
// then be as it was: no step, no signal and the same bytes.
void tst_VelEditorDocument::importOfNothingChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString htmlFile = m_dir->filePath(name);
    // A directory of that name exists but cannot be read as a file, which is another failure than
    // a missing path.
    if (name.startsWith(QLatin1String("folder")))
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else if (!content.isEmpty())
        QVERIFY(writeFile(htmlFile, content));
    const auto document = open();
    VelEditorDocument &d = *document;
    QVERIFY(d.manager()->save());
    const QByteArray saved = readFile(m_path);
    QSignalSpy changed(d.manager(), &VelBookmarkManager::changed);

    VelHtmlBookmarkImporter importer;
    QVERIFY(d.importHtml(htmlFile, importer).isNull());
    QVERIFY(!importer.errorString().isEmpty());
    QCOMPARE(d.undoStack()->count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(modelOutline(), QLatin1String(fixtureOutline));
}

// Runs with a QCoreApplication, so no display is needed, but there is an event loop for the tests
// that wait. The moc file is included after it because the class with Q_OBJECT is defined in this
// source file.
QTEST_GUILESS_MAIN(tst_VelEditorDocument)
#include "tst_veleditordocument.moc"
