/*
 * Shows the direct children of one bookmark folder as a flat list, one row per DOM element in
 * document order. A change reported by the manager leads to refresh(), at once or through a timer,
 * which turns the difference between the rows and the document into row signals. A new manager,
 * folder address or file path leads to reset(), which drops the rows and reads again. Both end in
 * announce(). The public methods answer from the stored rows, which lag behind the document while
 * the timer is pending.
 */
#include "velquickbookmarkfoldermodel.h"

#include "velquickbookmarkmanager.h"
#include "velquickbookmarkroles_p.h"

#include "velbookmarkgroup.h"

#include <QDomElement>
#include <QTimer>

#include <algorithm>

#include <vector>

// Keeps the rows as QDomElement handles, which share the document's nodes and compare by node, not
// by content. An element that moved is therefore still the same row, and two bookmarks with equal
// text are different rows.
class VelQuickBookmarkFolderModelPrivate
{
public:
    explicit VelQuickBookmarkFolderModelPrivate(VelQuickBookmarkFolderModel *model)
        : q(model)
    {
        // One update per burst of changes, at the next turn of the event loop.
        pending.setSingleShot(true);
        pending.setInterval(0);
        QObject::connect(&pending, &QTimer::timeout, q, [this] { refresh(); });
    }

    // Whether a change of the folder at @p changed can touch this folder:
    // the folder itself or one above it (which may have moved or removed it).
    bool concerns(const QString &changed) const
    {
        // For the address "/2/1", changes at "/2" and "/2/1" count, but one at "/2/1/0" does not.
        // The added slash keeps "/2" from matching "/20/1". An empty address concerns every
        // folder.
        return changed.isEmpty() || changed == address || address.startsWith(changed + QLatin1Char('/'));
    }

    // Resolves the address anew on each call. Without a manager, or when the address does not lead
    // to a folder, found is false and the list empty; an empty folder also gives no rows, but
    // found is true.
    std::vector<QDomElement> readFolder(bool *found) const
    {
        std::vector<QDomElement> result;
        const VelBookmark folder = manager ? VelQuickBookmarkRoles::resolve(manager->manager(), address) : VelBookmark();
        *found = folder.isGroup();
        if (!*found)
            return result;
        const VelBookmarkGroup group = folder.toGroup();
        for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item))
            result.push_back(item.internalElement());
        return result;
    }

    void reset()
    {
        pending.stop();
        // Count and validity are taken before readFolder() overwrites them, for announce() to
        // compare with.
        const int oldCount = int(items.size());
        const bool wasValid = valid;
        q->beginResetModel();
        items = readFolder(&valid);
        q->endResetModel();
        announce(oldCount, wasValid);
    }

    void refresh()
    {
        // The read below covers whatever change the timer was waiting to apply.
        pending.stop();
        const int oldCount = int(items.size());
        const bool wasValid = valid;
        const std::vector<QDomElement> fresh = readFolder(&valid);

        // Rows whose element is gone, last first.
        for (int i = oldCount - 1; i >= 0; --i) {
            // Going downwards, an erase shifts only rows already checked, so the indexes still to
            // come stay right.
            if (std::find(fresh.cbegin(), fresh.cend(), items[std::size_t(i)]) == fresh.cend()) {
                q->beginRemoveRows(QModelIndex(), i, i);
                items.erase(items.begin() + i);
                q->endRemoveRows();
            }
        }
        // Then, position by position, a new element gets a new row and a row
        // that stays is moved to where the document has it. An item moved
        // down the folder is moved itself, not the ones it passed.
        for (std::size_t j = 0; j < fresh.size(); ++j) {
            // Rows before j already match the document, so the searches below start at j. Once the
            // loop ends, the rows equal the fresh list.
            if (j < items.size() && items[j] == fresh[j])
                continue;
            const auto found = std::find(items.cbegin() + std::ptrdiff_t(j), items.cend(), fresh[j]);
            if (found == items.cend()) {
                q->beginInsertRows(QModelIndex(), int(j), int(j));
                items.insert(items.begin() + std::ptrdiff_t(j), fresh[j]);
                q->endInsertRows();
                continue;
            }
            // Tells an item moved down from one moved up. With rows A B C D and document B C A D,
            // A belongs at k = 2 and B C follow it in order, so A moves from 0 to 2 in one step.
            // With document D A B C, k is 1 but D is not the row after A, so D is moved from 3 to
            // 0 instead. The test k < items.size() keeps std::equal inside the rows.
            const auto target = std::find(fresh.cbegin() + std::ptrdiff_t(j), fresh.cend(), items[j]);
            const std::size_t k = std::size_t(target - fresh.cbegin());
            const bool passedInOrder = target != fresh.cend() && k < items.size()
                && std::equal(fresh.cbegin() + std::ptrdiff_t(j), fresh.cbegin() + std::ptrdiff_t(k),
                              items.cbegin() + std::ptrdiff_t(j) + 1);
            if (passedInOrder) {
                moveRow(int(j), int(k));
            } else {
                moveRow(int(found - items.cbegin()), int(j));
            }
        }
        // Titles, URLs and icons of the rows that stayed may have changed too.
        if (!items.empty())
            Q_EMIT q->dataChanged(q->index(0), q->index(int(items.size()) - 1));
        announce(oldCount, wasValid);
    }

    // Here "to" is the row's final index. Moving row 0 to index 2 passes 3 to beginMoveRows(),
    // while moving row 3 to 0 passes 0. The insert can use the final index directly, since the row
    // has been erased by then.
    void moveRow(int from, int to)
    {
        // Qt counts the destination before the row leaves its place.
        q->beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        const QDomElement moved = items[std::size_t(from)];
        items.erase(items.begin() + from);
        items.insert(items.begin() + to, moved);
        q->endMoveRows();
    }

    // Runs after the rows are in place, so handlers see the new state. One row added and one
    // removed leave the count equal and send no countChanged; refreshed is sent even if nothing
    // differs.
    void announce(int oldCount, bool wasValid)
    {
        if (int(items.size()) != oldCount)
            Q_EMIT q->countChanged();
        if (valid != wasValid)
            Q_EMIT q->validChanged();
        Q_EMIT q->refreshed();
    }

    // A row out of range gives a null bookmark, which get() and data() turn into an empty result.
    VelBookmark item(int row) const
    {
        if (row < 0 || std::size_t(row) >= items.size())
            return VelBookmark();
        return VelBookmark(items[std::size_t(row)]);
    }

    // The row number doubles as the child's position: row 3 of folder "/2" is "/2/3". This holds
    // because the rows keep document order and leave out no child.
    QString addressOf(int row) const
    {
        return address + QLatin1Char('/') + QString::number(row);
    }

    VelQuickBookmarkFolderModel *q;
    // Becomes null by itself when the manager is destroyed, and readFolder() then finds no folder.
    QPointer<VelQuickBookmarkManager> manager;
    QMetaObject::Connection changedConnection;
    QMetaObject::Connection pathConnection;
    QString address;
    std::vector<QDomElement> items;
    // Whether the last read found a folder at the address.
    bool valid = false;
    QTimer pending;
};

