/*
 * Presents the bookmark document as a Qt item model through a tree of cached rows, each holding a
 * handle to its DOM element. A folder's rows are read when a view first asks for them, and from
 * then on they must be kept in step with the document. Edits and drops made here change document
 * and rows together and then announce the folder through the manager. Changes from elsewhere
 * arrive as the manager's changed() signal with an address, and the visited rows below that folder
 * are compared with the document and moved, removed, sorted or added. If the document itself was
 * replaced, the model is reset.
 */
#include "velbookmarkmodel.h"

#include "velbookmarkgroup.h"
#include "velbookmarkiconcache.h"
#include "velbookmarkmanager.h"
#include "xml/veldomnodekey_p.h"

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <vector>

namespace
{
// One row of the model. Views hold pointers to these in their indexes; the
// model owns them and frees them only after announcing their removal.
struct Node {
    // A handle that shares the document's node, not a copy: edits through it reach the document.
    QDomElement element;
    // Null for the root node alone; upward walks stop there.
    Node *parent = nullptr;
    // The position in parent->children. Whatever changes that vector must call renumber(), since
    // indexes are created from this number.
    int row = 0;
    // Whether children holds the folder's items; folders are read on first visit.
    bool built = false;
    // Held by pointer because model indexes carry the address of a Node: that address must stay
    // the same while the vector grows, is sorted, or hands a row to another folder.
    std::vector<std::unique_ptr<Node>> children;
};

// Makes a DOM node usable as a hash key, so that refreshing can match items to rows without
// comparing each pair.
quintptr keyOf(const QDomNode &node)
{
    return VelDomNodeKey::of(node);
}

// Drag data that remembers the rows it came from, so that a drop into the same
// model can move them instead of adding copies.
class RowsMimeData : public QMimeData
{
public:
    QList<QPersistentModelIndex> rows;
};

// Decides which decoded items a drop may bring into the document; elements with other names are
// left out.
bool isKnownItem(const QDomElement &element)
{
    const QString name = element.tagName();
    return name == QLatin1String("bookmark") || name == QLatin1String("folder") || name == QLatin1String("separator");
}

// Takes a snapshot of the folder's items in order, so that rows can be compared with it by
// position.
std::vector<QDomElement> readItems(const QDomElement &folder)
{
    std::vector<QDomElement> items;
    const VelBookmarkGroup group(folder);
    for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item))
        items.push_back(item.internalElement());
    return items;
}

std::unique_ptr<Node> makeNode(const QDomElement &element, Node *parent, int row)
{
    auto node = std::make_unique<Node>();
    node->element = element;
    node->parent = parent;
    node->row = row;
    return node;
}

// Needed from the first shifted position on; rows before it keep their numbers.
void renumber(Node *folder, std::size_t from)
{
    for (std::size_t i = from; i < folder->children.size(); ++i)
        folder->children[i]->row = int(i);
}

// The row numbers from the top down to the node: the first item inside the third top-level folder
// gives {2, 0}, the root an empty path. Compared as vectors, paths sort in document order, a
// folder before its contents.
std::vector<int> pathOf(const Node *node)
{
    std::vector<int> path;
    for (; node->parent; node = node->parent)
        path.push_back(node->row);
    std::reverse(path.begin(), path.end());
    return path;
}

// On the rows, not on the document: while a sync replays a change the rows
// still have the old shape, and it is the rows that must not form a cycle.
bool isSelfOrAncestor(const Node *candidate, const Node *node)
{
    for (; node; node = node->parent) {
        if (node == candidate)
            return true;
    }
    return false;
}

// The row to announce; the handles would give an element to look up again.
Node *commonAncestor(Node *a, Node *b)
{
    // The set includes a itself, so when b lies inside a the answer is a. Nodes of one tree share
    // the root, so the climb ends there at the latest.
    QSet<const Node *> ancestors;
    for (const Node *n = a; n; n = n->parent)
        ancestors.insert(n);
    while (b && !ancestors.contains(b))
        b = b->parent;
    return b;
}

QString toolTip(const VelBookmark &item)
{
    if (item.isSeparator())
        return QString();
    const QString description = item.description();
    if (!description.isEmpty())
        return description;
    if (item.isGroup())
        return item.fullText();
    return item.url().toDisplayString(QUrl::PreferLocalFile);
}
}

// Owns the row tree and does the work behind the public model. Two rules hold between calls: a
// node that is not built has no children, and the children of a built folder are numbered from 0
// without gaps.
class VelBookmarkModelPrivate
{
public:
    explicit VelBookmarkModelPrivate(VelBookmarkModel *model, VelBookmarkManager *bookmarkManager)
        : q(model)
        , manager(bookmarkManager)
        , root(makeRoot())
    {
    }

    std::unique_ptr<Node> makeRoot() const
    {
        auto node = std::make_unique<Node>();
        // Without a manager the root keeps a null element, and the model is empty.
        if (manager)
            node->element = manager->root().internalElement();
        return node;
    }

