/*
 * Fills a flat list model with the bookmarks that a query finds in one manager's tree. Setting the
 * manager, or a change of its path, builds a new search object. A new query or limit searches at
 * once, while edits of the tree start a zero timer that ends in the same refresh. That refresh
 * replaces the rows and their addresses together inside a model reset, and the read methods answer
 * from those two lists.
 */
#include "velquickbookmarksearchmodel.h"

#include "velquickbookmarkroles_p.h"

#include "velbookmarkmanager.h"
#include "velbookmarksearch.h"

#include <QPointer>
#include <QTimer>

#include <vector>

namespace
{
enum Role { KeywordRole = VelQuickBookmarkRoles::LastVisitRole + 1, TagsRole };
}

class VelQuickBookmarkSearchModelPrivate
{
public:
    explicit VelQuickBookmarkSearchModelPrivate(VelQuickBookmarkSearchModel *model)
        : q(model)
    {
        // One search per burst of changes, at the next turn of the event loop.
        pending.setSingleShot(true);
        pending.setInterval(0);
        QObject::connect(&pending, &QTimer::timeout, q, [this] { refresh(); });
    }

    // A search over the manager's current tree: a new path is a new one.
    void attach()
    {
        // Destroying the old search ends its connection too, so a tree that is no longer shown
        // can't start the timer. Without a manager the pointer stays null and the refresh below
        // empties the model.
        search.reset();
        VelBookmarkManager *bookmarks = manager ? manager->manager() : nullptr;
        if (bookmarks) {
            search = std::make_unique<VelBookmarkSearch>(bookmarks);
            QObject::connect(search.get(), &VelBookmarkSearch::updated, q, [this] { pending.start(); });
        }
        refresh();
    }

    void refresh()
    {
        // This search covers whatever change was waiting, so the queued one is dropped. An active
        // timer thus means that the rows are out of date, which ensureUpToDate() relies on.
        pending.stop();
        const int oldCount = int(rows.size());
        // Both lists change between the begin and end calls, so that a view does not read a row
        // whose address is not there yet.
        q->beginResetModel();
        rows.clear();
        addresses.clear();
        if (search) {
            const QList<VelBookmark> found = search->search(query, limit);
            rows.assign(found.cbegin(), found.cend());
            addresses.reserve(rows.size());
            for (const VelBookmark &item : std::as_const(rows))
                addresses.push_back(item.address());
        }
        q->endResetModel();
        // Sent after the reset has ended, so that handlers read the new rows. Going from 20 rows
        // to 20 others sends refreshed() alone; going from 20 to 3 sends both.
        if (int(rows.size()) != oldCount)
            Q_EMIT q->countChanged();
        Q_EMIT q->refreshed();
    }

    VelQuickBookmarkSearchModel *q;
    // Not owned; becomes null by itself when the manager is destroyed.
    QPointer<VelQuickBookmarkManager> manager;
    QMetaObject::Connection pathConnection;
    std::unique_ptr<VelBookmarkSearch> search;
    QString query;
    int limit = 20;
    std::vector<VelBookmark> rows;
    // Same length and order as rows: addresses[i] belongs to rows[i]. Filled once per refresh, so
    // that data() and get() need not ask the item for it.
    std::vector<QString> addresses;
    QTimer pending;
};

VelQuickBookmarkSearchModel::VelQuickBookmarkSearchModel(QObject *parent)
    : QAbstractListModel(parent)
    , d_ptr(std::make_unique<VelQuickBookmarkSearchModelPrivate>(this))
{
}

VelQuickBookmarkSearchModel::~VelQuickBookmarkSearchModel() = default;

VelQuickBookmarkManager *VelQuickBookmarkSearchModel::manager() const
{
    Q_D(const VelQuickBookmarkSearchModel);
    return d->manager;
}

void VelQuickBookmarkSearchModel::setManager(VelQuickBookmarkManager *manager)
{
    Q_D(VelQuickBookmarkSearchModel);
    if (manager == d->manager)
        return;
    disconnect(d->pathConnection);
    d->manager = manager;
    if (manager)
        d->pathConnection = connect(manager, &VelQuickBookmarkManager::pathChanged, this, [d] { d->attach(); });
    d->attach();
    Q_EMIT managerChanged();
}

QString VelQuickBookmarkSearchModel::query() const
{
    Q_D(const VelQuickBookmarkSearchModel);
    return d->query;
}

// The search runs before queryChanged(), so a handler of that signal finds the rows of the new
// query. With no manager yet the text is just kept, and attach() searches for it later.
void VelQuickBookmarkSearchModel::setQuery(const QString &query)
{
    Q_D(VelQuickBookmarkSearchModel);
    if (query == d->query)
        return;
    d->query = query;
    d->refresh();
    Q_EMIT queryChanged();
}

int VelQuickBookmarkSearchModel::limit() const
{
    Q_D(const VelQuickBookmarkSearchModel);
    return d->limit;
}

void VelQuickBookmarkSearchModel::setLimit(int limit)
{
    Q_D(VelQuickBookmarkSearchModel);
    if (limit == d->limit)
        return;
    d->limit = limit;
    d->refresh();
    Q_EMIT limitChanged();
}

int VelQuickBookmarkSearchModel::count() const
{
    Q_D(const VelQuickBookmarkSearchModel);
    return int(d->rows.size());
}

QVariantMap VelQuickBookmarkSearchModel::get(int row) const
{
    Q_D(const VelQuickBookmarkSearchModel);
    // QML may pass a number that is no row, such as -1 for no current item. With 3 rows, 0 to 2
    // pass and other numbers give an empty map.
    if (row < 0 || row >= int(d->rows.size()))
        return {};
    const VelBookmark &item = d->rows[std::size_t(row)];
    QVariantMap map = VelQuickBookmarkRoles::toMap(item, d->addresses[std::size_t(row)]);
    map.insert(QStringLiteral("keyword"), item.keyword());
    map.insert(QStringLiteral("tags"), item.tags());
    return map;
}

QUrl VelQuickBookmarkSearchModel::resolveKeyword(const QString &text) const
{
    Q_D(const VelQuickBookmarkSearchModel);
    return d->search ? d->search->resolveKeyword(text) : QUrl();
}

void VelQuickBookmarkSearchModel::ensureUpToDate()
{
    Q_D(VelQuickBookmarkSearchModel);
    if (d->pending.isActive())
        d->refresh();
}

int VelQuickBookmarkSearchModel::rowCount(const QModelIndex &parent) const
{
    Q_D(const VelQuickBookmarkSearchModel);
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant VelQuickBookmarkSearchModel::data(const QModelIndex &index, int role) const
{
    Q_D(const VelQuickBookmarkSearchModel);
    // Also refuses an index of another model or past the last row, which matters because the
    // vector access below checks no range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VelBookmark &item = d->rows[std::size_t(index.row())];
    switch (role) {
    case KeywordRole:
        return item.keyword();
    case TagsRole:
        return item.tags();
    default:
        return VelQuickBookmarkRoles::data(item, d->addresses[std::size_t(index.row())], role);
    }
}

QHash<int, QByteArray> VelQuickBookmarkSearchModel::roleNames() const
{
    QHash<int, QByteArray> names = VelQuickBookmarkRoles::roleNames();
    names.insert(KeywordRole, QByteArrayLiteral("keyword"));
    names.insert(TagsRole, QByteArrayLiteral("tags"));
    return names;
}
