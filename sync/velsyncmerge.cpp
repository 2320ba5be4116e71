/*
 * Merges three versions of a bookmark tree item by item, matched by id instead of by content. Each
 * document is flattened into a Tree; merge() then decides which items stay, takes content and
 * parent folder for each separately, works out the order inside the folders and builds the result
 * from the root down. An edit wins over a deletion, and ours wins where both sides changed the
 * same thing. merge() does not look at Tree::ok, so all three documents have to pass applies()
 * first: a tree that stopped early lacks items, and those would look deleted.
 */
#include "velsyncmerge_p.h"

#include "xml/veldomwriter_p.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace
{
const QString idAttribute = QStringLiteral("id");

bool isItem(const QDomNode &node)
{
    if (!node.isElement())
        return false;
    const QString tag = node.toElement().tagName();
    return tag == QLatin1String("folder") || tag == QLatin1String("bookmark");
}

bool isSeparator(const QDomNode &node)
{
    return node.isElement() && node.toElement().tagName() == QLatin1String("separator");
}

// One item of a Tree. The parent is an id, empty for an item at the top level, and children holds
// the ids of the nested items in document order.
struct Node {
    QDomElement element;
    QString parent;
    QByteArray content;
    QStringList children;
};

// The item's own part: its attributes and the children that are not items.
QByteArray contentOf(const QDomElement &element)
{
    QDomElement shallow = element.cloneNode(false).toElement();
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Nested items are left out so that a change deep in a folder does not mark the folder's
        // own content as changed; comments do not count as content.
        if (!isItem(child) && !child.isComment())
            shallow.appendChild(child.cloneNode(true));
    }
    return VelDomWriter::nodeToUtf8(shallow, 1);
}

// An index of the document by id. Building stops with ok false at a separator, which has no id to
// match by, or at an item whose id is missing or used twice.
struct Tree {
    QHash<QString, Node> nodes; // "" is the root
    bool ok = true;

    explicit Tree(const QDomDocument &document)
    {
        QList<QPair<QDomElement, QString>> stack{{document.documentElement(), QString()}};
        // The root gets empty content, as its own attributes and title are not merged.
        nodes.insert(QString(), Node{document.documentElement(), QString(), QByteArray(), {}});
        while (!stack.isEmpty() && ok) {
            const auto [element, id] = stack.takeLast();
            for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
                if (isSeparator(child)) {
                    ok = false;
                    return;
                }
                if (!isItem(child))
                    continue;
                const QDomElement e = child.toElement();
                const QString childId = e.attribute(idAttribute);
                if (childId.isEmpty() || nodes.contains(childId)) {
                    ok = false;
                    return;
                }
                nodes.insert(childId, Node{e, id, contentOf(e), {}});
                // Looked up again after the insert, which may have moved the hash's nodes.
                nodes[id].children.append(childId);
                stack.append({e, childId});
            }
        }
    }
    bool has(const QString &id) const { return nodes.contains(id); }
    // The id must exist; callers test has() first or pass the root's empty id.
    const Node &at(const QString &id) const { return nodes.find(id).value(); }
};

// Whether the item and everything in it is in @p side as in @p base.
bool unchanged(const Tree &side, const Tree &base, const QString &id)
{
    QStringList pending{id};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        if (!side.has(current) || !base.has(current))
            return false;
        const Node &a = side.at(current);
        const Node &b = base.at(current);
        // The lists are compared in order, so adding, removing or reordering something inside
        // counts as a change, as does moving the item itself.
        if (a.content != b.content || a.children != b.children || a.parent != b.parent)
            return false;
        pending.append(a.children);
    }
    return true;
}
}

