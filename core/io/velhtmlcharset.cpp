/*
 * Turns the raw bytes of a bookmark file into text in two steps. detect() chooses a Charset from a
 * byte order mark or from a scan of the header's tags, and decode() then takes that Charset
 * together with the same bytes. Labels found on the way pass through fromLabel(), which sorts them
 * into the built-in encodings, those left to Qt, and unknown ones. Nothing is kept between calls,
 * and failures end in UTF-8 rather than in an error.
 */
#include "velhtmlcharset_p.h"

#include "velhtmlentities_p.h"
#include "velhtmltokenizer_p.h"

#include <QStringDecoder>

#include <cstring>

namespace
{
// The <META> stands in the header; no file needs more than this to reach it.
constexpr qsizetype headerScanLimit = 64 * 1024;

// The size is tested first, so memcmp never reads past the end of a shorter array.
bool startsWithBytes(const QByteArray &bytes, const char *prefix, qsizetype length)
{
    return bytes.size() >= length && std::memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

bool isLabel(QStringView label, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (label.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
}

namespace VelHtmlCharset
{
Charset fromLabel(QStringView label)
{
    label = label.trimmed();
    Charset charset;
    if (isLabel(label, {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1",
                        "iso-ir-100", "latin1", "l1", "cp819", "ibm819", "us-ascii", "ascii",
                        "ansi_x3.4-1968"})) {
        charset.encoding = Encoding::Windows1252;
        return charset;
    }
    // A file whose bytes let us read its <META> is not UTF-16, whatever it says.
    if (label.isEmpty() || isLabel(label, {"utf-8", "utf8", "unicode-1-1-utf-8", "utf-16", "utf-16le", "utf-16be", "unicode"}))
        return charset;
    // Old Mac exports name the system's own set or aliases no decoder knows;
    // their text is Mac Roman.
    if (isLabel(label, {"x-mac-system", "x-mac", "x-macroman", "x-mac-roman", "macroman", "mac-roman", "macintosh",
                        "mac", "csmacintosh"}))
        charset.label = QStringLiteral("macintosh");
    else
        charset.label = label.toString();
    // This decoder is built just to ask whether the name is known. When it is not, encoding keeps
    // its UTF-8 default, and label stays filled so that a caller can report it.
    if (QStringDecoder(charset.label.toLatin1().constData()).isValid())
        charset.encoding = Encoding::Other;
    else
        charset.unknown = true;
    return charset;
}

QStringView labelFromContentType(QStringView content)
{
    const qsizetype at = content.indexOf(QLatin1StringView("charset"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // Seven is the length of "charset". In "text/html; charset=koi8-r" the word is found at 11, p
    // stands on "=" at 18, and the label runs from 19 to the end.
    qsizetype p = at + 7;
    while (p < content.size() && VelHtmlTokenizer::isWhiteSpace(content[p]))
        ++p;
    if (p >= content.size() || content[p] != u'=')
        return {};
    ++p;
    while (p < content.size() && VelHtmlTokenizer::isWhiteSpace(content[p]))
        ++p;
    if (p < content.size() && (content[p] == u'"' || content[p] == u'\''))
        ++p;
    const qsizetype start = p;
    while (p < content.size() && content[p] != u';' && content[p] != u'"' && content[p] != u'\''
           && !VelHtmlTokenizer::isWhiteSpace(content[p]))
        ++p;
    // The result is a view into content, so the string behind content must outlive it.
    return content.sliced(start, p - start);
}

Charset detect(const QByteArray &bytes)
{
    const auto bom = [](Encoding encoding) {
        Charset charset;
        charset.encoding = encoding;
        return charset;
    };
    if (startsWithBytes(bytes, "\xEF\xBB\xBF", 3))
        return bom(Encoding::Utf8);
    if (startsWithBytes(bytes, "\xFF\xFE", 2))
        return bom(Encoding::Utf16LE);
    if (startsWithBytes(bytes, "\xFE\xFF", 2))
        return bom(Encoding::Utf16BE);

    // Every byte is one character in Latin-1, so positions and ASCII markup survive.
    const QString head = QString::fromLatin1(bytes.constData(), qMin(bytes.size(), headerScanLimit));
    VelHtmlTokenizer tokenizer(head);
    for (;;) {
        const VelHtmlTokenizer::Token token = tokenizer.next();
        // Error also comes when the scan limit cuts a tag in two; it ends the search just as End
        // does.
        if (token == VelHtmlTokenizer::Token::End || token == VelHtmlTokenizer::Token::Error)
            break;
        if (token != VelHtmlTokenizer::Token::StartTag)
            continue;
        const QStringView name = tokenizer.tagName();
        if (name.compare(QLatin1StringView("meta"), Qt::CaseInsensitive) == 0) {
            // A charset attribute settles the matter at once, while a content value without a
            // label lets the scan go on to the next tag.
            if (const auto *charset = tokenizer.attribute(QLatin1StringView("charset")))
                return fromLabel(VelHtmlEntities::decodeAttribute(charset->value));
            if (const auto *content = tokenizer.attribute(QLatin1StringView("content"))) {
                // This needs a variable of its own, because label points into it.
                const QString value = VelHtmlEntities::decodeAttribute(content->value);
                const QStringView label = labelFromContentType(value);
                if (!label.isEmpty())
                    return fromLabel(label);
            }
        } else if (name.compare(QLatin1StringView("dl"), Qt::CaseInsensitive) == 0
                   || name.compare(QLatin1StringView("dt"), Qt::CaseInsensitive) == 0
                   || name.compare(QLatin1StringView("a"), Qt::CaseInsensitive) == 0) {
            break; // the entries have begun
        }
    }
    return Charset();
}

QString decode(const QByteArray &bytes, const Charset &charset)
{
    switch (charset.encoding) {
    case Encoding::Other: {
        QStringDecoder decoder(charset.label.toLatin1().constData(), QStringConverter::Flag::Stateless);
        // Without a valid decoder the switch is left and the bytes are read as UTF-8 below.
        if (decoder.isValid())
            return decoder(bytes);
        break;
    }
    case Encoding::Windows1252: {
        // One byte gives one UTF-16 unit, so the loop fills the uninitialized string exactly.
        QString out(bytes.size(), Qt::Uninitialized);
        char16_t *dst = reinterpret_cast<char16_t *>(out.data());
        for (const char c : bytes)
            *dst++ = VelHtmlEntities::fromWindows1252(static_cast<unsigned char>(c));
        return out;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringDecoder decoder(charset.encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        // The first two bytes are dropped unseen as the byte order mark. A UTF-16 Charset must
        // therefore come from detect(), which has found the mark; fewer than two bytes would break
        // sliced().
        return decoder(QByteArrayView(bytes).sliced(2));
    }
    case Encoding::Utf8:
        break;
    }
    const QByteArrayView view = startsWithBytes(bytes, "\xEF\xBB\xBF", 3) ? QByteArrayView(bytes).sliced(3)
                                                                           : QByteArrayView(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return decoder(view);
}
}
