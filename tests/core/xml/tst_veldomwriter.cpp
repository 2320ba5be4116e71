/*
 * Checks a DOM writer against the serialiser that Qt brings, byte for byte, over parsed,
 * hand-built and randomly generated trees. Qt writes attributes in an unstable order, so a
 * normaliser rewrites its output into sorted order first, and since that changes the document, the
 * writer under test has to run before it. Trees too deep for Qt's recursion are compared with text
 * assembled by hand. The last test covers the single-pass save: its bytes, namespace declarations,
 * warnings and depth must equal those of separate steps run one after another on an equal
 * document.
 */
#include "xml/veldomwriter_p.h"
#include "xml/velnamespacefixer_p.h"
#include "xml/velxmlguard_p.h"
#include "xml/velxmlloader_p.h"

#include <QDomDocument>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <utility>
#include <tuple>
#include <vector>

namespace
{

// Streaming a node uses Qt's fixed indent of 1, so the result compares with nodeToUtf8() at that
// indent only. Other indents go through save(). The flush moves what the stream still buffers into
// the string before it is returned.
QString streamed(const QDomNode &node)
{
    QString out;
    QTextStream stream(&out);
    stream << node;
    stream.flush();
    return out;
}

void removeAllAttributes(QDomElement &el)
{
    // The map reflects the element as it changes, so removing while counting through it would skip
    // entries. The attributes are therefore collected first. They are removed as nodes rather than
    // by name, because names can repeat when namespaces are involved.
    const QDomNamedNodeMap map = el.attributes();
    std::vector<QDomAttr> attrs;
    for (int i = 0; i < map.count(); ++i)
        attrs.push_back(map.item(i).toAttr());
    for (QDomAttr &attr : attrs)
        el.removeAttributeNode(attr);
}

// Qt writes attributes (and declared entities and notations) in hash order,
// which changes from process to process. To compare byte for byte, every
// element with several attributes gets a single marker attribute instead, and
// the marker in Qt's output is replaced by the attributes in sorted order,
// each written by Qt itself in that element's context.
class Normaliser
{
public:
    // Call after the writer has seen the document: this changes it.
    void prepare(const QDomNode &root)
    {
        // Gathers the elements before changing any of them. One attribute has only one possible
        // order, so elements with fewer than two are left alone.
        std::vector<QDomElement> elements;
        // Recursive, as is Qt's own output that gets normalised, so use it only on trees of modest
        // depth.
        std::function<void(const QDomNode &)> collect = [&](const QDomNode &node) {
            if (node.isElement() && node.attributes().count() > 1)
                elements.push_back(node.toElement());
            for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
                collect(child);
        };
        collect(root);
        for (QDomElement &el : elements) {
            // The number is the count of markers so far, which keeps names unique even if
            // prepare() runs more than once on one object.
            const QString marker = QStringLiteral("vel-attribute-marker-%1").arg(m_markers.size());
            // The sorted text has to be taken before the attributes are removed in the next step.
            // The search text includes the equals sign and quotes, so marker 1 does not match the
            // start of marker 10. It also includes the leading space, which the replacement brings
            // itself.
            m_markers.append({QLatin1Char(' ') + marker + QStringLiteral("=\"\""), sortedAttributes(el)});
            removeAllAttributes(el);
            el.setAttribute(marker, QString());
        }
    }

    // Works on its own copy of the text. Markers of elements outside the given output are simply
    // not found, so one prepared object serves the whole document and single nodes taken from it.
    QByteArray apply(QString qtOutput) const
    {
        for (const auto &marker : m_markers)
            qtOutput.replace(marker.first, marker.second);
        return sortDeclarations(qtOutput).toUtf8();
    }

private:
    // Builds the text that takes the marker's place: each attribute with a leading space, in
    // sorted order, with a namespace declaration after the first attribute that needs its prefix.
    static QString sortedAttributes(const QDomElement &el)
    {
        // One attribute as Qt wrote it, cut into parts, plus the values that decide the order. The
        // declaration is whatever followed the closing quote and is empty for an attribute without
        // a namespace.
        struct Chunk {
            QString name;
            QString assignment;
            QString declaration;
            QString prefix;
            QString value;
            QString uri;
        };
        std::vector<Chunk> chunks;
        const QDomNamedNodeMap map = el.attributes();
        for (int i = 0; i < map.count(); ++i) {
            // Qt writes a lone attribute as it does inside its element, but
            // declares its namespace prefix every time.
            const QDomAttr attr = map.item(i).toAttr();
            const QString text = streamed(attr);
            const qsizetype open = text.indexOf(QStringLiteral("=\""));
            // A quote inside the value is written as an entity, so the first plain quote after the
            // opening one ends the value. From x:one="1" xmlns:x="urn:x" the name is x:one, the
            // assignment runs to the quote after 1, and the rest is the declaration.
            const qsizetype close = text.indexOf(QLatin1Char('"'), open + 2);
            chunks.push_back({text.left(open), text.left(close + 1), text.mid(close + 1), attr.prefix(), attr.value(),
                              attr.namespaceURI()});
        }
        // Names repeat only with namespaces; then value and namespace decide.
        std::sort(chunks.begin(), chunks.end(), [](const Chunk &a, const Chunk &b) {
            return std::tie(a.name, a.value, a.uri) < std::tie(b.name, b.value, b.uri);
        });
        QString result;
        QStringList declared;
        for (const Chunk &chunk : chunks) {
            result += QLatin1Char(' ') + chunk.assignment;
            // Standing alone, two attributes with the prefix x each carry the declaration. In one
            // element it may appear once only, so the later copies are dropped.
            if (!chunk.declaration.isEmpty() && !declared.contains(chunk.prefix)) {
                declared.append(chunk.prefix);
                result += chunk.declaration;
            }
        }
        return result;
    }

    // Sorts the notation and entity lines of a document type's subset by name.
    static QString sortDeclarations(const QString &text)
    {
        const qsizetype type = text.indexOf(QStringLiteral("<!DOCTYPE "));
        if (type < 0)
            return text;
        const qsizetype open = text.indexOf(QStringLiteral(" [\n"), type);
        const qsizetype end = text.indexOf(QStringLiteral("]>\n"), type);
        // Returns the text unchanged if the document type has no internal subset. If a closing
        // bracket comes before the " [" that was found, the type has already ended and the match
        // belongs to later content.
        if (open < 0 || end < open || text.indexOf(QLatin1Char('>'), type) < open)
            return text;
        // Skips the three characters of the opening match, the line feed included, and takes
        // everything up to the closing match. Each declaration is expected on a line of its own.
        const QStringList lines = text.mid(open + 3, end - open - 3).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList notations;
        QStringList entities;
        for (const QString &line : lines)
            (line.startsWith(QStringLiteral("<!NOTATION ")) ? notations : entities).append(line);
        // Compares whole lines, but without the space after a percent sign. The key works on a
        // copy, so the line that is written back keeps its space.
        const auto byName = [](const QString &a, const QString &b) {
            const auto key = [](QString line) {
                return line.replace(QStringLiteral("<!ENTITY % "), QStringLiteral("<!ENTITY %"));
            };
            return key(a) < key(b);
        };
        std::sort(notations.begin(), notations.end(), byName);
        std::sort(entities.begin(), entities.end(), byName);
        QString subset;
        // Puts all notations before all entities, each group in its sorted order, and ends every
        // line with a line feed again, since the split removed them.
        for (const QString &line : notations + entities)
            subset += line + QLatin1Char('\n');
        return text.left(open + 3) + subset + text.mid(end);
    }

