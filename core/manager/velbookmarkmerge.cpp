#include "velbookmarkmerge_p.h"

#include "xml/velxmltree_p.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
// The values index m_trees, m_baseTo, m_changed and Identity::node, so they must stay 0 to 2.
enum Side { Base = 0, Ours = 1, Theirs = 2 };

bool isItemTag(QStringView tag)
{
    return tag == QLatin1String("folder") || tag == QLatin1String("bookmark") || tag == QLatin1String("separator");
}

bool isItem(const QDomNode &node)
{
    return node.isElement() && isItemTag(node.toElement().tagName());
}

bool isItem(const VelXmlTree &tree, int index)
{
    return tree.isElement(index) && isItemTag(tree.name(index));
}

// A node of one version: in ours' document, or in the light tree that base
// and theirs are read into.
struct Ref {
    QDomNode dom;
    const VelXmlTree *tree = nullptr;
    int index = -1;

    bool isNull() const { return tree ? index < 0 : dom.isNull(); }
    bool isElement() const { return tree ? tree->isElement(index) : dom.isElement(); }
    int type() const { return tree ? tree->node(index).type : int(dom.nodeType()); }
    QString name() const { return tree ? tree->name(index) : dom.nodeName(); }
    bool isItem() const { return tree ? ::isItem(*tree, index) : ::isItem(dom); }
    QString attribute(const QString &name) const
    {
        return tree ? tree->attribute(index, name) : dom.toElement().attribute(name);
    }
    QString text() const { return tree ? tree->text(index) : dom.toElement().text(); }
    Ref firstChildElement(const QString &tag) const
    {
        return tree ? Ref{QDomNode(), tree, tree->firstChildElement(index, tag)} : Ref{dom.firstChildElement(tag)};
    }
    /// Calls @p f with each child in order.
    template<typename F>
    void forEachChild(F f) const
    {
        if (tree) {
            for (int c = tree->node(index).firstChild; c >= 0; c = tree->node(c).nextSibling)
                f(Ref{QDomNode(), tree, c});
        } else {
            for (QDomNode c = dom.firstChild(); !c.isNull(); c = c.nextSibling())
                f(Ref{c});
        }
    }
    /// Calls @p f with each attribute's name and value.
    template<typename F>
    void forEachAttribute(F f) const
    {
        if (tree) {
            const VelXmlTree::Node &n = tree->node(index);
            for (int a = n.firstAttribute; a < n.firstAttribute + n.attributeCount; ++a)
                f(tree->attribute(a).name, tree->attribute(a).value);
        } else if (dom.hasAttributes()) {
            forEachDomAttribute(dom.nodeName(), f);
        }
    }
    // Qt's item() walks the attribute map from its start, which costs more
    // than looking the names up; and most elements of a tag carry the same
    // names as the last one seen: those are looked up by name.
    template<typename F>
    void forEachDomAttribute(const QString &tag, F f) const
    {
        struct Shape {
            QString tag;
            QVarLengthArray<QString, 6> names;
        };
        thread_local QVarLengthArray<Shape, 16> shapes;
        const QDomNamedNodeMap attributes = dom.attributes();
        const int count = attributes.length();
        Shape *shape = nullptr;
        for (Shape &candidate : shapes) {
            if (candidate.tag == tag) {
                shape = &candidate;
                break;
            }
        }
        if (shape && shape->names.size() == count) {
            QDomElement element = dom.toElement(); // attributeNode() is not const
            QVarLengthArray<QDomAttr, 6> found;
            for (const QString &name : std::as_const(shape->names)) {
                QDomAttr attribute = element.attributeNode(name);
                if (attribute.isNull())
                    break;
                found.append(std::move(attribute));
            }
            if (found.size() == count) {
                for (int a = 0; a < count; ++a)
                    f(shape->names.at(a), found.at(a).nodeValue());
                return;
            }
        }
        if (!shape && shapes.size() < 16) {
            shapes.append({tag, {}});
            shape = &shapes.back();
        }
        if (shape)
            shape->names.clear();
        for (int a = 0; a < count; ++a) {
            const QDomNode attribute = attributes.item(a);
            const QString name = attribute.nodeName();
            if (shape)
                shape->names.append(name);
            f(name, attribute.nodeValue());
        }
    }

    /// A copy in @p document, with its content when @p deep.
    QDomNode copyInto(QDomDocument &document, bool deep) const
    {
        return tree ? tree->toDom(document, index, deep) : document.importNode(dom, deep);
    }
};

// The 128 bits that stand for a content.
struct Own {
    quint64 a = 0;
    quint64 b = 0;
    bool operator==(const Own &other) const { return a == other.a && b == other.b; }
    bool operator!=(const Own &other) const { return !(*this == other); }
};

// One item of one version: the root, a folder, a bookmark or a separator.
struct Node {
    Ref ref;
    int parent = -1;
    std::vector<int> children; // items only, in order
    bool folder = false;
    // Tag, attributes and every child that is not an item (see
    // ownContent()): equal for items that differ at most in their items.
    Own own;
    bool visits = false; // holds a visit count
    QString tag;
    int match = -1; // the base node (for ours and theirs)
    int identity = -1;
    bool inOrder = true; // keeps its place among the base siblings it still has
};

// Two independent 64-bit hashes over a sequence of fields: equal content
// gives equal digests, and two different contents agreeing in 128 bits is
// not to be expected. Hashing the fields where they stand is several times
// cheaper than writing the content out to compare it. Ours' document and
// the light trees give the same fields, so equal content digests alike in
// either.
class Digest
{
public:
    void add(QStringView text) { mix(qHash(text, seedA), qHash(text, seedB)); }
    void add(int marker) { mix(size_t(marker) * 0x9e3779b97f4a7c15ULL, size_t(marker) * 0xc2b2ae3d27d4eb4fULL); }
    void mix(size_t a, size_t b)
    {
        m_a = (m_a ^ a) * 0x100000001b3ULL + (m_a >> 31);
        m_b = (m_b ^ b) * 0x9e3779b97f4a7c15ULL + (m_b >> 29);
    }
    // Attributes come in the DOM's hash order: summed, so order does not count.
    void addAttributes(const Ref &element) { addAttributes(element, [&element](auto f) { element.forEachAttribute(f); }); }
    // Those of an element of ours' document whose tag is known.
    void addAttributes(const QDomNode &element, const QString &tag)
    {
        addAttributes(element, [&element, &tag](auto f) {
            if (element.hasAttributes())
                Ref{element}.forEachDomAttribute(tag, f);
        });
    }
    template<typename Element, typename Each>
    void addAttributes(const Element &, Each each)
    {
        int count = 0;
        size_t a = 0;
        size_t b = 0;
        each([&](const QString &name, const QString &value) {
            Digest pair;
            pair.add(name);
            pair.add(value);
            a += pair.m_a;
            b += pair.m_b;
            ++count;
        });
        add(count);
        mix(a, b);
    }
    Own own() const { return {m_a, m_b}; }
    // As a text, for comparing parts.
    QString text() const
    {
        const quint64 values[2] = {m_a, m_b};
        return QString(reinterpret_cast<const QChar *>(values), 2 * int(sizeof(quint64) / sizeof(QChar)));
    }

private:
    static constexpr size_t seedA = 0x2545f4914f6cdd1dULL;
    static constexpr size_t seedB = 0x61c8864680b583ebULL;
    quint64 m_a = 0xcbf29ce484222325ULL;
    quint64 m_b = 0x84222325cbf29ce4ULL;
};

