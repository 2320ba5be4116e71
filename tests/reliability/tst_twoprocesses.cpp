#include "veltestprocesses.h"
#include "managertestutils.h"
#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"
#include "file/velsidefile_p.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>

using namespace ManagerTest;
using namespace ReliabilityTest;

namespace
{
// The other process: a manager, or the editor's document, on the same file,
// spoken to line by line.
class Peer : public QObject
{
public:
    explicit Peer(const QString &path, const QString &program = QStringLiteral(PEERMANAGER_PATH))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
            while (m_process.canReadLine())
                m_lines.append(m_process.readLine().chopped(1));
        });
        m_process.start(program, {path});
    }
    ~Peer() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished();
        }
    }

    void send(const QByteArray &line) { m_process.write(line + '\n'); }
    bool hasLine() const { return !m_lines.isEmpty(); }
    QByteArray takeLine() { return m_lines.takeFirst(); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QList<QByteArray> m_lines;
};

// Runs an event loop, so the watcher's notification is handled the moment
// it comes and the measured times hold no polling delay.
bool waitForLine(Peer &peer)
{
    QSignalSpy output(&peer.process(), &QProcess::readyReadStandardOutput);
    while (!peer.hasLine()) {
        if (!output.wait(10000))
            return false;
    }
    return true;
}

struct Latencies {
    QList<qint64> nanoseconds;

    void report(const char *direction) const
    {
        QList<qint64> sorted = nanoseconds;
        std::sort(sorted.begin(), sorted.end());
        const qint64 median = sorted.size() % 2 ? sorted.at(sorted.size() / 2)
                                                : (sorted.at(sorted.size() / 2 - 1) + sorted.at(sorted.size() / 2)) / 2;
        qInfo("%s: %lld changes, median %.1f ms, max %.1f ms", direction, qlonglong(sorted.size()), median / 1e6,
              sorted.last() / 1e6);
    }
};

// This process's side: a manager on the file, and when it last heard of a change.
class Host : public QObject
{
public:
    explicit Host(const QString &path)
        : manager(path)
        , changes(&manager, &VelBookmarkManager::changed)
    {
        connect(&manager, &VelBookmarkManager::changed, this, [this] { changedAt = monotonicNanoseconds(); });
    }

    // Appends a bookmark and saves; returns when the save was done.
    qint64 add(const QString &title)
    {
        VelBookmarkGroup root = manager.root();
        root.addBookmark(title, QUrl(QStringLiteral("https://example.org/") + title), QString());
        manager.emitChanged(root);
        return monotonicNanoseconds();
    }

    VelBookmarkManager manager;
    QSignalSpy changes;
    qint64 changedAt = 0;
};

// The peer's report of the host's edit saved at @p savedAt:
// "changed <time> <flag>... <titles>", every flag 1.
void expectSeenByPeer(Peer &peer, int flags, const QStringList &expected, qint64 savedAt, Latencies &latencies)
{
    const QString title = expected.last();
    QVERIFY2(waitForLine(peer), qPrintable(title));
    const QList<QByteArray> reply = peer.takeLine().split(' ');
    QVERIFY2(reply.size() >= 3 + flags && reply.at(0) == "changed", qPrintable(title));
    for (int flag = 0; flag < flags; ++flag)
        QVERIFY2(reply.at(2 + flag) == "1", qPrintable(title + QStringLiteral(": flag %1").arg(flag + 1)));
    const QByteArray titles = reply.mid(2 + flags).join(' ');
    QCOMPARE(QString::fromUtf8(titles).split(QLatin1Char('\t')), expected);
    latencies.nanoseconds.append(reply.at(1).toLongLong() - savedAt);
}

// The peer's own edit, sent already: saved there, then seen here once,
// for the whole tree, which then equals the file.
void expectSeenByHost(Peer &peer, Host &host, const QStringList &expected, Latencies &latencies)
{
    const QString title = expected.last();
    QVERIFY2(waitForLine(peer), qPrintable(title));
    const QList<QByteArray> reply = peer.takeLine().split(' ');
    QVERIFY2(reply.size() == 2 && reply.at(0) == "saved", qPrintable(title));

    QVERIFY2(!host.changes.isEmpty() || host.changes.wait(10000), qPrintable(title));
    QCOMPARE(host.changes.count(), 1);
    QCOMPARE(host.changes.at(0).at(0).toString(), QString());
    QCOMPARE(titlesOf(host.manager.root()), expected);
    QCOMPARE(host.manager.internalDocument().toString(1).toUtf8(), readFile(host.manager.path()));
    latencies.nanoseconds.append(host.changedAt - reply.at(1).toLongLong());
}

