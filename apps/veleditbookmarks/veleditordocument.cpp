/*
 * Edits one bookmark file as a QDom tree reached through handles, and keeps the undo history of
 * those edits. An edit method checks its arguments, gathers its changes in one VelEditorCommand
 * and hands it to push(), which puts it on the undo stack and watches for a failed save.
 * m_document is the tree the history belongs to: when the manager swaps in another,
 * managerChanged() marks the history stale, and dropStaleHistory() clears it once no command is
 * running. A new item can be named within its creation step, in this order: creation,
 * beginNaming(), edits, then finishNewItem() or abandonNewItem().
 */
#include "veleditordocument.h"
#include "veleditorcommand.h"

#include "velbookmarkbackups.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"
#include "velbrowserbookmarkimporter.h"
#include "velhtmlbookmarkimporter.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QUndoStack>

#include <algorithm>

// The members are initialised in the order the class declares them, so m_manager has to stay first
// there: the model and m_document are both made from it.
VelEditorDocument::VelEditorDocument(const QString &file, QObject *parent)
    : QObject(parent)
    , m_manager(new VelBookmarkManager(file, this))
    , m_model(new VelBookmarkModel(m_manager, this))
    , m_undoStack(new QUndoStack(this))
    , m_document(m_manager->internalDocument())
    , m_readOnly(!canWrite(file))
{
    // After the model's own connection: views have followed the re-read
    // before the history goes.
    connect(m_manager, &VelBookmarkManager::changed, this, &VelEditorDocument::managerChanged);
    // An undo or redo from the stack itself: once the stack is done with it.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &VelEditorDocument::dropStaleHistory, Qt::QueuedConnection);
}

VelEditorDocument::~VelEditorDocument()
{
    // Commands hold nodes of the document; let them go before the manager.
    m_undoStack->clear();
}

VelBookmarkManager *VelEditorDocument::manager() const
{
    return m_manager;
}

// Settled once in the constructor; permissions that change while the file is open do not alter the
// answer.
bool VelEditorDocument::isReadOnly() const
{
    return m_readOnly;
}

// Nothing is written to find out: the answer comes from the file's type and permissions, its
// folder and the file system beneath. A file that does not exist yet is no obstacle, but a
// directory of that name is.
bool VelEditorDocument::canWrite(const QString &file)
{
    const QFileInfo target(file);
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    // The save writes a new file beside the old one: its folder, or the
    // nearest one that exists when folders are still to be made, must take it.
    QFileInfo folder(target.absolutePath());
    // Climbs to the nearest existing folder: for /a/b/c.xml with only /a present, /a/b is tried
    // first and then /a. The isRoot() test ends the climb when nothing on the way exists.
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    const QStorageInfo storage(folder.absoluteFilePath());
    // Only a volume known to be read-only counts against the file; one that QStorageInfo cannot
    // identify is left to the checks above.
    return !storage.isValid() || !storage.isReadOnly();
}

VelBookmarkModel *VelEditorDocument::model() const
{
    return m_model;
}

QUndoStack *VelEditorDocument::undoStack() const
{
    return m_undoStack;
}

