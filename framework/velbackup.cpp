#include "velbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <limits>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace VelBackup
{

namespace
{
#ifdef Q_OS_UNIX
// Removes the temporary links "<backup>.lnk<pid>.<n>" that writers killed
// between the link and the rename left behind: each pins an old version on
// the disk. Links of live processes other than this one may be in use.
void removeStrayLinks(const QString &backupName)
{
    const QFileInfo backup(backupName);
    const QString prefix = backup.fileName() + QLatin1String(".lnk");
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix)
                                     + QLatin1String("([0-9]{1,10})\\.[0-9]+$"));
    const QDir dir = backup.dir();
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const qlonglong pid = match.captured(1).toLongLong();
        const bool alive = pid > 0 && pid != ::getpid() && pid <= qlonglong(std::numeric_limits<pid_t>::max())
            && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
        if (!alive)
            ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}
#endif

// Links the file under a temporary name beside the backup, then renames that
// over the backup, so an earlier backup is replaced whole or kept.
bool linkBackup(const QString &fileName, const QString &backupName)
{
#ifdef Q_OS_UNIX
    removeStrayLinks(backupName);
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
        // rename() replaces a link at the backup's name instead of following
        // it. When the backup is already a name of the same file, it succeeds
        // without doing anything, so the temporary name goes in any case.
        const bool renamed = std::rename(temporary.constData(), target.constData()) == 0;
        ::unlink(temporary.constData());
        return renamed;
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

    // A new temporary file beside the backup, renamed over it when complete:
    // a failure leaves the old backup untouched, and a symbolic link put in
    // the backup's place is replaced, never written through.
    QTemporaryFile out(backupName + QLatin1String(".XXXXXX"));
    if (!out.open()) {
        return false;
    }
    // The temporary file would otherwise get the umask's bits, which may be
    // looser than those of the original.
    if (!out.setPermissions(in.permissions())) {
        return false;
    }

    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        if (out.write(buffer, got) != got) {
            return false;
        }
    }
    if (!out.flush()) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fdatasync(out.handle()) != 0
        || std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(backupName).constData()) != 0) {
        return false;
    }
    out.setAutoRemove(false);
    return true;
#else
    QFile::remove(backupName);
    if (!out.rename(backupName)) {
        return false;
    }
    out.setAutoRemove(false);
    return true;
#endif
}

}