bool startPeer(Peer &peer)
{
    if (!peer.process().waitForStarted() || !waitForLine(peer))
        return false;
    return peer.takeLine() == "ready";
}

// Every edit the random writers reported, with the time span of its save.
struct EditLog {
    struct Op {
        int writer = 0;
        QString value;
        qint64 start = 0;
        qint64 end = 0;
    };
    struct Item {
        QList<Op> titles; // the addition's title, then each rename
        QList<Op> folders; // the addition's folder, then each move
        QSet<int> deleters;
        QSet<int> changers; // who renamed, moved or visited it
        int visits = 0;
    };
    QHash<QString, Item> items;
    QStringList added;
    QStringList notices;
    QStringList errors;
    int edits = 0;
    int merges = 0;

    void take(int writer, const QByteArray &line)
    {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.value(0) == "notice") {
            notices.append(QString::fromUtf8(fields.value(1)));
            return;
        }
        if (fields.value(0) == "error") {
            errors.append(QString::fromUtf8(fields.value(1)));
            return;
        }
        if (fields.size() != 7 || fields.at(0) != "op")
            return;
        ++edits;
        merges += fields.at(4) == "1" ? 1 : 0;
        const QString url = QString::fromUtf8(fields.at(2));
        const Op op{writer, QString::fromUtf8(fields.at(3)), fields.at(5).toLongLong(), fields.at(6).toLongLong()};
        Item &item = items[url];
        const QByteArray kind = fields.at(1);
        if (kind == "add") {
            added.append(url);
            item.titles.append({writer, url.mid(20), op.start, op.end});
            item.folders.append(op);
        } else if (kind == "rename") {
            item.changers.insert(writer);
            item.titles.append(op);
        } else if (kind == "move") {
            item.changers.insert(writer);
            item.folders.append(op);
        } else if (kind == "delete") {
            item.deleters.insert(writer);
        } else if (kind == "visit") {
            item.changers.insert(writer);
            ++item.visits;
        }
    }

    // The values that may stand last: of every edit that no other edit's
    // save followed entirely. Where saves overlapped, either may win.
    static QSet<QString> lastValues(const QList<Op> &ops, int &superseded)
    {
        QSet<QString> values;
        for (const Op &op : ops) {
            const bool followed = std::any_of(ops.cbegin(), ops.cend(), [&op](const Op &other) { return other.start > op.end; });
            if (followed)
                ++superseded;
            else
                values.insert(op.value);
        }
        return values;
    }
};

struct FinalItem {
    QString title;
    QString folder;
    QString visits;
};

QHash<QString, FinalItem> finalItems(const VelBookmarkGroup &root)
{
    QHash<QString, FinalItem> result;
    QList<VelBookmarkGroup> folders{root};
    for (VelBookmark item = root.first(); !item.isNull(); item = root.next(item)) {
        if (item.isGroup())
            folders.append(item.toGroup());
    }
    for (const VelBookmarkGroup &folder : std::as_const(folders)) {
        for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
            if (!item.isGroup() && !item.isSeparator())
                result.insert(item.url().toString(),
                              {item.fullText(), folder.fullText(), item.metaDataItem(QStringLiteral("visit_count"))});
        }
    }
    return result;
}

bool loads(const QByteArray &data)
{
    QDomDocument document;
    return !data.isEmpty() && bool(document.setContent(data));
}

QByteArray foldersXbel()
{
    return "<xbel><folder><title>F0</title></folder><folder><title>F1</title></folder>"
           "<folder><title>F2</title></folder><folder><title>F3</title></folder></xbel>";
}

// The ".conflict" copies of @p path: each a whole file that loads.
QStringList conflictCopies(const QString &path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".conflict*")}, QDir::Files, QDir::Name);
}
}

