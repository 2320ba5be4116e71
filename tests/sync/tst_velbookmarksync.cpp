/*
 * Tests a bookmark sync library against real WebDAV servers. Most tests start a DavServer, or skip
 * when it cannot start, and give each Client its own bookmark file and state folder. They edit the
 * tree through the manager, call emitChanged() and run syncNow(). The outcome is then read from up
 * to three places: the server's file on disk, the manager's document in memory and the client's
 * local file. bookmarksOf() turns a document into a hash by URL, so trees can be compared without
 * regard to order or ids.
 */
#include "davserver.h"
#include "veltestprocesses.h"

#include <velbookmarkmanager.h>
#include <velbookmarksync.h>

#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include <memory>

namespace
{
// A missing or unreadable file gives an empty array, the same as an empty file, so tests that care
// about the difference ask QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves the function it stands in with a plain return, so this function has to be void.
// The bytes are flushed when the QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One library client: its own bookmark file, state folder and sync object.
struct Client {
    // Members are destroyed in reverse order: the sync object first, then the manager it points
    // to, then the folder that holds their files.
    QTemporaryDir dir;
    std::unique_ptr<VelBookmarkManager> manager;
    std::unique_ptr<VelBookmarkSync> sync;

    Client(const DavServer &server, const QString &path = QStringLiteral("/bookmarks.xbel"),
           const QString &password = QLatin1String(DavServer::password))
    {
        open(server.url(path), password);
    }
    // Builds the manager and the sync object anew on the same bookmark file and state folder.
    // clientKilledDuringPut() uses it to carry on from what another process left behind.
    void open(const QUrl &url, const QString &password)
    {
        // The sync object holds a plain pointer to the manager, so it goes before the manager is
        // replaced.
        sync.reset();
        manager = std::make_unique<VelBookmarkManager>(file());
        sync = std::make_unique<VelBookmarkSync>(manager.get());
        sync->setUrl(url);
        sync->setUserName(QLatin1String(DavServer::user));
        sync->setPassword(password);
        sync->setDataDirectory(dir.path() + QStringLiteral("/state"));
        sync->setAutoSyncDelay(0);
        // The "slow server" row replaces this with 300 after construction; the other tests keep
        // it.
        sync->setTimeout(10000);
        sync->setLockTimeout(3);
    }
    QString file() const { return dir.path() + QStringLiteral("/bookmarks.xml"); }
    // Runs one sync to its end; true when it completed.
    bool syncNow()
    {
        // The spy is set up before sync() is called, because finished may be emitted inside that
        // call, and a later wait() only sees new emissions. The result is the signal's first
        // argument. A sync that does not end within 30 seconds also gives false.
        QSignalSpy finished(sync.get(), &VelBookmarkSync::finished);
        sync->sync();
        // A sync refused at once has ended before the wait.
        if (finished.isEmpty() && !finished.wait(30000))
            return false;
        return finished.first().first().toBool();
    }
};

// Equality leaves out the id on purpose of comparison between trees: a sync may number items that
// had no id, and that must not count as changed content. Tests that care about ids read the field
// directly.
struct Item {
    QString title;
    QString folder;
    QString id;
    bool operator==(const Item &o) const { return title == o.title && folder == o.folder; }
};

// The bookmarks of a tree by URL, with the title of the folder holding each.
QMultiHash<QString, Item> bookmarksOf(const QDomDocument &document)
{
    // A multi-hash keeps a URL that occurs twice as two entries, so size() exposes duplicates that
    // a plain hash would swallow.
    QMultiHash<QString, Item> result;
    // Walks the tree with its own stack instead of recursion. A bookmark takes the title of the
    // element that directly holds it, so one directly under a root element without a title gets an
    // empty folder name.
    QList<QDomElement> stack{document.documentElement()};
    while (!stack.isEmpty()) {
        const QDomElement element = stack.takeLast();
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String("folder"))
                stack.append(child);
            else if (child.tagName() == QLatin1String("bookmark"))
                result.insert(child.attribute(QStringLiteral("href")),
                              {child.firstChildElement(QStringLiteral("title")).text(),
                               element.firstChildElement(QStringLiteral("title")).text(), child.attribute(QStringLiteral("id"))});
        }
    }
    return result;
}

QDomDocument parse(const QByteArray &bytes)
{
    QDomDocument document;
    // The result of parsing is not passed on, so callers have to check for the content they
    // expect.
    document.setContent(bytes);
    return document;
}

// Looks only at the direct children of the root and returns the first match. A folder that is
// nested or absent gives a null group.
VelBookmarkGroup folderNamed(VelBookmarkManager *manager, const QString &title)
{
    const VelBookmarkGroup root = manager->root();
    for (VelBookmark item = root.first(); !item.isNull(); item = root.next(item)) {
        if (item.isGroup() && item.text() == title)
            return item.toGroup();
    }
    return VelBookmarkGroup();
}

// Collects the bookmarks at any depth, without folders and separators. The entries refer to the
// manager's own tree, so renaming, moving or deleting through one of them edits that tree.
QList<VelBookmark> allBookmarks(VelBookmarkManager *manager)
{
    QList<VelBookmark> result;
    QList<VelBookmarkGroup> stack{manager->root()};
    while (!stack.isEmpty()) {
        const VelBookmarkGroup group = stack.takeLast();
        for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item)) {
            if (item.isGroup())
                stack.append(item.toGroup());
            else if (!item.isSeparator())
                result.append(item);
        }
    }
    return result;
}

