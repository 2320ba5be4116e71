// What a sync costs against a real WebDAV server on 127.0.0.1 (rclone, or
// Apache where rclone is missing), started by the bench: with nothing
// changed on either side, and with a few hundred changes on both sides.

#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "sync/davserver.h"
#include "velbookmarkmanager.h"
#include "velbookmarksync.h"

#include <QDomDocument>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdio>
#include <memory>

namespace Bench
{
namespace
{
// The three statics are set up in order on the first call: look for rclone, construct the server,
// start it. Later calls skip this and return the same instance. The text from start() is kept, and
// an empty one means that the server is up.
DavServer *server()
{
    static const bool haveRclone = !QStandardPaths::findExecutable(QStringLiteral("rclone")).isEmpty();
    static DavServer instance{haveRclone ? DavServer::Rclone : DavServer::Apache};
    static const QString problem = instance.start();
    if (!problem.isEmpty())
        qFatal("the WebDAV server did not start: %s", qPrintable(problem));
    return &instance;
}

QNetworkRequest authorized(const QUrl &url)
{
    QNetworkRequest request(url);
    // Basic authentication is the base64 form of user, colon and password: "a" and "b" would give
    // "YTpi". Sending it at once avoids a 401 answer and a second request, which would add to the
    // timings.
    request.setRawHeader("Authorization", "Basic " + QByteArray(QByteArray(DavServer::user) + ':' + DavServer::password).toBase64());
    return request;
}

// One request to its end; the reply's status, body and ETag.
struct Answer {
    // Stays 0 when no HTTP answer came, since a missing status attribute converts to 0.
    int status = 0;
    QByteArray body;
    QByteArray etag;
};
// Turns an asynchronous request into a blocking one by running a local event loop until the reply
// is finished. Events of other objects in this thread are handled meanwhile.
Answer request(QNetworkAccessManager &network, const QByteArray &verb, QNetworkRequest r, const QByteArray &body = QByteArray())
{
    QNetworkReply *reply = network.sendCustomRequest(r, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply->rawHeader("ETag")};
    // The loop has returned, so this is no longer inside the reply's own signal and a plain delete
    // will do. Status, body and ETag have been copied out before.
    delete reply;
    return answer;
}

// Blocks until one sync has ended and returns the result that finished() carried. With the loop as
// its context object the connection ends together with this call, so the lambda cannot touch ok or
// loop afterwards.
bool runSync(VelBookmarkSync &sync)
{
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&sync, &VelBookmarkSync::finished, &loop, [&](bool done) {
        ok = done;
        loop.quit();
    });
    sync.sync();
    // finished() may already have come from within sync(). A quit() on a loop that is not yet
    // running has no effect, so entering the loop then would wait for a signal that has passed.
    if (sync.state() == VelBookmarkSync::Syncing)
        loop.exec();
    return ok;
}

// The caller must keep the manager alive longer than the returned object, which was given only a
// bare pointer. The remote argument is a file name directly below the server's root.
std::unique_ptr<VelBookmarkSync> account(VelBookmarkManager *manager, const QString &remote, const QString &state)
{
    auto sync = std::make_unique<VelBookmarkSync>(manager);
    sync->setUrl(server()->url(QLatin1Char('/') + remote));
    sync->setUserName(QLatin1String(DavServer::user));
    sync->setPassword(QLatin1String(DavServer::password));
    sync->setDataDirectory(state);
    sync->setAutoSyncDelay(0);
    return sync;
}

void registerUnchanged(int n)
{
    const QString id = QStringLiteral("sync/unchanged/%1").arg(n);
    // Named once and used for both the comparison and the Side, so that the two cannot drift
    // apart.
    const QString subject = QStringLiteral("sync, nothing changed");
    const QString reference = QStringLiteral("one conditional GET (304)");
    Case c;
    c.id = id;
    c.group = QStringLiteral("sync");
    c.shape = shapeName(Shape::Nested);
    c.n = n;
    c.comparisons = {{subject, reference, Goal::none()}};
    c.note = QStringLiteral("sync/unchanged: a sync of a %1-bookmark file when neither side changed, against one bare "
                            "conditional GET of the remote file on the same server (rclone or Apache on 127.0.0.1). The "
                            "sync sends that one request and parses nothing; beside it, it serialises the local tree "
                            "once to see that it did not change.")
                 .arg(n);
    addCase(c, minimumSamples, [id, n, subject, reference] {
        const Collection &col = collection(n, Shape::Nested);
        // Dashes for slashes make the name a single path segment that needs no directory on the
        // server: sync/unchanged/10000 becomes sync-unchanged-10000.xbel. The copy is there
        // because replace() works in place and the captured id is const.
        const QString remote = QString(id).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".xbel");
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        std::shared_ptr<VelBookmarkSync> sync = account(manager.get(), remote, workFile(id + QStringLiteral(".state")));
        // This untimed sync brings both sides to the same content, so that the timed ones find
        // nothing to do.
        if (!runSync(*sync))
            qFatal("the first sync failed: %s", qPrintable(sync->errorString()));
        auto network = std::make_shared<QNetworkAccessManager>();
        // Read only after the first sync, so that the ETag belongs to the version the timed
        // requests ask about.
        const QByteArray etag = request(*network, "GET", authorized(server()->url(QLatin1Char('/') + remote))).etag;
        std::vector<Side> sides;
        sides.push_back({reference, [network, remote, etag] {
                             QNetworkRequest r = authorized(server()->url(QLatin1Char('/') + remote));
                             r.setRawHeader("If-None-Match", etag);
                             int status = 0;
                             const double t = timeOnce([&] { status = request(*network, "GET", r).status; });
                             // Another status would mean another amount of work, such as a full
                             // download, and the time would not be what the reference's name says.
                             if (status != 304)
                                 qFatal("the server did not answer 304 but %d", status);
                             return t;
                         }});
        sides.push_back({subject, [manager, sync] {
                             bool ok = false;
                             const double t = timeOnce([&] { ok = runSync(*sync); });
                             // Items moved in either direction would make this a different case,
                             // so the sample is not accepted.
                             if (!ok || sync->itemsReceived() != 0 || sync->itemsSent() != 0)
                                 qFatal("the unchanged sync did something");
                             return t;
                         }});
        return sides;
    });
}

