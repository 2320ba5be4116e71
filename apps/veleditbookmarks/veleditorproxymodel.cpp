/*
 * Stands between the document's bookmark model and the tree view: what the view reads is filtered
 * and dressed up on the way out, and what it writes is turned into calls on the document.
 * Filtering looks up a row's position in the search's index and tests the words there; the
 * positions are cached by source node in m_places and thrown away when the search updates or rows
 * go. mimeData() notes which items a drag carries, so that canDropMimeData() and dropMimeData()
 * can recognise that drag by its data object and move the items instead of decoding copies. Both
 * get their target from dropPlace().
 */
#include "veleditorproxymodel.h"
#include "veleditordocument.h"

#include "velbookmarkicons.h"
#include "velbookmarkmodel.h"
#include "velbookmarksearch.h"
#include "velbookmarktitle.h"

#include <QMimeData>

VelEditorProxyModel::VelEditorProxyModel(VelEditorDocument *document, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_document(document)
    , m_search(new VelBookmarkSearch(document->manager(), this))
{
    // Folders are searched along with bookmarks, so a folder can match by its own title; recursive
    // filtering then keeps the ancestors of a matching row.
    m_search->setFields(VelBookmarkSearch::TitleField | VelBookmarkSearch::UrlField | VelBookmarkSearch::KeywordField);
    m_search->setIncludeFolders(true);
    setRecursiveFilteringEnabled(true);
    setSourceModel(document->model());
    // Every edit is announced through the manager, after the model changed
    // its rows: the rows are filtered again against the search's new answer.
    connect(m_search, &VelBookmarkSearch::updated, this, [this]() {
        // A place is a position in the search's index, so an update can make any of them point at
        // another item. They have to go before invalidateFilter(), which asks filterAcceptsRow()
        // again. With an empty filter that call is spared, since every row is accepted anyway.
        m_places.clear();
        if (!m_filter.isEmpty())
            invalidateFilter();
    });
    // Rows that go take their nodes with them; a node's place is asked again.
    const QAbstractItemModel *model = document->model();
    // The keys are bare node addresses: once a node is freed, a new one may get the same address
    // and would inherit the old node's place.
    const auto forget = [this] { m_places.clear(); };
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(model, &QAbstractItemModel::modelReset, this, forget);
}

VelEditorProxyModel::~VelEditorProxyModel() = default;

void VelEditorProxyModel::setFilterText(const QString &text)
{
    if (text == m_filter)
        return;
    m_filter = text;
    invalidateFilter();
}

QString VelEditorProxyModel::filterText() const
{
    return m_filter;
}

bool VelEditorProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Answered before the cache is touched, so no place is looked up until there is a filter.
    if (m_filter.isEmpty())
        return true;
    const VelBookmarkModel *model = m_document->model();
    const QModelIndex name = model->index(sourceRow, VelBookmarkModel::NameColumn, sourceParent);
    auto place = m_places.constFind(name.internalPointer());
    // On a miss the bookmark is fetched once and the answer kept, whatever it is; later keystrokes
    // find it by the node's address.
    if (place == m_places.cend())
        place = m_places.insert(name.internalPointer(), m_search->indexOf(model->bookmark(name)));
    return m_search->matchesAt(*place, m_filter);
}

// With source rows A, B, C and B filtered out, the view shows A at 0 and C at 1. A drop at row 1
// maps to C, source row 2, so the item goes after B. A drop at row 0 gives a null item, which
// means the front; row -1, a drop on the folder itself, goes after C.
std::pair<VelBookmarkGroup, VelBookmark> VelEditorProxyModel::dropPlace(int row, const QModelIndex &parent) const
{
    // Children belong to column 0, while the view may report a drop over any column of the
    // folder's row.
    const QModelIndex folderIndex = mapToSource(parent.isValid() ? parent.siblingAtColumn(0) : parent);
    const VelBookmarkModel *model = m_document->model();
    // Anything but a folder yields a null pair, which canDropMimeData() takes as a refusal.
    const VelBookmark folder = model->bookmark(folderIndex);
    if (!folder.isGroup())
        return {};
    // Before the row shown there, that is after the item just before it in
    // the folder, shown or not; past the last row, at the end.
    int sourceRow = model->rowCount(folderIndex);
    if (row >= 0 && row < rowCount(parent))
        sourceRow = mapToSource(index(row, 0, parent)).row();
    const VelBookmark after = sourceRow > 0 ? model->bookmark(model->index(sourceRow - 1, 0, folderIndex)) : VelBookmark();
    return {folder.toGroup(), after};
}

