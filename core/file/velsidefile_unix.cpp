// Side files' names and contents through POSIX calls, links never followed.
#include "velsidefile_p.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The mode bits @p permissions stand for; none given is what a new temporary
// file gets.
mode_t modeOf(QFileDevice::Permissions permissions)
{
    if (permissions == QFileDevice::Permissions())
        return S_IRUSR | S_IWUSR;
    // Flags without an entry here, such as ReadUser, add nothing. ReadOwner, WriteOwner and
    // ReadGroup together give 0640.
    static const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto &bit : bits) {
        if (permissions.testFlag(bit.first))
            mode |= bit.second;
    }
    return mode;
}
}

namespace VelSideFile::Native
{

// Uses lstat(), so a link is Other even when its target is a regular file or a folder. Any failure
// to examine the name comes out as Missing.
Kind kindAt(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return Kind::Missing;
    if (S_ISREG(info.st_mode))
        return Kind::Regular;
    return S_ISDIR(info.st_mode) ? Kind::Directory : Kind::Other;
}

bool syncData(int fd, QString *errorString)
{
    // fdatasync() also writes the metadata needed to read the data back, such as a changed size,
    // but may leave out the file times.
    if (::fdatasync(fd) == 0)
        return true;
    *errorString = systemError(errno);
    return false;
}

int openMatching(const QString &path, QFileDevice::Permissions permissions, qint64 size)
{
    // Never follows a link nor blocks on a pipe put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Examines the opened file rather than its name, so the checks hold for the very file the
    // caller reads. The mask 07777 includes the set-id and sticky bits: 04600 does not match 0600.
    // On success the caller owns the descriptor and must close it.
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) == modeOf(permissions)
        && info.st_size == size)
        return fd;
    ::close(fd);
    return -1;
}

qint64 read(int fd, char *data, qint64 size)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, size_t(size));
        // Only an interrupted call is repeated; any other error returns -1 without a reason.
        if (got >= 0 || errno != EINTR)
            return qint64(got);
    }
}

void close(int fd)
{
    ::close(fd);
}

bool rename(const QString &from, const QString &to, QString *errorString)
{
    // The name changes in one step: others see either the old file or the complete new one. A
    // folder at the target makes the call fail.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *errorString = systemError(errno);
    return false;
}

LinkResult link(const QString &existing, const QString &name)
{
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData()) == 0)
        return LinkResult::Linked;
    // EEXIST covers anything that has the name, even a broken link. keepCopy() relies on the
    // distinction: it tries the next number after NameTaken but stops at Failed.
    return errno == EEXIST ? LinkResult::NameTaken : LinkResult::Failed;
}

bool unlink(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

}
