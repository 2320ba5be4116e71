/*
 * Keeps a bookmark tree, or one marked folder of it, in step with an XBEL file on a WebDAV server
 * through a three-way merge. A sync is a chain of asynchronous requests: a start function sends
 * one, and replied() looks at the step that ended and picks the next, from OPTIONS, GET and merge
 * to LOCK, a second GET, PUT, verify and UNLOCK, leaving out what is not needed. The store carries
 * what must outlast a run: the last agreed tree with its ETag, some hashes, the server's lock
 * support and the token of a held lock. A run ends in finish() or fail(), which clear the running
 * flag and start another run if one was asked for meanwhile. The public class adds settings,
 * timers, keychain access and the choice of folder.
 */
#include "velbookmarksync.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "file/velfilereader_p.h"
#include "manager/velbookmarkmerge_p.h"
#include "velsyncids_p.h"
#include "velsyncmerge_p.h"
#include "velsyncstore_p.h"
#include "xml/veldomwriter_p.h"
#include "xml/velxmlguard_p.h"

#include <qt6keychain/keychain.h>

#include <QCryptographicHash>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>

// Info and above are printed by default; the debug lines that trace answers and merges need this
// category switched on.
Q_LOGGING_CATEGORY(VELSYNC_LOG, "ryn.bookmarks.sync", QtInfoMsg)

namespace
{
// Part of the lookup for stored passwords: with another value here, passwords saved before are no
// longer found.
const auto keychainService = QStringLiteral("VelBookmarksSync");
// retryLater() gives up when the raised count reaches this, so a sync that never waited for a lock
// restarts at most five times.
constexpr int maxAttempts = 6;
// Counted over the whole sync, since start() alone resets the counter: the fourth redirect fails.
constexpr int maxRedirects = 3;

// Raw digest bytes, not hex. Hashes are comparable only when both sides come from the same
// serialisation, here VelDomWriter::toUtf8() with indent 1 and local metadata removed.
QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Remote bytes take the path of local files: the size limit, the guard
// against deep nesting and entities, the DOM, and a root that is XBEL.
bool readXbel(const QByteArray &bytes, QDomDocument *document, QString *reason)
{
    // The cheapest test comes first, so that an oversized file is never scanned or parsed.
    if (bytes.size() > VelFileReader::maxFileSize()) {
        *reason = VelBookmarkSync::tr("it is larger than %n MiB", "@info sync refusal", int(VelFileReader::maxFileSize() / (1024 * 1024)));
        return false;
    }
    QString detail;
    // Runs on the raw bytes, because the DOM parser must not meet deep nesting or entity
    // declarations. The detail goes to the log, the user gets the general reason.
    if (VelXmlGuard::check(bytes, VelXmlGuard::DefaultMaxDepth, &detail) != VelXmlGuard::Result::Accepted) {
        *reason = VelBookmarkSync::tr("it is nested too deeply or declares entities", "@info sync refusal");
        qCWarning(VELSYNC_LOG).noquote() << "refused remote file:" << detail;
        return false;
    }
    QString message;
    int line = 0;
    if (!document->setContent(bytes, &message, &line)) {
        *reason = VelBookmarkSync::tr("it is not well-formed XML (line %1: %2)", "@info sync refusal").arg(line).arg(message);
        return false;
    }
    // A well-formed page of another kind, such as an XHTML error page sent with status 200, stops
    // here and does not reach the merge.
    if (document->documentElement().tagName() != QLatin1String("xbel")) {
        *reason = VelBookmarkSync::tr("it is not an XBEL file", "@info sync refusal");
        return false;
    }
    return true;
}

// The private metadata item that marks the folder an account maps; it moves
// with the folder and, as all metadata, never leaves this computer.
const auto folderMarkName = QStringLiteral("vel_sync_folder");

// The key is that of one account, so folders marked for other accounts are passed over. The result
// is in document order, on which mappedFolder() relies.
QList<QDomElement> markedFolders(const QDomDocument &document, const QString &key)
{
    QList<QDomElement> found;
    const QDomNodeList folders = document.elementsByTagName(QStringLiteral("folder"));
    for (int i = 0; i < folders.size(); ++i) {
        const QDomElement folder = folders.at(i).toElement();
        if (VelBookmark(folder).metaDataItem(folderMarkName) == key)
            found.append(folder);
    }
    return found;
}

// QDom nodes share their data, so the removal reaches the document although the folder is const.
// Without a metadata block the item is null and nothing happens.
void removeMark(const QDomElement &folder)
{
    QDomNode block = VelBookmark(folder).metaData(QLatin1String(privateMetadataOwner), false);
    const QDomElement item = block.firstChildElement(folderMarkName);
    if (!item.isNull())
        block.removeChild(item);
}

// Tells what belongs to the mapped folder itself from what it holds. These parts stay local in
// both directions; other nodes, comments and text included, count as content.
bool isFolderPart(const QDomNode &node)
{
    const QString tag = node.nodeName();
    return tag == QLatin1String("title") || tag == QLatin1String("desc") || tag == QLatin1String("info");
}

// Serves as the root for a folder's items and as the base of a merge when no earlier sync left
// one.
QDomDocument emptyXbel()
{
    QDomDocument document;
    document.setContent(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"/>\n"));
    return document;
}

// No item below the root: a new local collection that joins an existing remote one.
bool hasNoItems(const QDomDocument &document)
{
    // Direct children are enough, since a nested item implies a folder here. A root that has just
    // a title or metadata still counts as empty.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("folder") || tag == QLatin1String("bookmark") || tag == QLatin1String("separator"))
            return false;
    }
    return true;
}
}

// Settings, the store and the state of the running sync. One request at a time drives the chain,
// held in reply and step; the UNLOCK of dropLock() goes out beside it.
class VelBookmarkSyncPrivate
{
public:
    // The request whose answer is awaited; None while a timer is pending or no sync runs. Get and
    // GetLocked send the same verb, but a 304 means something different for each.
    enum class Step { None, Unlock, Options, Get, Lock, GetLocked, Put, Verify, Release };

