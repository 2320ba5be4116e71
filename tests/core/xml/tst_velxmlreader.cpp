/*
 * Checks VelXmlReader against Qt's own parser, which serves as the reference: whatever the reader
 * accepts, Qt must accept too and read as the same tree. The reader may decline input that Qt
 * takes, but must then leave its target alone. The same checks run over hand-written edge cases
 * and generated documents, and a similar loop over damaged copies of generated ones. Fixed seeds
 * make the random input repeatable. A last test looks at memory instead of content: equal names
 * and short values share one buffer.
 */
#include "domcompare.h"
#include "xml/velxmlreader_p.h"
#include "xml/velxmltree_p.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QTest>

namespace
{

// Qt's own reading of the same bytes, as the manager did before.
QDomDocument parsedByQt(const QByteArray &data, bool *ok)
{
    QDomDocument doc(QStringLiteral("xbel"));
    *ok = doc.setContent(data);
    return doc;
}

// The light tree read from the same bytes is the DOM's, and copies back
// into a document node for node.
void checkTree(const QByteArray &data, const QDomDocument &reference)
{
    VelXmlTree tree;
    // The reader has separate targets for documents and trees. The callers come here only after
    // the document was accepted, so a refusal now means that the two disagree.
    QVERIFY2(VelXmlReader::read(data, &tree), "the tree declines what the document reader takes");
    QVERIFY2(tree == VelXmlTree::fromDom(reference), data.constData());
    QDomDocument copy;
    copy.appendChild(tree.toDom(copy, tree.root(), true));
    QVERIFY(VelXmlTree::fromDom(copy) == tree);
}

// A document read both ways must be the same tree; a declined one leaves the
// target alone.
void checkAgainstQt(const QByteArray &data, bool expectAccepted)
{
    // The document type name is a marker. If the reader declines, the name must still be there and
    // no node may have been added, even when the fault lies near the end of the input.
    QDomDocument fast(QStringLiteral("untouched"));
    const bool accepted = VelXmlReader::read(data, &fast);
    bool qtOk = false;
    const QDomDocument reference = parsedByQt(data, &qtOk);
    if (!accepted) {
        QCOMPARE(fast.doctype().name(), QStringLiteral("untouched"));
        QVERIFY(!fast.hasChildNodes());
    } else {
        // The rule runs one way only: declining what Qt accepts is allowed, accepting what Qt
        // refuses is not.
        QVERIFY2(qtOk, "accepted what Qt refuses");
        const QString diff = DomCompare::compare(fast, reference);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        checkTree(data, reference);
    }
    // The same promise for a tree: after a refusal its one node must still be there under its old
    // name.
    VelXmlTree untouched;
    untouched.append(-1, QDomNode::ElementNode, QStringLiteral("untouched"));
    if (!accepted) {
        QVERIFY(!VelXmlReader::read(data, &untouched));
        QCOMPARE(untouched.name(0), QStringLiteral("untouched"));
    }
    // Compared last, so that a difference from Qt is reported before a mere change in what the
    // reader takes.
    QCOMPARE(accepted, expectAccepted);
}

// Bookmark-like documents with every construct the reader takes, in random
// mixtures, sizes and depths.
class Generator
{
public:
    // The seed fixes the whole document, so a failing one can be built again from its number.
    explicit Generator(quint32 seed)
        : m_random(seed)
    {
    }

