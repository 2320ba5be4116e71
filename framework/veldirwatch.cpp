/*
 * Detects file changes by comparing stat results, using QFileSystemWatcher events only as hints
 * about when to look. An event marks the affected registered paths as pending and starts a timer;
 * when it fires, check() compares each pending path with its recorded state, re-arms the watches
 * and then emits the signals. addFile() and removeFile() keep the counted registrations and call
 * rearm() whenever a path enters or leaves the table.
 */
#include "veldirwatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <qplatformdefs.h>
#else
#include <QDateTime>
#endif

#include <utility>
#include <vector>

namespace
{

// Quiet spell that ends a burst, and the longest a notification may wait
// while events keep coming.
constexpr int quietMs = 60;
constexpr int maxDelayMs = 600;

// Snapshot used to tell whether a file changed. A default-constructed one means that there is no
// file.
struct FileState {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;

    bool operator==(const FileState &o) const
    {
        if (exists != o.exists) {
            return false;
        }
        return !exists
            || (device == o.device && inode == o.inode && size == o.size && mtimeSec == o.mtimeSec
                && mtimeNsec == o.mtimeNsec);
    }
    bool operator!=(const FileState &o) const { return !(*this == o); }
};

// Follows symbolic links, so a link is judged by its target. Any stat failure, not just a missing
// file, gives the "no file" state.
FileState statFile(const QString &absPath)
{
    FileState state;
#ifdef Q_OS_UNIX
    QT_STATBUF buf;
    if (QT_STAT(QFile::encodeName(absPath).constData(), &buf) != 0) {
        return state;
    }
    state.exists = true;
    state.device = quint64(buf.st_dev);
    state.inode = quint64(buf.st_ino);
    state.size = qint64(buf.st_size);
#if defined(Q_OS_DARWIN)
    state.mtimeSec = qint64(buf.st_mtimespec.tv_sec);
    state.mtimeNsec = qint64(buf.st_mtimespec.tv_nsec);
#else
    state.mtimeSec = qint64(buf.st_mtim.tv_sec);
    state.mtimeNsec = qint64(buf.st_mtim.tv_nsec);
#endif
#else
    const QFileInfo info(absPath);
    if (!info.exists()) {
        return state;
    }
    // Device and inode stay 0 on this branch, so a replaced file shows only through its size or
    // time. The time has millisecond resolution: 1500 ms becomes 1 s and 500000000 ns.
    state.exists = true;
    state.size = info.size();
    const qint64 ms = info.lastModified().toMSecsSinceEpoch();
    state.mtimeSec = ms / 1000;
    state.mtimeNsec = (ms % 1000) * 1000000;
#endif
    return state;
}

// The folder to watch for a file: its own, or the nearest one that exists.
QString nearestExistingFolder(const QString &absPath)
{
    // Climbs until a folder exists: for /a/b/c.txt with only /a present, /a/b fails and /a is
    // returned. At the root the parent equals the folder itself, which ends the loop.
    QString dir = QFileInfo(absPath).absolutePath();
    while (!QFileInfo(dir).isDir()) {
        const QString up = QFileInfo(dir).absolutePath();
        if (up == dir) {
            return QString();
        }
        dir = up;
    }
    return dir;
}

} // namespace

class VelDirWatchPrivate
{
public:
    struct Entry {
        int count = 0;
        QString absPath;
        QString folder; // the folder watched for it
        FileState recorded;
    };

    explicit VelDirWatchPrivate(VelDirWatch *qq);

    void onFileEvent(const QString &absPath);
    void onFolderEvent(const QString &folder);
    void schedule();
    void check();
    void rearm();

    VelDirWatch *q;
    // Children of q, so that they move with it to the application's thread;
    // the watcher is made on first use, in the thread that uses it.
    QFileSystemWatcher *watcher = nullptr;
    QTimer *timer;
    QElapsedTimer firstPending;
    QHash<QString, Entry> entries; // by registered path, as given
    QSet<QString> pending;         // registered paths to compare
    QHash<QString, FileState> armedFiles; // watched file path -> state when armed
    QSet<QString> armedFolders;
};

VelDirWatchPrivate::VelDirWatchPrivate(VelDirWatch *qq)
    : q(qq)
    , timer(new QTimer(qq))
{
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, q, [this] {
        check();
    });
}

void VelDirWatchPrivate::onFileEvent(const QString &absPath)
{
    // Different registered strings, such as a relative and an absolute path, can resolve to the
    // same file, so the whole table is searched.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it->absPath == absPath) {
            pending.insert(it.key());
        }
    }
    schedule();
}

void VelDirWatchPrivate::onFolderEvent(const QString &folder)
{
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it->folder == folder) {
            pending.insert(it.key());
        }
    }
    schedule();
}

void VelDirWatchPrivate::schedule()
{
    if (pending.isEmpty()) {
        return;
    }
    // An idle timer means that a new burst begins, so the clock for the longest wait starts here
    // and is not reset by later events.
    if (!timer->isActive()) {
        firstPending.start();
    }
    // Wait for the burst to end, but not forever.
    const qint64 left = qMax(qint64(0), maxDelayMs - firstPending.elapsed());
    // Each event pushes the timer back by 60 ms until the limit gets close: 580 ms into a burst
    // only 20 ms are left, and from 600 ms on the timer fires at once.
    timer->start(int(qMin(qint64(quietMs), left)));
}

