#include "veldomwriter_p.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

// How Qt escapes one kind of string: quotes, attribute value normalisation
// (line feed, carriage return and tab as character references) and carriage
// returns of text.
enum EscapeFlag {
    NoEscape = 0,
    Markup = 1, // '&', '<' and the '>' of "]]>"
    Quotes = 2,
    WhiteSpace = 4,
    CarriageReturn = 8,
};

constexpr int AttributeEscape = Markup | Quotes | WhiteSpace;
constexpr int UriEscape = Markup | Quotes; // an element's own namespace

inline bool isHighSurrogate(char16_t c)
{
    return (c & 0xfc00) == 0xd800;
}

inline bool isLowSurrogate(char16_t c)
{
    return (c & 0xfc00) == 0xdc00;
}

class Writer
{
public:
    Writer(int indent, qsizetype initialSize, int maxIndentDepth = -1, VelDomWriter::Options options = VelDomWriter::NoOption,
           bool inspect = false)
        : m_indent(indent)
        , m_maxIndentDepth(maxIndentDepth)
        , m_xmlSafe(options.testFlag(VelDomWriter::XmlSafe))
        , m_inspect(inspect)
    {
        m_buf.resize(initialSize);
    }

    // What inspection found (see VelDomWriter::FileText).
    int maxLevel() const { return m_maxLevel; }
    bool plainMarkup() const { return m_plain && !m_markupInRaw; }
    bool namespaceNodes() const { return m_namespaceNodes; }
    QStringList undeclaredPrefixes() const
    {
        QStringList list(m_undeclared.cbegin(), m_undeclared.cend());
        list.sort();
        return list;
    }

    QByteArray take()
    {
        flushPendingSurrogate();
        // Truncating keeps the capacity: a short result would hold on to
        // the whole buffer, which adds up where many nodes are written.
        if (m_pos < m_buf.size() / 2)
            return QByteArray(m_buf.constData(), m_pos);
        m_buf.truncate(m_pos);
        return std::move(m_buf);
    }

    void writeDocument(const QDomDocument &doc);
    void writeSubtree(const QDomNode &root, int depth);

private:
    // Room for n more bytes; settles a high surrogate left by the previous
    // string, which nothing else can complete any more.
    char *reserve(qsizetype n)
    {
        if (Q_UNLIKELY(m_pendingHigh))
            flushPendingSurrogate();
        return grow(n);
    }

    char *grow(qsizetype n)
    {
        if (m_pos + n > m_buf.size())
            m_buf.resize(std::max(m_buf.size() * 2, m_pos + n));
        return m_buf.data() + m_pos;
    }

    void flushPendingSurrogate()
    {
        if (!m_pendingHigh)
            return;
        m_pendingHigh = false;
        *grow(1) = '?';
        ++m_pos;
    }

    void put(char c)
    {
        *reserve(1) = c;
        ++m_pos;
    }

    template<qsizetype N>
    void put(const char (&s)[N])
    {
        std::memcpy(reserve(N - 1), s, N - 1);
        m_pos += N - 1;
    }

    void newline() { put('\n'); }

    void indentation(int depth)
    {
        if (m_indent < 1 || depth <= 0)
            return;
        if (m_maxIndentDepth >= 0 && depth > m_maxIndentDepth)
            depth = m_maxIndentDepth;
        const qsizetype n = qsizetype(depth) * m_indent;
        std::memset(reserve(n), ' ', size_t(n));
        m_pos += n;
    }

    template<int Flags>
    void encode(QStringView s);
    void raw(QStringView s) { encode<NoEscape>(s); }
    // An element or attribute name; returns the position of its first colon, or -1.
    qsizetype writeName(QStringView s)
    {
        m_colon = -1;
        m_inName = true;
        encode<NoEscape>(s);
        m_inName = false;
        return m_colon;
    }

