/*
 * Exercises a bookmark tree model against a real XBEL file: reading, editing, moving, dropping,
 * and following changes made elsewhere. Setup writes the XML to a temporary folder, opens it with
 * a manager and puts the model on top, so an edit travels from the model through the manager to
 * disk. The checks compress a tree into a one-line outline, taken from the model, from the file
 * parsed again, or from the manager's document, and compare these strings. Signal spies count what
 * was announced, and persistent indexes show whether rows kept their identity. Slots ending in
 * _data supply the rows for the slot of the same name, and spies are set up after the preparation
 * so that they count just the step under test.
 */
#include "velbookmarkgroup.h"
#include "velbookmarkiconcache.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QMimeData>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

#include "core/icons/icontestdata.h"

namespace
{
// Addresses: /0 One, /1 Open folder, /1/0 A, /1/1 separator, /1/2 Nested,
// /1/2/0 Notes, /1/3 B, /2 separator, /3 Closed folder, /4 Two.
const char fixture[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xbel>
<xbel xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks" xmlns:tivpriv="http://www.velbookmarks.org/tivpriv">
 <bookmark href="https://example.org/one">
  <title>One</title>
  <desc>First comment</desc>
  <info>
   <metadata owner="http://freedesktop.org"><bookmark:icon name="text-html"/></metadata>
   <metadata owner="http://www.velbookmarks.org"><visit_count>3</visit_count><time_visited>1700000000</time_visited><time_added>1600000000</time_added></metadata>
  </info>
 </bookmark>
 <folder folded="no">
  <title>Open folder</title>
  <desc>Folder comment</desc>
  <bookmark href="https://example.org/a"><title>A</title></bookmark>
  <separator/>
  <folder folded="no">
   <title>Nested</title>
   <bookmark href="file:///tmp/notes.txt"><title>Notes</title></bookmark>
  </folder>
  <bookmark href="https://example.org/b"><title>B</title></bookmark>
 </folder>
 <separator/>
 <folder>
  <title>Closed folder</title>
 </folder>
 <bookmark href="https://example.org/two"><title>Two</title></bookmark>
</xbel>
)";

// Must describe the same tree as the XML above. Tests compare both the model and the file with it,
// mostly to show that a refused or neutral operation left things as they were.
const char fixtureOutline[] = "One,Open folder[A,|,Nested[Notes],B],|,Closed folder[],Two";

// Tells rows apart from the title, desc and info elements that sit beside them in a folder.
// Positions in an address count these three kinds alone, so a separator takes up a number too.
bool isItem(const QDomElement &e)
{
    return e.tagName() == QLatin1String("bookmark") || e.tagName() == QLatin1String("folder")
        || e.tagName() == QLatin1String("separator");
}

// The tree of a folder element as "title,folder[...],|" (| for a separator).
QString elementOutline(const QDomElement &folder)
{
    QStringList parts;
    for (QDomElement e = folder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Without this skip, the folder's own title and desc would turn up as extra entries in the
        // outline.
        if (!isItem(e))
            continue;
        if (e.tagName() == QLatin1String("separator"))
            parts.append(QStringLiteral("|"));
        else if (e.tagName() == QLatin1String("folder"))
            parts.append(e.firstChildElement(QStringLiteral("title")).text() + QLatin1Char('[') + elementOutline(e) + QLatin1Char(']'));
        else
            parts.append(e.firstChildElement(QStringLiteral("title")).text());
    }
    return parts.join(QLatin1Char(','));
}

// Parses the file anew on each call, so the result shows what has been saved and not what the
// manager holds in memory. If the file can't be opened the document is null, its outline is an
// empty string, and the comparison in the test fails instead of crashing.
QDomDocument readFile(const QString &path)
{
    QDomDocument doc;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

// The outermost element is treated like a folder, which gives the root rows without brackets
// around them.
QString fileOutline(const QString &path)
{
    return elementOutline(readFile(path).documentElement());
}

// The element at @p address in a document read from a file.
QDomElement fileElement(const QString &path, const QString &address)
{
    QDomElement e = readFile(path).documentElement();
    // Splitting "/1/2" gives an empty part before the first slash, which is dropped, leaving "1"
    // and "2". An empty address leaves no parts, so the document element itself is returned.
    const QStringList parts = address.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Counts down over the items of one level. For "/1/3" the second step starts at 3 inside
        // Open folder: A lowers it to 2, the separator to 1, Nested to 0, and B is met at 0 and
        // chosen.
        int position = part.toInt();
        QDomElement child = e.firstChildElement();
        for (; !child.isNull(); child = child.nextSiblingElement()) {
            // The kind must be tested first: the decrement runs only for items, so title and desc
            // don't use up a position.
            if (isItem(child) && position-- == 0)
                break;
        }
        // When the position lies past the last item the child is null here. Later steps then stay
        // null, and the caller gets a null element with empty text and attributes.
        e = child;
    }
    return e;
}

// The same outline, read through the model's display role.
QString modelOutline(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList parts;
    // Goes through rowCount(), index() and data() as a view would, so an outline that matches also
    // shows that these three agree on each level.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The kind comes from the handle and not from the text, because the display text of a
        // separator is an ordinary string, "--- separator ---".
        const VelBookmark item = index.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>();
        if (item.isSeparator())
            parts.append(QStringLiteral("|"));
        else if (item.isGroup())
            parts.append(index.data().toString() + QLatin1Char('[') + modelOutline(model, index) + QLatin1Char(']'));
        else
            parts.append(index.data().toString());
    }
    return parts.join(QLatin1Char(','));
}

// Builds a two-level tree whose titles carry their own position: bookmark 50 of folder 250 is
// "Bookmark 250.50" at address /250/50. A test can thus check a lookup without keeping a table of
// expected values.
QByteArray largeFixture(int folders, int perFolder)
{
    QByteArray xml = "<!DOCTYPE xbel>\n<xbel>\n";
    // Just a size hint. 500 folders of 100 bookmarks reserve 4,000,000 bytes, while a line for
    // 499.99 takes 86 bytes, so the array may still grow beyond it.
    xml.reserve(folders * perFolder * 80);
    for (int f = 0; f < folders; ++f) {
        xml += "<folder><title>Folder " + QByteArray::number(f) + "</title>\n";
        for (int b = 0; b < perFolder; ++b) {
            const QByteArray n = QByteArray::number(f) + '.' + QByteArray::number(b);
            xml += "<bookmark href=\"https://example.org/" + n + "\"><title>Bookmark " + n + "</title></bookmark>\n";
        }
        xml += "</folder>\n";
    }
    xml += "</xbel>\n";
    return xml;
}

