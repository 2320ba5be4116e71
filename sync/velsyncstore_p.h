#ifndef VELSYNCSTORE_P_H
#define VELSYNCSTORE_P_H

#include <QByteArray>
#include <QString>

/**
 * What one account remembers between syncs, in its own folder of the data
 * location: the remote bytes of the last sync that completed (the base of
 * the next merge) with their ETag, a hash of the tree as last uploaded or
 * saved, what the server supports, and a lock this client may still hold.
 * Every file is replaced atomically, so a process killed at any point
 * leaves either the old or the new state.
 */
class VelSyncStore
{
public:
    explicit VelSyncStore(const QString &directory = QString());

    QString directory() const { return m_directory; }
    void setDirectory(const QString &directory);

    bool load();
    /// Writes the state; false with errorString() when the folder cannot be written.
    bool save();
    /// Drops the base, its ETag and what was recorded against it: the next sync joins.
    void forgetBase();
    /// Replaces the base and its ETag together.
    bool saveBase(const QByteArray &bytes, const QByteArray &etag);
    QString errorString() const { return m_error; }

    /// Keeps @p bytes beside the state for the user; returns the file name or "".
    QString keepAside(const QByteArray &bytes);

    QByteArray base;
    bool hasBase = false;
    QByteArray etag;
    /// Hash of the upload form of the local tree when it matched the base.
    QByteArray localHash;
    /// "" unknown, "yes" or "no": whether the server offers WebDAV locks.
    QString locking;
    /// Hash of an upload that was started and not confirmed.
    QByteArray uploadHash;
    /// The token of a lock taken and not yet released, with its URL.
    QByteArray lockToken;
    QString lockUrl;
    /// The local bookmark file the base was merged with.
    QString localFile;
    /// Whether one folder of the tree, not the whole tree, is mapped to the remote file.
    bool folderMapped = false;

private:
    QString m_directory;
    QString m_error;
};

#endif
