#ifndef VELDOMWRITER_P_H
#define VELDOMWRITER_P_H

#include <QByteArray>

class QDomDocument;
class QDomNode;

/**
 * Serialises a DOM tree straight to UTF-8.
 *
 * The output is byte for byte what QDomDocument::toString(indent).toUtf8()
 * gives (and, for one node, what the QTextStream operator writes for it),
 * except that the attributes of an element, and the entity and notation
 * declarations of a document type, are written sorted by their qualified
 * name. Qt writes them in hash order, which changes from process to process,
 * so every save by a new process would reorder the whole file.
 *
 * The tree is walked through parent and sibling links, never recursively, so
 * any depth is fine. Given a @p maxIndentDepth, lines deeper than that are
 * indented as lines at that depth: the indentation of a deep tree would
 * otherwise grow its text with the square of its depth. Only white space
 * between elements changes, which reading drops.
 */
namespace VelDomWriter
{
/**
 * The depth beyond which bookmark files are not indented further: deeper
 * than any folder tree people keep, and an import of thousands of unclosed
 * lists saves a few times its input, not hundreds.
 */
constexpr int BookmarkFileIndentDepth = 32;

/** The whole document, as QDomDocument::toString(indent) writes it. */
QByteArray toUtf8(const QDomDocument &doc, int indent, int maxIndentDepth = -1);

/**
 * One node with its subtree, as QDomNode::save(stream, indent) writes it; with
 * @p indent 1 that is the output of `stream << node`. A null node gives an
 * empty array, a document node the same as toUtf8().
 */
QByteArray nodeToUtf8(const QDomNode &node, int indent, int maxIndentDepth = -1);
}

#endif
