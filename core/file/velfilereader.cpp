#include "velfilereader_p.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using VelFileReader::Result;
using VelFileReader::Status;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

Status typeOf(const struct stat &info, qint64 maxSize)
{
    if (S_ISDIR(info.st_mode))
        return Status::Directory;
    if (!S_ISREG(info.st_mode))
        return Status::NotRegular;
    if (info.st_size > maxSize)
        return Status::TooLarge;
    return Status::Read;
}

// The descriptor of a regular file within the limit, or -1 with @p result
// telling why not.
int openChecked(const QString &path, qint64 maxSize, Result &result)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::OpenFailed;
        result.errorString = systemError(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        result.status = Status::OpenFailed;
        result.errorString = systemError(errno);
        ::close(fd);
        return -1;
    }
    result.status = typeOf(info, maxSize);
    if (result.status != Status::Read) {
        ::close(fd);
        return -1;
    }
    result.size = info.st_size;
    return fd;
}
}

namespace VelFileReader
{

qint64 maxFileSize()
{
    static const qint64 limit = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const qint64 memory = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
        return qMax(MinMaxFileSize, memory / MemoryFraction);
    }();
    return limit;
}

Result probe(const QString &path, qint64 maxSize)
{
    Result result;
    const int fd = openChecked(path, maxSize, result);
    if (fd >= 0)
        ::close(fd);
    return result;
}

Result readHead(const QString &path, qint64 bytes, qint64 maxSize)
{
    Result result;
    const int fd = openChecked(path, maxSize, result);
    if (fd < 0)
        return result;
    QByteArray data(qsizetype(std::max<qint64>(bytes, 0)), Qt::Uninitialized);
    qsizetype total = 0;
    while (total < data.size()) {
        const ssize_t got = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = Status::ReadFailed;
            result.errorString = systemError(errno);
            ::close(fd);
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(fd);
    data.truncate(total);
    result.data = std::move(data);
    return result;
}

Result read(const QString &path, qint64 maxSize, const std::function<void(int descriptor)> &whileOpen)
{
    Result result;
    const int fd = openChecked(path, maxSize, result);
    if (fd < 0)
        return result;

    // The size is where reading expects to end; a file that grows meanwhile
    // is still cut off at the limit.
    QByteArray data(qsizetype(result.size), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > maxSize)
                break;
            data.resize(qsizetype(std::min<qint64>(maxSize + 1, std::max<qint64>(total * 2, 64 * 1024))));
        }
        const ssize_t got = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = Status::ReadFailed;
            result.errorString = systemError(errno);
            ::close(fd);
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxSize) {
        ::close(fd);
        result.status = Status::TooLarge;
        return result;
    }
    if (whileOpen)
        whileOpen(fd);
    ::close(fd);
    data.truncate(qsizetype(total));
    result.data = std::move(data);
    return result;
}

Result copy(const QString &path, qint64 maxSize, const std::function<bool(const char *data, qint64 size)> &write)
{
    Result result;
    const int fd = openChecked(path, maxSize, result);
    if (fd < 0)
        return result;
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = Status::ReadFailed;
            result.errorString = systemError(errno);
            break;
        }
        if (got == 0)
            break;
        total += got;
        // A file that grows meanwhile is cut off at the limit, as read() does.
        if (total > maxSize) {
            result.status = Status::TooLarge;
            break;
        }
        if (!write(buffer.constData(), got)) {
            result.status = Status::ReadFailed;
            break;
        }
    }
    ::close(fd);
    return result;
}

bool mayReplace(const QString &path, Status *status, qint64 maxSize)
{
    struct stat info;
    Status found = Status::Missing;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        found = typeOf(info, maxSize);
    if (status)
        *status = found;
    return found == Status::Missing || found == Status::Read;
}

QString describe(const Result &result, qint64 maxSize)
{
    switch (result.status) {
    case Status::Read:
        return QString();
    case Status::Missing:
        return QStringLiteral("there is no such file");
    case Status::OpenFailed:
        return QStringLiteral("it cannot be opened: %1").arg(result.errorString);
    case Status::Directory:
        return QStringLiteral("it is a folder");
    case Status::NotRegular:
        return QStringLiteral("it is not a regular file (a pipe, socket or device), which is never read");
    case Status::TooLarge:
        return QStringLiteral("it is larger than the limit of %1 bytes").arg(maxSize);
    case Status::ReadFailed:
        return QStringLiteral("reading it failed: %1").arg(result.errorString);
    }
    return QString();
}

}