    // Pairs of the marker text to look for in Qt's output and the sorted attributes to put there,
    // in the order the elements were collected.
    QList<QPair<QString, QString>> m_markers;
};

// QCOMPARE shows only the start of long arrays: report where they part.
bool sameBytes(const QByteArray &ours, const QByteArray &qt)
{
    if (ours == qt)
        return true;
    qsizetype i = 0;
    // Stops at the first byte that differs, or at the end of the shorter array if one is the
    // beginning of the other.
    while (i < ours.size() && i < qt.size() && ours.at(i) == qt.at(i))
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 40);
    // Shows up to 40 bytes before the difference and 100 bytes in all. Percent-encoding makes
    // control characters and the single bytes of non-ASCII text visible in the log.
    qWarning("Output differs at byte %lld:\n ours: %s\n   qt: %s", qlonglong(i),
             ours.mid(from, 100).toPercentEncoding(" <>=\"/:").constData(),
             qt.mid(from, 100).toPercentEncoding(" <>=\"/:").constData());
    return false;
}

// Compares the writer with Qt for the document and for some of its nodes.
void compareWithQt(QDomDocument &doc, int indent, const QList<QDomNode> &nodes = {})
{
    // Everything the writer under test has to produce is taken here, before the normaliser swaps
    // attributes for markers in the same document.
    const QByteArray ours = VelDomWriter::toUtf8(doc, indent);
    QList<QByteArray> oursForNodes;
    for (const QDomNode &node : nodes)
        oursForNodes.append(VelDomWriter::nodeToUtf8(node, indent));

    Normaliser normaliser;
    normaliser.prepare(doc);
    // A failing check in a helper returns from the helper only, and the calling test goes on.
    // Callers that loop therefore ask whether the test has failed already.
    QVERIFY(sameBytes(ours, normaliser.apply(doc.toString(indent))));
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        QString qt;
        QTextStream stream(&qt);
        // Saved with the indent asked for, since the stream operator would always use its own.
        nodes.at(i).save(stream, indent);
        stream.flush();
        QVERIFY2(sameBytes(oursForNodes.at(i), normaliser.apply(qt)), "node output");
    }
}

// Random documents that use every kind of node and the characters that need
// care: markup, quotes, white space, "]]>", non-ASCII and lone surrogates.
class Generator
{
public:
    // The same seed gives the same document, so a failing row can be repeated. Every random choice
    // draws from this one source in turn, so an added or removed draw changes everything generated
    // after it.
    explicit Generator(quint32 seed)
        : m_rng(seed)
    {
    }

    // Builds a document in writing order: an optional type, an optional XML declaration, up to two
    // comments or processing instructions, in one case of eight some stray text, then the root
    // with its content, and sometimes a closing comment.
    QDomDocument document()
    {
        QDomDocument doc;
        switch (pick(4)) {
        case 0:
            break;
        case 1:
            doc = QDomDocument(QStringLiteral("xbel"));
            break;
        default: {
            // A null pointer becomes a null string and "" an empty one, so both an absent and an
            // empty identifier occur. The last two entries hold an apostrophe and a double quote,
            // which matter for the quotes that go around an identifier.
            static const char *const ids[] = {nullptr, "", "-//V//DTD X 1.0//EN", "it's", "sys\"id"};
            const char *pub = ids[pick(5)];
            const char *sys = ids[pick(5)];
            const QDomDocumentType type = QDomImplementation().createDocumentType(
                QStringLiteral("xbel"), pub ? QString::fromUtf8(pub) : QString(), sys ? QString::fromUtf8(sys) : QString());
            doc = QDomImplementation().createDocument(QString(), QString(), type);
            break;
        }
        }
        if (pick(4) != 0)
            doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        for (int i = pick(3); i > 0; --i)
            doc.appendChild(pick(2) ? QDomNode(doc.createComment(text())) : QDomNode(doc.createProcessingInstruction(QStringLiteral("pi"), text())));
        if (pick(8) == 0)
            doc.appendChild(doc.createTextNode(text())); // not well-formed, still written
        QDomElement root = element(doc);
        doc.appendChild(root);
        fill(doc, root, 1);
        if (pick(3) == 0)
            doc.appendChild(doc.createComment(text()));
        return doc;
    }

    // Gives a number from 0 to n - 1, so n has to be above zero. A test like pick(8) == 0 is true
    // for about one draw in eight.
    int pick(int n) { return int(m_rng.bounded(n)); }

private:
    QString text()
    {
        // Entries are single UTF-16 units, and the two halves of a surrogate pair stand at the end
        // as separate entries. Drawn independently, they come out alone, in the wrong order or as
        // a proper pair. Repeated entries, such as the space and the closing bracket, are drawn
        // more often and make runs of them likelier.
        static const char16_t pool[] = {u'a', u'b', u'z', u' ', u' ', u'&', u'<', u'>', u'"', u'\'', u'\n', u'\t', u'\r',
                                        u']', u']', u'-', u'?', u'%', u';', u'#', u'=', 0x01, 0x7f, 0xe9, 0x85,
                                        0x20ac, 0x2028, 0xfffe, 0xd834, 0xdd1e};
        QString s;
        // A quarter of the texts are empty outright, and the rest have 0 to 11 characters. Empty
        // text nodes are thus common.
        for (int n = pick(4) == 0 ? 0 : pick(12); n > 0; --n)
            s += QChar(pool[pick(int(std::size(pool)))]);
        return s;
    }

    // The size is passed by hand and must not exceed the length of the pool. Adjust the number at
    // the call when a pool changes.
    QString name(const char *const *pool, int size)
    {
        return QString::fromUtf8(pool[pick(size)]);
    }

    QDomElement element(QDomDocument &doc)
    {
        static const char *const names[] = {"folder", "bookmark", "title", "info", "metadata", "bookmark:icon",
                                            "mime:mime-type", "x-y_z.1", "\xc3\xa9l\xc3\xa9ment", "\xf0\x9d\x84\x9e"};
        static const char *const nsNames[] = {"p:e", "e", "q:f"};
        // The second one contains markup characters and line breaks, so that escaping inside a
        // namespace declaration is exercised too.
        static const char *const uris[] = {"urn:a", "urn:b\"&<\n\t\r"};
        QDomElement el;
        // About one element in ten is made with namespace support. The others may have a colon in
        // their name without belonging to any namespace, and the two kinds are not written alike.
        if (pick(10) == 0)
            el = doc.createElementNS(name(uris, 2), name(nsNames, 3));
        else
            el = doc.createElement(name(names, 10));
        static const char *const attrs[] = {"href", "owner", "name", "folded", "toolbar", "xmlns:mime",
                                            "xmlns:bookmark", "z", "\xc3\xa9", "a:b"};
        static const char *const nsAttrs[] = {"x:one", "x:two", "p:own", "y:three"};
        QHash<QString, bool> namespaced;
        // Up to four attributes. A plain name drawn twice only overwrites its value, so the
        // element can end up with fewer.
        for (int i = pick(5); i > 0; --i) {
            if (pick(8) == 0) {
                // Qt 6.4 leaks an attribute whose qualified name is set a second time
                // through the namespace API; the library never writes namespaced attributes.
                const QString qualified = name(nsAttrs, 4);
                // The exchange returns the old flag, which is false the first time a name comes
                // up. From then on the name is skipped for this element.
                if (!std::exchange(namespaced[qualified], true))
                    el.setAttributeNS(pick(2) ? QStringLiteral("urn:x") : QStringLiteral("urn:\"y\n"), qualified, text());
            } else
                el.setAttribute(name(attrs, 10), text());
        }
        return el;
    }