    // Qt describes the top level by an invalid index, which stands for the root node here.
    // indexOf() is the way back.
    Node *node(const QModelIndex &index) const
    {
        return index.isValid() ? static_cast<Node *>(index.internalPointer()) : root.get();
    }

    // The root counts as a folder even when its element is null, so ask for the element separately
    // before reading from it.
    bool isGroup(const Node *node) const
    {
        return node == root.get() || VelBookmark(node->element).isGroup();
    }

    void ensureChildren(Node *node) const
    {
        if (node->built)
            return;
        // Set before the test below, so that bookmarks and separators too are marked as done and
        // keep an empty list. No insertion is signalled: the rows are filled in before index() or
        // rowCount() first reports on them.
        node->built = true;
        if (!isGroup(node) || node->element.isNull())
            return;
        const std::vector<QDomElement> items = readItems(node->element);
        node->children.reserve(items.size());
        for (const QDomElement &element : items)
            node->children.push_back(makeNode(element, node, int(node->children.size())));
    }

    QModelIndex indexOf(Node *node, int column = 0) const
    {
        // The root has no index of its own. A null node ends here as well, so callers can pass on
        // a failed search unchecked.
        if (!node || node == root.get())
            return QModelIndex();
        return q->createIndex(node->row, column, node);
    }

    // The same form that elementAt() and indexForAddress() read: path {2, 0} becomes "/2/0", and
    // the root gives an empty string.
    QString addressOf(const Node *node) const
    {
        QString address;
        for (const int row : pathOf(node))
            address += QLatin1Char('/') + QString::number(row);
        return address;
    }

    // The columns after the comment are shown together or not at all; columnCount() is this value
    // plus one.
    int lastColumn() const
    {
        return visitColumns ? VelBookmarkModel::AddedColumn : VelBookmarkModel::CommentColumn;
    }

