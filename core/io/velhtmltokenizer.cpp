/*
 * Cuts HTML into tokens with a single position that only moves forward. next() looks at the
 * character after "<" to choose between startTag(), endTag(), skipping and plain text, and the
 * methods it calls leave m_pos after what they consumed. A start tag from rawTextElements sets
 * m_rawTextEnd, which sends the following call to rawText() until the matching end tag is found.
 * Each Error leaves m_pos at the end of the input, so the call after it returns End. Names, values
 * and text are views into the input.
 */
#include "velhtmltokenizer_p.h"

namespace
{
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// The names are lower case and also serve as the end tag to look for, since startTag() copies the
// matching one to m_rawTextEnd.
constexpr QLatin1StringView rawTextElements[] = {
    QLatin1StringView("title"), QLatin1StringView("script"),
    QLatin1StringView("style"), QLatin1StringView("textarea"),
};
}

// Only the view is stored; the caller must keep the characters alive while the tokenizer or any
// view taken from it is in use.
VelHtmlTokenizer::VelHtmlTokenizer(QStringView input)
    : m_input(input)
{
}

// The pointer leads into m_attributes, which the next tag clears, so use it before calling next()
// again.
const VelHtmlTokenizer::Attribute *VelHtmlTokenizer::attribute(QLatin1StringView name) const
{
    for (const Attribute &a : m_attributes) {
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return &a;
    }
    return nullptr;
}

VelHtmlTokenizer::Token VelHtmlTokenizer::next()
{
    const qsizetype size = m_input.size();
    for (;;) {
        m_tokenStart = m_pos;
        if (m_pos >= size)
            return Token::End;
        // Comes before the markup test, so that a "<" inside a script or title is not taken for a
        // tag.
        if (!m_rawTextEnd.isEmpty()) {
            const Token token = rawText();
            // Here End does not mean the end of the input: rawText() found the end tag at once and
            // has left raw text mode, so the next round reads that tag as usual.
            if (token == Token::End)
                continue; // an empty raw text element
            return token;
        }

        if (m_input[m_pos] == u'<' && m_pos + 1 < size) {
            const QChar n = m_input[m_pos + 1];
            if (isAsciiLetter(n))
                return startTag(m_pos + 1);
            if (n == u'/' || n == u'!' || n == u'?') {
                bool skipped;
                if (n == u'/' && m_pos + 2 < size && isAsciiLetter(m_input[m_pos + 2]))
                    return endTag(m_pos + 2);
                // The search starts after the four characters of "<!--", so the opening dashes
                // cannot serve as part of the closing "-->".
                if (n == u'!' && m_input.sliced(m_pos + 2).startsWith(u"--"))
                    skipped = skipUntil(m_pos + 4, u"-->");
                else // declarations, processing instructions, "</>" and "</ junk>" carry nothing
                    skipped = skipUntil(m_pos + 2, u">");
                if (!skipped)
                    return Token::Error;
                continue;
            }
        }

        // Text up to the next "<" that begins markup; a lone "<" is text.
        qsizetype p = m_pos + 1;
        // Starts one character on, so a "<" that did not begin markup is consumed and the call
        // makes progress. "a < b<i>" gives the text "a < b".
        for (; p < size; ++p) {
            if (m_input[p] != u'<' || p + 1 >= size)
                continue;
            const QChar n = m_input[p + 1];
            // Accepts the same characters as the markup tests above; the two must stay in step, or
            // text would break at a "<" that is then read as text again.
            if (isAsciiLetter(n) || n == u'/' || n == u'!' || n == u'?')
                break;
        }
        m_text = m_input.sliced(m_pos, p - m_pos);
        m_pos = p;
        return Token::Text;
    }
}

bool VelHtmlTokenizer::skipUntil(qsizetype from, QStringView terminator)
{
    const qsizetype found = m_input.indexOf(terminator, qMin(from, m_input.size()));
    if (found < 0) {
        m_pos = m_input.size();
        return false;
    }
    m_pos = found + terminator.size();
    return true;
}

// Clears the attributes for end tags as well, so those of an earlier start tag do not linger. Both
// callers have checked that p is at a letter, so the name is not empty.
qsizetype VelHtmlTokenizer::readTagName(qsizetype p)
{
    const qsizetype nameStart = p;
    while (p < m_input.size() && !isWhiteSpace(m_input[p]) && m_input[p] != u'/' && m_input[p] != u'>')
        ++p;
    m_tagName = m_input.sliced(nameStart, p - nameStart);
    m_attributes.clear();
    return p;
}

