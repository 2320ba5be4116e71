#ifndef VELBOOKMARKBACKUPS_H
#define VELBOOKMARKBACKUPS_H

#include "velbookmarks_export.h"

#include <QDate>
#include <QList>
#include <QString>

class QDomDocument;
class VelBookmarkManager;

/**
 * @brief Dated backups of a bookmark file, and restoring one.
 *
 * Besides the single ".bak" beside the file, the manager keeps one
 * compressed copy per day on which the file changed (see
 * VelBookmarkManager::setDailyBackupCount()): the first save of a day keeps
 * the file as it was before, that is, as the last day with changes left it.
 * The copies lie in the user's data folder ("velbookmarks/backups" under
 * QStandardPaths::GenericDataLocation), in one folder per bookmark file
 * (named after the resolved file, so every program that saves the same file
 * shares them), as gzip files named by their date ("2027-01-02.xbel.gz").
 * Only the newest ones are kept. Making a copy never fails a save: a copy
 * that cannot be written is left out with a warning in the log.
 *
 * Backups are read through the same checks as the bookmark file itself (the
 * size limit, also for the uncompressed content, and the input guard).
 *
 * \code
 * for (const VelBookmarkBackups::Backup &backup : VelBookmarkBackups::list(manager->path()))
 *     qDebug() << backup.date << VelBookmarkBackups::bookmarkCount(backup.filePath);
 * VelBookmarkBackups::restore(manager, backups.first().filePath);
 * \endcode
 */
class VELBOOKMARKS_EXPORT VelBookmarkBackups
{
public:
    /// One dated backup.
    struct Backup {
        /// The day whose last state it holds.
        QDate date;
        QString filePath;
        /// Compressed size in bytes.
        qint64 size = 0;
    };

    /// The folder holding the dated backups of @p bookmarkFile.
    static QString folder(const QString &bookmarkFile);

    /// The dated backups of @p bookmarkFile, newest first.
    static QList<Backup> list(const QString &bookmarkFile);

    /**
     * Reads the backup @p backupFile into @p document. On failure returns
     * false with the translated reason in @p errorString (if given) and
     * leaves @p document empty.
     */
    static bool read(const QString &backupFile, QDomDocument *document, QString *errorString = nullptr);

    /// How many bookmarks @p backupFile holds (reads it whole); -1 when it cannot be read.
    static int bookmarkCount(const QString &backupFile);

    /**
     * Replaces @p manager's tree by the backup's (the root element stays, so
     * a handle to the root stays valid; its items and attributes become the
     * backup's) and saves it with VelBookmarkManager::emitChanged(). Returns
     * false, with the tree unchanged and the reason in @p errorString, when
     * the backup cannot be read.
     */
    static bool restore(VelBookmarkManager *manager, const QString &backupFile, QString *errorString = nullptr);

    /**
     * Keeps @p xbel as the backup of @p bookmarkFile for @p date (replacing
     * one of that date) and removes all but the newest @p keep. For the
     * manager's saves; true when the copy was written.
     */
    static bool keep(const QString &bookmarkFile, const QDate &date, const QByteArray &xbel, int keep);

    VelBookmarkBackups() = delete;
};

#endif
