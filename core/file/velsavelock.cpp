#include "velsavelock_p.h"

#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{
// Younger empty files may belong to a holder that is writing its id just now.
constexpr qint64 emptyLockGraceNs = 200 * 1000 * 1000;
}

VelSaveLock::VelSaveLock(const QString &filePath)
    : m_path(filePath + QLatin1String(".lock"))
    , m_lock(m_path)
{
}

VelSaveLock::~VelSaveLock() = default;

bool VelSaveLock::lock(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (m_lock.tryLock(int(qMin<qint64>(50, qMax<qint64>(0, deadline.remainingTime())))))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        removeAbandonedEmptyLock();
    }
}

void VelSaveLock::unlock()
{
    m_lock.unlock();
}

// QLockFile holds an exclusive flock() on its file for as long as it holds the
// lock, taken right after creating it: an empty file that can be locked here
// and is past the grace time has no live holder.
void VelSaveLock::removeAbandonedEmptyLock()
{
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat info;
    struct timespec now;
    if (::fstat(fd, &info) == 0 && info.st_size == 0 && ::clock_gettime(CLOCK_REALTIME, &now) == 0) {
        const qint64 age = (qint64(now.tv_sec) - info.st_mtim.tv_sec) * 1000000000 + (now.tv_nsec - info.st_mtim.tv_nsec);
        if (age > emptyLockGraceNs && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat current;
            // Only the file examined, not one a new holder has made since.
            if (::stat(name.constData(), &current) == 0 && current.st_ino == info.st_ino && current.st_dev == info.st_dev)
                ::unlink(name.constData());
            ::flock(fd, LOCK_UN);
        }
    }
    ::close(fd);
}
