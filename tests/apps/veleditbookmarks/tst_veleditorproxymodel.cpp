/*
 * Exercises the proxy model between a bookmark document and its tree view: filtering, drag and
 * drop, and editing in place. A fresh document is read from a fixture in a temporary folder for
 * each run, with a proxy on top; tests name items by addresses such as /0/1, the child positions
 * from the root down, and map them to proxy indexes. Trees are compared as one-line outlines:
 * brackets hold a folder's children, a hyphen is a separator, nothing between two commas is an
 * untitled bookmark. Edits end up in the document's undo stack and in the file, so several tests
 * undo and then compare the file's bytes with those from before.
 */
#include "editortestutils.h"
#include "veleditordocument.h"
#include "veleditorproxymodel.h"

#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace EditorTest;

class tst_VelEditorProxyModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void filter_data();
    void filter();
    void filterFollowsEdits();
    void keywordsAndTagsAreFilteredAndShown();
    void dragOut();
    void drop_data();
    void drop();
    void dropWhileFiltered();
    void dropFromElsewhere_data();
    void dropFromElsewhere();
    void folderIntoItselfIsRefused();
    void editInPlaceIsUndoable();
    void untitledItemsShowAStandIn();

private:
    // Goes from address to source index to proxy index, so the result holds only as long as the
    // filter and the tree stay as they are. Fetch it again after a change that moves rows.
    QModelIndex shown(const QString &address, int column = 0) const;
    QString proxyOutline() const { return outline(m_proxy.get()); }

    // Replaced in init(), not in cleanup(): the folder of one run stays on disk until the next run
    // begins or the test object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<VelEditorDocument> m_document;
    std::unique_ptr<VelEditorProxyModel> m_proxy;
};

void tst_VelEditorProxyModel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelEditorProxyModel::init()
{
    // Assigning deletes the previous run's folder. cleanup() has dropped the document that used it
    // by then.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_path = m_dir->filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(m_path, fixture));
    m_document = std::make_unique<VelEditorDocument>(m_path);
    m_proxy = std::make_unique<VelEditorProxyModel>(m_document.get());
    // Checks the model's consistency whenever the proxy signals a change, and reports a breach as
    // a failure of the running test. It is a child of the proxy, so it goes with it.
    new QAbstractItemModelTester(m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_proxy.get());
    // Rewrites the hand-written fixture in the manager's own form. Without this, the first edit
    // and its undo could leave other bytes than the file had, and the comparisons with the saved
    // bytes would fail.
    QVERIFY(m_document->manager()->save());
}

void tst_VelEditorProxyModel::cleanup()
{
    // The proxy was built over the document, so it goes first; the other order would destroy the
    // source model under a live proxy.
    m_proxy.reset();
    m_document.reset();
}

QModelIndex tst_VelEditorProxyModel::shown(const QString &address, int column) const
{
    return m_proxy->mapFromSource(m_document->model()->indexForAddress(address, column));
}

void tst_VelEditorProxyModel::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("none") << "" << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[]";
    QTest::newRow("name, other letter case") << "ALPHA" << "Open[Alpha]";
    QTest::newRow("deep name keeps the folders on the way") << "charl" << "Open[Closed[Charlie]]";
    QTest::newRow("location") << "echo.example/path" << "Echo";
    // A folder that matches by its own name does not bring its children along: Closed appears,
    // Charlie and delta do not.
    QTest::newRow("folder name shows the folder") << "closed" << "Open[Closed[]]";
    // Open, Closed, Bravo, Echo and No location contain the letter; Alpha, Charlie and delta have
    // it in neither name nor location and drop out, even below folders that match.
    QTest::newRow("part of many") << "o" << "Open[Closed[],Bravo],Echo,No location";
    QTest::newRow("separators match nothing") << "separator" << "";
    QTest::newRow("comment is not searched") << "Fourth" << "";
    // Each word is looked for by itself: "path" comes from the location echo.example/path,
    // although it stands after "echo" there.
    QTest::newRow("every word, in any order") << "path echo" << "Echo";
    QTest::newRow("accents and letter case ignored") << "ÉCHÓ" << "Echo";
}

