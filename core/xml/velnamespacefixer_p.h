#ifndef VELNAMESPACEFIXER_P_H
#define VELNAMESPACEFIXER_P_H

#include <QStringList>

class QDomDocument;

/**
 * Keeps saved files readable for parsers that process namespaces.
 *
 * The manager reads files without namespace processing, so prefixed names
 * such as "bookmark:icon" are plain names to it and it adds them to any
 * file, also to one whose root declares no namespaces (files of other
 * programs, or a bare root after damage). Written as they are, such files
 * are not namespace-well-formed.
 */
namespace VelNamespaceFixer
{
/**
 * Declares on the root element of @p document each of the library's
 * prefixes ("bookmark", "mime", "tivpriv") that an element or attribute uses
 * where no declaration is in scope, with the library's URI for it. Other
 * prefixes used that way are left as they are, with a warning. Returns the
 * prefixes declared, sorted.
 *
 * A root that declares all three library prefixes is taken as it is, without
 * a walk: saving the library's own files costs nothing extra.
 */
QStringList declareMissing(QDomDocument &document);

/**
 * As declareMissing(), for the @p undeclared prefixes already found by the
 * pass that wrote the document (VelDomWriter::bookmarkFileText), without a
 * walk of its own.
 */
QStringList declare(QDomDocument &document, const QStringList &undeclared);

/**
 * Takes the declarations of @p prefixes off the root element again: a save
 * writes them but leaves the document as it was.
 */
void removeDeclarations(QDomDocument &document, const QStringList &prefixes);
}

#endif