    VelBookmarkSync *q = nullptr;
    // Can become null in the middle of a sync, so replied() tests it before it touches the tree.
    QPointer<VelBookmarkManager> manager;
    QNetworkAccessManager network;
    QUrl url;
    QString userName;
    QString password;
    // Tells an empty password that was set from one that was never given.
    bool havePassword = false;
    bool allowInsecure = false;
    QList<QSslCertificate> caCertificates;
    // In milliseconds, whereas lockTimeout below is in seconds, as the Timeout header wants it.
    int timeout = 30000;
    int lockTimeout = 30;
    QString dataDirectory;
    VelSyncStore store;

    VelBookmarkSync::State state = VelBookmarkSync::Idle;
    QString error;
    int received = 0;
    int sent = 0;

    QTimer autoTimer;
    QTimer intervalTimer;
    // True while a merge reports its own change, so that this change does not start the auto-sync
    // timer.
    bool applying = false;
    // A sync was asked for while one runs. As a flag it folds many requests into a single further
    // sync.
    bool again = false;
    // Stays true between requests too, while a retry or a wait for a lock is pending on a timer.
    bool running = false;

    // One sync.
    Step step = Step::None;
    QPointer<QNetworkReply> reply;
    int attempt = 0;
    int redirects = 0;
    QUrl requestUrl;
    QByteArray requestVerb;
    bool remoteFetched = false; // remoteBytes/remoteEtag hold the server's file
    // Set for an absent file and for an empty one; either way the local tree is uploaded whole.
    bool remoteMissing = false;
    QByteArray remoteBytes;
    QByteArray remoteEtag;
    // Prepared by the merge and kept until the end: a redirected PUT sends it again, the check
    // after the upload compares it, and committed() hashes it.
    QByteArray uploadBytes;
    QByteArray lockToken;
    // Whether this run holds the lock. The token is also kept in the store, so that a later run
    // can release a lock this one left behind.
    bool locked = false;
    bool tooLarge = false;
    // Started by the first 423 answer and invalidated by start(), so the wait is measured over the
    // whole sync and not per attempt.
    QElapsedTimer lockWait;

    QString storeDirectory() const;
    QString accountKey() const;
    // The folder this account maps, or null for the whole tree.
    QDomElement mappedFolder() const;
    // The tree that goes to the server: the document, or one folder's items under a root of its own.
    QDomDocument localTree() const;
    void replaceLocalTree(const QDomDocument &tree);
    void setState(VelBookmarkSync::State newState, const QString &message = QString());
    void start();
    void fail(VelBookmarkSync::State newState, const QString &message);
    void finish();

    QNetworkRequest request(const QUrl &target) const;
    void send(Step what, const QByteArray &verb, QNetworkRequest request, const QByteArray &body = QByteArray());
    void replied();
    QString httpError(int status) const;

    void startUnlockStale();
    void startOptions();
    void startGet(bool underLock);
    void startLock();
    void startPut();
    void startVerify();
    void startRelease();
    void retryLater();
    void dropLock();

    void onGet(int status, bool underLock);
    bool mergeAndApply(bool underLock);
    void committed(const QByteArray &etag);
    bool isOwnInterruptedUpload() const;
};

// True when the server holds the beginning of what this client last tried to upload. The local
// tree must still hash to the value saved before that PUT, and the remote bytes must be a shorter
// prefix of it: 400 bytes of a 1000-byte upload qualify if they equal its first 400. A local edit
// since then changes the hash, and the answer is false.
bool VelBookmarkSyncPrivate::isOwnInterruptedUpload() const
{
    if (store.uploadHash.isEmpty() || remoteBytes.isEmpty())
        return false;
    const QByteArray current = VelDomWriter::toUtf8(VelSyncIds::withoutLocalMetadata(localTree()), 1);
    return hashOf(current) == store.uploadHash && current.size() > remoteBytes.size() && current.startsWith(remoteBytes);
}

// Names the store directory and the folder mark. It depends on address and user name, so changing
// either makes a new account without base or mapped folder; a new password keeps both. The newline
// keeps the two parts apart.
QString VelBookmarkSyncPrivate::accountKey() const
{
    const QByteArray key = QCryptographicHash::hash(QByteArray(url.toString(QUrl::RemoveUserInfo).toUtf8() + '\n' + userName.toUtf8()),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    return QString::fromLatin1(key);
}

// A directory set by the caller is used as it is, without a subfolder per account, so two accounts
// must not be given the same one.
QString VelBookmarkSyncPrivate::storeDirectory() const
{
    if (!dataDirectory.isEmpty())
        return dataDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/sync/") + accountKey();
}

// Looked up anew on each call, because a merge may have replaced the elements. The manager must
// exist; callers test that first.
QDomElement VelBookmarkSyncPrivate::mappedFolder() const
{
    // A copied folder carries the mark too: the first in document order is the one.
    const QList<QDomElement> marked = markedFolders(manager->internalDocument(), accountKey());
    return marked.isEmpty() ? QDomElement() : marked.first();
}

QDomDocument VelBookmarkSyncPrivate::localTree() const
{
    const QDomElement folder = mappedFolder();
    // This is the manager's own document and not a copy, so ids assigned to the result land in it
    // directly. For a folder the result is a detached copy, which replaceLocalTree() has to carry
    // back.
    if (folder.isNull())
        return manager->internalDocument();
    QDomDocument tree = emptyXbel();
    QDomElement root = tree.documentElement();
    for (QDomNode child = folder.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!isFolderPart(child))
            root.appendChild(tree.importNode(child, true));
    }
    return tree;
}

void VelBookmarkSyncPrivate::replaceLocalTree(const QDomDocument &tree)
{
    QDomDocument document = manager->internalDocument();
    QDomElement folder = mappedFolder();
    if (folder.isNull()) {
        // A node belongs to its document, so it is imported before it can take the place of the
        // old root.
        document.replaceChild(document.importNode(tree.documentElement(), true), document.documentElement());
        return;
    }
    // The folder keeps its own title, description and metadata.
    for (QDomNode child = folder.firstChild(); !child.isNull();) {
        // Fetched before the removal, since a removed node has no next sibling any more.
        const QDomNode next = child.nextSibling();
        if (!isFolderPart(child))
            folder.removeChild(child);
        child = next;
    }
    // A title or description at the remote root is skipped as well; otherwise the folder would end
    // up with two.
    for (QDomNode child = tree.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!isFolderPart(child))
            folder.appendChild(document.importNode(child, true));
    }
}

