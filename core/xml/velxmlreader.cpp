/*
 * Parses XML bytes in one forward pass and hands each node to a builder, which makes either a
 * QDomDocument or a VelXmlTree. Only a subset of XML is read: a read that meets anything else
 * returns false, with no word on whether the input is wrong or merely unusual, so a caller can try
 * another parser. Reader keeps a cursor into the caller's bytes and a stack of open elements;
 * run() takes the declaration and prolog, then the root's content token by token, then what trails
 * the root. A builder is told of nodes in input order, and its result reaches the caller's object
 * only after run() has accepted the whole input.
 */
#include "velxmlreader_p.h"

#include "velxmltree_p.h"

#include <QDomDocument>
#include <QString>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{

// Byte classes for the scans: the bytes that end a plain run of text or of
// an attribute value.
enum : unsigned char {
    Plain = 0,
    Special = 1, // '&', '\r', ']', a control character or any non-ASCII byte
};

// Filled at compile time, so a scan costs one lookup per byte. The index must be an unsigned byte:
// a plain char may be negative for non-ASCII input.
struct ByteTable {
    unsigned char cls[256];
    constexpr ByteTable()
        : cls{}
    {
        for (int c = 0; c < 256; ++c) {
            // Tab and line feed count as plain because text keeps them; scans of attribute values
            // must look for these two themselves. '<' is special so that decode() gets to refuse
            // it in an attribute.
            const bool plain = (c >= 0x20 && c < 0x7f && c != '&' && c != ']' && c != '<') || c == '\t' || c == '\n';
            cls[c] = plain ? Plain : Special;
        }
    }
};
constexpr ByteTable byteTable;

// ASCII only, and without ':', which readName() handles itself because it allows just one.
inline bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

inline bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

inline bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Characters outside what the parser is known to accept are declined;
// U+007F is among them only out of caution.
inline bool isAcceptedChar(char32_t u)
{
    // Below U+0020 only tab, line feed and carriage return pass, so a reference such as &#1; is
    // refused as well as the raw byte.
    if (u < 0x20)
        return u == 0x9 || u == 0xa || u == 0xd;
    if (u < 0xd800)
        return u != 0x7f;
    // Surrogate halves are no characters of their own: &#xD800; is refused here, and so is the
    // UTF-8 form ED A0 80, which decodes to the same value.
    if (u < 0xe000)
        return false;
    if (u < 0x10000)
        return u != 0xfffe && u != 0xffff;
    // The end of Unicode, 1114111. The reference &#9999999; gets this far and fails.
    return u <= 0x10ffff;
}

// Selects the rules decode() applies to '&', '<', "]]>", tabs and line ends.
enum class Content {
    Text, // references, line ends, no "]]>"
    Attribute, // references, white space normalised, no '<'
    Raw, // comments, processing instructions and CDATA: line ends only
};

// What comes outside the root element: the DOM keeps it, the light tree not.
enum OuterKind { CommentNode, InstructionNode };

// The tokenizer, over what it builds: a Builder takes the nodes as they
// are read (see DomBuilder and TreeBuilder below).
template<typename Builder>
class Reader
{
public:
    using Handle = typename Builder::Handle;

    // Keeps pointers to the bytes and a reference to the builder, so both must outlive the reader.
    // Element and attribute names are also held as pointers into those bytes.
    Reader(const char *begin, const char *end, Builder &out)
        : m_p(begin)
        , m_end(end)
        , m_out(out)
    {
    }

    // True only when everything up to m_end was accepted. On false the builder may hold half a
    // document, which the caller must drop. The cursor is not rewound, so a reader serves a single
    // run.
    bool run();

private:
    // Most of these readers are entered with m_p on the first byte of their token and leave it
    // just behind the last. After false the cursor may be anywhere, which is fine because one
    // failure ends the run.
    bool readDeclaration();
    bool readDocumentType();
    bool readMisc(bool *sawRoot);
    void append(Handle *parent, int kind, const QString &a, const QString &b);
    bool readElementStart();
    bool readEndTag();
    bool readComment(Handle *parent);
    bool readProcessingInstruction(Handle *parent);
    bool readCData(Handle *parent);
    bool readText(Handle *parent);
    bool readQuoted(QString *value);
    bool readName(const char **begin, qsizetype *size);
    QString intern(const char *begin, qsizetype size);
    bool internValue(const char *begin, const char *end, Content kind, QString *out);

    bool decode(const char *begin, const char *end, Content kind, QString *out) const;
    // Enters with *p at '&' and moves it behind the ';' on success; on failure *p is unchanged.
    bool readReference(const char **p, const char *end, char32_t *u) const;

