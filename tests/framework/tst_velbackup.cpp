/*
 * Checks where VelBackup::simpleBackupFile() puts a backup, what it holds and which permissions it
 * gets. The tests build their files in a temporary folder of their own, call the function and
 * compare contents, and several also compare folder listings to catch leftovers. Failing calls
 * must return false and leave the folder as it was. The last test uses the LinkBeforeReplace mode
 * and then saves over the original, to show that the backup doesn't follow the new content.
 */
#include "velbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_VelBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void backupLocation_data();
    void backupLocation();
    void replacesOldBackupWithFilesPermissions();
    void copiesLargeBinaryFile();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void linkedBackupKeepsOldContentAfterReplace_data();
    void linkedBackupKeepsOldContentAfterReplace();
};

// An existing file is emptied first. The QFile closes on return, so later steps see the full
// content.
static bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A file that can't be opened reads as empty, so a match with non-empty content also proves that
// the file exists.
static QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tst_VelBackup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBackup::backupLocation_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("next to the file") << QString() << QStringLiteral(".bak") << QStringLiteral("bookmarks.xml.bak");
    QTest::newRow("default extension") << QString() << QStringLiteral("~") << QStringLiteral("bookmarks.xml~");
    QTest::newRow("other folder") << QStringLiteral("backups") << QStringLiteral(".bak") << QStringLiteral("backups/bookmarks.xml.bak");
    QTest::newRow("other folder, trailing slash") << QStringLiteral("backups/") << QStringLiteral(".old") << QStringLiteral("backups/bookmarks.xml.old");
}

void tst_VelBackup::backupLocation()
{
    QFETCH(QString, dir);
    QFETCH(QString, extension);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    QVERIFY2(tmp.isValid(), qPrintable(tmp.errorString()));
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("backups")));
    const QString file = tmp.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, "<xbel/>\n"));

    // tmp.filePath() of an empty name would give the temporary folder itself, so an empty folder
    // is passed on as it is.
    const QString backupDir = dir.isEmpty() ? QString() : tmp.filePath(dir);
    QVERIFY(VelBackup::simpleBackupFile(file, backupDir, extension));
    QCOMPARE(readFile(tmp.filePath(expected)), QByteArray("<xbel/>\n"));
    QCOMPARE(readFile(file), QByteArray("<xbel/>\n"));

    // Nothing but the file, the backup and the folder: no temporary left behind.
    QStringList entries = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The sum is 3 in both cases: beside the file, 3 entries at the top and 0 in "backups"; in the
    // other folder, 2 at the top and 1 inside. Hidden entries count because temporary names may
    // start with a dot.
    entries += QDir(tmp.filePath(QStringLiteral("backups"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(entries.size(), 3);
}

void tst_VelBackup::replacesOldBackupWithFilesPermissions()
{
    QTemporaryDir tmp;
    QVERIFY2(tmp.isValid(), qPrintable(tmp.errorString()));
    const QString file = tmp.filePath(QStringLiteral("bookmarks.xml"));
    const QString backup = file + QStringLiteral(".bak");
    QVERIFY(writeFile(file, "new"));
    // The old backup has 24 bytes and the new content 3, so a copy that didn't shorten the file
    // would show a tail.
    QVERIFY(writeFile(backup, "a much longer old backup"));

    // QFile::permissions() reports User bits besides the Owner bits, so both are named to make the
    // exact comparisons below hold.
    const QFile::Permissions privateBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions openBits = privateBits | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(file, privateBits));
    QVERIFY(QFile::setPermissions(backup, openBits));

    QVERIFY(VelBackup::simpleBackupFile(file, QString(), QStringLiteral(".bak")));
    QCOMPARE(readFile(backup), QByteArray("new"));
    QCOMPARE(QFile::permissions(backup), privateBits);

    // And the other way round: looser bits of the file are taken over too.
    const QFile::Permissions groupBits = privateBits | QFile::ReadGroup | QFile::WriteGroup;
    QVERIFY(QFile::setPermissions(file, groupBits));
    QVERIFY(VelBackup::simpleBackupFile(file, QString(), QStringLiteral(".bak")));
    QCOMPARE(QFile::permissions(backup), groupBits);
}

void tst_VelBackup::copiesLargeBinaryFile()
{
    QTemporaryDir tmp;
    QVERIFY2(tmp.isValid(), qPrintable(tmp.errorString()));
    // 307217 bytes, 17 more than a multiple of 1024, so a copy in blocks of that size has to
    // handle a short last one. The fixed seed gives the same data in every run.
    QByteArray content(300 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (char &c : content) {
        c = char(gen.bounded(256));
    }
    // Makes sure of a zero byte early on, where a copy treating the data as a C string would stop.
    content[10] = '\0';
    const QString file = tmp.filePath(QStringLiteral("data.bin"));
    QVERIFY(writeFile(file, content));

    QVERIFY(VelBackup::simpleBackupFile(file, QString(), QStringLiteral(".bak")));
    QCOMPARE(readFile(file + QStringLiteral(".bak")), content);
}

void tst_VelBackup::failureChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("extension");

    QTest::newRow("missing file") << QStringLiteral("missing.xml") << QString() << QStringLiteral(".bak");
    QTest::newRow("file is a folder") << QStringLiteral("afolder") << QString() << QStringLiteral(".bak");
    QTest::newRow("backup folder below a regular file") << QStringLiteral("bookmarks.xml") << QStringLiteral("afile/sub") << QStringLiteral(".bak");
    QTest::newRow("backup folder missing") << QStringLiteral("bookmarks.xml") << QStringLiteral("nosuchfolder") << QStringLiteral(".bak");
    // With no folder and no extension the backup's path equals the file's own.
    QTest::newRow("backup would be the file") << QStringLiteral("bookmarks.xml") << QString() << QString();
}

void tst_VelBackup::failureChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, dir);
    QFETCH(QString, extension);

    QTemporaryDir tmp;
    QVERIFY2(tmp.isValid(), qPrintable(tmp.errorString()));
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("afolder")));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("afile")), "regular"));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("bookmarks.xml")), "content"));
    // Serves the "missing file" row: a call that cleared the old backup before looking for the
    // source would lose it.
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("missing.xml.bak")), "old backup"));
    const QStringList before = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QVERIFY(!VelBackup::simpleBackupFile(tmp.filePath(file), dir.isEmpty() ? QString() : tmp.filePath(dir), extension));

    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(readFile(tmp.filePath(QStringLiteral("missing.xml.bak"))), QByteArray("old backup"));
    QCOMPARE(readFile(tmp.filePath(QStringLiteral("bookmarks.xml"))), QByteArray("content"));
}