void tst_VelEditorProxyModel::filter()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    m_proxy->setFilterText(text);
    QCOMPARE(m_proxy->filterText(), text);
    QCOMPARE(proxyOutline(), result);
    m_proxy->setFilterText(QString());
    // Compared with the document itself, not with a fixed string: clearing the text has to bring
    // back whatever the document holds.
    QCOMPARE(proxyOutline(), outline(m_document->manager()->root()));
}

void tst_VelEditorProxyModel::filterFollowsEdits()
{
    m_proxy->setFilterText(QStringLiteral("news"));
    QCOMPARE(proxyOutline(), QString());
    // /0/1/1 is delta. Its new location contains "news", so the row appears under a filter that is
    // already set, with Open and Closed around it as the way to it.
    QVERIFY(m_document->setField(m_document->manager()->findByAddress(QStringLiteral("/0/1/1")),
                                 VelBookmarkModel::LocationColumn, QStringLiteral("https://news.example/")));
    QCOMPARE(proxyOutline(), QStringLiteral("Open[Closed[delta]]"));
    // Undo has to take the row out of the filtered tree again, which shows that the filter follows
    // the history as well as direct edits.
    m_document->undoStack()->undo();
    QCOMPARE(proxyOutline(), QString());

    // The filter keeps what it read of each row: an edit made while another
    // text (or none) is filtered is seen by the next one.
    m_proxy->setFilterText(QStringLiteral("zulu"));
    QCOMPARE(proxyOutline(), QString());
    m_proxy->setFilterText(QString());
    // Renames Bravo while no text is filtered. The earlier search for "zulu" had already read this
    // row under its old name, so a value kept from then would hide it in the next search.
    QVERIFY(m_document->setField(m_document->manager()->findByAddress(QStringLiteral("/0/2")),
                                 VelBookmarkModel::NameColumn, QStringLiteral("Zulu")));
    m_proxy->setFilterText(QStringLiteral("zulu"));
    QCOMPARE(proxyOutline(), QStringLiteral("Open[Zulu]"));
    m_document->undoStack()->undo();
    QCOMPARE(proxyOutline(), QString());
}

void tst_VelEditorProxyModel::keywordsAndTagsAreFilteredAndShown()
{
    m_proxy->setFilterText(QStringLiteral("gamma"));
    QCOMPARE(proxyOutline(), QString());
    // /0/1/0 is Charlie. The tag is given as "Gamma" and searched as "gamma", the keyword as "zq"
    // and searched as "ZQ": letter case counts in neither.
    QVERIFY(m_document->setKeywordAndTags(m_document->manager()->findByAddress(QStringLiteral("/0/1/0")),
                                          QStringLiteral("zq"), {QStringLiteral("Gamma"), QStringLiteral("third")}));
    QCOMPARE(proxyOutline(), QStringLiteral("Open[Closed[Charlie]]"));
    m_proxy->setFilterText(QStringLiteral("ZQ"));
    QCOMPARE(proxyOutline(), QStringLiteral("Open[Closed[Charlie]]"));
    const QString tip = shown(QStringLiteral("/0/1/0")).data(Qt::ToolTipRole).toString();
    // The tool tip is the place where both are shown; the tags are joined there by a comma and a
    // space.
    QVERIFY2(tip.contains(QLatin1String("zq")) && tip.contains(QLatin1String("Gamma, third")), qPrintable(tip));
    m_document->undoStack()->undo();
    m_proxy->setFilterText(QStringLiteral("gamma"));
    QCOMPARE(proxyOutline(), QString());
}

