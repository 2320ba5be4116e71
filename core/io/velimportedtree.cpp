/*
 * Depth comes from counting parent links; URL collection walks nested folders in document order
 * and adds each bookmark's non-empty href to the caller's set through urlKey().
 */
#include "velimportedtree_p.h"

#include <QUrl>

namespace VelImportedTree
{
int elementDepth(QDomNode node)
{
    int depth = 0;
    // The document node is not an element and ends the count: root/folder/bookmark gives 3.
    for (; node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}

QString urlKey(const QString &href)
{
    const QString encoded = QUrl(href, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    // An href that QUrl rejects encodes to nothing; its raw text keeps such entries distinct.
    return encoded.isEmpty() ? href : encoded;
}

void collectUrls(const QDomElement &root, QSet<QString> &urls)
{
    const QString bookmarkTag = QStringLiteral("bookmark");
    const QString folderTag = QStringLiteral("folder");
    QDomElement e = root.firstChildElement();
    while (!e.isNull()) {
        if (e.tagName() == bookmarkTag) {
            const QString href = e.attribute(QStringLiteral("href"));
            if (!href.isEmpty())
                urls.insert(urlKey(href));
        }
        if (e.tagName() == folderTag) {
            const QDomElement child = e.firstChildElement();
            if (!child.isNull()) {
                e = child;
                continue;
            }
        }
        // Climbs to the nearest ancestor with a next sibling; stopping at root keeps root's own
        // siblings out.
        while (!e.isNull() && e != root) {
            const QDomElement sibling = e.nextSiblingElement();
            if (!sibling.isNull()) {
                e = sibling;
                break;
            }
            e = e.parentNode().toElement();
        }
        if (e == root)
            break;
    }
}
}