    // The order matters: a declaration is only valid at the very start, after nothing but a byte
    // order mark, so white space and comments come after it. Any draw yields well-formed XML that
    // the reader is expected to take.
    QByteArray document()
    {
        QByteArray out;
        if (chance(2))
            out += "\xef\xbb\xbf";
        if (chance(4) != 0) {
            static const char *const declarations[] = {
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                "<?xml version='1.0'?>",
                "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>",
                "<?xml  version = \"1.0\"   standalone='no' ?>",
            };
            out += declarations[chance(4)];
        }
        out += space();
        if (chance(3) == 0)
            out += "<!-- before -->\n<?host some data?>\n";
        // One document in four has no document type. The other forms have a name and at most
        // identifiers, never an internal subset, since the reader declines those.
        switch (chance(4)) {
        case 0:
            out += "<!DOCTYPE xbel>";
            break;
        case 1:
            out += "<!DOCTYPE xbel PUBLIC \"+//IDN example.org//DTD XML Bookmark Exchange Language 1.0//EN//XML\" "
                   "\"http://example.org/dtd/xbel-1.0.dtd\">";
            break;
        case 2:
            out += "<!DOCTYPE xbel SYSTEM 'local.dtd' >";
            break;
        default:
            break;
        }
        out += space();
        out += "<xbel version=\"1.0\" xmlns:bookmark=\"http://example.org/bookmark\">";
        folder(&out, 0);
        out += "</xbel>";
        if (chance(2))
            out += "\n<!-- after -->\n<?tail?>";
        out += space();
        return out;
    }

private:
    // Gives 0 to n - 1, so as a condition chance(2) holds half the time and chance(4) three times
    // in four. As an index its argument must equal the length of the array; after adding an entry
    // to one, raise the number in the call.
    int chance(int n) { return int(m_random.bounded(n)); }

    QByteArray space()
    {
        // The empty entry matters: without it the documents would never have two pieces of markup
        // directly next to each other.
        static const char *const spaces[] = {"", "\n", " ", "\r\n ", "\t", "\n\n  "};
        return spaces[chance(6)];
    }

    QByteArray text()
    {
        // No piece starts with a closing angle bracket, so the one made of two closing brackets
        // can be followed by any other without forming the sequence that is forbidden in text.
        // Several pieces are nothing but white space in some form, to try when such text is
        // dropped.
        static const char *const pieces[] = {
            "Plain title",
            "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x9a",
            "a &amp; b &lt;c&gt; &quot;q&quot; &apos;",
            "&#65;&#x42;&#x1F600;&#160;",
            " spaced  out ",
            "line\r\nbreaks\rand\nmore",
            "tab\there",
            "\xc2\xa0",
            "&#32;",
            "\xe2\x80\x8b",
            "]]",
            "a > b",
            "\xe3\x80\x80",
        };
        return pieces[chance(13)];
    }

    QByteArray attributeValue()
    {
        static const char *const values[] = {
            "https://example.org/?a=1&amp;b=2", "", "yes", "tab\tand\nline\r\nend", "&#9;&#10;&#13;",
            "caf\xc3\xa9", "]]>", "it's",
        };
        return values[chance(8)];
    }

    void folder(QByteArray *out, int depth)
    {
        // Up to 11 items directly below the root and up to 5 in a folder. Zero is possible and
        // leaves the folder with only its title.
        const int items = chance(depth == 0 ? 12 : 6);
        for (int i = 0; i < items; ++i) {
            *out += space();
            switch (chance(8)) {
            case 0:
                // Ends the recursion: folders nest at most six deep below the root. At depth 6
                // this case falls through and writes a bookmark instead.
                if (depth < 6) {
                    *out += "<folder folded=\"no\"><title>";
                    *out += text();
                    *out += "</title>";
                    folder(out, depth + 1);
                    *out += "</folder >";
                    break;
                }
                [[fallthrough]];
            case 1:
            case 2: {
                const QByteArray value = attributeValue();
                // One of the values contains an apostrophe and none a double quote, so a value
                // with an apostrophe goes in double quotes and the rest in single ones. A new
                // value holding both would break the document.
                const char quote = value.contains('\'') ? '"' : '\'';
                *out += "<bookmark href=";
                *out += quote + value + quote;
                *out += chance(2) ? " added=\"2024-01-01\">" : ">";
                *out += "<title>";
                *out += text();
                *out += "</title><info><metadata owner=\"http://example.org\"><bookmark:icon name=\"www\"/>"
                        "</metadata></info>";
                if (chance(2))
                    *out += "<desc>" + text() + "</desc>";
                *out += "</bookmark>";
                break;
            }
            case 3:
                *out += "<separator/>";
                break;
            // Two hyphens in a row are not allowed inside a comment, so they are pulled apart.
            case 4:
                *out += "<!--" + text().replace("--", "- -").replace("&", "+") + "-->";
                break;
            // Inside the section the text is literal, so an ampersand escape stays as written,
            // while in the text right after it the same escape is decoded. No piece contains the
            // full end mark; two closing brackets before it simply remain content.
            case 5:
                *out += "<desc><![CDATA[" + text() + "]]>" + text() + "</desc>";
                break;
            case 6:
                *out += "<?pi" + QByteArray(chance(2) ? " data " : "") + "?>";
                break;
            default:
                *out += text();
                break;
            }
        }
        *out += space();
    }