// Sends one request past the sync library, as another program would, and blocks until it is
// answered or 10 seconds have passed. Without an HTTP answer the status is 0.
QByteArray rawRequest(const QByteArray &verb, const QUrl &url, const QByteArray &body = QByteArray(), int *status = nullptr)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // The login goes out with the first request, so there is no round trip with a 401 first.
    request.setRawHeader("Authorization", "Basic " + QByteArray(QByteArray(DavServer::user) + ':' + DavServer::password).toBase64());
    QNetworkReply *reply = network.sendCustomRequest(request, verb, body);
    QSignalSpy done(reply, &QNetworkReply::finished);
    done.wait(10000);
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply->readAll();
    // The reply is deleted here, while the access manager that made it still exists; the body has
    // been copied out by then.
    delete reply;
    return data;
}
}

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its table. A test then runs once for each row.
class tst_VelBookmarkSync : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Test mode moves the standard paths to separate locations, so a run does not touch the
        // user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
    }
    // Shared by the tests that run once per kind of server. The ending _data keeps Qt Test from
    // running it as a test of its own.
    void servers_data()
    {
        // The kind travels through the table as an int, and the tests cast it back to
        // DavServer::Kind.
        QTest::addColumn<int>("kind");
        QTest::newRow("apache") << int(DavServer::Apache);
        QTest::newRow("rclone") << int(DavServer::Rclone);
    }
    void firstSyncCreates_data() { servers_data(); }
    void firstSyncCreates();
    void severalClients_data();
    void severalClients();
    void extensionWriter_data() { servers_data(); }
    void extensionWriter();
    void serverErrors_data();
    void serverErrors();
    void badRemoteContent_data();
    void badRemoteContent();
    void plainHttpRefused();
    void serverStoppedMidSync_data() { servers_data(); }
    void serverStoppedMidSync();
    void clientKilledDuringPut_data() { servers_data(); }
    void clientKilledDuringPut();
    void folderMapped_data();
    void folderMapped();
    void httpsSelfSigned_data();
    void httpsSelfSigned();
};

// This is a macro because QSKIP returns from the function it stands in; inside a helper function
// it would leave only the helper and the test would go on without a server. The do/while makes it
// a single statement that takes a semicolon.
#define START_SERVER(server)                                                                       \
    do {                                                                                           \
        const QString reason = (server).start();                                                   \
        if (!reason.isEmpty())                                                                     \
            QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + reason));            \
    } while (false)

// Goes through three syncs in turn: the first upload, one with nothing to do, and one by a second
// client that starts with an empty tree.
void tst_VelBookmarkSync::firstSyncCreates()
{
    QFETCH(int, kind);
    DavServer server{DavServer::Kind(kind)};
    START_SERVER(server);
    Client a(server);
    VelBookmarkGroup folder = a.manager->root().createNewFolder(QStringLiteral("News"));
    folder.addBookmark(QStringLiteral("Paper"), QUrl(QStringLiteral("https://news.example/")), QString());
    VelBookmark home = a.manager->root().addBookmark(QStringLiteral("Home"), QUrl(QStringLiteral("https://home.example/")), QString());
    home.setMetaDataItem(QStringLiteral("visit_count"), QStringLiteral("3"));
    a.manager->emitChanged();
    // Editing the tree and calling emitChanged() must not upload anything; the file appears only
    // through the sync below.
    QVERIFY(!QFile::exists(server.filePath()));
    QVERIFY2(a.syncNow(), qPrintable(a.sync->errorString()));
    QCOMPARE(a.sync->state(), VelBookmarkSync::Idle);

    // Read from the server's disk and not over HTTP, so the checks see exactly the bytes that were
    // stored.
    const QByteArray remote = readFile(server.filePath());
    const QDomDocument document = parse(remote);
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("xbel"));
    const auto items = bookmarksOf(document);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.value(QStringLiteral("https://news.example/")).folder, QStringLiteral("News"));
    // Ids on every item, the highest recorded, no local metadata on the server.
    QVERIFY(!remote.contains("visit_count"));
    QVERIFY(!remote.contains("<info"));
    QVERIFY(remote.contains("<folder id=\"") || remote.contains(" id=\""));
    QRegularExpression comment(QStringLiteral("<!--- highestId :(\\d+):"));
    const auto match = comment.match(QString::fromUtf8(remote));
    QVERIFY(match.hasMatch());
    // Three items were numbered: the folder News, Paper inside it, and Home.
    QCOMPARE(match.captured(1).toInt(), 3);
    // The local file keeps the metadata.
    QVERIFY(readFile(a.file()).contains("visit_count"));

    // Nothing changed: one conditional request and nothing written.
    const int before = server.accessLog().size();
    // The local file is compared byte for byte after the second sync, so even a rewrite with
    // different formatting would show.
    const QByteArray localBefore = readFile(a.file());
    QVERIFY(a.syncNow());
    QCOMPARE(readFile(a.file()), localBefore);
    QCOMPARE(readFile(server.filePath()), remote);
    // Only Apache keeps a request log here. mid(before) leaves the lines added since the count was
    // taken, and a 304 means the server sent no content because the file had not changed.
    if (server.kind() == DavServer::Apache) {
        const QStringList log = server.accessLog().mid(before);
        QCOMPARE(log.size(), 1);
        QVERIFY2(log.first().startsWith(QLatin1String("GET ")) && log.first().endsWith(QLatin1String(" 304")), qPrintable(log.first()));
    }

    // A second client that joins gets the tree without duplicates.
    Client b(server);
    // The second client has nothing of its own to add, so the server's file must stay identical to
    // the byte.
    QVERIFY(b.syncNow());
    QCOMPARE(bookmarksOf(b.manager->internalDocument()).size(), 2);
    QCOMPARE(readFile(server.filePath()), remote);
}

// The number of clients also sets the length of the run, as the test takes 24 steps per client.
void tst_VelBookmarkSync::severalClients_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("clients");
    QTest::newRow("apache, 2 clients") << int(DavServer::Apache) << 2;
    QTest::newRow("apache, 3 clients") << int(DavServer::Apache) << 3;
    QTest::newRow("rclone, 2 clients") << int(DavServer::Rclone) << 2;
    QTest::newRow("rclone, 3 clients") << int(DavServer::Rclone) << 3;
}