VelQuickBookmarkFolderModel::VelQuickBookmarkFolderModel(QObject *parent)
    : QAbstractListModel(parent)
    , d_ptr(std::make_unique<VelQuickBookmarkFolderModelPrivate>(this))
{
}

// Defaulted here, where the private class is complete, as the unique_ptr needs for deleting it.
VelQuickBookmarkFolderModel::~VelQuickBookmarkFolderModel() = default;

VelQuickBookmarkManager *VelQuickBookmarkFolderModel::manager() const
{
    Q_D(const VelQuickBookmarkFolderModel);
    return d->manager;
}

void VelQuickBookmarkFolderModel::setManager(VelQuickBookmarkManager *manager)
{
    Q_D(VelQuickBookmarkFolderModel);
    if (manager == d->manager)
        return;
    // Cut first, so that the previous manager can no longer refresh or reset this model.
    disconnect(d->changedConnection);
    disconnect(d->pathConnection);
    d->manager = manager;
    if (manager) {
        d->changedConnection =
            connect(manager, &VelQuickBookmarkManager::changed, this, [d](const QString &address) {
                if (!d->concerns(address))
                    return;
                // The caller of an edit reads the model next; changes from
                // elsewhere come in bursts and are applied once.
                if (d->manager->isAnnouncingOwnEdit())
                    d->refresh();
                else
                    d->pending.start();
            });
        // Another file: nothing of the old rows is left.
        d->pathConnection = connect(manager, &VelQuickBookmarkManager::pathChanged, this, [d] { d->reset(); });
    }
    // Also runs for a null manager, which empties the rows. The signal follows, so its handlers
    // already read the new content.
    d->reset();
    Q_EMIT managerChanged();
}

QString VelQuickBookmarkFolderModel::folderAddress() const
{
    Q_D(const VelQuickBookmarkFolderModel);
    return d->address;
}

void VelQuickBookmarkFolderModel::setFolderAddress(const QString &address)
{
    Q_D(VelQuickBookmarkFolderModel);
    if (address == d->address)
        return;
    // Set before the reset, because readFolder() resolves the stored address.
    d->address = address;
    d->reset();
    Q_EMIT folderAddressChanged();
}

bool VelQuickBookmarkFolderModel::isValid() const
{
    Q_D(const VelQuickBookmarkFolderModel);
    return d->valid;
}

int VelQuickBookmarkFolderModel::count() const
{
    Q_D(const VelQuickBookmarkFolderModel);
    return int(d->items.size());
}

QVariantMap VelQuickBookmarkFolderModel::get(int row) const
{
    Q_D(const VelQuickBookmarkFolderModel);
    const VelBookmark item = d->item(row);
    if (item.isNull())
        return QVariantMap();
    return VelQuickBookmarkRoles::toMap(item, d->addressOf(row));
}

// Applies a waiting change now instead of at the next turn of the event loop, for a caller that
// needs rows and addresses to match the document at once.
void VelQuickBookmarkFolderModel::ensureUpToDate()
{
    Q_D(VelQuickBookmarkFolderModel);
    if (d->pending.isActive())
        d->refresh();
}

int VelQuickBookmarkFolderModel::rowCount(const QModelIndex &parent) const
{
    Q_D(const VelQuickBookmarkFolderModel);
    // A valid parent is one of the rows, and rows have no children in a flat list, not even those
    // that are folders.
    return parent.isValid() ? 0 : int(d->items.size());
}

QVariant VelQuickBookmarkFolderModel::data(const QModelIndex &index, int role) const
{
    Q_D(const VelQuickBookmarkFolderModel);
    const VelBookmark item = d->item(index.row());
    if (!index.isValid() || item.isNull())
        return QVariant();
    // Views that know only Qt's standard role get the title.
    if (role == Qt::DisplayRole)
        role = VelQuickBookmarkRoles::TitleRole;
    return VelQuickBookmarkRoles::data(item, d->addressOf(index.row()), role);
}

QHash<int, QByteArray> VelQuickBookmarkFolderModel::roleNames() const
{
    QHash<int, QByteArray> names = VelQuickBookmarkRoles::roleNames();
    names.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
    return names;
}
