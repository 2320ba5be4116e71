/*
 * Turns HTML character references into characters and keeps the result fit for XML. decode()
 * handles one reference at a given "&": numeric ones are computed in place, named ones go through
 * lookup(), which searches a table sorted on first use. Both kinds end in appendCodePoint(), which
 * replaces forbidden code points. decodeAttribute() drives decode() over a whole value and
 * finishes with makeXmlSafe() for the characters that were copied unchanged. The sorted table is
 * the only shared state, and it is constant once built.
 */
#include "velhtmlentities_p.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace
{
// The name is spelled without "&" and ";" and is case-sensitive: "Dagger" and "dagger" are
// different entries.
struct Entity {
    const char *name;
    char32_t codePoint;
};

// HTML 4: special characters and symbols; the Latin-1 names follow below.
constexpr Entity namedEntities[] = {
    {"quot", 34}, {"amp", 38}, {"apos", 39}, {"lt", 60}, {"gt", 62},
    {"OElig", 338}, {"oelig", 339}, {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376},
    {"fnof", 402}, {"circ", 710}, {"tilde", 732},
    {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917},
    {"Zeta", 918}, {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922},
    {"Lambda", 923}, {"Mu", 924}, {"Nu", 925}, {"Xi", 926}, {"Omicron", 927},
    {"Pi", 928}, {"Rho", 929}, {"Sigma", 931}, {"Tau", 932}, {"Upsilon", 933},
    {"Phi", 934}, {"Chi", 935}, {"Psi", 936}, {"Omega", 937},
    {"alpha", 945}, {"beta", 946}, {"gamma", 947}, {"delta", 948}, {"epsilon", 949},
    {"zeta", 950}, {"eta", 951}, {"theta", 952}, {"iota", 953}, {"kappa", 954},
    {"lambda", 955}, {"mu", 956}, {"nu", 957}, {"xi", 958}, {"omicron", 959},
    {"pi", 960}, {"rho", 961}, {"sigmaf", 962}, {"sigma", 963}, {"tau", 964},
    {"upsilon", 965}, {"phi", 966}, {"chi", 967}, {"psi", 968}, {"omega", 969},
    {"thetasym", 977}, {"upsih", 978}, {"piv", 982},
    {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205},
    {"lrm", 8206}, {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216},
    {"rsquo", 8217}, {"sbquo", 8218}, {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222},
    {"dagger", 8224}, {"Dagger", 8225}, {"bull", 8226}, {"hellip", 8230}, {"permil", 8240},
    {"prime", 8242}, {"Prime", 8243}, {"lsaquo", 8249}, {"rsaquo", 8250}, {"oline", 8254},
    {"frasl", 8260}, {"euro", 8364},
    {"image", 8465}, {"weierp", 8472}, {"real", 8476}, {"trade", 8482}, {"alefsym", 8501},
    {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595}, {"harr", 8596},
    {"crarr", 8629}, {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659},
    {"hArr", 8660},
    {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711},
    {"isin", 8712}, {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721},
    {"minus", 8722}, {"lowast", 8727}, {"radic", 8730}, {"prop", 8733}, {"infin", 8734},
    {"ang", 8736}, {"and", 8743}, {"or", 8744}, {"cap", 8745}, {"cup", 8746},
    {"int", 8747}, {"there4", 8756}, {"sim", 8764}, {"cong", 8773}, {"asymp", 8776},
    {"ne", 8800}, {"equiv", 8801}, {"le", 8804}, {"ge", 8805}, {"sub", 8834},
    {"sup", 8835}, {"nsub", 8836}, {"sube", 8838}, {"supe", 8839}, {"oplus", 8853},
    {"otimes", 8855}, {"perp", 8869}, {"sdot", 8901},
    {"lceil", 8968}, {"rceil", 8969}, {"lfloor", 8970}, {"rfloor", 8971},
    {"lang", 9001}, {"rang", 9002}, {"loz", 9674},
    {"spades", 9824}, {"clubs", 9827}, {"hearts", 9829}, {"diams", 9830},
};

// U+00A0 to U+00FF in order.
constexpr const char *latin1Names[96] = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect",
    "uml", "copy", "ordf", "laquo", "not", "shy", "reg", "macr",
    "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil",
    "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml",
    "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide",
    "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml",
};