const QString &visitCountTag()
{
    static const QString tag = QStringLiteral("visit_count");
    return tag;
}

// A subtree of ours' document into @p digest, walked without recursion;
// @p visits is set when it holds a visit count. One handle moves through
// the tree: the DOM's handles are counted references, and each copy costs.
void addSubtree(const QDomNode &top, Digest &digest, bool &visits)
{
    QDomNode node = top;
    for (;;) {
        if (node.isElement()) {
            const QString tag = node.nodeName();
            visits = visits || tag == visitCountTag();
            digest.add(-2);
            digest.add(tag);
            digest.addAttributes(node, tag);
            QDomNode child = node.firstChild();
            if (!child.isNull()) {
                node = child;
                continue;
            }
            digest.add(-1); // end of an element
        } else {
            digest.add(int(node.nodeType()));
            digest.add(node.nodeName());
            digest.add(node.nodeValue());
        }
        // Up to the next node after this one's subtree, closing elements on the way.
        for (;;) {
            if (node == top)
                return;
            QDomNode next = node.nextSibling();
            if (!next.isNull()) {
                node = next;
                break;
            }
            node = node.parentNode();
            digest.add(-1);
        }
    }
}

// The same for a subtree of a light tree, in the same order of fields.
void addSubtree(const VelXmlTree &tree, int top, Digest &digest, bool &visits)
{
    for (int i = top;;) {
        const VelXmlTree::Node &n = tree.node(i);
        if (n.type != QDomNode::ElementNode) {
            digest.add(n.type);
            digest.add(tree.name(i));
            digest.add(n.value);
        } else {
            const QString &tag = tree.name(i);
            visits = visits || tag == visitCountTag();
            digest.add(-2);
            digest.add(tag);
            digest.addAttributes(Ref{QDomNode(), &tree, i});
            if (n.firstChild >= 0) {
                i = n.firstChild;
                continue;
            }
            digest.add(-1);
        }
        // Up to the next node after this one's subtree, closing elements on the way.
        while (i != top && tree.node(i).nextSibling < 0) {
            i = tree.node(i).parent;
            digest.add(-1);
        }
        if (i == top)
            return;
        i = tree.node(i).nextSibling;
    }
}

void addSubtree(const Ref &top, Digest &digest, bool &visits)
{
    if (top.tree)
        addSubtree(*top.tree, top.index, digest, visits);
    else
        addSubtree(top.dom, digest, visits);
}

// Tag, attributes and every child that is not an item: equal for items that
// are equal apart from the items they hold. A bookmark or a separator holds
// none and is taken whole.
Own ownContent(const Ref &element, bool folder, bool &visits)
{
    Digest digest;
    if (!folder) {
        addSubtree(element, digest, visits);
        return digest.own();
    }
    digest.add(element.name());
    digest.addAttributes(element);
    element.forEachChild([&](const Ref &child) {
        if (!child.isItem())
            addSubtree(child, digest, visits);
    });
    return digest.own();
}

Node makeNode(const Ref &ref, int parent, const QString &tag)
{
    Node node;
    node.ref = ref;
    node.parent = parent;
    node.tag = tag;
    node.folder = parent < 0 || tag == QLatin1String("folder");
    node.own = ownContent(ref, node.folder, node.visits);
    return node;
}

// The items of ours' document in preorder, walked without recursion.
std::vector<Node> itemsOf(const QDomDocument &document)
{
    std::vector<Node> nodes;
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return nodes;
    std::vector<std::pair<QDomElement, int>> stack{{root, -1}};
    while (!stack.empty()) {
        auto [element, parent] = stack.back();
        stack.pop_back();
        const int index = int(nodes.size());
        nodes.push_back(makeNode(Ref{element}, parent, element.tagName()));
        if (parent >= 0)
            nodes[size_t(parent)].children.push_back(index);
        if (!nodes.back().folder)
            continue;
        const size_t mark = stack.size();
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (isItem(child))
                stack.emplace_back(child.toElement(), index);
        }
        std::reverse(stack.begin() + qsizetype(mark), stack.end());
    }
    return nodes;
}

// The items of a light tree in preorder.
std::vector<Node> itemsOf(const VelXmlTree &tree)
{
    std::vector<Node> nodes;
    if (tree.root() < 0)
        return nodes;
    std::vector<std::pair<int, int>> stack{{tree.root(), -1}};
    std::vector<int> children;
    while (!stack.empty()) {
        const auto [element, parent] = stack.back();
        stack.pop_back();
        const int index = int(nodes.size());
        nodes.push_back(makeNode(Ref{QDomNode(), &tree, element}, parent, tree.name(element)));
        if (parent >= 0)
            nodes[size_t(parent)].children.push_back(index);
        if (!nodes.back().folder)
            continue;
        const size_t mark = stack.size();
        for (int c = tree.node(element).firstChild; c >= 0; c = tree.node(c).nextSibling) {
            if (isItem(tree, c))
                stack.emplace_back(c, index);
        }
        std::reverse(stack.begin() + qsizetype(mark), stack.end());
    }
    return nodes;
}

// A node's own content as a hash key.
struct OwnKey {
    const Node *node = nullptr;
    bool isNull() const { return false; }
    bool operator==(const OwnKey &other) const { return node->own == other.node->own; }
};

size_t qHash(const OwnKey &key, size_t seed = 0)
{
    return size_t(key.node->own.a) ^ seed;
}

// Which nodes of one side stand for which nodes of the base.
class Matcher
{
public:
    Matcher(std::vector<Node> &base, std::vector<Node> &side, std::vector<int> &baseToSide)
        : m_base(base)
        , m_side(side)
        , m_baseToSide(baseToSide)
    {
    }

    void run()
    {
        m_baseToSide.assign(m_base.size(), -1);
        if (m_base.empty() || m_side.empty())
            return;
        pair(0, 0);
        std::deque<std::pair<int, int>> folders{{0, 0}};
        for (;;) {
            while (!folders.empty()) {
                const auto [b, s] = folders.front();
                folders.pop_front();
                matchChildren(b, s, folders);
            }
            if (!matchMoved(folders) && !pairReplacedInPlace(folders))
                break;
        }
    }

private:
    void pair(int b, int s)
    {
        m_baseToSide[size_t(b)] = s;
        m_side[size_t(s)].match = b;
    }