// A bookmark file in its own folder, its manager, and the model under Qt's
// model checker, which aborts at the first inconsistency.
struct Setup {
    // Members are destroyed in reverse order of declaration: the checker before its model, the
    // model before its manager, and the folder with the file last. Keep this order when adding
    // members.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<VelBookmarkManager> manager;
    std::unique_ptr<VelBookmarkModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Converting the char array stops at its terminating zero, so the file holds sizeof(fixture) -
    // 1 bytes. editingRefused() relies on that size.
    explicit Setup(const QByteArray &xml = QByteArray(fixture))
    {
        path = dir.filePath(QStringLiteral("bookmarks.xml"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(xml);
        // Closing flushes the buffered bytes, so the manager created next finds the complete file.
        // A failed open isn't reported here; several tests check dir.isValid() for that reason.
        file.close();
        manager = std::make_unique<VelBookmarkManager>(path);
        model = std::make_unique<VelBookmarkModel>(manager.get());
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Gives a plain index that is good until the next structural change; tests that look at a row
    // across a change store it in a QPersistentModelIndex. An empty address gives an invalid
    // index, which stands for the root as a drop target.
    QModelIndex at(const QString &address, int column = 0) const { return model->indexForAddress(address, column); }
};

// Imitates a row selection: with three columns, two addresses become six indexes. The outlines
// expected after a drop hold each dragged item once, so mimeData() has to reduce the columns to
// rows. The order of the addresses is kept, which lets tests pass them out of document order.
QModelIndexList rowsAt(const Setup &s, const QStringList &addresses)
{
    QModelIndexList indexes;
    for (const QString &address : addresses) {
        // Views hand over every column of a selected row.
        for (int column = 0; column < s.model->columnCount(); ++column)
            indexes.append(s.at(address, column));
    }
    return indexes;
}
}

// Qt Test finds the private slots through the meta-object, runs initTestCase() first and then the
// tests, repeating a test for each row of its _data slot. Except for largeTree(), the tests build
// their own Setup, so an edit in one doesn't reach the file of another.
class tst_VelBookmarkModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void structure();
    void columns();
    void data_data();
    void data();
    void siteIcon();
    void flags_data();
    void flags();
    void lookups();

    void editing_data();
    void editing();
    void editingRefused_data();
    void editingRefused();

    void moves_data();
    void moves();
    void moveRefused_data();
    void moveRefused();
    void drops_data();
    void drops();
    void dropFromAnotherModel();
    void staleDragData();

    void folderChanged_data();
    void folderChanged();
    void ownEditsAreNotRefreshedAgain();
    void secondModelFollows();
    void rootChangedWithoutNewDocument();
    void documentReplaced();
    void managerDestroyed();
    void viewKeepsItsState();

    void largeTree();
};

void tst_VelBookmarkModel::initTestCase()
{
    // Makes QStandardPaths return separate test locations for the user's writable folders. It has
    // to happen before the first manager or icon cache asks for a path, or the tests could work on
    // real user data.
    QStandardPaths::setTestModeEnabled(true);
}

// Checks the shape of the freshly loaded tree and the way between parents and children in both
// directions.
void tst_VelBookmarkModel::structure()
{
    Setup s;
    QVERIFY2(s.dir.isValid(), qPrintable(s.dir.errorString()));
    QCOMPARE(modelOutline(s.model.get()), QString::fromLatin1(fixtureOutline));
    QCOMPARE(s.model->rowCount(), 5);

    const QModelIndex nested = s.at(QStringLiteral("/1/2"));
    QVERIFY(nested.isValid());
    // Row 2 and not 1, because the separator between A and Nested is a row of its own.
    QCOMPARE(nested.row(), 2);
    QCOMPARE(nested.parent(), s.at(QStringLiteral("/1")));
    // Open folder is at the top level, so its parent is the invalid index. The root folder itself
    // has no row.
    QCOMPARE(nested.parent().parent(), QModelIndex());
    QCOMPARE(s.model->index(0, 0, nested).data().toString(), QStringLiteral("Notes"));
    QCOMPARE(s.model->index(0, 0, nested).parent(), nested);

    QVERIFY(s.model->hasChildren(s.at(QStringLiteral("/1"))));
    // An empty folder has no children to expand, the same answer as for a bookmark, although the
    // folder still accepts drops.
    QVERIFY(!s.model->hasChildren(s.at(QStringLiteral("/3"))));
    QVERIFY(!s.model->hasChildren(s.at(QStringLiteral("/0"))));
    // Children hang below column 0 alone, as is the custom for Qt tree models. The same folder
    // asked through another column has to report none, or views would see the subtree several
    // times.
    QCOMPARE(s.model->rowCount(s.at(QStringLiteral("/1"), VelBookmarkModel::CommentColumn)), 0);
}

void tst_VelBookmarkModel::columns()
{
    Setup s;
    QCOMPARE(s.model->columnCount(), 3);
    QCOMPARE(s.model->headerData(VelBookmarkModel::NameColumn, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(s.model->headerData(VelBookmarkModel::LocationColumn, Qt::Horizontal).toString(), QStringLiteral("Location"));
    QCOMPARE(s.model->headerData(VelBookmarkModel::CommentColumn, Qt::Horizontal).toString(), QStringLiteral("Comment"));
    // While the visit columns are hidden, the valid columns are 0 to 2, so an index for one of the
    // hidden ones must be refused.
    QVERIFY(!s.model->index(0, VelBookmarkModel::VisitsColumn).isValid());

    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    s.model->setVisitColumnsVisible(true);
    // Switching the columns is done with a model reset, so indexes taken before the call are lost.
    // Setting the value it already has must not reset again, which is why the count stays at 1
    // below.
    QCOMPARE(resets.count(), 1);
    s.model->setVisitColumnsVisible(true);
    QCOMPARE(resets.count(), 1);
    QVERIFY(s.model->visitColumnsVisible());
    QCOMPARE(s.model->columnCount(), 6);
    QCOMPARE(s.model->headerData(VelBookmarkModel::VisitsColumn, Qt::Horizontal).toString(), QStringLiteral("Visits"));
    QCOMPARE(s.model->headerData(VelBookmarkModel::LastVisitedColumn, Qt::Horizontal).toString(),
             QStringLiteral("Last visited"));
    QCOMPARE(s.model->headerData(VelBookmarkModel::AddedColumn, Qt::Horizontal).toString(), QStringLiteral("Added"));
    // The reset changes the columns but must leave the rows as they were.
    QCOMPARE(modelOutline(s.model.get()), QString::fromLatin1(fixtureOutline));
}

// A row names an item, a column and a role, with the value data() must return. Enumerators are
// cast to int because Qt Test checks that the type of a value matches its declared column.
void tst_VelBookmarkModel::data_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int name = VelBookmarkModel::NameColumn;
    const int location = VelBookmarkModel::LocationColumn;
    const int comment = VelBookmarkModel::CommentColumn;
    const int visits = VelBookmarkModel::VisitsColumn;
    const int visited = VelBookmarkModel::LastVisitedColumn;
    // An invalid variant means that the cell has no value at all. It differs from
    // QVariant(QString()), which is a valid but empty text, and data() compares this difference
    // first.
    const QVariant none;
    const QString sep = QStringLiteral("/1/1");

    QTest::newRow("bookmark name") << "/0" << name << int(Qt::DisplayRole) << QVariant(QStringLiteral("One"));
    QTest::newRow("bookmark name, edit") << "/0" << name << int(Qt::EditRole) << QVariant(QStringLiteral("One"));
    QTest::newRow("bookmark location") << "/0" << location << int(Qt::DisplayRole)
                                       << QVariant(QStringLiteral("https://example.org/one"));
    QTest::newRow("bookmark location, edit") << "/1/0" << location << int(Qt::EditRole)
                                             << QVariant(QStringLiteral("https://example.org/a"));
    QTest::newRow("bookmark comment") << "/0" << comment << int(Qt::DisplayRole) << QVariant(QStringLiteral("First comment"));
    QTest::newRow("bookmark comment, edit") << "/0" << comment << int(Qt::EditRole) << QVariant(QStringLiteral("First comment"));
    // A missing comment is an empty string, while missing visits and dates below are invalid
    // variants. A bookmark can have a comment that is blank, but a count of zero isn't shown as a
    // number.
    QTest::newRow("bookmark without comment") << "/4" << comment << int(Qt::DisplayRole) << QVariant(QString());
    QTest::newRow("visits") << "/0" << visits << int(Qt::DisplayRole) << QVariant(3);
    QTest::newRow("never visited") << "/4" << visits << int(Qt::DisplayRole) << none;
    // The file stores seconds since the epoch; the model must hand out a QDateTime and not the
    // number or a finished text.
    QTest::newRow("last visited") << "/0" << visited << int(Qt::DisplayRole)
                                  << QVariant(QDateTime::fromSecsSinceEpoch(1700000000));
    QTest::newRow("never visited, time") << "/4" << visited << int(Qt::DisplayRole) << none;
    QTest::newRow("added") << "/0" << int(VelBookmarkModel::AddedColumn) << int(Qt::DisplayRole)
                           << QVariant(QDateTime::fromSecsSinceEpoch(1600000000));
    QTest::newRow("no date added") << "/4" << int(VelBookmarkModel::AddedColumn) << int(Qt::DisplayRole) << none;
    // Expected as a plain int, since data() compares the type too; a Qt::Alignment value inside
    // the variant would fail.
    QTest::newRow("visits align right") << "/0" << visits << int(Qt::TextAlignmentRole)
                                        << QVariant(int(Qt::AlignRight | Qt::AlignVCenter));

    // The tooltip has a fixed preference: the description if there is one, then the address of a
    // bookmark or the title of a folder. It belongs to the row, so the column asked makes no
    // difference in these rows.
    QTest::newRow("tooltip: description") << "/0" << name << int(Qt::ToolTipRole) << QVariant(QStringLiteral("First comment"));
    QTest::newRow("tooltip: url") << "/1/0" << location << int(Qt::ToolTipRole) << QVariant(QStringLiteral("https://example.org/a"));
    QTest::newRow("tooltip: local file") << "/1/2/0" << name << int(Qt::ToolTipRole) << QVariant(QStringLiteral("/tmp/notes.txt"));
    QTest::newRow("tooltip: folder title") << "/1/2" << name << int(Qt::ToolTipRole) << QVariant(QStringLiteral("Nested"));
    QTest::newRow("tooltip: folder description") << "/1" << comment << int(Qt::ToolTipRole)
                                                 << QVariant(QStringLiteral("Folder comment"));
    QTest::newRow("tooltip: separator") << sep << name << int(Qt::ToolTipRole) << QVariant(QString());

    QTest::newRow("folder name") << "/1" << name << int(Qt::DisplayRole) << QVariant(QStringLiteral("Open folder"));
    QTest::newRow("folder location") << "/1" << location << int(Qt::DisplayRole) << none;
    QTest::newRow("folder comment") << "/1" << comment << int(Qt::DisplayRole) << QVariant(QStringLiteral("Folder comment"));
    QTest::newRow("folder visits") << "/1" << visits << int(Qt::DisplayRole) << none;
    QTest::newRow("separator name") << sep << name << int(Qt::DisplayRole) << QVariant(QStringLiteral("--- separator ---"));
    // The dashes are for display only. Asked for the text to edit, a separator has none, in line
    // with flags(), where its name isn't editable.
    QTest::newRow("separator name, edit") << sep << name << int(Qt::EditRole) << none;
    QTest::newRow("separator location") << sep << location << int(Qt::DisplayRole) << none;
    QTest::newRow("separator comment") << sep << comment << int(Qt::DisplayRole) << none;

    // Asked through the comment column to show that the address describes the row and not the
    // cell.
    QTest::newRow("address") << "/1/2/0" << comment << int(VelBookmarkModel::AddressRole) << QVariant(QStringLiteral("/1/2/0"));
    QTest::newRow("icon name, stored") << "/0" << location << int(VelBookmarkModel::IconNameRole)
                                       << QVariant(QStringLiteral("text-html"));
    // The XML stores no icon for this folder, so the name is the default for folders.
    QTest::newRow("icon name, folder") << "/3" << name << int(VelBookmarkModel::IconNameRole)
                                       << QVariant(QStringLiteral("folder-bookmarks"));
    // /1 has folded="no" in the XML. /3 has no such attribute and counts as folded, and a bookmark
    // answers false instead of giving no value.
    QTest::newRow("open folder") << "/1" << name << int(VelBookmarkModel::IsOpenRole) << QVariant(true);
    QTest::newRow("folded folder") << "/3" << name << int(VelBookmarkModel::IsOpenRole) << QVariant(false);
    QTest::newRow("bookmark is not open") << "/0" << name << int(VelBookmarkModel::IsOpenRole) << QVariant(false);
}

void tst_VelBookmarkModel::data()
{
    QFETCH(QString, address);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Setup s;
    // Must come before the index is taken: the hidden columns have no valid index, and showing
    // them resets the model.
    s.model->setVisitColumnsVisible(true);
    const QModelIndex index = s.at(address, column);
    QVERIFY(index.isValid());
    const QVariant value = index.data(role);
    // Validity goes first, so that an empty text can't pass for a missing value or the other way
    // round.
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid()) {
        // Comparing variants may convert between types, which could let a number of another type
        // pass. The type is therefore compared on its own.
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }

    // Every column hands out the handle of its row.
    const VelBookmark item = index.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>();
    QVERIFY(!item.isNull());
    QVERIFY(item == s.manager->findByAddress(address));
    QVERIFY(s.model->bookmark(index) == item);

    // The decoration is the theme icon of the item's icon name.
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (column == VelBookmarkModel::NameColumn) {
        QCOMPARE(decoration.metaType(), QMetaType::fromType<QIcon>());
        const QIcon icon = decoration.value<QIcon>();
        // An icon theme may be absent where the tests run, so a null icon is accepted. If there is
        // one, it must carry the name stored in the item.
        QVERIFY(icon.isNull() || icon.name() == item.icon());
    } else {
        // Other columns give no decoration, or a view would paint the icon several times in one
        // row.
        QVERIFY(!decoration.isValid());
    }
}

void tst_VelBookmarkModel::siteIcon()
{
    Setup s;
    // The cache is reached through a shared instance and isn't part of Setup, so it is pointed at
    // this test's folder before an icon is stored.
    VelBookmarkIconCache::instance()->setDirectory(s.dir.filePath(QStringLiteral("icons")));
    const QModelIndex first = s.at(QStringLiteral("/0"));
    const VelBookmark bookmark = s.model->bookmark(first);
    QVERIFY(!bookmark.isGroup() && !bookmark.isSeparator());
    // Without stored data the site icon is null. This makes sure that the icon found further down
    // comes from the call to setIconData().
    QVERIFY(first.data(VelBookmarkModel::SiteIconRole).value<QIcon>().isNull());
    QSignalSpy dataChanged(s.model.get(), &QAbstractItemModel::dataChanged);

    const QRgb green = qRgb(0, 200, 0);
    // The icon is stored for the address and not for one bookmark. The model has to learn of it by
    // itself and emit dataChanged, as nothing here tells it to refresh.
    QVERIFY(s.manager->setIconData(bookmark.url(), IconTest::png(green)));
    const QModelIndex again = s.at(QStringLiteral("/0"));
    QVERIFY(!dataChanged.isEmpty());
    const QIcon site = again.data(VelBookmarkModel::SiteIconRole).value<QIcon>();
    QVERIFY(!site.isNull());
    // Pixel 8,8 lies in the middle of the 16 by 16 image, away from edges where scaling could
    // blend the colour.
    QCOMPARE(site.pixmap(16, 16).toImage().pixel(8, 8), green);
    const QIcon shown = again.data(Qt::DecorationRole).value<QIcon>();
    // Once there is a site icon it takes the place of the theme icon in the decoration. The stored
    // icon name stays as it was, so the two roles can differ.
    QCOMPARE(shown.pixmap(16, 16).toImage().pixel(8, 8), green);
    QCOMPARE(again.data(VelBookmarkModel::IconNameRole).toString(), bookmark.icon()); // unchanged
    // The name under which QML or other users of roleNames() find the icon; renaming it would
    // break them without a compile error.
    QCOMPARE(s.model->roleNames().value(VelBookmarkModel::SiteIconRole), QByteArrayLiteral("siteIcon"));
    // Others keep the theme's icon of their name.
    const QModelIndex folder = s.at(QStringLiteral("/3"));
    QVERIFY(folder.data(VelBookmarkModel::SiteIconRole).value<QIcon>().isNull());
    const QIcon themed = folder.data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(themed.isNull() || themed.name() == s.model->bookmark(folder).icon());
}

void tst_VelBookmarkModel::flags_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");
    // In these rows being a drop target is the same as being a folder, so flags() also uses the
    // value, negated, to check Qt::ItemNeverHasChildren.
    QTest::addColumn<bool>("dropTarget");