    // Namespace scope, for inspection: the prefixes that open elements
    // declare, each with the nesting level of its element.
    void declarePrefix(QStringView prefix, int level) { m_scope.append({prefix.toString(), level}); }
    bool leaveScope(int level)
    {
        bool left = false;
        while (!m_scope.isEmpty() && m_scope.last().level == level) {
            m_scope.removeLast();
            left = true;
        }
        return left;
    }
    void usePrefix(QStringView prefix)
    {
        if (prefix == u"xml")
            return;
        for (const Declared &declared : std::as_const(m_scope)) {
            if (declared.prefix == prefix)
                return;
        }
        for (const QString &known : std::as_const(m_undeclared)) {
            if (known == prefix)
                return;
        }
        m_undeclared.append(prefix.toString());
    }
    // Takes the declarations and prefixes of one attribute name into scope.
    void inspectAttributeName(QStringView attributeName, int level, QVarLengthArray<QString, 4> *used)
    {
        if (attributeName.startsWith(u"xmlns:")) {
            declarePrefix(attributeName.mid(6), level);
            return;
        }
        const qsizetype colon = attributeName.indexOf(u':');
        if (colon > 0)
            used->append(attributeName.left(colon).toString());
    }

    void writeLeaf(const QDomNode &node, QDomNode::NodeType type, int depth, bool parentIsElement, bool prevIsText,
                   bool nextIsText);
    QString writeStartTag(const QDomNode &el, int level);
    void writeAttributes(const QDomNode &el, const QString &elementName, int level, QVarLengthArray<QString, 4> *used);
    void rememberShape(const QString &elementName, const QDomNode *attrs, qsizetype count);
    void writeAttribute(const QDomNode &attr, QVarLengthArray<QString, 4> *declaredPrefixes, int level = 0,
                        QVarLengthArray<QString, 4> *used = nullptr);
    void writeDocumentType(const QDomNode &type);
    void writeEntity(const QDomNode &entity);
    void writeNotation(const QDomNode &notation);
    void writeQuoted(const QString &value);

    // The sorted attribute names last seen on elements of a name, with the
    // prefixes they declare and use.
    // Lists, not QVarLengthArray: Qt 6.4's move assignment of a
    // QVarLengthArray leaks the heap buffer it replaces, and shapes are
    // replaced by moving.
    struct Shape {
        QString element;
        QList<QString> names;
        QList<QString> declares;
        QList<QString> uses;
    };
    static constexpr qsizetype MaxShapes = 16;
    QVarLengthArray<Shape, MaxShapes> m_shapes;

    QByteArray m_buf;
    qsizetype m_pos = 0;
    const int m_indent;
    const int m_maxIndentDepth;
    // Qt converts the whole text at once, so a high surrogate at the end of
    // one text node pairs with a low one at the start of the next.
    bool m_pendingHigh = false;
    char16_t m_high = 0;

    const bool m_xmlSafe;
    // Inspection for a save: nesting, markup the guard must look at, and
    // namespace prefixes in scope.
    const bool m_inspect;
    int m_maxLevel = 0;
    bool m_plain = true;
    bool m_markupInRaw = false; // '<', '>' or a quote written as it is
    bool m_namespaceNodes = false;
    qsizetype m_colon = -1;
    bool m_inName = false;
    struct Declared {
        QString prefix;
        int level;
    };
    QVarLengthArray<Declared, 4> m_scope;
    QVarLengthArray<QString, 2> m_undeclared;
};

