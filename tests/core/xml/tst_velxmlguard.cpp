/*
 * Runs VelXmlGuard::check on documents built in memory and compares its verdict, and in most tests
 * the reason text, with the expected one. The data functions fill tables of documents with an
 * expected depth or Result, and the test of the same base name runs once per row. The builders
 * nested and bookmarkFile supply deep and realistic input, so that a limit can be tried from both
 * sides: the largest value that passes and the first that does not. Apart from the test mode
 * switched on at the start, the tests share no state.
 */
#include "xml/velxmlguard_p.h"

#include <QStandardPaths>
#include <QStringEncoder>
#include <QTest>

using VelXmlGuard::Result;

namespace
{

// The innermost element lies exactly depth levels down. The root is the first level, so both loops
// start at 1: nested(3) is xbel around two folders, and a depth of 1 or less gives the bare root.
// A caller that passes its own open tag must pass the matching close tag.
QByteArray nested(int depth, const QByteArray &open = "<folder>", const QByteArray &close = "</folder>")
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>";
    // Reserves one pair of tags more than is written, plus room for the root's end tag, so that
    // 100,000 levels are appended without repeated reallocation.
    out.reserve(out.size() + depth * (open.size() + close.size()) + 16);
    for (int i = 1; i < depth; ++i)
        out += open;
    for (int i = 1; i < depth; ++i)
        out += close;
    out += "</xbel>\n";
    return out;
}

// Each bookmark adds a branch of the same depth to a single folder, so from one bookmark upwards
// the count changes the size but not the nesting. Attribute values and titles hold escaped markup,
// and each title a three-byte UTF-8 character. With no bookmarks the result is still well-formed:
// a folder with only its title and the comment.
QByteArray bookmarkFile(int bookmarks)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n"
                     "<xbel xmlns:mime=\"http://www.example.org/standards/shared-mime-info\" "
                     "xmlns:bookmark=\"http://www.example.org/standards/desktop-bookmarks\">\n"
                     " <folder folded=\"no\" toolbar=\"yes\">\n  <title>Toolbar &amp; more</title>\n";
    for (int i = 0; i < bookmarks; ++i) {
        out += "  <bookmark href=\"https://example.com/p?a=1&amp;b=&quot;2&quot;&gt;\">\n"
               "   <title>Page \xe2\x80\x94 " + QByteArray::number(i) + " a &lt;b&gt; c</title>\n"
               "   <info>\n    <metadata owner=\"http://www.example.org\">\n"
               "     <bookmark:icon name=\"favicon\"/>\n    </metadata>\n"
               "    <metadata owner=\"http://www.example.com\">\n     <visit_count>3</visit_count>\n"
               "    </metadata>\n   </info>\n  </bookmark>\n  <separator/>\n";
    }
    out += "  <!-- a comment -->\n </folder>\n</xbel>\n";
    return out;
}

} // namespace

class tst_VelXmlGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void depth_data();
    void depth();
    void deepInputIsRefused_data();
    void deepInputIsRefused();
    void entityDeclarations_data();
    void entityDeclarations();
    void entityExpansion_data();
    void entityExpansion();
    void otherEncodings_data();
    void otherEncodings();
    void realFilesAreAccepted();
};

void tst_VelXmlGuard::initTestCase()
{
    // Qt Test calls this before any other slot, data functions included, so standard paths point
    // to test locations from the start and the user's own files stay out of reach.
    QStandardPaths::setTestModeEnabled(true);
}