class tst_TwoProcesses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void alternatingEdits();
    void editorAndHost();
    void severalWriters_data();
    void severalWriters();
    void editorAndHostAtRandom();
    void killedDuringMergeSave();
};

void tst_TwoProcesses::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFileInfo(QStringLiteral(PEERMANAGER_PATH)).isExecutable(), PEERMANAGER_PATH);
}

// Two processes take turns adding a bookmark. Each edit must reach the
// other one, whose tree then equals the file, and none may be lost.
void tst_TwoProcesses::alternatingEdits()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    // No attributes on the root: both processes write the same text.
    QVERIFY(writeFile(path, "<xbel/>"));

    Host host(path);
    Peer peer(path);
    QVERIFY2(startPeer(peer), qPrintable(peer.process().errorString()));

    const int edits = 200;
    QStringList expected;
    Latencies toPeer;
    Latencies fromPeer;
    for (int i = 0; i < edits; ++i) {
        const QString title = QStringLiteral("Edit %1").arg(i);
        expected.append(title);
        if (i % 2 == 0) {
            expectSeenByPeer(peer, 1, expected, host.add(title), toPeer);
        } else {
            host.changes.clear();
            peer.send("add " + title.toUtf8());
            expectSeenByHost(peer, host, expected, fromPeer);
        }
        if (QTest::currentTestFailed())
            return;
    }

    // Nothing more is pending on either side, and the file holds every edit.
    QVERIFY(!peer.hasLine());
    VelBookmarkManager reread(path);
    QCOMPARE(titlesOf(reread.root()), expected);

    toPeer.report("This process to the other");
    fromPeer.report("The other process to this one");
    Latencies all{toPeer.nanoseconds + fromPeer.nanoseconds};
    all.report("Both directions");
}

// The editor program's document in one process, a host's manager in this
// one, taking turns: the editor pastes a bookmark or renames the one the host
// has just added. Each sees every edit of the other (the editor's model and
// history follow too), and none is lost. Fewer turns than above: each
// handover waits for the other process's watcher, and the point is the
// editor's side.
void tst_TwoProcesses::editorAndHost()
{
#ifndef PEEREDITOR_PATH
    QSKIP("The editor is not built (VEL_BUILD_APPS is off).");
#else
    QVERIFY2(QFileInfo(QStringLiteral(PEEREDITOR_PATH)).isExecutable(), PEEREDITOR_PATH);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, "<xbel/>"));

    Host host(path);
    Peer editor(path, QStringLiteral(PEEREDITOR_PATH));
    QVERIFY2(startPeer(editor), qPrintable(editor.process().errorString()));

    const int edits = 60;
    QStringList expected;
    Latencies toEditor;
    Latencies fromEditor;
    for (int i = 0; i < edits; ++i) {
        const QString title = QStringLiteral("Edit %1").arg(i);
        host.changes.clear();
        if (i % 2 == 0) {
            expected.append(title);
            // Flags: the tree equals the file; the document took the change in place and kept its history.
            expectSeenByPeer(editor, 2, expected, host.add(title), toEditor);
        } else if (i % 4 == 1) {
            expected.append(title);
            editor.send("paste " + title.toUtf8());
            expectSeenByHost(editor, host, expected, fromEditor);
        } else {
            // The host's bookmark, which the editor has only read from the file.
            const QString address = QLatin1Char('/') + QString::number(expected.size() - 1);
            expected.last() = title + QStringLiteral(" (renamed)");
            editor.send("rename " + address.toUtf8() + ' ' + expected.last().toUtf8());
            expectSeenByHost(editor, host, expected, fromEditor);
        }
        if (QTest::currentTestFailed())
            return;
    }

    QVERIFY(!editor.hasLine());
    VelBookmarkManager reread(path);
    QCOMPARE(titlesOf(reread.root()), expected);
    // The host's locations survive the editor's renames.
    QCOMPARE(reread.root().first().url(), QUrl(QStringLiteral("https://example.org/Edit 0")));

    toEditor.report("Host to the editor");
    fromEditor.report("Editor to the host");
    Latencies all{toEditor.nanoseconds + fromEditor.nanoseconds};
    all.report("Editor and host, both directions");
#endif
}

