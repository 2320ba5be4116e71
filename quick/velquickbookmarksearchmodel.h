#ifndef VELQUICKBOOKMARKSEARCHMODEL_H
#define VELQUICKBOOKMARKSEARCHMODEL_H

#include "velbookmarksquick_export.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "velquickbookmarkmanager.h"

class VelQuickBookmarkSearchModelPrivate;

/**
 * @brief The bookmarks found for a query, best first: `BookmarkSearchModel` in QML.
 *
 * For an address line's completion or a search field: the rows are what
 * VelBookmarkSearch finds for #query in the tree of #manager (words of the
 * title, URL, description, keyword and tags, whatever the letter case and
 * accents), at most #limit of them, ranked as that class documents. The
 * roles are those of BookmarkFolderModel (title, url, address, iconName,
 * iconSource, isFolder, isSeparator, description, visitCount, lastVisit)
 * and keyword and tags.
 *
 * The rows follow edits of the tree: they are searched again at the next
 * turn of the event loop after a change, and refreshed() tells when.
 *
 * \code
 * BookmarkSearchModel { id: found; manager: bookmarks; query: addressField.text; limit: 8 }
 * \endcode
 */
class VELBOOKMARKSQUICK_EXPORT VelQuickBookmarkSearchModel : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BookmarkSearchModel)
    Q_PROPERTY(VelQuickBookmarkManager *manager READ manager WRITE setManager NOTIFY managerChanged)
    /// The words typed; no words, no rows.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// The most rows shown; 20 by default, a negative number for all.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit VelQuickBookmarkSearchModel(QObject *parent = nullptr);
    ~VelQuickBookmarkSearchModel() override;

    VelQuickBookmarkManager *manager() const;
    void setManager(VelQuickBookmarkManager *manager);
    QString query() const;
    void setQuery(const QString &query);
    int limit() const;
    void setLimit(int limit);
    int count() const;

    /// The roles of @p row by name; empty for no row.
    Q_INVOKABLE QVariantMap get(int row) const;
    /**
     * The URL that @p text typed in an address line stands for when its
     * first word is a bookmark's keyword, with the rest put into its search;
     * an empty URL otherwise. @see VelBookmarkSearch::resolveKeyword()
     */
    Q_INVOKABLE QUrl resolveKeyword(const QString &text) const;
    /// Searches again now when a change is waiting for the event loop.
    Q_INVOKABLE void ensureUpToDate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void managerChanged();
    void queryChanged();
    void limitChanged();
    void countChanged();
    /// The rows have been searched again.
    void refreshed();

private:
    // Ours, beside QObject's own d_ptr that Qt's private data lives in.
    Q_DECLARE_PRIVATE(VelQuickBookmarkSearchModel)
    std::unique_ptr<VelQuickBookmarkSearchModelPrivate> d_ptr;
};

#endif