// Three levels of nesting allowed: each row is accepted at 3 and refused at
// 2 when it truly nests 3 deep, or accepted at 2 when its markup only looks
// deeper.
void tst_VelXmlGuard::depth_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The smallest limit at which the row passes. The test tries this value and then one less, so
    // a guard that counts too many levels fails the first check and one that counts too few fails
    // the second.
    QTest::addColumn<int>("depth");

    QTest::newRow("plain") << QByteArray("<a><b><c/></b></a>") << 3;
    // An end tag has to bring the level down again. There are six elements here, but only c
    // reaches level 3; counting start tags alone would give 6.
    QTest::newRow("siblings") << QByteArray("<a><b/><b></b><b><c/></b><b/></a>") << 3;
    QTest::newRow("self-closing with space") << QByteArray("<a><b ><c /></b ></a>") << 3;
    QTest::newRow("comment") << QByteArray("<a><!-- <b><c><d> --><b/></a>") << 2;
    QTest::newRow("comment with dashes and gt") << QByteArray("<a><!-- -> > <x> -- --><b/></a>") << 2;
    // Of the four closing brackets the first two are content and the last two end the section. The
    // element b after it shows that scanning resumes at the right place and level.
    QTest::newRow("cdata") << QByteArray("<a><![CDATA[<b><c><d>]]]]><b/></a>") << 2;
    QTest::newRow("cdata containing tag ends") << QByteArray("<a><![CDATA[ ]> ]]><b/></a>") << 2;
    QTest::newRow("processing instruction") << QByteArray("<?pi <a><b><c> ?><a><?x <b>?><b/></a>") << 2;
    QTest::newRow("gt in double-quoted value") << QByteArray("<a x=\"<b><c>\"><b y=\"/\"/></a>") << 2;
    // The value of y holds a double quote, a slash and a closing angle bracket. None of them may
    // end the tag or start another quoted value: taken as self-closing, b would leave c at level
    // 2.
    QTest::newRow("gt in single-quoted value") << QByteArray("<a x='>'><b y='\"/>'><c/></b></a>") << 3;
    QTest::newRow("slash in value is not self-closing") << QByteArray("<a><b href=\"/x/\"><c/></b></a>") << 3;
    // The default value and the comment inside the subset both contain what looks like start tags.
    // Neither opens an element, so only a and b count.
    QTest::newRow("doctype with subset")
        << QByteArray("<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a x CDATA '<b><c>'><!-- <d> -->]><a><b/></a>") << 2;
    // The opening bracket in the public identifier must not start a subset, and the closing angle
    // bracket in either identifier must not end the declaration.
    QTest::newRow("doctype with ids")
        << QByteArray("<!DOCTYPE a PUBLIC \"-//x//[<a>\" 'y>.dtd'><a><b/></a>") << 2;
    QTest::newRow("text with gt") << QByteArray("<a> > &gt; ]]&gt; <b/></a>") << 2;
    // Three roots follow one another. The guard measures nesting and leaves it to others to ask
    // for a single root.
    QTest::newRow("end tags do not count") << QByteArray("<a></a><a></a><a><b></b></a>") << 2;
    QTest::newRow("utf-8 bom") << QByteArray("\xef\xbb\xbf<a><b><c/></b></a>") << 3;
}

void tst_VelXmlGuard::depth()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, depth);
    QString reason;
    QCOMPARE(VelXmlGuard::check(xml, depth, &reason), Result::Accepted);
    QVERIFY(reason.isEmpty());
    // One level less must be refused, and the reason has to name the limit that was applied: for a
    // row of depth 2 the text contains 1.
    QCOMPARE(VelXmlGuard::check(xml, depth - 1, &reason), Result::TooDeep);
    QVERIFY2(reason.contains(QString::number(depth - 1)), qPrintable(reason));
}

void tst_VelXmlGuard::deepInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("20,000 folders") << nested(20000);
    QTest::newRow("100,000 folders") << nested(100000);
    // Both attribute values hold a closing angle bracket, one with a slash before it. If b ended
    // the tag there, each folder would look self-closing and the depth would never grow.
    QTest::newRow("100,000 with attributes") << nested(100000, "<folder a='>' b=\"/>\">", "</folder>");
    QTest::newRow("just past the limit") << nested(VelXmlGuard::DefaultMaxDepth + 1);
    // An opening folder tag takes 8 bytes and the text before the first one 45, so the cut at
    // 800,000 falls inside the last of about 99,995 opening tags. No end tag is left, and the
    // depth must be noticed without one.
    QTest::newRow("unclosed") << nested(100000).left(100000 * 8);
}

