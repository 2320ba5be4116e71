#ifndef VELSAVELOCK_P_H
#define VELSAVELOCK_P_H

#include <QLockFile>
#include <QString>

#include <functional>

/**
 * The lock that every process's save of one bookmark file takes for its
 * check, merge and write: a QLockFile beside the file itself, its links
 * resolved, so that writers naming the file through a symbolic link (to the
 * file or to a folder on its path) take the same lock.
 *
 * QLockFile frees the lock of a holder that died; this adds what it leaves
 * standing. Whatever stands at the lock's place and is held by no process
 * (QLockFile keeps an exclusive flock() on the file while it holds it) is
 * removed: an empty file (a holder killed before it wrote its id), a file
 * that is no lock at all, a lock of this machine whose process is gone, an
 * empty folder. What cannot be removed safely, or at all, is reported at
 * once instead of being waited for.
 */
class VelSaveLock
{
public:
    /// What keeps the lock from being taken, besides another process holding it.
    enum class Obstacle {
        None,
        Folder, ///< a folder that is not empty stands at the lock's place
        StaleNotRemovable, ///< an abandoned lock that this user may not remove (another user's, in a sticky folder)
    };

    explicit VelSaveLock(const QString &filePath);
    ~VelSaveLock();

    /// Takes the lock, waiting at most @p waitMs milliseconds for another holder.
    bool lock(int waitMs);
    void unlock();
    /// Why lock() failed: LockFailedError when another process held it throughout, or an obstacle().
    QLockFile::LockError error() const { return m_lock.error(); }
    /// What stood at the lock's place when lock() failed because of it.
    Obstacle obstacle() const { return m_obstacle; }
    /// The lock file: "<file>.lock" beside the file that the path names in the end.
    QString fileName() const { return m_path; }

    /// @p filePath with its symbolic links and those of its folders resolved, as far as they exist.
    static QString resolvedPath(const QString &filePath);

private:
    // True when something was removed, so that taking the lock is worth another try.
    bool clearAbandoned();

    // The system's side, in velsavelock_unix.cpp.
    enum class FolderCheck { NotAFolder, Removed, Stays };
    /// Removes an empty folder standing at @p path, links not followed; Stays: a folder that could not be.
    static FolderCheck removeEmptyFolder(const QString &path);
    enum class Removal { Gone, Kept, Removed, NotPermitted };
    /**
     * Removes the regular file at @p path (never through a link) when no
     * process holds its lock, it is older than @p graceNs, has at most
     * @p maxSize bytes and @p abandoned says so of its content; only that
     * file, never one that has taken the name since. Gone: nothing was there.
     */
    static Removal removeIfAbandoned(const QString &path, qint64 graceNs, qint64 maxSize,
                                     const std::function<bool(const QByteArray &content)> &abandoned);
    /// Whether process @p pid of this machine runs (also when it is another user's).
    static bool processExists(qint64 pid);

    QString m_path;
    QLockFile m_lock;
    Obstacle m_obstacle = Obstacle::None;
};

#endif
