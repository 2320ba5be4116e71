#include "veltestprocesses.h"
#include "managertestutils.h"
#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace ManagerTest;
using namespace ReliabilityTest;

namespace
{
// The exact bytes of every version the saver can write, made by saving the
// same collection here.
class Versions
{
public:
    Versions(const QString &scratchDir, const QByteArray &versionZero)
        : m_source(QDir(scratchDir).filePath(QStringLiteral("source.xml")))
        , m_target(QDir(scratchDir).filePath(QStringLiteral("version.xml")))
    {
        QDir().mkpath(scratchDir);
        writeFile(m_source, versionZero);
    }

    QByteArray bytes(int version)
    {
        auto it = m_bytes.constFind(version);
        if (it != m_bytes.constEnd())
            return *it;
        VelBookmarkManager manager(m_source);
        applyVersion(manager.root(), version);
        QByteArray saved;
        if (manager.saveAs(m_target, false))
            saved = readFile(m_target);
        m_bytes.insert(version, saved);
        return saved;
    }

    // Which version @p data is, for messages; -1 when it is none.
    int identify(const QByteArray &data, int around)
    {
        for (int v = qMax(0, around - 3); v <= around + 3; ++v) {
            if (bytes(v) == data)
                return v;
        }
        return -1;
    }

private:
    QString m_source;
    QString m_target;
    QHash<int, QByteArray> m_bytes;
};

void fillUp(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

// Numbers the saver printed as whole lines, in order.
QList<int> reportedVersions(const QByteArray &output)
{
    QList<int> versions;
    const QList<QByteArray> lines = output.split('\n');
    // The last piece follows the last line feed: empty, or cut off.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        versions.append(lines.at(i).toInt());
    return versions;
}
}

class tst_CrashSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedWhileSaving();
    void fullDiskKeepsFileAndBackup();
    void symbolicLink_data();
    void symbolicLink();
};

void tst_CrashSafety::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFileInfo(QStringLiteral(CRASHSAVER_PATH)).isExecutable(), CRASHSAVER_PATH);
}

void tst_CrashSafety::killedWhileSaving()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString backupPath = path + QLatin1String(".bak");

    // One attribute per element at most: the saved text is the same in every
    // process, whatever order the DOM keeps attributes in.
    QVERIFY(writeFile(path, "<xbel/>"));
    {
        VelBookmarkManager manager(path);
        for (int i = 0; i < versionedItems; ++i)
            manager.root().addBookmark(QString(), QUrl(QStringLiteral("https://example.org/%1").arg(i)), QStringLiteral("text-html"));
        applyVersion(manager.root(), 0);
        QVERIFY(manager.save(false));
    }
    QFile::remove(backupPath);
    Versions versions(dir.filePath(QStringLiteral("scratch")), readFile(path));
    QCOMPARE(readFile(path), versions.bytes(0));

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("Kill delays drawn with seed %u", seed);
    QRandomGenerator random(seed);

    int fileVersion = 0;
    const int kills = 40;
    for (int run = 0; run < kills; ++run) {
        QProcess saver;
        saver.start(QStringLiteral(CRASHSAVER_PATH), {path});
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        // Once the first version is out the saver is in its loop.
        QVERIFY2(saver.waitForReadyRead(10000), saver.readAllStandardError().constData());
        QThread::usleep(random.bounded(15000));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QList<int> reported = reportedVersions(saver.readAllStandardOutput());
        QVERIFY(!reported.isEmpty());
        // Each run goes on from what the last one left on disk.
        QCOMPARE(reported.first(), fileVersion + 1);
        const int last = reported.last();

        // The version being saved at the kill may or may not have landed.
        const QByteArray file = readFile(path);
        fileVersion = file == versions.bytes(last + 1) ? last + 1 : last;
        QVERIFY2(file == versions.bytes(fileVersion),
                 qPrintable(QStringLiteral("run %1: last reported version %2, file of %3 bytes is version %4")
                                .arg(run)
                                .arg(last)
                                .arg(file.size())
                                .arg(versions.identify(file, last))));
        const QByteArray backup = readFile(backupPath);
        QVERIFY2(backup == versions.bytes(fileVersion - 1) || (fileVersion == last && backup == versions.bytes(last)),
                 qPrintable(QStringLiteral("run %1: file version %2, backup of %3 bytes is version %4")
                                .arg(run)
                                .arg(fileVersion)
                                .arg(backup.size())
                                .arg(versions.identify(backup, last))));
    }

    // What is left loads cleanly, without any recovery.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager manager(path);
    QCOMPARE(versionOf(manager.root()), fileVersion);
    QCOMPARE(titlesOf(manager.root()).size(), versionedItems);
}

