#ifndef VELQUICKBOOKMARKFOLDERMODEL_H
#define VELQUICKBOOKMARKFOLDERMODEL_H

#include "velbookmarksquick_export.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "velquickbookmarkmanager.h"

class VelQuickBookmarkFolderModelPrivate;

/**
 * @brief The items of one folder as a flat list: `BookmarkFolderModel` in QML.
 *
 * The shape that ListView, Repeater and Instantiator take for menus, drawers
 * and a bookmark bar: one row per bookmark, folder and separator of the
 * folder at #folderAddress, in document order, with the roles title, url,
 * address, iconName, iconSource, isFolder, isSeparator, description,
 * visitCount, lastVisit and siteIcon (the file of the bookmark's site icon
 * in VelBookmarkIconCache, empty without one; iconSource is that file then).
 *
 * The model follows the manager's changed() for its folder, for the folders
 * above it and for the whole tree, row by row: rows that stay keep their
 * delegates. An edit made through #manager is shown when the call returns;
 * changes from elsewhere (the C++ manager, another program) are gathered and
 * applied once, at the next turn of the event loop. refreshed() tells when an
 * update has been applied; ensureUpToDate() applies a pending one at once.
 */
class VELBOOKMARKSQUICK_EXPORT VelQuickBookmarkFolderModel : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BookmarkFolderModel)
    Q_PROPERTY(VelQuickBookmarkManager *manager READ manager WRITE setManager NOTIFY managerChanged)
    /// The folder shown; "" is the root.
    Q_PROPERTY(QString folderAddress READ folderAddress WRITE setFolderAddress NOTIFY folderAddressChanged)
    /// Whether #folderAddress names a folder; rows are empty when it does not.
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit VelQuickBookmarkFolderModel(QObject *parent = nullptr);
    ~VelQuickBookmarkFolderModel() override;

    VelQuickBookmarkManager *manager() const;
    void setManager(VelQuickBookmarkManager *manager);
    QString folderAddress() const;
    void setFolderAddress(const QString &address);
    bool isValid() const;
    int count() const;

    /// The roles of @p row by name, as BookmarkManager::findByAddress() gives them; empty for no row.
    Q_INVOKABLE QVariantMap get(int row) const;
    /// Applies a change that is waiting for the event loop now.
    Q_INVOKABLE void ensureUpToDate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void managerChanged();
    void folderAddressChanged();
    void validChanged();
    void countChanged();
    /// The rows have been brought in line with the document.
    void refreshed();

private:
    // Ours, beside QObject's own d_ptr that Qt's private data lives in.
    Q_DECLARE_PRIVATE(VelQuickBookmarkFolderModel)
    std::unique_ptr<VelQuickBookmarkFolderModelPrivate> d_ptr;
};

#endif
