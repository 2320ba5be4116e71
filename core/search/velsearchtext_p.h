#ifndef VELSEARCHTEXT_P_H
#define VELSEARCHTEXT_P_H

#include <QByteArray>
#include <QList>
#include <QStringView>

/**
 * The folded form in which texts are compared by the search: UTF-8 of the
 * compatibility decomposition, without the accents of Latin, Greek and
 * Cyrillic letters, case-folded, control characters as spaces. Substrings of
 * folded texts are matches of what a user means, whatever the case and the
 * accents typed.
 */
namespace VelSearchText
{
/// Appends the folded form of @p text to @p out.
void appendFolded(QByteArray &out, QStringView text);
/// The folded form of @p text.
QByteArray folded(QStringView text);
/// The folded words of @p text, split at white space; empty ones dropped.
QList<QByteArray> words(QStringView text);
/// Whether byte @p c, found before a match, ends a word (ASCII, not a letter or digit).
inline bool isBoundary(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && !((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z'));
}
}

#endif