    void fill(QDomDocument &doc, QDomElement &parent, int depth)
    {
        // Below depth 6 a parent gets up to five children, from there on at most one, which keeps
        // the tree small.
        for (int i = pick(depth < 6 ? 6 : 2); i > 0; --i) {
            const int kind = pick(14);
            // Child elements with content are made only down to a fixed depth, which ends the
            // recursion. Beyond it, the same draws fall through to the next branch and give text
            // instead.
            if (kind < 5 && depth < 8) {
                QDomElement child = element(doc);
                parent.appendChild(child);
                fill(doc, child, depth + 1);
            } else if (kind < 9) {
                parent.appendChild(doc.createTextNode(text()));
            } else if (kind == 9) {
                parent.appendChild(doc.createCDATASection(text()));
            } else if (kind == 10) {
                parent.appendChild(doc.createComment(text()));
            } else if (kind == 11) {
                parent.appendChild(doc.createProcessingInstruction(pick(2) ? QStringLiteral("target") : QStringLiteral("xml"), text()));
            } else if (kind == 12) {
                parent.appendChild(doc.createEntityReference(pick(2) ? QStringLiteral("amp") : QStringLiteral("zed")));
            } else {
                parent.appendChild(doc.createElement(QStringLiteral("separator")));
            }
        }
    }

    QRandomGenerator m_rng;
};

QList<QDomNode> allNodes(const QDomNode &root)
{
    // Collects the root itself first and then its descendants in document order. Attributes are
    // not children and do not appear in the list.
    QList<QDomNode> nodes;
    std::function<void(const QDomNode &)> collect = [&](const QDomNode &node) {
        nodes.append(node);
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            collect(child);
    };
    collect(root);
    return nodes;
}

// A typical bookmark file with prefixed elements, entities, CDATA, a comment and a processing
// instruction. Other tests rely on its shape: singleNodes() replaces its document type line by
// exact text and expects the first folder to be the toolbar folder.
const char *const bookmarkFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE xbel>\n"
    "<xbel xmlns:mime=\"http://www.example.org/standards/shared-mime-info\" "
    "xmlns:bookmark=\"http://www.example.org/standards/desktop-bookmarks\" "
    "xmlns:tivpriv=\"http://www.example.com/tivpriv\" folded=\"no\">\n"
    " <folder folded=\"no\" toolbar=\"yes\" icon=\"bookmark-toolbar\">\n"
    "  <title>Bookmarks &amp; &lt;more&gt; \xe2\x80\x94 \xf0\x9f\x93\x9a</title>\n"
    "  <desc>line one\nline two</desc>\n"
    "  <info>\n"
    "   <metadata owner=\"http://www.example.org\">\n"
    "    <bookmark:icon name=\"folder\"/>\n"
    "   </metadata>\n"
    "  </info>\n"
    "  <bookmark href=\"https://example.com/?a=1&amp;b=%22quoted%22\" showintoolbar=\"yes\">\n"
    "   <title>Example \"quoted\"</title>\n"
    "   <info>\n"
    "    <metadata owner=\"http://www.example.com\">\n"
    "     <time_added>1700000000</time_added>\n"
    "     <visit_count>3</visit_count>\n"
    "    </metadata>\n"
    "   </info>\n"
    "  </bookmark>\n"
    "  <separator/>\n"
    "  <!-- kept as is -->\n"
    "  <?app data?>\n"
    " </folder>\n"
    " <bookmark href=\"file:///tmp/a%20b\"><title><![CDATA[<raw> & ]]></title></bookmark>\n"
    "</xbel>\n";

// A chain of nested elements, built from the leaf up: Qt's appendChild walks
// up to the document, so building top-down is quadratic.
std::vector<QDomElement> buildChain(QDomDocument &doc, int depth)
{
    // Holds a handle to every level, outermost first, which lets tests reach any depth directly
    // and lets tearDown() take the chain apart. The depth must be at least 1, as the first entry
    // is appended to the document.
    std::vector<QDomElement> chain{size_t(depth)};
    for (int i = depth - 1; i >= 0; --i) {
        chain[size_t(i)] = doc.createElement(QStringLiteral("f"));
        if (i + 1 < depth)
            chain[size_t(i)].appendChild(chain[size_t(i) + 1]);
    }
    doc.appendChild(chain.front());
    return chain;
}

// Qt's node destructor recurses, so the chain is taken apart from the top.
void tearDown(QDomDocument &doc, std::vector<QDomElement> &chain)
{
    doc.removeChild(chain.front());
    // Cuts each link between parent and child while the vector still holds all elements. When the
    // handles are destroyed afterwards, no element has another one below it.
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        chain[i].removeChild(chain[i + 1]);
}

// The byte scan that once followed the writer: every character XML cannot
// hold (C0 controls but tab, LF and CR; U+FFFE, U+FFFF) as U+FFFD.
QByteArray replacedUnsafeBytes(const QByteArray &data)
{
    QByteArray safe;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const uchar c = uchar(data.at(i));
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            safe.append("\xef\xbf\xbd");
        } else if (c == 0xef && i + 2 < data.size() && uchar(data.at(i + 1)) == 0xbf && (uchar(data.at(i + 2)) & 0xfe) == 0xbe) {
            // The mask accepts both 0xbe and 0xbf as the third byte, which covers the two
            // noncharacters. The replacement has the same first two bytes but ends in 0xbd, so a
            // replacement character already in the data passes through unchanged.
            safe.append("\xef\xbf\xbd");
            // Together with the loop's own step this passes over all three bytes of the sequence.
            i += 2;
        } else {
            safe.append(char(c));
        }
    }
    return safe;
}

// Edits made after loading, as the library's handles and hosts make them.
enum class Edit {
    None,
    AddIcon, // a metadata block with "bookmark:icon", as the icon setter builds it
    AddNamespacedElement, // an element made with namespace support, by a host
    AddUnsafeCharacters, // a title and an attribute with control characters and noncharacters
    AddCommentEndingEarly, // a comment holding "-->", written as it is
    NestDeeperThanTheLimit,
};

