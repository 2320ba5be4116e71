/*
 * Folds text into UTF-8 bytes in which case, compatibility forms and the accents of some scripts
 * no longer count, so that folded texts can be compared byte by byte. The appending function
 * copies ASCII runs directly and sends other characters, decomposed where Unicode defines that,
 * through a helper that drops or keeps marks and folds case. The script of the last base character
 * travels along as state, since it decides the fate of the marks after it. Query words pass
 * through the same folding, so they agree with text folded here.
 */
#include "velsearchtext_p.h"

#include <QChar>
#include <QString>

namespace
{
bool dropsMarks(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return true;
    default:
        return false;
    }
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}
}

namespace
{
// Expects a code point that is no surrogate; the caller has already replaced lone ones. U+0434
// takes the two-byte branch and gives 0xd0 0xb4.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xc0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        out.append(char(0xe0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3f)));
        out.append(char(0x80 | (c & 0x3f)));
    } else {
        out.append(char(0xf0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3f)));
        out.append(char(0x80 | ((c >> 6) & 0x3f)));
        out.append(char(0x80 | (c & 0x3f)));
    }
}

// One character of the decomposed text: marks go after a base whose
// script drops them, the rest is case-folded.
void appendDecomposed(QByteArray &out, char32_t c, QChar::Script &base)
{
    // A mark leaves the base as it was, so several marks in a row are all judged by the same
    // letter.
    if (isMark(c)) {
        if (dropsMarks(base))
            return;
    } else {
        base = QChar::script(c);
    }
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) {
        out.append(' ');
        return;
    }
    // Qt folds one letter to one letter; the sharp s folds to two.
    if (c == 0xdf || c == 0x1e9e) {
        out.append("ss", 2);
        return;
    }
    const char32_t folded = QChar::toCaseFolded(c);
    if (folded < 0x80)
        out.append(char(folded));
    else
        appendUtf8(out, folded);
}
}

void VelSearchText::appendFolded(QByteArray &out, QStringView text)
{
    QChar::Script base = QChar::Script_Common;
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        // Most titles and nearly all URLs: runs of ASCII, one byte each.
        qsizetype run = i;
        while (run < size && chars[run] < 0x80)
            ++run;
        if (run > i) {
            const qsizetype at = out.size();
            out.resize(at + (run - i));
            char *to = out.data() + at;
            for (; i < run; ++i) {
                const char16_t u = chars[i];
                *to++ = u < 0x20 || u == 0x7f ? ' ' : (u >= 'A' && u <= 'Z' ? char(u + 32) : char(u));
            }
            // A combining mark may follow the run: "e" and U+0301 must fold to "e", so the run
            // counts as a Latin base.
            base = QChar::Script_Latin;
            if (i == size)
                break;
        }
        char32_t c = chars[i];
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(chars[i + 1]))
            c = QChar::surrogateToUcs4(char16_t(c), chars[++i]);
        else if (QChar::isSurrogate(c))
            c = 0xfffd;
        ++i;
        if (QChar::decompositionTag(c) == QChar::NoDecomposition) {
            appendDecomposed(out, c, base);
            continue;
        }
        // "É" becomes "E" and U+0301: the letter sets the base to Latin and folds to "e", then the
        // mark is dropped.
        const QString decomposed = QStringView(QChar::fromUcs4(c)).toString().normalized(QString::NormalizationForm_KD);
        for (const char32_t part : decomposed.toUcs4())
            appendDecomposed(out, part, base);
    }
}

QByteArray VelSearchText::folded(QStringView text)
{
    QByteArray out;
    appendFolded(out, text);
    return out;
}

QList<QByteArray> VelSearchText::words(QStringView text)
{
    QList<QByteArray> result;
    for (const QStringView word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        // Runs one step past the end so that the last piece is closed too; this loop splits at
        // tabs and other white space that the split at ' ' leaves in.
        for (qsizetype i = 0; i <= word.size(); ++i) {
            if (i == word.size() || word.at(i).isSpace()) {
                if (i > start) {
                    // Control characters fold to spaces, so a piece made only of them trims to
                    // nothing and is left out.
                    QByteArray f = folded(word.mid(start, i - start)).trimmed();
                    if (!f.isEmpty())
                        result.append(f);
                }
                start = i + 1;
            }
        }
    }
    return result;
}
