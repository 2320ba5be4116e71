#include "velimportedtree_p.h"

#include "velbookmark.h"

#include <QUrl>

namespace VelImportedTree
{
int elementDepth(QDomNode node)
{
    int depth = 0;
    for (; node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}

QString urlKey(const QString &href)
{
    const QString encoded = QUrl(href, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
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

ItemWriter::ItemWriter(const QDomElement &element)
    : m_doc(element.ownerDocument())
    , m_element(element)
{
}

QDomElement ItemWriter::append(QDomElement parent, const QString &name)
{
    QDomElement child = m_doc.createElement(name);
    parent.appendChild(child);
    return child;
}

void ItemWriter::appendText(QDomElement parent, const QString &text)
{
    parent.appendChild(m_doc.createTextNode(text));
}

ItemWriter ItemWriter::bookmark(QDomElement parent, const QString &href, const QString &title)
{
    ItemWriter writer(parent.ownerDocument().createElement(QStringLiteral("bookmark")));
    writer.m_element.setAttribute(QStringLiteral("href"), href);
    writer.appendText(writer.append(writer.m_element, QStringLiteral("title")), title);
    parent.appendChild(writer.m_element);
    writer.m_info = writer.append(writer.m_element, QStringLiteral("info"));
    QDomElement shared = writer.append(writer.m_info, QStringLiteral("metadata"));
    shared.setAttribute(QStringLiteral("owner"), QLatin1String(sharedMetadataOwner));
    writer.append(shared, QStringLiteral("bookmark:icon")).setAttribute(QStringLiteral("name"), QString());
    return writer;
}

ItemWriter ItemWriter::folder(QDomElement parent, const QString &title)
{
    ItemWriter writer(parent.ownerDocument().createElement(QStringLiteral("folder")));
    parent.appendChild(writer.m_element);
    writer.appendText(writer.append(writer.m_element, QStringLiteral("title")), title);
    return writer;
}

void ItemWriter::separator(QDomElement parent)
{
    parent.appendChild(parent.ownerDocument().createElement(QStringLiteral("separator")));
}

void ItemWriter::setDescription(const QString &text)
{
    appendText(append(m_element, QStringLiteral("desc")), text);
}

void ItemWriter::setItem(const QString &key, const QString &value)
{
    if (m_private.isNull()) {
        if (m_info.isNull())
            m_info = append(m_element, QStringLiteral("info"));
        m_private = append(m_info, QStringLiteral("metadata"));
        m_private.setAttribute(QStringLiteral("owner"), QLatin1String(privateMetadataOwner));
    }
    appendText(append(m_private, key), value);
}
}