void tst_TwoProcesses::severalWriters_data()
{
    QTest::addColumn<int>("writers");
    QTest::addColumn<int>("edits");
    QTest::newRow("3 writers") << 3 << 100;
    QTest::newRow("5 writers") << 5 << 100;
    // Fewer edits each: eight processes on two cores.
    QTest::newRow("8 writers") << 8 << 50;
}

// Writers that never wait for each other: each makes its own random edits
// (adds, renames, moves, deletions, visits) at 0-250 ms intervals and saves
// at once. Nothing may be lost: every addition is in the final file unless
// someone deleted it; a deletion stands unless another writer changed the
// item too; an item nobody deleted has the title and folder of the last
// rename or move of any writer (either of two whose saves overlapped) and
// the visits of all of them.
void tst_TwoProcesses::severalWriters()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(int, writers);
    QFETCH(int, edits);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, foldersXbel()));

    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < writers; ++i) {
        peers.push_back(std::make_unique<Peer>(path));
        QVERIFY2(startPeer(*peers.back()), qPrintable(peers.back()->process().errorString()));
    }
    for (int i = 0; i < writers; ++i)
        peers[size_t(i)]->send("random " + QByteArray::number(i + 1) + ' ' + QByteArray::number(edits) + " 250");

    EditLog log;
    for (int i = 0; i < writers; ++i) {
        Peer &peer = *peers[size_t(i)];
        for (;;) {
            QVERIFY2(peer.hasLine() || waitForLine(peer), qPrintable(QStringLiteral("writer %1 stopped").arg(i + 1)));
            const QByteArray line = peer.takeLine();
            if (line == "done")
                break;
            log.take(i + 1, line);
        }
    }
    QCOMPARE(log.edits, writers * edits);
    QCOMPARE(log.errors, QStringList());
    peers.clear();

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager reread(path);
    const QHash<QString, FinalItem> final = finalItems(reread.root());

    // Every addition is there unless deleted; an item nobody deleted shows
    // the last title and folder any writer gave it and every visit of every
    // writer; a deletion stands unless another writer changed the item.
    int additionsKept = 0;
    int deletionsApplied = 0;
    int deletionsOverruled = 0;
    int lastEditsKept = 0;
    int superseded = 0;
    int visitsKept = 0;
    for (const QString &url : std::as_const(log.added)) {
        const EditLog::Item item = log.items.value(url);
        QVERIFY2(final.contains(url) || !item.deleters.isEmpty(), qPrintable(url + QStringLiteral(" was lost")));
        additionsKept += final.contains(url) ? 1 : 0;
    }
    for (auto it = log.items.cbegin(); it != log.items.cend(); ++it) {
        const QString &url = it.key();
        const EditLog::Item &item = it.value();
        if (!item.deleters.isEmpty()) {
            QVERIFY2(!final.contains(url) || !(item.changers - item.deleters).isEmpty(),
                     qPrintable(url + QStringLiteral(" survived its deletion untouched by others")));
            (final.contains(url) ? deletionsOverruled : deletionsApplied) += 1;
            // What a deletion left behind may miss edits made while it stood.
            continue;
        }
        const FinalItem &now = final.value(url);
        const QSet<QString> titles = EditLog::lastValues(item.titles, superseded);
        QVERIFY2(titles.contains(now.title), qPrintable(url + QStringLiteral(": title ") + now.title));
        const QSet<QString> folders = EditLog::lastValues(item.folders, superseded);
        QVERIFY2(folders.contains(now.folder), qPrintable(url + QStringLiteral(": folder ") + now.folder));
        lastEditsKept += 2;
        QCOMPARE(now.visits, item.visits > 0 ? QString::number(item.visits) : QString());
        visitsKept += item.visits;
    }

    // What a conflict overrode is kept whole beside the file.
    const QStringList copies = conflictCopies(path);
    QCOMPARE(copies.isEmpty(), log.notices.isEmpty());
    for (const QString &copy : copies)
        QVERIFY2(loads(readFile(dir.filePath(copy))), qPrintable(copy));
    // Each notice names the copy that holds what it overrode. Only the newest
    // copies are kept, so once their number is reached, older notices may
    // name a copy removed since; the kept ones are each named.
    int namedNotices = 0;
    for (const QString &notice : std::as_const(log.notices)) {
        const bool named = std::any_of(copies.cbegin(), copies.cend(), [&](const QString &copy) {
            return notice.endsWith(dir.filePath(copy) + QLatin1Char('.'));
        });
        QVERIFY2(named || copies.size() >= VelSideFile::KeptCopies, qPrintable(notice));
        namedNotices += named ? 1 : 0;
    }
    QVERIFY(namedNotices >= std::min<qsizetype>(copies.size(), log.notices.size()));
    QVERIFY(loads(readFile(path + QLatin1String(".bak"))));
    QVERIFY(!QFile::exists(path + QLatin1String(".lock")));

    qInfo("%d writers, %d edits (%d saves merged another's change): %d of %lld additions in the file (the others deleted), "
          "%d deletions applied, %d kept because another writer changed the item, %d last titles and folders as made "
          "(%d earlier ones changed again later), %d visits counted, %lld notices, %lld conflict copies",
          writers, log.edits, log.merges, additionsKept, qlonglong(log.added.size()), deletionsApplied, deletionsOverruled,
          lastEditsKept, superseded, visitsKept, qlonglong(log.notices.size()), qlonglong(copies.size()));
}