// Bytes 0x80 to 0x9F; the five bytes without a character keep their C1 code point.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Sizes the key buffer in lookup() and limits the name scan in decode(). It must grow if a longer
// name joins the tables.
constexpr qsizetype longestName = 8; // "thetasym"
constexpr qsizetype entityCount = std::size(namedEntities) + std::size(latin1Names);

using Table = std::array<Entity, entityCount>;

// Builds the table on the first call; C++ guarantees that a local static is initialized once, even
// when threads race for it.
const Table &sortedTable()
{
    static const Table table = [] {
        Table t{};
        // std::copy returns the position after the last copied entry, where the Latin-1 names
        // continue. Together the two parts fill the array exactly, so no entry is left with a null
        // name for strcmp to trip over.
        auto out = std::copy(std::begin(namedEntities), std::end(namedEntities), t.begin());
        // The code point comes from the position alone: "copy" has index 9, which gives 0xA0 + 9 =
        // 0xA9. Moving a name in latin1Names would change its meaning.
        for (int i = 0; i < 96; ++i)
            *out++ = Entity{latin1Names[i], char32_t(0xA0 + i)};
        // The search in lookup() compares with strcmp as well; both must use the same order or the
        // binary search misses entries.
        std::sort(t.begin(), t.end(), [](const Entity &a, const Entity &b) {
            return std::strcmp(a.name, b.name) < 0;
        });
        return t;
    }();
    return table;
}

bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// Returns -1 for anything but a hex digit, which is how decode() notices the end of the number.
int hexValue(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Browsers accept these without ";": the Latin-1 block and the four markup characters.
bool decodesWithoutSemicolon(char32_t codePoint)
{
    // So "&copy" (0xA9) decodes without a semicolon, while "&euro" (8364) and "&apos" (39) need
    // one.
    return codePoint == 34 || codePoint == 38 || codePoint == 60 || codePoint == 62
        || (codePoint >= 0xA0 && codePoint <= 0xFF);
}
}

namespace VelHtmlEntities
{
char32_t lookup(QStringView name)
{
    // The length is checked before anything is copied, as key has room for just longestName
    // characters and the terminator.
    if (name.isEmpty() || name.size() > longestName)
        return 0;
    // Zero-filled, so the key is terminated even when the name takes all eight characters.
    char key[longestName + 1] = {};
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Besides rejecting names that cannot be in the table, this makes the narrowing to char
        // below lossless.
        if (!isAsciiAlnum(name[i]))
            return 0;
        key[i] = char(name[i].unicode());
    }
    const Table &table = sortedTable();
    const auto it = std::lower_bound(table.begin(), table.end(), key, [](const Entity &e, const char *k) {
        return std::strcmp(e.name, k) < 0;
    });
    // lower_bound gives the first entry not less than the key, which may be a different name or
    // the end, hence both tests. No entry has code point 0, so 0 is free to mean "unknown".
    return (it != table.end() && std::strcmp(it->name, key) == 0) ? it->codePoint : 0;
}

// Surrogate values (0xD800-0xDFFF) given as numbers are refused too, so a pair can only come from
// a code point above 0xFFFF: 0x1F600 is appended as 0xD83D 0xDE00.
void appendCodePoint(QString &out, char32_t cp)
{
    const bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD
        || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD)
        || (cp >= 0x10000 && cp <= 0x10FFFF);
    if (!allowed) {
        out += QChar(QChar::ReplacementCharacter);
    } else if (cp >= 0x10000) {
        out += QChar(QChar::highSurrogate(cp));
        out += QChar(QChar::lowSurrogate(cp));
    } else {
        out += QChar(char16_t(cp));
    }
}