    QTest::newRow("bookmark name") << "/0" << int(VelBookmarkModel::NameColumn) << true << false;
    QTest::newRow("bookmark location") << "/0" << int(VelBookmarkModel::LocationColumn) << true << false;
    QTest::newRow("bookmark comment") << "/0" << int(VelBookmarkModel::CommentColumn) << true << false;
    QTest::newRow("bookmark visits") << "/0" << int(VelBookmarkModel::VisitsColumn) << false << false;
    QTest::newRow("bookmark last visited") << "/0" << int(VelBookmarkModel::LastVisitedColumn) << false << false;
    QTest::newRow("folder name") << "/1" << int(VelBookmarkModel::NameColumn) << true << true;
    // A folder has no address to edit, yet a drop on this cell still goes into the folder:
    // dropping depends on the row, editing on the cell.
    QTest::newRow("folder location") << "/1" << int(VelBookmarkModel::LocationColumn) << false << true;
    QTest::newRow("folder comment") << "/1" << int(VelBookmarkModel::CommentColumn) << true << true;
    QTest::newRow("separator name") << "/2" << int(VelBookmarkModel::NameColumn) << false << false;
    QTest::newRow("separator comment") << "/2" << int(VelBookmarkModel::CommentColumn) << false << false;
}

void tst_VelBookmarkModel::flags()
{
    QFETCH(QString, address);
    QFETCH(int, column);
    QFETCH(bool, editable);
    QFETCH(bool, dropTarget);

    Setup s;
    s.model->setVisitColumnsVisible(true);
    const Qt::ItemFlags flags = s.at(address, column).flags();
    QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
    QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
    QVERIFY(flags.testFlag(Qt::ItemIsDragEnabled));
    QCOMPARE(flags.testFlag(Qt::ItemIsEditable), editable);
    QCOMPARE(flags.testFlag(Qt::ItemIsDropEnabled), dropTarget);
    // Bookmarks and separators can promise a view that they stay without children. A folder can't,
    // since a drop may fill it.
    QCOMPARE(flags.testFlag(Qt::ItemNeverHasChildren), !dropTarget);
    // Drops on the empty part of a view go to the root folder.
    QVERIFY(s.model->flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));
}