    template<typename Key>
    void pairByKey(const std::vector<int> &baseNodes, const std::vector<int> &sideNodes, Key key,
                   std::deque<std::pair<int, int>> &folders)
    {
        // First come, first paired; a queue as a vector and its head, as a
        // deque per key costs a large block each.
        struct Queue {
            std::vector<int> nodes;
            size_t head = 0;
        };
        // Unpaired base nodes wait under their key in document order. If base nodes 3 and 5 share
        // a key and the side has only node 4 with it, 4 takes 3 and the head moves to 1; 5 stays
        // free for a later pass.
        QHash<decltype(key(m_base[0])), Queue> waiting;
        waiting.reserve(qsizetype(baseNodes.size()));
        for (int b : baseNodes) {
            if (m_baseToSide[size_t(b)] < 0) {
                const auto k = key(m_base[size_t(b)]);
                // A null key takes the node out of this pass; the key functions use it for items
                // they do not apply to.
                if (!k.isNull())
                    waiting[k].nodes.push_back(b);
            }
        }
        if (waiting.isEmpty())
            return;
        for (int s : sideNodes) {
            if (m_side[size_t(s)].match >= 0)
                continue;
            const auto k = key(m_side[size_t(s)]);
            if (k.isNull())
                continue;
            auto it = waiting.find(k);
            if (it == waiting.end() || it->head == it->nodes.size())
                continue;
            const int b = it->nodes[it->head++];
            pair(b, s);
            if (m_base[size_t(b)].folder && m_side[size_t(s)].folder)
                folders.emplace_back(b, s);
        }
    }

    // Folders renamed or otherwise changed in place: paired by the children
    // they still share, counted through an index of the base folders'
    // children so that many such folders stay linear.
    void pairFoldersByChildren(const std::vector<int> &baseNodes, const std::vector<int> &sideNodes,
                               std::deque<std::pair<int, int>> &folders)
    {
        // Base folders by each child they hold, once per such child.
        QHash<OwnKey, std::vector<int>> holders;
        for (size_t i = 0; i < baseNodes.size(); ++i) {
            const Node &baseFolder = m_base[size_t(baseNodes[i])];
            if (m_baseToSide[size_t(baseNodes[i])] >= 0 || !baseFolder.folder)
                continue;
            for (int c : baseFolder.children)
                holders[OwnKey{&m_base[size_t(c)]}].push_back(int(i));
        }
        if (holders.isEmpty())
            return;
        QSet<OwnKey> seen;
        QHash<int, int> score;
        for (int s : sideNodes) {
            const Node &sideFolder = m_side[size_t(s)];
            if (sideFolder.match >= 0 || !sideFolder.folder)
                continue;
            seen.clear();
            score.clear();
            // Separators are all alike and tell nothing.
            for (int c : sideFolder.children) {
                const Node &child = m_side[size_t(c)];
                if (child.tag == QLatin1String("separator"))
                    continue;
                const OwnKey key{&child};
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                const auto it = holders.constFind(key);
                if (it == holders.cend())
                    continue;
                for (int i : *it)
                    score[i] += 1;
            }
            // The most shared children, the first in base order among equals.
            int best = -1;
            int bestScore = 0;
            for (auto it = score.cbegin(); it != score.cend(); ++it) {
                if (m_baseToSide[size_t(baseNodes[size_t(it.key())])] >= 0)
                    continue;
                if (it.value() > bestScore || (it.value() == bestScore && it.key() < best)) {
                    best = it.key();
                    bestScore = it.value();
                }
            }
            if (best >= 0) {
                pair(baseNodes[size_t(best)], s);
                folders.emplace_back(baseNodes[size_t(best)], s);
            }
        }
    }

    static QString titleOf(const Node &n)
    {
        static const QString title = QStringLiteral("title");
        const Ref element = n.ref.firstChildElement(title);
        return element.isNull() ? QString() : element.text();
    }
    static QString hrefOf(const Node &n)
    {
        static const QString href = QStringLiteral("href");
        return n.folder ? QString() : n.ref.attribute(href);
    }
    static OwnKey byOwn(const Node &n) { return OwnKey{&n}; }
    static QString byUrlAndTitle(const Node &n)
    {
        const QString href = hrefOf(n);
        return href.isEmpty() ? QString() : href + QLatin1Char('\n') + titleOf(n);
    }
    static QString byUrl(const Node &n) { return hrefOf(n); }
    static QString byBookmarkTitle(const Node &n)
    {
        return n.folder || n.tag != QLatin1String("bookmark") ? QString() : QLatin1Char('\n') + titleOf(n);
    }
    static QString byFolderTitle(const Node &n) { return n.folder ? titleOf(n) : QString(); }

    void matchChildren(int b, int s, std::deque<std::pair<int, int>> &folders)
    {
        const std::vector<int> &baseChildren = m_base[size_t(b)].children;
        const std::vector<int> &sideChildren = m_side[size_t(s)].children;
        // The passes go from exact to loose, and each sees what the earlier ones left. Say the
        // base has URL u titled A and u titled B, and the side has u titled B with another part
        // changed: the URL and title pass joins it to B, whereas the URL pass, run first, would
        // have taken A.
        pairByKey(baseChildren, sideChildren, byOwn, folders);
        pairByKey(baseChildren, sideChildren, byUrlAndTitle, folders);
        pairByKey(baseChildren, sideChildren, byUrl, folders);
        pairByKey(baseChildren, sideChildren, byBookmarkTitle, folders);
        pairByKey(baseChildren, sideChildren, byFolderTitle, folders);
        pairFoldersByChildren(baseChildren, sideChildren, folders);
    }

    // Items that changed folders: paired across the whole tree.
    bool matchMoved(std::deque<std::pair<int, int>> &folders)
    {
        std::vector<int> baseLeft;
        std::vector<int> sideLeft;
        for (size_t b = 1; b < m_base.size(); ++b) {
            if (m_baseToSide[b] < 0)
                baseLeft.push_back(int(b));
        }
        for (size_t s = 1; s < m_side.size(); ++s) {
            if (m_side[s].match < 0)
                sideLeft.push_back(int(s));
        }
        if (baseLeft.empty() || sideLeft.empty())
            return false;
        pairByKey(baseLeft, sideLeft, byOwn, folders);
        pairByKey(baseLeft, sideLeft, byUrlAndTitle, folders);
        // Moved and renamed by two saves of others: the address still tells
        // it, or the item would stand twice, each copy with half its edits.
        pairByKey(baseLeft, sideLeft, byUrl, folders);
        return !folders.empty();
    }

    bool isEmptyFolder(const std::vector<Node> &nodes, const Node &n) const
    {
        return n.folder && std::all_of(n.children.begin(), n.children.end(), [&nodes](int c) {
                   return nodes[size_t(c)].tag == QLatin1String("separator");
               });
    }

