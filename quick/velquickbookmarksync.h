#ifndef VELQUICKBOOKMARKSYNC_H
#define VELQUICKBOOKMARKSYNC_H

#include "velbookmarksquick_export.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class VelBookmarkSync;
class VelQuickBookmarkManager;
class VelQuickBookmarkSyncPrivate;

/**
 * @brief One sync account for QML: `BookmarkSync` in the module "VelBookmarks".
 *
 * Keeps the file of #manager in step with the XBEL file at #url on a WebDAV
 * server, through a VelBookmarkSync. It follows the manager: when the
 * manager's path changes, the account carries on with the new file (its
 * state kept in its own data folder, as for any other file).
 *
 * The password is never a property: give it with setPassword() or read it
 * from the keychain with readPasswordFromKeychain().
 *
 * \code
 * BookmarkManager { id: bookmarks }
 * BookmarkSync {
 *     id: account
 *     manager: bookmarks
 *     url: "https://dav.example.org/bookmarks.xbel"
 *     userName: "alice"
 *     Component.onCompleted: readPasswordFromKeychain()
 *     onKeychainFinished: (message) => { if (!message) sync() }
 * }
 * Label { text: account.state === BookmarkSync.Error ? account.errorString : "" }
 * \endcode
 *
 * Only built when the sync library is.
 */
class VELBOOKMARKSQUICK_EXPORT VelQuickBookmarkSync : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(BookmarkSync)
    Q_PROPERTY(VelQuickBookmarkManager *manager READ manager WRITE setManager NOTIFY managerChanged)
    /// The remote XBEL file.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    /**
     * Address of the folder mapped to the remote file ("" the whole tree),
     * as VelBookmarkSync::setFolder(): the folder stays mapped when it is
     * renamed or moved, and this reads its address then. An address that
     * names no folder changes nothing.
     */
    Q_PROPERTY(QString folderAddress READ folderAddress WRITE setFolderAddress NOTIFY folderAddressChanged)
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY hasPasswordChanged)
    /// Plain HTTP to a host that is not a loopback address; off by default.
    Q_PROPERTY(bool allowInsecureHttp READ allowInsecureHttp WRITE setAllowInsecureHttp NOTIFY allowInsecureHttpChanged)
    /// Milliseconds after a local change until the next sync; 0 turns it off.
    Q_PROPERTY(int autoSyncDelay READ autoSyncDelay WRITE setAutoSyncDelay NOTIFY autoSyncDelayChanged)
    /// Milliseconds between syncs; 0 (the default) turns it off.
    Q_PROPERTY(int syncInterval READ syncInterval WRITE setSyncInterval NOTIFY syncIntervalChanged)
    /// Milliseconds a request may go without data.
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    /// Where the account's state is kept; empty: a folder per account in the data location.
    Q_PROPERTY(QString dataDirectory READ dataDirectory WRITE setDataDirectory NOTIFY dataDirectoryChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    /// Why the last sync failed, translated; empty after one that completed.
    Q_PROPERTY(QString errorString READ errorString NOTIFY stateChanged)
    /// Items the last completed sync changed here and on the server.
    Q_PROPERTY(int itemsReceived READ itemsReceived NOTIFY finished)
    Q_PROPERTY(int itemsSent READ itemsSent NOTIFY finished)
public:
    /// As VelBookmarkSync::State.
    enum State { Idle, Syncing, Offline, Error };
    Q_ENUM(State)

    explicit VelQuickBookmarkSync(QObject *parent = nullptr);
    ~VelQuickBookmarkSync() override;

    VelQuickBookmarkManager *manager() const;
    void setManager(VelQuickBookmarkManager *manager);
    QUrl url() const;
    void setUrl(const QUrl &url);
    QString userName() const;
    void setUserName(const QString &userName);
    QString folderAddress() const;
    void setFolderAddress(const QString &address);
    bool hasPassword() const;
    bool allowInsecureHttp() const;
    void setAllowInsecureHttp(bool allow);
    int autoSyncDelay() const;
    void setAutoSyncDelay(int milliseconds);
    int syncInterval() const;
    void setSyncInterval(int milliseconds);
    int timeout() const;
    void setTimeout(int milliseconds);
    QString dataDirectory() const;
    void setDataDirectory(const QString &path);
    State state() const;
    QString errorString() const;
    int itemsReceived() const;
    int itemsSent() const;

    /// The account of the current manager's file; null without a manager.
    VelBookmarkSync *account() const;

    /// Starts a sync now; without a manager it fails at once with #errorString.
    Q_INVOKABLE void sync();
    /// Holds @p password in memory for this account.
    Q_INVOKABLE void setPassword(const QString &password);
    /// Reads the password from the system keychain; keychainFinished() follows.
    Q_INVOKABLE void readPasswordFromKeychain();
    /// Stores @p password in the system keychain and holds it; keychainFinished() follows.
    Q_INVOKABLE void writePasswordToKeychain(const QString &password);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void managerChanged();
    void urlChanged();
    void userNameChanged();
    void folderAddressChanged();
    void hasPasswordChanged();
    void allowInsecureHttpChanged();
    void autoSyncDelayChanged();
    void syncIntervalChanged();
    void timeoutChanged();
    void dataDirectoryChanged();
    void stateChanged();
    /// A sync ended; @p ok is false when it did not complete.
    void finished(bool ok);
    /// Bytes moved of the current transfer.
    void progress(qint64 bytes, qint64 total);
    /// Something was kept aside; translated, for the user.
    void notice(const QString &message);
    /// A keychain job ended; @p errorMessage is empty on success.
    void keychainFinished(const QString &errorMessage);

private:
    Q_DECLARE_PRIVATE(VelQuickBookmarkSync)
    std::unique_ptr<VelQuickBookmarkSyncPrivate> d_ptr;
};

#endif
