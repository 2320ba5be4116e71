#ifndef VELXMLGUARD_P_H
#define VELXMLGUARD_P_H

#include <QByteArray>
#include <QString>

/**
 * A cheap look at XML bytes before they reach the DOM.
 *
 * Qt's DOM parses deep nesting in quadratic time, and although it caps the
 * size of one entity, nothing caps how often a declared entity is referenced.
 * So input nested deeper than a limit is refused before parsing, and so is
 * input whose entity references would expand beyond a limit, computed here
 * from the declarations of the internal subset without building anything.
 * Default attribute values declared there count in the same budget, once
 * for every element they apply to: the DOM copies them into each.
 * Parameter entities and external entities are refused outright: bookmark
 * data never needs them, and nothing is ever fetched.
 *
 * The scan is linear over the bytes and understands just enough markup to
 * count elements: comments, CDATA sections, processing instructions, quoted
 * attribute values, self-closing tags, entity references and the document
 * type with its internal subset. It validates nothing else; malformed input is left to the parser.
 * Input in an encoding that is not ASCII-compatible (UTF-16 or UTF-32, or a
 * declaration naming some other encoding) is converted first, as the parser
 * would read it.
 */
namespace VelXmlGuard
{
enum class Result {
    Accepted,
    TooDeep, ///< more than maxDepth elements nested in each other
    EntityDeclaration, ///< the internal subset declares a parameter or an external entity
    EntityExpansion, ///< the entity references and attribute defaults expand beyond maxEntityExpansion()
};

/**
 * The default limit, the root element counting as level 1. Qt's DOM would
 * read 10,000 levels in about a second; a saved file indents no deeper than
 * a few dozen levels, so a tree of 2,000 levels of folders saves small and
 * reads again in well under a second. Qt's recursive copy of a subtree is far from the
 * end of the stack there.
 */
constexpr int DefaultMaxDepth = 2000;

/// What all entity references of one input may expand to at most, in bytes...
constexpr qint64 MaxEntityExpansion = 1024 * 1024;
/// ...and at most this many times the size of the input.
constexpr int EntityExpansionFactor = 16;

/// The expansion limit for an input of @p inputSize bytes.
constexpr qint64 maxEntityExpansion(qint64 inputSize)
{
    return inputSize * EntityExpansionFactor < MaxEntityExpansion ? inputSize * EntityExpansionFactor : MaxEntityExpansion;
}

/**
 * Scans @p bytes (the editor also checks a file with it before it opens a
 * manager on it). On refusal @p reason (if given) receives an untranslated
 * sentence that names the cause and the limit.
 */
Result check(const QByteArray &bytes, int maxDepth = DefaultMaxDepth, QString *reason = nullptr);

/// The reason check() gives for input nested deeper than @p maxDepth.
QString tooDeepReason(int maxDepth);
}

#endif