template<int Flags>
void Writer::encode(QStringView s)
{
    if (s.isEmpty())
        return;
    const char16_t *it = s.utf16();
    const char16_t *const begin = it;
    const char16_t *const end = it + s.size();

    char *p = grow(s.size() * 6 + 1);
    if (m_pendingHigh) {
        m_pendingHigh = false;
        if (isLowSurrogate(*it)) {
            const char32_t u = QChar::surrogateToUcs4(m_high, *it);
            *p++ = char(0xf0 | (u >> 18));
            *p++ = char(0x80 | ((u >> 12) & 0x3f));
            *p++ = char(0x80 | ((u >> 6) & 0x3f));
            *p++ = char(0x80 | (u & 0x3f));
            ++it;
        } else {
            *p++ = '?';
        }
    }

    for (; it != end; ++it) {
        const char16_t c = *it;
        if (c < 0x80) {
            if constexpr (Flags == NoEscape) {
                if (m_inName) {
                    // What the guard's look at the markup would take for
                    // more of it.
                    m_markupInRaw |= (c == '<') | (c == '>') | (c == '"') | (c == '\'');
                    if (c == ':' && m_colon < 0)
                        m_colon = it - begin;
                }
            } else {
                switch (c) {
                case '<':
                    std::memcpy(p, "&lt;", 4);
                    p += 4;
                    continue;
                case '&':
                    std::memcpy(p, "&amp;", 5);
                    p += 5;
                    continue;
                case '>':
                    if (it - begin >= 2 && it[-1] == u']' && it[-2] == u']') {
                        std::memcpy(p, "&gt;", 4);
                        p += 4;
                        continue;
                    }
                    break;
                case '"':
                    if (Flags & Quotes) {
                        std::memcpy(p, "&quot;", 6);
                        p += 6;
                        continue;
                    }
                    break;
                case '\n':
                    if (Flags & WhiteSpace) {
                        std::memcpy(p, "&#xa;", 5);
                        p += 5;
                        continue;
                    }
                    break;
                case '\t':
                    if (Flags & WhiteSpace) {
                        std::memcpy(p, "&#x9;", 5);
                        p += 5;
                        continue;
                    }
                    break;
                case '\r':
                    if (Flags & (WhiteSpace | CarriageReturn)) {
                        std::memcpy(p, "&#xd;", 5);
                        p += 5;
                        continue;
                    }
                    break;
                default:
                    break;
                }
            }
            if (Q_UNLIKELY(c < 0x20) && m_xmlSafe && c != '\t' && c != '\n' && c != '\r') {
                std::memcpy(p, "\xef\xbf\xbd", 3);
                p += 3;
                continue;
            }
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xc0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3f));
        } else if (!QChar::isSurrogate(c)) {
            if (Q_UNLIKELY(c >= 0xfffe) && m_xmlSafe) {
                std::memcpy(p, "\xef\xbf\xbd", 3); // the noncharacters U+FFFE and U+FFFF
                p += 3;
                continue;
            }
            *p++ = char(0xe0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3f));
            *p++ = char(0x80 | (c & 0x3f));
        } else if (isHighSurrogate(c) && it + 1 != end && isLowSurrogate(it[1])) {
            const char32_t u = QChar::surrogateToUcs4(c, it[1]);
            *p++ = char(0xf0 | (u >> 18));
            *p++ = char(0x80 | ((u >> 12) & 0x3f));
            *p++ = char(0x80 | ((u >> 6) & 0x3f));
            *p++ = char(0x80 | (u & 0x3f));
            ++it;
        } else if (isHighSurrogate(c) && it + 1 == end) {
            m_pendingHigh = true;
            m_high = c;
        } else {
            // What QString::toUtf8 writes for a lone surrogate.
            *p++ = '?';
        }
    }
    m_pos = p - m_buf.data();
}

inline bool isTextType(QDomNode::NodeType type)
{
    return type == QDomNode::TextNode || type == QDomNode::CDATASectionNode;
}

inline bool isXmlDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml");
}

// The name as Qt stores it: nodeName() adds a prefix that Qt does not write
// for nodes outside any namespace.
inline QString storedName(const QDomNode &node)
{
    QString name = node.localName();
    return name.isNull() ? node.nodeName() : name;
}

// The name an attribute is written under, the key of our stable order.
QString writtenAttributeName(const QDomNode &attr)
{
    if (attr.namespaceURI().isNull())
        return storedName(attr);
    return attr.prefix() + QLatin1Char(':') + attr.localName();
}

void Writer::writeDocument(const QDomDocument &doc)
{
    // The document type goes right after the XML declaration, before the
    // first other node; a document without such a node has none written.
    bool typeWritten = false;
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!typeWritten && !isXmlDeclaration(node)) {
            writeDocumentType(doc.doctype());
            typeWritten = true;
        }
        writeSubtree(node, 0);
    }
}