// The caller must make sure that text[pos] is the "&"; it is skipped without a check. The count
// returned includes it, so "&eacute;" gives 8.
qsizetype decode(QStringView text, qsizetype pos, bool inAttribute, QString &out)
{
    const qsizetype size = text.size();
    qsizetype p = pos + 1;
    if (p >= size)
        return 0;

    if (text[p] == u'#') {
        ++p;
        // The bound is tested again after each step, because the text may end right after "&#" or
        // "&#x".
        const bool hex = p < size && (text[p] == u'x' || text[p] == u'X');
        if (hex)
            ++p;
        const qsizetype digitsStart = p;
        // Cannot wrap round to a valid code point: the largest value still multiplied is 0x10FFFF,
        // and 0x10FFFF * 16 + 15 = 0x10FFFFFF fits in 32 bits.
        char32_t value = 0;
        for (; p < size; ++p) {
            // isDigit() is also true for digits of other scripts, so the range test keeps the
            // subtraction within 0 to 9.
            const int digit = hex ? hexValue(text[p].unicode())
                                  : (text[p].isDigit() && text[p].unicode() < 128 ? text[p].unicode() - u'0' : -1);
            if (digit < 0)
                break;
            // Saturate: anything beyond the last code point is replaced anyway.
            value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + char32_t(digit);
        }
        // Without a single digit, as in "&#;" or "&#x;", this is no reference and stays literal.
        if (p == digitsStart)
            return 0;
        if (p < size && text[p] == u';')
            ++p;
        // Numbers in the C1 range are read as windows-1252 bytes: "&#150;" is 0x96 and becomes
        // U+2013, an en dash.
        if (value >= 0x80 && value <= 0x9F)
            value = fromWindows1252(static_cast<unsigned char>(value));
        appendCodePoint(out, value);
        return p - pos;
    }

    qsizetype end = p;
    while (end < size && end - p <= longestName && isAsciiAlnum(text[end]))
        ++end;
    const char32_t codePoint = lookup(text.sliced(p, end - p));
    if (codePoint == 0)
        return 0;
    if (end < size && text[end] == u';') {
        appendCodePoint(out, codePoint);
        return end + 1 - pos;
    }
    if (!decodesWithoutSemicolon(codePoint) || (end < size && isAsciiAlnum(text[end])))
        return 0;
    if (inAttribute && end < size && text[end] == u'=')
        return 0;
    appendCodePoint(out, codePoint);
    return end - pos;
}

QString decodeAttribute(QStringView value)
{
    QString out;
    // A reference is longer than what it decodes to, so the result never outgrows this.
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size();) {
        if (value[i] == u'&') {
            // A result of 0 falls through to the plain copy below, which takes the "&" itself and
            // moves on by one, so the loop always advances.
            const qsizetype used = decode(value, i, true, out);
            if (used > 0) {
                i += used;
                continue;
            }
        }
        out += value[i++];
    }
    // appendCodePoint() has checked only the decoded references; control characters and lone
    // surrogates standing in the value itself are caught here.
    makeXmlSafe(out);
    return out;
}

void makeXmlSafe(QString &text)
{
    const qsizetype size = text.size();
    const QChar *chars = text.constData();
    qsizetype i = 0;
    // A surrogate is judged by its neighbour: a high one needs a low one after it, a low one needs
    // a high one before it. In high, high, low only the first is bad.
    auto bad = [&](qsizetype at) {
        const char16_t u = chars[at].unicode();
        if (u < 0x20)
            return u != 0x9 && u != 0xA && u != 0xD;
        if (u == 0xFFFE || u == 0xFFFF)
            return true;
        if (QChar::isHighSurrogate(u))
            return at + 1 >= size || !chars[at + 1].isLowSurrogate();
        if (QChar::isLowSurrogate(u))
            return at == 0 || !chars[at - 1].isHighSurrogate();
        return false;
    };
    // Most text is clean: only detach when something must change.
    while (i < size && !bad(i))
        ++i;
    if (i == size)
        return;
    // The copy shares its data until the first write detaches it. Thus chars still points at the
    // unchanged text, and bad() judges neighbours by their original values, not by replacements
    // already made.
    QString fixed = text;
    for (; i < size; ++i) {
        if (bad(i))
            fixed[i] = QChar(QChar::ReplacementCharacter);
    }
    text = fixed;
}

// Outside 0x80-0x9F windows-1252 equals Latin-1, where the byte value is the code point.
char16_t fromWindows1252(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? windows1252High[byte - 0x80] : char16_t(byte);
}
}
