#ifndef VELBOOKMARKSYNC_H
#define VELBOOKMARKSYNC_H

#include "velbookmarkssync_export.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

class VelBookmarkGroup;
class VelBookmarkManager;
class VelBookmarkSyncPrivate;

/**
 * @brief Keeps a manager's bookmarks in step with an XBEL file on a WebDAV server.
 *
 * One object is one account: the address of the remote file, a user name
 * and the manager whose tree is mapped to the file. sync() reads the file
 * with the ETag of the last sync (an unchanged file costs one conditional
 * request), merges the local tree, the remote tree and the version of the
 * last sync three ways, saves the result through the manager and writes it
 * back only if the server still holds what was read: with If-Match, or
 * under a WebDAV lock where the server offers one. A write that lost the
 * race is merged again.
 *
 * The remote file follows the browsers' sync extension: every folder and
 * bookmark keeps its "id", new ones get ids above the highest recorded, and
 * the metadata blocks stay in the local file only.
 *
 * All I/O is asynchronous. Passwords are held in memory or in the system
 * keychain, never in a file or a log. Plain HTTP is refused except for
 * loopback addresses or with setAllowInsecureHttp().
 */
class VELBOOKMARKSSYNC_EXPORT VelBookmarkSync : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY stateChanged)
    Q_PROPERTY(QUrl url READ url WRITE setUrl)
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
public:
    enum State {
        Idle, ///< nothing to do, or the last sync completed
        Syncing,
        Offline, ///< the server could not be reached; local edits are kept for later
        Error, ///< the server or its file refused the sync; errorString() says why
    };
    Q_ENUM(State)

    explicit VelBookmarkSync(VelBookmarkManager *manager, QObject *parent = nullptr);
    ~VelBookmarkSync() override;

    VelBookmarkManager *manager() const;

    /// The remote XBEL file, e.g. https://dav.example.org/bookmarks.xbel.
    void setUrl(const QUrl &url);
    QUrl url() const;
    void setUserName(const QString &userName);
    QString userName() const;
    /// Holds @p password in memory for this object only.
    void setPassword(const QString &password);
    /// Whether a password is held (in memory or read from the keychain).
    bool hasPassword() const;

    /// Reads the account's password from the keychain; emits keychainFinished().
    void readPasswordFromKeychain();
    /// Stores @p password in the keychain and holds it; emits keychainFinished().
    void writePasswordToKeychain(const QString &password);

    /**
     * Maps @p folder, not the whole tree, to the remote file: its items are
     * the remote file's items; edits outside it stay local. A null group or
     * the root maps the whole tree again. Call it after setUrl() and
     * setUserName(): the folder is marked for this account with a private
     * metadata item, so it stays mapped when it is renamed or moved, and the
     * mark is saved with the bookmark file. Another mapping than before
     * joins the remote file anew at the next sync, so nothing of either side
     * is dropped. While the mapped folder is deleted, a sync fails and
     * changes nothing, here or on the server.
     *
     * Returns false (and changes nothing) during a sync or without a manager.
     */
    bool setFolder(const VelBookmarkGroup &folder);
    /// The mapped folder; a null group when the whole tree is mapped (or the folder was deleted).
    VelBookmarkGroup folder() const;
    /// Whether one folder is mapped, also while that folder is missing.
    bool isFolderMapped() const;

    /**
     * Trusts @p certificates for this account's server besides the system's
     * certificate authorities: a server's own self-signed certificate, or the
     * authority of a private one. The server's name must still match. A
     * certificate that verifies against neither is refused, and the sync
     * fails with a message that says so.
     */
    void setCaCertificates(const QList<QSslCertificate> &certificates);
    QList<QSslCertificate> caCertificates() const;

    /// Allows plain HTTP to hosts that are not loopback addresses.
    void setAllowInsecureHttp(bool allow);
    bool allowInsecureHttp() const;

    /// Gives up a request with no data for @p milliseconds (default 30,000).
    void setTimeout(int milliseconds);
    int timeout() const;
    /// Syncs this long after a local change; 0 turns it off (default 5,000).
    void setAutoSyncDelay(int milliseconds);
    int autoSyncDelay() const;
    /// Syncs at this interval; 0 turns it off (the default).
    void setSyncInterval(int milliseconds);
    int syncInterval() const;
    /// How long a lock taken for a write lasts on the server (default 30 s).
    void setLockTimeout(int seconds);

    /// Where the account's state is kept; by default a folder per account in the data location.
    void setDataDirectory(const QString &path);
    QString dataDirectory() const;

    State state() const;
    /// The reason of the last failure, translated; empty after a sync that completed.
    QString errorString() const;

    /// Items the last completed sync changed locally (added, removed or changed) and on the server.
    int itemsReceived() const;
    int itemsSent() const;

public Q_SLOTS:
    /// Starts a sync now; during one, another follows it.
    void sync();

Q_SIGNALS:
    void stateChanged(VelBookmarkSync::State state);
    /// Bytes moved of the current transfer.
    void progress(qint64 bytes, qint64 total);
    /// A sync ended; @p ok is false when it did not complete.
    void finished(bool ok);
    /// Something was kept aside (the server's version of a conflict); translated.
    void notice(const QString &message);
    /// A keychain job ended; @p errorMessage is empty on success.
    void keychainFinished(const QString &errorMessage);

private:
    Q_DECLARE_PRIVATE(VelBookmarkSync)
    std::unique_ptr<VelBookmarkSyncPrivate> d_ptr;
};

#endif