    // Items changed past recognition where they stand: the one unpaired base
    // item and the one unpaired side item between the same paired neighbours
    // are one item. Only where little else can explain it: a bookmark with
    // paired neighbours on both ends (items are added at the end), or a
    // folder that holds nothing but separators on both sides (nothing to
    // pair it by). Runs last, once nothing else pairs.
    bool pairReplacedInPlace(std::deque<std::pair<int, int>> &folders)
    {
        struct Gap {
            int count = 0;
            int node = -1;
        };
        constexpr int end = -2;
        QHash<std::pair<int, int>, Gap> gaps;
        for (size_t s = 0; s < m_side.size(); ++s) {
            const Node &sideFolder = m_side[s];
            const int b = sideFolder.match;
            if (!sideFolder.folder || b < 0 || !m_base[size_t(b)].folder)
                continue;
            // Gaps of the base folder, keyed by the base items around them.
            gaps.clear();
            int previous = -1;
            Gap run;
            const auto closeBase = [&](int next) {
                if (run.count > 0)
                    gaps.insert({previous, next}, run);
                run = Gap();
                previous = next;
            };
            for (int c : m_base[size_t(b)].children) {
                const int paired = m_baseToSide[size_t(c)];
                if (paired >= 0 && m_side[size_t(paired)].parent == int(s)) {
                    closeBase(c);
                } else if (paired < 0) {
                    ++run.count;
                    run.node = c;
                }
            }
            closeBase(end);
            if (gaps.isEmpty())
                continue;
            previous = -1;
            const auto closeSide = [&](int next) {
                if (run.count == 1) {
                    const auto it = gaps.constFind({previous, next});
                    if (it != gaps.cend() && it->count == 1)
                        pairInPlace(it->node, run.node, previous >= 0 && next >= 0, folders);
                }
                run = Gap();
                previous = next;
            };
            for (int c : sideFolder.children) {
                const int m = m_side[size_t(c)].match;
                if (m >= 0 && m_base[size_t(m)].parent == b) {
                    closeSide(m);
                } else if (m < 0) {
                    ++run.count;
                    run.node = c;
                }
            }
            closeSide(end);
        }
        return !folders.empty();
    }

    void pairInPlace(int b, int s, bool enclosed, std::deque<std::pair<int, int>> &folders)
    {
        const Node &baseNode = m_base[size_t(b)];
        const Node &sideNode = m_side[size_t(s)];
        if (baseNode.tag != sideNode.tag)
            return;
        if (baseNode.folder && isEmptyFolder(m_base, baseNode) && isEmptyFolder(m_side, sideNode)) {
            pair(b, s);
            folders.emplace_back(b, s);
        } else if (baseNode.tag == QLatin1String("bookmark") && enclosed) {
            pair(b, s);
        }
    }

    std::vector<Node> &m_base;
    std::vector<Node> &m_side;
    std::vector<int> &m_baseToSide;
};

// Marks the children of one side that keep their order relative to the base
// siblings they still have (a longest increasing run of base positions);
// the others were moved within their folder.
void markOrder(const std::vector<Node> &base, std::vector<Node> &side)
{
    QHash<int, int> position;
    for (size_t s = 0; s < side.size(); ++s) {
        const Node &folder = side[s];
        if (folder.match < 0 || folder.children.empty())
            continue;
        const std::vector<int> &baseChildren = base[size_t(folder.match)].children;
        position.clear();
        for (size_t i = 0; i < baseChildren.size(); ++i)
            position.insert(baseChildren[i], int(i));
        std::vector<int> sequence; // side children that were children of the base folder
        std::vector<int> values;
        // Items added to the folder or brought in from another one have no position among the base
        // siblings. They are left out and keep inOrder as true; a change of folder shows in
        // parentIdentity() instead.
        for (int c : folder.children) {
            const int m = side[size_t(c)].match;
            if (m >= 0 && position.contains(m)) {
                sequence.push_back(c);
                values.push_back(position.value(m));
            }
        }
        // Patience sorting with back links.
        std::vector<int> tails;
        std::vector<int> tailIndex;
        std::vector<int> previous(values.size(), -1);
        // tails[k] is the smallest last value of a run of k + 1 values, tailIndex[k] is where it
        // stands, and previous links each value to the one before it in its run. Base order a b c
        // d and side order d a b c give the values 3 0 1 2: 0 replaces 3, then 1 and 2 extend the
        // run. Following the links back from 2 yields c, b and a, so d alone counts as moved.
        for (size_t i = 0; i < values.size(); ++i) {
            const auto it = std::lower_bound(tails.begin(), tails.end(), values[i]);
            const size_t at = size_t(it - tails.begin());
            if (it == tails.end()) {
                tails.push_back(values[i]);
                tailIndex.push_back(int(i));
            } else {
                *it = values[i];
                tailIndex[at] = int(i);
            }
            previous[i] = at > 0 ? tailIndex[at - 1] : -1;
        }
        for (int c : sequence)
            side[size_t(c)].inOrder = false;
        for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[size_t(i)])
            side[size_t(sequence[size_t(i)])].inOrder = true;
    }
}

// The content of an item split into parts that merge separately: each
// attribute, each child that is not an item, and inside the first "info"
// each entry of each metadata block.
// A node's value is its digest: equal for equal content in either kind of tree.
struct Parts {
    QMap<QString, QString> values;
    QHash<QString, Ref> nodes;
};

QString digestOf(const Ref &node)
{
    Digest digest;
    bool visits = false;
    addSubtree(node, digest, visits);
    return digest.text();
}

Parts partsOf(const Ref &element)
{
    Parts parts;
    element.forEachAttribute(
        [&parts](const QString &name, const QString &value) { parts.values.insert(QLatin1Char('@') + name, value); });
    QHash<QString, int> seen;
    const auto keyOf = [](const Ref &node, QHash<QString, int> &counts) -> QString {
        const QString name = node.isElement() ? node.name() : QLatin1Char('#') + QString::number(node.type());
        return name + QLatin1Char('#') + QString::number(counts[name]++);
    };
    static const QString ownerName = QStringLiteral("owner");
    bool infoSeen = false;
    element.forEachChild([&](const Ref &child) {
        if (child.isItem())
            return;
        if (!infoSeen && child.isElement() && child.name() == QLatin1String("info")) {
            infoSeen = true;
            parts.values.insert(QStringLiteral("info"), QString());
            QHash<QString, int> owners;
            child.forEachChild([&](const Ref &block) {
                if (!block.isElement() || block.name() != QLatin1String("metadata")) {
                    const QString key = QStringLiteral("info/~") + keyOf(block, owners);
                    parts.values.insert(key, digestOf(block));
                    parts.nodes.insert(key, block);
                    return;
                }
                const QString owner = block.attribute(ownerName);
                const QString blockKey = QStringLiteral("info/") + owner + QLatin1Char('#') + QString::number(owners[owner]++);
                parts.values.insert(blockKey, QString());
                parts.nodes.insert(blockKey, block);
                QHash<QString, int> entries;
                block.forEachChild([&](const Ref &entry) {
                    const QString key = blockKey + QLatin1Char('/') + keyOf(entry, entries);
                    parts.values.insert(key, digestOf(entry));
                    parts.nodes.insert(key, entry);
                });
            });
            return;
        }
        const QString key = keyOf(child, seen);
        parts.values.insert(key, digestOf(child));
        parts.nodes.insert(key, child);
    });
    return parts;
}

