#include "velsavelock_p.h"

#include "file/vellogging_p.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{
// Younger files may belong to a holder that is writing its id just now.
constexpr qint64 graceNs = 200 * 1000 * 1000;
// As the system allows links to be followed in one path.
constexpr int maxLinks = 40;

qint64 ageNs(const struct stat &info)
{
    struct timespec now;
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return 0;
    return (qint64(now.tv_sec) - info.st_mtim.tv_sec) * 1000000000 + (now.tv_nsec - info.st_mtim.tv_nsec);
}

enum class Content {
    NotALock,
    LiveOrForeign, // a lock whose holder may live: of a running process, or of another machine
    DeadHolder,
};

// QLockFile writes the holder's process id, the application's name and the
// host name, one a line.
Content classify(const QByteArray &data)
{
    const QList<QByteArray> lines = data.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || lines.size() < 3)
        return Content::NotALock;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return Content::LiveOrForeign;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM ? Content::LiveOrForeign : Content::DeadHolder;
}
}

VelSaveLock::VelSaveLock(const QString &filePath)
    : m_path(resolvedPath(filePath) + QLatin1String(".lock"))
    , m_lock(m_path)
{
}

VelSaveLock::~VelSaveLock() = default;

QString VelSaveLock::resolvedPath(const QString &filePath)
{
    QString path = QFileInfo(filePath).absoluteFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A file not made yet, or a link to one: follow the links by hand and
    // resolve the folder that will hold it.
    for (int i = 0; i < maxLinks && QFileInfo(path).isSymLink(); ++i)
        path = QFileInfo(path).symLinkTarget();
    const QFileInfo target(path);
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? target.absoluteFilePath() : QDir(folder).filePath(target.fileName());
}

bool VelSaveLock::lock(int waitMs)
{
    m_obstacle = Obstacle::None;
    const QDeadlineTimer deadline(waitMs);
    const QByteArray name = QFile::encodeName(m_path);
    for (;;) {
        if (m_lock.tryLock(int(qMin<qint64>(50, qMax<qint64>(0, deadline.remainingTime())))))
            return true;
        // No process holds a folder: an empty one is a leftover and goes, any
        // other is reported rather than waited for.
        struct stat info;
        if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
            if (::rmdir(name.constData()) == 0) {
                qCWarning(VELBOOKMARKS_LOG) << "Removed the empty folder that stood where the lock belongs:" << m_path;
                continue;
            }
            qCWarning(VELBOOKMARKS_LOG) << "A folder stands where the lock belongs:" << m_path;
            m_obstacle = Obstacle::Folder;
            return false;
        }
        if (m_lock.error() != QLockFile::LockFailedError)
            return false;
        if (clearAbandoned())
            continue;
        if (m_obstacle != Obstacle::None || deadline.hasExpired())
            return false;
    }
}

void VelSaveLock::unlock()
{
    m_lock.unlock();
}

bool VelSaveLock::clearAbandoned()
{
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT;
    bool removed = false;
    struct stat info;
    // No process holds it, and it is past the time a holder needs to write its id.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= 4096 && ageNs(info) > graceNs
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        QByteArray data(qsizetype(info.st_size), '\0');
        const ssize_t got = info.st_size > 0 ? ::read(fd, data.data(), size_t(data.size())) : 0;
        const Content content = got == ssize_t(data.size()) ? classify(data) : Content::LiveOrForeign;
        struct stat current;
        // Only the file examined, not one a new holder has made since.
        if (content != Content::LiveOrForeign && ::stat(name.constData(), &current) == 0 && current.st_ino == info.st_ino
            && current.st_dev == info.st_dev) {
            if (::unlink(name.constData()) == 0) {
                qCWarning(VELBOOKMARKS_LOG) << (content == Content::DeadHolder ? "Removed the lock of a process that is gone:"
                                                                                 : "Removed a leftover that is not a lock:")
                                            << m_path;
                removed = true;
            } else if (errno == EPERM || errno == EACCES) {
                qCWarning(VELBOOKMARKS_LOG) << "An abandoned lock cannot be removed by this user:" << m_path;
                m_obstacle = Obstacle::StaleNotRemovable;
            }
        }
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return removed;
}
