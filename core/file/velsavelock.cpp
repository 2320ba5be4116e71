#include "velsavelock_p.h"

#include "file/vellogging_p.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace
{
// Younger files may belong to a holder that is writing its id just now.
constexpr qint64 graceNs = 200 * 1000 * 1000;
// As the system allows links to be followed in one path.
constexpr int maxLinks = 40;
// A lock holds a process id and two names; anything larger is kept to be safe.
constexpr qint64 maxLockSize = 4096;

enum class Content {
    NotALock,
    LiveOrForeign, // a lock whose holder may live: of a running process, or of another machine
    DeadHolder,
};

// QLockFile writes the holder's process id, the application's name and the
// host name, one a line.
Content classify(const QByteArray &data, bool (*processExists)(qint64))
{
    const QList<QByteArray> lines = data.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || lines.size() < 3)
        return Content::NotALock;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return Content::LiveOrForeign;
    return processExists(pid) ? Content::LiveOrForeign : Content::DeadHolder;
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
    for (;;) {
        if (m_lock.tryLock(int(qMin<qint64>(50, qMax<qint64>(0, deadline.remainingTime())))))
            return true;
        // No process holds a folder: an empty one is a leftover and goes, any
        // other is reported rather than waited for.
        const FolderCheck folder = removeEmptyFolder(m_path);
        if (folder == FolderCheck::Removed) {
            qCWarning(VELBOOKMARKS_LOG) << "Removed the empty folder that stood where the lock belongs:" << m_path;
            continue;
        }
        if (folder == FolderCheck::Stays) {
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
    Content content = Content::LiveOrForeign;
    const Removal removal = removeIfAbandoned(m_path, graceNs, maxLockSize, [&content](const QByteArray &data) {
        content = classify(data, &VelSaveLock::processExists);
        return content != Content::LiveOrForeign;
    });
    switch (removal) {
    case Removal::Gone:
        return true;
    case Removal::Removed:
        qCWarning(VELBOOKMARKS_LOG) << (content == Content::DeadHolder ? "Removed the lock of a process that is gone:"
                                                                         : "Removed a leftover that is not a lock:")
                                    << m_path;
        return true;
    case Removal::NotPermitted:
        qCWarning(VELBOOKMARKS_LOG) << "An abandoned lock cannot be removed by this user:" << m_path;
        m_obstacle = Obstacle::StaleNotRemovable;
        return false;
    case Removal::Kept:
        break;
    }
    return false;
}