// The child of @p parent that a part key names ("title#0"), or a null node.
QDomNode childForKey(const QDomNode &parent, const QString &key)
{
    // Splitting at the last # also suits names that begin with one: #3#0 gives the name #3 and the
    // number 0.
    const qsizetype hash = key.lastIndexOf(QLatin1Char('#'));
    const QString name = key.left(hash);
    int wanted = key.mid(hash + 1).toInt();
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isItem(child))
            continue;
        const QString childName =
            child.isElement() ? child.toElement().tagName() : QLatin1Char('#') + QString::number(int(child.nodeType()));
        // The count goes down only on a name match, because of the short-circuit, so title#1
        // passes over one title and returns the next.
        if (childName == name && wanted-- == 0)
            return child;
    }
    return QDomNode();
}

QDomElement metadataBlock(const QDomElement &info, const QString &owner, int wanted)
{
    for (QDomElement block = info.firstChildElement(QStringLiteral("metadata")); !block.isNull();
         block = block.nextSiblingElement(QStringLiteral("metadata"))) {
        if (block.attribute(QStringLiteral("owner")) == owner && wanted-- == 0)
            return block;
    }
    return QDomElement();
}

// Puts theirs' value of one part into @p target: replaced, added or removed.
void applyPart(QDomDocument &document, QDomElement &target, const QString &key, const Parts &from)
{
    const bool present = from.values.contains(key);
    if (key.startsWith(QLatin1Char('@'))) {
        if (present)
            target.setAttribute(key.mid(1), from.values.value(key));
        else
            target.removeAttribute(key.mid(1));
        return;
    }
    QDomNode parent = target;
    QString leaf = key;
    if (key == QLatin1String("info")) {
        QDomElement info = target.firstChildElement(QStringLiteral("info"));
        if (!present && !info.isNull())
            target.removeChild(info);
        else if (present && info.isNull())
            target.appendChild(document.createElement(QStringLiteral("info")));
        return;
    }
    if (key.startsWith(QLatin1String("info/"))) {
        QDomElement info = target.firstChildElement(QStringLiteral("info"));
        if (info.isNull()) {
            if (!present)
                return;
            info = document.createElement(QStringLiteral("info"));
            target.appendChild(info);
        }
        const QString rest = key.mid(5);
        if (rest.startsWith(QLatin1Char('~'))) {
            parent = info;
            leaf = rest.mid(1);
        } else {
            // "owner#n" or "owner#n/entry#m"; owners are addresses and hold no '#'.
            const qsizetype hash = rest.indexOf(QLatin1Char('#'));
            const qsizetype slash = rest.indexOf(QLatin1Char('/'), hash);
            const QString owner = rest.left(hash);
            const int occurrence = rest.mid(hash + 1, slash < 0 ? -1 : slash - hash - 1).toInt();
            QDomElement block = metadataBlock(info, owner, occurrence);
            if (slash < 0) {
                if (!present && !block.isNull())
                    info.removeChild(block);
                else if (present && block.isNull())
                    info.appendChild(from.nodes.value(key).copyInto(document, false));
                return;
            }
            if (block.isNull()) {
                if (!present)
                    return;
                block = from.nodes.value(key.left(5 + slash)).copyInto(document, false).toElement();
                info.appendChild(block);
            }
            parent = block;
            leaf = rest.mid(slash + 1);
        }
    }
    const QDomNode existing = childForKey(parent, leaf);
    if (!present) {
        if (!existing.isNull())
            parent.removeChild(existing);
        return;
    }
    const QDomNode replacement = from.nodes.value(key).copyInto(document, true);
    if (existing.isNull())
        parent.appendChild(replacement);
    else
        parent.replaceChild(replacement, existing);
}

// Runs the jobs at once, each but the last in a thread of its own; a job
// whose thread cannot be had runs here. The jobs share nothing they write:
// ours' document is read by one job only, as the DOM is not thread-safe.
// Small versions are read faster than a thread starts: with @p threaded
// false the jobs run here, in turn.
void runTogether(bool threaded, std::initializer_list<std::function<void()>> jobs)
{
    if (!threaded) {
        for (const std::function<void()> &job : jobs)
            job();
        return;
    }
    std::vector<std::thread> threads;
    std::vector<const std::function<void()> *> here;
    const std::function<void()> *last = jobs.end() - 1;
    for (const std::function<void()> &job : jobs) {
        if (&job == last) {
            here.push_back(&job);
            break;
        }
        try {
            threads.emplace_back(job);
        } catch (const std::system_error &) {
            here.push_back(&job);
        }
    }
    for (const std::function<void()> *job : here)
        (*job)();
    for (std::thread &thread : threads)
        thread.join();
}

// Below this many bytes (or nodes) of the versions read, the threads cost more than they save.
constexpr qsizetype threadedBytes = 256 * 1024;
constexpr int threadedNodes = 8 * 1024;

// Where an item goes: the folder identity, the sibling it follows on the side
// it is placed by, and that side.
struct Identity {
    // Index of the item in the tree of each side, or -1 where that side lacks it.
    int node[3] = {-1, -1, -1};
    bool exists = true;
    int placedBy = Ours;
    int parent = -1;
    bool movedByOurs = false;
};

class Merger
{
public:
    // The items of the three versions, read beforehand; they stay the caller's.
    Merger(QDomDocument &ours, std::vector<Node> (&items)[3])
        : m_ours(ours)
        , m_trees(items)
    {
    }

    int run()
    {
        if (m_trees[Ours].empty() || m_trees[Theirs].empty())
            return 0;
        if (m_trees[Base].empty()) {
            // Nothing to start from: every item of either side is an addition.
            Node root;
            root.ref = m_trees[Ours][0].ref;
            root.folder = true;
            root.own = m_trees[Ours][0].own;
            m_trees[Base].push_back(root);
        }
        for (int side : {Ours, Theirs}) {
            Matcher(m_trees[Base], m_trees[side], m_baseTo[side]).run();
            markOrder(m_trees[Base], m_trees[side]);
        }
        makeIdentities();
        computeChanged(Ours);
        computeChanged(Theirs);
        decide();
        place();
        build();
        return m_conflicts;
    }

private:
    Node &node(int side, int index) { return m_trees[side][size_t(index)]; }

    // A base item takes its base index as its identity, so the two numbers are interchangeable for
    // base items. Additions follow, ours before theirs: with 4 base items, 2 added by ours and 1
    // by theirs, they get 4, 5 and 6. Identity 0 is the root.
    void makeIdentities()
    {
        for (size_t b = 0; b < m_trees[Base].size(); ++b) {
            Identity identity;
            identity.node[Base] = int(b);
            identity.node[Ours] = m_baseTo[Ours][b];
            identity.node[Theirs] = m_baseTo[Theirs][b];
            m_trees[Base][b].identity = int(b);
            m_identities.push_back(identity);
        }
        for (int side : {Ours, Theirs}) {
            for (size_t s = 0; s < m_trees[side].size(); ++s) {
                Node &n = m_trees[side][s];
                if (n.match >= 0) {
                    n.identity = n.match;
                    continue;
                }
                Identity identity;
                identity.node[side] = int(s);
                n.identity = int(m_identities.size());
                m_identities.push_back(identity);
            }
        }
    }