    // The cached row of @p element; with @p build, folders on the way are read.
    // Without it, the deepest row on the way that is cached (the element's own
    // rows are then not shown anywhere yet).
    Node *nodeForElement(const QDomElement &element, bool build) const
    {
        // Gathers the elements from the wanted one up to just below the root, then walks them in
        // reverse, from the top down. If the climb runs out of parents first, the element is not
        // under this model's root and there is no row for it.
        std::vector<QDomElement> chain;
        for (QDomElement e = element; e != root->element; e = e.parentNode().toElement()) {
            if (e.isNull())
                return nullptr;
            chain.push_back(e);
        }
        Node *node = root.get();
        for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
            if (build)
                ensureChildren(node);
            else if (!node->built)
                return node;
            // The comparison is of identity, whether both handles refer to the same DOM node, so
            // two bookmarks with equal contents are not confused.
            const auto found = std::find_if(node->children.cbegin(), node->children.cend(),
                                            [&](const std::unique_ptr<Node> &child) { return child->element == *it; });
            if (found == node->children.cend())
                return build ? nullptr : node;
            node = found->get();
        }
        return node;
    }

    // The element at @p address in the document as it is now; null when none.
    QDomElement elementAt(const QString &address) const
    {
        QString path = address;
        // A plus sign separates positions just as a slash does.
        path.replace(QLatin1Char('+'), QLatin1Char('/'));
        QDomElement element = root->element;
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            bool ok = false;
            // Positions count from 0 among the folder's items: for "/2/0" the first round steps
            // over two items and takes the third, the second round takes that folder's first. An
            // empty address leaves the root.
            uint position = part.toUInt(&ok, 10);
            if (!ok)
                return QDomElement();
            const VelBookmarkGroup group(element);
            VelBookmark child = group.first();
            for (; position > 0 && !child.isNull(); --position)
                child = group.next(child);
            if (child.isNull())
                return QDomElement();
            element = child.internalElement();
        }
        return element;
    }

    void reset()
    {
        q->beginResetModel();
        // The old tree lives until this function returns, after endResetModel(), because views may
        // still hold indexes into it while they react to the signals.
        const std::unique_ptr<Node> old = std::move(root);
        root = makeRoot();
        q->endResetModel();
    }

    void managerChanged(const QString &address)
    {
        // This model's own edits keep the rows up to date as they go.
        if (announcing.contains(address))
            return;
        // A re-read replaces the document: nothing of the old rows is left.
        if (!manager || manager->root().internalElement() != root->element) {
            reset();
            return;
        }
        Node *folder = nullptr;
        if (!address.isEmpty()) {
            const QDomElement element = elementAt(address);
            // Called without building: if the changed folder was never visited, its nearest cached
            // ancestor is refreshed instead, and no unseen folder is read for it.
            if (!element.isNull())
                folder = nodeForElement(element, false);
        }
        // Whatever cannot be placed is looked for in the whole tree.
        refresh(folder ? folder : root.get());
    }

    // Brings @p folder and every folder below it that a view has visited in
    // line with the document.
    void refresh(Node *folder)
    {
        // The folder's own row: its title may have changed too.
        if (folder != root.get())
            Q_EMIT q->dataChanged(indexOf(folder), indexOf(folder, lastColumn()));
        moveAcrossFolders(folder);
        // A stack in place of recursion; refreshRows() adds the visited subfolders of the folder
        // it has just settled.
        std::vector<Node *> pending{folder};
        while (!pending.empty()) {
            Node *node = pending.back();
            pending.pop_back();
            refreshRows(node, pending);
        }
    }

    // Items that went from one visited folder to another below @p top keep
    // their rows (and the persistent indexes on them and below them): they
    // are moved first, the order inside each folder is settled afterwards.
    void moveAcrossFolders(Node *top)
    {
        std::vector<Node *> folders;
        QHash<quintptr, Node *> rows;
        for (std::vector<Node *> stack{top}; !stack.empty();) {
            Node *folder = stack.back();
            stack.pop_back();
            // Unvisited folders have no rows to compare. An item that went into one simply loses
            // its old row in refreshRows().
            if (!folder->built || !isGroup(folder))
                continue;
            folders.push_back(folder);
            for (const auto &child : folder->children) {
                // Maps an element to its present row across all visited folders below top, so an
                // item can be recognized wherever the document has put it.
                rows.insert(keyOf(child->element), child.get());
                stack.push_back(child.get());
            }
        }

        // One row whose element now lies in another visited folder: the target's depth in the
        // document, the item's place there, the row, and the target.
        struct Move {
            int depth;
            int position;
            Node *node;
            Node *folder;
        };
        std::vector<Move> moves;
        QHash<const Node *, std::vector<QDomElement>> items;
        for (Node *folder : folders) {
            // Folders that left the part being refreshed go with their rows.
            int depth = 0;
            // The climb follows the document, not the rows, since the rows may still have the old
            // shape.
            QDomElement e = folder->element;
            for (; !e.isNull() && e != top->element; e = e.parentNode().toElement())
                ++depth;
            if (e.isNull())
                continue;
            std::vector<QDomElement> &list = items[folder];
            list = readItems(folder->element);
            for (std::size_t j = 0; j < list.size(); ++j) {
                Node *node = rows.value(keyOf(list[j]));
                // An item without a row is new to the visited part and is left for refreshRows()
                // to insert.
                if (node && node->parent != folder)
                    moves.push_back({depth, int(j), node, folder});
            }
        }
        // Shallow targets first: once a folder's ancestors sit where the
        // document has them, nothing moved into it can be one of them.
        std::sort(moves.begin(), moves.end(), [](const Move &a, const Move &b) {
            // Within one depth the earlier position goes first, so that by the time an item is
            // moved its predecessors have, where possible, arrived and can serve as its anchor.
            return a.depth != b.depth ? a.depth < b.depth : a.position < b.position;
        });

        for (const Move &move : moves) {
            // The parent is read again now, since earlier moves have changed the tree. A move that
            // would still put a folder inside itself is skipped, and refreshRows() then removes
            // and inserts rows to match.
            Node *from = move.node->parent;
            if (from == move.folder || isSelfOrAncestor(move.node, move.folder))
                continue;
            // Right after the nearest earlier item that is in the folder already.
            const std::vector<QDomElement> &list = items[move.folder];
            // If the target should read A B C, with A at row 0 and B not yet there, C looks past
            // B, finds A and goes to row 1. With no earlier item present it goes to the front.
            int row = 0;
            for (int k = move.position - 1; k >= 0; --k) {
                const Node *before = rows.value(keyOf(list[std::size_t(k)]));
                if (before && before->parent == move.folder) {
                    row = before->row + 1;
                    break;
                }
            }
            const int i = move.node->row;
            // Qt refuses a move it considers invalid, and then no row may be touched.
            if (!q->beginMoveRows(indexOf(from), i, i, indexOf(move.folder), row))
                continue;
            // Source and target are different folders, so taking the row out does not shift the
            // target position.
            putRow(move.folder, row, takeRow(from, i));
            q->endMoveRows();
        }
    }

    void refreshRows(Node *folder, std::vector<Node *> &pending)
    {
        if (!folder->built || !isGroup(folder))
            return;

        const QModelIndex parent = indexOf(folder);
        const std::vector<QDomElement> items = readItems(folder->element);
        auto &children = folder->children;

        // From element to old row number, so that matching takes one lookup per item.
        QHash<quintptr, int> oldRows;
        oldRows.reserve(int(children.size()));
        for (std::size_t i = 0; i < children.size(); ++i)
            oldRows.insert(keyOf(children[i]->element), int(i));

        // For each old row its new position, -1 when it is gone; for each item
        // whether it has a row already.
        std::vector<int> target(children.size(), -1);
        std::vector<bool> known(items.size(), false);
        // Rows A B C against items C A D give target {1, -1, 0} and known {true, true, false}. B
        // is then removed, leaving {1, 0}; that is out of order, so the rows are sorted to C A; D
        // is inserted at row 2 last. The test for a negative target keeps one row from being
        // claimed twice.
        for (std::size_t j = 0; j < items.size(); ++j) {
            const auto it = oldRows.constFind(keyOf(items[j]));
            if (it != oldRows.cend() && target[std::size_t(*it)] < 0) {
                target[std::size_t(*it)] = int(j);
                known[j] = true;
            }
        }

        // Removals, last range first so that earlier rows keep their numbers.
        for (int i = int(children.size()) - 1; i >= 0;) {
            if (target[std::size_t(i)] >= 0) {
                --i;
                continue;
            }
            // Neighbouring rows that are gone form one range, so views get one signal for the run
            // instead of one for each row.
            const int last = i;
            while (i >= 0 && target[std::size_t(i)] < 0)
                --i;
            const int first = i + 1;
            q->beginRemoveRows(parent, first, last);
            // The nodes are moved out here and freed at the end of this block, after
            // endRemoveRows(), so indexes that a view still holds during the signals do not
            // dangle.
            std::vector<std::unique_ptr<Node>> removed(std::make_move_iterator(children.begin() + first),
                                                       std::make_move_iterator(children.begin() + last + 1));
            children.erase(children.begin() + first, children.begin() + last + 1);
            // target must shrink along with children, because both are read by the same row
            // number.
            target.erase(target.begin() + first, target.begin() + last + 1);
            renumber(folder, std::size_t(first));
            q->endRemoveRows();
        }

        // Rows that stay but changed their order: a layout change keeps
        // persistent indexes on them.
        if (!std::is_sorted(target.cbegin(), target.cend())) {
            QList<QPersistentModelIndex> parents;
            if (parent.isValid())
                parents.append(QPersistentModelIndex(parent));
            Q_EMIT q->layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
            // order[n] is the present row of the node that shall stand at place n; for target {1,
            // 0} the result is {1, 0}: first the second row, then the first.
            std::vector<std::size_t> order(children.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return target[a] < target[b]; });
            std::vector<std::unique_ptr<Node>> sorted;
            sorted.reserve(children.size());
            for (const std::size_t i : order)
                sorted.push_back(std::move(children[i]));
            children = std::move(sorted);
            std::sort(target.begin(), target.end());
            renumber(folder, 0);

            // The indexes still carry old row numbers, while their pointers lead to nodes
            // renumbered just above; the difference shows which must be replaced. Indexes deeper
            // in the tree keep their row and their pointer, so they need no change.
            const QModelIndexList persistent = q->persistentIndexList();
            QModelIndexList from;
            QModelIndexList to;
            for (const QModelIndex &index : persistent) {
                Node *n = node(index);
                if (index.isValid() && n->parent == folder && index.row() != n->row) {
                    from.append(index);
                    to.append(q->createIndex(n->row, index.column(), n));
                }
            }
            q->changePersistentIndexList(from, to);
            Q_EMIT q->layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
        }

        // Insertions: every row before the current item is in place already.
        for (std::size_t j = 0; j < items.size();) {
            if (known[j]) {
                ++j;
                continue;
            }
            // A run of new items becomes one insertion. Since the rows before it already match the
            // items before it, the item's position j is also its row number.
            const std::size_t first = j;
            while (j < items.size() && !known[j])
                ++j;
            q->beginInsertRows(parent, int(first), int(j - 1));
            std::vector<std::unique_ptr<Node>> added;
            for (std::size_t k = first; k < j; ++k)
                added.push_back(makeNode(items[k], folder, int(k)));
            children.insert(children.begin() + std::ptrdiff_t(first), std::make_move_iterator(added.begin()),
                            std::make_move_iterator(added.end()));
            // The new nodes were made with their final numbers, so only the rows after the run are
            // counted again.
            renumber(folder, j);
            q->endInsertRows();
        }

        // The comparison above sees which elements are there, not what they contain, so all rows
        // are reported as changed in case a title or address was edited.
        if (!children.empty())
            Q_EMIT q->dataChanged(q->createIndex(0, 0, children.front().get()),
                                  q->createIndex(int(children.size()) - 1, lastColumn(), children.back().get()));
        for (const auto &child : children) {
            if (child->built && isGroup(child.get()))
                pending.push_back(child.get());
        }
    }

    // First half of a move: the node comes out with its old parent and row still set, and putRow()
    // must follow before anyone uses it. The caller has already told the views through
    // beginMoveRows().
    static std::unique_ptr<Node> takeRow(Node *folder, int row)
    {
        std::unique_ptr<Node> node = std::move(folder->children[std::size_t(row)]);
        folder->children.erase(folder->children.begin() + row);
        renumber(folder, std::size_t(row));
        return node;
    }

    // Sets the parent and renumbers from the insertion point, which gives the node its own row
    // number too.
    static void putRow(Node *folder, int row, std::unique_ptr<Node> node)
    {
        node->parent = folder;
        folder->children.insert(folder->children.begin() + row, std::move(node));
        renumber(folder, std::size_t(row));
    }

    // Saves and tells every view; this model's rows are up to date already.
    void announce(Node *folder)
    {
        if (!manager)
            return;
        const VelBookmarkGroup group(folder->element);
        // The address is listed while the signal runs, so managerChanged() ignores the echo of
        // this model's own change. It has to be taken after the edit, because it must equal the
        // one that arrives with the signal. A list is used so that announcements may nest.
        announcing.append(group.address());
        manager->emitChanged(group);
        announcing.removeLast();
    }

    // The rows that @p data carries when it is a move out of this model, in
    // document order, without rows inside other carried folders.
    std::vector<Node *> ownRows(const QMimeData *data, Qt::DropAction action) const
    {
        std::vector<Node *> rows;
        const auto *own = dynamic_cast<const RowsMimeData *>(data);
        // An empty result tells the callers to treat the data as foreign: a copy inside this model
        // goes the same way as a drop from another program.
        if (!own || action != Qt::MoveAction)
            return rows;
        // Rows removed meanwhile, or of another model, are not moved from here.
        for (const QPersistentModelIndex &index : own->rows) {
            if (index.isValid() && index.model() == q)
                rows.push_back(node(index));
        }
        return topLevelInOrder(rows);
    }

    static std::vector<Node *> topLevelInOrder(std::vector<Node *> nodes)
    {
        // Sorting by pointer serves only to drop repeats: a selected row arrives once for each of
        // its columns. The order that counts comes from the paths below.
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        std::vector<std::pair<std::vector<int>, Node *>> paths;
        paths.reserve(nodes.size());
        for (Node *n : nodes)
            paths.emplace_back(pathOf(n), n);
        // Rows at {2}, {0, 1} and {0} are sorted to {0}, {0, 1}, {2}. The second is then left out,
        // because its folder {0} is carried too and brings it along.
        std::sort(paths.begin(), paths.end());

        const QSet<const Node *> carried(nodes.cbegin(), nodes.cend());
        std::vector<Node *> result;
        for (const auto &entry : paths) {
            bool inside = false;
            for (const Node *n = entry.second->parent; n && !inside; n = n->parent)
                inside = carried.contains(n);
            if (!inside)
                result.push_back(entry.second);
        }
        return result;
    }

    // Moves the rows one after another to the gap before @p row, keeping their order. Document and
    // rows change in step inside each begin/end pair, and the manager hears of it once at the end.
    bool moveRows(const std::vector<Node *> &rows, Node *folder, int row)
    {
        const QModelIndex destination = indexOf(folder);
        VelBookmarkGroup group(folder->element);
        Node *touched = nullptr;
        for (Node *node : rows) {
            Node *from = node->parent;
            const int i = node->row;
            // The row already borders the gap, above or below. Qt would refuse such a move, so the
            // gap is just set behind the row for the next one.
            if (from == folder && (i == row || i + 1 == row)) {
                row = i + 1;
                continue;
            }
            // The document places an item by its predecessor, the rows by number; a null
            // predecessor goes with row 0.
            const QDomElement after = row > 0 ? folder->children[std::size_t(row - 1)]->element : QDomElement();
            // The document must be where the rows say it is.
            if (node->element.parentNode() != from->element || (!after.isNull() && after.parentNode() != folder->element))
                continue;
            if (!q->beginMoveRows(indexOf(from), i, i, destination, row))
                continue;
            group.moveBookmark(VelBookmark(node->element), VelBookmark(after));
            std::unique_ptr<Node> moved = takeRow(from, i);
            // Taking out a row above the gap shifts the gap up. In A B C D with A going to row 3,
            // i is 0, the rest is B C D and row becomes 2, which gives B C A D. beginMoveRows()
            // wants the number from before the removal, so this must come after it.
            if (from == folder && i < row)
                --row;
            putRow(folder, row, std::move(moved));
            q->endMoveRows();
            ++row;
            // Grows to the folder that covers the target and every source so far. A model that
            // refreshes below the announced folder can then see both ends of each move.
            touched = touched ? commonAncestor(touched, from) : commonAncestor(folder, from);
        }
        if (touched)
            announce(touched);
        return true;
    }

    bool insertCopies(const QMimeData *data, Node *folder, int row)
    {
        // Decoded items live in this scratch document; importNode() makes deep copies that belong
        // to the bookmark document and can be inserted there.
        QDomDocument scratch;
        const VelBookmark::List items = VelBookmark::List::fromMimeData(data, scratch);
        QDomDocument document = folder->element.ownerDocument();
        std::vector<QDomElement> copies;
        for (const VelBookmark &item : items) {
            if (isKnownItem(item.internalElement()))
                copies.push_back(document.importNode(item.internalElement(), true).toElement());
        }
        // Checked before beginInsertRows(), which cannot announce an empty range.
        if (copies.empty())
            return false;

        q->beginInsertRows(indexOf(folder), row, row + int(copies.size()) - 1);
        VelBookmarkGroup group(folder->element);
        QDomElement after = row > 0 ? folder->children[std::size_t(row - 1)]->element : QDomElement();
        std::vector<std::unique_ptr<Node>> added;
        for (const QDomElement &copy : copies) {
            group.moveBookmark(VelBookmark(copy), VelBookmark(after));
            // Each copy becomes the predecessor of the next, which keeps the order of the dropped
            // items.
            after = copy;
            // The 0 is a placeholder; renumber() sets the true rows before endInsertRows().
            added.push_back(makeNode(copy, folder, 0));
        }
        folder->children.insert(folder->children.begin() + row, std::make_move_iterator(added.begin()),
                                std::make_move_iterator(added.end()));
        renumber(folder, std::size_t(row));
        q->endInsertRows();
        announce(folder);
        return true;
    }

    VelBookmarkModel *q;
    // Becomes null by itself when the manager is deleted, so it is tested before use.
    QPointer<VelBookmarkManager> manager;
    std::unique_ptr<Node> root;
    bool visitColumns = false;
    // Addresses this model is announcing right now; changed() arrives synchronously.
    QStringList announcing;
};