void tst_VelXmlGuard::deepInputIsRefused()
{
    QFETCH(QByteArray, xml);
    QString reason;
    QCOMPARE(VelXmlGuard::check(xml, VelXmlGuard::DefaultMaxDepth, &reason), Result::TooDeep);
    QVERIFY2(reason.contains(QString::number(VelXmlGuard::DefaultMaxDepth)), qPrintable(reason));
    // The other side of the boundary: exactly the permitted depth passes, while the row just past
    // the limit has a single level more.
    QCOMPARE(VelXmlGuard::check(nested(VelXmlGuard::DefaultMaxDepth)), Result::Accepted);
}

void tst_VelXmlGuard::entityDeclarations_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Result>("result");

    // Three references to e. With the 4,000-byte value of the first row they expand to 12,000
    // bytes, which stays within the budget for a document of that size.
    const QByteArray body = "<xbel><title>&e;&e;&e;</title></xbel>";
    QTest::newRow("internal entity") << "<!DOCTYPE xbel [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>" + body
                                     << Result::Accepted;
    // The attribute default, the comment and the instruction all contain a closing bracket or the
    // pair that ends a subset. The subset must run on past them to its real end, and declaring a
    // plain internal entity after them is no reason to refuse.
    QTest::newRow("after other declarations")
        << "<?xml version='1.0'?><!-- c --><!DOCTYPE xbel SYSTEM 'x.dtd' [\n <!ELEMENT xbel ANY>\n"
           " <!ATTLIST xbel a CDATA '>]'>\n <!-- ]> -->\n <?pi ]>?>\n <!ENTITY e 'v'>\n]>" + body
        << Result::Accepted;
    QTest::newRow("external entity") << "<!DOCTYPE xbel [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + body
                                     << Result::EntityDeclaration;
    // An acceptable first declaration must not settle the verdict. Every declaration has to be
    // looked at, here up to the one with a public identifier.
    QTest::newRow("external entity after an internal one")
        << "<!DOCTYPE xbel [<!ENTITY f 'v'><!ENTITY e PUBLIC '-//x//y' 'http://example.org/e'>]>" + body
        << Result::EntityDeclaration;
    QTest::newRow("parameter entity") << QByteArray("<!DOCTYPE xbel [<!ENTITY % p 'x'>]><xbel/>")
                                      << Result::EntityDeclaration;
    // Parameter entities are refused even when nothing refers to them. Tabs around the percent
    // sign are as good as spaces, so matching one fixed spelling would miss this one.
    QTest::newRow("unused parameter entity after a general one")
        << QByteArray("<!DOCTYPE xbel [<!ENTITY e 'v'>\n<!ENTITY\t%\tp 'x'>]><xbel>&e;</xbel>") << Result::EntityDeclaration;
    QTest::newRow("in a comment of the subset") << QByteArray("<!DOCTYPE xbel [<!-- <!ENTITY e 'v'> -->]><xbel/>")
                                                << Result::Accepted;
    QTest::newRow("in a quoted id") << QByteArray("<!DOCTYPE xbel SYSTEM '[<!ENTITY e \"v\">]'><xbel/>")
                                    << Result::Accepted;
    QTest::newRow("in content") << QByteArray("<xbel><!-- <!DOCTYPE x [<!ENTITY e 'v'>]> --><![CDATA[<!ENTITY]]>"
                                              "<title>&lt;!ENTITY</title></xbel>")
                                << Result::Accepted;
    QTest::newRow("doctype without subset") << QByteArray("<!DOCTYPE xbel><xbel>&amp;</xbel>") << Result::Accepted;
}

void tst_VelXmlGuard::entityDeclarations()
{
    QFETCH(QByteArray, xml);
    QFETCH(Result, result);
    QString reason;
    QCOMPARE(VelXmlGuard::check(xml, VelXmlGuard::DefaultMaxDepth, &reason), result);
    // Holds in both directions: a refusal gives a reason, and acceptance leaves the string empty.
    QCOMPARE(reason.isEmpty(), result == Result::Accepted);
}