void tst_VelEditorProxyModel::dragOut()
{
    // Rows in any order and several columns of one row: each item once, in tree order.
    const QModelIndexList rows{shown(QStringLiteral("/2"), 1), shown(QStringLiteral("/0/0")),
                               shown(QStringLiteral("/2")), shown(QStringLiteral("/0/1"))};
    std::unique_ptr<QMimeData> data(m_proxy->mimeData(rows));
    QVERIFY(data);
    QVERIFY(data->hasFormat(QStringLiteral("application/x-xbel")));
    // The folder Closed has no location but still takes a place in the list, as an empty URL, so
    // that entry n belongs to item n.
    QCOMPARE(data->urls(), (QList<QUrl>{QUrl(QStringLiteral("https://alpha.example/")), QUrl(),
                                         QUrl(QStringLiteral("https://echo.example/path"))}));
    QDomDocument scratch;
    const VelBookmark::List items = VelBookmark::List::fromMimeData(data.get(), scratch);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(1).fullText(), QStringLiteral("Closed"));
    // A dragged folder carries its whole content; Charlie and delta are not dragged by themselves.
    QCOMPARE(outline(items.at(1).toGroup()), QStringLiteral("Charlie,delta"));
}

void tst_VelEditorProxyModel::drop_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("result");

    const QString tail = QStringLiteral(",-,Echo,No location,,Empty[]");
    QTest::newRow("move up in a folder") << QStringList{"/0/2"} << int(Qt::MoveAction) << "/0" << 0
                                         << "Open[Bravo,Alpha,Closed[Charlie,delta]]" + tail;
    // The row counts the dragged item while it is still in its old place: 3 is past Bravo in
    // Alpha, Closed, Bravo. Once Alpha is taken out, it ends up at row 2.
    QTest::newRow("move down in a folder") << QStringList{"/0/0"} << int(Qt::MoveAction) << "/0" << 3
                                           << "Open[Closed[Charlie,delta],Bravo,Alpha]" + tail;
    // Row -1 is Qt's way to say that the drop is on the parent itself, not between two rows. Echo
    // is dragged first here, yet Alpha comes first in the folder: the order is the tree's.
    QTest::newRow("move onto a folder") << QStringList{"/2", "/0/0"} << int(Qt::MoveAction) << "/5" << -1
                                        << "Open[Closed[Charlie,delta],Bravo],-,No location,,Empty[Alpha,Echo]";
    QTest::newRow("move out to the root")
        << QStringList{"/0/1/1"} << int(Qt::MoveAction) << "" << 1
        << "Open[Alpha,Closed[Charlie],Bravo],delta,-,Echo,No location,,Empty[]";
    QTest::newRow("copy inside the tree")
        << QStringList{"/0/1"} << int(Qt::CopyAction) << "/5" << 0
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[Closed[Charlie,delta]]";
}

void tst_VelEditorProxyModel::drop()
{
    QFETCH(QStringList, dragged);
    QFETCH(int, action);
    QFETCH(QString, parent);
    QFETCH(int, row);
    QFETCH(QString, result);

    // Taken before the drop, for the comparison after undo.
    const QByteArray saved = readFile(m_path);
    QModelIndexList rows;
    for (const QString &address : std::as_const(dragged))
        rows.append(shown(address));
    std::unique_ptr<QMimeData> data(m_proxy->mimeData(rows));
    const QModelIndex target = shown(parent);
    QVERIFY(m_proxy->canDropMimeData(data.get(), Qt::DropAction(action), row, 0, target));
    QVERIFY(m_proxy->dropMimeData(data.get(), Qt::DropAction(action), row, 0, target));
    QCOMPARE(outline(m_document->manager()->root()), result);
    QCOMPARE(proxyOutline(), result);
    // A drop is one step of the history, even when it takes several items from different folders.
    QCOMPARE(m_document->undoStack()->count(), 1);
    m_document->undoStack()->undo();
    // Undo writes the file as well, so the bytes are back without an explicit save.
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(proxyOutline(), outline(m_document->manager()->root()));
}