void VelBookmarkSyncPrivate::setState(VelBookmarkSync::State newState, const QString &message)
{
    // A new message in the same state is reported too. Both fields are set before the signal, so
    // slots read the new values.
    const bool changed = newState != state || message != error;
    state = newState;
    error = message;
    if (changed)
        Q_EMIT q->stateChanged(state);
}

void VelBookmarkSyncPrivate::start()
{
    // One sync at a time: the request is remembered, and finish() or fail() starts it.
    if (running) {
        again = true;
        return;
    }
    if (!manager) {
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("There is no bookmark collection to sync.", "@info"));
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The sync address \"%1\" is not an http or https address.", "@info").arg(url.toDisplayString(QUrl::RemoveUserInfo)));
        return;
    }
    // The Authorization header goes out with the first request, so plain HTTP has to be refused
    // before anything is sent. Loopback hosts are exempt.
    if (scheme == QLatin1String("http") && !allowInsecure && !isLoopback(url.host())) {
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.", "@info").arg(url.host()));
        return;
    }
    // From here on fail() and finish() can start a follow-up. Clearing the flag now means that a
    // request made during this run counts anew.
    running = true;
    again = false;
    attempt = 0;
    redirects = 0;
    lockWait.invalidate();
    locked = false;
    lockToken.clear();
    remoteFetched = false;
    // Loaded at the start of every run, because the address or user name, and with them the
    // directory, may have changed since the last one.
    store.setDirectory(storeDirectory());
    store.load();
    // The base belongs to the file it was merged with: against another file
    // every item that file lacks would read as deleted, so it joins instead.
    if (store.hasBase && !store.localFile.isEmpty() && store.localFile != manager->path())
        store.forgetBase();
    store.localFile = manager->path();
    if (store.folderMapped && mappedFolder().isNull()) {
        // Never the whole tree in its place: the remote file would get every
        // other bookmark, and lose what the folder held.
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.", "@info").arg(url.toDisplayString(QUrl::RemoveUserInfo)));
        return;
    }
    setState(VelBookmarkSync::Syncing);
    // A token in the store means that an earlier run ended without a completed UNLOCK; that lock
    // would answer this run's LOCK or PUT with 423, so it goes first. An empty locking value means
    // the server was not asked yet: OPTIONS is sent once and later syncs reuse the answer.
    if (!store.lockToken.isEmpty())
        startUnlockStale();
    else if (store.locking.isEmpty())
        startOptions();
    else
        startGet(false);
}

void VelBookmarkSyncPrivate::fail(VelBookmarkSync::State newState, const QString &message)
{
    qCWarning(VELSYNC_LOG).noquote() << "sync of" << url.toDisplayString(QUrl::RemoveUserInfo) << "failed:" << message;
    // start() can fail before it clears the flag for a further sync. Without this test an invalid
    // address would then be tried again in an endless loop.
    const bool wasRunning = running;
    running = false;
    step = Step::None;
    // Comes before the finished signal, so that its slots see the final state and message.
    setState(newState, message);
    // A lock taken for this sync goes, unless the server is gone.
    if (locked && newState == VelBookmarkSync::Error)
        dropLock();
    // When the server is offline no UNLOCK is sent, and the token stays in the store for the next
    // run to release.
    locked = false;
    Q_EMIT q->finished(false);
    // Started from the event loop and not from inside a reply's handler; with q as context the
    // call is dropped if the object is gone by then.
    if (wasRunning && again)
        QTimer::singleShot(0, q, [this]() { start(); });
}

void VelBookmarkSyncPrivate::finish()
{
    running = false;
    step = Step::None;
    // The default message is empty, so this also clears the error of an earlier run.
    setState(VelBookmarkSync::Idle);
    Q_EMIT q->finished(true);
    if (again)
        QTimer::singleShot(0, q, [this]() { start(); });
}

QNetworkRequest VelBookmarkSyncPrivate::request(const QUrl &target) const
{
    QNetworkRequest r(target);
    // Redirects are left to replied(), which checks the target before the credentials are sent to
    // it.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A cached copy would hide another client's write; whether the file changed is settled with
    // ETags alone.
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setTransferTimeout(timeout);
    if (!caCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Added to the system's certificates and not put in their place, so publicly signed
        // servers keep working.
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + caCertificates);
        r.setSslConfiguration(tls);
    }
    if (!userName.isEmpty() || havePassword) {
        // Sent with the first request: one round trip per step, and never
        // over plain HTTP to another machine (start() refuses that).
        r.setRawHeader("Authorization", "Basic " + (userName + QLatin1Char(':') + password).toUtf8().toBase64());
    }
    return r;
}

void VelBookmarkSyncPrivate::send(Step what, const QByteArray &verb, QNetworkRequest r, const QByteArray &body)
{
    // replied() reads these fields to know which answer it has, and repeats the verb after a
    // redirect.
    step = what;
    requestUrl = r.url();
    requestVerb = verb;
    tooLarge = false;
    // A HEAD sent as a custom verb would wait for a body that never comes.
    QNetworkReply *next = verb == "HEAD" ? network.head(r) : network.sendCustomRequest(r, verb, body);
    reply = next;
    // The total is -1 when the server gives no length, so the bytes received so far are tested as
    // well. abort() makes the reply finish, and replied() then sees the flag.
    QObject::connect(next, &QNetworkReply::downloadProgress, q, [this, next](qint64 bytes, qint64 total) {
        if (bytes > VelFileReader::maxFileSize() || total > VelFileReader::maxFileSize()) {
            tooLarge = true;
            next->abort();
            return;
        }
        if (bytes > 0)
            Q_EMIT q->progress(bytes, total);
    });
    QObject::connect(next, &QNetworkReply::uploadProgress, q, [this](qint64 bytes, qint64 total) {
        if (bytes > 0)
            Q_EMIT q->progress(bytes, total);
    });
    QObject::connect(next, &QNetworkReply::finished, q, [this, next]() {
        next->deleteLater();
        // An answer that is no longer the current one is deleted without moving the chain.
        if (next == reply)
            replied();
    });
}

