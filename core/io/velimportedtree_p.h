#ifndef VELIMPORTEDTREE_P_H
#define VELIMPORTEDTREE_P_H

#include <QDomDocument>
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

/// @p seconds since 1970 (UTC) as the XBEL date attributes write them, "2019-06-18T22:28:22Z"; 0 to year 9999.
QString isoDate(qint64 seconds);

/// The keys of every bookmark below @p root, without recursion.
void collectUrls(const QDomElement &root, QSet<QString> &urls);

/*
 * Makes one imported item in one pass, node by node, as the handles' setters
 * would make it (the same elements in the same order, so the saved file is
 * the same), without their searches of the item for what is already there:
 * a new item holds only what this writer put in.
 */
class ItemWriter
{
public:
    /// A bookmark at the end of @p parent, with the icon block every new bookmark carries.
    static ItemWriter bookmark(QDomElement parent, const QString &href, const QString &title);
    /// A folder at the end of @p parent.
    static ItemWriter folder(QDomElement parent, const QString &title);
    static void separator(QDomElement parent);

    QDomElement element() const { return m_element; }
    void setAttribute(const QString &name, const QString &value) { m_element.setAttribute(name, value); }
    void setDescription(const QString &text);
    /// An item of the library's private metadata block; @p key is a valid element name.
    void setItem(const QString &key, const QString &value);
    /// The "href" of a bookmark's icon block: its site icon.
    void setSiteIcon(const QString &href) { m_icon.setAttribute(QStringLiteral("href"), href); }

private:
    explicit ItemWriter(const QDomElement &element);
    QDomElement append(QDomElement parent, const QString &name);
    void appendText(QDomElement parent, const QString &text);

    QDomDocument m_doc;
    QDomElement m_element;
    QDomElement m_info;
    QDomElement m_private;
    QDomElement m_icon;
};
}

#endif