// Rows hidden by the filter keep their places: a drop goes before the row
// that is shown at the drop position.
void tst_VelEditorProxyModel::dropWhileFiltered()
{
    // Three of the six items at the top match, so proxy rows 0, 1 and 2 stand for /0, /3 and /4. A
    // proxy row used as a source row would put the drop in the wrong place.
    m_proxy->setFilterText(QStringLiteral("n"));
    QCOMPARE(proxyOutline(), QStringLiteral("Open[],No location,"));
    // Row 2 shows the untitled bookmark /4; the hidden rows before it stay before it.
    std::unique_ptr<QMimeData> data(m_proxy->mimeData({shown(QStringLiteral("/0"))}));
    QVERIFY(m_proxy->dropMimeData(data.get(), Qt::MoveAction, 2, 0, QModelIndex()));
    QCOMPARE(outline(m_document->manager()->root()),
             QStringLiteral("-,Echo,No location,Open[Alpha,Closed[Charlie,delta],Bravo],,Empty[]"));
    QCOMPARE(proxyOutline(), QStringLiteral("No location,Open[],"));
    // Past the last shown row: the end of the folder, after hidden rows too.
    data.reset(m_proxy->mimeData({shown(QStringLiteral("/4"))}));
    // The row count is 3 here while the root holds six items. The position has to mean the end of
    // the folder, behind the hidden Empty, and not source row 3.
    QVERIFY(m_proxy->dropMimeData(data.get(), Qt::MoveAction, m_proxy->rowCount(), 0, QModelIndex()));
    QCOMPARE(outline(m_document->manager()->root()),
             QStringLiteral("-,Echo,No location,Open[Alpha,Closed[Charlie,delta],Bravo],Empty[],"));
}

void tst_VelEditorProxyModel::dropFromElsewhere_data()
{
    QTest::addColumn<bool>("urls");
    QTest::addColumn<QString>("result");
    // The title is the readable form of the URL, with %20 shown as a space; the location keeps the
    // encoded form, as checked below.
    QTest::newRow("URL list of another program")
        << true << "Open[Alpha,https://one.example/a b,https://two.example/,Closed[Charlie,delta],Bravo]";
    QTest::newRow("bookmarks of another document") << false << "Open[Alpha,Foreign[Inside],Closed[Charlie,delta],Bravo]";
}

void tst_VelEditorProxyModel::dropFromElsewhere()
{
    QFETCH(bool, urls);
    QFETCH(QString, result);
    const QByteArray saved = readFile(m_path);
    QMimeData data;
    QDomDocument other;
    if (urls) {
        data.setUrls({QUrl(QStringLiteral("https://one.example/a%20b")), QUrl(QStringLiteral("https://two.example/"))});
    } else {
        other.setContent(QByteArrayLiteral("<xbel><folder><title>Foreign</title>"
                                           "<bookmark href=\"https://in.example/\"><title>Inside</title></bookmark>"
                                           "</folder></xbel>"));
        VelBookmark::List list;
        // The first item of the other document is the folder Foreign, which takes its bookmark
        // Inside with it.
        list.append(VelBookmarkGroup(other.documentElement()).first());
        list.populateMimeData(&data);
    }
    // Between Alpha and Closed, a move action as a drag from elsewhere proposes it.
    QVERIFY(m_proxy->dropMimeData(&data, Qt::MoveAction, 1, 0, shown(QStringLiteral("/0"))));
    // Although the action is a move, nothing of this document is taken away: the data does not
    // come from it.
    QCOMPARE(outline(m_document->manager()->root()), result + QStringLiteral(",-,Echo,No location,,Empty[]"));
    if (urls)
        QCOMPARE(m_document->manager()->findByAddress(QStringLiteral("/0/1")).url(),
                 QUrl(QStringLiteral("https://one.example/a%20b")));
    m_document->undoStack()->undo();
    QCOMPARE(readFile(m_path), saved);
}

