/*
 * Builds the translated sentences that report a bookmark load or save, from the paths, reader
 * results, refusal kinds and errno values the caller passes in. The functions keep no state and do
 * no file access: each picks a text by its arguments and fills the numbered placeholders. Texts
 * about a load or a refused save convert paths with nativePath(); those about locks, failed writes
 * and other programs' changes insert paths exactly as given, so there the caller decides how they
 * look. The limits quoted come from the file reader and the XML guard, so the wording follows
 * their values.
 */
#include "velbookmarkmessages_p.h"

#include "velbookmarkmanager.h"
#include "xml/velxmlguard_p.h"

#include <QDir>

#include <cerrno>

namespace
{
// Changes only the look of the path: on Windows "/" becomes "\", elsewhere the text stays the
// same. Use the result for display.
QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Integer division drops any fraction: a limit of 67108864 bytes gives 64, and one of 1.5 MiB
// would be shown as 1.
qint64 maxFileMiB()
{
    return VelFileReader::maxFileSize() / (1024 * 1024);
}
}

namespace VelBookmarkMessages
{
// Joins two complete sentences: what was loaded instead of the file, and whether the original was
// kept.
QString recoveryNotice(const QString &filePath, bool refused, bool backupLoaded, const QString &copy)
{
    const QString file = nativePath(filePath);
    QString what;
    // Tested before refused, because a loaded backup decides the text whatever was wrong with the
    // file; refused only matters when there is no backup.
    if (backupLoaded) {
        // Both paths go into one arg() call, which fills the placeholders in a single pass, so a
        // "%2" inside the first path is not taken for a placeholder. The backup's name is the
        // file's with ".bak" appended: "a.xml" gives "a.xml.bak".
        what = VelBookmarkManager::tr("The bookmark file %1 could not be read, so its backup %2 was loaded instead.", "@info")
                   .arg(file, nativePath(filePath + QLatin1String(".bak")));
    } else if (refused) {
        what = VelBookmarkManager::tr("The bookmark file %1 was not loaded because it is nested too deeply or expands too far, "
                                      "and there is no usable backup: no bookmarks are shown.",
                                      "@info")
                   .arg(file);
    } else {
        // Unlike a refused file, which shows nothing, a damaged one still shows what was read
        // before the damage.
        what = VelBookmarkManager::tr("The bookmark file %1 is damaged and there is no usable backup: only the bookmarks "
                                      "before the damage are shown.",
                                      "@info")
                   .arg(file);
    }
    // An empty copy path means that no copy was made, so the user is told so instead of seeing a
    // blank name.
    const QString kept = copy.isEmpty() ? VelBookmarkManager::tr("A copy of the file could not be kept.", "@info")
                                        : VelBookmarkManager::tr("The file as it was is kept as %1.", "@info").arg(nativePath(copy));
    // The parts are translated separately and joined here, so each must remain a full sentence in
    // every language.
    return what + QLatin1Char(' ') + kept;
}

// Meant for a result whose read failed: a status without its own case ends in the default text,
// which says the file could not be read.
QString refusedFileNotice(const QString &filePath, const VelFileReader::Result &file)
{
    const QString name = nativePath(filePath);
    switch (file.status) {
    case VelFileReader::Status::TooLarge:
        return VelBookmarkManager::tr("The bookmark file %1 is larger than %2 MiB, the most that is read. It was not "
                                      "loaded and is left as it is: no bookmarks are shown, and saving is refused.",
                                      "@info")
            .arg(name)
            .arg(maxFileMiB());
    // Both statuses share one text, which therefore names pipes, devices and folders together.
    case VelFileReader::Status::NotRegular:
    case VelFileReader::Status::Directory:
        return VelBookmarkManager::tr("The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was "
                                      "not read and is left as it is: no bookmarks are shown, and saving is refused.",
                                      "@info")
            .arg(name);
    // Only this branch uses the reader's errorString; the cases above explain themselves without
    // it.
    default:
        return VelBookmarkManager::tr("The bookmark file %1 could not be read: %2. No bookmarks are shown.", "@info")
            .arg(name, file.errorString);
    }
}

// The two obstacles need different remedies: a folder must be removed or renamed, while a leftover
// lock must be removed by someone with the right to do so. Neither goes away by waiting, unlike
// the case of lockedError().
QString lockObstacleError(const QString &filename, const QString &lockFile, bool folder)
{
    return folder ? VelBookmarkManager::tr("Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no "
                                           "program can save this file. Remove or rename that folder.",
                                           "@info")
                        .arg(filename, lockFile)
                  : VelBookmarkManager::tr("Unable to save bookmarks in %1: its lock file %2 was left by a program that is no "
                                           "longer running, and this user may not remove it. Remove it, or ask its owner to.",
                                           "@info")
                        .arg(filename, lockFile);
}

// For a lock whose holder is still at work, hence the advice to try again and no mention of the
// lock file.
QString lockedError(const QString &filename)
{
    return VelBookmarkManager::tr("Unable to save bookmarks in %1: another program has been saving this file for too long. "
                                  "Try again in a moment.",
                                  "@info")
        .arg(filename);
}

QString refusedSaveError(const QString &filename, SaveRefusal refusal)
{
    // There is no default label, so compilers that check switches over enums can point out a new
    // enumerator without a text.
    switch (refusal) {
    // Concerns the file already on disk, whereas DataTooLarge concerns the bookmarks about to be
    // written; both quote the same limit.
    case SaveRefusal::TargetTooLarge:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is "
                                      "read, so it is not replaced.",
                                      "@info")
            .arg(nativePath(filename))
            .arg(maxFileMiB());
    case SaveRefusal::TargetNotRegular:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a "
                                      "folder), so it is not replaced.",
                                      "@info")
            .arg(nativePath(filename));
    case SaveRefusal::DataTooLarge:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most "
                                      "that is read again. The file was left as it was.",
                                      "@info")
            .arg(nativePath(filename))
            .arg(maxFileMiB());
    // The guard accepts elements nested up to its limit and refuses the next level. The number
    // shown is right only if the caller checked with this same default.
    case SaveRefusal::TooDeep:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the "
                                      "file could not be read again. The file was left as it was.",
                                      "@info")
            .arg(nativePath(filename))
            .arg(VelXmlGuard::DefaultMaxDepth);
    // Leaves the switch for the text below it, which thereby also serves as the function's final
    // return.
    case SaveRefusal::Entities:
        break;
    }
    return VelBookmarkManager::tr("Unable to save bookmarks in %1: its entity declarations could not be read again. The "
                                  "file was left as it was.",
                                  "@info")
        .arg(nativePath(filename));
}

