#ifndef VELDIRWATCH_H
#define VELDIRWATCH_H

#include "velframework_export.h"

#include <QObject>
#include <QString>

#include <memory>

class VelDirWatchPrivate;

/**
 * Tells when registered files change on disk, whoever changes them.
 *
 * A registered path is reported when the file is rewritten in place, replaced
 * by a rename (as QSaveFile and most editors save), deleted, or created where
 * none was at registration; the file's folder is watched as well, and the
 * watch is re-armed after every replace or delete, so any number of them are
 * followed. A path in a folder that does not exist yet is followed through
 * its nearest existing ancestor.
 *
 * Each registered path has a recorded state: whether the file exists, its
 * device and inode, its size and its modification time to the nanosecond.
 * The state is taken when the path goes from no registration to one, and
 * replaced by the current state whenever the path is reported. A change is
 * reported only when the file's state differs from the recorded one: as
 * created(), deleted() or dirty() (exists before and after). Events are
 * coalesced: the state is compared once a short quiet spell follows them,
 * so a burst of writes gives one notification.
 *
 * Registrations are counted per exact path string (no normalisation): two
 * addFile() calls need two removeFile() calls before the path is dropped.
 * That makes a save by the path's one registrant silent:
 * \code
 * VelDirWatch::self()->removeFile(path); // last registration: state dropped
 * writeTheFile(path);
 * VelDirWatch::self()->addFile(path);    // state taken afresh: nothing to report
 * \endcode
 * While another registration of the same path remains, removeFile() and
 * addFile() keep the recorded state, so the write is reported and the other
 * registrant learns of it.
 *
 * @warning The signals go to every receiver connected to them; they cannot
 * single out a registrant. When two registrants share a path and one of them
 * saves as above, both receive the notification, the saver included.
 *
 * The watcher lives in the application's thread; call it from there. Its
 * signals are emitted in that thread.
 */
class VELFRAMEWORK_EXPORT VelDirWatch : public QObject
{
    Q_OBJECT

public:
    /**
     * The watcher shared by the whole process, created on first use in the
     * application object's thread and deleted with the application object.
     */
    static VelDirWatch *self();

    /// A watcher of its own, separate from self(); mostly for tests.
    explicit VelDirWatch(QObject *parent = nullptr);
    ~VelDirWatch() override;

    /// Adds one registration of @p path; an empty path is ignored.
    void addFile(const QString &path);
    /// Drops one registration of @p path; unregistered paths are ignored.
    void removeFile(const QString &path);
    /// Whether @p path holds at least one registration.
    bool contains(const QString &path) const;

Q_SIGNALS:
    /// The file at @p path existed and exists, but its state changed.
    void dirty(const QString &path);
    /// A file appeared at @p path.
    void created(const QString &path);
    /// The file at @p path is gone.
    void deleted(const QString &path);

private:
    Q_DECLARE_PRIVATE(VelDirWatch)
    std::unique_ptr<VelDirWatchPrivate> d_ptr;
};

#endif
