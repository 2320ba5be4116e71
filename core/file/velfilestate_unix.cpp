// The state of a file as POSIX stat(2) tells it, and the descriptor that pins it.
#include "velfilestate_p.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
qint64 nanoseconds(const struct timespec &time)
{
    // Widened before multiplying, so a 32-bit time_t cannot overflow; 1 s and 500000000 ns give
    // 1500000000.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}
}

VelFileState VelFileState::of(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return VelFileState();
    return fromStat(&info);
}

VelFileState VelFileState::ofDescriptor(int fd)
{
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return VelFileState();
    VelFileState state = fromStat(&info);
    // The duplicate is independent of the caller's descriptor, which the caller still closes
    // itself. If duplicating fails, the state is still returned, only without a pin.
    const int pin = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (pin >= 0) {
        state.m_pin = std::shared_ptr<const int>(new int(pin), [](const int *kept) {
            ::close(*kept);
            delete kept;
        });
    }
    return state;
}

VelFileState VelFileState::pinned(const QString &path)
{
    // Not blocking on a FIFO put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A file that may not be read can still be examined by name, so this falls back to a state
    // that holds nothing open.
    if (fd < 0)
        return of(path);
    // Taken before the close below; the state's own duplicate then keeps the file open.
    const VelFileState state = ofDescriptor(fd);
    ::close(fd);
    return state;
}

VelFileState VelFileState::fromStat(const void *buffer)
{
    const auto &info = *static_cast<const struct stat *>(buffer);
    VelFileState state;
    // A default-constructed state means a missing file, so only a successful stat call gets here.
    state.m_exists = true;
    state.m_device = quint64(info.st_dev);
    state.m_inode = quint64(info.st_ino);
    state.m_size = qint64(info.st_size);
    state.m_modifiedNs = nanoseconds(info.st_mtim);
    state.m_changedNs = nanoseconds(info.st_ctim);
    return state;
}