void Writer::writeSubtree(const QDomNode &root, int depth)
{
    // Each node's type is read once and carried along, and the open elements
    // are kept with their written names: every call into the DOM counts on
    // large documents.
    struct Open {
        QDomNode element;
        QString name;
    };
    std::vector<Open> open;
    QDomNode node = root;
    QDomNode::NodeType type = node.nodeType();
    bool prevIsText = node.previousSibling().isText();
    int rootParentIsElement = -1; // not looked up yet

    // Handles are declared where they are made: QDomNode has no move
    // operations, and each assignment costs two atomic reference counts.
    for (;;) {
        if (type == QDomNode::ElementNode) {
            if (!prevIsText)
                indentation(depth);
            const int level = int(open.size()) + 1;
            if (level > m_maxLevel)
                m_maxLevel = level;
            QString name = writeStartTag(node, level);
            QDomNode child = node.firstChild();
            if (!child.isNull()) {
                const QDomNode::NodeType childType = child.nodeType();
                put('>');
                if (!isTextType(childType) && m_indent != -1)
                    newline();
                open.push_back({node, std::move(name)});
                node = child;
                type = childType;
                prevIsText = false;
                ++depth;
                continue;
            }
            put("/>");
            if (m_inspect)
                leaveScope(level);
        }
        const QDomNode next = node.nextSibling();
        const QDomNode::NodeType nextType = next.nodeType();
        if (type == QDomNode::ElementNode) {
            if (!isTextType(nextType) && m_indent != -1)
                newline();
        } else {
            bool parentIsElement = true;
            if (open.empty()) {
                if (rootParentIsElement < 0)
                    rootParentIsElement = node.parentNode().isElement() ? 1 : 0;
                parentIsElement = rootParentIsElement == 1;
            }
            writeLeaf(node, type, depth, parentIsElement, prevIsText, isTextType(nextType));
        }
        if (open.empty())
            return; // that was the root
        if (!next.isNull()) {
            prevIsText = isTextType(type);
            node = next;
            type = nextType;
            continue;
        }

        // The node was the last child: close its ancestors until one has a
        // next sibling.
        bool lastIsText = isTextType(type);
        for (;;) {
            const Open &closing = open.back();
            --depth;
            if (!lastIsText)
                indentation(depth);
            put("</");
            raw(closing.name);
            put('>');
            if (m_inspect)
                leaveScope(int(open.size()));
            const QDomNode after = closing.element.nextSibling();
            open.pop_back();
            const QDomNode::NodeType afterType = after.nodeType();
            if (!isTextType(afterType) && m_indent != -1)
                newline();
            if (open.empty())
                return; // closed the root
            if (!after.isNull()) {
                node = after;
                type = afterType;
                prevIsText = false;
                break;
            }
            lastIsText = false;
        }
    }
}

// Writes "<name", the namespace declaration and the attributes; returns the
// name for the end tag.
QString Writer::writeStartTag(const QDomNode &el, int level)
{
    put('<');
    QString name = el.localName();
    qsizetype colon = -1;
    if (name.isNull()) {
        // Created without namespace support: the node name is all there is.
        name = el.nodeName();
        colon = writeName(name);
    } else if (const QString uri = el.namespaceURI(); !uri.isNull()) {
        m_namespaceNodes = true;
        const QString prefix = el.prefix();
        if (!prefix.isEmpty())
            name = prefix + QLatin1Char(':') + name;
        writeName(name);
        if (prefix.isEmpty()) {
            put(" xmlns");
        } else {
            put(" xmlns:");
            writeName(prefix);
        }
        put("=\"");
        encode<UriEscape>(uri);
        put('"');
    } else {
        m_namespaceNodes = true;
        writeName(name); // Qt drops the prefix of a name outside any namespace
    }
    if (!m_inspect) {
        if (el.hasAttributes())
            writeAttributes(el, name, level, nullptr);
        return name;
    }
    // The element's own declarations are in scope for its own names.
    QVarLengthArray<QString, 4> used;
    if (el.hasAttributes())
        writeAttributes(el, name, level, &used);
    if (colon > 0)
        usePrefix(QStringView(name).left(colon));
    for (const QString &prefix : std::as_const(used))
        usePrefix(prefix);
    return name;
}

