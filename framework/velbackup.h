#ifndef VELBACKUP_H
#define VELBACKUP_H

#include "velframework_export.h"

#include <QString>

/// Backup copies of files.
namespace VelBackup
{
/// How simpleBackupFile() makes the backup.
enum BackupMode {
    /// A copy of the file's bytes.
    CopyContents,
    /**
     * A second name for the file itself (a hard link), falling back to a copy
     * where links are not possible. Only for callers that go on to replace the
     * file by renaming a new one over it, as QSaveFile does: the backup then
     * keeps the old content without the cost of copying it.
     * @warning Writing the file in place afterwards changes the backup too.
     */
    LinkBeforeReplace
};

/**
 * Copies @p fileName to its backup: @p backupDir followed by the file's name
 * and @p backupExtension, or, when @p backupDir is empty, @p fileName followed
 * by @p backupExtension (the backup then lies next to the file).
 *
 * The copy is written to a temporary file in the backup's folder and renamed
 * over the backup only once complete, so an earlier backup is either kept
 * whole or replaced whole, and a symbolic link standing at the backup's name
 * is replaced, never written through. The backup gets the permission bits of
 * the file. No temporary name is left behind, and those that killed writers
 * left are removed.
 *
 * @return true when the backup was written; false, with nothing changed, when
 * @p fileName is not a readable regular file, when the backup name is the
 * file itself, or when the copy fails.
 */
VELFRAMEWORK_EXPORT bool simpleBackupFile(const QString &fileName,
                                          const QString &backupDir = QString(),
                                          const QString &backupExtension = QStringLiteral("~"),
                                          BackupMode mode = CopyContents);
}

#endif