// Reduces the indexes to one per row, leaves out rows with a selected ancestor, and sorts the rest
// by their path from the root. Leaving out the inner rows keeps an item from being handled twice,
// once by itself and once with its folder.
VelBookmark::List VelEditorDocument::itemsAt(const QModelIndexList &indexes) const
{
    QSet<QModelIndex> rows;
    for (const QModelIndex &index : indexes) {
        // Column 0 stands for the whole row, so selected cells of one row collapse into one entry,
        // and the parent lookup below compares like with like.
        if (index.isValid() && index.model() == m_model)
            rows.insert(index.siblingAtColumn(0));
    }
    // Row numbers up to the root give the document order without walking siblings.
    std::vector<std::pair<std::vector<int>, QModelIndex>> ordered;
    for (const QModelIndex &row : std::as_const(rows)) {
        // The path is collected from the row upwards and reversed later: row 2 inside the folder
        // at row 0 gives {2, 0}, then {0, 2}. Vectors compare element by element, so {0} sorts
        // before {0, 2}, and that before {1}.
        std::vector<int> path{row.row()};
        bool inside = false;
        for (QModelIndex p = row.parent(); p.isValid() && !inside; p = p.parent()) {
            inside = rows.contains(p);
            path.push_back(p.row());
        }
        if (inside)
            continue;
        std::reverse(path.begin(), path.end());
        ordered.emplace_back(std::move(path), row);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    VelBookmark::List items;
    for (const auto &entry : ordered)
        items.append(m_model->bookmark(entry.second));
    return items;
}

// Picks the change by column and records it as one command. A value equal to the present one
// returns true without a command, so it leaves no empty step in the history. True means that the
// column took the value; a failed save is not reported here.
bool VelEditorDocument::setField(const VelBookmark &item, int column, const QVariant &value)
{
    // Items without a parent are refused too, which covers the root and items already taken out of
    // the tree.
    if (m_readOnly || item.isNull() || item.isSeparator() || !item.hasParent())
        return false;
    // The setters need a handle that is not const. The copy refers to the same element, and the
    // lambdas hold it by reference, so they must have run before this function returns.
    VelBookmark target = item;
    std::function<void()> change;
    QString text;
    switch (column) {
    case VelBookmarkModel::NameColumn: {
        const QString name = value.toString();
        if (name == item.fullText())
            return true;
        change = [&target, name]() { target.setFullText(name); };
        text = tr("Rename", "@action:undo");
        break;
    }
    case VelBookmarkModel::LocationColumn: {
        if (item.isGroup())
            return false;
        // A QUrl is taken as it is; text, such as typed input, is parsed in tolerant mode, which
        // mends slips like an unescaped space.
        const QUrl url = value.metaType().id() == QMetaType::QUrl ? value.toUrl()
                                                                 : QUrl(value.toString(), QUrl::TolerantMode);
        if (url == item.url())
            return true;
        change = [&target, url]() { target.setUrl(url); };
        text = tr("Change Location", "@action:undo");
        break;
    }
    case VelBookmarkModel::CommentColumn: {
        const QString comment = value.toString();
        if (comment == item.description())
            return true;
        change = [&target, comment]() { target.setDescription(comment); };
        text = tr("Change Comment", "@action:undo");
        break;
    }
    default:
        return false;
    }
    auto *command = new VelEditorCommand(m_manager, text);
    // recordContent() gets the element together with the change, not after it, so that the command
    // can know the content from before.
    command->recordContent(item.internalElement(), change);
    push(command);
    return true;
}

bool VelEditorDocument::setKeywordAndTags(const VelBookmark &item, const QString &keyword, const QStringList &tags)
{
    if (m_readOnly || item.isNull() || item.isGroup() || item.isSeparator() || !item.hasParent())
        return false;
    // Compared as the handles will store them, so that no empty step is made.
    VelBookmark scratch = VelBookmark::standaloneBookmark(QString(), QUrl(), QString());
    scratch.setKeyword(keyword);
    scratch.setTags(tags);
    if (scratch.keyword() == item.keyword() && scratch.tags() == item.tags())
        return true;
    VelBookmark target = item;
    auto *command = new VelEditorCommand(m_manager, tr("Change Keyword and Tags", "@action:undo"));
    command->recordContent(item.internalElement(), [&target, keyword, tags]() {
        target.setKeyword(keyword);
        target.setTags(tags);
    });
    push(command);
    return true;
}

// addBookmark() has already put the item into the folder when placeNew() is called; placeNew()
// then only has to position it and record it.
VelBookmark VelEditorDocument::createBookmark(const VelBookmarkGroup &folder, const VelBookmark &after)
{
    if (m_readOnly)
        return VelBookmark();
    VelBookmarkGroup target = folder;
    const VelBookmark item = placeNew(target, target.addBookmark(tr("New Bookmark", "@item default title"), QUrl(), QString()),
                                      after, tr("New Bookmark", "@action:undo"));
    return item;
}

VelBookmarkGroup VelEditorDocument::createFolder(const VelBookmarkGroup &folder, const VelBookmark &after)
{
    if (m_readOnly)
        return VelBookmarkGroup();
    VelBookmarkGroup target = folder;
    const VelBookmark item =
        placeNew(target, target.createNewFolder(tr("New Folder", "@item default title")), after, tr("New Folder", "@action:undo"));
    return item.toGroup();
}

VelBookmark VelEditorDocument::createSeparator(const VelBookmarkGroup &folder, const VelBookmark &after)
{
    if (m_readOnly)
        return VelBookmark();
    VelBookmarkGroup target = folder;
    return placeNew(target, target.createNewSeparator(), after, tr("New Separator", "@action:undo"));
}

// The folder appended the new item; it goes after @p after when that is one of the folder's.
VelBookmark VelEditorDocument::placeNew(VelBookmarkGroup &folder, const VelBookmark &item, const VelBookmark &after,
                                        const QString &text)
{
    if (item.isNull())
        return item;
    // A null item moves the new one to the front. An item from another folder says nothing about a
    // place in this one, so the new item then stays at the end, where it was appended.
    if (after.isNull() || after.parentGroup() == folder)
        folder.moveBookmark(item, after);
    auto *command = new VelEditorCommand(m_manager, text);
    // Recorded only after the move, when the item stands in its final place.
    command->recordInsertion(item.internalElement());
    push(command);
    // Looked up again instead of keeping the local pointer: push() may have cleared the history
    // and deleted the command with it. openCommand() then gives null, and beginNaming() will
    // refuse the item.
    m_created = openCommand();
    m_createdItem = item.internalElement();
    return item;
}

// Copies the items into this document one after the other, each placed behind the one before, so
// that they keep their order. All of them form one step of the history.
VelBookmark::List VelEditorDocument::insertMimeData(const QMimeData *data, const VelBookmarkGroup &folder,
                                                    const VelBookmark &after, const QString &text)
{
    VelBookmark::List added;
    if (m_readOnly || !data || folder.isNull() || folder.internalElement().ownerDocument() != m_manager->internalDocument())
        return added;
    QDomDocument scratch;
    const VelBookmark::List items = VelBookmark::List::fromMimeData(data, scratch);
    auto *command = new VelEditorCommand(m_manager, text);
    VelBookmarkGroup target = folder;
    // Unlike in placeNew(), an item from another folder counts as null here, so the copies go to
    // the front.
    VelBookmark previous = after.isNull() || after.parentGroup() == folder ? after : VelBookmark();
    for (const VelBookmark &item : items) {
        if (!VelEditorCommand::isItem(item.internalElement()))
            continue;
        // A node belongs to one document, so a deep copy owned by m_document is made. It has no
        // parent until moveBookmark() places it.
        const VelBookmark copy(m_document.importNode(item.internalElement(), true).toElement());
        target.moveBookmark(copy, previous);
        command->recordInsertion(copy.internalElement());
        added.append(copy);
        previous = copy;
    }
    if (added.isEmpty()) {
        // The undo stack owns a command only once it is pushed; until then it has to be deleted
        // here.
        delete command;
        return added;
    }
    push(command);
    return added;
}

// All or nothing: one item that is foreign, detached or not an item at all makes the whole move
// impossible. moveItems() relies on this and checks nothing more for the single items.
bool VelEditorDocument::canMove(const VelBookmark::List &items, const VelBookmarkGroup &folder) const
{
    if (m_readOnly || items.isEmpty() || folder.isNull() || folder.internalElement().ownerDocument() != m_document)
        return false;
    std::vector<QDomNode> moved;
    for (const VelBookmark &item : items) {
        if (!item.hasParent() || item.internalElement().ownerDocument() != m_document
            || !VelEditorCommand::isItem(item.internalElement()))
            return false;
        moved.push_back(item.internalElement());
    }
    // A folder cannot go into itself or into a folder inside it.
    for (QDomNode n = folder.internalElement(); n.isElement(); n = n.parentNode()) {
        // QDomNode compares by identity, not by content, so two bookmarks with equal text are not
        // mistaken for each other.
        if (std::find(moved.cbegin(), moved.cend(), n) != moved.cend())
            return false;
    }
    return true;
}

bool VelEditorDocument::moveItems(const VelBookmark::List &items, const VelBookmarkGroup &folder,
                                  const VelBookmark &after)
{
    if (!canMove(items, folder))
        return false;
    VelBookmarkGroup target = folder;
    // The first moved item goes after the nearest item that stays.
    VelBookmark previous = after.isNull() || after.parentGroup() == folder ? after : VelBookmark();
    // A moved item cannot serve as its own anchor. With A B C D, moving B and C to after C steps
    // back from C over B to A; B then goes after A and C after B. If no staying item is found,
    // previous ends up null and the first item goes to the front.
    while (!previous.isNull() && items.contains(previous))
        previous = target.previous(previous);

    auto *command = new VelEditorCommand(m_manager, tr("Move", "@action:undo"));
    for (const VelBookmark &item : items) {
        // The lambda refers to item and previous by reference, and previous changes on the next
        // line, so the move has to take place within this call.
        command->recordPlacement(item.internalElement(), [&]() { target.moveBookmark(item, previous); });
        previous = item;
    }
    return push(command);
}

// Items that are detached or belong to another document are passed over and the others still
// removed. If none is left, the command stays empty and push() returns false.
bool VelEditorDocument::removeItems(const VelBookmark::List &items, const QString &text)
{
    if (m_readOnly)
        return false;
    auto *command = new VelEditorCommand(m_manager, text);
    for (const VelBookmark &item : items) {
        if (!item.hasParent() || item.internalElement().ownerDocument() != m_document)
            continue;
        // Fetched before the deletion, because a removed item no longer leads to its folder.
        VelBookmarkGroup parent = item.parentGroup();
        command->recordPlacement(item.internalElement(), [&]() { parent.deleteBookmark(item); });
    }
    return push(command);
}

// Works out the wanted order of all child nodes first, then appends again those from the first
// difference on. An order that is already right returns false and makes no step.
bool VelEditorDocument::sortFolder(const VelBookmarkGroup &folder, VelBookmarkSorter::Key key, Qt::SortOrder order)
{
    if (m_readOnly || folder.isNull() || folder.internalElement().ownerDocument() != m_document)
        return false;
    std::vector<VelBookmark> items;
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item))
        items.push_back(item);
    const QList<VelBookmark> order_ = VelBookmarkSorter::sorted(folder, key, order);
    const std::vector<VelBookmark> sorted(order_.cbegin(), order_.cend());
    // Handles are compared position by position, which shows whether sorting would move anything.
    if (sorted == items)
        return false;

    // Items take the places of items; everything else keeps its place.
    QDomElement element = folder.internalElement();
    std::vector<QDomNode> before;
    std::vector<QDomNode> after;
    std::size_t next = 0;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        before.push_back(child);
        // Item slots are filled from the sorted list in turn, while other nodes such as a title
        // keep their slot. The index is not checked, so sorted() must return as many items as the
        // folder has item nodes.
        after.push_back(VelEditorCommand::isItem(child) ? QDomNode(sorted[next++].internalElement()) : child);
    }
    std::size_t same = 0;
    // Leaves the common start alone, which keeps the command small. From title A C B to title A B
    // C, the first two nodes match, so same is 2 and only B and C are placed again.
    while (same < before.size() && before[same] == after[same])
        ++same;

    auto *command = new VelEditorCommand(m_manager, sortText(key));
    for (std::size_t i = same; i < after.size(); ++i)
        command->recordPlacement(after[i], [&]() { element.appendChild(after[i]); });
    return push(command);
}