    // Every draw comes from this one generator and moves it on. One more or one fewer call to
    // chance therefore changes the rest of the document for every seed.
    QRandomGenerator m_random;
};

}

class tst_VelXmlReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void edgeFiles_data();
    void edgeFiles();
    void generated();
    void mutated();
    void sharedNames();
};

// Each construct on both sides of the line: read here, or left to Qt.
void tst_VelXmlReader::edgeFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    // Tells what the reader does, not whether the input is valid. XML 1.1, Latin-1 and an internal
    // subset are marked false although they are legal XML.
    QTest::addColumn<bool>("accepted");

    const auto row = [](const char *name, const QByteArray &data, bool accepted) {
        QTest::newRow(name) << data << accepted;
    };
    // Encodings and the declaration.
    row("bare root", "<xbel/>", true);
    row("declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xbel/>", true);
    row("declaration, odd spacing", "<?xml  version = '1.0'  encoding='utf-8'  standalone=\"yes\" ?>\n<xbel/>", true);
    row("declaration, standalone no", "<?xml version=\"1.0\" standalone=\"no\"?><xbel/>", true);
    row("byte order mark", "\xef\xbb\xbf<?xml version=\"1.0\"?><xbel/>", true);
    row("xml 1.1", "<?xml version=\"1.1\"?><xbel/>", false);
    row("latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><xbel>caf\xe9</xbel>", false);
    row("declaration without version", "<?xml encoding=\"UTF-8\"?><xbel/>", false);
    row("declaration out of order", "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><xbel/>", false);
    row("declaration not first", " <?xml version=\"1.0\"?><xbel/>", false);
    // The length is given because the text holds zero bytes; made from the bare literal, the array
    // would end at the first of them.
    row("utf-16", QByteArray("\xff\xfe<\0x\0/\0>\0", 10), false);
    // A lead byte without its continuation, a slash spelled in two bytes, the surrogate U+D800 in
    // three, and a three-byte sequence with its last byte missing: each has to be refused by the
    // decoding itself, as the markup around it is sound.
    row("invalid utf-8", "<xbel>\xc3\x28</xbel>", false);
    row("overlong utf-8", "<xbel>\xc0\xaf</xbel>", false);
    row("encoded surrogate", "<xbel>\xed\xa0\x80</xbel>", false);
    row("truncated utf-8", "<xbel>\xe2\x82</xbel>", false);
    // Characters.
    row("control character", "<xbel>a\x01</xbel>", false);
    row("control character in attribute", "<xbel a=\"\x02\"/>", false);
    row("U+FFFE", "<xbel>\xef\xbf\xbe</xbel>", false);
    // The second character is U+10FFFF, the last one Unicode has. The reference to 0x110000
    // further down is the first value beyond it.
    row("supplementary characters", "<xbel>\xf0\x9f\x93\x9a \xf4\x8f\xbf\xbf</xbel>", true);
    row("character references", "<xbel>&#65;&#x42;&#x1f4da;&#x85;</xbel>", true);
    row("reference to a control character", "<xbel>&#1;</xbel>", false);
    row("reference to a surrogate", "<xbel>&#xd800;</xbel>", false);
    row("reference beyond Unicode", "<xbel>&#x110000;</xbel>", false);
    row("predefined entities", "<xbel a=\"&lt;&gt;&amp;&quot;&apos;\">&lt;&gt;&amp;&quot;&apos;</xbel>", true);
    row("undeclared entity", "<xbel>&nbsp;</xbel>", false);
    row("bare ampersand", "<xbel>a & b</xbel>", false);
    // White space in text.
    row("white space only text dropped", "<xbel> \n\t<a> </a>\r\n</xbel>", true);
    // Dropping goes by Unicode's idea of white space, not by the four characters XML names, and it
    // makes no difference whether the character is written directly or as a reference. The zero
    // width space is not white space in Unicode and stays.
    row("no-break space dropped", "<xbel><a>\xc2\xa0</a><b>&#160;</b></xbel>", true);
    row("wide spaces dropped", "<xbel><a>\xe2\x80\x83\xe3\x80\x80\xc2\x85</a></xbel>", true);
    row("zero width space kept", "<xbel><a>\xe2\x80\x8b</a></xbel>", true);
    row("white space CDATA kept", "<xbel><a><![CDATA[  ]]></a><b><![CDATA[]]></b></xbel>", true);
    row("text around CDATA", "<xbel>x<![CDATA[<y>&amp;]]>z</xbel>", true);
    // Both a carriage return alone and one with a line feed are read as a single line feed. The
    // row covers text, a comment, an instruction and a CDATA section, as each of them needs this.
    row("line ends", "<xbel>a\r\nb\rc\n<!--d\r\ne--><?p f\rg?><![CDATA[h\r\ni]]></xbel>", true);
    row("]]> in text", "<xbel>a]]>b</xbel>", false);
    row("]] and > apart", "<xbel>a]] >b]]&gt;</xbel>", true);
    // Attributes.
    row("attribute normalisation", "<xbel a=\"x\ty\nz\r\nw\rv\" b=\"&#9;&#10;&#13;\"/>", true);
    row("attribute quotes", "<xbel a='\"' b=\"'\" c=''/>", true);
    row("duplicate attribute", "<xbel a=\"1\" a=\"2\"/>", false);
    row("< in attribute", "<xbel a=\"<\"/>", false);
    row("attributes without space", "<xbel a=\"1\"b=\"2\"/>", false);
    row("unquoted attribute", "<xbel a=1/>", false);
    // The prefix q is bound to no namespace and is accepted all the same: prefixes are only part
    // of the name here.
    row("prefixed names", "<xbel xmlns:bookmark=\"u\" bookmark:x=\"1\"><bookmark:icon/><q:undeclared q:a=\"\"/></xbel>",
        true);
    // Names.
    row("names with punctuation", "<x-y.z_1 a.b-c_d=\"\"/>", true);
    row("non-ASCII name", "<xbel><caf\xc3\xa9/></xbel>", false);
    row("two colons", "<a:b:c/>", false);
    row("leading colon", "<:a/>", false);
    row("name starting with a digit", "<1a/>", false);
    // Structure.
    row("mismatched end tag", "<xbel><a></b></xbel>", false);
    row("unclosed root", "<xbel><a/>", false);
    row("end tag with space", "<xbel></xbel >", true);
    row("text after the root", "<xbel/>x", false);
    row("two roots", "<xbel/><xbel/>", false);
    row("no root", "<!-- nothing -->", false);
    row("empty", "", false);
    row("text before the root", "x<xbel/>", false);
    // Comments and processing instructions.
    row("comments and instructions around the root",
        "<!--a--><?p x?>\n<xbel><!----><?q?><?r  ?></xbel><!--b--><?s t ?>", true);
    row("-- in comment", "<xbel><!-- a -- b --></xbel>", false);
    // The last hyphen of the text and the first of the end mark form a pair, which is as forbidden
    // here as in the middle of a comment.
    row("comment ending in -", "<xbel><!-- a ---></xbel>", false);
    // The target merely begins like the declaration. The reader has to look at the whole name
    // before it treats the line as one.
    row("instruction named like the declaration", "<?xml-stylesheet href='a.css'?><xbel/>", true);
    row("reserved instruction target", "<xbel><?XmL x?></xbel>", false);
    row("instruction without space", "<xbel><?p#?></xbel>", false);
    row("CDATA outside the root", "<![CDATA[x]]><xbel/>", false);
    // The document type.
    row("document type", "<!DOCTYPE xbel><xbel/>", true);
    row("document type, public", "<!-- c --><!DOCTYPE xbel PUBLIC \"-//A//B//EN\" 'x.dtd'><xbel/>", true);
    row("document type, system", "<!DOCTYPE xbel SYSTEM \"x.dtd\" ><xbel/>", true);
    row("document type, empty identifiers", "<!DOCTYPE xbel PUBLIC \"\" \"\"><xbel/>", true);
    row("document type, prefixed name", "<!DOCTYPE x:a><x:a/>", false);
    row("document type, < in identifier", "<!DOCTYPE a SYSTEM \"a<b\"><a/>", false);
    row("internal subset", "<!DOCTYPE xbel [ <!ELEMENT xbel ANY> ]><xbel/>", false);
    row("internal subset with entity", "<!DOCTYPE xbel [ <!ENTITY e \"x\"> ]><xbel>&e;</xbel>", false);
    row("two document types", "<!DOCTYPE a><!DOCTYPE b><a/>", false);
    row("document type after the root", "<xbel/><!DOCTYPE xbel>", false);
}