// The editor and a host edit at random moments, neither waiting for the
// other: the host adds and renames bookmarks, the editor pastes and renames.
// Every bookmark is in the final file; a title renamed on one side only is
// that side's last, one renamed on both is one of theirs.
void tst_TwoProcesses::editorAndHostAtRandom()
{
#ifndef PEEREDITOR_PATH
    QSKIP("The editor is not built (VEL_BUILD_APPS is off).");
#else
    VEL_SKIP_WITHOUT_PROCESSES();
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, "<xbel/>"));

    Host host(path);
    Peer editor(path, QStringLiteral(PEEREDITOR_PATH));
    QVERIFY2(startPeer(editor), qPrintable(editor.process().errorString()));

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("Edits drawn with seed %u", seed);
    QRandomGenerator random(seed);

    const int edits = 120;
    QStringList urls;
    QHash<QString, QString> hostTitle;
    QHash<QString, QStringList> editorTitles; // renames sent, in order
    struct Sent {
        QString url;
        QString title; // empty for a paste
    };
    QSet<QString> pastesSaved;
    QList<Sent> sent;
    QHash<QString, QString> editorTitle; // confirmed
    int editorEdits = 0;
    int refused = 0;
    const auto drain = [&] {
        while (editor.hasLine()) {
            const QByteArray line = editor.takeLine();
            if (line.startsWith("changed "))
                continue;
            QVERIFY2(!sent.isEmpty(), line.constData());
            const Sent done = sent.takeFirst();
            if (line.startsWith("saved ")) {
                ++editorEdits;
                if (done.title.isEmpty())
                    pastesSaved.insert(done.url);
                else
                    editorTitle.insert(done.url, done.title);
            } else {
                ++refused;
            }
        }
    };
    for (int i = 0; i < edits; ++i) {
        QTest::qWait(int(random.bounded(251)));
        drain();
        const int roll = int(random.bounded(100));
        if (roll < 35 || urls.isEmpty()) {
            const QString title = QStringLiteral("Host %1").arg(i);
            urls.append(QStringLiteral("https://example.org/") + title);
            host.add(title);
        } else if (roll < 55) {
            const QString url = urls.at(int(random.bounded(urls.size())));
            for (VelBookmark item = host.manager.root().first(); !item.isNull(); item = host.manager.root().next(item)) {
                if (item.url().toString() == url) {
                    const QString title = QStringLiteral("host rename %1").arg(i);
                    item.setFullText(title);
                    hostTitle.insert(url, title);
                    host.manager.emitChanged();
                    break;
                }
            }
        } else if (roll < 75) {
            const QString title = QStringLiteral("Editor %1").arg(i);
            urls.append(QStringLiteral("https://example.org/") + title);
            sent.append({urls.last(), QString()});
            editor.send("paste " + title.toUtf8());
        } else {
            const QString url = urls.at(int(random.bounded(urls.size())));
            const QString title = QStringLiteral("editor rename %1").arg(i);
            sent.append({url, title});
            editor.send("renameurl " + QUrl(url).toEncoded() + ' ' + title.toUtf8());
        }
    }
    while (!sent.isEmpty()) {
        QVERIFY2(editor.hasLine() || waitForLine(editor), "the editor stopped answering");
        drain();
    }

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager reread(path);
    const QHash<QString, FinalItem> final = finalItems(reread.root());
    for (const QString &url : std::as_const(urls)) {
        // A paste the editor refused never made its bookmark.
        const bool made = url.contains(QLatin1String("/Host ")) || pastesSaved.contains(url);
        QVERIFY2(final.contains(url) || !made, qPrintable(url + QStringLiteral(" was lost")));
        if (!final.contains(url))
            continue;
        const QString title = final.value(url).title;
        const bool byHost = hostTitle.contains(url);
        const bool byEditor = editorTitle.contains(url);
        if (byHost && !byEditor)
            QCOMPARE(title, hostTitle.value(url));
        else if (byEditor && !byHost)
            QCOMPARE(title, editorTitle.value(url));
        else if (byHost && byEditor)
            QVERIFY2(title == hostTitle.value(url) || title == editorTitle.value(url), qPrintable(title));
    }
    qInfo("%d edits: %lld bookmarks in the file, %lld pasted by the editor, %d editor edits saved, %d refused "
          "(renames of bookmarks it had not seen yet)",
          edits, qlonglong(final.size()), qlonglong(pastesSaved.size()), editorEdits, refused);