VelBookmarkModel::VelBookmarkModel(VelBookmarkManager *manager, QObject *parent)
    : QAbstractItemModel(parent)
    , d_ptr(std::make_unique<VelBookmarkModelPrivate>(this, manager))
{
    if (manager) {
        connect(manager, &VelBookmarkManager::changed, this, [this](const QString &address) {
            Q_D(VelBookmarkModel);
            d->managerChanged(address);
        });
        // The guarded pointer is already null when destroyed() is sent, so the reset leaves an
        // empty root and lets go of the document's elements.
        connect(manager, &QObject::destroyed, this, [this]() {
            Q_D(VelBookmarkModel);
            d->reset();
        });
    }
}

VelBookmarkModel::~VelBookmarkModel() = default;

VelBookmarkManager *VelBookmarkModel::manager() const
{
    Q_D(const VelBookmarkModel);
    return d->manager;
}

void VelBookmarkModel::setVisitColumnsVisible(bool visible)
{
    Q_D(VelBookmarkModel);
    if (visible == d->visitColumns)
        return;
    // The number of columns changes at every level of the tree, hence a reset; the cached rows are
    // kept.
    beginResetModel();
    d->visitColumns = visible;
    endResetModel();
}

bool VelBookmarkModel::visitColumnsVisible() const
{
    Q_D(const VelBookmarkModel);
    return d->visitColumns;
}

