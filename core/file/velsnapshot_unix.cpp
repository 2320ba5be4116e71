// Unnamed files through O_TMPFILE, or a name removed right after it was made.
#include "velsnapshot_p.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
int unnamedFile(const QByteArray &directory)
{
#ifdef O_TMPFILE
    const int unnamed = ::open(directory.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Taken as no support for unnamed files, so the named way follows; another error, such as a
    // missing folder, returns -1.
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return unnamed;
#endif
    // A file system without unnamed files: a name that goes at once.
    QByteArray name = directory + "/.velsnapshot-XXXXXX";
    // Fills in the X's in place, so unlink() below gets the real name.
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.constData());
    return named;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // After a short write, say 4 of 10 bytes, the next turn writes the remaining 6.
        data += written;
        size -= written;
    }
    return true;
}
}

VelSnapshot VelSnapshot::write(const QString &directory, const QByteArray &bytes)
{
    VelSnapshot snapshot;
    const int fd = unnamedFile(QFile::encodeName(directory));
    if (fd < 0)
        return snapshot;
    if (!writeAll(fd, bytes.constData(), bytes.size())) {
        ::close(fd);
        return snapshot;
    }
    // Copies share the descriptor; the last one closes it, which frees the unnamed file.
    snapshot.m_fd = std::shared_ptr<const int>(new int(fd), [](const int *kept) {
        ::close(*kept);
        delete kept;
    });
    snapshot.m_size = bytes.size();
    return snapshot;
}

bool VelSnapshot::read(QByteArray *bytes) const
{
    if (!m_fd)
        return false;
    bytes->resize(qsizetype(m_size));
    qint64 total = 0;
    while (total < m_size) {
        // Reads at its own offset, so the file position, left at the end by writing and shared by
        // copies, does not matter.
        const ssize_t got = ::pread(*m_fd, bytes->data() + total, size_t(m_size - total), off_t(total));
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means the file ended early; the caller gets an empty array, not a part.
        if (got <= 0) {
            bytes->clear();
            return false;
        }
        total += got;
    }
    return true;
}
