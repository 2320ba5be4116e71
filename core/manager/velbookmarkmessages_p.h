#ifndef VELBOOKMARKMESSAGES_P_H
#define VELBOOKMARKMESSAGES_P_H

#include "file/velfilereader_p.h"

#include <QString>

/**
 * The translated texts that a bookmark file's load and save show the user,
 * in the translation context "VelBookmarkManager". Paths are shown with the
 * platform's separators where the texts always did.
 */
namespace VelBookmarkMessages
{
/// Why a save did not write: the refusals found before anything is written.
enum class SaveRefusal {
    TargetTooLarge,
    TargetNotRegular,
    DataTooLarge,
    TooDeep,
    Entities,
};

/// A load that did not show the file as it is: its backup or a part loaded; @p copy is where the file was kept.
QString recoveryNotice(const QString &filePath, bool refused, bool backupLoaded, const QString &copy);
/// A load that did not read the file at all (too large, not a regular file, unreadable).
QString refusedFileNotice(const QString &filePath, const VelFileReader::Result &file);
/// The save lock @p lockFile cannot be taken: a folder stands there, or a dead program's lock this user may not remove.
QString lockObstacleError(const QString &filename, const QString &lockFile, bool folder);
/// Another process holds the save lock beyond the wait.
QString lockedError(const QString &filename);
QString refusedSaveError(const QString &filename, SaveRefusal refusal);
/// A write that failed; its last sentence names the cause @p cause (an errno value, 0 when none is certain).
QString saveError(const QString &filename, const QString &errorString, int cause);
/// A save found the file damaged by another program and replaced it; @p copy where it was kept.
QString damagedByOtherNotice(const QString &filePath, const QString &copy);
/// A save merged another program's change and overrode some of it; @p copy holds theirs.
QString conflictNotice(const QString &filePath, const QString &copy);
}

#endif
