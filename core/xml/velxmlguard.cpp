#include "velxmlguard_p.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>

#include <cstring>
#include <optional>
#include <vector>

namespace
{

using VelXmlGuard::Result;

inline bool startsWith(const char *p, const char *end, const char *word, size_t n)
{
    return size_t(end - p) >= n && std::memcmp(p, word, n) == 0;
}

inline const char *findChar(const char *p, const char *end, char c)
{
    if (p >= end)
        return nullptr;
    return static_cast<const char *>(std::memchr(p, c, size_t(end - p)));
}

// Position just after the next occurrence of a terminator, or null.
template<size_t N>
const char *skipPast(const char *p, const char *end, const char (&term)[N])
{
    for (;;) {
        p = findChar(p, end, term[0]);
        if (!p)
            return nullptr;
        if (startsWith(p, end, term, N - 1))
            return p + N - 1;
        ++p;
    }
}

// Position just after the closing '>' of a tag or declaration, ignoring any
// '>' inside quoted values; null when the input ends first.
const char *skipTag(const char *p, const char *end)
{
    for (;;) {
        const char *gt = findChar(p, end, '>');
        if (!gt)
            return nullptr;
        const char *dq = static_cast<const char *>(std::memchr(p, '"', size_t(gt - p)));
        const char *sq = static_cast<const char *>(std::memchr(p, '\'', size_t(gt - p)));
        const char *quote = !dq ? sq : !sq ? dq : std::min(dq, sq);
        if (!quote)
            return gt + 1;
        const char *close = findChar(quote + 1, end, *quote);
        if (!close)
            return nullptr;
        p = close + 1;
    }
}

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline const char *skipSpace(const char *p, const char *end)
{
    while (p < end && isSpace(*p))
        ++p;
    return p;
}

// What the internal subset declares.
struct Entities {
    QHash<QByteArray, QByteArray> values; // general internal entities, first declaration wins
    // The default values that attribute declarations give each element
    // name: the parser copies them into every such element.
    QHash<QByteArray, QList<QByteArray>> attributeDefaults;
    Result refusal = Result::Accepted;
    QString reason;
};

// From just after "<!ENTITY": records an internal general entity, or refuses
// a parameter or external one. Returns the position past the declaration.
const char *readEntityDeclaration(const char *p, const char *end, Entities &entities)
{
    p = skipSpace(p, end);
    if (p < end && *p == '%') {
        entities.refusal = Result::EntityDeclaration;
        entities.reason = QStringLiteral("The document type declares a parameter entity, which is never read");
        return nullptr;
    }
    const char *name = p;
    while (p < end && !isSpace(*p) && *p != '"' && *p != '\'' && *p != '>')
        ++p;
    const QByteArray entityName(name, p - name);
    p = skipSpace(p, end);
    if (p >= end)
        return nullptr;
    if (*p != '"' && *p != '\'') {
        entities.refusal = Result::EntityDeclaration;
        entities.reason = QStringLiteral("The document type declares an external entity, which is never fetched");
        return nullptr;
    }
    const char *close = findChar(p + 1, end, *p);
    if (!close)
        return nullptr;
    if (!entityName.isEmpty() && !entities.values.contains(entityName))
        entities.values.insert(entityName, QByteArray(p + 1, close - p - 1));
    return skipTag(close + 1, end);
}

// From just after "<!ATTLIST": records the default values it declares for
// its element. Quoted strings are the only quoted parts of the declaration.
const char *readAttributeList(const char *p, const char *end, Entities &entities)
{
    p = skipSpace(p, end);
    const char *name = p;
    while (p < end && !isSpace(*p) && *p != '>')
        ++p;
    const QByteArray element(name, p - name);
    for (; p < end; ++p) {
        if (*p == '>')
            return p + 1;
        if (*p == '"' || *p == '\'') {
            const char *close = findChar(p + 1, end, *p);
            if (!close)
                return nullptr;
            entities.attributeDefaults[element].append(QByteArray(p + 1, close - p - 1));
            p = close;
        }
    }
    return nullptr;
}

// From just after "<!DOCTYPE": past the whole declaration, or null when the
// input ends first or a declaration is refused.
const char *skipDocumentType(const char *p, const char *end, Entities &entities)
{
    // The external identifier may quote '[' and '>'.
    for (; p < end; ++p) {
        if (*p == '"' || *p == '\'') {
            p = findChar(p + 1, end, *p);
            if (!p)
                return nullptr;
        } else if (*p == '>') {
            return p + 1;
        } else if (*p == '[') {
            ++p;
            break;
        }
    }
    // The internal subset: declarations, comments, processing instructions,
    // parameter entity references and white space, up to ']'.
    while (p < end) {
        if (*p == ']')
            return skipTag(p + 1, end);
        if (*p != '<') {
            ++p;
            continue;
        }
        if (startsWith(p, end, "<!--", 4)) {
            p = skipPast(p + 4, end, "-->");
        } else if (startsWith(p, end, "<?", 2)) {
            p = skipPast(p + 2, end, "?>");
        } else if (startsWith(p, end, "<!ENTITY", 8)) {
            p = readEntityDeclaration(p + 8, end, entities);
        } else if (startsWith(p, end, "<!ATTLIST", 9)) {
            p = readAttributeList(p + 9, end, entities);
        } else {
            p = skipTag(p + 1, end);
        }
        if (!p)
            return nullptr;
    }
    return nullptr;
}

// Calls @p onReference with the name of every "&name;" in [p, end) outside
// comments, CDATA sections and processing instructions: in text and in
// attribute values alike. Character references are not entities.
template<typename F>
void forEachReference(const char *p, const char *end, F onReference)
{
    while (p < end) {
        const char *amp = static_cast<const char *>(std::memchr(p, '&', size_t(end - p)));
        const char *lt = static_cast<const char *>(std::memchr(p, '<', size_t((amp ? amp : end) - p)));
        if (lt) {
            if (startsWith(lt, end, "<!--", 4))
                p = skipPast(lt + 4, end, "-->");
            else if (startsWith(lt, end, "<![CDATA[", 9))
                p = skipPast(lt + 9, end, "]]>");
            else if (startsWith(lt, end, "<?", 2))
                p = skipPast(lt + 2, end, "?>");
            else
                p = lt + 1;
            if (!p)
                return;
            continue;
        }
        if (!amp)
            return;
        const char *semicolon = amp + 1;
        while (semicolon < end && semicolon - amp <= 256 && *semicolon != ';' && *semicolon != '&' && *semicolon != '<')
            ++semicolon;
        if (semicolon < end && *semicolon == ';' && amp[1] != '#')
            onReference(QByteArray::fromRawData(amp + 1, semicolon - amp - 1));
        p = semicolon < end && *semicolon == ';' ? semicolon + 1 : amp + 1;
    }
}

inline quint64 saturatingAdd(quint64 a, quint64 b, quint64 cap)
{
    return a >= cap || b >= cap || a + b >= cap ? cap : a + b;
}

// The expanded size of every declared entity, references inside values
// included, capped at @p cap. A reference cycle, which the parser refuses
// anyway, counts as the cap. Walked with an explicit stack: a long chain of
// entities must not exhaust the call stack.
QHash<QByteArray, quint64> expandedSizes(const QHash<QByteArray, QByteArray> &values, quint64 cap)
{
    QHash<QByteArray, quint64> sizes;
    // Entities whose value was scanned once and waits for those it refers to:
    // always the ancestors of the entity on top of the stack.
    QSet<QByteArray> waiting;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        std::vector<QByteArray> stack{it.key()};
        while (!stack.empty()) {
            const QByteArray name = stack.back();
            if (sizes.contains(name)) {
                stack.pop_back();
                continue;
            }
            const QByteArray value = values.value(name);
            const bool secondLook = waiting.contains(name);
            bool pending = false;
            quint64 size = quint64(value.size());
            forEachReference(value.constData(), value.constData() + value.size(), [&](const QByteArray &ref) {
                if (!values.contains(ref))
                    return;
                if (const auto known = sizes.constFind(ref); known != sizes.cend()) {
                    size = saturatingAdd(size, *known, cap);
                } else if (secondLook || waiting.contains(ref)) {
                    size = cap; // a cycle
                } else {
                    stack.push_back(QByteArray(ref.constData(), ref.size()));
                    pending = true;
                }
            });
            if (pending) {
                waiting.insert(name);
                continue;
            }
            sizes.insert(name, size);
            waiting.remove(name);
            stack.pop_back();
        }
    }
    return sizes;
}