QString VelEditorDocument::sortText(VelBookmarkSorter::Key key)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // new key; without a case of its own it would be called a sort by name.
    switch (key) {
    case VelBookmarkSorter::ByName:
        break;
    case VelBookmarkSorter::ByAddress:
        return tr("Sort by Address", "@action:undo");
    case VelBookmarkSorter::ByDateAdded:
        return tr("Sort by Date Added", "@action:undo");
    case VelBookmarkSorter::ByLastVisit:
        return tr("Sort by Last Visit", "@action:undo");
    case VelBookmarkSorter::ByVisitCount:
        return tr("Sort by Visit Count", "@action:undo");
    }
    return tr("Sort by Name", "@action:undo");
}

// The backup is read before anything is touched, so a failure leaves tree and history as they
// were. The three steps must keep their order: with title A B and a backup of title' X, the root
// holds A B title', then title', then title' X, so the root's own nodes end up ahead of the items.
bool VelEditorDocument::restoreBackup(const QString &backupFile, QString *errorString)
{
    if (m_readOnly)
        return false;
    QDomDocument backup;
    if (!VelBookmarkBackups::read(backupFile, &backup, errorString))
        return false;
    QDomElement root = m_document.documentElement();
    auto *command = new VelEditorCommand(m_manager, tr("Restore Backup", "@action:undo"));
    // The root's own content (its title, its marks) and every item, as steps
    // of one command: undone as one.
    const QDomElement backupRoot = backup.documentElement();
    command->recordContent(root, [&]() {
        const QDomNamedNodeMap attributes = root.attributes();
        // The map is live and shrinks with each removal, so it is walked from the end.
        for (int i = attributes.count() - 1; i >= 0; --i)
            root.removeAttribute(attributes.item(i).nodeName());
        const QDomNamedNodeMap restored = backupRoot.attributes();
        for (int i = 0; i < restored.count(); ++i)
            root.setAttribute(restored.item(i).nodeName(), restored.item(i).nodeValue());
        for (QDomNode child = root.firstChild(); !child.isNull();) {
            // Taken before the removal, since a node that has left its parent has no next sibling.
            // The loop over the items below does the same.
            const QDomNode next = child.nextSibling();
            if (!VelEditorCommand::isItem(child))
                root.removeChild(child);
            child = next;
        }
        for (QDomNode child = backupRoot.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!VelEditorCommand::isItem(child))
                root.appendChild(m_document.importNode(child, true));
        }
    });
    for (QDomNode child = root.firstChild(); !child.isNull();) {
        const QDomNode next = child.nextSibling();
        // Each old item is recorded as a placement of its own and not as part of the root's
        // content, which the lambda above limits to nodes that are not items.
        if (VelEditorCommand::isItem(child))
            command->recordPlacement(child, [&]() { root.removeChild(child); });
        child = next;
    }
    for (QDomNode child = backupRoot.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!VelEditorCommand::isItem(child))
            continue;
        const QDomNode copy = m_document.importNode(child, true);
        command->recordPlacement(copy, [&]() { root.appendChild(copy); });
    }
    return push(command);
}

