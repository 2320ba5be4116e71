#include "velxmlguard_p.h"

#include <QByteArrayView>
#include <QStringConverter>
#include <QStringDecoder>

#include <cstring>
#include <optional>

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

// From just after "<!DOCTYPE": past the whole declaration, or null when the
// input ends first; *entities is set when the internal subset declares one.
const char *skipDocumentType(const char *p, const char *end, bool *entities)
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
            *entities = true;
            return nullptr;
        } else {
            p = skipTag(p + 1, end);
        }
        if (!p)
            return nullptr;
    }
    return nullptr;
}

Result scan(const char *p, const char *end, int maxDepth, QString *reason)
{
    int depth = 0;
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
                bool entities = false;
                p = skipDocumentType(p + 8, end, &entities);
                if (entities) {
                    if (reason)
                        *reason = QStringLiteral("The document type declares entities, which bookmark data never needs");
                    return Result::EntityDeclaration;
                }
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
            p = skipTag(p, end);
            if (!p)
                break;
            // An empty element stands one level down as well.
            const bool empty = p[-2] == '/';
            if (depth + 1 > maxDepth) {
                if (reason)
                    *reason = QStringLiteral("Elements are nested deeper than the limit of %1 levels").arg(maxDepth);
                return Result::TooDeep;
            }
            if (!empty)
                ++depth;
            continue;
        }
        if (!p)
            break;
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

Result check(const QByteArray &bytes, int maxDepth, QString *reason)
{
    const QByteArray converted = asciiCompatible(bytes);
    const QByteArray &data = converted.isEmpty() ? bytes : converted;
    const char *begin = data.constData();
    return scan(begin, begin + data.size(), maxDepth, reason);
}

} // namespace VelXmlGuard
