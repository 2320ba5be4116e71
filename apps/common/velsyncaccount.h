#ifndef VELSYNCACCOUNT_H
#define VELSYNCACCOUNT_H

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <memory>

/**
 * Where the programs keep a bookmark file's sync account: the editor's
 * settings, group "Sync/<hash of the file's path>", keys "url", "user" and
 * "allowHttp" (plain HTTP to another computer allowed). The folder mapped to
 * the remote file is marked in the bookmark file itself.
 * The editor writes it, the demo reads it. The password is in the keychain only.
 */
namespace VelSyncAccount
{
inline std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QCoreApplication::organizationName(), QStringLiteral("veleditbookmarks"));
}

inline QString group(const QString &bookmarkFile)
{
    // The path itself is no settings key.
    const QByteArray path = QFileInfo(bookmarkFile).absoluteFilePath().toUtf8();
    return QStringLiteral("Sync/") + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}
}

#endif