// Lets several clients edit the same tree at random and sync now and then. Along the way it
// records by URL what was done to each bookmark, and after the final syncs it judges the server's
// file against those records.
void tst_VelBookmarkSync::severalClients()
{
    QFETCH(int, kind);
    QFETCH(int, clients);
    DavServer server{DavServer::Kind(kind)};
    START_SERVER(server);
    std::vector<std::unique_ptr<Client>> all;
    for (int i = 0; i < clients; ++i)
        all.push_back(std::make_unique<Client>(server));
    // The first client creates the folders and syncs first, which puts them on the server; the
    // other clients receive them in their own first sync. No step renames or removes a folder, so
    // folderNamed() finds them in each client from then on.
    const QStringList folders{QStringLiteral("F0"), QStringLiteral("F1"), QStringLiteral("F2")};
    for (const QString &title : folders)
        all[0]->manager->root().createNewFolder(title);
    all[0]->manager->emitChanged();
    for (auto &client : all)
        QVERIFY2(client->syncNow(), qPrintable(client->sync->errorString()));

    // VEL_SYNC_SEED replays a run.
    const quint32 seed = qEnvironmentVariableIsSet("VEL_SYNC_SEED") ? qEnvironmentVariable("VEL_SYNC_SEED").toUInt()
                                                                     : QRandomGenerator::global()->generate();
    // The choices in the loop below come from this one generator. Adding, removing or reordering a
    // draw makes an old seed give a different run.
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    QHash<QString, int> addedBy;
    // A set, because clients that have not synced yet can each delete or change their own copy of
    // the same bookmark.
    QHash<QString, QSet<int>> deletedBy;
    QHash<QString, QSet<int>> changedBy;
    // Each title and folder a bookmark was ever given. When edits collide the test does not
    // predict the winner, only that the result is one of these.
    QHash<QString, QSet<QString>> titles;
    QHash<QString, QSet<QString>> places;
    QHash<QString, QStringList> history; // printed when a check fails
    int adds = 0, renames = 0, moves = 0, deletes = 0, syncs = 0;
    // One edit per step, so 48 steps for two clients and 72 for three.
    for (int step = 0; step < 24 * clients; ++step) {
        const int c = random.bounded(clients);
        VelBookmarkManager *manager = all[c]->manager.get();
        const QList<VelBookmark> existing = allBookmarks(manager);
        // A client with fewer than four bookmarks has to add one, so there is something to edit.
        // Otherwise the draw runs from 0 to 9: 0 to 3 adds, 4 and 5 rename, 6 and 7 move, 8 and 9
        // delete.
        const int op = existing.size() < 4 ? 0 : random.bounded(10);
        if (op < 4) {
            const QString url = QStringLiteral("https://c%1.example/%2").arg(c).arg(step);
            const QString folder = folders.at(random.bounded(folders.size()));
            folderNamed(manager, folder).addBookmark(QStringLiteral("c%1 add %2").arg(c).arg(step), QUrl(url), QString());
            addedBy.insert(url, c);
            history[url].append(QStringLiteral("%1: c%2 adds").arg(step).arg(c));
            titles[url].insert(QStringLiteral("c%1 add %2").arg(c).arg(step));
            places[url].insert(folder);
            ++adds;
        } else {
            // The bookmark is picked from this client's view, which can be behind: another client
            // may already have changed or deleted it.
            VelBookmark target = existing.at(random.bounded(existing.size()));
            const QString url = target.url().toString();
            if (op < 6) {
                const QString title = QStringLiteral("c%1 rename %2").arg(c).arg(step);
                target.setFullText(title);
                titles[url].insert(title);
                changedBy[url].insert(c);
                history[url].append(QStringLiteral("%1: c%2 renames").arg(step).arg(c));
                ++renames;
            } else if (op < 8) {
                // The draw can hit the folder the bookmark is already in. That still counts as a
                // move and as a change by this client.
                const QString folder = folders.at(random.bounded(folders.size()));
                folderNamed(manager, folder).moveBookmark(target, VelBookmark());
                places[url].insert(folder);
                changedBy[url].insert(c);
                history[url].append(QStringLiteral("%1: c%2 moves to %3").arg(step).arg(c).arg(folder));
                ++moves;
            } else {
                target.parentGroup().deleteBookmark(target);
                deletedBy[url].insert(c);
                history[url].append(QStringLiteral("%1: c%2 deletes").arg(step).arg(c));
                ++deletes;
            }
        }
        manager->emitChanged();
        // About one step in three ends with a sync of the client that was just edited. The edits
        // of the others pile up meanwhile, and that is what creates conflicts.
        if (random.bounded(3) == 0) {
            QVERIFY2(all[c]->syncNow(), qPrintable(all[c]->sync->errorString()));
            for (auto it = history.begin(); it != history.end(); ++it)
                it.value().append(QStringLiteral("%1: c%2 syncs").arg(step).arg(c));
            ++syncs;
        }
    }
    // Final syncs: two rounds bring every client to the server's tree.
    for (int round = 0; round < 2; ++round) {
        // In the first round a client sees only what was uploaded before its turn: client 0 syncs
        // before clients 1 and 2 have sent their last edits. After that round the server has
        // everything, and the second round brings it to those who went early.
        for (auto &client : all) {
            QVERIFY2(client->syncNow(), qPrintable(client->sync->errorString()));
            ++syncs;
        }
    }

    // From here on the server's file is the reference for the clients as well as for the records.
    const QMultiHash<QString, Item> remote = bookmarksOf(parse(readFile(server.filePath())));
    for (auto &client : all) {
        qInfo() << "checking client" << client->sync->dataDirectory();
        const QMultiHash<QString, Item> local = bookmarksOf(client->manager->internalDocument());
        // The loop below looks only for what the server has; the equal sizes rule out extra
        // bookmarks in the client.
        QCOMPARE(local.size(), remote.size());
        for (auto it = remote.constBegin(); it != remote.constEnd(); ++it) {
            // A URL the client lacks gives an Item with empty fields, which differs from the
            // server's titled one and so fails the comparison.
            const Item mine = local.value(it.key());
            QVERIFY2(mine == it.value(), qPrintable(QStringLiteral("%1: here \"%2\" in \"%3\", on the server \"%4\" in \"%5\" (%6 times)")
                                                         .arg(it.key(), mine.title, mine.folder, it.value().title, it.value().folder)
                                                         .arg(remote.count(it.key()))));
        }
    }
    int found = 0, deletionsHonoured = 0, keptChanged = 0;
    QSet<QString> ids;
    for (auto it = addedBy.constBegin(); it != addedBy.constEnd(); ++it) {
        const QString &url = it.key();
        const int count = int(remote.count(url));
        // Two clients that merge the same item must not leave two copies of it.
        QVERIFY2(count <= 1, qPrintable(QStringLiteral("%1 is there %2 times").arg(url).arg(count)));
        if (count == 1) {
            const Item item = remote.value(url);
            // A title or folder outside the records would mean that the merge mixed up two
            // bookmarks or made something up.
            QVERIFY2(titles.value(url).contains(item.title), qPrintable(url + QStringLiteral(": ") + item.title));
            QVERIFY2(places.value(url).contains(item.folder), qPrintable(url + QStringLiteral(": ") + item.folder));
            // Ids must be present and different from one another, although the clients number
            // their new items independently between syncs.
            QVERIFY2(!item.id.isEmpty() && !ids.contains(item.id), qPrintable(url + QStringLiteral(" id ") + item.id));
            ids.insert(item.id);
        }
        // Nobody deleted this one, so there is no excuse for its absence.
        if (!deletedBy.contains(url)) {
            QVERIFY2(count == 1, qPrintable(url + QStringLiteral(" was lost")));
            ++found;
        } else if (count == 0) {
            ++deletionsHonoured;
        } else {
            // A deletion yields to a change another client made.
            bool changedElsewhere = false;
            // It is enough that one deleter and one changer differ. Deleted by client 0 and
            // renamed by client 1, the bookmark may stay; renamed and deleted by client 0 alone,
            // it may not. The steps are not compared, so a change by another client at any time
            // permits it.
            for (int deleter : deletedBy.value(url)) {
                for (int changer : changedBy.value(url))
                    changedElsewhere = changedElsewhere || changer != deleter;
            }
            QVERIFY2(changedElsewhere, qPrintable(url + QStringLiteral(" stayed though nobody else changed it: ") + history.value(url).join(QStringLiteral(", "))));
            ++keptChanged;
        }
    }
    // A deleted URL was always added first, so the difference of the two sizes is the number of
    // bookmarks that nobody deleted.
    qInfo("%d clients, %d syncs: edits made %d adds, %d renames, %d moves, %d deletions; found %d of %d kept adds,"
          " %d deletions honoured, %d deleted items kept for another client's change; %d bookmarks on the server",
          clients, syncs, adds, renames, moves, deletes, found, int(addedBy.size() - deletedBy.size()), deletionsHonoured,
          keptChanged, int(remote.size()));
}