// The comparison test applies one edit to two equal documents, so the result must depend on
// nothing but the arguments. All edits append to the root element.
void applyEdit(QDomDocument &doc, Edit edit)
{
    QDomElement root = doc.documentElement();
    switch (edit) {
    case Edit::None:
        break;
    case Edit::AddIcon: {
        QDomElement bookmark = doc.createElement(QStringLiteral("bookmark"));
        bookmark.setAttribute(QStringLiteral("href"), QStringLiteral("https://added.example/"));
        QDomElement info = doc.createElement(QStringLiteral("info"));
        QDomElement metadata = doc.createElement(QStringLiteral("metadata"));
        metadata.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
        QDomElement icon = doc.createElement(QStringLiteral("bookmark:icon"));
        icon.setAttribute(QStringLiteral("name"), QStringLiteral("text-html"));
        metadata.appendChild(icon);
        info.appendChild(metadata);
        bookmark.appendChild(info);
        root.appendChild(bookmark);
        break;
    }
    case Edit::AddNamespacedElement: {
        QDomElement element = doc.createElementNS(QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks"),
                                                  QStringLiteral("bookmark:applications"));
        // A name with a colon set without namespace support, on an element made with it, so both
        // kinds meet in one tag.
        element.setAttribute(QStringLiteral("mime:type"), QStringLiteral("text/plain"));
        root.appendChild(element);
        break;
    }
    case Edit::AddUnsafeCharacters: {
        QDomElement bookmark = doc.createElement(QStringLiteral("bookmark"));
        // Puts two control characters and a noncharacter in an attribute value. The title below
        // does the same for text, where the tab is the one control character that must survive.
        bookmark.setAttribute(QStringLiteral("href"), QStringLiteral("https://a.example/?q=\x01\x1f") + QChar(0xfffe));
        QDomElement title = doc.createElement(QStringLiteral("title"));
        title.appendChild(doc.createTextNode(QStringLiteral("bell \x07, nul ") + QChar(0) + QStringLiteral(", tab\t end ")
                                             + QChar(0xffff)));
        bookmark.appendChild(title);
        root.appendChild(bookmark);
        break;
    }
    case Edit::AddCommentEndingEarly:
        // Once written, the comment ends at the arrow inside it, and the two folder tags after
        // that read as open markup. What a parser sees then differs from the tree.
        root.appendChild(doc.createComment(QStringLiteral("a --> <folder><folder>")));
        break;
    case Edit::NestDeeperThanTheLimit: {
        QDomElement parent = root;
        // The root is the first level, so adding as many folders as the limit allows gives one
        // level too many.
        for (int level = 1; level <= VelXmlGuard::DefaultMaxDepth; ++level) {
            QDomElement folder = doc.createElement(QStringLiteral("folder"));
            parent.appendChild(folder);
            parent = folder;
        }
        break;
    }
    }
}

} // namespace

// Lets the enumeration be used as a column type in the test data.
Q_DECLARE_METATYPE(Edit)

class tst_VelDomWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void generatedDocuments_data();
    void generatedDocuments();
    void parsedDocuments_data();
    void parsedDocuments();
    void builtDocuments_data();
    void builtDocuments();
    void singleNodes_data();
    void singleNodes();
    void attributeOrderIsStable();
    void oneAttributeMatchesQtExactly();
    void moderatelyDeepMatchesQt();
    void veryDeepChainDoesNotRecurse_data();
    void veryDeepChainDoesNotRecurse();
    void savedFileReadsBack();
    void bookmarkFileTextAsTheSeparateScans_data();
    void bookmarkFileTextAsTheSeparateScans();
};

void tst_VelDomWriter::initTestCase()
{
    // Keeps the standard locations of the test run apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelDomWriter::generatedDocuments_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("indent");
    // The seed modulo seven picks the entry, so three rows in seven use indent 1 while the other
    // values get one each. Seed 3, for example, runs with 0 and seed 4 with -1.
    static const int indents[] = {1, 1, 1, 0, -1, 2, 4};
    for (quint32 seed = 1; seed <= 300; ++seed)
        QTest::addRow("seed %u", seed) << seed << indents[seed % std::size(indents)];
}

void tst_VelDomWriter::generatedDocuments()
{
    QFETCH(quint32, seed);
    QFETCH(int, indent);
    Generator generator(seed);
    QDomDocument doc = generator.document();
    QList<QDomNode> nodes;
    // Up to four nodes of the root's subtree are also written on their own. They are drawn from
    // the same generator, so the seed fixes them too, and one node may come up twice.
    const QList<QDomNode> all = allNodes(doc.documentElement());
    for (int i = 0; i < 4 && !all.isEmpty(); ++i)
        nodes.append(all.at(generator.pick(int(all.size()))));
    compareWithQt(doc, indent, nodes);
}

void tst_VelDomWriter::parsedDocuments_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("bookmark file") << QByteArray(bookmarkFile);
    QTest::newRow("no declaration") << QByteArray("<xbel><folder><title>t</title></folder></xbel>");
    // The input is a single-byte encoding with a byte above 0x7f, so the parser has to decode it
    // before the writer turns it into UTF-8.
    QTest::newRow("other declaration")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?><xbel a='\xe9'/>");
    QTest::newRow("public and system id")
        << QByteArray("<!DOCTYPE xbel PUBLIC \"+//IDN example//DTD XBEL 1.0//EN//XML\" \"http://example.org/xbel.dtd\"><xbel/>");
    QTest::newRow("system id with quote") << QByteArray("<!DOCTYPE xbel SYSTEM \"it's.dtd\"><xbel/>");
    QTest::newRow("comment before doctype")
        << QByteArray("<?xml version=\"1.0\"?><!-- c --><?pi x?><!DOCTYPE xbel><xbel/><!-- after -->");
    // Several notations and entities with different combinations of identifiers. Qt writes them in
    // no fixed order, so this row depends on the sorting of declarations in the normaliser.
    QTest::newRow("internal subset")
        << QByteArray("<!DOCTYPE xbel [\n"
                      "<!NOTATION gif SYSTEM 'image/gif'>\n<!NOTATION png PUBLIC 'png-pub'>\n"
                      "<!NOTATION jpg PUBLIC 'jp' 'js'>\n<!NOTATION tif SYSTEM \"it's\">\n"
                      "<!ENTITY pic SYSTEM 'pic.gif' NDATA gif>\n<!ENTITY ext SYSTEM 'f.txt'>\n"
                      "<!ENTITY pub PUBLIC 'pid' 'sid'>\n<!ENTITY zed 'internal'>\n<!ELEMENT xbel ANY>\n"
                      "]><xbel z='1' a='2' m='3' b='&zed;'>&zed;</xbel>");
    QTest::newRow("escapes in attributes")
        << QByteArray("<r a='&amp;&lt;&gt;&quot;&apos;' b='&#10;&#13;&#9;x' c='  spaced  ' d=']]&gt;' e=\"'\"/>");
    // Covers the sequence "]]>" in ordinary text next to the harmless "]>", as well as white space
    // at both ends of an element that has only text.
    QTest::newRow("escapes in text")
        << QByteArray("<r>&amp;&lt;&gt;&quot;&apos; &#13; ]]&gt; ]&gt; \t tab<c>\n  keep  \n</c></r>");
    QTest::newRow("cdata and mixed content")
        << QByteArray("<r>before<![CDATA[ <x> & ]]>after<e/><![CDATA[]]><e>t</e> tail</r>");
    QTest::newRow("non-ascii")
        << QByteArray("<r \xc3\xa9=\"\xe2\x82\xac\"><t>\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80 \xef\xbf\xbd</t></r>");
    QTest::newRow("character references")
        << QByteArray("<r a='&#x1F600;&#xFFFD;&#x85;'>&#x10FFFF;&#x7F;&#x2028;</r>");
}

