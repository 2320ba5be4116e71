#ifndef VELXMLGUARD_P_H
#define VELXMLGUARD_P_H

#include "velbookmarks_export.h"

#include <QByteArray>
#include <QString>

/**
 * A cheap look at XML bytes before they reach the DOM.
 *
 * Qt's DOM parses deep nesting in quadratic time and its serialiser recurses,
 * and although it caps the size of one entity, nothing caps how often a
 * declared entity is referenced. No bookmark file needs either, so input
 * nested deeper than a limit, or whose document type declares entities in an
 * internal subset, is refused before parsing.
 *
 * The scan is linear over the bytes and understands just enough markup to
 * count elements: comments, CDATA sections, processing instructions, quoted
 * attribute values, self-closing tags and the document type with its internal
 * subset. It validates nothing else; malformed input is left to the parser.
 * Input in an encoding that is not ASCII-compatible (UTF-16 or UTF-32, or a
 * declaration naming some other encoding) is converted first, as the parser
 * would read it.
 */
namespace VelXmlGuard
{
enum class Result {
    Accepted,
    TooDeep, ///< more than maxDepth elements nested in each other
    EntityDeclaration, ///< the internal subset declares an entity
};

/**
 * The default limit: the root element counts as level 1, so 512 leaves room
 * for about 500 levels of folders, far more than any real collection has.
 */
constexpr int DefaultMaxDepth = 512;

/**
 * Scans @p bytes. On refusal @p reason (if given) receives an untranslated
 * sentence that names the cause, and for too deep input the limit.
 */
VELBOOKMARKS_AUTOTEST_EXPORT Result check(const QByteArray &bytes, int maxDepth = DefaultMaxDepth,
                                          QString *reason = nullptr);
}

#endif