// The total that all references in the content expand to, and all default
// attribute values copied into the elements @p elementCounts counts, capped
// at @p cap.
quint64 totalExpansion(const char *p, const char *end, const Entities &entities,
                       const QHash<QByteArray, quint64> &elementCounts, quint64 cap)
{
    const QHash<QByteArray, quint64> sizes = expandedSizes(entities.values, cap);
    quint64 total = 0;
    forEachReference(p, end, [&](const QByteArray &ref) {
        if (const auto size = sizes.constFind(ref); size != sizes.cend())
            total = saturatingAdd(total, *size, cap);
    });
    for (auto it = entities.attributeDefaults.cbegin(); it != entities.attributeDefaults.cend(); ++it) {
        const quint64 count = elementCounts.value(it.key());
        if (count == 0)
            continue;
        quint64 perElement = 0;
        for (const QByteArray &value : it.value()) {
            perElement = saturatingAdd(perElement, quint64(value.size()), cap);
            forEachReference(value.constData(), value.constData() + value.size(), [&](const QByteArray &ref) {
                if (const auto size = sizes.constFind(ref); size != sizes.cend())
                    perElement = saturatingAdd(perElement, *size, cap);
            });
        }
        const quint64 copies = perElement != 0 && count > cap / perElement ? cap : perElement * count;
        total = saturatingAdd(total, copies, cap);
    }
    return total;
}