// Covers the ways between handles, addresses and indexes, and above all what they return when
// there is no row to find.
void tst_VelBookmarkModel::lookups()
{
    Setup s;
    const VelBookmark notes = s.manager->findByAddress(QStringLiteral("/1/2/0"));
    const QModelIndex index = s.model->indexForBookmark(notes, VelBookmarkModel::CommentColumn);
    QCOMPARE(index.column(), int(VelBookmarkModel::CommentColumn));
    QCOMPARE(index.data(VelBookmarkModel::AddressRole).toString(), QStringLiteral("/1/2/0"));
    QCOMPARE(index.siblingAtColumn(0), s.at(QStringLiteral("/1/2/0")));
    // Three handles without a row: a null one, one that belongs to no document, and the root
    // folder. The root maps to the invalid index, and the next check goes the other way, from the
    // invalid index to the root.
    QVERIFY(!s.model->indexForBookmark(VelBookmark()).isValid());
    QVERIFY(!s.model->indexForBookmark(VelBookmark::standaloneBookmark(QStringLiteral("x"), QUrl(), QString())).isValid());
    QVERIFY(!s.model->indexForBookmark(s.manager->root()).isValid());
    QVERIFY(s.model->bookmark(QModelIndex()) == s.manager->root());

    // Addresses that lead nowhere give an invalid index: root rows end at 4, a bookmark has no
    // child 0, and "x" isn't a number. Column 3 is still hidden, and the empty address is the
    // root.
    QVERIFY(!s.at(QStringLiteral("/9")).isValid());
    QVERIFY(!s.at(QStringLiteral("/0/0")).isValid());
    QVERIFY(!s.at(QStringLiteral("/x")).isValid());
    QVERIFY(!s.at(QStringLiteral("/0"), 3).isValid());
    QVERIFY(!s.at(QString()).isValid());
}

void tst_VelBookmarkModel::editing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    // The address the manager must announce is the folder that contains the edited item, with an
    // empty string for the root. Exactly one of child and attribute is filled in and tells where
    // in the XML the new value must be found.
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("stored");

    QTest::newRow("name in a folder") << "/1/0" << int(VelBookmarkModel::NameColumn) << QVariant(QStringLiteral("A renamed"))
                                      << "/1" << "title" << QString() << "A renamed";
    // The renamed folder is /1/2, but the announcement names /1, since the title is shown as part
    // of the parent's content.
    QTest::newRow("name of a folder") << "/1/2" << int(VelBookmarkModel::NameColumn) << QVariant(QStringLiteral("Inner"))
                                      << "/1" << "title" << QString() << "Inner";
    QTest::newRow("location as text") << "/0" << int(VelBookmarkModel::LocationColumn)
                                      << QVariant(QStringLiteral("https://example.com/new")) << ""
                                      << QString() << "href" << "https://example.com/new";
    // Passes a QUrl where the row before passes text, so both kinds of value must be accepted. The
    // space makes the written form depend on the encoding, which is why editing() compares
    // addresses as URLs.
    QTest::newRow("location as url") << "/1/2/0" << int(VelBookmarkModel::LocationColumn)
                                     << QVariant(QUrl(QStringLiteral("https://example.com/x y"))) << "/1/2"
                                     << QString() << "href" << "https://example.com/x y";
    QTest::newRow("comment of a bookmark") << "/4" << int(VelBookmarkModel::CommentColumn)
                                           << QVariant(QStringLiteral("Now with a comment")) << ""
                                           << "desc" << QString() << "Now with a comment";
    QTest::newRow("comment of a folder") << "/1" << int(VelBookmarkModel::CommentColumn) << QVariant(QStringLiteral("Changed"))
                                         << "" << "desc" << QString() << "Changed";
}

void tst_VelBookmarkModel::editing()
{
    QFETCH(QString, address);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, announced);
    QFETCH(QString, child);
    QFETCH(QString, attribute);
    QFETCH(QString, stored);

    Setup s;
    // This plain index is used again after setData(). That holds because changing a value neither
    // moves rows nor resets the model, which the spies below confirm.
    const QModelIndex index = s.at(address, column);
    const QPersistentModelIndex sibling = s.at(QStringLiteral("/1/3"));
    QSignalSpy dataChanged(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy changed(s.manager.get(), &VelBookmarkManager::changed);
    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removals(s.model.get(), &QAbstractItemModel::rowsRemoved);

    QVERIFY(s.model->setData(index, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), announced);
    QCOMPARE(dataChanged.count(), 1);
    // The signal must cover the row from its first column, whichever column was edited: a new
    // comment or address changes the tooltip, which the name column shows as well.
    QCOMPARE(dataChanged.at(0).at(0).value<QModelIndex>(), index.siblingAtColumn(0));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(removals.count(), 0);
    QVERIFY(sibling.isValid());

    // Reads the file straight after setData() without waiting, so the change must be saved by the
    // time the call returns.
    const QDomElement saved = fileElement(s.path, address);
    if (!child.isEmpty())
        QCOMPARE(saved.firstChildElement(child).text(), stored);
    else
        QCOMPARE(QUrl(saved.attribute(attribute)), QUrl(stored));

    // The same value again writes nothing and announces nothing.
    QVERIFY(s.model->setData(index, index.data(Qt::EditRole)));
    QCOMPARE(changed.count(), 1);
}

void tst_VelBookmarkModel::editingRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");

    QTest::newRow("separator name") << "/2" << int(VelBookmarkModel::NameColumn) << int(Qt::EditRole);
    QTest::newRow("folder location") << "/1" << int(VelBookmarkModel::LocationColumn) << int(Qt::EditRole);
    QTest::newRow("visits") << "/0" << int(VelBookmarkModel::VisitsColumn) << int(Qt::EditRole);
    // Display text isn't a way to write: the same cell accepts the edit role in editing() and must
    // refuse this one.
    QTest::newRow("display role") << "/0" << int(VelBookmarkModel::NameColumn) << int(Qt::DisplayRole);
}

void tst_VelBookmarkModel::editingRefused()
{
    QFETCH(QString, address);
    QFETCH(int, column);
    QFETCH(int, role);

    Setup s;
    s.model->setVisitColumnsVisible(true);
    QSignalSpy changed(s.manager.get(), &VelBookmarkManager::changed);
    QVERIFY(!s.model->setData(s.at(address, column), QStringLiteral("12"), role));
    // The invalid index stands for the root folder, which can't be edited through the model in
    // spite of having a handle.
    QVERIFY(!s.model->setData(QModelIndex(), QStringLiteral("12"), role));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(modelOutline(s.model.get()), QString::fromLatin1(fixtureOutline));
    // The size is still that of the text Setup wrote, without the terminating zero of the array.
    // Comparing bytes also shows up a save that left the tree the same but formatted the XML anew.
    QCOMPARE(QFile(s.path).size(), qint64(sizeof(fixture) - 1));
}