void tst_VelDomWriter::parsedDocuments()
{
    QFETCH(QByteArray, xml);
    // The document is parsed anew for each indent, because compareWithQt() leaves markers in the
    // place of attributes.
    for (int indent : {1, 0, -1, 3}) {
        QDomDocument doc;
        doc.setContent(xml); // partly parsed input is written as well
        QVERIFY(!doc.documentElement().isNull());
        compareWithQt(doc, indent, allNodes(doc.documentElement()));
        // Stops at the first indent that fails and names it, as the failed check inside the helper
        // does not end this function.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("indent %1").arg(indent)));
    }
}

void tst_VelDomWriter::builtDocuments_data()
{
    QTest::addColumn<QString>("shape");
    // Each string selects a branch in builtDocuments() by comparison, except "empty", which has
    // none and leaves a default document. A misspelt name would quietly test the empty document
    // again.
    for (const char *shape : {"empty", "empty with type", "declaration only", "type as child", "text at top",
                              "declarations after root", "surrogates across text nodes", "empty text nodes",
                              "children of leaves", "attribute as child", "namespaces", "no namespace with prefix",
                              "comment ends with dash", "processing instructions", "type ids",
                              "repeated attribute sets"})
        QTest::newRow(shape) << QString::fromLatin1(shape);
}

void tst_VelDomWriter::builtDocuments()
{
    QFETCH(QString, shape);
    QDomDocument doc;
    QList<QDomNode> nodes;
    // Takes the document by reference, because several branches assign a new one before they
    // create nodes.
    const auto el = [&doc](const char *name) {
        return doc.createElement(QString::fromLatin1(name));
    };
    const auto txt = [&doc](const QString &s) {
        return doc.createTextNode(s);
    };
    if (shape == QLatin1String("empty with type")) {
        doc = QDomDocument(QStringLiteral("xbel"));
    } else if (shape == QLatin1String("declaration only")) {
        doc = QDomDocument(QStringLiteral("xbel"));
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    } else if (shape == QLatin1String("type as child")) {
        doc = QDomDocument(QStringLiteral("xbel"));
        doc.appendChild(el("xbel"));
        // Moves the document type into the list of children, where it is met as an ordinary child
        // node.
        doc.insertBefore(doc.doctype(), doc.documentElement());
    } else if (shape == QLatin1String("text at top")) {
        doc = QDomDocument(QStringLiteral("x"));
        doc.appendChild(txt(QStringLiteral("\"top\" & <")));
        doc.appendChild(el("r"));
        doc.appendChild(txt(QStringLiteral("end")));
        nodes << doc.firstChild() << doc.lastChild();
    } else if (shape == QLatin1String("declarations after root")) {
        doc = QDomDocument(QStringLiteral("x"));
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
        doc.appendChild(el("r"));
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("again")));
    } else if (shape == QLatin1String("surrogates across text nodes")) {
        QDomElement r = el("r");
        doc.appendChild(r);
        // Splits one character over two text nodes: this one ends in the first half, an empty node
        // follows, and the next begins with the second half. The same break is then made between a
        // text node and a CDATA section. Further on, unpaired halves stand in text and in an
        // attribute value.
        r.appendChild(txt(QStringLiteral("a") + QChar(0xd83d)));
        r.appendChild(txt(QString()));
        r.appendChild(txt(QString(QChar(0xde00)) + QChar(0xd83d)));
        r.appendChild(doc.createCDATASection(QString(QChar(0xde00))));
        r.appendChild(txt(QString(QChar(0xd800)) + QChar(0xd800)));
        QDomElement e = el("e");
        e.setAttribute(QStringLiteral("a"), QString(QChar(0xd83d)));
        r.appendChild(e);
        r.appendChild(txt(QString(QChar(0xdc00))));
        nodes << r.firstChild() << r.lastChild();
    } else if (shape == QLatin1String("empty text nodes")) {
        // Covers an element whose only child is an empty text node, and another that ends in one
        // after a child element. Such a node has no characters but still counts as a child.
        QDomElement r = el("r");
        doc.appendChild(r);
        QDomElement a = el("a");
        r.appendChild(a);
        a.appendChild(txt(QString()));
        r.appendChild(txt(QString()));
        QDomElement b = el("b");
        r.appendChild(b);
        b.appendChild(el("c"));
        b.appendChild(txt(QString()));
        nodes << a << b;
    } else if (shape == QLatin1String("children of leaves")) {
        QDomElement r = el("r");
        doc.appendChild(r);
        // Entity references, text and comments do not normally have children. Here each gets one,
        // and the output must be the same as Qt's for the whole document and for each of these
        // nodes alone.
        QDomNode ref = r.appendChild(doc.createEntityReference(QStringLiteral("x")));
        ref.appendChild(el("hidden"));
        QDomNode t = r.appendChild(txt(QStringLiteral("t")));
        t.appendChild(el("hidden"));
        QDomNode c = r.appendChild(doc.createComment(QStringLiteral("c")));
        c.appendChild(el("hidden"));
        nodes << ref << t << c;
    } else if (shape == QLatin1String("attribute as child")) {
        QDomElement r = el("r");
        doc.appendChild(r);
        QDomAttr attr = doc.createAttribute(QStringLiteral("att"));
        attr.setValue(QStringLiteral("v\n\"<"));
        r.appendChild(txt(QStringLiteral("x")));
        // Appends the attribute node as a child, not as an attribute of the element, after a piece
        // of text.
        r.appendChild(attr);
        nodes << attr;
    } else if (shape == QLatin1String("namespaces")) {
        QDomElement r = doc.createElementNS(QStringLiteral("urn:r"), QStringLiteral("p:r"));
        doc.appendChild(r);
        // This attribute has the prefix and namespace of its own element. The next one has a
        // namespace but no prefix.
        r.setAttributeNS(QStringLiteral("urn:r"), QStringLiteral("p:own"), QStringLiteral("1"));
        r.setAttributeNS(QStringLiteral("urn:y\n"), QStringLiteral("unprefixed"), QStringLiteral("2"));
        QDomElement c = doc.createElementNS(QStringLiteral("urn:c\t\r\"&"), QStringLiteral("c"));
        r.appendChild(c);
        // Two attributes share the prefix x, a third uses the prefix of the parent element, and a
        // fourth has no namespace. The element itself has no prefix, so declarations are needed
        // for attributes only.
        c.setAttributeNS(QStringLiteral("urn:x"), QStringLiteral("x:one"), QStringLiteral("1"));
        c.setAttributeNS(QStringLiteral("urn:x"), QStringLiteral("x:two"), QStringLiteral("2"));
        c.setAttributeNS(QStringLiteral("urn:r"), QStringLiteral("p:three"), QStringLiteral("3"));
        c.setAttribute(QStringLiteral("plain"), QStringLiteral("4"));
        r.appendChild(doc.createElementNS(QStringLiteral(""), QStringLiteral("empty-uri")));
        // Parsed with namespace processing switched on, which gives nodes whose prefixes and
        // namespaces come from the parser. They belong to another document and have to be
        // imported, with their children, before they can be appended.
        QDomDocument parsed;
        parsed.setContent(QByteArray("<a xmlns='urn:d' xmlns:q='urn:q' q:z='1' q:y='2'><q:b><c q:w='3'/></q:b></a>"), true);
        r.appendChild(doc.importNode(parsed.documentElement(), true));
        // Attributes are written on their own as well, outside the element that holds them.
        nodes << c << r.attributeNodeNS(QStringLiteral("urn:r"), QStringLiteral("own"))
              << c.attributeNodeNS(QStringLiteral("urn:x"), QStringLiteral("one"));
    } else if (shape == QLatin1String("no namespace with prefix")) {
        // Uses the namespace functions with a null namespace, so the names have prefixes that
        // stand for nothing.
        QDomElement r = doc.createElementNS(QString(), QStringLiteral("p:e"));
        doc.appendChild(r);
        r.setAttributeNS(QString(), QStringLiteral("p:a"), QStringLiteral("1"));
        r.setAttributeNS(QString(), QStringLiteral("q:b"), QStringLiteral("2"));
    } else if (shape == QLatin1String("comment ends with dash")) {
        QDomElement r = el("r");
        doc.appendChild(r);
        // The double hyphen and the hyphen at the end both collide with the closing mark of a
        // comment. A comment of a single hyphen and a null one follow.
        r.appendChild(doc.createComment(QStringLiteral("a -- b -")));
        r.appendChild(doc.createComment(QStringLiteral("-")));
        r.appendChild(doc.createComment(QString()));
        r.appendChild(txt(QStringLiteral("t")));
        r.appendChild(doc.createComment(QStringLiteral("between")));
        r.appendChild(txt(QStringLiteral("t")));
        nodes << r.lastChild().previousSibling();
    } else if (shape == QLatin1String("processing instructions")) {
        QDomElement r = el("r");
        doc.appendChild(r);
        QDomElement e = el("e");
        r.appendChild(e);
        // One instruction without data and one whose data contains its own closing mark.
        e.appendChild(doc.createProcessingInstruction(QStringLiteral("p"), QString()));
        e.appendChild(txt(QStringLiteral("after")));
        e.appendChild(doc.createProcessingInstruction(QStringLiteral("q"), QStringLiteral("?> odd")));
        nodes << e << e.firstChild();
    } else if (shape == QLatin1String("repeated attribute sets")) {
        // Elements of one name mostly carry the same attributes; vary the
        // order they were set in, their number and their kind.
        QDomElement r = el("xbel");
        doc.appendChild(r);
        const QStringList names = {QStringLiteral("href"), QStringLiteral("icon"), QStringLiteral("showintoolbar")};
        for (int i = 0; i < 40; ++i) {
            QDomElement b = el(i % 5 == 4 ? "folder" : "bookmark");
            r.appendChild(b);
            for (int j = 0; j < names.size(); ++j) {
                // Rotates the starting point: bookmark 0 sets href, icon, showintoolbar, bookmark
                // 1 sets icon, showintoolbar, href, and so on.
                const QString &name = names.at((i + j) % names.size());
                // The different divisors make the variations fall on different items. Items 3, 10
                // and 17 lack one attribute, items 5 and 16 have one set through the namespace
                // call, items 6 and 19 have a prefixed one, and items 8 and 17 get an extra one.
                if (i % 7 == 3 && j == 0)
                    continue; // one missing
                if (i % 11 == 5 && j == 1)
                    b.setAttributeNS(QString(), name, QStringLiteral("ns %1").arg(i)); // same name, other kind
                else if (i % 13 == 6 && j == 2)
                    b.setAttributeNS(QStringLiteral("urn:x"), QStringLiteral("x:") + name, QString::number(i));
                else
                    b.setAttribute(name, QStringLiteral("%1 \"%2\"").arg(name).arg(i));
            }
            if (i % 9 == 8)
                b.setAttribute(QStringLiteral("extra"), i);
            b.appendChild(txt(QString::number(i)));
        }
    } else if (shape == QLatin1String("type ids")) {
        // The public identifier holds both kinds of quotes, so neither kind can enclose it without
        // a clash. The system identifier holds only an apostrophe.
        const QDomDocumentType type = QDomImplementation().createDocumentType(
            QStringLiteral("xbel"), QStringLiteral("p\"q'"), QStringLiteral("s'"));
        doc = QDomImplementation().createDocument(QString(), QStringLiteral("xbel"), type);
        nodes << doc.doctype();
    }
    for (int indent : {1, 0, -1, 2}) {
        compareWithQt(doc, indent, nodes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("indent %1").arg(indent)));
    }
}

