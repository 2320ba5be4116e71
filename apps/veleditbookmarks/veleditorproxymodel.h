#ifndef VELEDITORPROXYMODEL_H
#define VELEDITORPROXYMODEL_H

#include "velbookmark.h"
#include "velbookmarkgroup.h"

#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>

class VelBookmarkSearch;
class VelEditorDocument;

/**
 * What the editor's tree shows of a VelEditorDocument: its model, filtered
 * by words that an item's name, location, keyword or tags contain, as the
 * library's search matches them (folders on the way to a match stay), with
 * every edit, move and drop going through the document so that it can be
 * undone.
 */
class VelEditorProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit VelEditorProxyModel(VelEditorDocument *document, QObject *parent = nullptr);
    ~VelEditorProxyModel() override;

    /**
     * Shows only items whose name, location, keyword or tags contain every
     * word of @p text, whatever the letter case and accents; empty shows all.
     */
    void setFilterText(const QString &text);
    QString filterText() const;

    /// The folder that a drop at @p row of @p parent goes into, and the item it goes after.
    std::pair<VelBookmarkGroup, VelBookmark> dropPlace(int row, const QModelIndex &parent) const;

    /// The model's data, with the library's icons and a readable name for an item without title.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// The model's flags; a read-only document's rows can be dragged out only.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool isOwnMove(const QMimeData *data, Qt::DropAction action) const;

    VelEditorDocument *m_document;
    QString m_filter;
    // Matches each row against the filter; it follows the tree's changes.
    VelBookmarkSearch *m_search;
    // Each row's place in the search's index, by the source model's node: a
    // keystroke then reads no element of the document.
    mutable QHash<const void *, int> m_places;
    // The data of the drag started here last, and the items it carries.
    mutable QPointer<QMimeData> m_drag;
    mutable VelBookmark::List m_dragged;
};

#endif