void tst_VelBookmarkModel::moves_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("target");
    // The row is counted while the dragged items are still in place, as a view reports it; -1
    // means the end. The announced address is the deepest folder that holds both the old and the
    // new places. It is null, not empty, when nothing is to be announced.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("announced");

    // A leaves row 0 and is dropped at 3, in front of B. Taking A out first moves B up to row 2,
    // so A ends at row 2 and not at 3.
    QTest::newRow("down in a folder") << QStringList{"/1/0"} << "/1" << 3
                                      << "One,Open folder[|,Nested[Notes],A,B],|,Closed folder[],Two" << "/1";
    QTest::newRow("up in a folder") << QStringList{"/1/3"} << "/1" << 0
                                    << "One,Open folder[B,A,|,Nested[Notes]],|,Closed folder[],Two" << "/1";
    QTest::newRow("to the end of the root") << QStringList{"/0"} << "" << -1
                                            << "Open folder[A,|,Nested[Notes],B],|,Closed folder[],Two,One" << "";
    QTest::newRow("on a folder") << QStringList{"/4"} << "/3" << -1
                                 << "One,Open folder[A,|,Nested[Notes],B],|,Closed folder[Two]" << "";
    QTest::newRow("out of a nested folder") << QStringList{"/1/2/0"} << "" << 1
                                            << "One,Notes,Open folder[A,|,Nested[],B],|,Closed folder[],Two" << "";
    // A leaves /1 and arrives in /1/2. /1 contains both, so one announcement for it covers the two
    // folders.
    QTest::newRow("into a nested folder") << QStringList{"/1/0"} << "/1/2" << 0
                                          << "One,Open folder[|,Nested[A,Notes],B],|,Closed folder[],Two" << "/1";
    QTest::newRow("folder with its content") << QStringList{"/1"} << "/3" << 0
                                             << "One,|,Closed folder[Open folder[A,|,Nested[Notes],B]],Two" << "";
    // The sources are given as Two, Notes, One, yet they land as One, Notes, Two: the position in
    // the document decides, not the order of selection.
    QTest::newRow("from two folders, in document order")
        << QStringList{"/4", "/1/2/0", "/0"} << "/1" << 1
        << "Open folder[A,One,Notes,Two,|,Nested[],B],|,Closed folder[]" << "";
    // Notes lies inside Nested, which moves as well. It travels with its folder and must not be
    // pulled out to stand beside it.
    QTest::newRow("a folder and an item inside it") << QStringList{"/1/2/0", "/1/2"} << "" << 0
                                                    << "Nested[Notes],One,Open folder[A,|,B],|,Closed folder[],Two" << "";
    // The separator is at row 1 and is dropped in front of row 2, which is where it already is.
    // The drop succeeds, but nothing is announced; QString() is null, unlike the "" that stands
    // for the root.
    QTest::newRow("in place") << QStringList{"/1/1"} << "/1" << 2
                              << "One,Open folder[A,|,Nested[Notes],B],|,Closed folder[],Two" << QString();
    // Nested has a single row, so row 7 is beyond the end and is treated as the end.
    QTest::newRow("past the end") << QStringList{"/0"} << "/1/2" << 7
                                  << "Open folder[A,|,Nested[Notes,One],B],|,Closed folder[],Two" << "";
}

void tst_VelBookmarkModel::moves()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, target);
    QFETCH(int, row);
    QFETCH(QString, outline);
    QFETCH(QString, announced);

    Setup s;
    QVERIFY2(s.dir.isValid(), qPrintable(s.dir.errorString()));
    // Untouched rows and the moved rows themselves keep their persistent indexes.
    const QPersistentModelIndex closed = s.at(QStringLiteral("/3"));
    // Follows the first source as it was given. In the row with a folder and an item inside it
    // this is Notes, whose index must survive although it is the folder around it that moves.
    const QPersistentModelIndex moved = s.at(sources.constFirst());
    const QString movedTitle = moved.data().toString();
    // Persistent, because a move may shift the target itself: when /1 goes into /3, the target
    // becomes row 2. For the root the address is empty and this stays an invalid index.
    const QPersistentModelIndex parent = s.at(target);

    // The caller owns the object mimeData() returns, hence the unique_ptr. It carries the XBEL
    // form for bookmark targets and URLs for other programs, also when just a separator is
    // dragged.
    std::unique_ptr<QMimeData> data(s.model->mimeData(rowsAt(s, sources)));
    QVERIFY(data);
    QVERIFY(data->hasFormat(QStringLiteral("application/x-xbel")));
    QVERIFY(data->hasUrls());
    QVERIFY(s.model->canDropMimeData(data.get(), Qt::MoveAction, row, 0, parent));

    QSignalSpy changed(s.manager.get(), &VelBookmarkManager::changed);
    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(s.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(s.model.get(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(s.model->dropMimeData(data.get(), Qt::MoveAction, row, 0, parent));

    QCOMPARE(modelOutline(s.model.get()), outline);
    // Rows must be reported as moved. Removing and inserting them, or a reset, would give the same
    // outline but lose selection, expansion and persistent indexes.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(removals.count(), 0);
    QVERIFY(closed.isValid());
    QCOMPARE(closed.data().toString(), QStringLiteral("Closed folder"));
    QVERIFY(moved.isValid());
    QCOMPARE(moved.data().toString(), movedTitle);

    // isNull() and not isEmpty(): an empty address is a real announcement, for the root.
    if (announced.isNull()) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fileOutline(s.path), QString::fromLatin1(fixtureOutline));
    } else {
        // One announcement for the whole drop, even when three items come from different folders,
        // so listeners and the file see a single change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), announced);
        QCOMPARE(fileOutline(s.path), outline);
    }
    // The manager's document is the third witness. Together with the model and the file it shows
    // that none of them has run ahead of the others.
    QCOMPARE(elementOutline(s.manager->root().internalElement()), outline);
}

void tst_VelBookmarkModel::moveRefused_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("target");

    // Moving a folder into itself or below itself would cut that branch off from the root. Copying
    // it there is possible, as drops() shows.
    QTest::newRow("folder into itself") << QStringList{"/1"} << "/1";
    QTest::newRow("folder into its subfolder") << QStringList{"/1"} << "/1/2";
    QTest::newRow("onto a bookmark") << QStringList{"/4"} << "/0";
    QTest::newRow("onto a separator") << QStringList{"/4"} << "/2";
}

void tst_VelBookmarkModel::moveRefused()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, target);

    Setup s;
    std::unique_ptr<QMimeData> data(s.model->mimeData(rowsAt(s, sources)));
    QSignalSpy changed(s.manager.get(), &VelBookmarkManager::changed);
    // Both calls have to agree: a view asks the first while dragging, but dropMimeData() can be
    // called without it and must refuse by itself.
    QVERIFY(!s.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, s.at(target)));
    QVERIFY(!s.model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, s.at(target)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(modelOutline(s.model.get()), QString::fromLatin1(fixtureOutline));
    QCOMPARE(fileOutline(s.path), QString::fromLatin1(fixtureOutline));
}

void tst_VelBookmarkModel::drops_data()
{
    // Chooses the data that drops() builds. The announced folder is the target alone, since these
    // drops add items and take none away.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("announced");

    QTest::newRow("urls into a folder")
        << "urls" << "/1" << 1
        << "One,Open folder[A,https://example.net/x,https://example.net/y,|,Nested[Notes],B],|,Closed folder[],Two" << "/1";
    QTest::newRow("urls at the front of the root")
        << "urls" << "" << 0
        << "https://example.net/x,https://example.net/y,One,Open folder[A,|,Nested[Notes],B],|,Closed folder[],Two" << "";
    QTest::newRow("urls into an empty folder")
        << "urls" << "/3" << -1
        << "One,Open folder[A,|,Nested[Notes],B],|,Closed folder[https://example.net/x,https://example.net/y],Two" << "/3";
    // The data holds two URLs and also XBEL. The XBEL is used because it keeps titles and folders,
    // and none of the URLs is added besides. The title element between the items must be skipped,
    // so Dropped and Box become rows 1 and 2.
    QTest::newRow("xbel wins over urls")
        << "xbel" << "/1/2" << 1
        << "One,Open folder[A,|,Nested[Notes,Dropped,Box[Inside]],B],|,Closed folder[],Two" << "/1/2";
    QTest::newRow("copy inside the model")
        << "copy" << "/3" << 0
        << "One,Open folder[A,|,Nested[Notes],B],|,Closed folder[Nested[Notes],Two],Two" << "/3";
    // The copy holds Nested as it was when the drag began, with Notes alone inside. Reading the
    // folder while adding to it would otherwise nest it without end.
    QTest::newRow("copy of a folder into itself")
        << "copy self" << "/1/2" << -1
        << "One,Open folder[A,|,Nested[Notes,Nested[Notes]],B],|,Closed folder[],Two" << "/1/2";
}