namespace VelSyncMerge
{
bool applies(const QDomDocument &document)
{
    return Tree(document).ok;
}

QDomDocument merge(const QDomDocument &baseDocument, const QDomDocument &oursDocument, const QDomDocument &theirsDocument, int *conflicts)
{
    const Tree base(baseDocument), ours(oursDocument), theirs(theirsDocument);
    *conflicts = 0;
    QStringList ids;
    // The root is marked as seen from the start, so it never becomes an item to merge.
    QSet<QString> seen{QString()};
    for (const Tree *tree : {&ours, &theirs, &base}) {
        QStringList pending{QString()};
        while (!pending.isEmpty()) {
            const QString current = pending.takeFirst();
            for (const QString &child : tree->at(current).children) {
                if (!seen.contains(child)) {
                    seen.insert(child);
                    ids.append(child);
                }
                pending.append(child);
            }
        }
    }

    // Which items stay, and from which side each takes content and folder.
    QHash<QString, const QDomElement *> contentFrom;
    QHash<QString, QString> parentOf;
    for (const QString &id : ids) {
        const bool b = base.has(id), o = ours.has(id), t = theirs.has(id);
        if (!o && !t)
            continue;
        // Anything changed inside keeps a deleted folder. If theirs deleted folder 5 with items 6
        // and 7 and ours renamed 6, then 5 and 6 stay, while the untouched 7 goes.
        if (b && o && !t && unchanged(ours, base, id))
            continue; // deleted there, untouched here
        if (b && !o && t && unchanged(theirs, base, id))
            continue;
        const QDomElement *content = nullptr;
        QString parent;
        if (o && t) {
            // An id that both sides have but the base lacks counts as changed by ours alone:
            // content and folder come from ours.
            const QByteArray &bc = b ? base.at(id).content : QByteArray();
            const bool oursChanged = !b || ours.at(id).content != bc;
            const bool theirsChanged = b && theirs.at(id).content != bc;
            // The same edit on both sides is no conflict. With "A" in the base, "B" in ours and
            // "C" in theirs, one is counted and "B" is kept.
            if (oursChanged && theirsChanged && ours.at(id).content != theirs.at(id).content)
                ++*conflicts;
            content = oursChanged ? &ours.at(id).element : &theirs.at(id).element;
            // Decided apart from the content, so a rename here and a move there both survive: the
            // item ends up in their folder with our title.
            const bool oursMoved = !b || ours.at(id).parent != base.at(id).parent;
            parent = oursMoved ? ours.at(id).parent : theirs.at(id).parent;
        } else if (o) {
            content = &ours.at(id).element;
            parent = ours.at(id).parent;
        } else {
            content = &theirs.at(id).element;
            parent = theirs.at(id).parent;
        }
        // The pointer refers into one of the trees, which are const and outlive its use.
        contentFrom.insert(id, content);
        parentOf.insert(id, parent);
    }
    // A folder that went while something stays in it: the item goes up to the root.
    for (auto it = parentOf.begin(); it != parentOf.end(); ++it) {
        if (!it.value().isEmpty() && !contentFrom.contains(it.value()))
            it.value() = QString();
    }

    // The order in each folder: theirs', then ours' moves and additions
    // after the item they follow on our side.
    QHash<QString, QStringList> childrenOf;
    const auto placedIn = [&](const QString &folder) {
        QStringList order;
        // Theirs' order is the starting point, without the items that went or now belong to
        // another folder.
        if (theirs.has(folder)) {
            for (const QString &child : theirs.at(folder).children) {
                if (contentFrom.contains(child) && parentOf.value(child) == folder)
                    order.append(child);
            }
        }
        const QStringList oursOrder = ours.has(folder) ? ours.at(folder).children : QStringList();
        const QStringList baseOrder = base.has(folder) ? base.at(folder).children : QStringList();
        for (int i = 0; i < oursOrder.size(); ++i) {
            const QString &child = oursOrder.at(i);
            if (!contentFrom.contains(child) || parentOf.value(child) != folder)
                continue;
            const QString before = i > 0 ? oursOrder.at(i - 1) : QString();
            const int inBase = baseOrder.indexOf(child);
            const QString baseBefore = inBase > 0 ? baseOrder.at(inBase - 1) : QString();
            // An item counts as moved when its predecessor differs from the one in the base. The
            // last test catches an item that ours edited in place and theirs deleted: its
            // neighbours match, but theirs' order lacks it.
            const bool moved = inBase < 0 || before != baseBefore || !order.contains(child);
            if (!moved)
                continue;
            // Taken out before the search, so that the index found below is not off by one. With
            // base 1 2 3, ours 1 3 2 and theirs 1 2 3 4, item 3 goes after 1 and then 2 after 3,
            // giving 1 3 2 4.
            order.removeAll(child);
            int at = 0;
            // Goes back to the nearest earlier neighbour that is present in the list; if there is
            // none, the item comes first.
            for (int j = i - 1; j >= 0; --j) {
                const int k = order.indexOf(oursOrder.at(j));
                if (k >= 0) {
                    at = k + 1;
                    break;
                }
            }
            order.insert(at, child);
        }
        // Items that came here by theirs' move into a folder ours never had.
        for (auto it = parentOf.constBegin(); it != parentOf.constEnd(); ++it) {
            // Also picks up items sent up to the root above, which neither side may list there.
            if (it.value() == folder && !order.contains(it.key()))
                order.append(it.key());
        }
        return order;
    };

    // Starting from a copy of ours keeps our root attributes, title and comments; only the items
    // below the root are rebuilt.
    QDomDocument result = oursDocument.cloneNode(true).toDocument();
    QDomElement root = result.documentElement();
    for (QDomNode child = root.firstChild(); !child.isNull();) {
        // Fetched before the removal, after which the child has no sibling any more.
        const QDomNode next = child.nextSibling();
        if (isItem(child))
            root.removeChild(child);
        child = next;
    }
    QList<QPair<QString, QDomElement>> pending{{QString(), root}};
    while (!pending.isEmpty()) {
        const auto [folder, element] = pending.takeLast();
        QDomElement target = element;
        for (const QString &id : placedIn(folder)) {
            const QDomElement &source = *contentFrom.value(id);
            QDomElement copy = result.importNode(source.cloneNode(false), true).toElement();
            for (QDomNode child = source.firstChild(); !child.isNull(); child = child.nextSibling()) {
                // Nested items are skipped here because their folder and side may differ from the
                // source's; they are added when this folder's turn comes.
                if (!isItem(child))
                    copy.appendChild(result.importNode(child, true));
            }
            target.appendChild(copy);
            pending.append({id, copy});
        }
    }
    return result;
}
}