void registerBothChanged(int n)
{
    const QString id = QStringLiteral("sync/both-changed/%1").arg(n);
    const QString subject = QStringLiteral("sync of 500 + 500 changes");
    const QString reference = QStringLiteral("3 local loads + transfer");
    Case c;
    c.id = id;
    c.group = QStringLiteral("sync");
    c.shape = shapeName(Shape::Nested);
    c.n = n;
    c.comparisons = {{subject, reference, Goal::atMost(1.0)}};
    c.note = QStringLiteral("sync/both-changed: a %1-bookmark file synced after 500 changes here (100 renamed, 100 "
                            "added ...) and 500 on the server (100 deleted, 100 described, 100 added ...): read, "
                            "three-way merge, local save and the locked write, against three manager constructions "
                            "of the local file plus a bare GET and PUT of the remote file; goal at most 1.")
                 .arg(n);
    addCase(c, minimumSamples, [id, n, subject, reference] {
        const Collection &col = collection(n, Shape::Nested);
        const QString remote = QString(id).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".xbel");
        const QUrl remoteUrl = server()->url(QLatin1Char('/') + remote);
        const QString path = workFile(id + QStringLiteral(".xml"));
        const QString state = workFile(id + QStringLiteral(".state"));
        auto network = std::make_shared<QNetworkAccessManager>();
        std::vector<Side> sides;
        sides.push_back({reference, [network, path, remoteUrl] {
                             return timeOnce([&] {
                                 // Each manager lives for one turn of the loop, so freeing it is
                                 // timed along with loading it.
                                 for (int i = 0; i < 3; ++i)
                                     VelBookmarkManager load(path);
                                 const Answer got = request(*network, "GET", authorized(remoteUrl));
                                 // Writing under a second name leaves the synced file and its ETag
                                 // untouched.
                                 request(*network, "PUT", authorized(QUrl(remoteUrl.toString() + QStringLiteral(".copy"))), got.body);
                             });
                         }});
        sides.push_back({subject, [network, col, path, state, remote, remoteUrl] {
                             // Both sides start from one completed sync of the collection.
                             request(*network, "DELETE", authorized(remoteUrl));
                             // The remote file, the state directory and the local file are all
                             // renewed, since each sample changes them. The answer to the DELETE
                             // is ignored, as the first sample may find nothing to delete.
                             QDir(state).removeRecursively();
                             writeFileOrDie(path, col.xbel);
                             auto manager = std::make_unique<VelBookmarkManager>(path);
                             auto sync = account(manager.get(), remote, state);
                             if (!runSync(*sync))
                                 qFatal("the first sync failed: %s", qPrintable(sync->errorString()));
                             const Answer synced = request(*network, "GET", authorized(remoteUrl));
                             // The other side's changes are made from the bytes the first sync
                             // left on the server, so that both versions have a common ancestor
                             // for the three-way merge.
                             const Answer put = request(*network, "PUT", authorized(remoteUrl), mergeTheirBytes(synced.body));
                             if (put.status >= 300)
                                 qFatal("the server refused the other side's changes: %d", put.status);
                             // Copies of a QDomDocument share one tree, so changing this copy
                             // edits the manager's own document. The edit goes past the manager's
                             // methods, which is why emitChanged() has to follow it.
                             QDomDocument document = manager->internalDocument();
                             changeMergeOurs(document);
                             manager->emitChanged();
                             settleHeap();
                             bool ok = false;
                             const double t = timeOnce([&] { ok = runSync(*sync); });
                             // Both counters must have moved: a sync that only sent or only
                             // received would not have merged two sets of changes.
                             if (!ok || sync->itemsReceived() == 0 || sync->itemsSent() == 0)
                                 qFatal("the sync of both sides' changes did not complete: %s", qPrintable(sync->errorString()));
                             // The sync goes before the manager it points to, and both are freed
                             // after the time was taken.
                             sync.reset();
                             manager.reset();
                             return t;
                         }});
        return sides;
    });
}
}

// Given a list of directories, findExecutable() looks only there, so apache2 counts just when it
// is in /usr/sbin, while rclone is looked up through PATH as in server(). The early return
// registers no sync case, and as server() is called only from the setups and sides of those cases,
// no server is started then.
void registerSyncCases()
{
    if (QStandardPaths::findExecutable(QStringLiteral("rclone")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("apache2"), {QStringLiteral("/usr/sbin")}).isEmpty()) {
        std::fprintf(stderr, "velbookmarks-bench: no WebDAV server (rclone, apache2) is installed, the sync cases are left out\n");
        return;
    }
    registerUnchanged(10000);
    registerBothChanged(10000);
}
}