// A GET does not bring a 404 here, since replied() takes that as no file yet. For LOCK or PUT, 409
// is WebDAV's answer when the parent folder is missing.
QString VelBookmarkSyncPrivate::httpError(int status) const
{
    const QString host = url.host();
    switch (status) {
    case 401:
        return VelBookmarkSync::tr("The server %1 refused the user name or password.", "@info").arg(host);
    case 403:
        return VelBookmarkSync::tr("The server %1 does not allow this account to use %2.", "@info").arg(host, url.path());
    case 404:
    case 409:
        return VelBookmarkSync::tr("The folder of %1 does not exist on the server %2.", "@info").arg(url.path(), host);
    case 507:
        return VelBookmarkSync::tr("The server %1 has no room left for the bookmarks.", "@info").arg(host);
    default:
        return VelBookmarkSync::tr("The server %1 answered with the error %2.", "@info").arg(host).arg(status);
    }
}

void VelBookmarkSyncPrivate::replied()
{
    QNetworkReply *r = reply;
    // Copied first, because send(), fail() and finish() overwrite the step.
    const Step done = step;
    if (!manager) {
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("There is no bookmark collection to sync.", "@info"));
        return;
    }
    // Without an HTTP answer the attribute is invalid and converts to 0, which the test further
    // down relies on.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError netError = r->error();
    qCDebug(VELSYNC_LOG) << this << requestVerb << status << r->rawHeader("ETag");

    // Must come before the status is looked at: an aborted download can carry status 200, and its
    // cut body would be taken for the whole file.
    if (tooLarge) {
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The file on the server %1 was refused: it is larger than %n MiB.", "@info", int(VelFileReader::maxFileSize() / (1024 * 1024))).arg(url.host()));
        return;
    }
    // Offline stands for a state that may pass by itself; a certificate that fails is an Error,
    // since waiting does not mend it.
    if (status == 0) {
        // No HTTP answer at all: the network, the server or TLS.
        switch (netError) {
        case QNetworkReply::SslHandshakeFailedError:
            fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The certificate of the server %1 could not be verified (%2); nothing was synced.", "@info").arg(url.host(), r->errorString()));
            return;
        // Qt reports a transfer timeout as a cancelled operation. The message counts in seconds:
        // 30000 ms gives 30, and 500 ms is raised to 1.
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            fail(VelBookmarkSync::Offline, VelBookmarkSync::tr("The server %1 did not answer within %n second(s); the bookmarks will be synced later.", "@info", qMax(1, timeout / 1000)).arg(url.host()));
            return;
        default:
            fail(VelBookmarkSync::Offline, VelBookmarkSync::tr("The server %1 cannot be reached (%2); the bookmarks will be synced later.", "@info").arg(url.host(), r->errorString()));
            return;
        }
    }
    // 304 is left out because it answers If-None-Match and carries no new address.
    if (status >= 300 && status < 400 && status != 304) {
        // Location may be relative, so it is resolved against the address just requested, which
        // after a first redirect is not the account's.
        const QUrl target = requestUrl.resolved(r->header(QNetworkRequest::LocationHeader).toUrl());
        // port(-1) compares ports as written: an address with :443 and one without a port count as
        // different, even over https.
        const bool sameHost = target.host().compare(requestUrl.host(), Qt::CaseInsensitive) == 0 && target.port(-1) == requestUrl.port(-1);
        const bool downgrade = requestUrl.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
        // The counter rises only when host and scheme pass, as the conditions are tested from left
        // to right.
        if (!sameHost || downgrade || ++redirects > maxRedirects) {
            fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The server %1 sent the bookmarks to %2; a redirect to another host is refused.", "@info").arg(url.host(), target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
            return;
        }
        // The account's address becomes the new one only for this request;
        // the user keeps the address they gave.
        QNetworkRequest again = r->request();
        // The copied request keeps its headers, credentials and conditions included.
        again.setUrl(target);
        send(done, requestVerb, again, done == Step::Put ? uploadBytes : QByteArray());
        return;
    }

    switch (done) {
    case Step::Unlock:
        // Whatever the answer, that lock is gone or never was.
        store.lockToken.clear();
        store.save();
        if (store.locking.isEmpty())
            startOptions();
        else
            startGet(false);
        return;
    case Step::Options: {
        // 405 and 501 mean that the server does not know OPTIONS, which is no error: the sync goes
        // on without locks.
        if (status >= 400 && status != 405 && status != 501) {
            fail(VelBookmarkSync::Error, httpError(status));
            return;
        }
        const QByteArray dav = r->rawHeader("DAV");
        bool classTwo = false;
        // The header is a list: "1, 2" splits into "1" and " 2", and the trimmed second part
        // announces class 2, which stands for locking.
        for (const QByteArray &part : dav.split(','))
            classTwo = classTwo || part.trimmed() == "2";
        store.locking = classTwo ? QStringLiteral("yes") : QStringLiteral("no");
        store.save();
        startGet(false);
        return;
    }
    case Step::Get:
    case Step::GetLocked:
        // A 304 leaves the remote fields alone: onGet() fills them from the base, or under the
        // lock keeps those of the first read.
        if (status == 304 || status == 200 || status == 404 || status == 204) {
            if (status == 200 || status == 204) {
                remoteBytes = r->readAll();
                remoteEtag = r->rawHeader("ETag");
                remoteFetched = true;
                // WebDAV lets a LOCK on an unused address create an empty file, so an empty body
                // is treated as no file and not as broken XML.
                remoteMissing = remoteBytes.isEmpty();
            } else if (status == 404) {
                remoteBytes.clear();
                remoteEtag.clear();
                remoteFetched = true;
                remoteMissing = true;
            }
            onGet(status, done == Step::GetLocked);
            return;
        }
        fail(VelBookmarkSync::Error, httpError(status));
        return;
    case Step::Lock:
        if (status == 200 || status == 201) {
            // The header value is kept with its angle brackets, as both the If and the Lock-Token
            // header want them.
            lockToken = r->rawHeader("Lock-Token");
            if (lockToken.isEmpty()) {
                // A lock without a token cannot be used; go on without one.
                store.locking = QStringLiteral("no");
                store.save();
                startPut();
                return;
            }
            // The token is saved before the next request, so that a program that ends now can
            // still release the lock at its next sync.
            locked = true;
            store.lockToken = lockToken;
            store.lockUrl = url.toString();
            store.save();
            // Another client may have written between the first read and the lock, so the file is
            // read again before the write.
            startGet(true);
            return;
        }
        if (status == 423) {
            // Held by another client, or by one that died holding it: the
            // server frees that at its timeout, so wait at least as long.
            if (!lockWait.isValid())
                lockWait.start();
            // With the default of 30 seconds the wait ends after 32000 ms, two seconds past the
            // timeout this client asks for itself.
            if (lockWait.elapsed() < (lockTimeout + 2) * 1000) {
                step = Step::None;
                // The waits double from 25 to 50, 100, 200, 400 and 800 ms and then stay at 800.
                // The counter is shared with retryLater(), so a long wait here uses up its
                // attempts.
                QTimer::singleShot(qMin(25 << qMin(attempt++, 5), 800), q, [this]() {
                    if (running)
                        startLock();
                });
                return;
            }
            retryLater();
            return;
        }
        // The server announced locks but refuses the verb for this file; that is remembered, and
        // the write relies on its conditions.
        if (status == 405 || status == 501) {
            store.locking = QStringLiteral("no");
            store.save();
            startPut();
            return;
        }
        fail(VelBookmarkSync::Error, httpError(status));
        return;
    case Step::Put:
        if (status == 200 || status == 201 || status == 204) {
            // The upload is now what the server holds, so it becomes the base at once. The ETag
            // stays empty until it is known, which makes the next read unconditional if the run
            // ends here.
            store.saveBase(uploadBytes, QByteArray());
            const QByteArray etag = r->rawHeader("ETag");
            // Without an ETag in the answer, the next read costs a transfer,
            // or under a lock a look at the file that nobody else can change.
            if (!etag.isEmpty() && !etag.startsWith("W/"))
                committed(etag);
            else
                startVerify();
            return;
        }
        if (status == 412 || status == 423) {
            // Another client wrote since the read: read, merge and write again.
            retryLater();
            return;
        }
        fail(VelBookmarkSync::Error, httpError(status));
        return;
    case Step::Verify:
        // Under the lock the answer to a HEAD is enough: nobody else can have written, so its ETag
        // belongs to the upload.
        if (locked && status == 200) {
            committed(r->rawHeader("ETag"));
            return;
        }
        if (status == 200) {
            const QByteArray bytes = r->readAll();
            // Where the server honours neither locks nor conditional writes
            // this read shows whether another client wrote meanwhile; its
            // ETag is taken only for the bytes this client wrote.
            if (bytes == uploadBytes) {
                committed(r->rawHeader("ETag"));
            } else {
                // An empty ETag makes the next sync fetch the whole file, and the flag below
                // starts that sync right after this one.
                committed(QByteArray());
                again = true;
            }
            return;
        }
        // The PUT itself was accepted, so a failed check does not fail the sync; it just leaves no
        // ETag to read with.
        committed(QByteArray());
        return;
    case Step::Release:
        store.lockToken.clear();
        store.save();
        finish();
        return;
    case Step::None:
        return;
    }
}