// The main function and the moc code need only the class declaration, so the slots defined below
// are run as well.
QTEST_GUILESS_MAIN(tst_VelBackup)
#include "tst_velbackup.moc"

void tst_VelBackup::linkedBackupKeepsOldContentAfterReplace_data()
{
    QTest::addColumn<bool>("throughSymlink");
    QTest::newRow("plain file") << false;
    QTest::newRow("symbolic link") << true;
}

// The backup made for a file that is then replaced by rename keeps the old
// content and bits, also when the file is reached through a symbolic link.
void tst_VelBackup::linkedBackupKeepsOldContentAfterReplace()
{
    QFETCH(bool, throughSymlink);
    QTemporaryDir tmp;
    QVERIFY2(tmp.isValid(), qPrintable(tmp.errorString()));
    const QString target = tmp.filePath(QStringLiteral("target.xml"));
    QVERIFY(writeFile(target, "old content"));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("bookmarks.xml.bak")), "older backup"));
    QString file = target;
    // With the link, bookmarks.xml points to target.xml; without it, target.xml is renamed to
    // bookmarks.xml. Content, bits and backup name are thus the same in both rows.
    if (throughSymlink) {
        file = tmp.filePath(QStringLiteral("bookmarks.xml"));
        QVERIFY(QFile::link(target, file));
    } else {
        QVERIFY(QFile::rename(target, tmp.filePath(QStringLiteral("bookmarks.xml"))));
        file = tmp.filePath(QStringLiteral("bookmarks.xml"));
    }

    QVERIFY(VelBackup::simpleBackupFile(file, QString(), QStringLiteral(".bak"), VelBackup::LinkBeforeReplace));
    const QString backup = file + QStringLiteral(".bak");
    QCOMPARE(readFile(backup), QByteArray("old content"));
    // A backup that was itself a link to target.xml would show the new content after the save
    // below.
    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(QFile::permissions(backup), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // QSaveFile writes a temporary file and renames it over the target on commit(), resolving a
    // symbolic link first, so the link survives. A backup sharing the old file's data keeps it,
    // whereas writing in place would change both.
    QSaveFile save(file);
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.write("new content");
    QVERIFY(save.commit());
    QCOMPARE(readFile(file), QByteArray("new content"));
    QCOMPARE(readFile(backup), QByteArray("old content"));
    QCOMPARE(QFileInfo(file).isSymLink(), throughSymlink);
    const QStringList leftovers = QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    // The link row holds target.xml, bookmarks.xml and the backup; the plain row has no
    // target.xml. QDir::System also lists broken links, so a stray one would be counted.
    QCOMPARE(leftovers.size(), throughSymlink ? 3 : 2);
}
