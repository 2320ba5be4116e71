#ifndef VELHTMLTOKENIZER_P_H
#define VELHTMLTOKENIZER_P_H

#include <QLatin1StringView>
#include <QStringView>
#include <QVarLengthArray>

/*
 * Splits the tag soup of a bookmark file into text, start tags and end tags.
 * It never recurses and never looks back: every call consumes at least one
 * character, so any input is read in linear time. Tag and attribute names are
 * returned as written; callers compare them without regard to case.
 * Comments, declarations and processing instructions are skipped; the
 * contents of <TITLE>, <SCRIPT>, <STYLE> and <TEXTAREA> are returned as text.
 */
class VelHtmlTokenizer
{
public:
    enum class Token {
        Text,
        StartTag,
        EndTag,
        End,   ///< the input is used up
        Error, ///< the input ends inside a tag, comment or raw text element
    };

    struct Attribute {
        QStringView name;
        QStringView value;
    };

    explicit VelHtmlTokenizer(QStringView input);

    Token next();

    /// Where the current token starts, or for an error where the unfinished construct starts.
    qsizetype position() const { return m_tokenStart; }
    /// The raw text of a Text token, references not yet decoded.
    QStringView text() const { return m_text; }
    /// The name of a StartTag or EndTag token.
    QStringView tagName() const { return m_tagName; }
    /// The first attribute named @p name in any letter case, or null.
    const Attribute *attribute(QLatin1StringView name) const;

    static bool isWhiteSpace(QChar c)
    {
        return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t' || c == u'\f';
    }

private:
    qsizetype readTagName(qsizetype p);
    Token startTag(qsizetype p);
    Token endTag(qsizetype p);
    bool skipUntil(qsizetype from, QStringView terminator);
    Token rawText();

    QStringView m_input;
    qsizetype m_pos = 0;
    qsizetype m_tokenStart = 0;
    QStringView m_text;
    QStringView m_tagName;
    QLatin1StringView m_rawTextEnd;
    QVarLengthArray<Attribute, 8> m_attributes;
};

#endif