// Plays the part of another program that writes the same remote file in its own way. The client
// has to take over the foreign edits, keep its local metadata and go on numbering above the
// foreign ids.
void tst_VelBookmarkSync::extensionWriter()
{
    QFETCH(int, kind);
    DavServer server{DavServer::Kind(kind)};
    START_SERVER(server);
    Client a(server);
    VelBookmark first = a.manager->root().addBookmark(QStringLiteral("First"), QUrl(QStringLiteral("https://first.example/")), QString());
    // The visit count never reaches the server, so it shows later whether the local item was
    // updated in place or replaced by the remote one.
    first.setMetaDataItem(QStringLiteral("visit_count"), QStringLiteral("7"));
    a.manager->root().addBookmark(QStringLiteral("Second"), QUrl(QStringLiteral("https://second.example/")), QString());
    a.manager->emitChanged();
    QVERIFY(a.syncNow());
    const auto before = bookmarksOf(parse(readFile(server.filePath())));
    const QString firstId = before.value(QStringLiteral("https://first.example/")).id;
    const QString secondId = before.value(QStringLiteral("https://second.example/")).id;
    QVERIFY(!firstId.isEmpty() && !secondId.isEmpty() && firstId != secondId);

    // The extension rewrites the whole file: its own frame, ids, the
    // highest-id comment, no metadata; it renamed one item and added one.
    const int newId = qMax(firstId.toInt(), secondId.toInt()) + 5;
    // arg(newId) fills both places of %1, the highest-id comment and the id of the third bookmark,
    // and the two-argument call then fills %2 and %3.
    const QByteArray rewritten = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE xbel PUBLIC \"+//IDN python.org//DTD XML Bookmark Exchange Language 1.0//EN//XML\" \"http://pyxml.sourceforge.net/topics/dtds/xbel.dtd\">\n"
        "<xbel version=\"1.0\">\n<!--- highestId :%1: for Floccus bookmark sync browser extension -->\n"
        "<bookmark href=\"https://first.example/\" id=\"%2\"><title>First</title></bookmark>\n"
        "<bookmark href=\"https://second.example/\" id=\"%3\"><title>Second, renamed</title></bookmark>\n"
        "<bookmark href=\"https://third.example/\" id=\"%1\"><title>Third</title></bookmark>\n"
        "</xbel>\n").arg(newId).arg(firstId, secondId).toUtf8();
    int status = 0;
    // The file is replaced without a lock or a condition, so the client learns of the change only
    // in its next sync.
    rawRequest("PUT", server.url(), rewritten, &status);
    QVERIFY2(status >= 200 && status < 300, qPrintable(QString::number(status)));

    QVERIFY2(a.syncNow(), qPrintable(a.sync->errorString()));
    const auto local = bookmarksOf(a.manager->internalDocument());
    QCOMPARE(local.size(), 3);
    QCOMPARE(local.value(QStringLiteral("https://second.example/")).title, QStringLiteral("Second, renamed"));
    QCOMPARE(local.value(QStringLiteral("https://third.example/")).id, QString::number(newId));
    // The ids already in use must survive the merge, for they tie the local items to the remote
    // ones.
    QCOMPARE(local.value(QStringLiteral("https://first.example/")).id, firstId);
    // The metadata is reached through the manager's own item, since Item does not carry it.
    VelBookmark kept;
    for (const VelBookmark &b : allBookmarks(a.manager.get()))
        if (b.url() == QUrl(QStringLiteral("https://first.example/")))
            kept = b;
    QCOMPARE(kept.metaDataItem(QStringLiteral("visit_count")), QStringLiteral("7"));
    QVERIFY(readFile(a.file()).contains("visit_count"));
    // The renamed and the new bookmark count as received; First came back unchanged and does not.
    QCOMPARE(a.sync->itemsReceived(), 2);

    // An item added here gets an id above the extension's highest.
    a.manager->root().addBookmark(QStringLiteral("Fourth"), QUrl(QStringLiteral("https://fourth.example/")), QString());
    a.manager->emitChanged();
    QVERIFY(a.syncNow());
    const QByteArray after = readFile(server.filePath());
    const auto remote = bookmarksOf(parse(after));
    QCOMPARE(remote.size(), 4);
    const int fourthId = remote.value(QStringLiteral("https://fourth.example/")).id.toInt();
    // The client must read the highest id out of the foreign file. Counting on from its own last
    // number could give an id that is already taken.
    QVERIFY2(fourthId > newId, qPrintable(QString::number(fourthId)));
    // The comment in the file has to move up to the new highest id, in the same form with a colon
    // on either side.
    QVERIFY(after.contains(QStringLiteral(":%1:").arg(fourthId).toUtf8()));
    QVERIFY(!after.contains("visit_count"));
}

