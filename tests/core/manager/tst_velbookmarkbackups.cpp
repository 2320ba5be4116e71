/*
 * Checks that the first save of a day keeps the previous state of a bookmark file as a dated copy,
 * and that these copies can be listed, read, limited in number and restored. Some tests go through
 * a VelBookmarkManager, whose save makes the copy, others call VelBookmarkBackups directly. The
 * bookmark files share one temporary folder, under a name per test, while the copies go below the
 * data folder of Qt's test mode. That mode has to be on before the data folder is first asked for,
 * and the folder is cleared before each test so that counts start from zero.
 */
#include "managertestutils.h"

#include "velbookmark.h"
#include "velbookmarkbackups.h"
#include "velbookmarkmanager.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ManagerTest;

namespace
{
// Backdates a file just written, so that its next save looks like the first one after an earlier
// day. False when the file cannot be opened or its time cannot be set.
bool setModified(const QString &path, const QDateTime &time)
{
    // setFileTime() needs an open file, and ReadWrite opens it without emptying it as WriteOnly
    // alone would.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Titles of the direct children only: a folder gives its own title and is not entered, so
// xbelWith("old") yields "old" and "F" but not "in".
QStringList titles(const VelBookmarkGroup &group)
{
    QStringList result;
    for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item))
        result << item.text();
    return result;
}

// The title fills both %1 places, the host and the title element, so it has to be usable as a host
// name. The tree holds two bookmarks, one of them inside the folder, and its root carries an
// attribute that sampleXbel() lacks.
QByteArray xbelWith(const QString &title)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel folded=\"no\">\n"
                          " <bookmark href=\"https://%1.example/\"><title>%1</title></bookmark>\n"
                          " <folder><title>F</title><bookmark href=\"https://in.example/\"><title>in</title></bookmark></folder>\n"
                          "</xbel>\n").arg(title).toUtf8();
}
}

class tst_VelBookmarkBackups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void firstSaveOfADayKeepsThePreviousDay_data();
    void firstSaveOfADayKeepsThePreviousDay();
    void onlyTheNewestAreKept();
    void noneWhenTurnedOff();
    void failedBackupNeverFailsTheSave();
    void folderFollowsTheResolvedFile();
    void restoreReplacesTheTree();
    void damagedBackupsAreRefused_data();
    void damagedBackupsAreRefused();

private:
    // Asked for anew on each call, so the answer follows the test mode set in initTestCase().
    QString backupsRoot() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/velbookmarks");
    }
    // Not emptied between tests, hence the different file names they use.
    QTemporaryDir m_dir;
};

void tst_VelBookmarkBackups::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void tst_VelBookmarkBackups::init()
{
    // The place may hold a regular file, left when failedBackupNeverFailsTheSave() stops early, or
    // a folder. Each call deals with one of the two cases, and its failure in the other does not
    // matter.
    QFile::remove(backupsRoot());
    QDir(backupsRoot()).removeRecursively();
}

// The day of the last change decides, not the time since the last save: a file already changed
// today gives no copy, while one from yesterday or from 31 days ago does.
void tst_VelBookmarkBackups::firstSaveOfADayKeepsThePreviousDay_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("kept");
    QTest::newRow("changed today: nothing kept yet") << 0 << false;
    QTest::newRow("changed yesterday") << 1 << true;
    QTest::newRow("changed a month ago") << 31 << true;
}