    // Indexes of different trees cannot be compared, but identities can; -1 stands for the parent
    // of a root.
    int parentIdentity(int side, int index)
    {
        const int parent = node(side, index).parent;
        return parent < 0 ? -1 : node(side, parent).identity;
    }

    // The side must hold base item b, since a missing counterpart would give -1 as an index here.
    bool moved(int side, int b)
    {
        const int s = m_baseTo[side][size_t(b)];
        return parentIdentity(side, s) != parentIdentity(Base, b) || !node(side, s).inOrder;
    }

    // Whether a side changed a base item or anything inside it, its place
    // among its siblings included. Children come after their parents in
    // preorder, so one backward pass sees them first.
    void computeChanged(int side)
    {
        std::vector<char> &changed = m_changed[side];
        changed.assign(m_trees[Base].size(), 0);
        std::vector<char> &kept = m_keeps[side];
        kept.assign(m_trees[Base].size(), 1);
        for (size_t i = m_trees[Base].size(); i-- > 0;) {
            const Node &b = m_trees[Base][i];
            const int s = m_baseTo[side][i];
            if (s < 0) {
                changed[i] = 1;
                continue;
            }
            const Node &n = node(side, s);
            bool differs = n.own != b.own || n.children.size() != b.children.size()
                           || (i > 0 && parentIdentity(side, s) != parentIdentity(Base, int(i)));
            for (size_t c = 0; !differs && c < b.children.size(); ++c)
                differs = changed[size_t(b.children[c])] || node(side, n.children[c]).identity != b.children[c];
            kept[i] = differs;
            changed[i] = differs || !n.inOrder;
        }
    }

    void decide()
    {
        for (size_t i = 1; i < m_identities.size(); ++i) {
            Identity &identity = m_identities[i];
            const int b = identity.node[Base];
            const bool inOurs = identity.node[Ours] >= 0;
            const bool inTheirs = identity.node[Theirs] >= 0;
            if (b < 0) {
                identity.placedBy = inOurs ? Ours : Theirs;
                continue;
            }
            if (inOurs && inTheirs) {
                const bool ourMove = moved(Ours, b);
                const bool theirMove = moved(Theirs, b);
                const bool ourFolder = parentIdentity(Ours, identity.node[Ours]) != parentIdentity(Base, b);
                const bool theirFolder = parentIdentity(Theirs, identity.node[Theirs]) != parentIdentity(Base, b);
                identity.movedByOurs = ourMove;
                // A move to another folder outweighs a new place among the
                // same siblings: of two swapped neighbours, which one moved
                // is a guess.
                const bool theirPlace = theirMove && (!ourMove || (theirFolder && !ourFolder));
                identity.placedBy = theirPlace ? Theirs : Ours;
                if (ourFolder && theirFolder
                    && parentIdentity(Ours, identity.node[Ours]) != parentIdentity(Theirs, identity.node[Theirs]))
                    ++m_conflicts;
                continue;
            }
            if (!inOurs && !inTheirs) {
                identity.exists = false;
                continue;
            }
            // Deleted on one side: it goes when the other side left it and
            // all inside it alone; a child deleted with its folder follows
            // the folder.
            const int keeper = inOurs ? Ours : Theirs;
            const int deleter = inOurs ? Theirs : Ours;
            identity.placedBy = keeper;
            const int baseParent = m_trees[Base][size_t(b)].parent;
            const bool parentGoneToo = baseParent >= 0 && m_baseTo[deleter][size_t(baseParent)] < 0;
            if (parentGoneToo)
                identity.exists = m_identities[size_t(baseParent)].exists
                                  && parentIdentity(keeper, identity.node[keeper]) == baseParent;
            else
                identity.exists = m_keeps[keeper][size_t(b)];
            if (!identity.exists && m_keeps[keeper][size_t(b)])
                identity.exists = true;
        }
    }

    // The children of every merged folder: ours' order first, then what
    // theirs placed, each after the nearest sibling before it on theirs'
    // side that is already there. Kept as linked lists while they grow, so
    // that many additions to one folder stay linear.
    void place()
    {
        const size_t count = m_identities.size();
        std::vector<int> next(count, -1);
        std::vector<int> head(count, -1);
        std::vector<int> tail(count, -1);
        std::vector<int> placedIn(count, -1);
        const auto insertAfter = [&](int folder, int after, int item) {
            placedIn[size_t(item)] = folder;
            if (after < 0) {
                next[size_t(item)] = head[size_t(folder)];
                head[size_t(folder)] = item;
            } else {
                next[size_t(item)] = next[size_t(after)];
                next[size_t(after)] = item;
            }
            if (tail[size_t(folder)] == after)
                tail[size_t(folder)] = item;
        };
        for (size_t s = 1; s < m_trees[Ours].size(); ++s) {
            const Node &n = node(Ours, int(s));
            Identity &identity = m_identities[size_t(n.identity)];
            if (!identity.exists || identity.placedBy != Ours)
                continue;
            identity.parent = existingAncestor(Ours, int(s));
            insertAfter(identity.parent, tail[size_t(identity.parent)], n.identity);
        }
        std::vector<int> position(m_trees[Theirs].size(), 0);
        for (const Node &folder : m_trees[Theirs]) {
            for (size_t i = 0; i < folder.children.size(); ++i)
                position[size_t(folder.children[i])] = int(i);
        }
        for (size_t s = 1; s < m_trees[Theirs].size(); ++s) {
            const Node &n = node(Theirs, int(s));
            Identity &identity = m_identities[size_t(n.identity)];
            if (!identity.exists || identity.placedBy != Theirs)
                continue;
            const int parent = existingAncestor(Theirs, int(s));
            identity.parent = parent;
            int after = -1;
            const std::vector<int> &siblings = node(Theirs, n.parent).children;
            for (int i = position[s]; i-- > 0;) {
                const int before = node(Theirs, siblings[size_t(i)]).identity;
                // A neighbour that ours moved away says nothing about where this goes.
                if (m_identities[size_t(before)].movedByOurs)
                    continue;
                if (placedIn[size_t(before)] == parent) {
                    after = before;
                    break;
                }
            }
            insertAfter(parent, after, n.identity);
        }
        m_children.assign(count, {});
        for (size_t folder = 0; folder < count; ++folder) {
            for (int item = head[folder]; item >= 0; item = next[size_t(item)])
                m_children[folder].push_back(item);
        }
        breakCycles();
    }

    void placeFromOurs(int s)
    {
        const Node &n = node(Ours, s);
        Identity &identity = m_identities[size_t(n.identity)];
        // An item that theirs places is left to the second loop of place(). breakCycles() sets
        // placedBy to Ours before it calls this, or the item would be in no list at all.
        if (!identity.exists || identity.placedBy != Ours)
            return;
        identity.parent = existingAncestor(Ours, s);
        m_children[size_t(identity.parent)].push_back(n.identity);
    }

