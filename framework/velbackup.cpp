#include "velbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace VelBackup
{

namespace
{
// Links the file under a temporary name beside the backup, then renames that
// over the backup, so an earlier backup is replaced whole or kept.
bool linkBackup(const QString &fileName, const QString &backupName)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(fileName);
    const QByteArray target = QFile::encodeName(backupName);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray temporary = target + ".lnk" + QByteArray::number(::getpid()) + '.' + QByteArray::number(attempt);
        // Follows a symbolic link: the backup is of the file it names, which is
        // what gets replaced.
        if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        if (std::rename(temporary.constData(), target.constData()) == 0)
            return true;
        ::unlink(temporary.constData());
        return false;
    }
#else
    Q_UNUSED(fileName);
    Q_UNUSED(backupName);
#endif
    return false;
}
}

bool simpleBackupFile(const QString &fileName, const QString &backupDir, const QString &backupExtension, BackupMode mode)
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

    if (mode == LinkBeforeReplace && linkBackup(fileName, backupName)) {
        return true;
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