// Reading the attribute map by index is slow in Qt (each item() walks the
// hash from its start), and most elements of a document carry the same
// attribute names as the last element of their name: those are looked up by
// name instead, and written as they are found; should one be missing, what
// was written of them is taken back.
void Writer::writeAttributes(const QDomNode &el, const QString &elementName, int level, QVarLengthArray<QString, 4> *used)
{
    const QDomNamedNodeMap attributes = el.attributes();
    const int count = attributes.count();

    Shape *shape = nullptr;
    for (Shape &candidate : m_shapes) {
        if (candidate.element == elementName) {
            shape = &candidate;
            break;
        }
    }
    if (shape && shape->names.size() == count) {
        const qsizetype start = m_pos;
        const bool pendingHigh = m_pendingHigh;
        const char16_t high = m_high;
        qsizetype i = 0;
        for (; i < count; ++i) {
            const QString &attributeName = shape->names.at(i);
            const QDomNode attr = attributes.namedItem(attributeName);
            // Only attributes without namespace qualify (localName() is null
            // for them), so the written name is the key.
            if (attr.isNull() || !attr.localName().isNull())
                break;
            put(' ');
            raw(attributeName);
            put("=\"");
            encode<AttributeEscape>(attr.nodeValue());
            put('"');
        }
        if (i == count) {
            if (used) {
                for (const QString &prefix : std::as_const(shape->declares))
                    declarePrefix(prefix, level);
                used->append(shape->uses.constData(), shape->uses.size());
            }
            return;
        }
        m_pos = start;
        m_pendingHigh = pendingHigh;
        m_high = high;
    }

    QVarLengthArray<QString, 4> declaredPrefixes;
    if (count == 1) {
        const QDomNode attr = attributes.item(0);
        put(' ');
        writeAttribute(attr, &declaredPrefixes, level, used);
        rememberShape(elementName, &attr, 1);
        return;
    }

    struct Entry {
        QString name;
        QDomNode attr;
    };
    QVarLengthArray<Entry, 8> sorted;
    sorted.reserve(count);
    for (int i = 0; i < count; ++i) {
        QDomNode attr = attributes.item(i);
        sorted.append({writtenAttributeName(attr), std::move(attr)});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) {
        if (a.name != b.name)
            return a.name < b.name;
        // Equal written names are possible only with odd namespace use.
        const QString av = a.attr.nodeValue();
        const QString bv = b.attr.nodeValue();
        if (av != bv)
            return av < bv;
        return a.attr.namespaceURI() < b.attr.namespaceURI();
    });
    QVarLengthArray<QDomNode, 8> nodes;
    for (const Entry &entry : std::as_const(sorted)) {
        put(' ');
        writeAttribute(entry.attr, &declaredPrefixes, level, used);
        nodes.append(entry.attr);
    }
    rememberShape(elementName, nodes.constData(), nodes.size());
}

void Writer::rememberShape(const QString &elementName, const QDomNode *attrs, qsizetype count)
{
    Shape shape{elementName, {}, {}, {}};
    for (qsizetype i = 0; i < count; ++i) {
        if (!attrs[i].localName().isNull())
            return; // namespaces involved: always read by index
        QString attributeName = attrs[i].nodeName();
        if (attributeName.startsWith(QLatin1String("xmlns:"))) {
            shape.declares.append(attributeName.mid(6));
        } else if (const qsizetype colon = attributeName.indexOf(QLatin1Char(':')); colon > 0) {
            shape.uses.append(attributeName.left(colon));
        }
        shape.names.append(std::move(attributeName));
    }
    for (Shape &old : m_shapes) {
        if (old.element == elementName) {
            old = std::move(shape);
            return;
        }
    }
    if (m_shapes.size() == MaxShapes)
        m_shapes.erase(m_shapes.begin());
    m_shapes.append(std::move(shape));
}

// An attribute as Qt writes it; with declaredPrefixes (inside a start tag) a
// prefix is declared once per element, standing alone it is always declared.
void Writer::writeAttribute(const QDomNode &attr, QVarLengthArray<QString, 4> *declaredPrefixes, int level,
                            QVarLengthArray<QString, 4> *used)
{
    const QString uri = attr.namespaceURI();
    if (uri.isNull()) {
        QString attributeName = attr.localName();
        if (attributeName.isNull())
            attributeName = attr.nodeName();
        else
            m_namespaceNodes = true;
        writeName(attributeName);
        put("=\"");
        encode<AttributeEscape>(attr.nodeValue());
        put('"');
        if (used)
            inspectAttributeName(attributeName, level, used);
        return;
    }
    m_namespaceNodes = true;
    const QString prefix = attr.prefix();
    writeName(prefix);
    put(':');
    writeName(attr.localName());
    put("=\"");
    encode<AttributeEscape>(attr.nodeValue());
    put('"');
    if (attr.toAttr().ownerElement().prefix() == prefix)
        return;
    if (declaredPrefixes) {
        if (std::find(declaredPrefixes->cbegin(), declaredPrefixes->cend(), prefix) != declaredPrefixes->cend())
            return;
        declaredPrefixes->append(prefix);
    }
    put(" xmlns:");
    raw(prefix);
    put("=\"");
    encode<AttributeEscape>(uri);
    put('"');
}