void tst_VelXmlReader::edgeFiles()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    checkAgainstQt(data, accepted);
}

void tst_VelXmlReader::generated()
{
    for (quint32 seed = 1; seed <= 200; ++seed) {
        const QByteArray data = Generator(seed).document();
        checkAgainstQt(data, true);
        // A failed check returns from the helper only, so the loop has to ask for itself. Without
        // this it would run on through all seeds; the message gives the seed and the text needed
        // to repeat the case.
        if (QTest::currentTestFailed()) {
            qWarning("seed %u: %s", seed, data.constData());
            return;
        }
    }
}

// Damaged variants of the generated documents: each is declined or read
// exactly as Qt reads it.
void tst_VelXmlReader::mutated()
{
    static const char *const insertions[] = {"<", "&", "]]>", "--", "\x01", "\xc3", "\"", "/>", "</a>", "<!DOCTYPE x>",
                                             "&#0;", "<?xml?>", " a=\"1\"", ":"};
    // A fixed seed places the same damage at the same spots in every run. The documents come from
    // seeds 1000 to 3999, apart from those used by generated().
    QRandomGenerator random(42);
    int declined = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray data = Generator(round + 1000).document();
        // The root element is written in every document, so the size is never 0 and bounded() has
        // a valid range.
        const qsizetype at = random.bounded(int(data.size()));
        // One round in three cuts out 1 to 4 bytes, possibly through the middle of a UTF-8
        // sequence or a tag; near the end fewer may be left to cut. The other rounds insert a
        // fragment.
        if (round % 3 == 0)
            data.remove(at, 1 + random.bounded(4));
        else
            data.insert(at, insertions[random.bounded(int(std::size(insertions)))]);

        QDomDocument fast(QStringLiteral("untouched"));
        if (!VelXmlReader::read(data, &fast)) {
            ++declined;
            QVERIFY(!fast.hasChildNodes());
            continue;
        }
        bool qtOk = false;
        const QDomDocument reference = parsedByQt(data, &qtOk);
        QVERIFY2(qtOk, data.constData());
        const QString diff = DomCompare::compare(fast, reference);
        QVERIFY2(diff.isEmpty(), qPrintable(diff + QLatin1Char('\n') + QString::fromUtf8(data)));
        checkTree(data, reference);
    }
    // Most damage is noticed; some (a removed title letter) is harmless.
    QVERIFY(declined > 1000);
}

void tst_VelXmlReader::sharedNames()
{
    QDomDocument doc;
    QVERIFY(VelXmlReader::read("<xbel><bookmark href=\"a\" owner=\"o\"/><bookmark href=\"b\" owner=\"o\"/></xbel>", &doc));
    QDomElement first = doc.documentElement().firstChildElement();
    QDomElement second = first.nextSiblingElement();
    QCOMPARE(second.tagName(), first.tagName());
    // Equal text was shown above; this compares addresses. The same pointer means that both
    // strings share one buffer instead of holding a copy each, and constData() is used because it
    // never detaches.
    QCOMPARE(first.tagName().constData(), second.tagName().constData());
    QCOMPARE(first.attributeNode(QStringLiteral("href")).name().constData(),
             second.attributeNode(QStringLiteral("href")).name().constData());
    // Short values too; different ones stay apart.
    QCOMPARE(first.attribute(QStringLiteral("owner")).constData(), second.attribute(QStringLiteral("owner")).constData());
    QCOMPARE(second.attribute(QStringLiteral("href")), QStringLiteral("b"));
}

QTEST_GUILESS_MAIN(tst_VelXmlReader)
#include "tst_velxmlreader.moc"