void tst_VelBookmarkBackups::firstSaveOfADayKeepsThePreviousDay()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, kept);
    const QString path = m_dir.filePath(QStringLiteral("day%1.xbel").arg(daysAgo));
    const QByteArray old = xbelWith(QStringLiteral("old"));
    QVERIFY(writeFile(path, old));
    // Kept in a variable because the copy is expected to bear this date, the day its content was
    // last changed, and not the day of the save.
    const QDateTime modified = QDateTime::currentDateTime().addDays(-daysAgo);
    QVERIFY(setModified(path, modified));

    VelBookmarkManager manager(path);
    manager.root().addBookmark(QStringLiteral("new"), QUrl(QStringLiteral("https://new.example/")), QString());
    manager.emitChanged();
    QVERIFY(!manager.hasUnsavedChanges());

    const QList<VelBookmarkBackups::Backup> backups = VelBookmarkBackups::list(path);
    QCOMPARE(backups.size(), kept ? 1 : 0);
    if (!kept)
        return;
    QCOMPARE(backups.first().date, modified.date());
    QCOMPARE(QFileInfo(backups.first().filePath).fileName(), modified.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1String(".xbel.gz"));
    QCOMPARE(QFileInfo(backups.first().filePath).absolutePath(), VelBookmarkBackups::folder(path));
    QDomDocument backup;
    QString error;
    QVERIFY2(VelBookmarkBackups::read(backups.first().filePath, &backup, &error), qPrintable(error));
    // The copy holds the state before the save, so "new" must be missing from it.
    QCOMPARE(titles(VelBookmarkGroup(backup.documentElement())), QStringList({QStringLiteral("old"), QStringLiteral("F")}));
    // Counts through folders and leaves the folder itself out: "old" and "in" make 2.
    QCOMPARE(VelBookmarkBackups::bookmarkCount(backups.first().filePath), 2);
    // Private like the bookmarks.
    QCOMPARE(QFileInfo(backups.first().filePath).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // Later saves of the same day keep nothing more and leave that copy alone.
    const QByteArray copy = [&] { QFile f(backups.first().filePath); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
    manager.root().addBookmark(QStringLiteral("newer"), QUrl(QStringLiteral("https://newer.example/")), QString());
    manager.emitChanged();
    QCOMPARE(VelBookmarkBackups::list(path).size(), 1);
    QFile again(backups.first().filePath);
    QVERIFY(again.open(QIODevice::ReadOnly));
    // The list size alone would not show that the one copy had been overwritten with the tree that
    // already holds "new".
    QCOMPARE(again.readAll(), copy);
}

// Fourteen days are kept with a limit of 4. If the order of writing decided, days 6, 13, 8 and 10
// would remain; by date it is 1, 2, 3 and 4. Each keep() has to succeed, even for a day too old to
// stay.
void tst_VelBookmarkBackups::onlyTheNewestAreKept()
{
    const QString path = m_dir.filePath(QStringLiteral("many.xbel"));
    QVERIFY(writeFile(path, xbelWith(QStringLiteral("x"))));
    const QDate today = QDate::currentDate();
    // Written out of order: the order kept is by date.
    for (int day : {5, 1, 12, 3, 9, 2, 14, 7, 4, 11, 6, 13, 8, 10})
        QVERIFY(VelBookmarkBackups::keep(path, today.addDays(-day), xbelWith(QString::number(day)), 4));
    const QList<VelBookmarkBackups::Backup> backups = VelBookmarkBackups::list(path);
    QList<QDate> dates;
    for (const VelBookmarkBackups::Backup &backup : backups)
        dates << backup.date;
    // Also fixes the order of list(), newest first, which the index used below relies on.
    QCOMPARE(dates, QList<QDate>({today.addDays(-1), today.addDays(-2), today.addDays(-3), today.addDays(-4)}));
    // A date kept again replaces its copy.
    QVERIFY(VelBookmarkBackups::keep(path, today.addDays(-2), xbelWith(QStringLiteral("again")), 4));
    QDomDocument document;
    // Index 1 is the copy from two days ago, the one just written again.
    QVERIFY(VelBookmarkBackups::read(VelBookmarkBackups::list(path).at(1).filePath, &document));
    QCOMPARE(titles(VelBookmarkGroup(document.documentElement())).first(), QStringLiteral("again"));
    QCOMPARE(VelBookmarkBackups::list(path).size(), 4);
}

void tst_VelBookmarkBackups::noneWhenTurnedOff()
{
    const QString path = m_dir.filePath(QStringLiteral("off.xbel"));
    QVERIFY(writeFile(path, xbelWith(QStringLiteral("old"))));
    // Three days old, so a copy would be due if the count were not 0.
    QVERIFY(setModified(path, QDateTime::currentDateTime().addDays(-3)));
    VelBookmarkManager manager(path);
    QCOMPARE(manager.dailyBackupCount(), 10);
    manager.setDailyBackupCount(0);
    manager.emitChanged();
    // The .bak file proves that a save took place, so the empty list below comes from the setting
    // and not from a save that never happened.
    QVERIFY(QFileInfo::exists(path + QLatin1String(".bak")));
    QVERIFY(VelBookmarkBackups::list(path).isEmpty());
}

void tst_VelBookmarkBackups::failedBackupNeverFailsTheSave()
{
    // The data folder's place is taken by a regular file: no backup can be made.
    QVERIFY(QDir().mkpath(QFileInfo(backupsRoot()).absolutePath()));
    // Only the parent folder is created above, as the path itself must be free for this file.
    QVERIFY(writeFile(backupsRoot(), "not a folder"));
    const QString path = m_dir.filePath(QStringLiteral("blocked.xbel"));
    QVERIFY(writeFile(path, xbelWith(QStringLiteral("old"))));
    // Makes a backup due, since otherwise the save would not even try one and the test would prove
    // nothing.
    QVERIFY(setModified(path, QDateTime::currentDateTime().addDays(-1)));
    VelBookmarkManager manager(path);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    manager.root().addBookmark(QStringLiteral("new"), QUrl(QStringLiteral("https://new.example/")), QString());
    QVERIFY(manager.save());
    QCOMPARE(errors.size(), 0);
    QVERIFY(VelBookmarkBackups::list(path).isEmpty());
    // A second manager reads from disk, which shows that the new bookmark reached the file and not
    // just the tree in memory.
    VelBookmarkManager reread(path);
    QCOMPARE(titles(reread.root()).last(), QStringLiteral("new"));
    QFile::remove(backupsRoot());
}

// A link and its target share one set of copies, while two different files in the same folder must
// not.
void tst_VelBookmarkBackups::folderFollowsTheResolvedFile()
{
    const QString path = m_dir.filePath(QStringLiteral("real.xbel"));
    QVERIFY(writeFile(path, xbelWith(QStringLiteral("x"))));
    const QString link = m_dir.filePath(QStringLiteral("link.xbel"));
    QVERIFY(QFile::link(path, link));
    QCOMPARE(VelBookmarkBackups::folder(link), VelBookmarkBackups::folder(path));
    QVERIFY(VelBookmarkBackups::folder(m_dir.filePath(QStringLiteral("other.xbel"))) != VelBookmarkBackups::folder(path));
    // A file name cannot steer the folder out of the data folder.
    const QString odd = VelBookmarkBackups::folder(m_dir.filePath(QStringLiteral("..")) + QLatin1String("/../x/.. .xbel"));
    // Despite the ".." steps in the path and the dots that begin the file name, the result must be
    // a direct child of "backups".
    QCOMPARE(QFileInfo(odd).absolutePath(), QDir::cleanPath(backupsRoot() + QLatin1String("/backups")));
    QVERIFY(!QFileInfo(odd).fileName().startsWith(QLatin1Char('.')));
}

void tst_VelBookmarkBackups::restoreReplacesTheTree()
{
    const QString path = m_dir.filePath(QStringLiteral("restore.xbel"));
    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    // Taken before the restore on purpose: the checks below use this same object, so the restore
    // has to change the content under the root and leave existing handles to it usable.
    const VelBookmarkGroup root = manager.root();
    QVERIFY(VelBookmarkBackups::keep(path, QDate::currentDate().addDays(-1), xbelWith(QStringLiteral("back")), 10));
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    QString error;
    QVERIFY2(VelBookmarkBackups::restore(&manager, VelBookmarkBackups::list(path).first().filePath, &error), qPrintable(error));
    // One signal for the whole exchange, carrying the root's address, rather than one for each
    // item replaced.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), root.address());
    QCOMPARE(titles(root), QStringList({QStringLiteral("back"), QStringLiteral("F")}));
    // sampleXbel() has no such attribute on its root, so the value can only come from the backup.
    QCOMPARE(root.internalElement().attribute(QStringLiteral("folded")), QStringLiteral("no"));
    VelBookmarkManager reread(path);
    QCOMPARE(titles(reread.root()), QStringList({QStringLiteral("back"), QStringLiteral("F")}));
}

// Rows with compress false are written to disk as they are and fail as gzip data. The other two go
// through keep() and unpack well, but one has a root that is not xbel and the other an unclosed
// bookmark element.
void tst_VelBookmarkBackups::damagedBackupsAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("compress");
    QTest::newRow("not compressed") << xbelWith(QStringLiteral("plain")) << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the literal contains a zero byte, at which a plain C string
    // would end.
    QTest::newRow("cut short") << QByteArray("\x1f\x8b\x08\x00", 4) + xbelWith(QStringLiteral("cut")).left(40) << false;
    QTest::newRow("a login page") << QByteArrayLiteral("<html><body>login</body></html>") << true;
    QTest::newRow("not XML") << QByteArrayLiteral("<xbel><bookmark></xbel>") << true;
}