void Writer::writeLeaf(const QDomNode &node, QDomNode::NodeType type, int depth, bool parentIsElement,
                       bool prevIsText, bool nextIsText)
{
    switch (type) {
    case QDomNode::TextNode:
        if (parentIsElement)
            encode<Markup | CarriageReturn>(node.nodeValue());
        else
            encode<Markup | Quotes | CarriageReturn>(node.nodeValue());
        break;
    case QDomNode::CDATASectionNode: {
        put("<![CDATA[");
        const QString value = node.nodeValue();
        if (value.contains(QLatin1String("]]>")))
            m_plain = false;
        raw(value);
        put("]]>");
        break;
    }
    case QDomNode::CommentNode: {
        if (!prevIsText)
            indentation(depth);
        put("<!--");
        const QString value = node.nodeValue();
        if (value.contains(QLatin1String("-->")))
            m_plain = false;
        raw(value);
        if (value.endsWith(QLatin1Char('-')))
            put(' '); // not "--->"
        put("-->");
        if (!nextIsText)
            newline();
        break;
    }
    case QDomNode::ProcessingInstructionNode: {
        put("<?");
        const QString target = node.nodeName();
        const QString value = node.nodeValue();
        // The guard reads the encoding of an XML declaration: the library's
        // own and the one Qt rebuilds are UTF-8.
        if (target != QLatin1String("xml")
            || (value != QLatin1String("version=\"1.0\" encoding=\"UTF-8\"") && value != QLatin1String("version='1.0' encoding='UTF-8'")))
            m_plain = false;
        raw(target);
        put(' ');
        raw(value);
        put("?>");
        newline();
        break;
    }
    case QDomNode::EntityReferenceNode:
        m_plain = false;
        put('&');
        raw(node.nodeName());
        put(';');
        break;
    case QDomNode::AttributeNode:
        m_plain = false;
        writeAttribute(node, nullptr);
        break;
    case QDomNode::DocumentTypeNode:
        writeDocumentType(node);
        break;
    case QDomNode::EntityNode:
        writeEntity(node);
        break;
    case QDomNode::NotationNode:
        writeNotation(node);
        break;
    default:
        break;
    }
}

void Writer::writeQuoted(const QString &value)
{
    const char quote = value.contains(QLatin1Char('\'')) ? '"' : '\'';
    put(quote);
    raw(value);
    put(quote);
}

void Writer::writeDocumentType(const QDomNode &node)
{
    const QDomDocumentType type = node.toDocumentType();
    const QString name = type.name();
    if (name.isEmpty())
        return;
    put("<!DOCTYPE ");
    writeName(name);
    const QString publicId = type.publicId();
    const QString systemId = type.systemId();
    if (!publicId.isNull() || !systemId.isNull())
        m_plain = false;
    if (!publicId.isNull()) {
        put(" PUBLIC ");
        writeQuoted(publicId);
        if (!systemId.isNull()) {
            put(' ');
            writeQuoted(systemId);
        }
    } else if (!systemId.isNull()) {
        put(" SYSTEM ");
        writeQuoted(systemId);
    }

    const QDomNamedNodeMap entities = type.entities();
    const QDomNamedNodeMap notations = type.notations();
    if (entities.count() > 0 || notations.count() > 0) {
        m_plain = false;
        put(" [");
        newline();
        const auto writeSorted = [this](const QDomNamedNodeMap &map) {
            QVarLengthArray<std::pair<QString, QDomNode>, 8> sorted;
            for (int i = 0; i < map.count(); ++i) {
                QDomNode item = map.item(i);
                sorted.append({item.nodeName(), std::move(item)});
            }
            std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
                return a.first < b.first;
            });
            for (const auto &entry : std::as_const(sorted))
                writeLeaf(entry.second, entry.second.nodeType(), 0, false, false, false);
        };
        writeSorted(notations);
        writeSorted(entities);
        put(']');
    }
    put('>');
    newline();
}

