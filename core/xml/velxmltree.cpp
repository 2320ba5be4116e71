#include "velxmltree_p.h"

#include <QDomDocument>

#include <utility>

bool VelXmlTree::isElement(int index) const
{
    return m_nodes[size_t(index)].type == QDomNode::ElementNode;
}

QString VelXmlTree::attribute(int index, QStringView name) const
{
    const Node &n = m_nodes[size_t(index)];
    // For a node without attributes, firstAttribute may equal the array's size; the zero count
    // keeps it from being used.
    for (int a = n.firstAttribute; a < n.firstAttribute + n.attributeCount; ++a) {
        if (m_attributes[size_t(a)].name == name)
            return m_attributes[size_t(a)].value;
    }
    return QString();
}

int VelXmlTree::firstChildElement(int index, QStringView tag) const
{
    for (int c = m_nodes[size_t(index)].firstChild; c >= 0; c = m_nodes[size_t(c)].nextSibling) {
        // The type is tested too because a processing instruction's target is also its name and
        // could equal the tag.
        if (m_nodes[size_t(c)].type == QDomNode::ElementNode && name(c) == tag)
            return c;
    }
    return -1;
}

QString VelXmlTree::text(int index) const
{
    const Node &top = m_nodes[size_t(index)];
    if (top.type == QDomNode::TextNode || top.type == QDomNode::CDATASectionNode)
        return top.value;
    // Mostly a single text node: shared, not copied.
    if (top.firstChild >= 0 && top.firstChild == top.lastChild) {
        const Node &only = m_nodes[size_t(top.firstChild)];
        if (only.type == QDomNode::TextNode || only.type == QDomNode::CDATASectionNode)
            return only.value;
    }
    // Descendants follow their ancestor in preorder; the subtree ends where
    // a node's parent chain leaves it.
    QString out;
    for (int i = index + 1; i < int(m_nodes.size()); ++i) {
        int p = m_nodes[size_t(i)].parent;
        // A parent's index is smaller than its child's, so the climb ends at index or below it.
        // Example: node 1 has the text node 2, and node 3 is the next child of node 0. For
        // text(1), node 2 climbs to 1 and counts; node 3 has parent 0, which ends the scan.
        while (p > index)
            p = m_nodes[size_t(p)].parent;
        if (p != index)
            break;
        const Node &n = m_nodes[size_t(i)];
        if (n.type == QDomNode::TextNode || n.type == QDomNode::CDATASectionNode)
            out += n.value;
    }
    // A subtree without text gives an empty string that is not null.
    return out.isNull() ? QString(QLatin1String("")) : out;
}

namespace
{
QDomNode shallowCopy(QDomDocument &document, const VelXmlTree &tree, int index)
{
    const VelXmlTree::Node &n = tree.node(index);
    switch (n.type) {
    case QDomNode::ElementNode: {
        QDomElement element = document.createElement(tree.name(index));
        for (int a = n.firstAttribute; a < n.firstAttribute + n.attributeCount; ++a)
            element.setAttribute(tree.attribute(a).name, tree.attribute(a).value);
        return element;
    }
    case QDomNode::TextNode:
        return document.createTextNode(n.value);
    case QDomNode::CDATASectionNode:
        return document.createCDATASection(n.value);
    case QDomNode::CommentNode:
        return document.createComment(n.value);
    case QDomNode::ProcessingInstructionNode:
        return document.createProcessingInstruction(tree.name(index), n.value);
    case QDomNode::EntityReferenceNode:
        return document.createEntityReference(tree.name(index));
    default:
        return QDomNode();
    }
}
}

QDomNode VelXmlTree::toDom(QDomDocument &document, int index, bool deep) const
{
    QDomNode top = shallowCopy(document, *this, index);
    if (!deep || top.isNull())
        return top;
    // Without recursion: each copied element with the tree node it copies.
    std::vector<std::pair<QDomNode, int>> stack{{top, index}};
    while (!stack.empty()) {
        // QDomNode is a handle to shared data, so filling the copy here also fills the tree under
        // top. Stack order does not matter: the children of one node are all appended in order by
        // the loop below.
        auto [copy, i] = std::move(stack.back());
        stack.pop_back();
        for (int c = m_nodes[size_t(i)].firstChild; c >= 0; c = m_nodes[size_t(c)].nextSibling) {
            QDomNode child = shallowCopy(document, *this, c);
            if (child.isNull())
                continue;
            copy.appendChild(child);
            if (m_nodes[size_t(c)].firstChild >= 0)
                stack.emplace_back(child, c);
        }
    }
    return top;
}

