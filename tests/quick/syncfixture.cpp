/*
 * Runs a WebDAV server on demand for QML tests and gives them its addresses, its stored files and
 * fresh state folders. The server exists between a successful start() and stop(), and outside that
 * time the lookups return empty values.
 */
#include "syncfixture.h"

#include "../sync/davserver.h"

SyncFixture::SyncFixture(QObject *parent)
    : QObject(parent)
{
}

// Defined here because deleting the server needs its full type, which the header merely declares.
SyncFixture::~SyncFixture() = default;

QString SyncFixture::user() const
{
    return QLatin1String(DavServer::user);
}

QString SyncFixture::password() const
{
    return QLatin1String(DavServer::password);
}

QString SyncFixture::start()
{
    const bool haveRclone = !QStandardPaths::findExecutable(QStringLiteral("rclone")).isEmpty();
    m_server = std::make_unique<DavServer>(haveRclone ? DavServer::Rclone : DavServer::Apache);
    const QString reason = m_server->start();
    if (!reason.isEmpty())
        m_server.reset();
    return reason;
}

void SyncFixture::stop()
{
    m_server.reset();
}

QUrl SyncFixture::url(const QString &name) const
{
    return m_server ? m_server->url(QLatin1Char('/') + name) : QUrl();
}

QString SyncFixture::read(const QString &name) const
{
    if (!m_server)
        return QString();
    QFile file(m_server->filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString SyncFixture::newStateFolder()
{
    if (!m_server)
        return QString();
    // The folder is a sibling of the served one: /x/dav gives /x/state/1, then /x/state/2.
    const QString folder = m_server->davPath() + QStringLiteral("/../state/%1").arg(++m_folders);
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}