#endif
}

// Writers saving every few milliseconds, so most saves merge; one of them is
// killed now and then in the middle of whatever it does. The file and its
// ".bak" always load, a killed writer's lock never holds the others up
// (none reports an error), and afterwards a new save goes through at once.
void tst_TwoProcesses::killedDuringMergeSave()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, foldersXbel()));

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("Kill times drawn with seed %u", seed);
    QRandomGenerator random(seed);

    const int writers = 3;
    int nextId = 1;
    std::vector<std::unique_ptr<Peer>> peers;
    const auto startWriter = [&]() -> bool {
        auto peer = std::make_unique<Peer>(path);
        if (!startPeer(*peer))
            return false;
        peer->send("random " + QByteArray::number(nextId++) + " 100000 20");
        peers.push_back(std::move(peer));
        return true;
    };
    for (int i = 0; i < writers; ++i)
        QVERIFY(startWriter());

    EditLog log;
    const auto collect = [&](Peer &peer) {
        while (peer.hasLine())
            log.take(0, peer.takeLine());
    };
    const int kills = 10;
    for (int kill = 0; kill < kills; ++kill) {
        QTest::qWait(100 + int(random.bounded(300)));
        const size_t victim = size_t(random.bounded(writers));
        Peer &peer = *peers[victim];
        collect(peer);
        peer.process().kill();
        QVERIFY(peer.process().waitForFinished(10000));
        QCOMPARE(peer.process().exitStatus(), QProcess::CrashExit);
        collect(peer);
        const QByteArray file = readFile(path);
        QVERIFY2(loads(file), qPrintable(QStringLiteral("kill %1: the file does not load").arg(kill)));
        QVERIFY2(loads(readFile(path + QLatin1String(".bak"))), qPrintable(QStringLiteral("kill %1: the backup does not load").arg(kill)));
        peers.erase(peers.begin() + qsizetype(victim));
        QVERIFY(startWriter());
    }
    for (auto &peer : peers)
        collect(*peer);
    peers.clear();
    QCOMPARE(log.errors, QStringList());

    // Whatever the last kill left, the next save neither waits nor fails.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager manager(path);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    manager.root().addBookmark(QStringLiteral("after"), QUrl(QStringLiteral("https://example.org/after")), QString());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(manager.save(false));
    qInfo("%d kills during %d edits, %d of them merged another writer's change; the next save took %lld ms", kills,
          log.edits, log.merges, qlonglong(timer.elapsed()));
    QCOMPARE(errors.count(), 0);
    QVERIFY(!QFile::exists(path + QLatin1String(".lock")));
    QVERIFY(readFile(path).contains("https://example.org/after"));
}

QTEST_GUILESS_MAIN(tst_TwoProcesses)
#include "tst_twoprocesses.moc"