void VelBookmarkSyncPrivate::startUnlockStale()
{
    // The lock belongs to the address it was taken on, which can differ from the current one when
    // the data directory is fixed.
    QNetworkRequest r = request(QUrl(store.lockUrl.isEmpty() ? url.toString() : store.lockUrl));
    r.setRawHeader("Lock-Token", store.lockToken);
    send(Step::Unlock, "UNLOCK", r);
}

void VelBookmarkSyncPrivate::startOptions()
{
    send(Step::Options, "OPTIONS", request(url));
}

void VelBookmarkSyncPrivate::startGet(bool underLock)
{
    QNetworkRequest r = request(url);
    // Under the lock only a change since the first read matters.
    const QByteArray etag = underLock && remoteFetched ? remoteEtag : (store.hasBase ? store.etag : QByteArray());
    if (!etag.isEmpty() && (!underLock || !remoteMissing))
        r.setRawHeader("If-None-Match", etag);
    send(underLock ? Step::GetLocked : Step::Get, "GET", r);
}

void VelBookmarkSyncPrivate::startLock()
{
    QNetworkRequest r = request(url);
    // A wish the server may overrule. The same number sets how long replied() waits for another
    // client's lock.
    r.setRawHeader("Timeout", "Second-" + QByteArray::number(lockTimeout));
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<D:lockinfo xmlns:D=\"DAV:\"><D:lockscope><D:exclusive/></D:lockscope>"
                            "<D:locktype><D:write/></D:locktype><D:owner>VelBookmarksSync</D:owner></D:lockinfo>";
    send(Step::Lock, "LOCK", r, body);
}

void VelBookmarkSyncPrivate::startPut()
{
    QNetworkRequest r = request(url);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
    // A locked file accepts writes only from a client that names the token; without this header
    // our own PUT would get a 423.
    if (locked)
        r.setRawHeader("If", "(" + lockToken + ")");
    // A weak ETag (a file written within the last second) never matches a
    // conditional write; under a lock the lock guards the write instead.
    const bool strong = !remoteEtag.isEmpty() && !remoteEtag.startsWith("W/");
    // An existing file is replaced only if it is still the one that was read, and a missing one is
    // created only if nobody created it meanwhile. Under a lock the second condition is left out,
    // because the LOCK itself may have created an empty file.
    if (!remoteMissing && strong)
        r.setRawHeader("If-Match", remoteEtag);
    else if (remoteMissing && !locked)
        r.setRawHeader("If-None-Match", "*");
    // Saved before the upload starts: if it is cut off, the next sync recognises the fragment by
    // this hash.
    store.uploadHash = hashOf(uploadBytes);
    store.save();
    send(Step::Put, "PUT", r, uploadBytes);
}

void VelBookmarkSyncPrivate::startVerify()
{
    QNetworkRequest r = request(url);
    // Under the lock just the ETag is missing, so no body is fetched; otherwise the bytes are
    // needed to compare them with the upload.
    send(Step::Verify, locked ? "HEAD" : "GET", r);
}

void VelBookmarkSyncPrivate::startRelease()
{
    QNetworkRequest r = request(url);
    r.setRawHeader("Lock-Token", lockToken);
    // Cleared before sending, so that fail() does not send a second UNLOCK if this one goes wrong.
    // The stored token stays until an answer arrives.
    locked = false;
    send(Step::Release, "UNLOCK", r);
}