    int existingAncestor(int side, int index)
    {
        // Climbs that side's own tree to the nearest folder that survives, so an item kept from a
        // deleted folder moves up to what is left above it. The root is not dropped, so the climb
        // ends there at the latest.
        for (int p = node(side, index).parent; p >= 0; p = node(side, p).parent) {
            if (m_identities[size_t(node(side, p).identity)].exists)
                return node(side, p).identity;
        }
        return 0;
    }

    // Ours moved A into B while theirs moved B into A: neither is reachable
    // from the root. Such items take ours' place.
    void breakCycles()
    {
        // Each round either gives ours' place to theirs-placed items or, last,
        // hangs what is left under the root.
        for (;;) {
            std::vector<char> reached(m_identities.size(), 0);
            std::vector<int> stack{0};
            reached[0] = 1;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                for (int c : m_children[size_t(i)]) {
                    if (!reached[size_t(c)]) {
                        reached[size_t(c)] = 1;
                        stack.push_back(c);
                    }
                }
            }
            std::vector<int> lost;
            bool theirsPlaced = false;
            for (size_t i = 1; i < m_identities.size(); ++i) {
                const Identity &identity = m_identities[i];
                if (identity.exists && !reached[i]) {
                    lost.push_back(int(i));
                    theirsPlaced = theirsPlaced || (identity.placedBy == Theirs && identity.node[Ours] >= 0);
                }
            }
            if (lost.empty())
                return;
            for (int i : lost) {
                Identity &identity = m_identities[size_t(i)];
                const bool toOurs = identity.placedBy == Theirs && identity.node[Ours] >= 0;
                // Say ours put A into B and theirs put B into A. B is placed by theirs, so this
                // round returns it to its folder in ours while A waits; the next round reaches B,
                // and A inside it, and the loop ends. Each such round turns at least one item to
                // Ours and none back, so these rounds run out.
                if (theirsPlaced && !toOurs)
                    continue;
                std::vector<int> &list = m_children[size_t(identity.parent)];
                // The old entry goes first, or the item would stand in two lists.
                list.erase(std::remove(list.begin(), list.end(), i), list.end());
                if (toOurs) {
                    identity.placedBy = Ours;
                    placeFromOurs(identity.node[Ours]);
                } else {
                    // No lost item can take ours' place any more, so each is hung directly under
                    // the root, where the next round reaches it.
                    identity.parent = 0;
                    m_children[0].push_back(i);
                }
            }
        }
    }

    enum class Content { Ours, Theirs, Parts };

    // Whose content an item takes: the side that changed it, or both part by part.
    Content contentOf(const Identity &identity)
    {
        const int b = identity.node[Base];
        const int o = identity.node[Ours];
        const int t = identity.node[Theirs];
        if (o < 0)
            return Content::Theirs;
        if (t < 0 || b < 0)
            return Content::Ours;
        const Own &baseOwn = node(Base, b).own;
        const Own &ourOwn = node(Ours, o).own;
        const Own &theirOwn = node(Theirs, t).own;
        if (theirOwn == ourOwn && theirOwn != baseOwn && node(Ours, o).visits)
            return Content::Parts; // the same visits made on both sides
        if (theirOwn == baseOwn || theirOwn == ourOwn)
            return Content::Ours;
        if (ourOwn == baseOwn)
            return Content::Theirs;
        return Content::Parts;
    }

    // Copies theirs' attributes and children that are not items into
    // @p element: those before theirs' first item before @p element's first
    // item, the others into @p tail, to follow the items.
    static void copyContent(QDomDocument &document, const Ref &from, QDomElement &element, std::vector<QDomNode> &tail)
    {
        from.forEachAttribute([&element](const QString &name, const QString &value) { element.setAttribute(name, value); });
        QDomNode firstItem = element.firstChild();
        while (!firstItem.isNull() && !isItem(firstItem))
            firstItem = firstItem.nextSibling();
        bool beforeItems = true;
        from.forEachChild([&](const Ref &child) {
            if (child.isItem()) {
                beforeItems = false;
                return;
            }
            const QDomNode copy = child.copyInto(document, true);
            if (!beforeItems)
                tail.push_back(copy);
            else if (firstItem.isNull())
                element.appendChild(copy);
            else
                element.insertBefore(copy, firstItem);
        });
    }

    // Theirs' content in place of ours' in @p element, its items untouched.
    static void replaceContent(QDomDocument &document, const Ref &from, QDomElement &element, std::vector<QDomNode> &tail)
    {
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList names;
        for (int a = 0; a < attributes.length(); ++a)
            names.append(attributes.item(a).toAttr().name());
        for (const QString &name : std::as_const(names))
            element.removeAttribute(name);
        for (QDomNode child = element.firstChild(); !child.isNull();) {
            const QDomNode next = child.nextSibling();
            if (!isItem(child))
                element.removeChild(child);
            child = next;
        }
        copyContent(document, from, element, tail);
    }

    // Both changed the item: part by part, ours where both changed one.
    // @p element is ours'.
    void mergeParts(QDomDocument &document, const Identity &identity, QDomElement &element)
    {
        const Parts base = partsOf(node(Base, identity.node[Base]).ref);
        const Parts ours = partsOf(Ref{element});
        const Parts theirs = partsOf(node(Theirs, identity.node[Theirs]).ref);
        QStringList keys = ours.values.keys() + theirs.values.keys() + base.values.keys();
        keys.removeDuplicates();
        keys.sort();
        bool conflict = false;
        static const QString none = QStringLiteral("\x1f<none>");
        for (const QString &key : std::as_const(keys)) {
            const QString baseValue = base.values.value(key, none);
            const QString ourValue = ours.values.value(key, none);
            const QString theirValue = theirs.values.value(key, none);
            if (theirValue == baseValue)
                continue;
            // Equal counts still both count: each side visited.
            if (ourValue != baseValue && mergeCounter(document, element, key, base, ours, theirs))
                continue;
            if (ourValue == theirValue)
                continue;
            if (ourValue != baseValue) {
                conflict = true;
                continue;
            }
            applyPart(document, element, key, theirs);
        }
        if (conflict)
            ++m_conflicts;
    }

    // Visits are counted on both sides: the count takes both increments, the
    // last visit the later time, the first addition the earlier one.
    static bool mergeCounter(QDomDocument &document, QDomElement &element, const QString &key, const Parts &base,
                             const Parts &ours, const Parts &theirs)
    {
        static const QString prefix = QStringLiteral("info/http://www.velbookmarks.org#0/");
        if (!key.startsWith(prefix))
            return false;
        const QStringView leaf = QStringView(key).mid(prefix.size());
        enum { Sum, Latest, Earliest } kind;
        if (leaf == QLatin1String("visit_count#0"))
            kind = Sum;
        else if (leaf == QLatin1String("time_visited#0"))
            kind = Latest;
        else if (leaf == QLatin1String("time_added#0"))
            kind = Earliest;
        else
            return false;
        const auto number = [&key](const Parts &parts, qint64 &value) {
            const auto it = parts.nodes.constFind(key);
            if (it == parts.nodes.cend())
                return false;
            bool ok = false;
            value = it->text().toLongLong(&ok);
            return ok;
        };
        qint64 ourValue = 0;
        qint64 theirValue = 0;
        qint64 baseValue = 0;
        if (!number(ours, ourValue) || !number(theirs, theirValue))
            return false;
        if (!number(base, baseValue) && base.nodes.contains(key))
            return false;
        const qint64 merged = kind == Sum ? ourValue + theirValue - baseValue
            : kind == Latest                ? std::max(ourValue, theirValue)
                                            : std::min(ourValue, theirValue);
        Parts from = theirs;
        QDomElement entry = document.createElement(theirs.nodes.value(key).name());
        entry.appendChild(document.createTextNode(QString::number(merged)));
        from.nodes.insert(key, Ref{entry});
        applyPart(document, element, key, from);
        return true;
    }

    // The merged tree is built in ours, in place: theirs' changes of content
    // go into ours' elements, the items only theirs has are copied in, and
    // the folders whose items differ are filled again in merged order. An
    // item that stays keeps its element, so handles to it stay valid.
    void build()
    {
        QDomDocument &document = m_ours;
        std::vector<QDomElement> elements(m_identities.size());
        for (const Node &n : m_trees[Ours])
            elements[size_t(n.identity)] = n.ref.dom.toElement();

        std::vector<std::pair<QDomElement, std::vector<QDomNode>>> tails;
        for (size_t i = 0; i < m_identities.size(); ++i) {
            const Identity &identity = m_identities[i];
            if (!identity.exists)
                continue;
            std::vector<QDomNode> tail;
            const Content content = contentOf(identity);
            if (identity.node[Ours] < 0) {
                const Node &from = node(Theirs, identity.node[Theirs]);
                elements[i] = document.createElement(from.tag);
                copyContent(document, from.ref, elements[i], tail);
            } else if (content == Content::Theirs && identity.node[Theirs] >= 0
                       && node(Ours, identity.node[Ours]).own != node(Theirs, identity.node[Theirs]).own) {
                replaceContent(document, node(Theirs, identity.node[Theirs]).ref, elements[i], tail);
            } else if (content == Content::Parts) {
                mergeParts(document, identity, elements[i]);
            }
            if (!tail.empty())
                tails.emplace_back(elements[i], std::move(tail));
        }

        // Top-down, so that a folder's ancestors stand where they belong
        // before its items move in: no item is ever put inside itself.
        std::vector<int> stack{0};
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const std::vector<int> &children = m_children[size_t(i)];
            QDomElement folder = elements[size_t(i)];
            if (!sameItems(folder, children, elements)) {
                QDomNode anchor;
                for (QDomNode child = folder.firstChild(); !child.isNull();) {
                    const QDomNode next = child.nextSibling();
                    if (isItem(child)) {
                        folder.removeChild(child);
                        anchor = next;
                    }
                    child = next;
                }
                while (!anchor.isNull() && isItem(anchor))
                    anchor = anchor.nextSibling();
                for (int c : children) {
                    if (anchor.isNull())
                        folder.appendChild(elements[size_t(c)]);
                    else
                        folder.insertBefore(elements[size_t(c)], anchor);
                }
            }
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(*it);
        }
        for (auto &[element, tail] : tails) {
            for (const QDomNode &n : tail)
                element.appendChild(n);
        }
    }

    static bool sameItems(const QDomElement &folder, const std::vector<int> &children, const std::vector<QDomElement> &elements)
    {
        // Compares the nodes themselves, in order, and passes over text and comments. Surplus
        // items fail inside the loop, missing ones at the final count: items x and y against the
        // list x, y, z leave the counter at 2 of 3.
        size_t at = 0;
        for (QDomNode child = folder.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!isItem(child))
                continue;
            if (at == children.size() || child != elements[size_t(children[at])])
                return false;
            ++at;
        }
        return at == children.size();
    }

    QDomDocument m_ours;
    std::vector<Node> (&m_trees)[3];
    std::vector<int> m_baseTo[3];
    std::vector<char> m_changed[3];
    // Changed beyond a new place among the same siblings, which alone does not
    // outweigh a deletion: of two swapped neighbours, which one moved is a guess.
    std::vector<char> m_keeps[3];
    std::vector<Identity> m_identities;
    std::vector<std::vector<int>> m_children;
    int m_conflicts = 0;
};
}

