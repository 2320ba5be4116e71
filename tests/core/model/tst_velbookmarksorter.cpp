/*
 * Checks that sorting a bookmark folder yields the right order for each tested key and direction,
 * and that a bookmark's added date is read from the right place. Each test is a data table plus a
 * function that Qt Test runs once per row. The sorting rows share one XML folder, parsed afresh
 * for each run, and compare the result as a list of element ids. The date rows carry their own
 * small XML snippets instead.
 */
#include "modeltestutil.h"

#include "velbookmarkgroup.h"
#include "velbookmarksorter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// b<n>: a bookmark with title, href and, as given, visits and dates.
// The separator s1 splits the folder into two sections.
QString fixture()
{
    // Document order is b10, fz, b9, bx, fa, b2, s1, c2, c1, and rows with ties or missing values
    // rely on it. Moving an entry or changing a value here can therefore alter the expected lists
    // of several rows.
    return QString::fromUtf8(
        "<xbel>\n"
        " <bookmark id='b10' href='https://Zeta.example/'><title>item 10</title>\n"
        "  <info><metadata owner='http://www.velbookmarks.org'><visit_count>2</visit_count><time_visited>300</time_visited><time_added>50</time_added></metadata></info></bookmark>\n"
        " <folder id='fz' added='2020-01-01T00:00:00Z'><title>zoo</title></folder>\n"
        " <bookmark id='b9' href='https://alpha.example/'><title>Item 9</title>\n"
        "  <info><metadata owner='http://www.velbookmarks.org'><visit_count>7</visit_count><time_visited>100</time_visited></metadata></info></bookmark>\n"
        " <bookmark id='bx' href='https://beta.example/'><title>item 9</title></bookmark>\n"
        " <folder id='fa'><title>Apples</title></folder>\n"
        " <bookmark id='b2' added='2019-05-05T00:00:00Z' href='https://gamma.example/'><title>item 2</title>\n"
        "  <info><metadata owner='http://www.velbookmarks.org'><visit_count>7</visit_count><time_visited>200</time_visited></metadata></info></bookmark>\n"
        " <separator id='s1'/>\n"
        " <bookmark id='c2' href='https://b.example/'><title>B</title></bookmark>\n"
        " <bookmark id='c1' href='https://a.example/'><title>a</title></bookmark>\n"
        "</xbel>\n");
}

// Reduces the items to their id attributes, so a failed comparison shows readable names. An
// element without an id would give an empty string.
QStringList ids(const QList<VelBookmark> &items)
{
    QStringList result;
    for (const VelBookmark &item : items)
        result << item.internalElement().attribute(u"id"_s);
    return result;
}
}

class tst_VelBookmarkSorter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its table by the _data suffix, so both must be renamed together.
    void sorted_data();
    void sorted();
    void dateAdded_data();
    void dateAdded();
};

