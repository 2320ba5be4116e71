/*
 * Keeps one account's sync state on disk as two files in the account's folder: a JSON object with
 * the small fields, and the raw bytes of the merge base. load() copies the JSON into the public
 * members and save() writes them back, so a change made in memory lasts beyond the process only
 * after a save. saveBase() writes the base file first and then the state, whose hasBase flag tells
 * the next load() to read it.
 */
#include "velsyncstore_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace
{
const auto stateName = QStringLiteral("state.json");
const auto baseName = QStringLiteral("base.xbel");

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and renames it over the target in commit(). A failed
    // open or a short write stops the chain before commit(), so the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
}

VelSyncStore::VelSyncStore(const QString &directory)
    : m_directory(directory)
{
}

void VelSyncStore::setDirectory(const QString &directory)
{
    m_directory = directory;
}

bool VelSyncStore::load()
{
    // Reset before the file is opened, so that a folder without a state leaves the defaults and
    // not the values of a directory used before.
    base.clear();
    hasBase = false;
    etag.clear();
    localHash.clear();
    locking.clear();
    uploadHash.clear();
    lockToken.clear();
    lockUrl.clear();
    localFile.clear();
    folderMapped = false;
    QFile state(m_directory + QLatin1Char('/') + stateName);
    if (!state.open(QIODevice::ReadOnly))
        return false;
    // Text that does not parse, also because it was cut off at 1 MiB, gives an empty object and so
    // the default for each field. True from load() means only that the state file could be opened.
    const QJsonObject object = QJsonDocument::fromJson(state.read(1024 * 1024)).object();
    etag = object.value(QLatin1String("etag")).toString().toUtf8();
    localHash = QByteArray::fromHex(object.value(QLatin1String("localHash")).toString().toLatin1());
    locking = object.value(QLatin1String("locking")).toString();
    uploadHash = QByteArray::fromHex(object.value(QLatin1String("uploadHash")).toString().toLatin1());
    lockToken = object.value(QLatin1String("lockToken")).toString().toUtf8();
    lockUrl = object.value(QLatin1String("lockUrl")).toString();
    localFile = object.value(QLatin1String("localFile")).toString();
    folderMapped = object.value(QLatin1String("folderMapped")).toBool();
    QFile baseFile(m_directory + QLatin1Char('/') + baseName);
    // The base is this client's own copy of what it read; the reading path
    // checks it again when it is parsed.
    if (object.value(QLatin1String("hasBase")).toBool() && baseFile.open(QIODevice::ReadOnly)) {
        base = baseFile.readAll();
        // Set apart from the bytes, so that an empty base file still counts as a base.
        hasBase = true;
    }
    return true;
}

bool VelSyncStore::save()
{
    if (!QDir().mkpath(m_directory)) {
        m_error = QStringLiteral("cannot create %1").arg(m_directory);
        return false;
    }
    QJsonObject object;
    object.insert(QLatin1String("etag"), QString::fromUtf8(etag));
    object.insert(QLatin1String("hasBase"), hasBase);
    object.insert(QLatin1String("localHash"), QString::fromLatin1(localHash.toHex()));
    object.insert(QLatin1String("locking"), locking);
    object.insert(QLatin1String("uploadHash"), QString::fromLatin1(uploadHash.toHex()));
    object.insert(QLatin1String("lockToken"), QString::fromUtf8(lockToken));
    object.insert(QLatin1String("lockUrl"), lockUrl);
    object.insert(QLatin1String("localFile"), localFile);
    object.insert(QLatin1String("folderMapped"), folderMapped);
    return writeFile(m_directory + QLatin1Char('/') + stateName, QJsonDocument(object).toJson(), &m_error);
}

void VelSyncStore::forgetBase()
{
    // The lock, what is known of locking and the local file stay. The files on disk keep the old
    // values until save() is called.
    base.clear();
    hasBase = false;
    etag.clear();
    localHash.clear();
    uploadHash.clear();
}

bool VelSyncStore::saveBase(const QByteArray &bytes, const QByteArray &newEtag)
{
    if (!QDir().mkpath(m_directory)) {
        m_error = QStringLiteral("cannot create %1").arg(m_directory);
        return false;
    }
    // The state names the base; with the old state and a new base the next
    // sync sees an ETag that does not match and merges once more, which is safe.
    if (!writeFile(m_directory + QLatin1Char('/') + baseName, bytes, &m_error))
        return false;
    // Members change only after the base file is committed, so a failed write leaves them as they
    // were.
    base = bytes;
    hasBase = true;
    etag = newEtag;
    return save();
}

QString VelSyncStore::keepAside(const QByteArray &bytes)
{
    if (!QDir().mkpath(m_directory))
        return QString();
    const QString path = m_directory + QStringLiteral("/server-%1.xbel").arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")));
    // A local string, so a failure here does not replace what errorString() reports; the caller
    // sees it as an empty path.
    QString error;
    return writeFile(path, bytes, &error) ? path : QString();
}