// For each group, the values to keep are worked out first, then written to the first bookmark, and
// then the others are deleted. Groups with fewer than two members, or whose first belongs to
// another document, are skipped; the remaining groups share one command.
bool VelEditorDocument::mergeDuplicates(const QList<VelBookmark::List> &groups)
{
    if (m_readOnly)
        return false;
    auto *command = new VelEditorCommand(m_manager, tr("Merge Duplicates", "@action:undo"));
    for (const VelBookmark::List &group : groups) {
        if (group.size() < 2)
            continue;
        VelBookmark kept = group.first();
        if (kept.internalElement().ownerDocument() != m_document)
            continue;
        // The first keeps its place and name; the visits of all of them
        // count, and a description or keyword it lacks is taken from the
        // others.
        int visits = 0;
        bool anyVisits = false;
        QDateTime lastVisit;
        QDateTime added;
        QString description = kept.description();
        QString keyword = kept.keyword();
        QStringList tags = kept.tags();
        // The loop includes the kept bookmark itself, so its own visits and dates count. Visits of
        // 3 and 5 become 8, the last visit is the latest one found, and the date added the
        // earliest.
        for (const VelBookmark &item : group) {
            bool ok = false;
            visits += item.visitCount(&ok);
            anyVisits = anyVisits || ok;
            const QDateTime visited = item.lastVisited(&ok);
            if (ok && (!lastVisit.isValid() || visited > lastVisit))
                lastVisit = visited;
            const QDateTime itemAdded = item.dateAdded(&ok);
            if (ok && (!added.isValid() || itemAdded < added))
                added = itemAdded;
            if (description.isEmpty())
                description = item.description();
            if (keyword.isEmpty())
                keyword = item.keyword();
            tags += item.tags();
        }
        // Keeps the first occurrence of each tag, so those of the kept bookmark stay in front: a b
        // merged with b c gives a b c.
        tags.removeDuplicates();
        command->recordContent(kept.internalElement(), [&]() {
            if (anyVisits) {
                kept.setMetaDataItem(QStringLiteral("visit_count"), QString::number(visits));
                if (lastVisit.isValid())
                    kept.setMetaDataItem(QStringLiteral("time_visited"), QString::number(lastVisit.toSecsSinceEpoch()));
            }
            // The earliest date only fills a gap. A bookmark with a date added, in its metadata or
            // its attribute, keeps it even if a duplicate is older.
            if (added.isValid() && kept.metaDataItem(QStringLiteral("time_added")).isEmpty()
                && kept.internalElement().attribute(QStringLiteral("added")).isEmpty())
                kept.setMetaDataItem(QStringLiteral("time_added"), QString::number(added.toSecsSinceEpoch()));
            if (description != kept.description())
                kept.setDescription(description);
            if (keyword != kept.keyword())
                kept.setKeyword(keyword);
            if (tags != kept.tags())
                kept.setTags(tags);
        });
        // Starts at 1 because the first member is the one that stays.
        for (qsizetype i = 1; i < group.size(); ++i) {
            const VelBookmark item = group.at(i);
            if (!item.hasParent() || item.internalElement().ownerDocument() != m_document)
                continue;
            VelBookmarkGroup parent = item.parentGroup();
            command->recordPlacement(item.internalElement(), [&]() { parent.deleteBookmark(item); });
        }
    }
    return push(command);
}