void tst_VelXmlGuard::entityExpansion_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Result>("result");

    const auto declared = [](const QByteArray &declarations, const QByteArray &content) -> QByteArray {
        return "<!DOCTYPE xbel [" + declarations + "]><xbel>" + content + "</xbel>";
    };
    const QByteArray kilobyte = "<!ENTITY e \"" + QByteArray(1000, 'x') + "\">";
    // 1,105 bytes may expand to 16 times that, 17,680.
    QTest::newRow("10 references of 1,000 bytes") << declared(kilobyte, QByteArray("&e;").repeated(10)) << Result::Accepted;
    QTest::newRow("20 references of 1,000 bytes") << declared(kilobyte, QByteArray("&e;").repeated(20)) << Result::EntityExpansion;

    // Large enough for the absolute limit to apply: 1 MiB.
    const QByteArray padding = "<!--" + QByteArray(70000, ' ') + "-->";
    const QByteArray kibibyte = "<!ENTITY e \"" + QByteArray(1024, 'x') + "\">";
    // 1,024 references of 1,024 bytes make 1,048,576 bytes, which still passes. One more reference
    // makes 1,049,600.
    QTest::newRow("exactly 1 MiB") << declared(kibibyte, padding + QByteArray("&e;").repeated(1024)) << Result::Accepted;
    QTest::newRow("1 KiB above 1 MiB") << declared(kibibyte, padding + QByteArray("&e;").repeated(1025))
                                       << Result::EntityExpansion;

    // Each level repeats the one before ten times: l1 is 30 bytes long, l2 is 300, and l9 comes to
    // 3,000,000,000.
    QByteArray laughs = "<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    QTest::newRow("nested amplification") << declared(laughs, "&l9;") << Result::EntityExpansion;
    // d199 stands for 2 to the power of 199 bytes. A 64-bit sum that wrapped would come out as 0
    // and pass, so the count must stop growing once it is over the limit.
    QByteArray doubling = "<!ENTITY d0 \"x\">";
    for (int i = 1; i < 200; ++i)
        doubling += "<!ENTITY d" + QByteArray::number(i) + " \"" + QByteArray("&d" + QByteArray::number(i - 1) + ";").repeated(2) + "\">";
    QTest::newRow("doubling past any integer") << declared(doubling, "&d199;") << Result::EntityExpansion;
    // Deeper than any call stack would take, expanding to one byte.
    QByteArray chain = "<!ENTITY c0 \"x\">";
    for (int i = 1; i < 100000; ++i)
        chain += "<!ENTITY c" + QByteArray::number(i) + " \"&c" + QByteArray::number(i - 1) + ";\">";
    QTest::newRow("chain of 100,000 entities") << declared(chain, "&c99999;") << Result::Accepted;
    // Expanding a leads to b and back to a without end. No size can be worked out, and the verdict
    // is the same as for one that is too large.
    QTest::newRow("cycle") << declared("<!ENTITY a \"&b;\"><!ENTITY b \"x&a;\">", "&a;") << Result::EntityExpansion;
    // Here d is reached twice, through b and through c, but never from itself. Meeting an entity
    // again is not a cycle, and the total is only 4 bytes.
    QTest::newRow("diamond") << declared("<!ENTITY a \"&b;&c;\"><!ENTITY b \"&d;\"><!ENTITY c \"&d;\"><!ENTITY d \"dd\">", "&a;")
                             << Result::Accepted;

    QTest::newRow("references in comments, CDATA and instructions do not count")
        << declared(kilobyte, "<!--" + QByteArray("&e;").repeated(100) + "--><![CDATA[" + QByteArray("&e;").repeated(100)
                                  + "]]><?pi " + QByteArray("&e;").repeated(100) + "?>")
        << Result::Accepted;
    QTest::newRow("references in attribute values count")
        << declared(kilobyte, "<bookmark href=\"" + QByteArray("&e;").repeated(20) + "\"/>") << Result::EntityExpansion;
    // Both references spell the letter e, which is also the name of the declared entity. They
    // stand for one character each and must not be charged 1,000 bytes.
    QTest::newRow("character references are not entities")
        << declared(kilobyte, QByteArray("&#101;&#x65;").repeated(1000)) << Result::Accepted;
    QTest::newRow("declared but not used") << declared("<!ENTITY e \"" + QByteArray(100000, 'x') + "\">", "e") << Result::Accepted;
    // XML keeps the first of two declarations with the same name. So e is one byte and the total
    // 20; with the second value it would be 20,000 and too much for this document.
    QTest::newRow("the first declaration counts")
        << declared("<!ENTITY e \"x\">" + kilobyte, QByteArray("&e;").repeated(20)) << Result::Accepted;

    // The parser copies a declared default into every element it applies to.
    const QByteArray bigDefault = "<!ATTLIST bookmark x CDATA \"" + QByteArray(256 * 1024, 'x') + "\">";
    // 262,144 bytes in each of 4,000 elements come to 1,048,576,000 bytes, although the content
    // has no entity reference at all.
    QTest::newRow("a default copied into 4,000 elements")
        << declared(bigDefault, QByteArray("<bookmark/>").repeated(4000)) << Result::EntityExpansion;
    QTest::newRow("a fixed default copied into 4,000 elements")
        << declared("<!ATTLIST bookmark x CDATA #FIXED '" + QByteArray(256 * 1024, 'x') + "'>",
                    QByteArray("<bookmark href=\"u\"></bookmark>").repeated(4000))
        << Result::EntityExpansion;
    QTest::newRow("a default for elements that are not there")
        << declared(bigDefault, QByteArray("<folder/>").repeated(4000)) << Result::Accepted;
    QTest::newRow("a small default on a few elements")
        << declared("<!ATTLIST bookmark x CDATA \"yes\" y (a|b) \"a\" z CDATA #IMPLIED>", QByteArray("<bookmark/>").repeated(100))
        << Result::Accepted;
    QTest::newRow("a default that refers to an entity")
        << declared(kilobyte + "<!ATTLIST bookmark x CDATA \"&e;\">", QByteArray("<bookmark/>").repeated(40))
        << Result::EntityExpansion;
    // The document has about 2,400 bytes, so sixteen times that is about 38,000. References and
    // defaults add 20,000 each: together they exceed it, while the next row drops the defaults by
    // using folders and stays below.
    QTest::newRow("defaults and references share the budget")
        << declared(kilobyte + "<!ATTLIST bookmark x CDATA \"" + QByteArray(1000, 'y') + "\">",
                    QByteArray("&e;").repeated(20) + QByteArray("<bookmark/>").repeated(20))
        << Result::EntityExpansion;
    QTest::newRow("each half alone is within the budget")
        << declared(kilobyte + "<!ATTLIST bookmark x CDATA \"" + QByteArray(1000, 'y') + "\">",
                    QByteArray("&e;").repeated(20) + QByteArray("<folder/>").repeated(20))
        << Result::Accepted;
}

