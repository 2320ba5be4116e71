/*
 * Keeps one editor per bookmark file by means of a local socket named after the file's path. A
 * starting editor calls handOver() first, and only when nobody answers does it call listen() to
 * take later requests itself. A request is one line, a tag followed by the address if there is
 * one, and the answer is a fixed text. Both ends are in this class, so tags and reply must change
 * together.
 */
#include "veleditorinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace
{
// Milliseconds for each single wait, not for the whole exchange: connecting, writing and every
// wait for reply bytes may take this long.
constexpr int ReplyTimeout = 5000;
const char AddressTag = 'A';
const char RaiseTag = 'R';
const QByteArray Reply = QByteArrayLiteral("ok\n");

// A file that does not exist yet still has a canonical folder.
QString canonicalPath(const QString &file)
{
    const QFileInfo info(file);
    const QString existing = info.canonicalFilePath();
    if (!existing.isEmpty())
        return existing;
    // Links in the folder are resolved even before the file exists, so the name stays the same
    // once it is created there. If the folder is missing too, the plain absolute path has to do.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}
}

VelEditorInstance::VelEditorInstance(const QString &file, QObject *parent)
    : QObject(parent)
    , m_name(serverName(file))
{
}

VelEditorInstance::~VelEditorInstance() = default;

QString VelEditorInstance::serverName(const QString &file)
{
    // Half of the 64 hex digits are kept, as Unix systems limit a socket's path to roughly a
    // hundred bytes.
    const QByteArray hash = QCryptographicHash::hash(canonicalPath(file).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QString name = QLatin1String("veleditbookmarks-") + QString::fromLatin1(hash);
    // The user's own runtime folder keeps other users from taking the name first.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

bool VelEditorInstance::handOver(bool hasAddress, const QString &address) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(ReplyTimeout))
        return false;
    QByteArray request;
    request.append(hasAddress ? AddressTag : RaiseTag);
    if (hasAddress)
        request.append(address.toUtf8());
    request.append('\n');
    socket.write(request);
    if (!socket.waitForBytesWritten(ReplyTimeout))
        return false;
    // Only an answer shows that a live editor took it, not a stale socket.
    while (socket.bytesAvailable() < Reply.size()) {
        if (!socket.waitForReadyRead(ReplyTimeout))
            return false;
    }
    return socket.read(Reply.size()) == Reply;
}

bool VelEditorInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Only a name already in use can be cured by removing the socket; other errors end the
        // attempt.
        if (m_server->serverError() != QAbstractSocket::AddressInUseError)
            return false;
        // Left behind by an editor that crashed; a live one would have answered.
        if (handOver(false, QString()))
            return false;
        // Reached only after the request above went unanswered; removing the name earlier would
        // cut a live editor off from later requests.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // A request can arrive in pieces. Without a full line nothing is consumed, and the
                // next readyRead tries again.
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine().chopped(1);
                // Answered before the signal is emitted, so the waiting editor need not sit
                // through the window's work. A line with an unknown tag is answered as well, but
                // emits nothing.
                socket->write(Reply);
                socket->flush();
                if (line.startsWith(AddressTag))
                    Q_EMIT activationRequested(true, QString::fromUtf8(line.mid(1)));
                else if (line.startsWith(RaiseTag))
                    Q_EMIT activationRequested(false, QString());
            });
        }
    });
    return true;
}
