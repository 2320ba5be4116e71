#ifndef VELHTMLCHARSET_P_H
#define VELHTMLCHARSET_P_H

#include <QByteArray>
#include <QString>
#include <QStringView>

/*
 * Character sets of bookmark files. A byte order mark wins; otherwise the
 * charset named by a <META> near the top; otherwise UTF-8. windows-1252 is
 * decoded with our own table (Qt's converters lack it), and ISO-8859-1 and
 * US-ASCII labels are read as windows-1252, as browsers read them: the sets
 * agree on every byte except 0x80-0x9F, where ISO-8859-1 holds only control
 * characters that no title means.
 */
namespace VelHtmlCharset
{
enum class Encoding {
    Utf8,
    Utf16LE,
    Utf16BE,
    Windows1252,
};

/// The encoding that a "charset" label names; UTF-8 for labels we do not know.
Encoding fromLabel(QStringView label);

/// The charset label in a <META> tag's "content" value ("text/html; charset=..."), or empty.
QStringView labelFromContentType(QStringView content);

/// The encoding of @p bytes: byte order mark, then <META> charset, then UTF-8.
Encoding detect(const QByteArray &bytes);

/// @p bytes decoded from @p encoding, without a byte order mark.
QString decode(const QByteArray &bytes, Encoding encoding);
}

#endif
