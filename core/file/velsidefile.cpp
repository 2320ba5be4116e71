#include "velsidefile_p.h"

#include "vellogging_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool lstatPath(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// A complete temporary file beside @p path holding @p data; it removes itself
// unless the caller takes it into place.
bool writeTemporary(QTemporaryFile &file, const QString &path, const QByteArray &data,
                    QFileDevice::Permissions permissions, QString *errorString)
{
    file.setFileTemplate(path + QLatin1String(".XXXXXX"));
    // Created exclusively, so it never opens something that was there.
    if (!file.open()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    if (permissions != QFileDevice::Permissions() && !file.setPermissions(permissions)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    if (file.write(data) != data.size() || !file.flush() || ::fdatasync(file.handle()) != 0) {
        if (errorString)
            *errorString = file.errorString().isEmpty() ? systemError(errno) : file.errorString();
        return false;
    }
    return true;
}

QByteArray hashOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// The hash of the regular file at @p path if it has @p size bytes.
QByteArray hashOfFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (file.size() != size || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// The mode bits @p permissions stand for; none given is what a new temporary
// file gets.
mode_t modeOf(QFileDevice::Permissions permissions)
{
    if (permissions == QFileDevice::Permissions())
        return S_IRUSR | S_IWUSR;
    static const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto &bit : bits) {
        if (permissions.testFlag(bit.first))
            mode |= bit.second;
    }
    return mode;
}

// Whether @p path is a regular file, not a link, holding exactly @p data
// with @p mode.
bool holds(const QString &path, const QByteArray &data, mode_t mode)
{
    // Never follows a link nor blocks on a pipe put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) == mode
        && info.st_size == data.size();
    QByteArray chunk(qsizetype(std::min<qsizetype>(data.size(), 65536)) + 1, Qt::Uninitialized);
    qsizetype at = 0;
    while (same) {
        const ssize_t got = ::read(fd, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            same = got == 0 && at == data.size();
            break;
        }
        same = at + got <= data.size() && std::memcmp(chunk.constData(), data.constData() + at, size_t(got)) == 0;
        at += got;
    }
    ::close(fd);
    return same;
}
}

namespace VelSideFile
{

bool update(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions, QString *errorString)
{
    if (holds(path, data, modeOf(permissions)))
        return true;
    return write(path, data, permissions, errorString);
}

bool write(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions, QString *errorString)
{
    QTemporaryFile file;
    if (!writeTemporary(file, path, data, permissions, errorString))
        return false;
    // rename() replaces a link as a name instead of following it.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        if (errorString)
            *errorString = systemError(errno);
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

QString keepCopy(const QString &base, const QByteArray &data, QFileDevice::Permissions permissions, int keep, bool *written)
{
    if (written)
        *written = false;
    const QFileInfo baseInfo(base);
    const QDir dir = baseInfo.dir();
    const QString baseName = baseInfo.fileName();
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(baseName)
                                      + QLatin1String("(?:\\.([0-9]{1,9}))?$"));

    // The regular copies by number, and the highest number taken by anything.
    std::map<int, QString> copies;
    int highest = -1;
    const QStringList names = dir.entryList({baseName + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (!match.hasMatch())
            continue;
        const int number = match.capturedView(1).isEmpty() ? 0 : match.capturedView(1).toInt();
        highest = std::max(highest, number);
        struct stat info;
        const QString path = dir.filePath(name);
        if (lstatPath(path, &info) && S_ISREG(info.st_mode))
            copies.emplace(number, path);
    }

    const QByteArray hash = hashOf(data);
    for (const auto &copy : copies) {
        if (hashOfFile(copy.second, data.size()) == hash)
            return copy.second;
    }

    QTemporaryFile file;
    if (!writeTemporary(file, base, data, permissions, nullptr))
        return QString();
    QString kept;
    // link() never replaces or follows what has the name already.
    for (int number = highest + 1, attempts = 0; attempts < 100; ++number, ++attempts) {
        const QString candidate = number == 0 ? base : base + QLatin1Char('.') + QString::number(number);
        if (::link(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(candidate).constData()) == 0) {
            kept = candidate;
            copies.emplace(number, candidate);
            break;
        }
        if (errno != EEXIST)
            return QString();
    }
    if (kept.isEmpty())
        return QString();
    if (written)
        *written = true;

    while (int(copies.size()) > std::max(keep, 1)) {
        QFile::remove(copies.begin()->second);
        copies.erase(copies.begin());
    }
    return kept;
}

bool clearNonRegular(const QString &path)
{
    struct stat info;
    if (!lstatPath(path, &info) || S_ISREG(info.st_mode))
        return true;
    if (S_ISDIR(info.st_mode)) {
        qCWarning(VELBOOKMARKS_LOG) << "A folder stands where the file" << path << "should be";
        return false;
    }
    qCWarning(VELBOOKMARKS_LOG) << "Removing the link or special file" << path << "that stands where a file of the library belongs";
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

}
