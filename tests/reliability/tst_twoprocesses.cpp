#include "veltestprocesses.h"
#include "managertestutils.h"
#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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
}

class tst_TwoProcesses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void alternatingEdits();
    void editorAndHost();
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
            // Flags: the tree equals the file; the document read it again and dropped its history.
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

QTEST_GUILESS_MAIN(tst_TwoProcesses)
#include "tst_twoprocesses.moc"