// Each row pairs a failing answer with the state and a part of the message the user should get.
// The paths that start with /e, /moved and /slow are fixed answers in DavServer's Apache
// configuration.
void tst_VelBookmarkSync::serverErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    const QString good = QLatin1String(DavServer::password);
    QTest::newRow("401") << "/bookmarks.xbel" << "wrong" << 10000 << int(VelBookmarkSync::Error) << "user name or password";
    QTest::newRow("403") << "/e403.xbel" << good << 10000 << int(VelBookmarkSync::Error) << "does not allow";
    // A missing file alone is no error, as a first sync creates it. Here the folder is missing as
    // well, and the message has to say so.
    QTest::newRow("404 folder") << "/missing/bookmarks.xbel" << good << 10000 << int(VelBookmarkSync::Error) << "does not exist";
    QTest::newRow("500") << "/e500.xbel" << good << 10000 << int(VelBookmarkSync::Error) << "error 500";
    QTest::newRow("507") << "/e507.xbel" << good << 10000 << int(VelBookmarkSync::Error) << "no room";
    QTest::newRow("redirect to another host") << "/moved.xbel" << good << 10000 << int(VelBookmarkSync::Error) << "another host";
    // The answer takes three seconds and the client waits 300 ms. This is the one row that ends as
    // Offline and not as Error, since the server gave no answer.
    QTest::newRow("slow server") << "/slow.xbel" << good << 300 << int(VelBookmarkSync::Offline) << "did not answer";
}

// Runs against Apache only, because the fixed answers exist only there.
void tst_VelBookmarkSync::serverErrors()
{
    QFETCH(QString, path);
    QFETCH(QString, password);
    QFETCH(int, timeout);
    QFETCH(int, state);
    QFETCH(QString, message);
    DavServer server(DavServer::Apache);
    START_SERVER(server);
    Client a(server, path, password);
    // Comes after the construction of the client, which sets its own timeout.
    a.sync->setTimeout(timeout);
    a.manager->root().addBookmark(QStringLiteral("Local"), QUrl(QStringLiteral("https://local.example/")), QString());
    a.manager->emitChanged();
    const QByteArray local = readFile(a.file());
    // Recorded so that the last state announced by signal can be compared with the one state()
    // returns.
    QSignalSpy states(a.sync.get(), &VelBookmarkSync::stateChanged);
    QVERIFY(!a.syncNow());
    QCOMPARE(int(a.sync->state()), state);
    QVERIFY2(a.sync->errorString().contains(message), qPrintable(a.sync->errorString()));
    // Error texts are shown and logged, so the password must not appear in them.
    QVERIFY(!a.sync->errorString().contains(QLatin1String(DavServer::password)));
    QCOMPARE(states.last().first().toInt(), state);
    // Ids may be given to the local items; their content stays.
    QCOMPARE(bookmarksOf(parse(readFile(a.file()))), bookmarksOf(parse(local)));
    QCOMPARE(bookmarksOf(a.manager->internalDocument()).size(), 1);
    // The file must not exist in any row. For the redirect this also shows that it was not
    // followed, because its target is this very file.
    QVERIFY(!QFile::exists(server.filePath()));
}

void tst_VelBookmarkSync::badRemoteContent_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray html = "<!DOCTYPE html>\n<html><head><title>Log in</title></head><body><form>Password</form></body></html>\n";
    // Breaks off inside a closing tag, as a file does when its transfer was cut short.
    const QByteArray damaged = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"https://x.example/\"><title>X</title></bookm";
    // Well-formed XML with nothing wrong but its depth of 2100 folders, so only a limit on nesting
    // can refuse it.
    QByteArray deep = "<xbel>";
    for (int i = 0; i < 2100; ++i)
        deep += "<folder>";
    for (int i = 0; i < 2100; ++i)
        deep += "</folder>";
    deep += "</xbel>";
    // Each level repeats the one below it 16 times. The title uses d four times, which makes 4 x
    // 16 x 16 x 16 = 16384 copies of the text of a from a few hundred bytes of input.
    QByteArray entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE xbel [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    entities += "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">";
    entities += "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>\n<xbel><bookmark><title>&d;&d;&d;&d;</title></bookmark></xbel>";
    // Parses without error and has the wrong root element, so the refusal has to come from looking
    // at the tag name.
    const QByteArray other = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>\n";
    // Two kinds of server with five contents each make ten rows. The server's name in front keeps
    // the row names distinct.
    for (int kind : {int(DavServer::Apache), int(DavServer::Rclone)}) {
        const QString server = DavServer::kindName(DavServer::Kind(kind));
        QTest::newRow(qPrintable(server + QStringLiteral(", HTML page"))) << kind << html << "refused";
        QTest::newRow(qPrintable(server + QStringLiteral(", damaged"))) << kind << damaged << "not well-formed";
        QTest::newRow(qPrintable(server + QStringLiteral(", too deep"))) << kind << deep << "nested too deeply";
        QTest::newRow(qPrintable(server + QStringLiteral(", entity expansion"))) << kind << entities << "entities";
        QTest::newRow(qPrintable(server + QStringLiteral(", other XML"))) << kind << other << "not an XBEL file";
    }
}

// The client must refuse what it finds on the server and leave both sides exactly as they were.
void tst_VelBookmarkSync::badRemoteContent()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    DavServer server{DavServer::Kind(kind)};
    START_SERVER(server);
    // Written straight into the served folder, which exists only once start() has run, and before
    // the first request reaches the server.
    writeFile(server.filePath(), content);
    // Under root Apache works as another user. With open permissions the file could be replaced,
    // so its unchanged content at the end speaks for the client.
    QFile::setPermissions(server.filePath(), QFile::Permissions(0x7777));
    Client a(server);
    a.manager->root().addBookmark(QStringLiteral("Local"), QUrl(QStringLiteral("https://local.example/")), QString());
    a.manager->emitChanged();
    const QByteArray local = readFile(a.file());
    QVERIFY(!a.syncNow());
    QCOMPARE(a.sync->state(), VelBookmarkSync::Error);
    QVERIFY2(a.sync->errorString().contains(message), qPrintable(a.sync->errorString()));
    // Compared byte for byte, which is stricter than in serverErrors(): not even an id may have
    // been added to the local items.
    QCOMPARE(readFile(a.file()), local);
    QCOMPARE(readFile(server.filePath()), content);
}