void VelBookmarkSyncPrivate::retryLater()
{
    // A count of 1 to 5 leads to a new round, the sixth call fails. The flag for the lock is left
    // as it is in that case, so fail() can release it.
    if (++attempt >= maxAttempts) {
        fail(VelBookmarkSync::Error, VelBookmarkSync::tr("Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.", "@info").arg(url.path(), url.host()));
        return;
    }
    const bool wasLocked = locked;
    locked = false;
    // Forces a new read. The last merge saved what it read as the base, so a 304 can now be
    // answered from there.
    remoteFetched = false;
    step = Step::None;
    const auto restart = [this]() {
        if (running)
            startGet(false);
    };
    // Our own lock goes before we read again.
    if (wasLocked)
        dropLock();
    // The count was raised above, so the waits are 50, 100, 200, 400 and 800 ms.
    QTimer::singleShot(25 << attempt, q, restart);
}

// Releases our lock without waiting for the answer: an expired or refused
// unlock leaves nothing to do, the server drops the lock at its timeout.
void VelBookmarkSyncPrivate::dropLock()
{
    QNetworkRequest r = request(url);
    r.setRawHeader("Lock-Token", lockToken);
    // Not sent through send(), so step and reply stay with the chain and this answer moves
    // nothing.
    QNetworkReply *unlock = network.sendCustomRequest(r, "UNLOCK");
    QObject::connect(unlock, &QNetworkReply::finished, unlock, &QObject::deleteLater);
    store.lockToken.clear();
    store.save();
}

void VelBookmarkSyncPrivate::onGet(int status, bool underLock)
{
    const QByteArray upload = VelDomWriter::toUtf8(VelSyncIds::withoutLocalMetadata(localTree()), 1);
    // The stored hash is empty while an upload is outstanding, so an unfinished one counts as a
    // local change.
    const bool localUnchanged = store.hasBase && hashOf(upload) == store.localHash;
    // Neither side changed since the last sync, so parsing and merging are skipped.
    if (!underLock && status == 304 && localUnchanged) {
        received = sent = 0;
        finish();
        return;
    }
    if (!remoteFetched) {
        // 304: the server holds the base.
        remoteBytes = store.base;
        remoteEtag = store.etag;
        remoteMissing = false;
        remoteFetched = true;
    }
    // The bytes prepared by the first merge are still right for the server. Local edits made since
    // then differ from the stored hash and go up with the next sync.
    if (underLock && status == 304) {
        // Nothing changed between the first read and the lock.
        startPut();
        return;
    }
    // False means that fail() has already ended the sync.
    if (!mergeAndApply(underLock))
        return;
    if (uploadBytes.isEmpty()) {
        // The server already holds the merged tree.
        if (locked)
            startRelease();
        else
            finish();
        return;
    }
    // The lock is taken only once there is something to write, so a sync that just reads never
    // blocks other clients.
    if (store.locking == QLatin1String("yes") && !locked)
        startLock();
    else
        startPut();
}

// Merges what was read into the manager's tree and prepares the upload;
// empty uploadBytes means the server needs nothing.
bool VelBookmarkSyncPrivate::mergeAndApply(bool underLock)
{
    Q_UNUSED(underLock)
    QDomDocument theirs;
    if (!remoteMissing) {
        QString reason;
        bool read = readXbel(remoteBytes, &theirs, &reason);
        if (!read && isOwnInterruptedUpload()) {
            // Servers that write in place keep the start of an upload that
            // was cut off; otherwise the server holds what it held before.
            qCInfo(VELSYNC_LOG) << "completing an interrupted upload to" << url.toDisplayString(QUrl::RemoveUserInfo);
            theirs = QDomDocument();
            // With a base the merge runs against what the server held before the cut. Without one
            // there is nothing to merge with, and the file counts as missing.
            if (store.hasBase) {
                remoteBytes = store.base;
                read = readXbel(remoteBytes, &theirs, &reason);
            } else {
                remoteMissing = true;
            }
        }
        if (!remoteMissing && !read) {
            fail(VelBookmarkSync::Error, VelBookmarkSync::tr("The file %1 on the server %2 was refused: %3. Nothing was changed.", "@info").arg(url.path(), url.host(), reason));
            return false;
        }
    }
    QDomDocument local = localTree();
    // Taken before ids and merge change the tree, to count the received items at the end.
    const QHash<QString, QByteArray> localBefore = VelSyncIds::signatures(local);
    // The server's highest id goes into the assignment, so that new local items stay clear of ids
    // other clients already use.
    int highest = theirs.isNull() ? 0 : VelSyncIds::highestId(theirs);
    bool localChanged = false;
    VelSyncIds::assignIds(local, highest, &localChanged);
    // Collected before the next line strips it, and put back on the merged tree below; the upload
    // is made without it.
    const QHash<QString, QDomElement> metadata = VelSyncIds::localMetadata(local);
    QDomDocument ours = VelSyncIds::withoutLocalMetadata(local);
    const QByteArray ourBytes = VelDomWriter::toUtf8(ours, 1);

    QDomDocument merged;
    int conflicts = 0;
    // A file that vanished from the server is not read as the deletion of every bookmark: the
    // local tree goes up again.
    if (remoteMissing) {
        merged = ours;
    } else {
        QDomDocument theirsStripped = VelSyncIds::withoutLocalMetadata(theirs);
        if (VelDomWriter::nodeToUtf8(theirsStripped.documentElement(), 1) == VelDomWriter::nodeToUtf8(ours.documentElement(), 1)) {
            // Both hold the same tree, e.g. after a write whose answer was lost.
            merged = ours;
        } else if (!store.hasBase && hasNoItems(ours)) {
            // The server's root is taken whole, with its own title, instead of being merged with
            // an empty collection.
            merged = theirsStripped;
        } else {
            // With an empty base, an item found on one side counts as added there and not as
            // deleted on the other, so joining two collections keeps both. A stored base that
            // cannot be read is treated the same way.
            QDomDocument base = emptyXbel();
            if (store.hasBase) {
                QString reason;
                QDomDocument parsed;
                if (readXbel(store.base, &parsed, &reason))
                    base = VelSyncIds::withoutLocalMetadata(parsed);
            }
            // The merge by ids needs all three trees to be fit for it; a single one that is not
            // sends them all to the merge by content.
            if (VelSyncMerge::applies(base) && VelSyncMerge::applies(ours) && VelSyncMerge::applies(theirsStripped)) {
                merged = VelSyncMerge::merge(base, ours, theirsStripped, &conflicts);
            } else {
                // Items without ids (another writer's, separators): matched by content.
                VelBookmarkMerge::Result result = VelBookmarkMerge::merge(base, ours, theirsStripped);
                merged = result.document;
                conflicts = result.conflicts;
                VelSyncIds::joinCopies(merged, base);
            }
        }
        // Covers the ids of both sides, so that items of the merged tree that still lack one do
        // not repeat an id in use.
        highest = qMax(highest, VelSyncIds::highestId(ours));
    }
    VelSyncIds::assignIds(merged, highest, nullptr, theirs);
    const QByteArray mergedBytes = VelDomWriter::toUtf8(merged, 1);
    // The tree decides whether to write, not how a writer quoted its declaration.
    const bool sameAsServer = !remoteMissing
        && VelDomWriter::nodeToUtf8(merged.documentElement(), 1) == VelDomWriter::nodeToUtf8(VelSyncIds::withoutLocalMetadata(theirs).documentElement(), 1);

    if (conflicts > 0) {
        // The exact bytes from the server are kept, not a rewritten tree, and the user is told
        // where.
        const QString kept = store.keepAside(remoteBytes);
        Q_EMIT q->notice(VelBookmarkSync::tr("%n bookmark(s) were changed both here and on the server %1; this computer's version was kept and the server's version was saved as %2.", "@info", conflicts)
                             .arg(url.host(), kept));
    }

    // The local tree: the merged tree with this computer's metadata back.
    QDomDocument newLocal = merged.cloneNode(true).toDocument();
    VelSyncIds::restoreLocalMetadata(newLocal, metadata);
    const QHash<QString, QByteArray> localAfter = VelSyncIds::signatures(newLocal);
    received = VelSyncIds::differences(localBefore, localAfter);
    // A server without a file receives every item; otherwise the items that differ from its tree
    // are counted.
    sent = remoteMissing ? localAfter.size() : VelSyncIds::differences(VelSyncIds::signatures(theirs), localAfter);
    // An equal tree is left alone and no change is signalled. The last comparison includes the
    // local metadata, which the bytes for the server lack.
    if (localChanged || mergedBytes != ourBytes || VelDomWriter::toUtf8(newLocal, 1) != VelDomWriter::toUtf8(local, 1)) {
        replaceLocalTree(newLocal);
        // Our slot on the changed signal runs inside the next call and skips the auto-sync timer
        // while this is set; otherwise received changes would schedule another sync.
        applying = true;
        manager->emitChanged();
        applying = false;
    }
    // The local file now holds what the server held, plus local edits: that
    // version is the base until the upload is done.
    if (!remoteMissing)
        store.saveBase(remoteBytes, remoteEtag);
    uploadBytes = sameAsServer ? QByteArray() : mergedBytes;
    qCDebug(VELSYNC_LOG) << this << "merged: conflicts" << conflicts << "received" << received << "sent" << sent << "upload" << uploadBytes.size();
    // Until the upload is done the local tree counts as changed.
    store.localHash = uploadBytes.isEmpty() ? hashOf(mergedBytes) : QByteArray();
    store.save();
    // The differences counted above do not matter when nothing is uploaded.
    if (uploadBytes.isEmpty())
        sent = 0;
    return true;
}