void tst_VelBookmarkBackups::damagedBackupsAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, compress);
    const QString path = m_dir.filePath(QStringLiteral("damaged.xbel"));
    QVERIFY(writeFile(path, sampleXbel()));
    if (compress) {
        // keep() takes content without judging it, so the refusal has to come from reading. The
        // date matches the file name written by hand in the other branch.
        QVERIFY(VelBookmarkBackups::keep(path, QDate(2026, 5, 1), content, 10));
    } else {
        QVERIFY(QDir().mkpath(VelBookmarkBackups::folder(path)));
        QVERIFY(writeFile(VelBookmarkBackups::folder(path) + QLatin1String("/2026-05-01.xbel.gz"), content));
    }
    // A damaged copy is listed like a good one. init() runs before each row, so the first entry is
    // the one made here.
    const QString backup = VelBookmarkBackups::list(path).first().filePath;
    VelBookmarkManager manager(path);
    const QStringList before = titles(manager.root());
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    QString error;
    QVERIFY(!VelBookmarkBackups::restore(&manager, backup, &error));
    QVERIFY(error.contains(backup));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(titles(manager.root()), before);
    // -1 sets an unreadable copy apart from a readable one with 0 bookmarks.
    QCOMPARE(VelBookmarkBackups::bookmarkCount(backup), -1);
}

QTEST_GUILESS_MAIN(tst_VelBookmarkBackups)
#include "tst_velbookmarkbackups.moc"