void tst_VelBookmarkSync::plainHttpRefused()
{
    // No server: the address is refused before anything is sent.
    QTemporaryDir dir;
    VelBookmarkManager manager(dir.path() + QStringLiteral("/b.xml"));
    VelBookmarkSync sync(&manager);
    sync.setUrl(QUrl(QStringLiteral("http://dav.example.org/bookmarks.xbel")));
    sync.setUserName(QStringLiteral("alice"));
    sync.setPassword(QStringLiteral("pw"));
    sync.setDataDirectory(dir.path() + QStringLiteral("/state"));
    QSignalSpy finished(&sync, &VelBookmarkSync::finished);
    sync.sync();
    // No event loop has run since sync() was called, so the signal must have been emitted inside
    // that call, and once only.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(sync.state(), VelBookmarkSync::Error);
    QVERIFY2(sync.errorString().contains(QLatin1String("plain HTTP")), qPrintable(sync.errorString()));
}

// Puts 50 bookmarks on the server, adds 10 and lets the server disappear during the second sync.
// Nothing may be lost locally, and the retry must bring the server to 60 without doubles.
void tst_VelBookmarkSync::serverStoppedMidSync()
{
    QFETCH(int, kind);
    DavServer server{DavServer::Kind(kind)};
    START_SERVER(server);
    Client a(server);
    for (int i = 0; i < 50; ++i)
        a.manager->root().addBookmark(QStringLiteral("B%1").arg(i), QUrl(QStringLiteral("https://b%1.example/").arg(i)), QString());
    a.manager->emitChanged();
    QVERIFY(a.syncNow());
    for (int i = 50; i < 60; ++i)
        a.manager->root().addBookmark(QStringLiteral("B%1").arg(i), QUrl(QStringLiteral("https://b%1.example/").arg(i)), QString());
    a.manager->emitChanged();
    // The server goes at the first transfer of the sync.
    bool stopped = false;
    // stop() blocks until the process has gone, so the rest of this sync meets a dead server. The
    // connection stays in place for the retry below, and the flag keeps that one from stopping the
    // server again.
    QObject::connect(a.sync.get(), &VelBookmarkSync::progress, a.sync.get(), [&]() {
        if (!stopped) {
            stopped = true;
            server.stop();
        }
    });
    QVERIFY(!a.syncNow());
    // Without this check a sync that failed for another reason would look like the case under
    // test.
    QVERIFY(stopped);
    QCOMPARE(a.sync->state(), VelBookmarkSync::Offline);
    QCOMPARE(bookmarksOf(a.manager->internalDocument()).size(), 60);
    // The restart uses the same port and folder, so the client's URL still holds and the first 50
    // bookmarks are still there.
    START_SERVER(server);
    QVERIFY2(a.syncNow(), qPrintable(a.sync->errorString()));
    const auto remote = bookmarksOf(parse(readFile(server.filePath())));
    QCOMPARE(remote.size(), 60);
    // 60 entries and 60 distinct URLs together mean that nothing is missing and nothing is
    // doubled.
    QCOMPARE(remote.uniqueKeys().size(), 60);
    Client b(server);
    QVERIFY(b.syncNow());
    QCOMPARE(bookmarksOf(b.manager->internalDocument()).size(), 60);
}

// Lets a separate process die during its upload and then syncs again from the files it left: the
// bookmark file, the state folder and whatever reached the server.
void tst_VelBookmarkSync::clientKilledDuringPut()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(int, kind);
    DavServer server{DavServer::Kind(kind)};
    START_SERVER(server);
    Client a(server);
    // The sync object and, further down, the manager are let go, so that the child process is the
    // only one working on the bookmark file and the state folder.
    a.sync.reset();
    for (int i = 0; i < 300; ++i)
        a.manager->root().addBookmark(QStringLiteral("Bookmark %1").arg(i), QUrl(QStringLiteral("https://k%1.example/").arg(i)), QString());
    // The bookmarks must be in the file before the manager goes, because the child reads them from
    // there.
    a.manager->emitChanged();
    a.manager.reset();
    // A client process that kills itself while its upload is under way.
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password is passed in the environment, which keeps it out of the argument list that
    // other users can see.
    environment.insert(QStringLiteral("VEL_SYNC_PASSWORD"), QLatin1String(DavServer::password));
    client.setProcessEnvironment(environment);
    // The helper program is expected in the same folder as the test program.
    client.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velsyncclient"),
                 {a.file(), server.url().toString(), QLatin1String(DavServer::user), a.dir.path() + QStringLiteral("/state"), QStringLiteral("--kill-during-upload")});
    QVERIFY(client.waitForFinished(30000));
    // Shows that the process really was killed; a normal exit would mean that the upload had run
    // to its end.
    QCOMPARE(client.exitStatus(), QProcess::CrashExit);
    const QByteArray partial = readFile(server.filePath());
    // For information only. How much of a broken upload is kept is up to the server, so nothing is
    // checked here.
    qInfo("after the kill the server holds %d bytes, %d bookmarks", int(partial.size()), int(bookmarksOf(parse(partial)).size()));

    // Opens the same bookmark file and state folder the killed process used, so the recovery
    // starts from its leftovers.
    a.open(server.url(), QLatin1String(DavServer::password));
    QVERIFY2(a.syncNow(), qPrintable(a.sync->errorString()));
    const auto remote = bookmarksOf(parse(readFile(server.filePath())));
    QCOMPARE(remote.size(), 300);
    QCOMPARE(remote.uniqueKeys().size(), 300);
    // A client with no history of its own must get the complete file too.
    Client b(server);
    QVERIFY(b.syncNow());
    QCOMPARE(bookmarksOf(b.manager->internalDocument()).size(), 300);
    QCOMPARE(bookmarksOf(a.manager->internalDocument()).size(), 300);
}

// Creates a QCoreApplication, so no display is needed. The moc output is included because the
// class with Q_OBJECT is declared in this source file. The tests defined below it are declared in
// the class above, so Qt Test runs them like the others.
QTEST_GUILESS_MAIN(tst_VelBookmarkSync)
#include "tst_velbookmarksync.moc"