void VelDirWatchPrivate::check()
{
    enum Kind { Dirty, Created, Deleted };
    std::vector<std::pair<QString, Kind>> reports;

    // Emptied up front, so that events arriving while receivers run collect for the next round.
    const QSet<QString> paths = std::exchange(pending, {});
    for (const QString &path : paths) {
        auto it = entries.find(path);
        if (it == entries.end()) {
            continue;
        }
        const FileState now = statFile(it->absPath);
        // A folder event marks each entry tied to that folder, so untouched neighbours end here
        // without a signal.
        if (now == it->recorded) {
            continue;
        }
        // The states differ, so if no file was recorded there must be one now.
        const Kind kind = !it->recorded.exists ? Created : (now.exists ? Dirty : Deleted);
        // Stored before emitting, so the same change is not reported again if a receiver causes
        // another check.
        it->recorded = now;
        reports.emplace_back(path, kind);
    }

    // Follow replaced files and moved folders before anyone reacts.
    rearm();

    // Deleting q also destroys this object, so the guard has to be tested before entries is
    // touched.
    const QPointer<VelDirWatch> guard(q);
    for (const auto &report : reports) {
        // A receiver may have dropped the path, or the watcher, meanwhile.
        if (!guard || !entries.contains(report.first)) {
            continue;
        }
        switch (report.second) {
        case Dirty:
            Q_EMIT q->dirty(report.first);
            break;
        case Created:
            Q_EMIT q->created(report.first);
            break;
        case Deleted:
            Q_EMIT q->deleted(report.first);
            break;
        }
    }
}

// Brings the QFileSystemWatcher in line with the registrations. It drops a
// file when the file is deleted or renamed over, and its watch would stay on
// the old inode after a replace; the folder watch sees both and lands here.
void VelDirWatchPrivate::rearm()
{
    QHash<QString, FileState> wantedFiles;
    QSet<QString> wantedFolders;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // Used only to choose watches. The recorded state is left alone, so a change noticed here
        // can still be reported by check().
        const FileState now = statFile(it->absPath);
        if (now.exists) {
            wantedFiles.insert(it->absPath, now);
        }
        it->folder = nearestExistingFolder(it->absPath);
        if (!it->folder.isEmpty()) {
            wantedFolders.insert(it->folder);
        }
    }

    if (!watcher) {
        if (wantedFiles.isEmpty() && wantedFolders.isEmpty()) {
            return;
        }
        watcher = new QFileSystemWatcher(q);
        QObject::connect(watcher, &QFileSystemWatcher::fileChanged, q, [this](const QString &path) {
            onFileEvent(path);
        });
        QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, q, [this](const QString &path) {
            onFolderEvent(path);
        });
    }

    const QStringList watchedFiles = watcher->files();
    for (auto it = armedFiles.begin(); it != armedFiles.end();) {
        const auto wanted = wantedFiles.constFind(it.key());
        // A rename over the file gives the path another inode, so matching paths alone do not
        // prove that the watch is still on the right file.
        const bool sameFile = wanted != wantedFiles.constEnd() && wanted->device == it->device
            && wanted->inode == it->inode;
        if (sameFile && watchedFiles.contains(it.key())) {
            ++it;
            continue;
        }
        // The old watch has to go first, because addPath() refuses a path that is already watched.
        watcher->removePath(it.key());
        it = armedFiles.erase(it);
    }
    for (auto it = wantedFiles.cbegin(); it != wantedFiles.cend(); ++it) {
        // Only successful additions are remembered; a failed one is tried again at the next
        // rearm().
        if (!armedFiles.contains(it.key()) && watcher->addPath(it.key())) {
            armedFiles.insert(it.key(), *it);
        }
    }

    const QStringList watchedFolders = watcher->directories();
    for (auto it = armedFolders.begin(); it != armedFolders.end();) {
        if (wantedFolders.contains(*it) && watchedFolders.contains(*it)) {
            ++it;
            continue;
        }
        watcher->removePath(*it);
        it = armedFolders.erase(it);
    }
    for (const QString &folder : std::as_const(wantedFolders)) {
        if (!armedFolders.contains(folder) && watcher->addPath(folder)) {
            armedFolders.insert(folder);
        }
    }
}

VelDirWatch *VelDirWatch::self()
{
    // The QPointer clears itself when the application deletes the instance, so a later call makes
    // a new one instead of returning a dangling pointer.
    static QPointer<VelDirWatch> instance;
    if (!instance) {
        QCoreApplication *app = QCoreApplication::instance();
        instance = new VelDirWatch;
        if (app) {
            // Signals must come from the GUI thread, and the instance goes
            // with the application object.
            instance->moveToThread(app->thread());
            // Comes after the move, since a QObject that has a parent cannot change threads.
            instance->setParent(app);
        }
    }
    return instance;
}

VelDirWatch::VelDirWatch(QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<VelDirWatchPrivate>(this))
{
}

VelDirWatch::~VelDirWatch() = default;

void VelDirWatch::addFile(const QString &path)
{
    Q_D(VelDirWatch);
    if (path.isEmpty()) {
        return;
    }
    VelDirWatchPrivate::Entry &entry = d->entries[path];
    // Further registrations only raise the count; taking the state again would hide a change not
    // yet reported to the earlier registrant.
    if (entry.count++ > 0) {
        return;
    }
    // Resolved once, so a later change of the working directory does not redirect a relative path.
    entry.absPath = QFileInfo(path).absoluteFilePath();
    // Events from a write made just before this call may still arrive, but they compare equal to
    // this state and stay silent.
    entry.recorded = statFile(entry.absPath);
    d->rearm();
}

void VelDirWatch::removeFile(const QString &path)
{
    Q_D(VelDirWatch);
    auto it = d->entries.find(path);
    if (it == d->entries.end()) {
        return;
    }
    if (--it->count > 0) {
        return;
    }
    d->entries.erase(it);
    d->pending.remove(path);
    // Drops the watches that no remaining entry needs; a folder shared with another entry stays
    // watched.
    d->rearm();
}

bool VelDirWatch::contains(const QString &path) const
{
    Q_D(const VelDirWatch);
    return d->entries.contains(path);
}
