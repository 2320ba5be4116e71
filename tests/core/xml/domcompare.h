/*
 * Compares two DOM trees and describes the first difference as text, with an empty string for
 * equality. The entry point checks the document types first and then walks both trees together,
 * and at each pair of nodes it compares the common fields and then the attributes. The walk keeps
 * only its two current nodes as state and climbs back through parent links, so the depth of a tree
 * costs no stack.
 */
#ifndef DOMCOMPARE_H
#define DOMCOMPARE_H

// Node-by-node comparison of two DOM trees, shared by the reader's tests and
// its fuzz target. Strings compare with their nullness: QString's operator==
// takes a null string for an empty one, the DOM does not.

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QString>

#include <utility>
#include <vector>

namespace DomCompare
{

// Keeps the two cases that same() tells apart visible in a message: a null string prints as
// (null), an empty one as a pair of quotes.
inline QString describe(const QString &s)
{
    return s.isNull() ? QStringLiteral("(null)") : QLatin1Char('"') + s + QLatin1Char('"');
}

inline bool same(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

// The fields every node has; empty when equal, else what differs.
inline QString compareFields(const QDomNode &a, const QDomNode &b)
{
    // Checked before anything else, since differing names or values say little once the nodes are
    // of different kinds.
    if (a.nodeType() != b.nodeType())
        return QStringLiteral("type %1 against %2").arg(a.nodeType()).arg(b.nodeType());
    // The order must match the labels below, and the loop bound is the length of both arrays. A
    // field added here needs a label and a higher bound.
    const std::pair<QString, QString> fields[] = {
        {a.nodeName(), b.nodeName()},   {a.nodeValue(), b.nodeValue()},       {a.prefix(), b.prefix()},
        {a.localName(), b.localName()}, {a.namespaceURI(), b.namespaceURI()},
    };
    static const char *const names[] = {"name", "value", "prefix", "local name", "namespace"};
    for (int i = 0; i < 5; ++i) {
        if (!same(fields[i].first, fields[i].second))
            return QStringLiteral("%1 %2 against %3 (node %4)")
                .arg(QLatin1String(names[i]), describe(fields[i].first), describe(fields[i].second), a.nodeName());
    }
    return QString();
}

inline QString compareAttributes(const QDomNode &a, const QDomNode &b)
{
    // A node that is not an element has an empty map, so this can be called for every node of the
    // walk.
    const QDomNamedNodeMap aa = a.attributes();
    const QDomNamedNodeMap ba = b.attributes();
    if (aa.count() != ba.count())
        return QStringLiteral("%1 attributes against %2 on %3").arg(aa.count()).arg(ba.count()).arg(a.nodeName());
    for (int i = 0; i < aa.count(); ++i) {
        const QDomNode attr = aa.item(i);
        // Looked up by name, because the order inside a map is not fixed. Since the counts are
        // equal, finding each name of one side in the other is enough and no second pass is
        // needed.
        const QDomNode other = ba.namedItem(attr.nodeName());
        if (other.isNull())
            return QStringLiteral("attribute %1 missing on %2").arg(attr.nodeName(), a.nodeName());
        const QString diff = compareFields(attr, other);
        if (!diff.isEmpty())
            return QStringLiteral("attribute: ") + diff;
    }
    return QString();
}

inline QString compareTypes(const QDomDocumentType &a, const QDomDocumentType &b)
{
    if (a.isNull() != b.isNull())
        return QStringLiteral("document type present in one only");
    if (a.isNull())
        return QString();
    const std::pair<QString, QString> fields[] = {
        {a.name(), b.name()},
        {a.publicId(), b.publicId()},
        {a.systemId(), b.systemId()},
        {a.internalSubset(), b.internalSubset()},
    };
    for (const auto &[x, y] : fields) {
        if (!same(x, y))
            return QStringLiteral("document type field %1 against %2").arg(describe(x), describe(y));
    }
    // Compares only how many entities and notations there are. Differences in their text show up
    // in the internal subset, which is compared above.
    if (a.entities().count() != b.entities().count() || a.notations().count() != b.notations().count())
        return QStringLiteral("document type declarations differ");
    return QString();
}

/// Empty when @p a and @p b are the same tree, else the first difference.
inline QString compare(const QDomDocument &a, const QDomDocument &b)
{
    if (a.isNull() != b.isNull())
        return QStringLiteral("one document is null");
    QString diff = compareTypes(a.doctype(), b.doctype());
    if (!diff.isEmpty())
        return diff;
    // Walks both trees in step, without recursion.
    QDomNode x = a;
    QDomNode y = b;
    // The outer loop compares a pair and goes down to the first children. When there are none, the
    // inner loop looks for the next sibling, climbing as far as it must. In a root with children A
    // and B, where A holds C, the order is root, A, C, B.
    for (;;) {
        diff = compareFields(x, y);
        if (diff.isEmpty())
            diff = compareAttributes(x, y);
        if (!diff.isEmpty())
            return diff;
        QDomNode xc = x.firstChild();
        QDomNode yc = y.firstChild();
        if (xc.isNull() != yc.isNull())
            return QStringLiteral("children of %1 in one only").arg(x.nodeName());
        if (!xc.isNull()) {
            x = xc;
            y = yc;
            continue;
        }
        for (;;) {
            // Tested before looking for siblings: being at the document again means that every
            // node was visited. It also ends the walk at once for a document without children.
            if (x == a)
                return QString();
            const QDomNode xs = x.nextSibling();
            const QDomNode ys = y.nextSibling();
            if (xs.isNull() != ys.isNull())
                return QStringLiteral("a sibling after %1 in one only").arg(x.nodeName());
            if (!xs.isNull()) {
                x = xs;
                y = ys;
                break;
            }
            // Both sides climb together. They went down by the same steps, so they are at the same
            // depth.
            x = x.parentNode();
            y = y.parentNode();
        }
    }
}

}

#endif