VelXmlTree VelXmlTree::fromDom(const QDomDocument &document)
{
    VelXmlTree tree;
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return tree;
    // Preorder without recursion: a node, then what is inside it.
    std::vector<std::pair<QDomNode, int>> stack{{root, -1}};
    while (!stack.empty()) {
        auto [node, parent] = std::move(stack.back());
        stack.pop_back();
        // Must come before the attributes, which addAttribute() gives to the node appended last.
        const int index = tree.append(parent, int(node.nodeType()), node.nodeName(), node.nodeValue());
        if (!node.isElement())
            continue;
        const QDomNamedNodeMap attributes = node.attributes();
        for (int a = 0; a < attributes.length(); ++a) {
            const QDomNode attribute = attributes.item(a);
            tree.addAttribute(attribute.nodeName(), attribute.nodeValue());
        }
        // Pushed last child first, so the first is popped first: for children A and B, A and
        // everything inside it are appended before B, which keeps preorder.
        for (QDomNode child = node.lastChild(); !child.isNull(); child = child.previousSibling())
            stack.emplace_back(child, index);
    }
    return tree;
}

bool VelXmlTree::operator==(const VelXmlTree &other) const
{
    if (m_nodes.size() != other.m_nodes.size() || m_attributes.size() != other.m_attributes.size())
        return false;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node &a = m_nodes[i];
        const Node &b = other.m_nodes[i];
        // Names are compared as strings, since their indices depend on the order each tree met
        // them. QString's comparison treats null and empty values as equal.
        if (a.type != b.type || name(int(i)) != other.name(int(i)) || a.value != b.value || a.parent != b.parent
            || a.nextSibling != b.nextSibling || a.attributeCount != b.attributeCount)
            return false;
        // The DOM keeps attributes in no particular order.
        for (int x = a.firstAttribute; x < a.firstAttribute + a.attributeCount; ++x) {
            const Attribute &attribute = m_attributes[size_t(x)];
            bool found = false;
            // With equal counts, searching one way is enough as long as an element's attribute
            // names are distinct.
            for (int y = b.firstAttribute; !found && y < b.firstAttribute + b.attributeCount; ++y) {
                const Attribute &candidate = other.m_attributes[size_t(y)];
                found = candidate.name == attribute.name && candidate.value == attribute.value;
            }
            if (!found)
                return false;
        }
    }
    return true;
}

// The parent must have been appended already; nodes have to arrive in preorder, or text() would
// stop early.
int VelXmlTree::append(int parent, int type, const QString &name, const QString &value)
{
    const int index = int(m_nodes.size());
    Node n;
    n.name = nameIndex(name);
    n.value = value;
    n.parent = parent;
    n.type = type;
    n.firstAttribute = int(m_attributes.size());
    m_nodes.push_back(std::move(n));
    if (parent >= 0) {
        // Taken only after push_back(), which may move the nodes and leave an earlier reference
        // dangling.
        Node &p = m_nodes[size_t(parent)];
        if (p.lastChild >= 0)
            m_nodes[size_t(p.lastChild)].nextSibling = index;
        else
            p.firstChild = index;
        p.lastChild = index;
    }
    return index;
}

int VelXmlTree::nameIndex(const QString &name)
{
    // The address picks one of 64 slots after its low four bits are dropped: 0x1230 gives 0x123,
    // and its low six bits give slot 35. Names that share a slot displace each other and then cost
    // a hash lookup.
    CachedName &cached = m_nameCache[(quintptr(name.constData()) >> 4) & 63];
    if (cached.data == name.constData() && !name.isNull() && m_names[size_t(cached.index)].constData() == name.constData())
        return cached.index;
    auto it = m_nameIndex.constFind(name);
    if (it == m_nameIndex.cend()) {
        it = m_nameIndex.insert(name, int(m_names.size()));
        m_names.push_back(name);
    }
    // Only a string kept in m_names may stand for its data pointer.
    if (m_names[size_t(*it)].constData() == name.constData())
        cached = {name.constData(), *it};
    return *it;
}

void VelXmlTree::addAttribute(const QString &name, const QString &value)
{
    // Needs at least one appended node, and does not look for an existing attribute of the same
    // name.
    m_attributes.push_back({name, value});
    ++m_nodes.back().attributeCount;
}

void VelXmlTree::reserve(qsizetype nodes, qsizetype attributes)
{
    m_nodes.reserve(size_t(nodes));
    m_attributes.reserve(size_t(attributes));
}

void VelXmlTree::clear()
{
    m_nodes = {};
    m_attributes = {};
    m_names = {};
    m_nameIndex = {};
    // The slots hold indices into m_names, which is now empty, so they must go with it.
    for (CachedName &cached : m_nameCache)
        cached = CachedName();
}
