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
// The other process: a manager on the same file, spoken to line by line.
class Peer : public QObject
{
public:
    explicit Peer(const QString &path)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
            while (m_process.canReadLine())
                m_lines.append(m_process.readLine().chopped(1));
        });
        m_process.start(QStringLiteral(PEERMANAGER_PATH), {path});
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
}

class tst_TwoProcesses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void alternatingEdits();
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

    VelBookmarkManager manager(path);
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    qint64 changedAt = 0;
    connect(&manager, &VelBookmarkManager::changed, this, [&changedAt] {
        changedAt = monotonicNanoseconds();
    });

    Peer peer(path);
    QVERIFY2(peer.process().waitForStarted(), qPrintable(peer.process().errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(peer.hasLine(), 10000);
    QCOMPARE(peer.takeLine(), QByteArray("ready"));

    const int edits = 200;
    QStringList expected;
    Latencies toPeer;
    Latencies fromPeer;
    for (int i = 0; i < edits; ++i) {
        const QString title = QStringLiteral("Edit %1").arg(i);
        expected.append(title);
        if (i % 2 == 0) {
            VelBookmarkGroup root = manager.root();
            root.addBookmark(title, QUrl(QStringLiteral("https://example.org/") + title), QString());
            manager.emitChanged(root);
            const qint64 savedAt = monotonicNanoseconds();

            QVERIFY2(waitForLine(peer), qPrintable(title));
            const QList<QByteArray> reply = peer.takeLine().split(' ');
            QVERIFY2(reply.size() >= 4 && reply.at(0) == "changed", qPrintable(title));
            QVERIFY2(reply.at(2) == "1", qPrintable(title));
            const QByteArray titles = reply.mid(3).join(' ');
            QCOMPARE(QString::fromUtf8(titles).split(QLatin1Char('\t')), expected);
            toPeer.nanoseconds.append(reply.at(1).toLongLong() - savedAt);
        } else {
            changes.clear();
            peer.send("add " + title.toUtf8());
            QVERIFY2(waitForLine(peer), qPrintable(title));
            const QList<QByteArray> reply = peer.takeLine().split(' ');
            QVERIFY2(reply.size() == 2 && reply.at(0) == "saved", qPrintable(title));

            QVERIFY2(!changes.isEmpty() || changes.wait(10000), qPrintable(title));
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.at(0).at(0).toString(), QString());
            QCOMPARE(titlesOf(manager.root()), expected);
            QCOMPARE(manager.internalDocument().toString(1).toUtf8(), readFile(path));
            fromPeer.nanoseconds.append(changedAt - reply.at(1).toLongLong());
        }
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

QTEST_GUILESS_MAIN(tst_TwoProcesses)
#include "tst_twoprocesses.moc"