// Success is judged by the folder the importer made, not by a result of importFile(), so a partly
// read file still gives an undoable step.
VelBookmarkGroup VelEditorDocument::importHtml(const QString &fileName, VelHtmlBookmarkImporter &importer)
{
    if (m_readOnly)
        return VelBookmarkGroup();
    importer.importFile(fileName, m_manager->root());
    const VelBookmarkGroup folder = importer.importedGroup();
    if (folder.isNull())
        return folder;
    // Everything the import made lies inside its new folder.
    auto *command = new VelEditorCommand(m_manager, tr("Import Bookmarks", "@action:undo"));
    command->recordInsertion(folder.internalElement());
    push(command);
    return folder;
}

VelBookmarkGroup VelEditorDocument::importBrowser(const QString &storeFile, VelBrowserBookmarkImporter &importer,
                                                 const QString &title)
{
    if (!importer.importFile(storeFile, m_manager->root(), title))
        return VelBookmarkGroup();
    const VelBookmarkGroup folder = importer.importedGroup();
    if (folder.isNull())
        return folder; // nothing to import: nothing to undo
    // As with HTML, the importer has already built the folder in the tree; recording that one
    // element covers all it contains.
    auto *command = new VelEditorCommand(m_manager, tr("Import Bookmarks", "@action:undo"));
    command->recordInsertion(folder.internalElement());
    push(command);
    return folder;
}

