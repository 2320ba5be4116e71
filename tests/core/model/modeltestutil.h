#ifndef MODELTESTUTIL_H
#define MODELTESTUTIL_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QTextStream>

// Fixtures are written inline as XML; a typo in one must fail loudly.
inline QDomDocument parseXml(const QString &xml)
{
    QDomDocument doc;
    QString error;
    if (!doc.setContent(xml, &error))
        qFatal("fixture does not parse: %s", qPrintable(error));
    return doc;
}

// The first element in document order whose "id" attribute is @p id.
// Walks without recursion, so it serves deep fixtures too.
inline QDomElement elementWithId(const QDomNode &top, const QString &id)
{
    QDomNode node = top;
    while (!node.isNull()) {
        const QDomElement e = node.toElement();
        if (!e.isNull() && e.attribute(QStringLiteral("id")) == id)
            return e;
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != top && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == top)
            break;
        node = node.nextSibling();
    }
    return QDomElement();
}

inline QString serialized(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, -1);
    return text;
}

// A chain of @p depth nested folders below @p parent; returns the innermost.
inline QDomElement appendFolderChain(QDomElement parent, int depth)
{
    QDomDocument doc = parent.ownerDocument();
    for (int i = 0; i < depth; ++i) {
        QDomElement folder = doc.createElement(QStringLiteral("folder"));
        parent.appendChild(folder);
        parent = folder;
    }
    return parent;
}

// Takes a deep chain apart from the bottom so that freeing it never recurses deeply.
inline void dismantleChain(QDomElement innermost, const QDomNode &top)
{
    while (!innermost.isNull() && innermost != top) {
        QDomElement parent = innermost.parentNode().toElement();
        if (parent.isNull())
            break;
        parent.removeChild(innermost);
        innermost = parent;
    }
}

#endif
