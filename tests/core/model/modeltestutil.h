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

// A chain of @p depth nested folders appended to @p parent; returns the
// innermost. Built from the bottom while detached: every DOM insertion walks
// up to the document, so building downwards would take quadratic time.
inline QDomElement appendFolderChain(QDomElement parent, int depth)
{
    QDomDocument doc = parent.ownerDocument();
    const QDomElement innermost = doc.createElement(QStringLiteral("folder"));
    QDomElement top = innermost;
    for (int i = 1; i < depth; ++i) {
        QDomElement folder = doc.createElement(QStringLiteral("folder"));
        folder.appendChild(top);
        top = folder;
    }
    parent.appendChild(top);
    return innermost;
}

// Takes the chain below @p parent apart from the top, one detached level at a
// time, so that freeing it neither recurses deeply nor takes quadratic time.
inline void dismantleChain(QDomElement parent)
{
    QDomElement level = parent.firstChildElement(QStringLiteral("folder"));
    if (level.isNull())
        return;
    parent.removeChild(level);
    while (!level.isNull()) {
        QDomElement next = level.firstChildElement(QStringLiteral("folder"));
        if (!next.isNull())
            level.removeChild(next);
        level = next;
    }
}

#endif