    // Finding no space is no error. Where the grammar demands some, callers compare m_p before and
    // after.
    void skipSpace()
    {
        while (m_p < m_end && isXmlSpace(*m_p))
            ++m_p;
    }
    // The length test comes first so that memcmp() cannot read past m_end.
    bool startsWith(const char *word, size_t n) const
    {
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, word, n) == 0;
    }
    // Looks for the first byte with memchr() and then compares the whole word. The result is the
    // first match or null.
    const char *find(const char *from, const char *word, size_t n) const
    {
        for (const char *p = from;;) {
            p = static_cast<const char *>(std::memchr(p, word[0], size_t(m_end - p)));
            // With fewer than n bytes left no later position can match either.
            if (!p || size_t(m_end - p) < n)
                return nullptr;
            if (std::memcmp(p, word, n) == 0)
                return p;
            // Advances by one byte, not by n, so overlapping starts are found: in "]]]>" the word
            // "]]>" fails at offset 0 and matches at offset 1.
            ++p;
        }
    }

    // An element whose end tag is still to come. The name points into the input, so the end tag
    // can be compared byte for byte without making a string.
    struct Open {
        Handle element;
        const char *name;
        qsizetype nameSize;
    };

    const char *m_p;
    const char *const m_end;
    Builder &m_out;
    // Also tells run() and readElementStart() where they are: empty before the root's start tag
    // and again once the root is closed.
    std::vector<Open> m_open;
    // The names, open addressing: a file has a few dozen.
    static constexpr quint32 NameSlots = 512;
    // A null string marks a free slot, which is how intern() knows that a probe has come to its
    // end.
    std::unique_ptr<QString[]> m_names{new QString[NameSlots]};
    quint32 m_nameCount = 0;
    // Short values repeat (owners, icon names, flags, counts): each slot
    // keeps the last value that hashed to it.
    static constexpr quint32 ValueSlots = 1024;
    // Direct mapped: a colliding value replaces the old one, with no probing and no count to keep.
    std::unique_ptr<QString[]> m_values{new QString[ValueSlots]};
    // The names of the element being read, to find duplicates.
    std::vector<std::pair<const char *, qsizetype>> m_attributeNames;
};

// Builds the DOM document, through its public API.
class DomBuilder
{
public:
    using Handle = QDomElement;

    // Before the root there is no document to append to, so the node is queued; afterwards it goes
    // straight in.
    void outer(int kind, const QString &a, const QString &b)
    {
        if (m_doc.isNull())
            m_prolog.push_back({kind, a, b});
        else if (kind == CommentNode)
            m_doc.appendChild(m_doc.createComment(a));
        else
            m_doc.appendChild(m_doc.createProcessingInstruction(a, b));
    }
    void documentType(const QString &name, const QString &publicId, const QString &systemId)
    {
        m_hasType = true;
        m_typeName = name;
        m_publicId = publicId;
        m_systemId = systemId;
    }
    Handle root(const QString &name)
    {
        // Already started if a second element follows the root. That element is added here before
        // run() refuses the input, and the document is then dropped.
        if (m_doc.isNull())
            startDocument();
        QDomElement element = m_doc.createElement(name);
        m_doc.appendChild(element);
        return element;
    }
    // QDomElement is a handle to a shared node, so attributes and children added through the
    // returned copy show up in the document although the element is already appended.
    Handle element(Handle &parent, const QString &name)
    {
        QDomElement element = m_doc.createElement(name);
        parent.appendChild(element);
        return element;
    }
    void attribute(Handle &element, const QString &name, const QString &value) { element.setAttribute(name, value); }
    void text(Handle &parent, const QString &value) { parent.appendChild(m_doc.createTextNode(value)); }
    void cdata(Handle &parent, const QString &value) { parent.appendChild(m_doc.createCDATASection(value)); }
    void comment(Handle &parent, const QString &value) { parent.appendChild(m_doc.createComment(value)); }
    void instruction(Handle &parent, const QString &target, const QString &data)
    {
        parent.appendChild(m_doc.createProcessingInstruction(target, data));
    }
    QDomDocument document() const { return m_doc; }

private:
    // What comes before the root element waits for the document, which
    // takes its document type at construction.
    void startDocument()
    {
        if (m_hasType)
            m_doc = QDomDocument(QDomImplementation().createDocumentType(m_typeName, m_publicId, m_systemId));
        else
            m_doc = QDomDocument(QString());
        // m_doc is no longer null here, so outer() appends each item instead of queueing it again,
        // which would change the vector during this loop.
        for (const Pending &item : m_prolog)
            outer(item.kind, item.a, item.b);
        m_prolog.clear();
    }

    // For a comment, a is its text and b is empty; for a processing instruction, a is the target
    // and b the data.
    struct Pending {
        int kind;
        QString a;
        QString b;
    };
    QDomDocument m_doc; // null until the root element starts
    std::vector<Pending> m_prolog;
    bool m_hasType = false;
    QString m_typeName;
    QString m_publicId;
    QString m_systemId;
};

