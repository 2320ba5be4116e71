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
 * characters that no title means. Every other label that Qt's string decoder
 * knows (with ICU: Mac Roman, Shift_JIS, KOI8-R and the other legacy sets)
 * is decoded by it; old Mac labels ("x-mac-system" and aliases of Mac Roman
 * that Qt does not know) are read as Mac Roman; a label no decoder knows is
 * read as UTF-8 and reported.
 */
namespace VelHtmlCharset
{
enum class Encoding {
    Utf8,
    Utf16LE,
    Utf16BE,
    Windows1252,
    Other, ///< decoded by QStringDecoder under the label's name
};

/// A charset found in a file.
struct Charset {
    Encoding encoding = Encoding::Utf8;
    /// The label as the file writes it, for Other and for labels no decoder knows.
    QString label;
    /// The file names a charset that no decoder knows; it is read as UTF-8.
    bool unknown = false;
};

/// The charset that a "charset" label names; UTF-8, marked unknown, for labels no decoder knows.
Charset fromLabel(QStringView label);

/// The charset label in a <META> tag's "content" value ("text/html; charset=..."), or empty.
QStringView labelFromContentType(QStringView content);

/// The charset of @p bytes: byte order mark, then <META> charset, then UTF-8.
Charset detect(const QByteArray &bytes);

/// @p bytes decoded from @p charset, without a byte order mark.
QString decode(const QByteArray &bytes, const Charset &charset);
}

#endif
