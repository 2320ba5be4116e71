#ifndef VELIMPORTEDTREE_P_H
#define VELIMPORTEDTREE_P_H

#include <QDomElement>
#include <QSet>
#include <QString>

// What the importers of other programs' files share about the tree they add to.
namespace VelImportedTree
{
/// How many elements stand above and at @p node, the document's root included.
int elementDepth(QDomNode node);

/// URLs compared for duplicates in one form, whichever form the document stores.
QString urlKey(const QString &href);

/// The keys of every bookmark below @p root, without recursion.
void collectUrls(const QDomElement &root, QSet<QString> &urls);
}

#endif