void tst_VelDomWriter::singleNodes_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"null", "document", "fragment", "toolbar folder", "last element", "doctype",
                             "entity", "notation", "detached element"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_VelDomWriter::singleNodes()
{
    // An unmatched kind leaves the node null, which is what the "null" row is for.
    QFETCH(QString, kind);
    QDomDocument doc;
    QByteArray xml(bookmarkFile);
    // Adds one notation and one entity, so that the rows of those names have a node to write. With
    // a single one of each, the first item of the map is well defined.
    xml.replace("<!DOCTYPE xbel>", "<!DOCTYPE xbel [<!NOTATION gif SYSTEM 'image/gif'><!ENTITY pic SYSTEM 'p.gif' NDATA gif>]>");
    QVERIFY(doc.setContent(xml));
    QDomNode node;
    if (kind == QLatin1String("document")) {
        node = doc;
    } else if (kind == QLatin1String("fragment")) {
        QDomDocumentFragment fragment = doc.createDocumentFragment();
        // Takes a copy, as appending the folder itself would move it out of the document.
        fragment.appendChild(doc.documentElement().firstChild().cloneNode(true));
        fragment.appendChild(doc.createTextNode(QStringLiteral("t")));
        fragment.appendChild(doc.createElement(QStringLiteral("b")));
        node = fragment;
    } else if (kind == QLatin1String("toolbar folder")) {
        node = doc.documentElement().firstChildElement(QStringLiteral("folder"));
        QCOMPARE(node.toElement().attribute(QStringLiteral("toolbar")), QStringLiteral("yes"));
    } else if (kind == QLatin1String("last element")) {
        node = doc.documentElement().lastChild();
    } else if (kind == QLatin1String("doctype")) {
        node = doc.doctype();
    } else if (kind == QLatin1String("entity")) {
        node = doc.doctype().entities().item(0);
        QVERIFY(node.isEntity());
    } else if (kind == QLatin1String("notation")) {
        node = doc.doctype().notations().item(0);
        QVERIFY(node.isNotation());
    } else if (kind == QLatin1String("detached element")) {
        // The copy has no parent, so nothing around the element can influence the output.
        node = doc.documentElement().firstChild().cloneNode(true);
    }
    // Written before the normaliser changes the attributes of the same nodes.
    const QByteArray ours = VelDomWriter::nodeToUtf8(node, 1);
    // For a null node both writers must give nothing. The document takes its place in prepare(),
    // and the comparison at the end is between two empty arrays.
    if (node.isNull())
        QVERIFY(ours.isEmpty());
    Normaliser normaliser;
    normaliser.prepare(node.isNull() ? doc : node);
    QCOMPARE(ours, normaliser.apply(streamed(node)));
}