void tst_VelBookmarkSync::folderMapped_data()
{
    // Names the branch folderMapped() takes between its first and second sync of client a.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("completes");
    // URLs the server holds after the edit and a sync, and those it must not.
    QTest::addColumn<QStringList>("remoteHas");
    QTest::addColumn<QStringList>("remoteLacks");
    const QString in = QStringLiteral("https://inside.example/");
    const QString server = QStringLiteral("https://server.example/");
    const QString added = QStringLiteral("https://added.example/");
    const QString out = QStringLiteral("https://outside.example/");
    QTest::newRow("edit inside") << "inside" << true << QStringList{in, server, added} << QStringList{out};
    // An item added outside the mapped folder must stay local, so its URL is among those the
    // server must lack.
    QTest::newRow("edit outside") << "outside" << true << QStringList{in, server} << QStringList{out, added};
    QTest::newRow("folder renamed, edit inside") << "rename" << true << QStringList{in, server, added} << QStringList{out};
    QTest::newRow("folder moved, edit inside") << "move" << true << QStringList{in, server, added} << QStringList{out};
    // Deleting the mapped folder must not empty the remote file. The sync is expected to fail, and
    // the server keeps both bookmarks.
    QTest::newRow("folder deleted") << "delete" << false << QStringList{in, server} << QStringList{out};
    // With the mapping gone the whole tree is synced, so the bookmark that used to be outside goes
    // out as well.
    QTest::newRow("whole tree again") << "whole" << true << QStringList{in, server, out} << QStringList{};
}

// One folder of the tree mapped to the remote file: edits inside it go out,
// edits elsewhere stay here, the server's items arrive in the folder, and
// the server's content is never lost, whatever happens to the folder.
void tst_VelBookmarkSync::folderMapped()
{
    QFETCH(QString, edit);
    QFETCH(bool, completes);
    QFETCH(QStringList, remoteHas);
    QFETCH(QStringList, remoteLacks);
    // One server for the table (stopping one takes seconds), one file per row.
    static const bool haveRclone = !QStandardPaths::findExecutable(QStringLiteral("rclone")).isEmpty();
    // Static, as is the result of start() below, so the server is launched in the first row and
    // the later rows reuse both. A failed start then skips each row with the same reason.
    static DavServer server{haveRclone ? DavServer::Rclone : DavServer::Apache};
    static const QString problem = server.start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + problem));
    // Turns the row's name into a file name: "folder renamed, edit inside" becomes
    // folder-renamed-edit-inside.xbel. Rows sharing the server thus do not see each other's
    // bookmarks.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')) + QStringLiteral(".xbel");
    const QString path = QLatin1Char('/') + name;
    // Through the server, which may not look at its folder again for a while.
    int status = 0;
    rawRequest("PUT", server.url(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n"
                                 "<bookmark href=\"https://server.example/\" id=\"7\"><title>Server</title></bookmark>\n</xbel>\n", &status);
    // 201 means the file was created, 204 that an existing one was replaced.
    QVERIFY2(status == 201 || status == 204, qPrintable(QString::number(status)));

    Client a(server, path);
    VelBookmarkGroup root = a.manager->root();
    root.addBookmark(QStringLiteral("Outside"), QUrl(QStringLiteral("https://outside.example/")), QString());
    VelBookmarkGroup synced = root.createNewFolder(QStringLiteral("Synced"));
    synced.addBookmark(QStringLiteral("Inside"), QUrl(QStringLiteral("https://inside.example/")), QString());
    VelBookmarkGroup other = root.createNewFolder(QStringLiteral("Other"));
    a.manager->emitChanged();
    QVERIFY(a.sync->setFolder(synced));
    QVERIFY(a.sync->isFolderMapped());
    // The same element and not merely an equal one: the mapping must lead to the folder in the
    // tree itself.
    QCOMPARE(a.sync->folder().internalElement(), synced.internalElement());
    QVERIFY2(a.syncNow(), qPrintable(a.sync->errorString()));

    // The folder joined the remote file: each holds both, nothing else went out.
    auto remote = bookmarksOf(parse(readFile(server.filePath(name))));
    QCOMPARE(remote.size(), 2);
    QVERIFY(remote.contains(QStringLiteral("https://inside.example/")));
    auto local = bookmarksOf(a.manager->internalDocument());
    // The server's bookmark lies at the top of the remote file, and the top of that file
    // corresponds to the mapped folder.
    QCOMPARE(local.value(QStringLiteral("https://server.example/")).folder, QStringLiteral("Synced"));
    QCOMPARE(local.value(QStringLiteral("https://outside.example/")).folder, QString());
    QCOMPARE(local.size(), 3);

    const QUrl addedUrl(QStringLiteral("https://added.example/"));
    if (edit == QLatin1String("inside")) {
        synced.addBookmark(QStringLiteral("Added"), addedUrl, QString());
    } else if (edit == QLatin1String("outside")) {
        root.addBookmark(QStringLiteral("Added"), addedUrl, QString());
    } else if (edit == QLatin1String("rename")) {
        // The folder gets a new title and a new item at once, so a mapping that relied on the
        // title would lose track of it here.
        synced.setFullText(QStringLiteral("Renamed"));
        synced.addBookmark(QStringLiteral("Added"), addedUrl, QString());
    } else if (edit == QLatin1String("move")) {
        // The folder ends up one level deeper, inside Other, and must still be found there.
        QVERIFY(other.moveBookmark(synced, VelBookmark()));
        synced.addBookmark(QStringLiteral("Added"), addedUrl, QString());
    } else if (edit == QLatin1String("delete")) {
        root.deleteBookmark(synced);
    } else if (edit == QLatin1String("whole")) {
        // A null group ends the mapping and returns to syncing the whole tree.
        QVERIFY(a.sync->setFolder(VelBookmarkGroup()));
        QVERIFY(!a.sync->isFolderMapped());
    }
    a.manager->emitChanged();
    const QByteArray remoteBefore = readFile(server.filePath(name));

    // A second client, on the whole remote file, adds one item there.
    Client b(server, path);
    // Its first sync fetches the remote file, so the upload that follows adds to that content.
    // Client a has not synced its edit yet and has to merge the two.
    QVERIFY2(b.syncNow(), qPrintable(b.sync->errorString()));
    b.manager->root().addBookmark(QStringLiteral("From B"), QUrl(QStringLiteral("https://from-b.example/")), QString());
    b.manager->emitChanged();
    QVERIFY2(b.syncNow(), qPrintable(b.sync->errorString()));
    remoteHas << QStringLiteral("https://from-b.example/");
    // The remote file as client b left it, for the row in which client a may not touch it.
    const QByteArray remoteFromB = readFile(server.filePath(name));

    QCOMPARE(a.syncNow(), completes);
    remote = bookmarksOf(parse(readFile(server.filePath(name))));
    for (const QString &url : std::as_const(remoteHas))
        QVERIFY2(remote.contains(url), qPrintable(url));
    for (const QString &url : std::as_const(remoteLacks))
        QVERIFY2(!remote.contains(url), qPrintable(url));
    local = bookmarksOf(a.manager->internalDocument());
    if (!completes) {
        // Refused before any change: the server keeps what B wrote, and the
        // rest of the local tree stays as it was.
        QCOMPARE(a.sync->state(), VelBookmarkSync::Error);
        QVERIFY(!a.sync->errorString().isEmpty());
        // Byte for byte, so a rewrite with the same bookmarks would fail as well.
        QCOMPARE(readFile(server.filePath(name)), remoteFromB);
        QVERIFY(!remoteBefore.isEmpty());
        QVERIFY(!local.contains(QStringLiteral("https://from-b.example/")));
        QVERIFY(local.contains(QStringLiteral("https://outside.example/")));
        return;
    }
    // The server's new item arrives where the remote file is mapped.
    const QString mappedTitle = edit == QLatin1String("whole") ? QString()
        : edit == QLatin1String("rename")                      ? QStringLiteral("Renamed")
                                                               : QStringLiteral("Synced");
    // The row that moves the folder still expects "Synced", because a move changes the parent and
    // not the title.
    QCOMPARE(local.value(QStringLiteral("https://from-b.example/")).folder, mappedTitle);
    QVERIFY(local.contains(QStringLiteral("https://outside.example/")));
    // Nothing is doubled, here or there.
    QCOMPARE(local.count(QStringLiteral("https://server.example/")), 1);
    QCOMPARE(remote.count(QStringLiteral("https://inside.example/")), 1);
    // And the mapping, with its mark, is kept by the file: a new sync object finds it.
    VelBookmarkManager reread(a.file());
    // Reads the bookmark file from disk into a new manager, so nothing held in memory by the first
    // client can help. No password is set, as this object never syncs.
    VelBookmarkSync again(&reread);
    again.setUrl(a.sync->url());
    again.setUserName(a.sync->userName());
    again.setDataDirectory(a.sync->dataDirectory());
    QCOMPARE(again.isFolderMapped(), edit != QLatin1String("whole"));
    // Without a mapping folder() has no title to give, so the text is empty.
    QCOMPARE(again.folder().fullText(), edit == QLatin1String("whole") ? QString() : mappedTitle);
}