void VelEditorDocument::managerChanged()
{
    // Re-reads and merges change the document in place, and the history
    // goes on (commands check that their items are still there). Only a
    // document the manager replaced leaves the history without a tree.
    if (m_manager->internalDocument() != m_document) {
        // Switched at once, even if the history has to wait, so that the ownership checks of the
        // edit methods already go by the new tree.
        m_document = m_manager->internalDocument();
        m_historyStale = true;
    }
    // Clearing the stack now would delete the command that is still running. push(),
    // abandonNewItem() or the queued indexChanged connection finishes the job.
    if (!VelEditorCommand::running())
        dropStaleHistory();
}

// May be called at any time: it does nothing unless the history is stale and no command is
// running.
void VelEditorDocument::dropStaleHistory()
{
    if (!m_historyStale || VelEditorCommand::running())
        return;
    // Reset before clear(), whose own index change can lead back here; that call then finds
    // nothing to do. m_openCommand goes as well, as it would point to a deleted command.
    m_historyStale = false;
    m_openCommand = nullptr;
    m_undoStack->clear();
    Q_EMIT reloaded();
}

VelEditorCommand *VelEditorDocument::openCommand() const
{
    // Only the last step, not undone, can still take edits.
    const int count = m_undoStack->count();
    if (count == 0 || m_undoStack->index() != count)
        return nullptr;
    // The cast holds only while this stack contains nothing but VelEditorCommand objects, so code
    // that gets the stack from undoStack() must not push other kinds.
    return const_cast<VelEditorCommand *>(static_cast<const VelEditorCommand *>(m_undoStack->command(count - 1)));
}

