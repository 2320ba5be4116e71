/*
 * Checks how an item's place in the XML tree becomes an address such as "/2/1/0", and how the
 * static string functions take such addresses apart. The document tests parse a fixture, find an
 * element by its id, wrap it in a handle and compare the address and position it reports. The
 * string tests need no document at all, because those functions work on the text of the address
 * alone. Functions ending in _data fill a table, and QTest runs the test of the same name once for
 * each row. No document is shared between tests, so they can run in any order.
 */
#include "velbookmark.h"
#include "velbookmarkgroup.h"

#include "modeltestutil.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Positions count separators, bookmarks and folders only. Under the root this gives sep 0,
// afterSep 1 and f 2, since title, info and the comment are passed over. Inside f the desc and
// other elements do not count either, so f0 is 0, f1 is 1 and f2 is 2.
const char tree[] = "<xbel id='root'>"
                    "<title>Root</title><info/>"
                    "<separator id='sep'/>"
                    "<bookmark id='afterSep'/>"
                    "<!-- not counted -->"
                    "<folder id='f'><title>F</title><desc/><other/>"
                    "<bookmark id='f0'/><folder id='f1'><bookmark id='f10'/></folder><bookmark id='f2'/>"
                    "</folder>"
                    "</xbel>";
}

class tst_VelAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void address_data();
    void address();
    void addressOutsideATree();
    void addressUnderForeignRoot();
    void addressInDeepChain();
    void staticOperations_data();
    void staticOperations();
    void commonParent_data();
    void commonParent();

private:
    // Replaced before each test function and data row; dropping the old object also removes its
    // directory from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VelAddress::initTestCase()
{
    // QTest calls this once before the first test, so later lookups of standard locations lead to
    // test directories and not to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelAddress::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
}

void tst_VelAddress::address_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("position");

    // The root has an empty address and, having no parent group, the position -1.
    QTest::newRow("root") << u"root"_s << QString() << -1;
    QTest::newRow("first item is a separator") << u"sep"_s << u"/0"_s << 0;
    QTest::newRow("after a separator") << u"afterSep"_s << u"/1"_s << 1;
    QTest::newRow("folder") << u"f"_s << u"/2"_s << 2;
    QTest::newRow("title, desc and other do not shift") << u"f0"_s << u"/2/0"_s << 0;
    QTest::newRow("nested folder") << u"f1"_s << u"/2/1"_s << 1;
    QTest::newRow("inside nested folder") << u"f10"_s << u"/2/1/0"_s << 0;
    QTest::newRow("after nested folder") << u"f2"_s << u"/2/2"_s << 2;
}

void tst_VelAddress::address()
{
    QFETCH(QString, id);
    QFETCH(QString, address);
    QFETCH(int, position);

    QDomDocument doc = parseXml(QString::fromLatin1(tree));
    const VelBookmark item(elementWithId(doc, id));
    QVERIFY(!item.isNull());
    QCOMPARE(item.address(), address);
    QCOMPARE(item.positionInParent(), position);
    // Skipped for the root, where the two overloads differ: the item reports -1, while the static
    // function reads an empty address as position 0.
    if (!address.isEmpty())
        QCOMPARE(VelBookmark::positionInParent(address), position);
}

void tst_VelAddress::addressOutsideATree()
{
    QDomDocument doc = parseXml(QString::fromLatin1(tree));
    QCOMPARE(VelBookmark().address(), u"ERROR"_s);
    QCOMPARE(VelBookmark().positionInParent(), -1);

    const VelBookmark detached(doc.createElement(u"bookmark"_s));
    QCOMPARE(detached.address(), u"ERROR"_s);
    QCOMPARE(detached.positionInParent(), -1);

    // Items of a detached folder inherit the mark.
    VelBookmarkGroup folder(elementWithId(doc, u"f"_s));
    // Has to be fetched while the folder is still in the document, as a search from doc would not
    // find it after the removal.
    const VelBookmark f0(elementWithId(doc, u"f0"_s));
    // Takes the folder out of the tree, but the handles keep its elements alive. f0 is still item
    // 0 of that folder, hence "ERROR/0" below.
    VelBookmarkGroup(doc.documentElement()).deleteBookmark(folder);
    QCOMPARE(folder.address(), u"ERROR"_s);
    QCOMPARE(f0.address(), u"ERROR/0"_s);

    // A child that is no item has no position.
    const VelBookmark title(elementWithId(doc, u"root"_s).firstChildElement(u"title"_s));
    QCOMPARE(title.positionInParent(), -1);
}

void tst_VelAddress::addressUnderForeignRoot()
{
    // The root has a parent node, the document, but no parent group.
    QDomDocument doc = parseXml(u"<bookmarks><bookmark id='a'/><folder><bookmark id='b'/></folder></bookmarks>"_s);
    // Only the prefix is compared, which leaves the rest of the text after the mark open.
    const QString rootAddress = VelBookmark(doc.documentElement()).address();
    QVERIFY2(rootAddress.startsWith(u"ERROR"_s), qPrintable(rootAddress));
    const QString a = VelBookmark(elementWithId(doc, u"a"_s)).address();
    const QString b = VelBookmark(elementWithId(doc, u"b"_s)).address();
    QVERIFY2(a.startsWith(u"ERROR"_s), qPrintable(a));
    QVERIFY2(b.startsWith(u"ERROR"_s), qPrintable(b));
    // The mark replaces the root part alone, and positions are still counted below it: a is item
    // 0, and b is item 0 of the folder at position 1.
    QVERIFY(a.endsWith(u"/0"_s));
    QVERIFY(b.endsWith(u"/1/0"_s));
}