void tst_VelBookmarkSync::httpsSelfSigned_data()
{
    // Chooses which of the two generated certificates the client is told to trust; an empty string
    // sets none.
    QTest::addColumn<QString>("trusted"); // "", "server" or "other"
    QTest::addColumn<bool>("syncs");
    QTest::newRow("not trusted") << QString() << false;
    QTest::newRow("the server's certificate trusted") << "server" << true;
    // Both certificates carry the same name and address and differ in their keys, so a match by
    // name would wrongly accept this one.
    QTest::newRow("another certificate trusted") << "other" << false;
}

// Apache over HTTPS with a certificate made for this test: refused until
// the account trusts exactly that certificate.
void tst_VelBookmarkSync::httpsSelfSigned()
{
    QFETCH(QString, trusted);
    QFETCH(bool, syncs);
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt Network has no TLS backend here");
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is not installed, no certificate can be made");
    QTemporaryDir keys;
    QVERIFY2(keys.isValid(), qPrintable(keys.errorString()));
    const auto makeCertificate = [&](const QString &name) {
        QProcess process;
        process.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                                QStringLiteral("-keyout"), keys.filePath(name + QStringLiteral(".key")),
                                QStringLiteral("-out"), keys.filePath(name + QStringLiteral(".pem")),
                                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        return process.waitForFinished(20000) && process.exitCode() == 0;
    };
    if (!makeCertificate(QStringLiteral("server")) || !makeCertificate(QStringLiteral("other")))
        QSKIP("openssl could not make a certificate");
    // Apache drops its rights after reading them.
    QFile::setPermissions(keys.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther | QFile::ReadOther);
    DavServer server{DavServer::Apache};
    // Must come before start(), which writes the two paths into Apache's configuration.
    server.setTls(keys.filePath(QStringLiteral("server.pem")), keys.filePath(QStringLiteral("server.key")));
    START_SERVER(server);
    QCOMPARE(server.url().scheme(), QStringLiteral("https"));

    Client a(server);
    if (!trusted.isEmpty()) {
        const auto certificates = QSslCertificate::fromPath(keys.filePath(trusted + QStringLiteral(".pem")));
        // An empty list would leave the client without the certificate, and the rows that expect a
        // refusal would pass for the wrong reason.
        QCOMPARE(certificates.size(), 1);
        a.sync->setCaCertificates(certificates);
    }
    a.manager->root().addBookmark(QStringLiteral("Home"), QUrl(QStringLiteral("https://home.example/")), QString());
    a.manager->emitChanged();
    const QByteArray local = readFile(a.file());
    // Registered before the sync that triggers it. Qt Test also fails the test if no warning
    // matching this pattern arrives, so the line checks the log too.
    if (!syncs)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("certificate")));
    QCOMPARE(a.syncNow(), syncs);
    // When the certificate is refused the file must not exist on the server, which shows that
    // nothing was uploaded.
    QCOMPARE(QFile::exists(server.filePath()), syncs);
    if (syncs) {
        QCOMPARE(a.sync->state(), VelBookmarkSync::Idle);
        QVERIFY(readFile(server.filePath()).contains("https://home.example/"));
        return;
    }
    QCOMPARE(a.sync->state(), VelBookmarkSync::Error);
    QVERIFY2(a.sync->errorString().contains(QLatin1String("certificate")), qPrintable(a.sync->errorString()));
    // The message must name the host, so that the user knows which server's certificate is meant.
    QVERIFY(a.sync->errorString().contains(QLatin1String("127.0.0.1")));
    // A refused connection leaves the local file as it was, down to the byte.
    QCOMPARE(readFile(a.file()), local);
}
