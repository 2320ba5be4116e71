/*
 * Writes small files whole: the data goes into a temporary file beside the target, is synced, and
 * only then gets its final name. write() renames over whatever has the name, and update() does so
 * only when the present file differs in content or permissions. keepCopy() instead links the
 * temporary file to a free numbered name, so existing copies are never overwritten, and then drops
 * the oldest ones. The platform calls sit behind the Native functions.
 */
#include "velsidefile_p.h"

#include "vellogging_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
namespace Native = VelSideFile::Native;

// A complete temporary file beside @p path holding @p data; it removes itself
// unless the caller takes it into place.
bool writeTemporary(QTemporaryFile &file, const QString &path, const QByteArray &data,
                    QFileDevice::Permissions permissions, QString *errorString)
{
    // In the target's own folder, because neither rename() nor link() can cross file systems.
    file.setFileTemplate(path + QLatin1String(".XXXXXX"));
    // Created exclusively, so it never opens something that was there.
    if (!file.open()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    // Set before any data is written, so the content never stands there under other permissions
    // than those asked for.
    if (permissions != QFileDevice::Permissions() && !file.setPermissions(permissions)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    // The flush must come before the sync: syncData() sees only the descriptor, not what Qt still
    // holds in its buffer.
    if (file.write(data) != data.size() || !file.flush()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    // Synced before the caller gives the file its final name; otherwise a crash could leave that
    // name on incomplete data.
    QString syncError;
    if (!Native::syncData(file.handle(), &syncError)) {
        if (errorString)
            *errorString = syncError;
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
    // Comparing sizes first spares reading files that cannot match. A failure returns an empty
    // array, which never equals a 32-byte SHA-256 hash.
    if (file.size() != size || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// Whether @p path is a regular file, not a link, holding exactly @p data
// with @p permissions.
bool holds(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions)
{
    const int fd = Native::openMatching(path, permissions, data.size());
    if (fd < 0)
        return false;
    bool same = true;
    // One byte more than the data needs, up to 65537, so a file that has grown since it was opened
    // shows up at once. For 10 bytes of data the chunk has 11: an unchanged file gives 10 and then
    // 0, a longer one gives 11 and is refused.
    QByteArray chunk(qsizetype(std::min<qsizetype>(data.size(), 65536)) + 1, Qt::Uninitialized);
    qsizetype at = 0;
    while (same) {
        const qint64 got = Native::read(fd, chunk.data(), chunk.size());
        if (got <= 0) {
            same = got == 0 && at == data.size();
            break;
        }
        // The length is tested first, which keeps memcmp() from reading past the end of data.
        same = at + got <= data.size() && std::memcmp(chunk.constData(), data.constData() + at, size_t(got)) == 0;
        at += got;
    }
    Native::close(fd);
    return same;
}
}

namespace VelSideFile
{

bool update(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions, QString *errorString)
{
    if (holds(path, data, permissions))
        return true;
    return write(path, data, permissions, errorString);
}

bool write(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions, QString *errorString)
{
    // Until the rename succeeds, each return lets the destructor remove the temporary file.
    QTemporaryFile file;
    if (!writeTemporary(file, path, data, permissions, errorString))
        return false;
    // rename() replaces a link as a name instead of following it.
    QString renameError;
    if (!Native::rename(file.fileName(), path, &renameError)) {
        if (errorString)
            *errorString = renameError;
        return false;
    }
    // The temporary name no longer belongs to this file after the rename, so the destructor must
    // not remove anything by it.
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
    // Accepts the base name alone or with a number: for "a.bak" both "a.bak" and "a.bak.7" match,
    // but "a.bak.7.old" does not. Escaping makes the dots literal, and nine digits at most always
    // fit an int.
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(baseName)
                                      + QLatin1String("(?:\\.([0-9]{1,9}))?$"));

    // The regular copies by number, and the highest number taken by anything.
    std::map<int, QString> copies;
    int highest = -1;
    // The name filter is only a first sieve. System includes broken links and special files, whose
    // numbers are taken too, and Hidden includes names with a leading dot.
    const QStringList names = dir.entryList({baseName + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (!match.hasMatch())
            continue;
        const int number = match.capturedView(1).isEmpty() ? 0 : match.capturedView(1).toInt();
        // Counted before the kind is checked, so the number of a link or folder is passed over as
        // well. With the base name, ".1" and a link ".4" present, the new copy becomes ".5".
        highest = std::max(highest, number);
        const QString path = dir.filePath(name);
        if (Native::kindAt(path) == Native::Kind::Regular)
            copies.emplace(number, path);
    }

    // Identical data is looked for before anything is written, so saving the same content again
    // neither adds a copy nor pushes out an old one.
    const QByteArray hash = hashOf(data);
    for (const auto &copy : copies) {
        if (hashOfFile(copy.second, data.size()) == hash)
            return copy.second;
    }

    QTemporaryFile file;
    if (!writeTemporary(file, base, data, permissions, nullptr))
        return QString();
    // With no earlier name, highest is -1 and the first candidate is the base name itself. If
    // another process takes a number in the meantime, the next one is tried, up to 100 times; any
    // other failure gives up at once.
    QString kept;
    // link() never replaces or follows what has the name already.
    for (int number = highest + 1, attempts = 0; attempts < 100; ++number, ++attempts) {
        const QString candidate = number == 0 ? base : base + QLatin1Char('.') + QString::number(number);
        const Native::LinkResult linked = Native::link(file.fileName(), candidate);
        if (linked == Native::LinkResult::Linked) {
            // The file now has two names. Unlike in write(), automatic removal stays on: the
            // destructor drops the temporary name and the data lives on under this one.
            kept = candidate;
            copies.emplace(number, candidate);
            break;
        }
        if (linked == Native::LinkResult::Failed)
            return QString();
    }
    if (kept.isEmpty())
        return QString();
    if (written)
        *written = true;

    // The map is sorted by number, so its first entry is the oldest copy. With numbers 0 to 5 and
    // keep 5, the base name goes. The limit is at least 1, so the copy just made survives even a
    // keep of 0. An entry leaves the map even if its file cannot be removed, so the loop ends.
    while (int(copies.size()) > std::max(keep, 1)) {
        QFile::remove(copies.begin()->second);
        copies.erase(copies.begin());
    }
    return kept;
}

bool clearNonRegular(const QString &path)
{
    const Native::Kind kind = Native::kindAt(path);
    // Kinds are told without following links, so a link to a regular file is not Regular here and
    // goes on to be removed.
    if (kind == Native::Kind::Missing || kind == Native::Kind::Regular)
        return true;
    // A folder may have content, so it is only reported and left for the caller to deal with.
    if (kind == Native::Kind::Directory) {
        qCWarning(VELBOOKMARKS_LOG) << "A folder stands where the file" << path << "should be";
        return false;
    }
    qCWarning(VELBOOKMARKS_LOG) << "Removing the link or special file" << path << "that stands where a file of the library belongs";
    return Native::unlink(path);
}

}
