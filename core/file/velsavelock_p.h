#ifndef VELSAVELOCK_P_H
#define VELSAVELOCK_P_H

#include <QLockFile>
#include <QString>

/**
 * The lock beside a bookmark file ("<file>.lock") that every process's save
 * takes for its check, merge and write: a QLockFile, whose stale-lock
 * detection frees the lock of a holder that died, with one addition. A
 * holder killed between creating the lock file and writing its process id
 * into it leaves an empty file that QLockFile would honour until it is old;
 * such a file, which no process holds, is removed at once.
 */
class VelSaveLock
{
public:
    explicit VelSaveLock(const QString &filePath);
    ~VelSaveLock();

    /// Takes the lock, waiting at most @p waitMs milliseconds.
    bool lock(int waitMs);
    void unlock();
    /// Why lock() failed: LockFailedError when another process held it throughout.
    QLockFile::LockError error() const { return m_lock.error(); }
    QString fileName() const { return m_path; }

private:
    void removeAbandonedEmptyLock();

    QString m_path;
    QLockFile m_lock;
};

#endif