// The long-standing text, which names a full disk as the likely cause,
// stands unless another cause is certain: a read-only file system, or a file
// or folder that cannot be written (no permission, or a file where a folder
// must be).
QString saveError(const QString &filename, const QString &errorString, int cause)
{
    // All three texts begin with the same two sentences and differ in the last one, which names
    // the cause. A cause of 0 matches no case and gets the default text.
    switch (cause) {
    case EROFS:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1. Reported error was: %2. "
                                      "This error message will only be shown once. The file lies on a file system "
                                      "that is mounted read-only.",
                                      "@info")
            .arg(filename, errorString);
    case EACCES:
    case EPERM:
    // ENOTDIR arises when a parent in the path is a file, as for "/a/b/c.xml" where "/a/b" is a
    // regular file; the text's last words cover it.
    case ENOTDIR:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1. Reported error was: %2. "
                                      "This error message will only be shown once. The file or its folder cannot be "
                                      "written here (no permission, or a file stands where a folder must be).",
                                      "@info")
            .arg(filename, errorString);
    default:
        // No space and no quota left (also when a file system is out of
        // inodes with blocks free), and every cause not known for certain.
        return VelBookmarkManager::tr(
                   "Unable to save bookmarks in %1. Reported error was: %2. "
                   "This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, "
                   "which is most likely a full hard drive.",
                   "@info")
            .arg(filename, errorString);
    }
}

QString damagedByOtherNotice(const QString &filePath, const QString &copy)
{
    // When copy is empty, a translated remark in parentheses takes the place of the path in the
    // sentence.
    return VelBookmarkManager::tr("Another program left the bookmark file %1 damaged. It was kept as %2 and "
                                  "replaced by the bookmarks shown here.",
                                  "@info")
        .arg(filePath, copy.isEmpty() ? VelBookmarkManager::tr("(could not be copied)", "@info") : copy);
}

QString conflictNotice(const QString &filePath, const QString &copy)
{
    // Follows the merge rule that this process's change wins: the copy named here holds the other
    // side's version, not ours.
    return VelBookmarkManager::tr("Another program changed some of the same bookmarks in %1 at the same time. "
                                  "The changes made here were kept; the other program's version was saved as %2.",
                                  "@info")
        .arg(filePath, copy.isEmpty() ? VelBookmarkManager::tr("(could not be copied)", "@info") : copy);
}
}
