#ifndef VELQUICKBOOKMARKMANAGER_H
#define VELQUICKBOOKMARKMANAGER_H

#include "velbookmarksquick_export.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class VelBookmarkManager;
class VelQuickBookmarkManagerPrivate;

/**
 * @brief The bookmark file for QML: `BookmarkManager` in the module "VelBookmarks".
 *
 * Owns one VelBookmarkManager for #path and offers the edits a QML view
 * needs. Every edit goes through the bookmark handles and
 * VelBookmarkManager::emitChanged(), as the widgets' commands do: it is saved
 * at once and announced by changed(), which the models follow.
 *
 * Items are named by their address ("" the root, "/0" its first item,
 * "/2/1" ...). An operation that cannot be done (an address that names
 * nothing, a bookmark without URL, a folder moved into itself) changes
 * nothing, returns an empty address or false, and says why in #errorString.
 * An edit whose save fails stays in the tree and is saved later (error()
 * tells, as #errorString does); it returns no address, or false.
 *
 * \code
 * BookmarkManager {
 *     id: bookmarks
 *     onError: (message) => errorDialog.show(message)
 * }
 * Button { onClicked: bookmarks.addBookmark(page.title, page.url, bookmarks.toolbarAddress) }
 * \endcode
 *
 * GUI thread only.
 */
class VELBOOKMARKSQUICK_EXPORT VelQuickBookmarkManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(BookmarkManager)
    /// The bookmark file; by default defaultPath(). Setting it loads that file.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    /// Why the last operation failed; empty after one that succeeded.
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    /// The folder shown as the bookmark bar: the first folder marked as toolbar, else the root ("").
    Q_PROPERTY(QString toolbarAddress READ toolbarAddress NOTIFY toolbarAddressChanged)
    /// Whether the bookmark editor "veleditbookmarks" is on the executable search path.
    Q_PROPERTY(bool editorAvailable READ editorAvailable CONSTANT)
public:
    explicit VelQuickBookmarkManager(QObject *parent = nullptr);
    ~VelQuickBookmarkManager() override;

    /// "bookmarks.xml" in the application's data folder, the file a widgets host uses.
    static QString defaultPath();

    QString path() const;
    void setPath(const QString &path);
    QString errorString() const;
    QString toolbarAddress() const;
    bool editorAvailable() const;

    /// The manager of #path, made on first use; owned by this object, replaced when #path changes.
    VelBookmarkManager *manager() const;

    /// Saves the file now; false (with error()) when it cannot be written.
    Q_INVOKABLE bool save();

    /**
     * Adds a bookmark to the folder at @p folderAddress, at @p position
     * among its items (-1 or past the end: last). Returns its address in
     * the tree as saved, which may hold another program's change merged in;
     * empty when the save failed.
     */
    Q_INVOKABLE QString addBookmark(const QString &title, const QUrl &url, const QString &folderAddress = QString(),
                                    int position = -1);
    /// Adds a folder, as addBookmark() does; returns its address.
    Q_INVOKABLE QString addFolder(const QString &title, const QString &folderAddress = QString(), int position = -1);
    /// Adds a separator, as addBookmark() does; returns its address.
    Q_INVOKABLE QString addSeparator(const QString &folderAddress = QString(), int position = -1);
    /**
     * Adds a folder titled @p title holding one bookmark per entry of @p tabs
     * (objects with "title" and "url"), as "Bookmark Tabs as Folder" does.
     */
    Q_INVOKABLE QString addTabsAsFolder(const QString &title, const QVariantList &tabs,
                                        const QString &folderAddress = QString());

    Q_INVOKABLE bool rename(const QString &address, const QString &title);
    /// A bookmark's URL; an empty URL is refused.
    Q_INVOKABLE bool setUrl(const QString &address, const QUrl &url);
    Q_INVOKABLE bool setDescription(const QString &address, const QString &description);
    /**
     * Moves the item at @p address into the folder at @p folderAddress, to
     * @p position among the folder's items as they are before the move (-1:
     * last). Returns the item's new address.
     */
    Q_INVOKABLE QString move(const QString &address, const QString &folderAddress, int position = -1);
    /// Deletes the item at @p address with everything in it.
    Q_INVOKABLE bool remove(const QString &address);

    /// Records a visit on every bookmark of @p url; true when there was one. Saved with the next edit or save().
    Q_INVOKABLE bool updateAccessMetadata(const QUrl &url);
    /// The item at @p address with the models' roles as properties, or null.
    Q_INVOKABLE QVariant findByAddress(const QString &address) const;
    /// The title of the first bookmark of @p url in document order, for a tab that shows it; empty when none.
    Q_INVOKABLE QString titleForUrl(const QUrl &url) const;
    /// The URLs of the bookmarks directly in the folder at @p folderAddress, for "Open Folder in Tabs".
    Q_INVOKABLE QList<QUrl> folderUrls(const QString &folderAddress) const;

    /// Starts the bookmark editor on #path; false with #errorString when it cannot be started.
    Q_INVOKABLE bool editBookmarks();
    /// Starts the bookmark editor on #path at the item at @p address, as editBookmarks() does.
    Q_INVOKABLE bool editBookmarksAt(const QString &address);
    /// Puts the bookmark at @p address on the clipboard and the selection, as a dragged bookmark; false for anything else.
    Q_INVOKABLE bool copyLink(const QString &address);

    /// The picture the library ships for @p iconName, for QML's icon.source; empty when none.
    Q_INVOKABLE QUrl fallbackIcon(const QString &iconName) const;
    /// The keyboard modifiers held now, for an owner's activated().
    Q_INVOKABLE int keyboardModifiers() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void pathChanged();
    void errorStringChanged();
    void toolbarAddressChanged();
    /// The folder at @p groupAddress ("" for the whole tree) has changed.
    void changed(const QString &groupAddress);
    /// A save failed; @p message is translated and meant for the user.
    void error(const QString &message);
    /// A load or save did not keep the file exactly as it was; translated, for the user.
    void notice(const QString &message);

private:
    friend class VelQuickBookmarkFolderModel;
    // Whether changed() comes from an edit of this object, which the models show at once.
    bool isAnnouncingOwnEdit() const;

    // Ours, beside QObject's own d_ptr that Qt's private data lives in.
    Q_DECLARE_PRIVATE(VelQuickBookmarkManager)
    std::unique_ptr<VelQuickBookmarkManagerPrivate> d_ptr;
};

#endif