void tst_VelDomWriter::attributeOrderIsStable()
{
    QDomDocument first;
    QDomElement a = first.createElement(QStringLiteral("e"));
    first.appendChild(a);
    QDomDocument second;
    QDomElement b = second.createElement(QStringLiteral("e"));
    second.appendChild(b);
    const QStringList names = {QStringLiteral("toolbar"), QStringLiteral("folded"), QStringLiteral("xmlns:mime"),
                               QStringLiteral("href"), QStringLiteral("a"), QStringLiteral("Z"),
                               QStringLiteral("xmlns:bookmark"), QStringLiteral("icon")};
    // Both loops give each attribute the length of its name as its value and differ only in
    // direction, so the two elements are equal apart from the order in which they were filled.
    for (const QString &name : names)
        a.setAttribute(name, name.size());
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        b.setAttribute(*it, it->size());

    const QByteArray out = VelDomWriter::toUtf8(first, 1);
    QCOMPARE(VelDomWriter::toUtf8(second, 1), out);
    // The order is that of the character codes, so the capital Z comes before the small a. The
    // names with a prefix are sorted as whole strings and get no special place.
    QCOMPARE(out, QByteArray("<e Z=\"1\" a=\"1\" folded=\"6\" href=\"4\" icon=\"4\" toolbar=\"7\" "
                             "xmlns:bookmark=\"14\" xmlns:mime=\"10\"/>\n"));
}

// Without several attributes on one element Qt's output is deterministic and
// is compared as it is, with no normalisation in between.
void tst_VelDomWriter::oneAttributeMatchesQtExactly()
{
    QDomDocument doc;
    // No element in this text has more than one attribute. Keep it so, or Qt's side of the
    // comparison is no longer predictable.
    QVERIFY(doc.setContent(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n"
                                      "<xbel folded=\"no\"><folder toolbar=\"yes\"><title>T &amp; \"q\"</title>"
                                      "<bookmark href=\"a?b=&quot;&amp;&#10;\"><title>x</title><info><metadata "
                                      "owner=\"o\"><bookmark:icon name=\"i\"/></metadata></info></bookmark>"
                                      "<separator/></folder><!-- c -->text<?p d?></xbel>")));
    QCOMPARE(VelDomWriter::toUtf8(doc, 1), doc.toString(1).toUtf8());
    const QDomNode folder = doc.documentElement().firstChild();
    QCOMPARE(VelDomWriter::nodeToUtf8(folder, 1), streamed(folder).toUtf8());
}

void tst_VelDomWriter::moderatelyDeepMatchesQt()
{
    // Qt's writer recurses, so it is compared only where it still copes.
    const int depth = 2000;
    QDomDocument doc;
    std::vector<QDomElement> chain = buildChain(doc, depth);
    // Puts text in front of the child at every third level, from 0 to 1998, so levels with mixed
    // content alternate with plain nesting. The innermost level, 1999, is not touched and keeps no
    // child.
    for (int i = 0; i < depth; i += 3)
        chain[size_t(i)].insertBefore(doc.createTextNode(QStringLiteral("t")), chain[size_t(i)].firstChild());
    QCOMPARE(VelDomWriter::toUtf8(doc, 1), doc.toString(1).toUtf8());
    // Starts some levels down, to compare the output for a node that has ancestors as well as a
    // deep subtree.
    QCOMPARE(VelDomWriter::nodeToUtf8(chain[10], 1), streamed(chain[10]).toUtf8());
    tearDown(doc, chain);
}

void tst_VelDomWriter::veryDeepChainDoesNotRecurse_data()
{
    QTest::addColumn<int>("indent");
    QTest::newRow("no line breaks") << -1;
    QTest::newRow("line breaks") << 0;
}

void tst_VelDomWriter::veryDeepChainDoesNotRecurse()
{
    QFETCH(int, indent);
    // Far beyond what a recursive writer would be given here, so the expected text is put together
    // by hand instead of coming from Qt.
    const int depth = 100000;
    QDomDocument doc;
    std::vector<QDomElement> chain = buildChain(doc, depth);
    chain.back().appendChild(doc.createTextNode(QStringLiteral("leaf & end")));

    // An indent of -1 means no line breaks at all, whereas 0 means line breaks without leading
    // spaces.
    const QByteArray nl = indent == -1 ? QByteArray() : QByteArray("\n");
    QByteArray expected;
    // Every opening tag is followed by a line break except the innermost one, whose text has to
    // follow directly. The closing tags, the innermost included, each end their line.
    for (int i = 0; i < depth; ++i)
        expected += i + 1 < depth ? "<f>" + nl : QByteArray("<f>");
    expected += "leaf &amp; end";
    for (int i = 0; i < depth; ++i)
        expected += "</f>" + nl;
    QCOMPARE(VelDomWriter::toUtf8(doc, indent), expected);
    // The outermost element is the only child of the document, so writing it alone must give the
    // same bytes.
    QCOMPARE(VelDomWriter::nodeToUtf8(chain.front(), indent), expected);
    tearDown(doc, chain);
}