// Closes a successful upload. The hash is taken of what was sent and not of the current tree, so
// an edit made during the upload still shows as a change next time. An empty ETag makes the next
// read fetch the whole file.
void VelBookmarkSyncPrivate::committed(const QByteArray &etag)
{
    store.etag = etag;
    store.localHash = hashOf(uploadBytes);
    store.uploadHash.clear();
    store.save();
    if (locked)
        startRelease();
    else
        finish();
}

VelBookmarkSync::VelBookmarkSync(VelBookmarkManager *manager, QObject *parent)
    : QObject(parent)
    , d_ptr(new VelBookmarkSyncPrivate)
{
    Q_D(VelBookmarkSync);
    d->q = this;
    d->manager = manager;
    // Replies are deleted by hand in their finished handlers, after the answer has been read.
    d->network.setAutoDeleteReplies(false);
    // Each change starts the 5 seconds anew: edits at 0 and 3 seconds lead to one sync at 8.
    d->autoTimer.setSingleShot(true);
    d->autoTimer.setInterval(5000);
    connect(&d->autoTimer, &QTimer::timeout, this, &VelBookmarkSync::sync);
    connect(&d->intervalTimer, &QTimer::timeout, this, &VelBookmarkSync::sync);
    if (manager) {
        connect(manager, &VelBookmarkManager::changed, this, [d]() {
            // An interval of 0 means that auto-sync is off; started anyway, the timer would fire
            // at once.
            if (!d->applying && d->autoTimer.interval() > 0)
                d->autoTimer.start();
        });
    }
}

VelBookmarkSync::~VelBookmarkSync()
{
    Q_D(VelBookmarkSync);
    // Aborted while the private object still exists, because abort() can run the finished handler,
    // and with it replied(), before it returns.
    if (d->reply)
        d->reply->abort();
}

VelBookmarkManager *VelBookmarkSync::manager() const
{
    return d_ptr->manager;
}

void VelBookmarkSync::setUrl(const QUrl &url)
{
    // A user name or password inside the address is dropped, so credentials come from their own
    // setters and do not show up in messages or the account key.
    d_ptr->url = url.adjusted(QUrl::RemoveUserInfo);
}

QUrl VelBookmarkSync::url() const
{
    return d_ptr->url;
}

void VelBookmarkSync::setUserName(const QString &userName)
{
    d_ptr->userName = userName;
}

QString VelBookmarkSync::userName() const
{
    return d_ptr->userName;
}

void VelBookmarkSync::setPassword(const QString &password)
{
    d_ptr->password = password;
    // An empty password counts as given too, and is then sent.
    d_ptr->havePassword = true;
}

bool VelBookmarkSync::hasPassword() const
{
    return d_ptr->havePassword;
}

void VelBookmarkSync::readPasswordFromKeychain()
{
    auto *job = new QKeychain::ReadPasswordJob(keychainService, this);
    // Built from user name and address, so both must be set before this call. Writing uses the
    // same form; changing one of them leads to another entry.
    job->setKey(d_ptr->userName + QLatin1Char('@') + d_ptr->url.toString());
    connect(job, &QKeychain::Job::finished, this, [this, job]() {
        if (job->error() == QKeychain::NoError) {
            setPassword(job->textData());
            // An empty string reports success. The answer comes later through the event loop, so a
            // sync that needs the password has to wait for this signal.
            Q_EMIT keychainFinished(QString());
        } else {
            Q_EMIT keychainFinished(tr("The password could not be read from the keychain: %1", "@info").arg(job->errorString()));
        }
    });
    job->start();
}

