#ifndef VELHTMLENTITIES_P_H
#define VELHTMLENTITIES_P_H

#include <QString>
#include <QStringView>

/*
 * Character references of bookmark files: the named references of HTML 4
 * (and "apos"), decimal and hexadecimal numeric references, and the lenient
 * forms that browsers accept (a missing ";" after the Latin-1 names).
 */
namespace VelHtmlEntities
{
/// The code point of the named reference @p name (without "&" and ";"), or 0.
char32_t lookup(QStringView name);

/**
 * Decodes the reference that starts at @p text[@p pos] (an "&"), appends its
 * characters to @p out and returns the number of input characters it used.
 * Returns 0, and appends nothing, when no reference starts there; the caller
 * then takes the "&" literally. In attribute values (@p inAttribute) a name
 * without ";" followed by "=" stays literal, so query strings survive.
 */
qsizetype decode(QStringView text, qsizetype pos, bool inAttribute, QString &out);

/// @p value with every character reference decoded.
QString decodeAttribute(QStringView value);

/// The character of byte @p byte in windows-1252 (bytes without one map to U+0080..U+009F).
char16_t fromWindows1252(unsigned char byte);

/// Appends @p codePoint, replacing what an XML document cannot hold by U+FFFD.
void appendCodePoint(QString &out, char32_t codePoint);

/// Replaces in @p text every character that an XML document cannot hold (controls, lone surrogates) by U+FFFD.
void makeXmlSafe(QString &text);
}

#endif
