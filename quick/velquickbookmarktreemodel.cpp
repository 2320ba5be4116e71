/*
 * Shows a manager's bookmark tree to QML through a proxy over the library's item model, in
 * document order and with one column. Each change of manager or path makes a new source model.
 * Reads of the shared QML roles go to the item itself, while edits are translated into the source
 * column that holds the value.
 */
#include "velquickbookmarktreemodel.h"

#include "velquickbookmarkmanager.h"
#include "velquickbookmarkroles_p.h"

#include "velbookmarkmodel.h"

#include <QPointer>

class VelQuickBookmarkTreeModelPrivate
{
public:
    QPointer<VelQuickBookmarkManager> manager;
    // Owned here, as setSourceModel() takes no ownership. Null until the first rebuild().
    std::unique_ptr<VelBookmarkModel> source;
    QMetaObject::Connection pathConnection;
};

VelQuickBookmarkTreeModel::VelQuickBookmarkTreeModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , d_ptr(std::make_unique<VelQuickBookmarkTreeModelPrivate>())
{
    // The document's order, never sorted.
    setDynamicSortFilter(false);
}

VelQuickBookmarkTreeModel::~VelQuickBookmarkTreeModel()
{
    // The source is destroyed with the private object, before the proxy base class, so the proxy
    // has to let go of it first.
    setSourceModel(nullptr);
}

VelQuickBookmarkManager *VelQuickBookmarkTreeModel::manager() const
{
    Q_D(const VelQuickBookmarkTreeModel);
    return d->manager;
}

void VelQuickBookmarkTreeModel::setManager(VelQuickBookmarkManager *manager)
{
    Q_D(VelQuickBookmarkTreeModel);
    if (manager == d->manager)
        return;
    disconnect(d->pathConnection);
    d->manager = manager;
    if (manager)
        d->pathConnection = connect(manager, &VelQuickBookmarkManager::pathChanged, this, &VelQuickBookmarkTreeModel::rebuild);
    // Runs before managerChanged(), so that a handler finds the new tree in place.
    rebuild();
    Q_EMIT managerChanged();
}

void VelQuickBookmarkTreeModel::rebuild()
{
    Q_D(VelQuickBookmarkTreeModel);
    // The item model is bound to one file's manager for its life.
    std::unique_ptr<VelBookmarkModel> old = std::move(d->source);
    d->source = std::make_unique<VelBookmarkModel>(d->manager ? d->manager->manager() : nullptr);
    setSourceModel(d->source.get());
}

QModelIndex VelQuickBookmarkTreeModel::indexForAddress(const QString &address) const
{
    Q_D(const VelQuickBookmarkTreeModel);
    // The address is checked before the source model sees it. A malformed one gives an invalid
    // index, as does any address before a source model exists.
    if (!d->source || !VelQuickBookmarkRoles::isWellFormedAddress(address))
        return QModelIndex();
    return mapFromSource(d->source->indexForAddress(address));
}

QVariant VelQuickBookmarkTreeModel::data(const QModelIndex &index, int role) const
{
    Q_D(const VelQuickBookmarkTreeModel);
    // Roles below TitleRole, such as Qt::DisplayRole, are answered by the source model through the
    // proxy. From TitleRole up the number is one of the shared QML roles.
    if (role < VelQuickBookmarkRoles::TitleRole || !index.isValid())
        return QSortFilterProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    return VelQuickBookmarkRoles::data(d->source->bookmark(source),
                                       source.data(VelBookmarkModel::AddressRole).toString(), role);
}

// Each role that can be edited is mapped to a source column and written there as Qt::EditRole;
// UrlRole, for example, becomes LocationColumn. The other roles are refused.
bool VelQuickBookmarkTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_D(VelQuickBookmarkTreeModel);
    int column = -1;
    switch (role) {
    case Qt::EditRole:
    case VelQuickBookmarkRoles::TitleRole:
        column = VelBookmarkModel::NameColumn;
        break;
    case VelQuickBookmarkRoles::UrlRole:
        // An empty URL would leave a bookmark that opens nothing.
        if (value.toUrl().isEmpty() && value.toString().isEmpty())
            return false;
        column = VelBookmarkModel::LocationColumn;
        break;
    case VelQuickBookmarkRoles::DescriptionRole:
        column = VelBookmarkModel::CommentColumn;
        break;
    default:
        return false;
    }
    const QModelIndex source = mapToSource(index);
    if (!source.isValid())
        return false;
    // The other columns are filtered out of the proxy, so the sibling is taken from the source
    // index.
    return d->source->setData(source.siblingAtColumn(column), value, Qt::EditRole);
}

QHash<int, QByteArray> VelQuickBookmarkTreeModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    const QHash<int, QByteArray> own = VelQuickBookmarkRoles::roleNames();
    // The proxy's names come first, so a shared role with the same number replaces the name it
    // finds there.
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        names.insert(it.key(), it.value());
    // The item model's own names for these would shadow ours.
    names.remove(VelBookmarkModel::AddressRole);
    names.remove(VelBookmarkModel::IconNameRole);
    return names;
}

// Leaves the name column alone in the proxy; the other values reach QML as roles.
bool VelQuickBookmarkTreeModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    return sourceColumn == VelBookmarkModel::NameColumn;
}