// The expansion is computed from the declarations, without building it.
void tst_VelXmlGuard::entityExpansion()
{
    QFETCH(QByteArray, xml);
    QFETCH(Result, result);
    QString reason;
    QCOMPARE(VelXmlGuard::check(xml, VelXmlGuard::DefaultMaxDepth, &reason), result);
    if (result == Result::EntityExpansion)
        QVERIFY2(reason.startsWith(QLatin1String("Entity expansion refused")), qPrintable(reason));
    else
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
}

// Markup in an encoding that is not ASCII-compatible is seen as the parser
// will see it, not as raw bytes.
void tst_VelXmlGuard::otherEncodings_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Result>("result");

    const QString deep = QString::fromLatin1(nested(VelXmlGuard::DefaultMaxDepth + 1));
    // Reading the UTF-8 bytes as Latin-1 turns each three-byte character into three separate ones.
    // That alters the titles but no markup, which is all this row depends on.
    const QString shallow = QString::fromLatin1(bookmarkFile(3));
    const QString entity = QStringLiteral("<!DOCTYPE xbel [<!ENTITY e 'v'>]><xbel>&e;</xbel>");
    const QString expansion = QStringLiteral("<!DOCTYPE xbel [<!ENTITY e '%1'>]><xbel>%2</xbel>")
                                  .arg(QString(1000, u'x'), QStringLiteral("&e;").repeated(100));
    const auto encoded = [](QStringConverter::Encoding encoding, const QString &text, bool bom) {
        QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        // The encoder returns a proxy that does its work on conversion, so the conversion to bytes
        // has to happen while the encoder still exists.
        return QByteArray(encoder(text));
    };
    QTest::newRow("utf-16le deep") << encoded(QStringConverter::Utf16LE, deep, true) << Result::TooDeep;
    // The text itself declares UTF-8 and there is no byte order mark, so only the pattern of zero
    // bytes at the start tells that this is UTF-16.
    QTest::newRow("utf-16be deep, no bom") << encoded(QStringConverter::Utf16BE, deep, false) << Result::TooDeep;
    QTest::newRow("utf-32le deep") << encoded(QStringConverter::Utf32LE, deep, true) << Result::TooDeep;
    QTest::newRow("utf-16 entity") << encoded(QStringConverter::Utf16LE, entity, true) << Result::Accepted;
    QTest::newRow("utf-16 expansion") << encoded(QStringConverter::Utf16LE, expansion, true) << Result::EntityExpansion;
    QTest::newRow("utf-16 shallow") << encoded(QStringConverter::Utf16LE, shallow, true) << Result::Accepted;

    QByteArray ebcdic = "<?xml version=\"1.0\" encoding=\"IBM037\"?>";
    QStringEncoder toEbcdic("IBM037");
    // Whether this encoding is available depends on how Qt was built; without it the row is left
    // out. The declaration stays in ASCII and replaces the one cut from the text. In the EBCDIC
    // body an opening angle bracket is the byte 0x4C, an L in ASCII, so a scan of the raw bytes
    // would find no tags.
    if (toEbcdic.isValid()) {
        QString body = deep;
        body.remove(0, body.indexOf(QStringLiteral("?>")) + 2);
        QTest::newRow("declared ebcdic, deep") << ebcdic + QByteArray(toEbcdic(body)) << Result::TooDeep;
    }
    QTest::newRow("declared latin-1, shallow")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><xbel><title>\xe9t\xe9</title></xbel>")
        << Result::Accepted;
}

void tst_VelXmlGuard::otherEncodings()
{
    QFETCH(QByteArray, xml);
    QFETCH(Result, result);
    QCOMPARE(VelXmlGuard::check(xml), result);
}

void tst_VelXmlGuard::realFilesAreAccepted()
{
    QString reason;
    QCOMPARE(VelXmlGuard::check(bookmarkFile(2000), VelXmlGuard::DefaultMaxDepth, &reason), Result::Accepted);
    QVERIFY(reason.isEmpty());
    QCOMPARE(VelXmlGuard::check(QByteArray()), Result::Accepted);
    // The guard does not judge whether input is well-formed. Empty input and stray markup pass,
    // and the parser is left to reject them.
    QCOMPARE(VelXmlGuard::check(QByteArray("not xml at all < > </ <!")), Result::Accepted);
    // xbel, folder, bookmark, info, metadata and the icon element: six levels.
    QCOMPARE(VelXmlGuard::check(bookmarkFile(1), 6), Result::Accepted);
    QCOMPARE(VelXmlGuard::check(bookmarkFile(1), 5), Result::TooDeep);
}

QTEST_GUILESS_MAIN(tst_VelXmlGuard)
#include "tst_velxmlguard.moc"