// Builds the light tree of the root element.
class TreeBuilder
{
public:
    using Handle = int;

    // An input of 120,000 bytes asks for 10016 and 3766 entries, where the rates below suggest
    // about 3000 nodes and 1200 attributes. The added 16 keeps tiny inputs from asking for none.
    explicit TreeBuilder(qsizetype size)
    {
        // Bookmark files hold about one node per 40 bytes and an attribute
        // per 100. Room for far more: pages never written stay out of
        // memory, while an array that doubles holds both copies at once.
        m_tree.reserve(size / 12 + 16, size / 32 + 16);
    }

    // The tree starts at the root element, so what lies outside is dropped. The reader has still
    // checked its syntax by the time it calls here.
    void outer(int, const QString &, const QString &) { }
    void documentType(const QString &, const QString &, const QString &) { }
    Handle root(const QString &name)
    {
        // A second root fails the read; the tree is dropped then.
        return m_tree.append(m_tree.isEmpty() ? -1 : 0, QDomNode::ElementNode, name);
    }
    Handle element(Handle parent, const QString &name) { return m_tree.append(parent, QDomNode::ElementNode, name); }
    // The element's handle is not passed on, so the tree has only the order of calls to go by.
    // Attributes must arrive right after their element and before another node is appended, as
    // readElementStart() does it.
    void attribute(Handle, const QString &name, const QString &value) { m_tree.addAttribute(name, value); }
    void text(Handle parent, const QString &value) { m_tree.append(parent, QDomNode::TextNode, textName(), value); }
    void cdata(Handle parent, const QString &value)
    {
        // One string shared by the nodes of this kind instead of a new one for each.
        static const QString name = QStringLiteral("#cdata-section");
        m_tree.append(parent, QDomNode::CDATASectionNode, name, value);
    }
    void comment(Handle parent, const QString &value)
    {
        static const QString name = QStringLiteral("#comment");
        m_tree.append(parent, QDomNode::CommentNode, name, value);
    }
    void instruction(Handle parent, const QString &target, const QString &data)
    {
        m_tree.append(parent, QDomNode::ProcessingInstructionNode, target, data);
    }
    // Not const, so that the finished tree can be moved out.
    VelXmlTree &tree() { return m_tree; }

private:
    static const QString &textName()
    {
        static const QString name = QStringLiteral("#text");
        return name;
    }
    VelXmlTree m_tree;
};

inline quint32 hashBytes(const char *p, qsizetype n)
{
    // Each byte is mixed in and the product wraps modulo 2^32, which is well defined for unsigned
    // values. The uchar cast stops a negative char from being sign-extended into the upper bits.
    quint32 h = 2166136261u;
    for (qsizetype i = 0; i < n; ++i)
        h = (h ^ uchar(p[i])) * 16777619u;
    return h;
}

// Comparing sizes first settles most mismatches cheaply. It also makes an unused, null slot differ
// from any non-empty range.
inline bool sameLatin1(const QString &s, const char *begin, qsizetype size)
{
    return s.size() == size && QLatin1String(begin, size) == s;
}

template<typename Builder>
QString Reader<Builder>::intern(const char *begin, qsizetype size)
{
    // Probes slot after slot from the hash until it meets the name or a free slot. Repeated names
    // then share one string buffer through Qt's implicit sharing.
    const quint32 h = hashBytes(begin, size);
    for (quint32 i = 0; i < NameSlots; ++i) {
        // NameSlots is a power of two, so the mask wraps the probe: after slot 511 comes slot 0.
        QString &slot = m_names[(h + i) & (NameSlots - 1)];
        if (slot.isNull()) {
            // Once 256 names are stored a new one gets a string of its own, while stored names are
            // still found. At least half the slots stay free, so probes remain short and always
            // end.
            if (m_nameCount >= NameSlots / 2)
                break; // an odd file with many names: shared no more
            ++m_nameCount;
            slot = QString::fromLatin1(begin, size);
            return slot;
        }
        if (sameLatin1(slot, begin, size))
            return slot;
    }
    return QString::fromLatin1(begin, size);
}

// A short value that needs no decoding, shared with an earlier equal one.
template<typename Builder>
bool Reader<Builder>::internValue(const char *begin, const char *end, Content kind, QString *out)
{
    constexpr qsizetype maxSize = 64;
    const qsizetype size = end - begin;
    // False from this function means only that the value does not suit the cache. It is no error,
    // and callers go on to decode().
    if (size == 0 || size > maxSize)
        return false;
    for (const char *p = begin; p < end; ++p) {
        // Tabs and line feeds in an attribute have to become spaces, so such a value cannot be
        // taken over byte for byte.
        if (byteTable.cls[uchar(*p)] != Plain || (kind == Content::Attribute && (*p == '\t' || *p == '\n')))
            return false;
    }
    // The low ten bits of the hash pick the slot. Replacing its string leaves earlier values
    // intact, since they hold their own reference to the old buffer.
    QString &slot = m_values[hashBytes(begin, size) & (ValueSlots - 1)];
    if (!sameLatin1(slot, begin, size))
        slot = QString::fromLatin1(begin, size);
    *out = slot;
    return true;
}