void Writer::writeEntity(const QDomNode &node)
{
    const QDomEntity entity = node.toEntity();
    QString name = entity.nodeName();
    if (name.startsWith(QLatin1Char('%')))
        name = QLatin1String("% ") + name.mid(1);
    put("<!ENTITY ");
    raw(name);
    const QString publicId = entity.publicId();
    const QString systemId = entity.systemId();
    if (publicId.isNull() && systemId.isNull()) {
        // Qt's own escaping of entity values, odd as it is ('%' as "&#60;").
        QString value = entity.nodeValue();
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value.at(i) == QLatin1Char('%')) {
                value.replace(i, 1, QLatin1String("&#60;"));
                i += 4;
            } else if (value.at(i) == QLatin1Char('"')) {
                value.replace(i, 1, QLatin1String("&#34;"));
                i += 4;
            } else if (value.at(i) == QLatin1Char('&') && i + 1 < value.size() && value.at(i + 1) == QLatin1Char('#')) {
                value.replace(i, 1, QLatin1String("&#38;"));
                i += 4;
            }
        }
        put(" \"");
        raw(value);
        put("\">");
        newline();
        return;
    }
    put(' ');
    if (publicId.isNull()) {
        put("SYSTEM ");
        writeQuoted(systemId);
    } else {
        put("PUBLIC ");
        writeQuoted(publicId);
        put(' ');
        writeQuoted(systemId);
    }
    const QString notationName = entity.notationName();
    if (!notationName.isNull()) {
        put(" NDATA ");
        raw(notationName);
    }
    put('>');
    newline();
}

void Writer::writeNotation(const QDomNode &node)
{
    const QDomNotation notation = node.toNotation();
    put("<!NOTATION ");
    raw(notation.nodeName());
    put(' ');
    const QString publicId = notation.publicId();
    const QString systemId = notation.systemId();
    if (!publicId.isNull()) {
        put("PUBLIC ");
        writeQuoted(publicId);
        if (!systemId.isNull()) {
            put(' ');
            writeQuoted(systemId);
        }
    } else {
        put("SYSTEM ");
        writeQuoted(systemId);
    }
    put('>');
    newline();
}

} // namespace

namespace VelDomWriter
{

QByteArray toUtf8(const QDomDocument &doc, int indent, int maxIndentDepth, Options options)
{
    Writer writer(indent, 16 * 1024, maxIndentDepth, options);
    writer.writeDocument(doc);
    return writer.take();
}

FileText bookmarkFileText(const QDomDocument &doc, qsizetype sizeHint)
{
    // Sized for the last text and some growth: no copies on the way.
    const qsizetype initialSize = sizeHint > 0 ? sizeHint + sizeHint / 8 + 4096 : 16 * 1024;
    Writer writer(1, initialSize, BookmarkFileIndentDepth, XmlSafe, true);
    writer.writeDocument(doc);
    FileText text;
    text.bytes = writer.take();
    text.depth = writer.maxLevel();
    // Anything before the first '<' could be taken for a byte order mark or
    // another encoding.
    text.plainMarkup = writer.plainMarkup() && (text.bytes.isEmpty() || text.bytes.at(0) == '<');
    text.undeclaredPrefixes = writer.undeclaredPrefixes();
    text.namespaceNodes = writer.namespaceNodes();
    return text;
}

QByteArray nodeToUtf8(const QDomNode &node, int indent, int maxIndentDepth)
{
    if (node.isNull())
        return QByteArray();
    if (node.isDocument())
        return toUtf8(node.toDocument(), indent, maxIndentDepth);
    // Mostly one item or one part of one: small.
    Writer writer(indent, 512, maxIndentDepth);
    if (node.isDocumentFragment()) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            writer.writeSubtree(child, 1);
    } else {
        writer.writeSubtree(node, 1);
    }
    return writer.take();
}

} // namespace VelDomWriter