// An invalid index gives the root folder.
VelBookmark VelBookmarkModel::bookmark(const QModelIndex &index) const
{
    Q_D(const VelBookmarkModel);
    return VelBookmark(d->node(index)->element);
}

QModelIndex VelBookmarkModel::indexForBookmark(const VelBookmark &bookmark, int column) const
{
    Q_D(const VelBookmarkModel);
    if (bookmark.isNull() || column < 0 || column >= columnCount())
        return QModelIndex();
    // Reads the folders on the way if need be, so an item that no view has reached yet also gets
    // an index.
    return d->indexOf(d->nodeForElement(bookmark.internalElement(), true), column);
}

QModelIndex VelBookmarkModel::indexForAddress(const QString &address, int column) const
{
    Q_D(const VelBookmarkModel);
    if (column < 0 || column >= columnCount())
        return QModelIndex();
    // Follows the address through the cached rows, reading folders as it goes, unlike elementAt(),
    // which asks the document. The root's own address yields an invalid index, just as a failed
    // search does.
    QString path = address;
    path.replace(QLatin1Char('+'), QLatin1Char('/'));
    Node *node = d->root.get();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const uint row = part.toUInt(&ok, 10);
        d->ensureChildren(node);
        if (!ok || row >= node->children.size())
            return QModelIndex();
        node = node->children[row].get();
    }
    return d->indexOf(node, column);
}