void tst_VelDomWriter::savedFileReadsBack()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray(bookmarkFile)));
    const QByteArray bytes = VelDomWriter::toUtf8(doc, 1);
    // The data goes to a temporary file that takes the final name only on commit, so the path
    // cannot be read back before that step has succeeded.
    QSaveFile file(dir.filePath(QStringLiteral("bookmarks.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.commit());

    QFile in(dir.filePath(QStringLiteral("bookmarks.xml")));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QDomDocument reread;
    QVERIFY(reread.setContent(in.readAll()));
    // Writing the parsed result again must give the bytes it was read from. That holds only if
    // nothing is lost on the way and the attribute order does not depend on how the tree was made.
    QCOMPARE(VelDomWriter::toUtf8(reread, 1), bytes);
}

// A save writes the file in one pass that also finds what the input guard
// and the namespace declarations need. Whatever the shape of the file, the
// outcome must be what writing, declaring, scanning and guarding one after
// the other gives: the same bytes, the same declarations and warnings, the
// same verdict on whether the file loads again.
void tst_VelDomWriter::bookmarkFileTextAsTheSeparateScans_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("warnedPrefixes"); // another program's, left undeclared
    QTest::addColumn<bool>("plainMarkup");

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n";
    // Uses the prefixes bookmark and mime, so in a file without declarations it creates the need
    // for both.
    const QByteArray item = "<bookmark href=\"https://a.example/\"><title>A</title><info>"
                            "<metadata owner=\"http://freedesktop.org\"><bookmark:icon name=\"x\"/></metadata>"
                            "<metadata owner=\"http://www.freedesktop.org/standards/shared-mime-info\">"
                            "<mime:mime-type type=\"text/html\"/></metadata></info></bookmark>";
    // Declares the three prefixes on the root. The next string leaves out the third, so the rows
    // built on it have declarations for only part of the set.
    const QByteArray all = "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
                           "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\" "
                           "xmlns:tivpriv=\"http://www.velbookmarks.org/tivpriv\">";
    const QByteArray glib = "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
                            "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">";
    const QStringList none;

    QTest::newRow("all three declarations") << head + all + item + "</xbel>" << Edit::None << none << true;
    // The foreign prefix is undeclared here too, yet no warning is expected, in contrast to the
    // row further down whose root has no declarations.
    QTest::newRow("all three, another program's prefix") << head + all + "<bookmark other:rank=\"1\"/></xbel>" << Edit::None
                                                          << none << true;
    QTest::newRow("no declarations") << head + "<xbel>" + item + "</xbel>" << Edit::None << none << true;
    QTest::newRow("GLib's two declarations") << head + glib + item + "</xbel>" << Edit::None << none << true;
    QTest::newRow("some: only bookmark declared")
        << head + "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">" + item + "</xbel>" << Edit::None
        << none << true;
    // The declaration on the inner metadata element covers only that element and what is inside
    // it. The attribute on the second bookmark lies outside, so the prefix still has to be
    // declared.
    QTest::newRow("declared further in, used outside")
        << head
            + "<xbel><folder><info><metadata xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">"
              "<bookmark:icon name=\"x\"/></metadata></info></folder><bookmark bookmark:added=\"1\"/></xbel>"
        << Edit::None << none << true;
    // Both uses, the nested one included, lie inside the folder that declares the prefix.
    QTest::newRow("declared further in, used only there")
        << head
            + "<xbel><folder xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"><mime:mime-type type=\"a\"/>"
              "<folder><mime:mime-type type=\"b\"/></folder></folder></xbel>"
        << Edit::None << none << true;
    QTest::newRow("an undeclared prefix of another program")
        << head + "<xbel><bookmark href=\"https://a.example/\" other:rank=\"1\"><zz:x/></bookmark></xbel>" << Edit::None
        << QStringList{QStringLiteral("other"), QStringLiteral("zz")} << true;
    QTest::newRow("xml prefix needs none") << head + "<xbel><title xml:lang=\"de\">T</title></xbel>" << Edit::None << none << true;
    // The file itself uses no prefix. The need arises only through the edit, so it must be found
    // in the tree and not remembered from loading.
    QTest::newRow("prefixed element added after load, none declared") << head + "<xbel>" + "</xbel>" << Edit::AddIcon << none << true;
    QTest::newRow("prefixed element added after load, GLib's file") << head + glib + "</xbel>" << Edit::AddIcon << none << true;
    QTest::newRow("prefixed element added after load, all declared") << head + all + "</xbel>" << Edit::AddIcon << none << true;
    QTest::newRow("element made with namespace support") << head + "<xbel>" + item + "</xbel>" << Edit::AddNamespacedElement << none
                                                         << true;
    QTest::newRow("characters XML cannot hold") << head + all + "</xbel>" << Edit::AddUnsafeCharacters << none << true;
    // The last column is false here and in the next two rows: an early comment end, another
    // processing instruction and a document type with identifiers all count as more than plain
    // markup.
    QTest::newRow("comment that ends early") << head + all + "</xbel>" << Edit::AddCommentEndingEarly << none << false;
    QTest::newRow("other processing instruction")
        << head + "<?xml-stylesheet href=\"a.css\"?>" + all + "</xbel>" << Edit::None << none << false;
    QTest::newRow("document type with identifiers")
        << QByteArray("<!DOCTYPE xbel PUBLIC \"+//IDN python.org//DTD XML Bookmark Exchange Language 1.0//EN//XML\" "
                      "\"http://pyxml.sourceforge.net/topics/dtds/xbel.dtd\">")
            + all + "</xbel>"
        << Edit::None << none << false;
    // Depth is reported separately, so the markup still counts as plain although the file exceeds
    // the limit.
    QTest::newRow("nested deeper than the limit") << head + all + "</xbel>" << Edit::NestDeeperThanTheLimit << none << true;
}

void tst_VelDomWriter::bookmarkFileTextAsTheSeparateScans()
{
    QFETCH(QByteArray, file);
    QFETCH(Edit, edit);
    QFETCH(QStringList, warnedPrefixes);
    QFETCH(bool, plainMarkup);

    // Two equal documents, read as the manager reads them.
    QDomDocument doc(QStringLiteral("xbel"));
    QDomDocument separate(QStringLiteral("xbel"));
    QVERIFY(VelXmlLoader::load(file, &doc).ok);
    QVERIFY(VelXmlLoader::load(file, &separate).ok);
    applyEdit(doc, edit);
    applyEdit(separate, edit);

    // One after the other: declare by a walk, write, replace, guard.
    const auto expectWarning = [&warnedPrefixes] {
        if (!warnedPrefixes.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("undeclared namespace prefixes.*\"%1\"")
                                                                       .arg(warnedPrefixes.join(QStringLiteral("\", \"")))));
    };
    expectWarning();
    const QStringList declaredByWalk = VelNamespaceFixer::declareMissing(separate);
    // The order is fixed: the declarations must be in the tree before it is written, and the
    // replacement works on the finished bytes. The guard then judges exactly the text that would
    // be saved.
    const QByteArray expected =
        replacedUnsafeBytes(VelDomWriter::toUtf8(separate, 1, VelDomWriter::BookmarkFileIndentDepth));
    const VelXmlGuard::Result expectedVerdict = VelXmlGuard::check(expected);

    // In one pass: write, and declare what the pass found (then write again).
    VelDomWriter::FileText text = VelDomWriter::bookmarkFileText(doc);
    expectWarning();
    // If the tree has nodes made with namespace support, the prefixes noted during writing are not
    // used and the walk decides. Otherwise the list from the pass is enough.
    const QStringList declared = text.namespaceNodes ? VelNamespaceFixer::declareMissing(doc)
                                                     : VelNamespaceFixer::declare(doc, text.undeclaredPrefixes);
    QCOMPARE(declared, declaredByWalk);
    // The text was written before the declarations were added to the tree, so it is out of date
    // and has to be produced again. If nothing was declared, the first text stands.
    if (!declared.isEmpty()) {
        text = VelDomWriter::bookmarkFileText(doc, text.bytes.size());
        // Declared now: the next save writes once.
        QVERIFY(VelNamespaceFixer::declare(doc, text.undeclaredPrefixes).isEmpty());
    }
    QCOMPARE(text.bytes, expected);
    // The general function with the replacing option must give the same bytes as writing first and
    // replacing afterwards.
    QCOMPARE(VelDomWriter::toUtf8(doc, 1, VelDomWriter::BookmarkFileIndentDepth, VelDomWriter::XmlSafe), expected);

    QCOMPARE(text.plainMarkup, plainMarkup);
    // For plain markup the depth alone must predict the guard's verdict: too deep above the limit,
    // accepted otherwise. For other markup nothing is claimed, so nothing is compared.
    if (text.plainMarkup) {
        const bool tooDeep = text.depth > VelXmlGuard::DefaultMaxDepth;
        QCOMPARE(expectedVerdict, tooDeep ? VelXmlGuard::Result::TooDeep : VelXmlGuard::Result::Accepted);
    }
    // One above the limit, because the root counts as a level in addition to the folders the edit
    // added.
    if (edit == Edit::NestDeeperThanTheLimit)
        QCOMPARE(text.depth, VelXmlGuard::DefaultMaxDepth + 1);
}

// Runs the tests with an application object that has no user interface. The include after it
// brings in the generated code for the Q_OBJECT class, which is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_VelDomWriter)
#include "tst_veldomwriter.moc"