void tst_VelAddress::addressInDeepChain()
{
    // Deep enough that one call per level could exhaust the stack, so the address has to be built
    // in a loop.
    const int depth = 100000;
    QDomDocument doc = parseXml(u"<xbel><bookmark/></xbel>"_s);
    QDomElement root = doc.documentElement();
    const QDomElement innermost = appendFolderChain(root, depth);
    const QString address = VelBookmark(innermost).address();
    // The bookmark takes position 0, so the outermost folder is "/1" and each of the 99999 folders
    // inside it adds "/0": 2 + 2 * 99999 = 200000 characters.
    QCOMPARE(address.size(), 2 + 2 * (depth - 1));
    QVERIFY(address.startsWith(u"/1/0/0"_s));
    QCOMPARE(address.count(u'/'), depth);
    // Comes before doc goes out of scope, so the levels are freed one by one and not as a single
    // nest of 100000.
    dismantleChain(root);
}

// The part after the last slash is the position and the part before it the parent. The previous
// address is empty at position 0, and the next one is the parent followed by the position plus
// one.
void tst_VelAddress::staticOperations_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");

    QTest::newRow("root") << QString() << 0 << QString() << QString() << u"/1"_s;
    QTest::newRow("top level") << u"/4"_s << 4 << QString() << u"/3"_s << u"/5"_s;
    QTest::newRow("first top level") << u"/0"_s << 0 << QString() << QString() << u"/1"_s;
    QTest::newRow("nested") << u"/4/7"_s << 7 << u"/4"_s << u"/4/6"_s << u"/4/8"_s;
    QTest::newRow("first nested") << u"/4/0"_s << 0 << u"/4"_s << QString() << u"/4/1"_s;
    QTest::newRow("deep") << u"/1/2/30"_s << 30 << u"/1/2"_s << u"/1/2/29"_s << u"/1/2/31"_s;
    // A last part that is no number, is empty or does not fit an int reads as 0. The next address
    // is then "/3/1", and there is no previous one.
    QTest::newRow("not a number") << u"/3/x"_s << 0 << u"/3"_s << QString() << u"/3/1"_s;
    QTest::newRow("trailing slash") << u"/3/"_s << 0 << u"/3"_s << QString() << u"/3/1"_s;
    QTest::newRow("too large") << u"/2/99999999999"_s << 0 << u"/2"_s << QString() << u"/2/1"_s;
    // The successor lies beyond the range of int, so the addition needs a wider type to give
    // 2147483648 and not a negative number.
    QTest::newRow("largest") << u"/2147483647"_s << 2147483647 << QString() << u"/2147483646"_s << u"/2147483648"_s;
    // With no slash to cut at, the whole text serves as both position and parent, so the next
    // address is "7/8".
    QTest::newRow("no slash") << u"7"_s << 7 << u"7"_s << u"7/6"_s << u"7/8"_s;
    QTest::newRow("error") << u"ERROR"_s << 0 << u"ERROR"_s << QString() << u"ERROR/1"_s;
    QTest::newRow("error path") << u"ERROR/2"_s << 2 << u"ERROR"_s << u"ERROR/1"_s << u"ERROR/3"_s;
}

void tst_VelAddress::staticOperations()
{
    QFETCH(QString, address);
    QFETCH(int, position);
    QFETCH(QString, parent);
    QFETCH(QString, previous);
    QFETCH(QString, next);

    QCOMPARE(VelBookmark::positionInParent(address), position);
    QCOMPARE(VelBookmark::parentAddress(address), parent);
    QCOMPARE(VelBookmark::previousAddress(address), previous);
    QCOMPARE(VelBookmark::nextAddress(address), next);
}

void tst_VelAddress::commonParent_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("siblings") << u"/0/1"_s << u"/0/2"_s << u"/0"_s;
    // Whole parts have to match, not characters: "/1" is a prefix of "/12" as text, yet the two
    // are siblings under the root.
    QTest::newRow("shared digit prefix") << u"/1"_s << u"/12"_s << QString();
    QTest::newRow("shared digit prefix deeper") << u"/3/1"_s << u"/3/10/2"_s << u"/3"_s;
    QTest::newRow("longer shared digit prefix") << u"/10/2"_s << u"/1/2"_s << QString();
    QTest::newRow("same") << u"/3/1/4"_s << u"/3/1/4"_s << u"/3/1/4"_s;
    QTest::newRow("ancestor second") << u"/3/1/4"_s << u"/3/1"_s << u"/3/1"_s;
    QTest::newRow("ancestor first") << u"/3/1"_s << u"/3/1/4"_s << u"/3/1"_s;
    QTest::newRow("root first") << QString() << u"/3"_s << QString();
    QTest::newRow("root second") << u"/3/2"_s << QString() << QString();
    QTest::newRow("both root") << QString() << QString() << QString();
    QTest::newRow("unrelated") << u"/0/5"_s << u"/1/5"_s << QString();
    // The mark wins from either side. An empty result here would wrongly name the root as the
    // common parent.
    QTest::newRow("error first") << u"ERROR"_s << u"/1"_s << u"ERROR"_s;
    QTest::newRow("error second") << u"/1"_s << u"ERROR"_s << u"ERROR"_s;
    QTest::newRow("error paths") << u"ERROR/0"_s << u"ERROR/1"_s << u"ERROR"_s;
}

void tst_VelAddress::commonParent()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    QCOMPARE(VelBookmark::commonParent(a, b), expected);
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_VelAddress)
#include "tst_veladdress.moc"