void tst_VelBookmarkModel::drops()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(int, row);
    QFETCH(QString, outline);
    QFETCH(QString, announced);

    Setup s;
    QVERIFY2(s.dir.isValid(), qPrintable(s.dir.errorString()));
    std::unique_ptr<QMimeData> data;
    // URLs and foreign XBEL are dropped as a move on purpose: no row of this model stands behind
    // them, so they are added and nothing is removed.
    Qt::DropAction action = Qt::MoveAction;
    const QList<QUrl> urls{QUrl(QStringLiteral("https://example.net/x")), QUrl(QStringLiteral("https://example.net/y"))};
    if (kind == QLatin1String("urls")) {
        data = std::make_unique<QMimeData>();
        data->setUrls(urls);
    } else if (kind == QLatin1String("xbel")) {
        data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        data->setData(QStringLiteral("application/x-xbel"),
                      "<!DOCTYPE xbel><xbel><bookmark href=\"https://example.net/d\"><title>Dropped</title></bookmark>"
                      "<title>not an item</title>"
                      "<folder><title>Box</title><bookmark href=\"https://example.net/i\"><title>Inside</title></bookmark></folder>"
                      "</xbel>");
    } else if (kind == QLatin1String("copy")) {
        data.reset(s.model->mimeData(rowsAt(s, {QStringLiteral("/1/2"), QStringLiteral("/4")})));
        action = Qt::CopyAction;
    } else {
        data.reset(s.model->mimeData(rowsAt(s, {QStringLiteral("/1/2")})));
        action = Qt::CopyAction;
    }

    const QPersistentModelIndex untouched = s.at(QStringLiteral("/1/3"));
    QSignalSpy changed(s.manager.get(), &VelBookmarkManager::changed);
    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(s.model.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY(s.model->canDropMimeData(data.get(), action, row, 0, s.at(target)));
    QVERIFY(s.model->dropMimeData(data.get(), action, row, 0, s.at(target)));

    QCOMPARE(modelOutline(s.model.get()), outline);
    QCOMPARE(fileOutline(s.path), outline);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), announced);
    QCOMPARE(resets.count(), 0);
    // The new rows arrive as one block, so two URLs give one signal. The bookmark inside Box gets
    // none of its own, as it comes with its folder.
    QCOMPARE(inserts.count(), 1);
    QVERIFY(untouched.isValid());
    QCOMPARE(untouched.data().toString(), QStringLiteral("B"));

    // The new items belong to the manager's document: editable and announced as usual.
    const QModelIndex first = s.model->index(row < 0 ? 0 : row, 0, s.at(target));
    QCOMPARE(first.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>().internalElement().ownerDocument(),
             s.manager->internalDocument());
    // Changes the title and then finds the element in the file by the address the model reports,
    // so the address role must already be right for rows that were just added.
    QVERIFY(s.model->setData(first, QStringLiteral("Edited")));
    QCOMPARE(fileElement(s.path, first.data(VelBookmarkModel::AddressRole).toString())
                 .firstChildElement(QStringLiteral("title"))
                 .text(),
             QStringLiteral("Edited"));
}

void tst_VelBookmarkModel::dropFromAnotherModel()
{
    // Another manager's view: its bookmarks are copied, never taken away.
    Setup source;
    Setup s(QByteArray("<!DOCTYPE xbel><xbel><folder><title>Empty</title></folder></xbel>"));
    std::unique_ptr<QMimeData> data(source.model->mimeData(rowsAt(source, {QStringLiteral("/1/2"), QStringLiteral("/0")})));

    // Offered as a move, but the dragged rows belong to a model with another manager. This one
    // can't take them away, so it has to treat the drop as a copy.
    QVERIFY(s.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, s.at(QStringLiteral("/0"))));
    QVERIFY(s.model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, s.at(QStringLiteral("/0"))));
    // Nested was listed before One, yet One comes first, as it does in the source. Document order
    // also holds for data from elsewhere.
    QCOMPARE(fileOutline(s.path), QStringLiteral("Empty[One,Nested[Notes]]"));
    QCOMPARE(fileElement(s.path, QStringLiteral("/0/0")).attribute(QStringLiteral("href")), QStringLiteral("https://example.org/one"));
    QCOMPARE(modelOutline(source.model.get()), QString::fromLatin1(fixtureOutline));

    // Text alone is not bookmark data.
    QMimeData text;
    text.setText(QStringLiteral("https://example.org"));
    QVERIFY(!s.model->canDropMimeData(&text, Qt::CopyAction, -1, 0, QModelIndex()));
    QVERIFY(!s.model->dropMimeData(&text, Qt::CopyAction, -1, 0, QModelIndex()));
    // An ignored drop is accepted as done even though the data couldn't be used, which follows
    // Qt's own models. The row count below shows that nothing was added.
    QVERIFY(s.model->dropMimeData(&text, Qt::IgnoreAction, -1, 0, QModelIndex()));
    QCOMPARE(s.model->rowCount(), 1);
    // With no indexes there is nothing to drag, and the result is a null pointer instead of an
    // empty object.
    QVERIFY(!s.model->mimeData({}));
}