// An ASCII name with at most one colon between two non-empty parts.
template<typename Builder>
bool Reader<Builder>::readName(const char **begin, qsizetype *size)
{
    // Works on a copy of the cursor, so a failed call leaves m_p where it was.
    const char *p = m_p;
    if (p == m_end || !isNameStart(uchar(*p)))
        return false;
    ++p;
    bool colon = false;
    while (p < m_end) {
        const uchar c = uchar(*p);
        if (isNameChar(c)) {
            ++p;
        } else if (c == ':' && !colon && p + 1 < m_end && isNameStart(uchar(p[1]))) {
            colon = true;
            // Steps over the colon and the letter just checked behind it. "a:b" is read whole,
            // while "a:", "a:1" and "a:b:c" stop at a colon and are declined below.
            p += 2;
        } else {
            break;
        }
    }
    if (p < m_end && (uchar(*p) >= 0x80 || *p == ':'))
        return false; // a name going on in a way we do not read
    *begin = m_p;
    *size = p - m_p;
    m_p = p;
    return true;
}

// At '&': the character it stands for.
template<typename Builder>
bool Reader<Builder>::readReference(const char **pp, const char *end, char32_t *u) const
{
    const char *p = *pp + 1;
    // The longest forms accepted are eight bytes, such as "#x10FFFF", so a short window is enough.
    // A stray '&' then costs no scan through the rest of the value.
    const char *semi = static_cast<const char *>(std::memchr(p, ';', size_t(std::min<qsizetype>(end - p, 12))));
    if (!semi)
        return false;
    const qsizetype n = semi - p;
    if (n >= 2 && p[0] == '#') {
        char32_t value = 0;
        if (p[1] == 'x') {
            // Needs one to six hex digits, so the value is at most 0xFFFFFF and cannot overflow.
            if (n < 3 || n > 8)
                return false;
            for (const char *q = p + 2; q < semi; ++q) {
                const char c = *q;
                int digit;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                else
                    return false;
                // For "&#x41;" the value goes from 0 to 4 and then to 4 * 16 + 1 = 65, the letter
                // A.
                value = value * 16 + char32_t(digit);
            }
        } else {
            // Seven decimal digits at most, so the value stays within 9999999. Longer forms are
            // declined even if the extra digits are leading zeros.
            if (n > 8)
                return false;
            for (const char *q = p + 1; q < semi; ++q) {
                if (*q < '0' || *q > '9')
                    return false;
                value = value * 10 + char32_t(*q - '0');
            }
        }
        if (!isAcceptedChar(value))
            return false;
        *u = value;
    } else if (n == 2 && p[0] == 'l' && p[1] == 't') {
        *u = '<';
    } else if (n == 2 && p[0] == 'g' && p[1] == 't') {
        *u = '>';
    } else if (n == 3 && std::memcmp(p, "amp", 3) == 0) {
        *u = '&';
    } else if (n == 4 && std::memcmp(p, "quot", 4) == 0) {
        *u = '"';
    } else if (n == 4 && std::memcmp(p, "apos", 4) == 0) {
        *u = '\'';
    } else {
        return false; // not declared: the parser's business
    }
    *pp = semi + 1;
    return true;
}