void tst_VelEditorProxyModel::folderIntoItselfIsRefused()
{
    std::unique_ptr<QMimeData> data(m_proxy->mimeData({shown(QStringLiteral("/0"))}));
    // Row -1 drops the folder onto itself.
    QVERIFY(!m_proxy->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, shown(QStringLiteral("/0"))));
    // Closed lies inside Open, so this move would hang the folder below its own child and cut both
    // off from the root.
    QVERIFY(!m_proxy->canDropMimeData(data.get(), Qt::MoveAction, 0, 0, shown(QStringLiteral("/0/1"))));
    // The drop itself has to refuse too, whether or not the caller asked canDropMimeData() before.
    QVERIFY(!m_proxy->dropMimeData(data.get(), Qt::MoveAction, 0, 0, shown(QStringLiteral("/0/1"))));
    // Onto a bookmark is no drop place at all.
    QVERIFY(!m_proxy->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, shown(QStringLiteral("/2"))));
    QCOMPARE(m_document->undoStack()->count(), 0);
}

void tst_VelEditorProxyModel::editInPlaceIsUndoable()
{
    const QByteArray saved = readFile(m_path);
    m_proxy->setFilterText(QStringLiteral("delta"));
    // The row stays shown after the edit, since the name delta still matches the filter; that is
    // why the same index can be read again below.
    const QModelIndex comment = shown(QStringLiteral("/0/1/1"), VelBookmarkModel::CommentColumn);
    QVERIFY(m_proxy->setData(comment, QStringLiteral("Edited")));
    QCOMPARE(comment.data().toString(), QStringLiteral("Edited"));
    // Closed is shown only because delta below it matches. A folder has no location, so the edit
    // is refused, and the count of 1 below shows that it left no step in the history.
    QVERIFY(!m_proxy->setData(shown(QStringLiteral("/0/1"), VelBookmarkModel::LocationColumn),
                              QStringLiteral("https://folder.example/")));
    QCOMPARE(m_document->undoStack()->count(), 1);
    m_document->undoStack()->undo();
    QCOMPARE(readFile(m_path), saved);
}

// An item without title shows its location, or "(untitled)", and every row
// an icon; editing still starts from the empty title.
void tst_VelEditorProxyModel::untitledItemsShowAStandIn()
{
    const VelBookmarkGroup root = m_document->manager()->root();
    // A null predecessor puts the folder first in the root, and the bookmark follows it. Both push
    // the fixture's items down by two: No location goes from /3 to /5, the untitled bookmark from
    // /4 to /6.
    const VelBookmarkGroup folder = m_document->createFolder(root, VelBookmark());
    QVERIFY(m_document->setField(folder, VelBookmarkModel::NameColumn, QString()));
    const VelBookmark bare = m_document->createBookmark(root, folder);
    // A name of blanks alone counts as no title for the display, but is still what editing starts
    // from.
    QVERIFY(m_document->setField(bare, VelBookmarkModel::NameColumn, QStringLiteral("  ")));
    // /0 folder without title, /1 bookmark without title or location, /6 the fixture's untitled one.
    const struct {
        const char *address;
        const char *shown;
    } rows[] = {{"/0", "(untitled)"}, {"/1", "(untitled)"}, {"/6", "https://untitled.example/"}, {"/5", "No location"}};
    for (const auto &row : rows) {
        const QModelIndex index = shown(QLatin1String(row.address));
        QVERIFY(index.isValid());
        QCOMPARE(index.data().toString(), QLatin1String(row.shown));
        QCOMPARE(index.data(Qt::EditRole).toString(),
                 m_document->manager()->findByAddress(QLatin1String(row.address)).fullText());
        QVERIFY(!index.data(Qt::DecorationRole).value<QIcon>().isNull());
    }
    QVERIFY(!shown(QStringLiteral("/3")).data(Qt::DecorationRole).value<QIcon>().isNull()); // the separator
}

// Needs no display: the models work with a core application alone, and the icon checks only ask
// whether an icon is there.
QTEST_GUILESS_MAIN(tst_VelEditorProxyModel)
#include "tst_veleditorproxymodel.moc"