QModelIndex VelBookmarkModel::index(int row, int column, const QModelIndex &parent) const
{
    Q_D(const VelBookmarkModel);
    // Children hang on column 0 only, as Qt's views expect. An invalid parent reports column -1
    // and so passes this test.
    if (row < 0 || column < 0 || column >= columnCount() || parent.column() > 0)
        return QModelIndex();
    Node *folder = d->node(parent);
    d->ensureChildren(folder);
    if (std::size_t(row) >= folder->children.size())
        return QModelIndex();
    return createIndex(row, column, folder->children[std::size_t(row)].get());
}

QModelIndex VelBookmarkModel::parent(const QModelIndex &child) const
{
    Q_D(const VelBookmarkModel);
    if (!child.isValid())
        return QModelIndex();
    // The parent index has column 0 whatever the child's column; for a top-level row it is
    // invalid.
    return d->indexOf(d->node(child)->parent);
}

int VelBookmarkModel::rowCount(const QModelIndex &parent) const
{
    Q_D(const VelBookmarkModel);
    if (parent.column() > 0)
        return 0;
    Node *folder = d->node(parent);
    // Asking for the count is what normally reads a folder for the first time.
    d->ensureChildren(folder);
    return int(folder->children.size());
}

int VelBookmarkModel::columnCount(const QModelIndex &parent) const
{
    Q_D(const VelBookmarkModel);
    Q_UNUSED(parent)
    return d->lastColumn() + 1;
}

