#ifndef VELXMLTREE_P_H
#define VELXMLTREE_P_H

#include <QHash>
#include <QString>

#include <vector>

class QDomDocument;
class QDomNode;

/**
 * A light, read-only tree of the root element of an XML document: what the
 * DOM would hold below the root, node for node (the same node types, names,
 * values and attributes, in document order), in two flat arrays.
 *
 * It is made for reading a version of a file that is only looked at and
 * partly copied, as the three-way merge does with the common base and with
 * another program's version: no node objects, no handles, no attribute
 * maps. Nodes outside the root element (the declaration, the document type,
 * comments beside the root) are not kept.
 *
 * The fast reader fills it from bytes; fromDom() from a document, for input
 * the fast reader declines.
 */
class VelXmlTree
{
public:
    struct Node {
        QString value; ///< QDomNode::nodeValue(): null for elements
        int name = 0; ///< see name()
        int parent = -1;
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        int firstAttribute = 0;
        int attributeCount = 0;
        int type = 0; ///< a QDomNode::NodeType
    };
    struct Attribute {
        QString name;
        QString value;
    };

    /// The root element, or -1 when there is none.
    int root() const { return m_nodes.empty() ? -1 : 0; }
    bool isEmpty() const { return m_nodes.empty(); }
    const Node &node(int index) const { return m_nodes[size_t(index)]; }
    /// QDomNode::nodeName(): the tag, a processing instruction's target, "#text", …
    const QString &name(int index) const { return m_names[size_t(m_nodes[size_t(index)].name)]; }
    const Attribute &attribute(int index) const { return m_attributes[size_t(index)]; }
    int nodeCount() const { return int(m_nodes.size()); }

    bool isElement(int index) const;
    /// The value of the attribute @p name of the element @p index; null when it has none.
    QString attribute(int index, QStringView name) const;
    /// The first child element named @p tag, or -1.
    int firstChildElement(int index, QStringView tag) const;
    /// As QDomElement::text(): the text and CDATA sections inside, in order.
    QString text(int index) const;

    /// A copy of node @p index (with what is inside when @p deep) made in @p document.
    QDomNode toDom(QDomDocument &document, int index, bool deep) const;
    /// The tree of @p document's root element.
    static VelXmlTree fromDom(const QDomDocument &document);

    bool operator==(const VelXmlTree &other) const;
    bool operator!=(const VelXmlTree &other) const { return !(*this == other); }

    // For whatever builds the tree, in document order.
    /// Appends a node as the last child of @p parent (-1: the root element).
    int append(int parent, int type, const QString &name, const QString &value = QString());
    /// Adds an attribute to the element appended last.
    void addAttribute(const QString &name, const QString &value);
    void reserve(qsizetype nodes, qsizetype attributes);
    void clear();

private:
    int nameIndex(const QString &name);

    std::vector<Node> m_nodes;
    std::vector<Attribute> m_attributes;
    // The few distinct names once each: a node holds an index, not a string.
    std::vector<QString> m_names;
    QHash<QString, int> m_nameIndex;
    // The index last found for a string's data: the reader shares its names.
    struct CachedName {
        const QChar *data = nullptr;
        int index = 0;
    };
    CachedName m_nameCache[64];
};

#endif