// A full disk fails the save without touching what is on disk: the file and
// the ".bak" each stay one whole earlier version, and once there is room
// again saving works.
void tst_CrashSafety::fullDiskKeepsFileAndBackup()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const SmallFilesystem filesystem(dir.path());
    if (!filesystem.isMounted())
        QSKIP("Cannot mount a small tmpfs here (needs root and mount permission)");

    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    VelBookmarkManager manager(path);
    VelBookmarkGroup root = manager.root();
    for (int i = 0; i < 40; ++i)
        root.addBookmark(QStringLiteral("First %1").arg(i), QUrl(QStringLiteral("https://example.org/%1").arg(i)), QString());
    QVERIFY(manager.save(true));
    const QByteArray first = readFile(path);
    root.createNewFolder(QStringLiteral("Second"));
    QVERIFY(manager.save(true));
    const QByteArray second = readFile(path);
    QCOMPARE(readFile(path + QLatin1String(".bak")), first);

    const QString fillerPath = dir.filePath(QStringLiteral("filler"));
    fillUp(fillerPath);
    // Larger than all the room a save can free by replacing the old backup.
    VelBookmarkGroup third = root.createNewFolder(QStringLiteral("Third"));
    for (int i = 0; i < 120; ++i)
        third.addBookmark(QStringLiteral("Third %1").arg(i), QUrl(QStringLiteral("https://example.org/third/%1").arg(i)), QString());

    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    manager.emitChanged(root);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(readFile(path), second);
    const QByteArray backup = readFile(path + QLatin1String(".bak"));
    QVERIFY2(backup == first || backup == second, backup.left(200).constData());

    QVERIFY(QFile::remove(fillerPath));
    QVERIFY(manager.save(true));
    QCOMPARE(readFile(path + QLatin1String(".bak")), second);
    VelBookmarkManager reread(path);
    QCOMPARE(reread.internalDocument().toString(1), manager.internalDocument().toString(1));
}

void tst_CrashSafety::symbolicLink_data()
{
    QTest::addColumn<QString>("linkTarget"); // relative to the link's folder
    QTest::addColumn<QString>("finalTarget"); // relative to the test folder
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("absolute link") << QStringLiteral("@/data/bookmarks.xml") << QStringLiteral("data/bookmarks.xml") << true;
    QTest::newRow("relative link") << QStringLiteral("../data/bookmarks.xml") << QStringLiteral("data/bookmarks.xml") << true;
    QTest::newRow("link to a link") << QStringLiteral("../data/link.xml") << QStringLiteral("data/bookmarks.xml") << true;
    QTest::newRow("dangling link") << QStringLiteral("../data/bookmarks.xml") << QStringLiteral("data/bookmarks.xml") << false;
}

// Users keep their bookmarks in a synchronised folder and link to it: saving
// writes through the link and leaves the link in place.
void tst_CrashSafety::symbolicLink()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, finalTarget);
    QFETCH(bool, targetExists);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data")));
    const QString target = dir.filePath(finalTarget);
    if (targetExists)
        QVERIFY(writeFile(target, sampleXbel()));
    QVERIFY(QFile::link(QStringLiteral("bookmarks.xml"), dir.filePath(QStringLiteral("data/link.xml"))));
    linkTarget.replace(QLatin1Char('@'), dir.path());
    const QString path = dir.filePath(QStringLiteral("config/bookmarks.xml"));
    QVERIFY(QFile::link(linkTarget, path));
    const QString linkedTo = QFileInfo(path).symLinkTarget();

    VelBookmarkManager manager(path);
    QCOMPARE(manager.root().first().isNull(), !targetExists);
    manager.root().createNewFolder(QStringLiteral("Through the link"));
    QVERIFY(manager.save(false));
    QVERIFY(manager.save(false));

    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), linkedTo);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("data/link.xml"))).isSymLink());
    QVERIFY(!QFileInfo(target).isSymLink());
    const QByteArray saved = readFile(target);
    QVERIFY(saved.contains("<title>Through the link</title>"));
    QCOMPARE(readFile(path), saved);
    QCOMPARE(readFile(path + QLatin1String(".bak")), saved);
    // Nothing but the link and its backup in the link's folder.
    QStringList configEntries = QDir(dir.filePath(QStringLiteral("config"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    QCOMPARE(configEntries, QStringList({QStringLiteral("bookmarks.xml"), QStringLiteral("bookmarks.xml.bak")}));

    VelBookmarkManager reread(path);
    QCOMPARE(reread.internalDocument().toString(1), manager.internalDocument().toString(1));
}

QTEST_GUILESS_MAIN(tst_CrashSafety)
#include "tst_crashsafety.moc"