bool VelBookmarkModel::hasChildren(const QModelIndex &parent) const
{
    Q_D(const VelBookmarkModel);
    if (parent.column() > 0)
        return false;
    const Node *folder = d->node(parent);
    if (folder->built)
        return !folder->children.empty();
    // Expanders are asked for every visible row: answer without reading the folder.
    return d->isGroup(folder) && !VelBookmarkGroup(folder->element).first().isNull();
}

QVariant VelBookmarkModel::data(const QModelIndex &index, int role) const
{
    Q_D(const VelBookmarkModel);
    if (!index.isValid())
        return QVariant();
    const Node *node = d->node(index);
    const VelBookmark item(node->element);
    // These roles describe the item as a whole and answer alike in every column; display, editing
    // and decoration depend on the column and follow below.
    switch (role) {
    case BookmarkRole:
        return QVariant::fromValue(item);
    case AddressRole:
        return d->addressOf(node);
    case IconNameRole:
        return item.icon();
    case IsOpenRole:
        return item.isGroup() && item.toGroup().isOpen();
    case SiteIconRole:
        return item.isSeparator() ? QIcon() : VelBookmarkIconCache::instance()->icon(item);
    case Qt::ToolTipRole:
        return toolTip(item);
    default:
        break;
    }

    const bool isBookmark = !item.isGroup() && !item.isSeparator();
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole)
            return item.fullText();
        if (role == Qt::EditRole && !item.isSeparator())
            return item.fullText();
        if (role == Qt::DecorationRole) {
            const QIcon site = item.isSeparator() ? QIcon() : VelBookmarkIconCache::instance()->icon(item);
            // The site's own icon comes first, and the themed icon by name fills in when there is
            // none.
            return site.isNull() ? QIcon::fromTheme(item.icon()) : site;
        }
        break;
    case LocationColumn:
        if (role == Qt::DisplayRole && isBookmark)
            return item.url().toDisplayString();
        if (role == Qt::EditRole && isBookmark)
            return item.url().toString();
        break;
    case CommentColumn:
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !item.isSeparator())
            return item.description();
        break;
    case VisitsColumn:
        if (role == Qt::DisplayRole && isBookmark) {
            bool ok = false;
            const int count = item.visitCount(&ok);
            // A bookmark without a recorded count gets an empty cell, not a 0; the two date
            // columns do the same.
            return ok ? QVariant(count) : QVariant();
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case LastVisitedColumn:
        if (role == Qt::DisplayRole && isBookmark) {
            bool ok = false;
            const QDateTime visited = item.lastVisited(&ok);
            return ok ? QVariant(visited) : QVariant();
        }
        break;
    case AddedColumn:
        if (role == Qt::DisplayRole && !item.isSeparator()) {
            bool ok = false;
            const QDateTime added = item.dateAdded(&ok);
            return ok ? QVariant(added) : QVariant();
        }
        break;
    default:
        break;
    }
    return QVariant();
}

bool VelBookmarkModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_D(VelBookmarkModel);
    // flags() does the sorting out here: invalid indexes, separators, a folder's location and the
    // visit columns are not editable, so the cases below need not test for them.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    Node *node = d->node(index);
    VelBookmark item(node->element);
    switch (index.column()) {
    case NameColumn: {
        const QString text = value.toString();
        // Closing an editor without a change counts as success, but must not save the file or
        // signal anything.
        if (text == item.fullText())
            return true;
        item.setFullText(text);
        break;
    }
    case LocationColumn: {
        // Takes a QUrl as it is and parses anything else as typed text.
        const QUrl url = value.metaType().id() == QMetaType::QUrl ? value.toUrl()
                                                                 : QUrl(value.toString(), QUrl::TolerantMode);
        if (url == item.url())
            return true;
        item.setUrl(url);
        break;
    }
    case CommentColumn: {
        const QString text = value.toString();
        if (text == item.description())
            return true;
        item.setDescription(text);
        break;
    }
    default:
        return false;
    }
    // The whole row: a new location may bring another icon and tool tip.
    Q_EMIT dataChanged(d->indexOf(node), d->indexOf(node, d->lastColumn()));
    // A valid index never leads to the root, so there is a parent to announce. Other models then
    // refresh that folder's rows, this one included.
    d->announce(node->parent);
    return true;
}