void VelBookmarkSync::writePasswordToKeychain(const QString &password)
{
    // Set before the keychain is asked, so the next sync can use the password even if storing it
    // fails.
    setPassword(password);
    auto *job = new QKeychain::WritePasswordJob(keychainService, this);
    job->setKey(d_ptr->userName + QLatin1Char('@') + d_ptr->url.toString());
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [this, job]() {
        Q_EMIT keychainFinished(job->error() == QKeychain::NoError
                                    ? QString()
                                    : tr("The password could not be stored in the keychain: %1", "@info").arg(job->errorString()));
    });
    job->start();
}

bool VelBookmarkSync::setFolder(const VelBookmarkGroup &folder)
{
    Q_D(VelBookmarkSync);
    // The running sync works on the tree and store chosen at its start, so the mapping must not
    // change under it.
    if (!d->manager || d->running) {
        qCWarning(VELSYNC_LOG) << "VelBookmarkSync::setFolder: not during a sync, nor without a manager";
        return false;
    }
    QDomDocument document = d->manager->internalDocument();
    const QDomElement element = folder.internalElement();
    // A null group, the root or a folder of another document selects the whole tree; the return
    // value does not tell these cases apart.
    const bool mapFolder = !element.isNull() && element.tagName() == QLatin1String("folder") && element.ownerDocument() == document;
    const QString key = d->accountKey();
    const QList<QDomElement> marked = markedFolders(document, key);
    d->store.setDirectory(d->storeDirectory());
    d->store.load();
    // Store and document must agree. If copies of the folder carry the mark too, the list is
    // longer than one and the code goes on to clean them up.
    const bool same = mapFolder ? (d->store.folderMapped && marked.size() == 1 && marked.first() == element)
                                : (!d->store.folderMapped && marked.isEmpty());
    if (same)
        return true;
    for (const QDomElement &other : marked)
        removeMark(other);
    if (mapFolder)
        VelBookmark(element).setMetaDataItem(folderMarkName, key);
    // The base was the other tree's: the next sync joins.
    d->store.forgetBase();
    d->store.folderMapped = mapFolder;
    d->store.save();
    // Makes the new mark known to the manager's listeners. It also starts the auto-sync timer when
    // that is on, since this change is not a merge.
    d->manager->emitChanged();
    return true;
}

// Gives the same empty result for the whole tree and for a mapped folder that was deleted;
// isFolderMapped() tells them apart.
VelBookmarkGroup VelBookmarkSync::folder() const
{
    Q_D(const VelBookmarkSync);
    if (!d->manager)
        return VelBookmarkGroup();
    return VelBookmark(d->mappedFolder()).toGroup();
}

bool VelBookmarkSync::isFolderMapped() const
{
    Q_D(const VelBookmarkSync);
    if (!d->manager)
        return false;
    if (!d->mappedFolder().isNull())
        return true;
    // Read into a store of its own, since the member may not be loaded yet or may belong to other
    // account settings. This way a deleted folder still counts as mapped.
    VelSyncStore store(d->storeDirectory());
    store.load();
    return store.folderMapped;
}

void VelBookmarkSync::setCaCertificates(const QList<QSslCertificate> &certificates)
{
    d_ptr->caCertificates = certificates;
}

QList<QSslCertificate> VelBookmarkSync::caCertificates() const
{
    return d_ptr->caCertificates;
}

void VelBookmarkSync::setAllowInsecureHttp(bool allow)
{
    d_ptr->allowInsecure = allow;
}

bool VelBookmarkSync::allowInsecureHttp() const
{
    return d_ptr->allowInsecure;
}

void VelBookmarkSync::setTimeout(int milliseconds)
{
    // Qt takes 0 as no timeout at all, and a silent server would then hold the sync forever.
    d_ptr->timeout = qMax(1, milliseconds);
}

int VelBookmarkSync::timeout() const
{
    return d_ptr->timeout;
}

void VelBookmarkSync::setAutoSyncDelay(int milliseconds)
{
    d_ptr->autoTimer.setInterval(qMax(0, milliseconds));
    // Also drops a sync that an earlier change had already scheduled.
    if (milliseconds <= 0)
        d_ptr->autoTimer.stop();
}

int VelBookmarkSync::autoSyncDelay() const
{
    return d_ptr->autoTimer.interval();
}

void VelBookmarkSync::setSyncInterval(int milliseconds)
{
    if (milliseconds > 0)
        d_ptr->intervalTimer.start(milliseconds);
    else
        d_ptr->intervalTimer.stop();
}

int VelBookmarkSync::syncInterval() const
{
    // A stopped timer keeps its old interval, so 0 is returned to show that it is off.
    return d_ptr->intervalTimer.isActive() ? d_ptr->intervalTimer.interval() : 0;
}

void VelBookmarkSync::setLockTimeout(int seconds)
{
    // Used for the lock request and for the wait on other clients, so a small value also gives up
    // on them sooner.
    d_ptr->lockTimeout = qMax(1, seconds);
}

void VelBookmarkSync::setDataDirectory(const QString &path)
{
    // Takes effect when the store is next opened; files in the old directory are not moved.
    d_ptr->dataDirectory = path;
}

QString VelBookmarkSync::dataDirectory() const
{
    // The directory in use, including the default for the account, and not just what was set.
    return d_ptr->storeDirectory();
}

VelBookmarkSync::State VelBookmarkSync::state() const
{
    return d_ptr->state;
}

QString VelBookmarkSync::errorString() const
{
    return d_ptr->error;
}

int VelBookmarkSync::itemsReceived() const
{
    // Left by the last merge, and 0 after a sync that found both sides unchanged.
    return d_ptr->received;
}

int VelBookmarkSync::itemsSent() const
{
    return d_ptr->sent;
}

void VelBookmarkSync::sync()
{
    // This sync covers the edits the timer was waiting for, so a second one right after it is
    // avoided.
    d_ptr->autoTimer.stop();
    d_ptr->start();
}
