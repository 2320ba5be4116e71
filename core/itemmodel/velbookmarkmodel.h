#ifndef VELBOOKMARKMODEL_H
#define VELBOOKMARKMODEL_H

#include "velbookmarks_export.h"
#include "velbookmark.h"

#include <QAbstractItemModel>

#include <memory>

class VelBookmarkManager;
class VelBookmarkModelPrivate;

/**
 * @brief A tree model over the bookmark document of a VelBookmarkManager.
 *
 * Every folder, bookmark and separator is one row, in document order, below
 * the row of its folder; the root folder is the invisible root of the model.
 * The columns show the name, the location and the comment and, when
 * setVisitColumnsVisible() is on, the visit count and the time of the last
 * visit that the manager records.
 *
 * Editing a cell writes through the item's handle and then calls
 * VelBookmarkManager::emitChanged() for the folder that holds the item, so the
 * file is saved and other views follow. Rows can be dragged and dropped: the
 * transfer data is that of VelBookmark::List; a move inside the same model
 * moves the elements, anything else dropped (another view's bookmarks,
 * another program's URL list) is added as new items.
 *
 * The model follows the manager's changed() signal. A change of one folder
 * updates only that folder's rows (and those of its visited subfolders) with
 * row insertions, removals and layout changes, so views keep the selection
 * and the expansion of every item that is still there. When the manager
 * replaces its document, after re-reading the file, the model is reset.
 *
 * Folders are read when a view first asks for their rows; from then on row
 * and parent lookups take constant time, also for very large folders.
 *
 * \code
 * auto *model = new VelBookmarkModel(manager, this);
 * auto *view = new QTreeView(this);
 * view->setModel(model);
 * view->setDragDropMode(QAbstractItemView::DragDrop);
 * view->setDefaultDropAction(Qt::MoveAction);
 * // Open the top-level folders that are stored open.
 * for (int row = 0; row < model->rowCount(); ++row) {
 *     const QModelIndex folder = model->index(row, 0);
 *     view->setExpanded(folder, folder.data(VelBookmarkModel::IsOpenRole).toBool());
 * }
 * \endcode
 *
 * @warning The model never deletes rows for a view: removeRows() is not
 * offered, so a move dragged out of the view into another program leaves the
 * bookmarks in place. Delete items through their folder's handle and
 * emitChanged().
 *
 * The manager is not owned; the model notices its destruction and is empty
 * from then on. GUI thread only, with the manager.
 *
 * @see VelBookmarkManager, VelBookmark::List
 */
class VELBOOKMARKS_EXPORT VelBookmarkModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    /// The columns, in order. The last three exist only while visit columns are visible.
    enum Column {
        NameColumn,       ///< the title; the icon as decoration
        LocationColumn,   ///< the URL of a bookmark
        CommentColumn,    ///< the description
        VisitsColumn,     ///< the private item "visit_count", as a number
        LastVisitedColumn, ///< the private item "time_visited", as a QDateTime
        AddedColumn ///< when the item was added (VelBookmark::dateAdded()), as a QDateTime
    };
    Q_ENUM(Column)

    /// Roles beyond Qt's own; every column answers them.
    enum Role {
        BookmarkRole = Qt::UserRole + 1, ///< the VelBookmark handle
        AddressRole,                     ///< the item's address, a QString
        IconNameRole,                    ///< the icon-theme name, a QString
        IsOpenRole,                      ///< for a folder, whether it is stored open ("folded" is "no")
        SiteIconRole                     ///< the site icon (VelBookmarkIconCache), a QIcon; null when there is none
    };
    Q_ENUM(Role)

    /// A model of @p manager's document; @p manager may be null (an empty model).
    explicit VelBookmarkModel(VelBookmarkManager *manager, QObject *parent = nullptr);
    ~VelBookmarkModel() override;

    /// The manager given to the constructor, or null once it is destroyed.
    VelBookmarkManager *manager() const;

    /// Shows or hides the Visits, Last visited and Added columns; resets the model when it changes.
    void setVisitColumnsVisible(bool visible);
    /// Whether the Visits, Last visited and Added columns are shown. Off by default.
    bool visitColumnsVisible() const;

    /// The handle of the item at @p index; the root folder for an invalid index.
    VelBookmark bookmark(const QModelIndex &index) const;
    /// The index of the row of @p bookmark in @p column, or an invalid index.
    QModelIndex indexForBookmark(const VelBookmark &bookmark, int column = 0) const;
    /// The index of the row at @p address in @p column, or an invalid index.
    QModelIndex indexForAddress(const QString &address, int column = 0) const;

    /// @name QAbstractItemModel interface
    ///@{
    /**
     * Qt's item model operations over the bookmark tree, as described for the
     * class: cells edit the items and save, drops move or add items.
     */
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    ///@}

private:
    Q_DECLARE_PRIVATE(VelBookmarkModel)
    std::unique_ptr<VelBookmarkModelPrivate> d_ptr;
};

#endif