void tst_VelBookmarkModel::staleDragData()
{
    Setup s;
    // Describes Two at /4. The object is kept and dropped twice below, the second time after its
    // row is gone, so it must not depend on the row being there.
    std::unique_ptr<QMimeData> data(s.model->mimeData(rowsAt(s, {QStringLiteral("/4")})));

    // Another model on the same manager takes the data as a copy.
    VelBookmarkModel other(s.manager.get());
    // The drag belongs to the model that made it. A second model sees foreign data even though
    // both share a manager, so Two stays at /4 and a copy goes to /3.
    QVERIFY(other.dropMimeData(data.get(), Qt::MoveAction, -1, 0, other.indexForAddress(QStringLiteral("/3"))));
    QCOMPARE(fileOutline(s.path), QStringLiteral("One,Open folder[A,|,Nested[Notes],B],|,Closed folder[Two],Two"));

    // The dragged row went away before the drop: what it carried is added.
    VelBookmarkGroup root = s.manager->root();
    // /4 is still the original Two: the copy lies inside /3 and shifts no root address. Deleting
    // through the handle alone doesn't tell the model; emitChanged() does, and the count falls
    // from 5 to 4.
    root.deleteBookmark(s.manager->findByAddress(QStringLiteral("/4")));
    s.manager->emitChanged();
    QCOMPARE(s.model->rowCount(), 4);
    // The row to move is gone, so the drop falls back on the XML the data carries and adds Two in
    // front of the root.
    QVERIFY(s.model->dropMimeData(data.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    QCOMPARE(fileOutline(s.path), QStringLiteral("Two,One,Open folder[A,|,Nested[Notes],B],|,Closed folder[Two]"));
    QCOMPARE(modelOutline(s.model.get()), fileOutline(s.path));
}

void tst_VelBookmarkModel::folderChanged_data()
{
    // Names the branch in folderChanged() that edits /1. The outline is the result after a single
    // announcement for that folder.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("outline");

    QTest::newRow("added at the front") << "add front" << "One,Open folder[New,A,|,Nested[Notes],B],|,Closed folder[],Two";
    QTest::newRow("added at the end") << "add end" << "One,Open folder[A,|,Nested[Notes],B,New],|,Closed folder[],Two";
    QTest::newRow("removed") << "remove" << "One,Open folder[|,Nested[Notes],B],|,Closed folder[],Two";
    QTest::newRow("reordered") << "reverse" << "One,Open folder[B,Nested[Notes],|,A],|,Closed folder[],Two";
    QTest::newRow("renamed") << "rename" << "One,Open folder[Renamed,|,Nested[Notes],B],|,Closed folder[],Two";
    QTest::newRow("subfolder changed too") << "nested" << "One,Open folder[A,|,Nested[],B,Notes],|,Closed folder[],Two";
    QTest::newRow("everything at once") << "all" << "One,Open folder[B,X,Y,Nested[Notes],|],|,Closed folder[],Two";
}

void tst_VelBookmarkModel::folderChanged()
{
    QFETCH(QString, edit);
    QFETCH(QString, outline);

    Setup s;
    QVERIFY2(s.dir.isValid(), qPrintable(s.dir.errorString()));
    QCOMPARE(modelOutline(s.model.get()), QString::fromLatin1(fixtureOutline));
    const QPersistentModelIndex notes = s.at(QStringLiteral("/1/2/0"));
    // Taken in the comment column to check that the column survives as well as the row when rows
    // are arranged anew.
    const QPersistentModelIndex nested = s.at(QStringLiteral("/1/2"), VelBookmarkModel::CommentColumn);
    const QPersistentModelIndex a = s.at(QStringLiteral("/1/0"));
    const QPersistentModelIndex two = s.at(QStringLiteral("/4"));

    // Another part of the program edits through the handles and announces the folder.
    VelBookmarkGroup folder = s.manager->findByAddress(QStringLiteral("/1")).toGroup();
    VelBookmarkGroup inner = s.manager->findByAddress(QStringLiteral("/1/2")).toGroup();
    const VelBookmark first = folder.first();
    if (edit == QLatin1String("add front")) {
        const VelBookmark added = folder.addBookmark(QStringLiteral("New"), QUrl(QStringLiteral("https://example.org/new")), QString());
        // New bookmarks are added at the end. A null handle as the second argument means "after
        // nothing", which puts the item at the front.
        folder.moveBookmark(added, VelBookmark());
    } else if (edit == QLatin1String("add end")) {
        folder.addBookmark(QStringLiteral("New"), QUrl(QStringLiteral("https://example.org/new")), QString());
    } else if (edit == QLatin1String("remove")) {
        folder.deleteBookmark(first);
    } else if (edit == QLatin1String("reverse")) {
        // Moves the items after the first to the front one by one. From A,|,Nested,B this gives
        // |,A,Nested,B, then Nested,|,A,B and finally B,Nested,|,A.
        for (VelBookmark item = folder.next(first); !item.isNull();) {
            // Has to be read before the move: once the item is at the front, what follows it is an
            // item that was already handled, and the loop wouldn't end.
            const VelBookmark following = folder.next(item);
            folder.moveBookmark(item, VelBookmark());
            item = following;
        }
    } else if (edit == QLatin1String("rename")) {
        // The copy is needed because first is const. It is a second handle on the same element, so
        // the title changes in the document.
        VelBookmark(first).setFullText(QStringLiteral("Renamed"));
    } else if (edit == QLatin1String("nested")) {
        // Adding an item that already has a place moves it there. Notes leaves Nested and ends up
        // after B, so two folders change while /1 alone is announced.
        folder.addBookmark(inner.first());
    } else {
        // Mixes removal, addition and moves. Without A the folder is |,Nested,B; with B in front
        // it is B,|,Nested. X and Y are added at the end and moved behind B, giving
        // B,X,Y,|,Nested, and the separator then goes behind Nested.
        folder.deleteBookmark(first);
        const VelBookmark separator = folder.first();
        const VelBookmark b = folder.next(inner);
        folder.moveBookmark(b, VelBookmark());
        const VelBookmark x = folder.addBookmark(QStringLiteral("X"), QUrl(), QString());
        const VelBookmark y = folder.addBookmark(QStringLiteral("Y"), QUrl(), QString());
        folder.moveBookmark(x, b);
        folder.moveBookmark(y, x);
        folder.moveBookmark(separator, inner);
    }

    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy dataChanged(s.model.get(), &QAbstractItemModel::dataChanged);
    // Until this call the model knows nothing of the edits above. It must work out the difference
    // by itself, and the file is written here too, as the outline check below shows.
    s.manager->emitChanged(folder);

    QCOMPARE(resets.count(), 0);
    QVERIFY(!dataChanged.isEmpty());
    QCOMPARE(modelOutline(s.model.get()), outline);
    QCOMPARE(fileOutline(s.path), outline);

    // Rows that are still there keep their persistent indexes, wherever they went.
    QVERIFY(nested.isValid());
    QCOMPARE(nested.column(), int(VelBookmarkModel::CommentColumn));
    QCOMPARE(QModelIndex(nested).siblingAtColumn(0).data().toString(), QStringLiteral("Nested"));
    // Compares the address the model gives with the one the handle finds from its element, so a
    // row attached to the wrong item would be noticed.
    QCOMPARE(nested.data(VelBookmarkModel::AddressRole).toString(), nested.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>().address());
    QVERIFY(two.isValid());
    QCOMPARE(two.row(), 4);
    QVERIFY(notes.isValid());
    QCOMPARE(notes.data().toString(), QStringLiteral("Notes"));
    QCOMPARE(notes.data(VelBookmarkModel::AddressRole).toString(), notes.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>().address());
    // These two edits delete A, so its index must become invalid. In the others A is renamed,
    // shifted or left alone, and the index must follow it.
    const bool aRemoved = edit == QLatin1String("remove") || edit == QLatin1String("all");
    QCOMPARE(a.isValid(), !aRemoved);
    if (!aRemoved)
        QCOMPARE(a.data(VelBookmarkModel::AddressRole).toString(), a.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>().address());
}

// The model hears the manager's announcement of its own edits as well. It must recognize them,
// since its rows are already up to date.
void tst_VelBookmarkModel::ownEditsAreNotRefreshedAgain()
{
    Setup s;
    QSignalSpy dataChanged(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy layout(s.model.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(s.manager.get(), &VelBookmarkManager::changed);
    QVERIFY(s.model->setData(s.at(QStringLiteral("/1/0")), QStringLiteral("A2")));
    QCOMPARE(changed.count(), 1);
    // One signal from setData() itself. A second one would mean that the model had refreshed the
    // folder again on hearing the announcement.
    QCOMPARE(dataChanged.count(), 1);

    std::unique_ptr<QMimeData> data(s.model->mimeData(rowsAt(s, {QStringLiteral("/0")})));
    QVERIFY(s.model->dropMimeData(data.get(), Qt::MoveAction, 0, 0, s.at(QStringLiteral("/1"))));
    QCOMPARE(changed.count(), 2);
    // Still 1 after the move: neither a data change nor a layout change may follow, in contrast to
    // folderChanged(), where the edit comes from outside and a refresh is expected.
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(layout.count(), 0);
}

void tst_VelBookmarkModel::secondModelFollows()
{
    Setup s;
    // Declared after the Setup, so it is destroyed before the manager it uses. It learns of edits
    // made through the first model from the manager's announcements alone.
    VelBookmarkModel other(s.manager.get());
    QAbstractItemModelTester otherTester(&other, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(modelOutline(&other), QString::fromLatin1(fixtureOutline));
    const QPersistentModelIndex b = other.indexForAddress(QStringLiteral("/1/3"));
    const QPersistentModelIndex notes = other.indexForAddress(QStringLiteral("/1/2/0"));

    QVERIFY(s.model->setData(s.at(QStringLiteral("/1/3")), QStringLiteral("B2")));
    QCOMPARE(b.data().toString(), QStringLiteral("B2"));

    std::unique_ptr<QMimeData> data(s.model->mimeData(rowsAt(s, {QStringLiteral("/1/0"), QStringLiteral("/4")})));
    QVERIFY(s.model->dropMimeData(data.get(), Qt::MoveAction, 0, 0, s.at(QStringLiteral("/1/2"))));
    // A comes from /1 and Two from the root, both landing in front of Notes. That makes Notes row
    // 2 of Nested, while B2 moves up from row 3 to 2 because A is gone.
    const QString outline = QStringLiteral("One,Open folder[|,Nested[A,Two,Notes],B2],|,Closed folder[]");
    QCOMPARE(modelOutline(s.model.get()), outline);
    QCOMPARE(modelOutline(&other), outline);
    QVERIFY(b.isValid());
    QCOMPARE(b.row(), 2);
    QVERIFY(notes.isValid());
    QCOMPARE(notes.row(), 2);

    std::unique_ptr<QMimeData> urls = std::make_unique<QMimeData>();
    urls->setUrls({QUrl(QStringLiteral("https://example.net/z"))});
    QVERIFY(s.model->dropMimeData(urls.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    QCOMPARE(modelOutline(&other), modelOutline(s.model.get()));
}

void tst_VelBookmarkModel::rootChangedWithoutNewDocument()
{
    // A change announced for the whole tree that kept the document: rows that
    // stay keep their indexes.
    Setup s;
    const QPersistentModelIndex notes = s.at(QStringLiteral("/1/2/0"));
    const QPersistentModelIndex two = s.at(QStringLiteral("/4"));
    VelBookmarkGroup root = s.manager->root();
    // Without One, the root rows move up by one. Nested, which was /1/2, is now found at /0/2, and
    // Two goes from row 4 to 3.
    root.deleteBookmark(s.manager->findByAddress(QStringLiteral("/0")));
    VelBookmarkGroup inner = s.manager->findByAddress(QStringLiteral("/0/2")).toGroup();
    inner.addBookmark(QStringLiteral("Deep"), QUrl(), QString());

    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    // Without a folder, the whole tree is announced. Because the document is still the same, the
    // model must compare and update in place, at each depth, instead of resetting.
    s.manager->emitChanged();
    QCOMPARE(resets.count(), 0);
    const QString outline = QStringLiteral("Open folder[A,|,Nested[Notes,Deep],B],|,Closed folder[],Two");
    QCOMPARE(modelOutline(s.model.get()), outline);
    QVERIFY(notes.isValid());
    QCOMPARE(notes.data(VelBookmarkModel::AddressRole).toString(), QStringLiteral("/0/2/0"));
    QCOMPARE(two.row(), 3);

    // A folder moved into another one keeps its row and the rows below it.
    const QPersistentModelIndex nested = s.at(QStringLiteral("/0/2"));
    VelBookmarkGroup closed = s.manager->findByAddress(QStringLiteral("/2")).toGroup();
    // Takes Nested out of Open folder and into Closed folder, now at /2. Its row must be carried
    // over with what is below it, so that Notes is found at /2/0/0.
    closed.addBookmark(inner);
    s.manager->emitChanged();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(modelOutline(s.model.get()), QStringLiteral("Open folder[A,|,B],|,Closed folder[Nested[Notes,Deep]],Two"));
    QCOMPARE(nested.data(VelBookmarkModel::AddressRole).toString(), QStringLiteral("/2/0"));
    QCOMPARE(notes.data(VelBookmarkModel::AddressRole).toString(), QStringLiteral("/2/0/0"));

    // An address that leads nowhere makes the whole tree looked at.
    root.deleteBookmark(s.manager->findByAddress(QStringLiteral("/3")));
    // Emitted directly to hand the model an address no row matches. Leaving it aside would keep
    // the deleted Two on show, so the model has to fall back to checking the complete tree.
    Q_EMIT s.manager->changed(QStringLiteral("/77/3"));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(modelOutline(s.model.get()), QStringLiteral("Open folder[A,|,B],|,Closed folder[Nested[Notes,Deep]]"));
    QVERIFY(!two.isValid());
    QVERIFY(notes.isValid());
}

void tst_VelBookmarkModel::documentReplaced()
{
    Setup s;
    QVERIFY2(s.dir.isValid(), qPrintable(s.dir.errorString()));
    QCOMPARE(s.model->rowCount(s.at(QStringLiteral("/1"))), 4);

    QSignalSpy aboutToReset(s.model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    // Another program rewrites the file with another document type, which
    // no change in place can give: the manager reads it into a new document.
    QSaveFile file(s.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE xbel SYSTEM \"other.dtd\"><xbel><bookmark href=\"https://example.org/z\"><title>Z</title></bookmark>"
               "<folder><title>F</title><separator/></folder></xbel>");
    QVERIFY(file.commit());
    // The manager notices the file through the event loop, not during the commit. The macro keeps
    // processing events until the reset arrives or its time runs out.
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(modelOutline(s.model.get()), QStringLiteral("Z,F[|]"));
    // The handles in the model must come from the new document. Old ones could still look right
    // but would lead edits into a document that is no longer saved.
    QVERIFY(s.model->bookmark(s.at(QStringLiteral("/0"))) == s.manager->findByAddress(QStringLiteral("/0")));

    // Edits after the reset go to the new document.
    QVERIFY(s.model->setData(s.at(QStringLiteral("/1")), QStringLiteral("G")));
    QCOMPARE(fileOutline(s.path), QStringLiteral("Z,G[|]"));
    // Saving the edit rewrites the file the manager is watching. Its own write must not be taken
    // for one by another program, which would reset the model again.
    QCOMPARE(resets.count(), 1);
}

void tst_VelBookmarkModel::managerDestroyed()
{
    Setup s;
    QCOMPARE(s.model->rowCount(), 5);
    QSignalSpy resets(s.model.get(), &QAbstractItemModel::modelReset);
    // The manager goes first, against the usual order, while the model and its checker live on.
    // The model must let go of its handles and become empty with one reset.
    s.manager.reset();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(s.model->manager(), nullptr);
    QCOMPARE(s.model->rowCount(), 0);
    QVERIFY(!s.model->hasChildren());
    // With no manager there is no root folder to drop into, so even the empty part of a view stops
    // accepting drops.
    QVERIFY(!s.model->flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));

    // Starting without a manager must end in the same state as losing one.
    VelBookmarkModel empty(nullptr);
    QAbstractItemModelTester tester(&empty, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(empty.rowCount(), 0);
}

void tst_VelBookmarkModel::viewKeepsItsState()
{
    Setup s;
    // Declared after the Setup, so the view goes away before the model it shows.
    QTreeView view;
    view.setModel(s.model.get());
    view.expand(s.at(QStringLiteral("/1")));
    view.expand(s.at(QStringLiteral("/1/2")));
    view.selectionModel()->select(s.at(QStringLiteral("/1/2/0")), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate keeps the selection on Notes while the current row becomes Two, so the two can be
    // checked apart from each other.
    view.selectionModel()->setCurrentIndex(s.at(QStringLiteral("/4")), QItemSelectionModel::NoUpdate);
    view.show();

    // Another part of the program reorders the folder and moves the selected
    // bookmark out of its subfolder.
    VelBookmarkGroup folder = s.manager->findByAddress(QStringLiteral("/1")).toGroup();
    VelBookmarkGroup inner = s.manager->findByAddress(QStringLiteral("/1/2")).toGroup();
    // Starts from A,|,Nested,B. Nested goes to the front, Notes is taken out of it and placed
    // right behind, and New is added last: Nested,Notes,A,|,B,New.
    folder.moveBookmark(inner, VelBookmark());
    folder.moveBookmark(inner.first(), inner);
    folder.addBookmark(QStringLiteral("New"), QUrl(QStringLiteral("https://example.org/new")), QString());
    s.manager->emitChanged(folder);

    QCOMPARE(modelOutline(s.model.get()), QStringLiteral("One,Open folder[Nested[],Notes,A,|,B,New],|,Closed folder[],Two"));
    QVERIFY(view.isExpanded(s.at(QStringLiteral("/1"))));
    // /1/0 is Nested in its new place. It is empty now, but the view still remembers it as
    // expanded because its persistent index followed the row.
    QVERIFY(view.isExpanded(s.at(QStringLiteral("/1/0"))));
    // Row 1 is Notes, which changed both its parent and its row. The next check makes sure that
    // the selection moved along and didn't spread to other rows.
    QVERIFY(view.selectionModel()->isRowSelected(1, s.at(QStringLiteral("/1"))));
    QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view.currentIndex(), s.at(QStringLiteral("/4")));
}

// Checks row lookup over 50,000 bookmarks in 500 folders. It creates the manager and model itself,
// without the model checker that Setup attaches.
void tst_VelBookmarkModel::largeTree()
{
    const int folders = 500;
    const int perFolder = 100;
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(largeFixture(folders, perFolder));
    file.close();

    VelBookmarkManager manager(path);
    VelBookmarkModel model(&manager);
    QCOMPARE(model.rowCount(), folders);
    int rows = 0;
    for (int f = 0; f < folders; ++f) {
        const QModelIndex folder = model.index(f, 0);
        QVERIFY(model.hasChildren(folder));
        const int count = model.rowCount(folder);
        QCOMPARE(count, perFolder);
        for (int b = 0; b < count; ++b) {
            const QModelIndex index = model.index(b, VelBookmarkModel::LocationColumn, folder);
            // A round trip for each bookmark: the index must lead back to the folder and the row
            // it was made from. A plain condition replaces the macro, which would otherwise run
            // for each of the 50,000 rows.
            if (index.parent() != folder || index.row() != b)
                QFAIL("row lookup is inconsistent");
            ++rows;
        }
    }
    QCOMPARE(rows, folders * perFolder);
    // Positions start at 0, so the last bookmark is number 99 in folder 499, and its title and
    // address must name the same place.
    const QModelIndex last = model.index(perFolder - 1, 0, model.index(folders - 1, 0));
    QCOMPARE(last.data().toString(), QStringLiteral("Bookmark 499.99"));
    QCOMPARE(last.data(VelBookmarkModel::AddressRole).toString(), QStringLiteral("/499/99"));
    QCOMPARE(model.indexForAddress(QStringLiteral("/250/50")).data().toString(), QStringLiteral("Bookmark 250.50"));

    // A change in one folder updates that folder alone.
    VelBookmarkGroup group = manager.findByAddress(QStringLiteral("/250")).toGroup();
    group.deleteBookmark(group.first());
    // Taken after the deletion but before it is announced, in a folder the change doesn't touch.
    // It must still be valid once the model has updated folder 250 from 100 rows to 99.
    const QPersistentModelIndex kept = model.indexForAddress(QStringLiteral("/499/99"));
    manager.emitChanged(group);
    QCOMPARE(model.rowCount(model.index(250, 0)), perFolder - 1);
    QVERIFY(kept.isValid());
}

// Supplies main() with the application object that the view and the pixmaps need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_VelBookmarkModel)
#include "tst_velbookmarkmodel.moc"
