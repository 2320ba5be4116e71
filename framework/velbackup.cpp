#include "velbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace VelBackup
{

bool simpleBackupFile(const QString &fileName, const QString &backupDir, const QString &backupExtension)
{
    const QFileInfo source(fileName);
    if (!source.isFile()) {
        return false;
    }

    const QString backupName = backupDir.isEmpty()
        ? fileName + backupExtension
        : QDir(backupDir).filePath(source.fileName() + backupExtension);
    if (QFileInfo(backupName).absoluteFilePath() == source.absoluteFilePath()) {
        return false;
    }

    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }

    // QSaveFile writes to a temporary file beside the backup and renames it
    // on commit; without the direct-write fallback a failure leaves the old
    // backup untouched.
    QSaveFile out(backupName);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The temporary file would otherwise get the old backup's bits or the
    // umask's, which may be looser than those of the original.
    if (!out.setPermissions(in.permissions())) {
        out.cancelWriting();
        return false;
    }

    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            return false;
        }
        if (got == 0) {
            break;
        }
        if (out.write(buffer, got) != got) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}