VelBookmarkMerge::Result VelBookmarkMerge::merge(const QDomDocument &base, const QDomDocument &ours, const QDomDocument &theirs)
{
    Result result;
    result.document = ours.cloneNode(true).toDocument();
    result.conflicts = mergeInto(base, result.document, theirs);
    return result;
}

int VelBookmarkMerge::mergeInto(const QDomDocument &base, QDomDocument &ours, const QDomDocument &theirs)
{
    return mergeInto(VelXmlTree::fromDom(base), ours, VelXmlTree::fromDom(theirs));
}

int VelBookmarkMerge::mergeInto(const VelXmlTree &base, QDomDocument &ours, const VelXmlTree &theirs)
{
    std::vector<Node> items[3];
    const bool threaded = base.nodeCount() + theirs.nodeCount() > threadedNodes;
    runTogether(threaded, {[&] { items[Ours] = itemsOf(ours); }, [&] {
                               items[Base] = itemsOf(base);
                               items[Theirs] = itemsOf(theirs);
                           }});
    const int conflicts = Merger(ours, items).run();
    runTogether(threaded, {[&] { items[Base] = {}; }, [&] { items[Theirs] = {}; }, [&] { items[Ours] = {}; }});
    return conflicts;
}

int VelBookmarkMerge::mergeInto(const QByteArray &baseBytes, QDomDocument &ours, const QByteArray &theirBytes,
                                VelXmlLoader::Result *theirRead)
{
    // Each version read on its own: ours walked, base and theirs read from
    // their bytes, at once. The trees stay here, where their items point.
    VelXmlTree base;
    VelXmlTree theirs;
    std::vector<Node> items[3];
    VelXmlLoader::Result read;
    const bool threaded = baseBytes.size() + theirBytes.size() > threadedBytes;
    runTogether(threaded,
                {[&] { items[Ours] = itemsOf(ours); },
                 [&] {
                     // A base that no longer reads is no base: every item is an addition.
                     if (!baseBytes.isEmpty() && VelXmlLoader::load(baseBytes, &base).ok)
                         items[Base] = itemsOf(base);
                 },
                 [&] {
                     read = VelXmlLoader::load(theirBytes, &theirs);
                     if (read.ok)
                         items[Theirs] = itemsOf(theirs);
                 }});
    if (theirRead)
        *theirRead = read;
    if (!read.ok)
        return -1;
    const int conflicts = Merger(ours, items).run();
    // What was read goes at once, each version in a thread of its own.
    runTogether(threaded,
                {[&] {
                     items[Base] = {};
                     base.clear();
                 },
                 [&] {
                     items[Theirs] = {};
                     theirs.clear();
                 },
                 [&] { items[Ours] = {}; }});
    return conflicts;
}
