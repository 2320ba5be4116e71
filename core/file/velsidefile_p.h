#ifndef VELSIDEFILE_P_H
#define VELSIDEFILE_P_H

#include <QByteArray>
#include <QFileDevice>
#include <QString>

/**
 * Files the library writes beside the bookmark file: the toolbar cache,
 * copies of damaged or overridden versions, lock files.
 *
 * Anyone who can write in the bookmark folder can put a symbolic link in
 * place of one of these names; writing through it would overwrite whatever
 * file it names. So a side file is always written to a new temporary file
 * and renamed into place: a link or other non-regular file standing there is
 * replaced as a name, never written through, and a folder there makes the
 * write fail. (The bookmark file itself is different: users link it into
 * synced folders, and a save follows that link.)
 */
namespace VelSideFile
{
/// How many copies keepCopy() keeps of one kind, the newest ones.
constexpr int KeptCopies = 5;

/**
 * Writes @p data to @p path in one step with @p permissions (none given: the
 * owner may read and write). On failure @p errorString (if given) says why
 * and whatever was at @p path is left as it was.
 */
bool write(const QString &path, const QByteArray &data,
           QFileDevice::Permissions permissions = {}, QString *errorString = nullptr);

/**
 * Like write(), but leaves a regular file at @p path alone when it holds
 * @p data with those permissions already: nothing is written, its time
 * stays, and watchers of it see no change.
 */
bool update(const QString &path, const QByteArray &data,
            QFileDevice::Permissions permissions = {}, QString *errorString = nullptr);

/**
 * Keeps @p data as one of the numbered copies @p base, @p base ".1",
 * @p base ".2", … (a higher number is newer). When a copy with the same size
 * and hash exists, that copy's name is returned and nothing is written;
 * otherwise a new copy is made under the next number, never over an existing
 * name, and the oldest copies beyond @p keep are removed. Only regular files
 * count as copies; links and other files with these names are left alone.
 *
 * @return the name of the copy holding @p data, or an empty string when none
 * could be written. @p written (if given) tells whether it is a new copy.
 */
QString keepCopy(const QString &base, const QByteArray &data,
                 QFileDevice::Permissions permissions = {}, int keep = KeptCopies,
                 bool *written = nullptr);

/**
 * For a name the library creates itself (a lock file, say): removes a
 * symbolic link or non-regular file standing at @p path, with a warning.
 * True when nothing or a regular file is there afterwards.
 */
bool clearNonRegular(const QString &path);

/// The system's side of the above, one source per platform; not for callers.
namespace Native
{
enum class Kind { Missing, Regular, Directory, Other };

/// What @p path names itself, a link not followed.
Kind kindAt(const QString &path);
/// Puts the data of the open file @p fd on the disk.
bool syncData(int fd, QString *errorString);
/**
 * Opens @p path for reading if it is a regular file, not a link, of @p size
 * bytes with @p permissions (none given: the owner may read and write);
 * -1 otherwise.
 */
int openMatching(const QString &path, QFileDevice::Permissions permissions, qint64 size);
/// Reads at most @p size bytes; 0 at the end, -1 on an error.
qint64 read(int fd, char *data, qint64 size);
void close(int fd);
/// Gives @p from the name @p to, replacing what has it as a name (a link is not followed).
bool rename(const QString &from, const QString &to, QString *errorString);
enum class LinkResult { Linked, NameTaken, Failed };
/// A second name @p name for the file @p existing, never replacing or following what has it.
LinkResult link(const QString &existing, const QString &name);
/// Removes the name @p path (a link itself, not its target).
bool unlink(const QString &path);
}
}

#endif
