/*
 * Checks that VelSaveLock gives one lock per real file, whichever name leads to it, and that it
 * copes with things that already stand where its lock file belongs. The first test makes two lock
 * objects for one file under different names and lets them compete. The second puts an object at
 * the file's name plus ".lock", then looks at the result, the reported obstacle and what is left
 * on disk. Leftover files are given an older time before locking, because a fresh one could belong
 * to a holder that is still writing its id.
 */
#include "file/velsavelock_p.h"
#include "veltestprocesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_VelSaveLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneLockForEveryName_data();
    void oneLockForEveryName();
    void whatStandsAtTheLocksPlace_data();
    void whatStandsAtTheLocksPlace();
};

namespace
{
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Past the time a holder may take to write its id, and long before QLockFile
// would call it stale by its age.
bool makeOld(const QString &path)
{
    // ReadWrite opens without truncating, so the content survives and only the time moves back, by
    // 2 seconds.
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-2), QFileDevice::FileModificationTime);
}

// The id of a process that has ended.
qint64 goneProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    if (!process.waitForStarted())
        return -1;
    // Read before waitForFinished(), after which QProcess no longer knows the id.
    const qint64 pid = process.processId();
    // Also collects the child, so its id does not linger as a zombie that would still look alive.
    process.waitForFinished();
    return pid;
}
}

void tst_VelSaveLock::oneLockForEveryName_data()
{
    QTest::addColumn<QString>("via");
    QTest::newRow("the path itself") << QStringLiteral("real/bookmarks.xml");
    QTest::newRow("a link to the file") << QStringLiteral("link.xml");
    QTest::newRow("a link to its folder") << QStringLiteral("folderlink/bookmarks.xml");
    QTest::newRow("a path with dots") << QStringLiteral("real/../real/./bookmarks.xml");
    // The target, real/later.xml, is not created in this row, so the link has to be resolved
    // without a file at its end.
    QTest::newRow("a link to a file not made yet") << QStringLiteral("future.xml");
}

// Writers that name one file in different ways exclude each other.
void tst_VelSaveLock::oneLockForEveryName()
{
    QFETCH(QString, via);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const bool future = via == QLatin1String("future.xml");
    const QString target = dir.filePath(future ? QStringLiteral("real/later.xml") : QStringLiteral("real/bookmarks.xml"));
    if (!future)
        QVERIFY(writeFile(target, "<xbel/>"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("real/bookmarks.xml")), dir.filePath(QStringLiteral("link.xml"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("folderlink"))));
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("future.xml"))));

    VelSaveLock holder(target);
    VelSaveLock writer(dir.path() + QLatin1Char('/') + via);
    QCOMPARE(writer.fileName(), holder.fileName());
    // The lock lies beside the real file, not beside the link. The canonical path is compared
    // because the temporary folder may itself be reached through a link.
    QCOMPARE(QFileInfo(holder.fileName()).absolutePath(), QFileInfo(dir.filePath(QStringLiteral("real"))).canonicalFilePath());

    // Nobody holds the lock yet, so it must be granted without any wait.
    QVERIFY(holder.lock(0));
    // Both objects live in this process, so the lock has to exclude other objects and not just
    // other processes.
    QVERIFY(!writer.lock(100));
    QCOMPARE(writer.error(), QLockFile::LockFailedError);
    // A lock in use is an ordinary failure; an obstacle is reported for a folder in the way, as in
    // the next test.
    QCOMPARE(writer.obstacle(), VelSaveLock::Obstacle::None);
    holder.unlock();
    QVERIFY(writer.lock(1000));
    writer.unlock();
}

void tst_VelSaveLock::whatStandsAtTheLocksPlace_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("taken");
    // Whether a folder still stands at the lock's path afterwards.
    QTest::addColumn<bool>("folderLeft");
    // A pattern for the expected warning; an empty one means that the row sets up no expectation.
    QTest::addColumn<QString>("warning");
    QTest::newRow("an empty file") << QStringLiteral("empty") << true << false << QStringLiteral("^Removed a leftover that is not a lock:");
    QTest::newRow("a file that is no lock") << QStringLiteral("garbage") << true << false
                                            << QStringLiteral("^Removed a leftover that is not a lock:");
    // QLockFile clears this one itself, or the lock does.
    QTest::newRow("the lock of a process that is gone") << QStringLiteral("gone") << true << false << QString();
    QTest::newRow("an empty folder") << QStringLiteral("empty folder") << true << false
                                     << QStringLiteral("^Removed the empty folder that stood where the lock belongs:");
    QTest::newRow("a folder with a file in it") << QStringLiteral("folder") << false << true
                                                << QStringLiteral("^A folder stands where the lock belongs:");
}

// What no process holds is cleared and the lock taken; a folder with
// something in it is named at once rather than waited for.
void tst_VelSaveLock::whatStandsAtTheLocksPlace()
{
    QFETCH(QString, what);
    QFETCH(bool, taken);
    QFETCH(bool, folderLeft);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, "<xbel/>"));
    const QString lockPath = path + QLatin1String(".lock");

    if (what == QLatin1String("empty")) {
        QVERIFY(writeFile(lockPath, QByteArray()));
        QVERIFY(makeOld(lockPath));
    } else if (what == QLatin1String("garbage")) {
        // The literal is split because \x would otherwise take the E as a further hex digit. The
        // length is 1 + 33 = 34 bytes.
        QVERIFY(writeFile(lockPath, QByteArray("\x7f" "ELF binary left here by accident\n", 34)));
        QVERIFY(makeOld(lockPath));
    } else if (what == QLatin1String("gone")) {
        VEL_SKIP_WITHOUT_PROCESSES();
        const qint64 pid = goneProcess();
        QVERIFY(pid > 0);
        // The layout QLockFile uses: process id, program name and host name, one per line. The
        // host has to be this machine's, since a process id can be looked up only on the machine
        // it belongs to.
        QVERIFY(writeFile(lockPath, QByteArray::number(pid) + "\nsomeprogram\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        QVERIFY(makeOld(lockPath));
    } else {
        QVERIFY(QDir().mkdir(lockPath));
        // The file inside is what separates the two folder rows: an empty folder is cleared away,
        // a filled one has to stay.
        if (what == QLatin1String("folder"))
            QVERIFY(writeFile(lockPath + QLatin1String("/kept.txt"), "someone's notes"));
    }

    // Set up before locking, since the warning comes during lock(); the test fails if it does not
    // appear.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    VelSaveLock lock(path);
    // path was written above, which canonicalFilePath() needs: it returns an empty string for a
    // file that does not exist.
    QCOMPARE(lock.fileName(), QFileInfo(path).canonicalFilePath() + QLatin1String(".lock"));
    QCOMPARE(lock.lock(10000), taken);
    QCOMPARE(lock.obstacle(), taken ? VelSaveLock::Obstacle::None : VelSaveLock::Obstacle::Folder);
    QCOMPARE(QFileInfo(lockPath).isDir(), folderLeft);
    // "someone's notes" is 15 bytes long, so the file must still be there at its full length.
    if (folderLeft)
        QCOMPARE(QFile(lockPath + QLatin1String("/kept.txt")).size(), qint64(15));
    if (taken) {
        // Now a lock of this process.
        QLockFile probe(lockPath);
        qint64 pid = 0;
        QString host;
        QString application;
        QVERIFY(probe.getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        lock.unlock();
        QVERIFY(!QFile::exists(lockPath));
    }
}

QTEST_GUILESS_MAIN(tst_VelSaveLock)
#include "tst_velsavelock.moc"