Result scan(const char *p, const char *end, int maxDepth, QString *reason)
{
    const char *const begin = p;
    int depth = 0;
    Entities entities;
    const char *contentStart = nullptr;
    // How many elements of each name that attribute declarations give defaults.
    QHash<QByteArray, quint64> elementCounts;
    while ((p = findChar(p, end, '<'))) {
        ++p;
        if (p == end)
            break;
        if (*p == '!') {
            if (startsWith(p, end, "!--", 3)) {
                p = skipPast(p + 3, end, "-->");
            } else if (startsWith(p, end, "![CDATA[", 8)) {
                p = skipPast(p + 8, end, "]]>");
            } else if (startsWith(p, end, "!DOCTYPE", 8)) {
                p = skipDocumentType(p + 8, end, entities);
                if (entities.refusal != Result::Accepted) {
                    if (reason)
                        *reason = entities.reason;
                    return entities.refusal;
                }
                contentStart = p;
            } else {
                p = skipTag(p, end);
            }
        } else if (*p == '?') {
            p = skipPast(p + 1, end, "?>");
        } else if (*p == '/') {
            if (depth > 0)
                --depth;
            p = findChar(p, end, '>');
        } else {
            if (!entities.attributeDefaults.isEmpty()) {
                const char *nameEnd = p;
                while (nameEnd < end && !isSpace(*nameEnd) && *nameEnd != '/' && *nameEnd != '>')
                    ++nameEnd;
                const QByteArray name = QByteArray::fromRawData(p, nameEnd - p);
                if (entities.attributeDefaults.contains(name))
                    ++elementCounts[QByteArray(p, nameEnd - p)];
            }
            p = skipTag(p, end);
            if (!p)
                break;
            // An empty element stands one level down as well.
            const bool empty = p[-2] == '/';
            if (depth + 1 > maxDepth) {
                if (reason)
                    *reason = VelXmlGuard::tooDeepReason(maxDepth);
                return Result::TooDeep;
            }
            if (!empty)
                ++depth;
            continue;
        }
        if (!p)
            break;
    }

    if ((!entities.values.isEmpty() || !entities.attributeDefaults.isEmpty()) && contentStart) {
        const quint64 limit = quint64(VelXmlGuard::maxEntityExpansion(end - begin));
        const quint64 total = totalExpansion(contentStart, end, entities, elementCounts, limit + 1);
        if (total > limit) {
            if (reason) {
                *reason = QStringLiteral("Entity expansion refused: the entity references and default attribute values would "
                                         "expand to more than %1 bytes "
                                         "(the limit is %2 bytes, at most %3 times the size of the input)")
                              .arg(limit)
                              .arg(VelXmlGuard::MaxEntityExpansion)
                              .arg(VelXmlGuard::EntityExpansionFactor);
            }
            return Result::EntityExpansion;
        }
    }
    return Result::Accepted;
}

std::optional<QStringConverter::Encoding> builtinEncoding(QByteArrayView name)
{
    const QByteArray zeroTerminated = name.toByteArray();
    return QStringConverter::encodingForName(zeroTerminated.constData());
}

// The markup as the parser will see it, in an ASCII-compatible form: UTF-16
// and UTF-32 input and input declaring some other encoding (which the parser
// switches to after the declaration) are converted to UTF-8. Empty when the
// bytes can be scanned as they are.
QByteArray asciiCompatible(const QByteArray &bytes)
{
    const std::optional<QStringConverter::Encoding> detected = QStringConverter::encodingForData(bytes, u'<');
    if (detected && *detected != QStringConverter::Utf8 && *detected != QStringConverter::Latin1) {
        QStringDecoder decoder(*detected);
        return QString(decoder(bytes)).toUtf8();
    }

    QByteArrayView data(bytes);
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    if (!data.startsWith("<?xml"))
        return QByteArray();
    const qsizetype declEnd = data.indexOf("?>");
    if (declEnd < 0)
        return QByteArray();
    const QByteArrayView decl = data.first(declEnd);
    const qsizetype key = decl.indexOf("encoding");
    if (key < 0)
        return QByteArray();
    qsizetype i = key + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n' || decl[i] == '='))
        ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
        return QByteArray();
    const qsizetype close = decl.indexOf(decl[i], i + 1);
    if (close < 0)
        return QByteArray();
    const QByteArray name = decl.sliced(i + 1, close - i - 1).toByteArray();
    const std::optional<QStringConverter::Encoding> builtin = builtinEncoding(name);
    if (builtin && (*builtin == QStringConverter::Utf8 || *builtin == QStringConverter::Latin1))
        return QByteArray();
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return QByteArray(); // the parser refuses it as well
    return QString(decoder(data.sliced(declEnd + 2))).toUtf8();
}

} // namespace

namespace VelXmlGuard
{

QString tooDeepReason(int maxDepth)
{
    return QStringLiteral("Elements are nested deeper than the limit of %1 levels").arg(maxDepth);
}

Result check(const QByteArray &bytes, int maxDepth, QString *reason)
{
    const QByteArray converted = asciiCompatible(bytes);
    const QByteArray &data = converted.isEmpty() ? bytes : converted;
    const char *begin = data.constData();
    return scan(begin, begin + data.size(), maxDepth, reason);
}

} // namespace VelXmlGuard
