// Examining and removing what stands at a lock's place, through POSIX calls.
#include "velsavelock_p.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{
// Uses the wall clock, as file times do. A clock that cannot be read gives 0 and a time in the
// future a negative age, so both count as too young to remove. From 99.9 s to 100.1 s it is
// 1000000000 - 800000000 = 200000000 ns, which does not yet exceed a grace of 200 ms.
qint64 ageNs(const struct stat &info)
{
    struct timespec now;
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return 0;
    return (qint64(now.tv_sec) - info.st_mtim.tv_sec) * 1000000000 + (now.tv_nsec - info.st_mtim.tv_nsec);
}
}

VelSaveLock::FolderCheck VelSaveLock::removeEmptyFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return FolderCheck::NotAFolder;
    // rmdir() refuses a folder with anything in it, so no content is lost; any other refusal is
    // Stays as well.
    return ::rmdir(name.constData()) == 0 ? FolderCheck::Removed : FolderCheck::Stays;
}

VelSaveLock::Removal VelSaveLock::removeIfAbandoned(const QString &path, qint64 graceNs, qint64 maxSize,
                                                    const std::function<bool(const QByteArray &content)> &abandoned)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // A link fails to open because of O_NOFOLLOW and is kept, as is a file this user may not read.
    if (fd < 0)
        return errno == ENOENT ? Removal::Gone : Removal::Kept;
    Removal removal = Removal::Kept;
    struct stat info;
    // QLockFile's holder keeps an exclusive flock(); getting one means nobody holds it.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxSize && ageNs(info) > graceNs
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The size was checked against maxSize above, which bounds this allocation. An empty file
        // skips the read and is judged by its empty content; a short read leaves the file alone.
        QByteArray data(qsizetype(info.st_size), '\0');
        const ssize_t got = info.st_size > 0 ? ::read(fd, data.data(), size_t(data.size())) : 0;
        struct stat current;
        // Only the file examined, not one a new holder has made since.
        if (got == ssize_t(data.size()) && abandoned(data) && ::stat(name.constData(), &current) == 0
            && current.st_ino == info.st_ino && current.st_dev == info.st_dev) {
            // The flock is still held here, so another process trying for an exclusive one on this
            // same file fails until the name is gone.
            if (::unlink(name.constData()) == 0)
                removal = Removal::Removed;
            else if (errno == EPERM || errno == EACCES)
                removal = Removal::NotPermitted;
        }
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return removal;
}

// Signal 0 delivers nothing and only checks whether the process could be signalled. The id must be
// positive, as kill() takes 0 and negative numbers for groups of processes; classify() rejects
// those beforehand.
bool VelSaveLock::processExists(qint64 pid)
{
    // EPERM: it runs, as another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