// Decodes [begin, end) as UTF-8 with the rules of its kind of content.
template<typename Builder>
bool Reader<Builder>::decode(const char *begin, const char *end, Content kind, QString *out) const
{
    if (begin == end) {
        *out = QString(QLatin1String(""));
        return true;
    }
    const char *p = begin;
    // The common case: printable ASCII without references or line end pairs.
    while (p < end && byteTable.cls[uchar(*p)] == Plain)
        ++p;
    if (p == end) {
        // Plain bytes still include tab and line feed, which an attribute turns into spaces. Only
        // values free of both can take the direct copy.
        if (kind == Content::Attribute) {
            for (const char *q = begin; q < end; ++q) {
                if (*q == '\t' || *q == '\n')
                    goto general;
            }
        }
        *out = QString::fromLatin1(begin, end - begin);
        return true;
    }

general:
    // The input length is enough room, because no step writes more UTF-16 units than it reads
    // bytes: two or three UTF-8 bytes give one unit, four give two, and a reference of at least
    // four bytes gives one or two. A new case must keep to this, as the writes below are not
    // checked.
    QString result(end - begin, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(result.data());
    char16_t *const start = o;
    // Starts again from the beginning, because the scan above has written nothing.
    p = begin;
    while (p < end) {
        const uchar c = uchar(*p);
        if (c < 0x80) {
            // A case that writes its own output ends in continue. One that breaks has found the
            // byte acceptable, and it is copied unchanged after the switch.
            switch (c) {
            case '&': {
                if (kind == Content::Raw) {
                    *o++ = u'&';
                    ++p;
                    continue;
                }
                char32_t u;
                if (!readReference(&p, end, &u))
                    return false;
                // Characters above U+FFFF take a surrogate pair: &#x1F600; becomes D83D DE00.
                // Referenced characters skip the rules for literal ones, so &#10; in an attribute
                // stays a line feed and &lt; is allowed there.
                if (u >= 0x10000) {
                    *o++ = QChar::highSurrogate(u);
                    *o++ = QChar::lowSurrogate(u);
                } else {
                    *o++ = char16_t(u);
                }
                continue;
            }
            case '\r':
                ++p;
                // A carriage return and a line feed make one line end, as does a carriage return
                // alone: "a\r\nb" becomes "a\nb" in text and "a b" in an attribute.
                if (p < end && *p == '\n')
                    ++p;
                *o++ = kind == Content::Attribute ? u' ' : u'\n';
                continue;
            case '\t':
            case '\n':
                *o++ = kind == Content::Attribute ? u' ' : char16_t(c);
                ++p;
                continue;
            case '<':
                // Text cannot contain this byte, since readText() stops at it, and raw content
                // keeps it.
                if (kind == Content::Attribute)
                    return false;
                break;
            case ']':
                // Only the full "]]>" is refused; a lone ']' or "]]" in text is copied.
                if (kind == Content::Text && end - p >= 3 && p[1] == ']' && p[2] == '>')
                    return false;
                break;
            default:
                if (!isAcceptedChar(c))
                    return false;
                break;
            }
            *o++ = c;
            ++p;
            continue;
        }
        char32_t u;
        qsizetype len;
        // C0 and C1 could start only overlong forms, and bytes from 80 to BF only continue a
        // sequence, so neither is accepted as a lead byte.
        if (c >= 0xc2 && c <= 0xdf) {
            u = c & 0x1f;
            len = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            u = c & 0x0f;
            len = 3;
        } else if (c >= 0xf0 && c <= 0xf4) {
            u = c & 0x07;
            len = 4;
        } else {
            return false;
        }
        // A sequence must not run past the end of its own value, even when more input follows.
        if (end - p < len)
            return false;
        for (qsizetype i = 1; i < len; ++i) {
            const uchar cc = uchar(p[i]);
            if ((cc & 0xc0) != 0x80)
                return false;
            // Each continuation byte adds six bits. For E2 82 AC, u goes from 0x2 to 0x82 and then
            // to 0x20AC, the euro sign.
            u = (u << 6) | (cc & 0x3f);
        }
        // Overlong forms and values beyond Unicode.
        if ((len == 3 && u < 0x800) || (len == 4 && (u < 0x10000 || u > 0x10ffff)) || !isAcceptedChar(u))
            return false;
        if (u >= 0x10000) {
            *o++ = QChar::highSurrogate(u);
            *o++ = QChar::lowSurrogate(u);
        } else {
            *o++ = char16_t(u);
        }
        p += len;
    }
    const qsizetype size = o - start;
    if (size == 0) {
        *out = QString(QLatin1String(""));
        return true;
    }
    result.truncate(size);
    // Multi-byte characters and references leave unused room that would last as long as the node.
    // Twenty Cyrillic letters take 40 bytes of input but 20 units, and 20 is below 40 - 8, so the
    // buffer is cut down.
    if (size < result.capacity() - 8)
        result.squeeze();
    *out = std::move(result);
    return true;
}

template<typename Builder>
bool Reader<Builder>::readQuoted(QString *value)
{
    if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
        return false;
    const char quote = *m_p++;
    // Only the quote that opened the value ends it, so the other kind may appear inside.
    const char *close = static_cast<const char *>(std::memchr(m_p, quote, size_t(m_end - m_p)));
    if (!close || !(internValue(m_p, close, Content::Attribute, value) || decode(m_p, close, Content::Attribute, value)))
        return false;
    m_p = close + 1;
    return true;
}

// <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, rebuilt the way the
// parser rebuilds it.
template<typename Builder>
bool Reader<Builder>::readDeclaration()
{
    m_p += 5; // "<?xml"
    QString data;
    struct Pseudo {
        const char *name;
        size_t size;
    };
    // The fixed order of the pseudo attributes. next is the first one still allowed: encoding may
    // be left out, but nothing can be repeated or come late.
    static const Pseudo order[] = {{"version", 7}, {"encoding", 8}, {"standalone", 10}};
    size_t next = 0;
    for (;;) {
        const char *before = m_p;
        skipSpace();
        if (startsWith("?>", 2)) {
            m_p += 2;
            break;
        }
        // Space is required before each pseudo attribute, the first included.
        if (m_p == before)
            return false;
        size_t which = next;
        while (which < 3 && !startsWith(order[which].name, order[which].size))
            ++which;
        // After standalone, next is 3, so a late encoding finds nothing and fails. While next is
        // 0, only version is accepted.
        if (which == 3 || (next == 0 && which != 0))
            return false;
        m_p += order[which].size;
        next = which + 1;
        skipSpace();
        if (m_p == m_end || *m_p != '=')
            return false;
        ++m_p;
        skipSpace();
        if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        const char *close = static_cast<const char *>(std::memchr(m_p, quote, size_t(m_end - m_p)));
        if (!close)
            return false;
        const QLatin1String value(m_p, close - m_p);
        m_p = close + 1;
        if (which == 0) {
            if (value != QLatin1String("1.0"))
                return false;
            data = QStringLiteral("version='1.0'");
        } else if (which == 1) {
            // decode() reads UTF-8 and nothing else, so input declaring another encoding has to be
            // declined.
            if (value.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
                return false;
            // Keeps the spelling of the input: encoding="UTF-8" yields version='1.0'
            // encoding='UTF-8'.
            data += QLatin1String(" encoding='") + value + QLatin1Char('\'');
        } else if (value == QLatin1String("yes")) {
            data += QLatin1String(" standalone='yes'");
        } else if (value != QLatin1String("no")) {
            // The value "no" is accepted but leaves no trace in the rebuilt data.
            return false;
        }
    }
    if (next == 0)
        return false;
    append(nullptr, InstructionNode, QStringLiteral("xml"), data);
    return true;
}

template<typename Builder>
bool Reader<Builder>::readDocumentType()
{
    m_p += 9; // "<!DOCTYPE"
    const char *before = m_p;
    skipSpace();
    const char *name;
    qsizetype nameSize;
    // Qt keeps only the local part of a prefixed name here.
    if (m_p == before || !readName(&name, &nameSize) || std::memchr(name, ':', size_t(nameSize)))
        return false;
    QString publicId;
    QString systemId;
    // Reads one quoted identifier together with the space that must precede it. It serves the
    // public and the system identifier alike.
    const auto literal = [this](QString *out) {
        const char *start = m_p;
        skipSpace();
        if (m_p == start || m_p == m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        const char *close = static_cast<const char *>(std::memchr(m_p, quote, size_t(m_end - m_p)));
        if (!close)
            return false;
        for (const char *q = m_p; q < close; ++q) {
            const uchar c = uchar(*q);
            // The characters of public identifiers, for both kinds: enough
            // for the identifiers and addresses of real document types.
            const bool ok = isNameChar(c) || (c >= 0x20 && c < 0x7f && !std::strchr("\"&<>[]\\^`{|}~", c));
            if (!ok)
                return false;
        }
        *out = QString::fromLatin1(m_p, close - m_p);
        if (out->isNull())
            *out = QString(QLatin1String(""));
        m_p = close + 1;
        return true;
    };
    // Remembered so that the cursor can return here when neither keyword follows, as in "<!DOCTYPE
    // xbel>".
    const char *afterName = m_p;
    skipSpace();
    if (startsWith("PUBLIC", 6)) {
        m_p += 6;
        if (!literal(&publicId) || !literal(&systemId))
            return false;
    } else if (startsWith("SYSTEM", 6)) {
        m_p += 6;
        if (!literal(&systemId))
            return false;
    } else {
        m_p = afterName;
    }
    skipSpace();
    if (m_p == m_end || *m_p != '>')
        return false; // an internal subset, or an error
    ++m_p;
    m_out.documentType(QString::fromLatin1(name, nameSize), publicId, systemId);
    return true;
}

template<typename Builder>
bool Reader<Builder>::readComment(Handle *parent)
{
    m_p += 4; // "<!--"
    // Stops at the first "--", which must belong to "-->". A comment such as "a--b" is therefore
    // declined instead of being read to its real end.
    const char *close = find(m_p, "--", 2);
    if (!close || close + 2 >= m_end || close[2] != '>')
        return false; // unterminated, "--" inside or "--->"
    QString value;
    if (!decode(m_p, close, Content::Raw, &value))
        return false;
    m_p = close + 3;
    append(parent, CommentNode, value, QString());
    return true;
}

template<typename Builder>
bool Reader<Builder>::readProcessingInstruction(Handle *parent)
{
    m_p += 2; // "<?"
    const char *name;
    qsizetype nameSize;
    if (!readName(&name, &nameSize) || std::memchr(name, ':', size_t(nameSize)))
        return false;
    // Setting bit 0x20 folds ASCII letters to lower case, so "XML" is caught too. The length test
    // lets longer targets such as xml-stylesheet through.
    if (nameSize == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l')
        return false; // reserved, or a declaration out of place
    QString data;
    if (startsWith("?>", 2)) {
        m_p += 2;
    } else {
        // Space between target and data is required and dropped, while space before "?>" stays:
        // "<?a  b ?>" has the data "b ".
        const char *before = m_p;
        skipSpace();
        if (m_p == before)
            return false;
        const char *close = find(m_p, "?>", 2);
        if (!close || !decode(m_p, close, Content::Raw, &data))
            return false;
        m_p = close + 2;
    }
    append(parent, InstructionNode, QString::fromLatin1(name, nameSize), data);
    return true;
}

template<typename Builder>
bool Reader<Builder>::readCData(Handle *parent)
{
    m_p += 9; // "<![CDATA["
    const char *close = find(m_p, "]]>", 3);
    QString value;
    if (!close || !decode(m_p, close, Content::Raw, &value))
        return false;
    m_p = close + 3;
    // Goes to the builder directly, without append(), because a CDATA section is read only inside
    // the root and so has a parent.
    m_out.cdata(*parent, value);
    return true;
}

template<typename Builder>
bool Reader<Builder>::readText(Handle *parent)
{
    const char *close = static_cast<const char *>(std::memchr(m_p, '<', size_t(m_end - m_p)));
    if (!close)
        return false; // text after the last tag: the root is not closed
    // Indentation, the most common text, is dropped without decoding.
    const char *q = m_p;
    while (q < close && isXmlSpace(*q))
        ++q;
    if (q == close) {
        // Leaves the cursor on '<' for run() and counts as success although no node was made.
        m_p = close;
        return true;
    }
    QString value;
    if (!(internValue(m_p, close, Content::Text, &value) || decode(m_p, close, Content::Text, &value)))
        return false;
    m_p = close;
    // The parser drops text that trimmed() would leave empty.
    const QChar *c = value.constData();
    // Tested again after decoding, because references and non-ASCII spaces become visible only
    // now: text made of &#32; or U+00A0 alone is dropped. Other text keeps its outer spaces.
    const QChar *const e = c + value.size();
    while (c < e && c->isSpace())
        ++c;
    if (c != e)
        m_out.text(*parent, value);
    return true;
}

template<typename Builder>
bool Reader<Builder>::readElementStart()
{
    ++m_p; // '<'
    const char *name;
    qsizetype nameSize;
    if (!readName(&name, &nameSize))
        return false;
    // With no element open this is the root, otherwise a child of the innermost one. The node is
    // made before its attributes are read, so a later failure leaves it in the builder.
    Handle element = m_open.empty() ? m_out.root(intern(name, nameSize)) : m_out.element(m_open.back().element, intern(name, nameSize));
    m_attributeNames.clear();
    for (;;) {
        const char *before = m_p;
        skipSpace();
        if (m_p == m_end)
            return false;
        if (*m_p == '>' || *m_p == '/')
            break;
        // Attributes must be separated by space: a="1"b="2" is declined.
        if (m_p == before)
            return false;
        const char *attrName;
        qsizetype attrNameSize;
        if (!readName(&attrName, &attrNameSize))
            return false;
        // Compares the raw bytes with each earlier name of this element. The cost grows with the
        // square of the attribute count, which is small for ordinary elements.
        for (const auto &[seen, seenSize] : m_attributeNames) {
            if (seenSize == attrNameSize && std::memcmp(seen, attrName, size_t(seenSize)) == 0)
                return false;
        }
        m_attributeNames.emplace_back(attrName, attrNameSize);
        const QString key = intern(attrName, attrNameSize);
        skipSpace();
        if (m_p == m_end || *m_p != '=')
            return false;
        ++m_p;
        skipSpace();
        QString value;
        if (!readQuoted(&value))
            return false;
        m_out.attribute(element, key, value);
    }
    // An empty element is not pushed. For a document that is just "<a/>" the stack stays empty,
    // and run() passes over its content loop.
    if (*m_p == '/') {
        if (m_end - m_p < 2 || m_p[1] != '>')
            return false;
        m_p += 2;
        return true;
    }
    ++m_p;
    // Kept open until readEndTag() pops it. The push may reallocate m_open, so references to its
    // entries do not survive this call.
    m_open.push_back({std::move(element), name, nameSize});
    return true;
}

template<typename Builder>
bool Reader<Builder>::readEndTag()
{
    m_p += 2; // "</"
    const char *name;
    qsizetype nameSize;
    if (m_open.empty() || !readName(&name, &nameSize))
        return false;
    const Open &open = m_open.back();
    // Raw bytes are compared, prefix included, so only the innermost open element can be closed.
    if (nameSize != open.nameSize || std::memcmp(name, open.name, size_t(nameSize)) != 0)
        return false;
    skipSpace();
    if (m_p == m_end || *m_p != '>')
        return false;
    ++m_p;
    m_open.pop_back();
    return true;
}

// Comments, processing instructions, white space and the document type
// outside the root element; *sawRoot is set at the root's start tag.
template<typename Builder>
bool Reader<Builder>::readMisc(bool *sawRoot)
{
    // The null parent makes append() call the builder's outer() instead of adding to an element.
    Handle *const parent = nullptr; // outside the root
    skipSpace();
    // Succeeds without reading a token, so the loops in run() have to check for the end of input
    // themselves.
    if (m_p == m_end)
        return true;
    if (*m_p != '<' || m_end - m_p < 2)
        return false;
    if (startsWith("<!--", 4))
        return readComment(parent);
    if (m_p[1] == '?')
        return readProcessingInstruction(parent);
    // Refuses a second document type, one after the root, and CDATA outside the root.
    if (m_p[1] == '!')
        return false; // the document type is read by run()
    *sawRoot = true;
    // A stray end tag also lands here and fails, since '/' cannot start a name.
    return readElementStart();
}

template<typename Builder>
bool Reader<Builder>::run()
{
    if (startsWith("\xef\xbb\xbf", 3))
        m_p += 3;
    // The test of the sixth byte keeps targets like xml-stylesheet out of readDeclaration(). A
    // declaration after leading space is not matched here and is later refused as a processing
    // instruction.
    if (startsWith("<?xml", 5) && m_end - m_p > 5 && (isXmlSpace(m_p[5]) || m_p[5] == '?')) {
        if (!readDeclaration())
            return false;
    }

    // Prolog: comments, processing instructions, at most one document type.
    bool sawRoot = false;
    bool sawType = false;
    while (!sawRoot) {
        skipSpace();
        // This check also ends the loop: at the end of input readMisc() returns true without
        // setting sawRoot, and the loop would spin forever.
        if (m_p == m_end)
            return false; // no root element
        if (!sawType && startsWith("<!DOCTYPE", 9)) {
            sawType = true;
            if (!readDocumentType())
                return false;
            continue;
        }
        if (!readMisc(&sawRoot))
            return false;
    }

    // The root element's content, one token at a time.
    while (!m_open.empty()) {
        if (m_p == m_end)
            return false;
        // Fetched anew for each token, because pushing and popping elements can invalidate the
        // reference.
        Handle &parent = m_open.back().element;
        if (*m_p != '<') {
            if (!readText(&parent))
                return false;
            continue;
        }
        // The switch reads the byte after '<', so a '<' at the very end must be caught first.
        if (m_end - m_p < 2)
            return false;
        bool ok;
        switch (m_p[1]) {
        case '/':
            ok = readEndTag();
            break;
        case '?':
            ok = readProcessingInstruction(&parent);
            break;
        case '!':
            if (startsWith("<!--", 4))
                ok = readComment(&parent);
            else if (startsWith("<![CDATA[", 9))
                ok = readCData(&parent);
            else
                ok = false;
            break;
        default:
            ok = readElementStart();
            break;
        }
        if (!ok)
            return false;
    }

    // After the root: comments, processing instructions and white space.
    while (m_p != m_end) {
        bool another = false;
        // A second element fails even if it is well formed, and so does text after the root, which
        // readMisc() refuses.
        if (!readMisc(&another) || another)
            return false;
    }
    return true;
}

template<typename Builder>
void Reader<Builder>::append(Handle *parent, int kind, const QString &a, const QString &b)
{
    if (!parent)
        m_out.outer(kind, a, b);
    else if (kind == CommentNode)
        m_out.comment(*parent, a);
    else
        m_out.instruction(*parent, a, b);
}

} // namespace

// On false *document is left as it was, so the caller can pass the same object to another parser.
bool VelXmlReader::read(const QByteArray &data, QDomDocument *document)
{
    DomBuilder builder;
    Reader<DomBuilder> reader(data.constData(), data.constData() + data.size(), builder);
    if (!reader.run())
        return false;
    *document = builder.document();
    return true;
}

// On false *tree is untouched. On success its former content is replaced by the builder's tree,
// which is moved and not copied.
bool VelXmlReader::read(const QByteArray &data, VelXmlTree *tree)
{
    TreeBuilder builder(data.size());
    Reader<TreeBuilder> reader(data.constData(), data.constData() + data.size(), builder);
    if (!reader.run())
        return false;
    *tree = std::move(builder.tree());
    return true;
}
