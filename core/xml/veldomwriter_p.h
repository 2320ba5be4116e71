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
 * any depth is fine.
 */
namespace VelDomWriter
{
/** The whole document, as QDomDocument::toString(indent) writes it. */
QByteArray toUtf8(const QDomDocument &doc, int indent);

/**
 * One node with its subtree, as QDomNode::save(stream, indent) writes it; with
 * @p indent 1 that is the output of `stream << node`. A null node gives an
 * empty array, a document node the same as toUtf8().
 */
QByteArray nodeToUtf8(const QDomNode &node, int indent);
}

#endif
