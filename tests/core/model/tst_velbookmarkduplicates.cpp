/*
 * Checks which spellings of an address count as the same one, and how bookmarks sharing an address
 * are collected from a nested tree. The table test compares two normalized strings with each
 * other, so a row fixes whether two spellings meet and not what the normalized form looks like.
 * The search test reduces the returned groups to id attributes, which pins both the order of the
 * groups and the order inside them.
 */
#include "modeltestutil.h"

#include "velbookmarkduplicates.h"
#include "velbookmarkgroup.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_VelBookmarkDuplicates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAddress_data();
    void sameAddress();
    void find();
};

void tst_VelBookmarkDuplicates::sameAddress_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("identical") << u"https://a.example/x"_s << u"https://a.example/x"_s << true;
    QTest::newRow("host case") << u"https://A.Example/x"_s << u"https://a.example/x"_s << true;
    QTest::newRow("scheme case") << u"HTTPS://a.example/x"_s << u"https://a.example/x"_s << true;
    // 443 is the port https uses anyway, so writing it out must not split an address in two; 8443
    // further down must.
    QTest::newRow("default port") << u"https://a.example:443/x"_s << u"https://a.example/x"_s << true;
    QTest::newRow("http default port") << u"http://a.example:80/"_s << u"http://a.example/"_s << true;
    QTest::newRow("empty path") << u"https://a.example"_s << u"https://a.example/"_s << true;
    QTest::newRow("dot segments") << u"https://a.example/a/./b/../c"_s << u"https://a.example/a/c"_s << true;
    // Differs in the case of the hex digits, so %7e and %7E have to meet.
    QTest::newRow("percent case") << u"https://a.example/%7e%2f"_s << u"https://a.example/%7E%2F"_s << true;
    QTest::newRow("international host") << u"https://bücher.example/"_s << u"https://xn--bcher-kva.example/"_s << true;
    QTest::newRow("other port") << u"https://a.example:8443/x"_s << u"https://a.example/x"_s << false;
    // Case is ignored in scheme and host but kept in the path, where a server may tell x from X.
    QTest::newRow("path case") << u"https://a.example/X"_s << u"https://a.example/x"_s << false;
    QTest::newRow("trailing slash of a path") << u"https://a.example/x/"_s << u"https://a.example/x"_s << false;
    QTest::newRow("query") << u"https://a.example/?q=1"_s << u"https://a.example/?q=2"_s << false;
    QTest::newRow("fragment") << u"https://a.example/#a"_s << u"https://a.example/#b"_s << false;
    QTest::newRow("scheme") << u"http://a.example/"_s << u"https://a.example/"_s << false;
    QTest::newRow("file") << u"file:///home/u/a.pdf"_s << u"file:///home/u/a.pdf"_s << true;
}

void tst_VelBookmarkDuplicates::sameAddress()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    const QString na = VelBookmarkDuplicates::normalizedUrl(QUrl(a));
    const QString nb = VelBookmarkDuplicates::normalizedUrl(QUrl(b));
    // Two empty results would compare equal and let a row that expects a match pass without any
    // address behind it.
    QVERIFY(!na.isEmpty());
    QCOMPARE(na == nb, same);
}

void tst_VelBookmarkDuplicates::find()
{
    // a2 sits two folders deep and matches a1 after normalizing: lower-case scheme and host, port
    // 443 dropped, empty path read as a slash. n1 has an empty href and n2 has none; they must not
    // be reported as duplicates of each other.
    QDomDocument doc = parseXml(QString::fromUtf8(
        "<xbel>\n"
        " <bookmark id='a1' href='https://a.example/'><title>A</title></bookmark>\n"
        " <bookmark id='n1' href=''><title>no address</title></bookmark>\n"
        " <folder><title>F</title>\n"
        "  <bookmark id='b1' href='https://b.example/x'/>\n"
        "  <folder><bookmark id='a2' href='HTTPS://A.EXAMPLE:443'/></folder>\n"
        "  <separator/>\n"
        "  <bookmark id='u1' href='https://unique.example/'/>\n"
        " </folder>\n"
        " <bookmark id='n2'><title>no address either</title></bookmark>\n"
        " <bookmark id='b2' href='https://b.example/x'/>\n"
        " <bookmark id='a3' href='https://a.example/'/>\n"
        "</xbel>\n"));
    const QList<QList<VelBookmark>> groups = VelBookmarkDuplicates::find(VelBookmarkGroup(doc.documentElement()));
    QList<QStringList> ids;
    for (const QList<VelBookmark> &group : groups) {
        QStringList g;
        for (const VelBookmark &b : group)
            g << b.internalElement().attribute(u"id"_s);
        ids << g;
    }
    // Groups follow the document order of their first member, so a1 leads b1 even though a3 comes
    // after b2. u1 occurs once and forms no group.
    QCOMPARE(ids, (QList<QStringList>{{u"a1"_s, u"a2"_s, u"a3"_s}, {u"b1"_s, u"b2"_s}}));
    // Searches folder F by itself. It holds b1, a2 and u1, whose partners lie outside, so nothing
    // is reported.
    QVERIFY(VelBookmarkDuplicates::find(VelBookmarkGroup(elementWithId(doc, u"a1"_s).parentNode().toElement().firstChildElement(u"folder"_s))).isEmpty());
}

QTEST_GUILESS_MAIN(tst_VelBookmarkDuplicates)
#include "tst_velbookmarkduplicates.moc"