QVariant VelEditorProxyModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole && index.column() == VelBookmarkModel::NameColumn) {
        const VelBookmark item = QSortFilterProxyModel::data(index, VelBookmarkModel::BookmarkRole).value<VelBookmark>();
        // The model's own tooltip comes first. If it is empty it is removed again below, so that
        // the text does not begin with a blank line.
        QStringList lines{QSortFilterProxyModel::data(index, role).toString()};
        const QString keyword = item.keyword();
        if (!keyword.isEmpty())
            lines.append(tr("Keyword: %1", "@info:tooltip").arg(keyword));
        const QStringList tags = item.tags();
        if (!tags.isEmpty())
            lines.append(tr("Tags: %1", "@info:tooltip").arg(tags.join(QLatin1String(", "))));
        lines.removeAll(QString());
        return lines.join(QLatin1Char('\n'));
    }
    if (index.column() == VelBookmarkModel::NameColumn && (role == Qt::DisplayRole || role == Qt::DecorationRole)) {
        const VelBookmark item = QSortFilterProxyModel::data(index, VelBookmarkModel::BookmarkRole).value<VelBookmark>();
        if (role == Qt::DecorationRole)
            return VelBookmarkIcons::forBookmark(item);
        const QVariant text = QSortFilterProxyModel::data(index, role);
        if (!item.isSeparator() && VelBookmarkTitle::isBlank(text.toString()))
            return VelBookmarkTitle::fullText(item);
        return text;
    }
    return QSortFilterProxyModel::data(index, role);
}

Qt::ItemFlags VelEditorProxyModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
    // Dragging stays possible, since the other flags are kept.
    return m_document->isReadOnly() ? flags & ~(Qt::ItemIsEditable | Qt::ItemIsDropEnabled) : flags;
}

bool VelEditorProxyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() has already taken the editable flag away in a read-only document, so this one test
    // covers both cases.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QModelIndex source = mapToSource(index);
    return m_document->setField(m_document->model()->bookmark(source), source.column(), value);
}

QMimeData *VelEditorProxyModel::mimeData(const QModelIndexList &indexes) const
{
    QMimeData *data = QSortFilterProxyModel::mimeData(indexes);
    QModelIndexList sources;
    for (const QModelIndex &index : indexes)
        sources.append(mapToSource(index));
    // Qt deletes the data when the drag is over; the guarded pointer then turns null and matches
    // no later drop.
    m_drag = data;
    m_dragged = data ? m_document->itemsAt(sources) : VelBookmark::List();
    return data;
}

bool VelEditorProxyModel::isOwnMove(const QMimeData *data, Qt::DropAction action) const
{
    // Compared by object, not by content: a drag from another window or program carries other data
    // and is decoded, even if it holds the same bookmarks.
    return action == Qt::MoveAction && data && data == m_drag.data();
}

bool VelEditorProxyModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                          const QModelIndex &parent) const
{
    Q_UNUSED(column)
    if (m_document->isReadOnly() || !data || (action != Qt::CopyAction && action != Qt::MoveAction))
        return false;
    const auto [folder, after] = dropPlace(row, parent);
    if (folder.isNull())
        return false;
    // For a move within the tree the document decides whether these items may go into that folder;
    // data from elsewhere just has to be decodable.
    if (isOwnMove(data, action))
        return m_document->canMove(m_dragged, folder);
    return VelBookmark::List::canDecode(data);
}

bool VelEditorProxyModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    // Asked again here, so that a drop is judged by the state at this moment. It also guarantees a
    // real folder for the code below.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const auto [folder, after] = dropPlace(row, parent);
    if (isOwnMove(data, action)) {
        m_document->moveItems(m_dragged, folder, after);
        return true;
    }
    return !m_document->insertMimeData(data, folder, after, tr("Drop", "@action:undo")).isEmpty();
}