VelHtmlTokenizer::Token VelHtmlTokenizer::startTag(qsizetype p)
{
    const qsizetype size = m_input.size();
    p = readTagName(p);

    for (;;) {
        // A "/" between attributes is skipped like a space, so "<br/>" gets no attribute named
        // "/".
        while (p < size && (isWhiteSpace(m_input[p]) || m_input[p] == u'/'))
            ++p;
        if (p >= size) {
            m_pos = size;
            return Token::Error;
        }
        if (m_input[p] == u'>') {
            ++p;
            break;
        }
        // The first character belongs to the name whatever it is, so a stray "=" cannot stall us.
        const qsizetype attrStart = p++;
        while (p < size && !isWhiteSpace(m_input[p]) && m_input[p] != u'/' && m_input[p] != u'>'
               && m_input[p] != u'=')
            ++p;
        Attribute attr{m_input.sliced(attrStart, p - attrStart), QStringView()};
        // Looks ahead with q and leaves p after the name. If no "=" follows the spaces, the value
        // stays empty and the next round starts from p with the next attribute.
        qsizetype q = p;
        while (q < size && isWhiteSpace(m_input[q]))
            ++q;
        if (q < size && m_input[q] == u'=') {
            ++q;
            while (q < size && isWhiteSpace(m_input[q]))
                ++q;
            if (q >= size) {
                m_pos = size;
                return Token::Error;
            }
            const QChar quote = m_input[q];
            if (quote == u'"' || quote == u'\'') {
                // Only the same quote ends the value, so it may contain ">" and the other kind of
                // quote.
                const qsizetype close = m_input.indexOf(quote, q + 1);
                if (close < 0) {
                    m_pos = size;
                    return Token::Error;
                }
                attr.value = m_input.sliced(q + 1, close - q - 1);
                p = close + 1;
            } else {
                const qsizetype valueStart = q;
                // A "/" does not end an unquoted value: "href=/a/b>" gives "/a/b".
                while (q < size && !isWhiteSpace(m_input[q]) && m_input[q] != u'>')
                    ++q;
                attr.value = m_input.sliced(valueStart, q - valueStart);
                p = q;
            }
        }
        // Repeated names are all kept in order; attribute() finds the first.
        m_attributes.append(attr);
    }
    m_pos = p;

    for (QLatin1StringView raw : rawTextElements) {
        if (m_tagName.compare(raw, Qt::CaseInsensitive) == 0) {
            m_rawTextEnd = raw;
            break;
        }
    }
    return Token::StartTag;
}

VelHtmlTokenizer::Token VelHtmlTokenizer::endTag(qsizetype p)
{
    const qsizetype size = m_input.size();
    p = readTagName(p);
    // Whatever stands between the name and the first ">" is dropped, even if it looks like
    // attributes.
    const qsizetype close = m_input.indexOf(u'>', p);
    if (close < 0) {
        m_pos = size;
        return Token::Error;
    }
    m_pos = close + 1;
    return Token::EndTag;
}

VelHtmlTokenizer::Token VelHtmlTokenizer::rawText()
{
    // Find "</name" followed by a character that ends a tag name.
    const qsizetype size = m_input.size();
    qsizetype p = m_pos;
    for (;;) {
        const qsizetype lt = m_input.indexOf(u"</", p);
        if (lt < 0) {
            m_pos = size;
            m_rawTextEnd = QLatin1StringView();
            return Token::Error;
        }
        // With "</title>" at 20, nameEnd is 20 + 2 + 5 = 27, the position of the ">". In
        // "</titles>" an "s" stands there, so the search goes on.
        const qsizetype nameEnd = lt + 2 + m_rawTextEnd.size();
        if (nameEnd <= size && m_input.sliced(lt + 2, m_rawTextEnd.size()).compare(m_rawTextEnd, Qt::CaseInsensitive) == 0
            && (nameEnd == size || isWhiteSpace(m_input[nameEnd]) || m_input[nameEnd] == u'/' || m_input[nameEnd] == u'>')) {
            m_rawTextEnd = QLatin1StringView();
            if (lt == m_pos)
                return Token::End;
            m_text = m_input.sliced(m_pos, lt - m_pos);
            // Stops before the end tag, not after it, so the next call returns it as an EndTag
            // token.
            m_pos = lt;
            return Token::Text;
        }
        p = lt + 2;
    }
}
