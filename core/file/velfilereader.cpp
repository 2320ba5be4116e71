/*
 * Reads files whole, in part or piece by piece through the Native descriptor calls, behind one
 * gate: openChecked() opens the path, asks the open descriptor for type and size, and hands out a
 * descriptor only for a regular file within the limit. probe(), readHead(), read() and copy()
 * start there and must close what they get before returning. Failures travel in the Result's
 * status and errorString. mayReplace() works from the name instead, but judges by the same
 * typeOf(), so both ways apply the same rules.
 */
#include "velfilereader_p.h"

#include <algorithm>

namespace
{
using VelFileReader::Result;
using VelFileReader::Status;
namespace Native = VelFileReader::Native;

// The kind is judged before the size, since only a regular file's size counts here. A file of
// exactly maxSize bytes passes.
Status typeOf(Native::Kind kind, qint64 size, qint64 maxSize)
{
    if (kind == Native::Kind::Directory)
        return Status::Directory;
    if (kind != Native::Kind::Regular)
        return Status::NotRegular;
    if (size > maxSize)
        return Status::TooLarge;
    return Status::Read;
}

// The descriptor of a regular file within the limit, or -1 with @p result
// telling why not. Type and size come from the open file, not the name.
int openChecked(const QString &path, qint64 maxSize, Result &result)
{
    bool missing = false;
    const int fd = Native::open(path, &missing, &result.errorString);
    if (fd < 0) {
        result.status = missing ? Status::Missing : Status::OpenFailed;
        return -1;
    }
    Native::Kind kind = Native::Kind::Other;
    qint64 size = 0;
    if (!Native::kindOf(fd, &kind, &size, &result.errorString)) {
        result.status = Status::OpenFailed;
        Native::close(fd);
        return -1;
    }
    result.status = typeOf(kind, size, maxSize);
    if (result.status != Status::Read) {
        Native::close(fd);
        return -1;
    }
    // Set only on success, so a refused file keeps -1. The status is already Read although no byte
    // has been read yet; later failures overwrite it.
    result.size = size;
    return fd;
}
}

namespace VelFileReader
{

qint64 maxFileSize()
{
    // With 32 GiB of memory this gives 512 MiB. With 8 GiB a 64th is only 128 MiB, so the 256 MiB
    // floor applies, as it does when the memory is unknown and reported as 0.
    static const qint64 limit = [] {
        return qMax(MinMaxFileSize, Native::physicalMemory() / MemoryFraction);
    }();
    return limit;
}

Result probe(const QString &path, qint64 maxSize)
{
    Result result;
    const int fd = openChecked(path, maxSize, result);
    if (fd >= 0)
        Native::close(fd);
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
    // One read may return less than asked for, so it is repeated until the buffer is full or the
    // file ends.
    while (total < data.size()) {
        const qint64 got = Native::read(fd, data.data() + total, data.size() - total, &result.errorString);
        if (got < 0) {
            result.status = Status::ReadFailed;
            Native::close(fd);
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    Native::close(fd);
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
            // Reached even when the stated size was exact, since only a read of 0 bytes proves the
            // end: a 1,000-byte file grows the buffer to 64 KiB for that last read. The cap of
            // maxSize + 1 leaves room for one byte too many, which is how an overrun shows.
            data.resize(qsizetype(std::min<qint64>(maxSize + 1, std::max<qint64>(total * 2, 64 * 1024))));
        }
        const qint64 got = Native::read(fd, data.data() + total, data.size() - total, &result.errorString);
        if (got < 0) {
            result.status = Status::ReadFailed;
            Native::close(fd);
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxSize) {
        Native::close(fd);
        result.status = Status::TooLarge;
        return result;
    }
    // Called only after a complete read within the limit. The descriptor still belongs to read(),
    // which closes it next.
    if (whileOpen)
        whileOpen(fd);
    Native::close(fd);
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
        const qint64 got = Native::read(fd, buffer.data(), buffer.size(), &result.errorString);
        if (got < 0) {
            result.status = Status::ReadFailed;
            break;
        }
        if (got == 0)
            break;
        total += got;
        // A file that grows meanwhile is cut off at the limit, as read() does.
        if (total > maxSize) {
            // Decided before write() is called, so the piece that crosses the limit is not handed
            // over. Earlier pieces already were, so a caller must check the status before keeping
            // the copy.
            result.status = Status::TooLarge;
            break;
        }
        if (!write(buffer.constData(), got)) {
            result.status = Status::ReadFailed;
            break;
        }
    }
    Native::close(fd);
    return result;
}

bool mayReplace(const QString &path, Status *status, qint64 maxSize)
{
    Native::Kind kind = Native::Kind::Other;
    qint64 size = 0;
    // A failed lookup counts as Missing, which allows the replacement.
    const Status found = Native::kindAt(path, &kind, &size) ? typeOf(kind, size, maxSize) : Status::Missing;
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