QVariant VelBookmarkModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name", "@title:column");
    case LocationColumn:
        return tr("Location", "@title:column");
    case CommentColumn:
        return tr("Comment", "@title:column");
    case VisitsColumn:
        return tr("Visits", "@title:column");
    case LastVisitedColumn:
        return tr("Last visited", "@title:column");
    case AddedColumn:
        return tr("Added", "@title:column");
    default:
        return QVariant();
    }
}

Qt::ItemFlags VelBookmarkModel::flags(const QModelIndex &index) const
{
    Q_D(const VelBookmarkModel);
    // The root folder takes drops on the empty part of a view.
    if (!index.isValid())
        return d->manager ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    const VelBookmark item(d->node(index)->element);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (item.isSeparator())
        return flags | Qt::ItemNeverHasChildren;
    if (item.isGroup()) {
        if (index.column() == NameColumn || index.column() == CommentColumn)
            flags |= Qt::ItemIsEditable;
        return flags | Qt::ItemIsDropEnabled;
    }
    // For a bookmark the name, location and comment can be edited. It takes no drops itself; a
    // drop between rows goes to the folder around it.
    if (index.column() <= CommentColumn)
        flags |= Qt::ItemIsEditable;
    return flags | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> VelBookmarkModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(BookmarkRole, QByteArrayLiteral("bookmark"));
    names.insert(AddressRole, QByteArrayLiteral("address"));
    names.insert(IconNameRole, QByteArrayLiteral("iconName"));
    names.insert(IsOpenRole, QByteArrayLiteral("isOpen"));
    names.insert(SiteIconRole, QByteArrayLiteral("siteIcon"));
    return names;
}

QStringList VelBookmarkModel::mimeTypes() const
{
    return VelBookmark::List::mimeDataTypes();
}

QMimeData *VelBookmarkModel::mimeData(const QModelIndexList &indexes) const
{
    Q_D(const VelBookmarkModel);
    std::vector<Node *> nodes;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.model() == this)
            nodes.push_back(d->node(index));
    }
    // Reduces the selection to one entry per row and leaves out items whose folder is dragged as
    // well, which would otherwise arrive twice.
    nodes = VelBookmarkModelPrivate::topLevelInOrder(std::move(nodes));
    if (nodes.empty())
        return nullptr;

    // Carries the selection in two forms: the rows, for a move within this model, and the encoded
    // bookmarks, for copies and other receivers. The indexes are persistent because the tree may
    // change while the drag goes on. The caller owns the result.
    auto *data = new RowsMimeData;
    VelBookmark::List list;
    for (Node *node : nodes) {
        list.append(VelBookmark(node->element));
        data->rows.append(QPersistentModelIndex(d->indexOf(node)));
    }
    list.populateMimeData(data);
    return data;
}

bool VelBookmarkModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent) const
{
    Q_D(const VelBookmarkModel);
    Q_UNUSED(row)
    Q_UNUSED(column)
    if (!data || !d->manager || (action != Qt::CopyAction && action != Qt::MoveAction))
        return false;
    if (parent.isValid() && parent.model() != this)
        return false;
    const Node *folder = d->node(parent);
    if (!d->isGroup(folder))
        return false;
    // Non-empty only for a move of this model's own rows; otherwise the data must be decodable as
    // bookmarks.
    const std::vector<Node *> rows = d->ownRows(data, action);
    if (!rows.empty()) {
        // A folder cannot go into itself or into a folder inside it.
        return std::none_of(rows.cbegin(), rows.cend(), [&](const Node *n) { return isSelfOrAncestor(n, folder); });
    }
    return VelBookmark::List::canDecode(data);
}

bool VelBookmarkModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                    const QModelIndex &parent)
{
    Q_D(VelBookmarkModel);
    if (action == Qt::IgnoreAction)
        return true;
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    Node *folder = d->node(parent);
    // The children have to be read before they are counted, or a drop on an unvisited folder would
    // be placed as if the folder were empty.
    d->ensureChildren(folder);
    const int count = int(folder->children.size());
    // Qt passes -1 for a drop onto the folder itself; this and any number past the end mean to
    // append.
    if (row < 0 || row > count)
        row = count;
    const std::vector<Node *> rows = d->ownRows(data, action);
    if (!rows.empty())
        return d->moveRows(rows, folder, row);
    return d->insertCopies(data, folder, row);
}

Qt::DropActions VelBookmarkModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions VelBookmarkModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