void tst_VelBookmarkSorter::sorted_data()
{
    // The enums travel as plain ints and are cast back in sorted(). Column names and types must
    // match the QFETCH calls there.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Separators stay; numbers by value; letter case aside; equal names keep their order.
    QTest::newRow("name") << int(VelBookmarkSorter::ByName) << int(Qt::AscendingOrder)
                          << QStringList{u"fa"_s, u"b2"_s, u"b9"_s, u"bx"_s, u"b10"_s, u"fz"_s, u"s1"_s, u"c1"_s, u"c2"_s};
    // Not the ascending list reversed: b9 and bx tie on "item 9" when case is ignored, so b9 stays
    // ahead of bx in both directions.
    QTest::newRow("name, descending") << int(VelBookmarkSorter::ByName) << int(Qt::DescendingOrder)
                                      << QStringList{u"fz"_s, u"b10"_s, u"b9"_s, u"bx"_s, u"b2"_s, u"fa"_s, u"s1"_s, u"c2"_s, u"c1"_s};
    // Folders have no address: last, in their order.
    QTest::newRow("address") << int(VelBookmarkSorter::ByAddress) << int(Qt::AscendingOrder)
                             << QStringList{u"b9"_s, u"bx"_s, u"b2"_s, u"b10"_s, u"fz"_s, u"fa"_s, u"s1"_s, u"c1"_s, u"c2"_s};
    // Never visited comes last in either order; equal counts keep their order.
    QTest::newRow("visits, most first") << int(VelBookmarkSorter::ByVisitCount) << int(Qt::DescendingOrder)
                                        << QStringList{u"b9"_s, u"b2"_s, u"b10"_s, u"fz"_s, u"bx"_s, u"fa"_s, u"s1"_s, u"c2"_s, u"c1"_s};
    // b10 has 2 visits and leads; b9 and b2 have 7 each and follow in document order. fz, bx and
    // fa carry no count and close the section.
    QTest::newRow("visits, fewest first") << int(VelBookmarkSorter::ByVisitCount) << int(Qt::AscendingOrder)
                                          << QStringList{u"b10"_s, u"b9"_s, u"b2"_s, u"fz"_s, u"bx"_s, u"fa"_s, u"s1"_s, u"c2"_s, u"c1"_s};
    // The visit times are 300 for b10, 200 for b2 and 100 for b9, so these three lead in that
    // order.
    QTest::newRow("last visit, recent first") << int(VelBookmarkSorter::ByLastVisit) << int(Qt::DescendingOrder)
                                              << QStringList{u"b10"_s, u"b2"_s, u"b9"_s, u"fz"_s, u"bx"_s, u"fa"_s, u"s1"_s, u"c2"_s, u"c1"_s};
    // Dates from the private item or from the attribute, folders' too; undated ones last.
    QTest::newRow("date added") << int(VelBookmarkSorter::ByDateAdded) << int(Qt::AscendingOrder)
                                << QStringList{u"b10"_s, u"b2"_s, u"fz"_s, u"b9"_s, u"bx"_s, u"fa"_s, u"s1"_s, u"c2"_s, u"c1"_s};
}

void tst_VelBookmarkSorter::sorted()
{
    QFETCH(int, key);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    QDomDocument doc = parseXml(fixture());
    const VelBookmarkGroup root(doc.documentElement());
    // The snapshot must be taken before the sort, or a change to the tree would go unnoticed.
    const QString before = serialized(doc);
    QCOMPARE(ids(VelBookmarkSorter::sorted(root, VelBookmarkSorter::Key(key), Qt::SortOrder(order))), expected);
    // Only an order is given: the tree stays as it was.
    QCOMPARE(serialized(doc), before);
}

void tst_VelBookmarkSorter::dateAdded_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QDateTime>("expected");
    // 86400 seconds is one day after the epoch, 2 January 1970 UTC, which cannot be confused with
    // the 2001 attribute.
    QTest::newRow("private item wins") << u"<bookmark added='2001-01-01T00:00:00Z'><info><metadata owner='http://www.velbookmarks.org'><time_added>86400</time_added></metadata></info></bookmark>"_s
                                      << QDateTime::fromSecsSinceEpoch(86400);
    QTest::newRow("attribute") << u"<bookmark added='2001-02-03T04:05:06Z'/>"_s << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    QTest::newRow("not a number falls back") << u"<bookmark added='2001-02-03T04:05:06Z'><info><metadata owner='http://www.velbookmarks.org'><time_added>soon</time_added></metadata></info></bookmark>"_s
                                            << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // A default QDateTime is invalid, which marks the rows where no date can be read.
    QTest::newRow("none") << u"<bookmark/>"_s << QDateTime();
    QTest::newRow("garbage attribute") << u"<bookmark added='yesterday'/>"_s << QDateTime();
}

void tst_VelBookmarkSorter::dateAdded()
{
    QFETCH(QString, xml);
    QFETCH(QDateTime, expected);
    QDomDocument doc = parseXml(xml);
    // Starts as true, so the rows without a date pass only if dateAdded() itself sets it to false.
    bool ok = true;
    const QDateTime added = VelBookmark(doc.documentElement()).dateAdded(&ok);
    QCOMPARE(ok, expected.isValid());
    QCOMPARE(added, expected);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_VelBookmarkSorter)
#include "tst_velbookmarksorter.moc"
