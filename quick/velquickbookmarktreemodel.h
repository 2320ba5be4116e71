#ifndef VELQUICKBOOKMARKTREEMODEL_H
#define VELQUICKBOOKMARKTREEMODEL_H

#include "velbookmarksquick_export.h"

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

class VelBookmarkModel;
#include "velquickbookmarkmanager.h"

/**
 * @brief The whole bookmark tree for Qt Quick's TreeView: `BookmarkTreeModel` in QML.
 *
 * VelBookmarkModel of the manager's document in one column, with the roles
 * title, url, address, iconName, iconSource, isFolder, isSeparator,
 * description, visitCount, lastVisit and siteIcon (the file of the
 * bookmark's site icon in VelBookmarkIconCache, empty without one; iconSource
 * is that file then). Writing title, url or description
 * from a delegate (`model.title = text`) edits the item and saves, as the
 * item model does; so do drops. A change of one folder updates only that
 * folder's rows, so a TreeView keeps its expanded folders.
 *
 * \code
 * TreeView {
 *     model: BookmarkTreeModel { manager: bookmarks }
 *     delegate: TreeViewDelegate { text: model.title }
 * }
 * \endcode
 */
class VelQuickBookmarkTreeModelPrivate;

class VELBOOKMARKSQUICK_EXPORT VelQuickBookmarkTreeModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BookmarkTreeModel)
    Q_PROPERTY(VelQuickBookmarkManager *manager READ manager WRITE setManager NOTIFY managerChanged)
public:
    explicit VelQuickBookmarkTreeModel(QObject *parent = nullptr);
    ~VelQuickBookmarkTreeModel() override;

    VelQuickBookmarkManager *manager() const;
    void setManager(VelQuickBookmarkManager *manager);

    /// The row of the item at @p address, or an invalid index.
    Q_INVOKABLE QModelIndex indexForAddress(const QString &address) const;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void managerChanged();

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    void rebuild();

    // Ours, beside QObject's own d_ptr that Qt's private data lives in.
    Q_DECLARE_PRIVATE(VelQuickBookmarkTreeModel)
    std::unique_ptr<VelQuickBookmarkTreeModelPrivate> d_ptr;
};

#endif