// Ends any naming still going on, then marks the creation step as open for this element.
bool VelEditorDocument::beginNaming(const VelBookmark &item)
{
    finishNewItem();
    VelEditorCommand *command = openCommand();
    // Only right after its creation, which is the last step.
    if (!command || command != m_created || item.isNull() || item.internalElement() != m_createdItem)
        return false;
    command->setOpenFor(item.internalElement());
    m_openCommand = command;
    return true;
}

void VelEditorDocument::finishNewItem()
{
    // Looked up in the history, which may have dropped it meanwhile.
    for (int i = m_undoStack->count() - 1; m_openCommand && i >= 0; --i) {
        if (m_undoStack->command(i) == m_openCommand)
            m_openCommand->setOpenFor(QDomElement());
    }
    m_openCommand = nullptr;
}

bool VelEditorDocument::abandonNewItem(const VelBookmark &item)
{
    VelEditorCommand *command = openCommand();
    // Holds only if the creation is still the last step, is not undone and is open for this very
    // item.
    const bool open = command && command == m_openCommand && !item.isNull()
        && command->openFor() == item.internalElement();
    m_openCommand = nullptr;
    if (!open)
        return false;
    command->setOpenFor(QDomElement());
    // Undone and gone: nothing to redo of an item the user gave up. The
    // stack drops an obsolete command without undoing it.
    command->undo();
    command->setObsolete(true);
    // The changes are already taken back, so this call only deletes the obsolete command and moves
    // the index. Without setObsolete() before it, undo() would run a second time.
    m_undoStack->undo();
    dropStaleHistory();
    return true;
}

// Takes ownership of the command: an empty one is deleted, any other goes to the stack. Callers
// must not use the pointer afterwards, as the history may have been cleared along with it.
bool VelEditorDocument::push(VelEditorCommand *command)
{
    if (command->isEmpty()) {
        delete command;
        return false;
    }
    bool saveFailed = false;
    // QUndoStack::push() runs the command at once, so an error from its save arrives during that
    // call. The lambda writes to a local variable, so the connection must be cut before this
    // function returns.
    const QMetaObject::Connection failure =
        connect(m_manager, &VelBookmarkManager::error, this, [&saveFailed] { saveFailed = true; });
    m_undoStack->push(command);
    disconnect(failure);
    // A save that merged another program's change, or that failed and had
    // the file read again, replaced the document: the history, this command
    // included, refers to a tree that is gone.
    dropStaleHistory();
    if (!saveFailed)
        Q_EMIT editSaved();
    return !saveFailed;
    return true;
}
