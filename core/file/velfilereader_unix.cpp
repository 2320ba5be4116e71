// Opening, examining and reading files through POSIX descriptors.
#include "velfilereader_p.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The code is passed in rather than read from errno here, so callers can save it before another
// call changes it.
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

VelFileReader::Native::Kind kindOfMode(mode_t mode)
{
    using Kind = VelFileReader::Native::Kind;
    if (S_ISDIR(mode))
        return Kind::Directory;
    return S_ISREG(mode) ? Kind::Regular : Kind::Other;
}
}

namespace VelFileReader::Native
{

// On success neither missing nor errorString is written, so a caller may read them only after a
// negative result.
int open(const QString &path, bool *missing, QString *errorString)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        // Not blocking on a pipe with no writer, nor taking a terminal.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved first, since building the error string may change errno. ENOTDIR counts as missing
        // too: a component of the path is a plain file, so nothing can exist below it.
        const int code = errno;
        *missing = code == ENOENT || code == ENOTDIR;
        *errorString = systemError(code);
    }
    return fd;
}

bool kindOf(int fd, Kind *kind, qint64 *size, QString *errorString)
{
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        *errorString = systemError(errno);
        return false;
    }
    *kind = kindOfMode(info.st_mode);
    *size = qint64(info.st_size);
    return true;
}

// Follows links, as open() does, but examines the name without opening it and gives no reason for
// a failure.
bool kindAt(const QString &path, Kind *kind, qint64 *size)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    *kind = kindOfMode(info.st_mode);
    *size = qint64(info.st_size);
    return true;
}

// May return fewer bytes than asked for, so callers read on until 0, the end of the file. A signal
// before any byte arrived only repeats the call.
qint64 read(int fd, char *data, qint64 size, QString *errorString)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, size_t(size));
        if (got >= 0)
            return qint64(got);
        if (errno != EINTR) {
            *errorString = systemError(errno);
            return -1;
        }
    }
}

void close(int fd)
{
    ::close(fd);
}

qint64 physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Widened before multiplying, so a 32-bit long cannot overflow: 4194304 pages of 4096 bytes
    // give 17179869184. 0 means the size is unknown.
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

}
