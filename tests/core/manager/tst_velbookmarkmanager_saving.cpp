/*
 * Checks what saving a VelBookmarkManager leaves on disk: the exact XML text, the .bak copy of the
 * previous file, the .tbcache copy of the toolbar folder and the permission bits. A typical test
 * makes a temporary folder, writes a bookmarks.xml or leaves it out, builds a manager on that
 * path, edits the tree, saves and compares bytes. Other tests make the save fail through a blocked
 * path, a stuck lock or a full disk, and check the error text, the untouched old file and the edit
 * still waiting in the tree. Expected log lines are registered before the save that prints them,
 * because Qt Test fails a test whose announced message does not come.
 */
#include "managertestutils.h"

#include "velbookmark.h"
#include "velbookmarkmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace ManagerTest;

namespace
{
// Mode 0600. Tests put it on the bookmark file and expect the backup and the toolbar cache beside
// it to end up just as private.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Owner, group and other bits; the "user" bits depend on who runs the test.
QFileDevice::Permissions modeOf(const QString &path)
{
    // For the owner of a file Qt also sets ReadUser and its kin, so without this mask a compare
    // with ownerOnly would fail even on a file of mode 0600.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Shows whether a file was replaced: a new file renamed over the old one brings another inode, an
// untouched file keeps its own. The result is 0 if lstat fails, so a caller has to rule out 0
// before it compares.
ino_t inodeOf(const QString &path)
{
    struct stat info;
    // lstat and not stat: for a symbolic link the inode of the link itself is wanted, not that of
    // its target.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Prints the element as the cache is expected to hold it, with the indent of 1 that QDom's stream
// operator uses and without an XML declaration. A null element gives an empty string, on which the
// row without a toolbar folder relies.
QString cacheText(const QDomElement &toolbar)
{
    QString text;
    QTextStream stream(&text);
    stream << toolbar;
    stream.flush();
    return text;
}
}

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. The class holds no members,
// so a test can be added, moved or run alone.
class tst_VelBookmarkManagerSaving : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void savedTextIsExact();
    void savedDefaultDocument();
    void savedFileReadsBackEqual();
    void previousFileGoesToBackup();
    void toolbarCache_data();
    void toolbarCache();
    void toolbarCacheRewrittenOnlyWhenChanged_data();
    void toolbarCacheRewrittenOnlyWhenChanged();
    void saveIntoMissingDirectory();
    void saveAsOtherPath();
    void failedSaveEmitsErrorEachTime();
    void folderAtTheLocksPlaceIsNamed();
    void staleLockOfAnotherUserIsNamed();
    void collectionAbove32MiBLoadsAndSaves();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void permissionsAreKept();
    void failedEditIsKept_data();
    void failedEditIsKept();
};

void tst_VelBookmarkManagerSaving::initTestCase()
{
    // Points QStandardPaths at test locations, so that code asking for the user's data or config
    // folder does not reach the real one of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
}

// Starts from the barest document, <xbel/>, so the text below shows what the save adds by itself:
// the declaration, the namespace for the icon and one space of indent per level. No DOCTYPE is
// expected, as the loaded file had none; savedDefaultDocument shows the other case.
void tst_VelBookmarkManagerSaving::savedTextIsExact()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, "<xbel/>"));

    VelBookmarkManager manager(path);
    // The title mixes a letter outside ASCII with markup characters: the accented e must become
    // the two bytes c3 a9, & and < become entities, and > stays as it is.
    VelBookmarkGroup folder = manager.root().createNewFolder(QStringLiteral("Caf\u00e9 & <friends>"));
    folder.createNewSeparator();
    // The space in the address is there to be encoded, so "a b" is saved as a%20b. The last
    // argument has to come out as the name of the bookmark:icon element.
    manager.root().addBookmark(QStringLiteral("B"), QUrl(QStringLiteral("https://example.org/a b")), QStringLiteral("text-html"));
    // false asks for no toolbar cache, which is why the last check of this test wants no .tbcache.
    QVERIFY(manager.save(false));

    // Compares bytes, not trees, so a change in indent, escaping or the order of nodes fails here
    // even when the XML means the same.
    QCOMPARE(readFile(path),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        // The icon's prefix, declared because the bare root did not.
                        "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">\n"
                        " <folder>\n"
                        "  <title>Caf\xc3\xa9 &amp; &lt;friends></title>\n"
                        "  <separator/>\n"
                        " </folder>\n"
                        " <bookmark href=\"https://example.org/a%20b\">\n"
                        "  <title>B</title>\n"
                        "  <info>\n"
                        "   <metadata owner=\"http://freedesktop.org\">\n"
                        "    <bookmark:icon name=\"text-html\"/>\n"
                        "   </metadata>\n"
                        "  </info>\n"
                        " </bookmark>\n"
                        "</xbel>\n"));
    // The backup is the previous file byte for byte, not that document printed anew: no
    // declaration and no line end were added.
    QCOMPARE(readFile(path + QLatin1String(".bak")), QByteArray("<xbel/>"));
    QVERIFY(!QFile::exists(path + QLatin1String(".tbcache")));
}

// With no file on disk the manager starts from its own default document, and this test pins its
// text: a declaration, a DOCTYPE and an empty root with three namespace declarations.
void tst_VelBookmarkManagerSaving::savedDefaultDocument()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));

    VelBookmarkManager manager(path);
    QVERIFY(manager.save(false));
    const QByteArray saved = readFile(path);
    QVERIFY2(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel xmlns:"), saved.constData());
    QVERIFY2(saved.endsWith("\"/>\n"), saved.constData());
    QCOMPARE(saved.count("<?xml"), 1);
    // The first save had no earlier file to keep, so no backup may appear.
    QVERIFY(!QFile::exists(path + QLatin1String(".bak")));
    // Attributes in name order, the same in every process.
    QCOMPARE(saved,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n"
                        "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""
                        " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\""
                        " xmlns:tivpriv=\"http://www.velbookmarks.org/tivpriv\"/>\n"));

    // The temporary manager is gone at the end of this statement. The element can still be read
    // because a QDomElement is a reference-counted handle.
    const QDomElement root = VelBookmarkManager(path).root().internalElement();
    QCOMPARE(root.attributes().count(), 3);
    QCOMPARE(root.attribute(QStringLiteral("xmlns:mime")), QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:bookmark")), QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:tivpriv")), QStringLiteral("http://www.velbookmarks.org/tivpriv"));
}

// Round trip: the edited tree in memory and the tree parsed from the saved file must print to the
// same text. A lost node or a character escaped twice would make them differ.
void tst_VelBookmarkManagerSaving::savedFileReadsBackEqual()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, sampleXbel()));

    VelBookmarkManager manager(path);
    manager.root().addBookmark(QStringLiteral("New"), QUrl(QStringLiteral("https://new.example/a b")), QStringLiteral("text-html"));
    QVERIFY(manager.save());

    VelBookmarkManager reread(path);
    QCOMPARE(reread.internalDocument().toString(1), manager.internalDocument().toString(1));
    QCOMPARE(QString::fromUtf8(readFile(path)).count(QLatin1String("<?xml")), 1);
}

// The backup stays one save behind. After the first save it holds the sample, after the second one
// the output of the first.
void tst_VelBookmarkManagerSaving::previousFileGoesToBackup()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, sampleXbel()));

    VelBookmarkManager manager(path);
    manager.root().createNewSeparator();
    QVERIFY(manager.save(false));
    QCOMPARE(readFile(path + QLatin1String(".bak")), sampleXbel());

    // Has to be read before the second save, which puts other bytes at this path.
    const QByteArray firstSave = readFile(path);
    manager.root().createNewFolder(QStringLiteral("Later"));
    QVERIFY(manager.save(false));
    QCOMPARE(readFile(path + QLatin1String(".bak")), firstSave);
    QVERIFY(readFile(path).contains("Later"));
}

// An expectedTitle that is empty while expectFile is true means that the cache must exist and hold
// nothing.
void tst_VelBookmarkManagerSaving::toolbarCache_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("expectFile");
    QTest::addColumn<QString>("expectedTitle");

    // Root and inner folder both carry the mark. The root wins, and for it the row expects no
    // cache, even though one was asked for.
    const QByteArray rootToolbar = "<xbel toolbar=\"yes\"><folder toolbar=\"yes\"><title>Inner</title></folder></xbel>";
    // The mark must be exactly "yes". "Yes" does not count, so this document has no toolbar
    // folder.
    const QByteArray noToolbar = "<xbel><folder toolbar=\"Yes\"><title>Not exact</title></folder></xbel>";

    QTest::newRow("not requested") << sampleXbel() << false << false << QString();
    QTest::newRow("toolbar folder") << sampleXbel() << true << true << QStringLiteral("TB");
    QTest::newRow("root is the toolbar") << rootToolbar << true << false << QString();
    QTest::newRow("no toolbar folder") << noToolbar << true << true << QString();
}

void tst_VelBookmarkManagerSaving::toolbarCache()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, requested);
    QFETCH(bool, expectFile);
    QFETCH(QString, expectedTitle);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString cache = path + QLatin1String(".tbcache");
    QVERIFY(writeFile(path, content));
    // A leftover cache is in place before the save. An absent file therefore means it was removed,
    // and a leftover kept as it is fails all four rows.
    QVERIFY(writeFile(cache, "stale"));

    VelBookmarkManager manager(path);
    QVERIFY(manager.save(requested));
    QCOMPARE(QFile::exists(cache), expectFile);
    if (!expectFile)
        return;

    const QDomElement toolbar = manager.root().findToolbar();
    QCOMPARE(readFile(cache), cacheText(toolbar).toUtf8());
    // Without a toolbar folder the cache is emptied, not removed: the file exists, as checked
    // above, and has no bytes.
    if (expectedTitle.isEmpty()) {
        QVERIFY(toolbar.isNull());
        QCOMPARE(readFile(cache), QByteArray());
    } else {
        QVERIFY(readFile(cache).contains("<title>" + expectedTitle.toUtf8() + "</title>"));
        // The cache is a fragment, the folder element by itself, so an XML declaration has no
        // place in it.
        QVERIFY(!readFile(cache).contains("<?xml"));
    }
}

// The row with no change is the one where the cache must keep its inode. The other four change the
// toolbar, or the cache's mode, bytes or kind, and each must lead to a new file.
void tst_VelBookmarkManagerSaving::toolbarCacheRewrittenOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("change"); // what happens between two saves
    QTest::addColumn<bool>("rewritten");

    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("toolbar renamed") << QStringLiteral("rename") << true;
    QTest::newRow("cache readable by all") << QStringLiteral("chmod") << true;
    QTest::newRow("cache edited in place, same size") << QStringLiteral("edit") << true;
    QTest::newRow("cache is a link to the same bytes") << QStringLiteral("link") << true;
}

// A cache that already holds the toolbar is left alone; anything else about
// it is set right.
void tst_VelBookmarkManagerSaving::toolbarCacheRewrittenOnlyWhenChanged()
{
    // The order matters: a first save makes the cache, the change is applied, the inode is noted,
    // and then the second save is judged by whether that inode is still there.
    QFETCH(QString, change);
    QFETCH(bool, rewritten);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString cache = path + QLatin1String(".tbcache");
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(writeFile(path, sampleXbel()));
    // The cache is expected to follow the mode of the bookmark file, so with 0600 here
    // modeOf(cache) must equal ownerOnly at the end of each row.
    QVERIFY(QFile::setPermissions(path, ownerOnly));

    VelBookmarkManager manager(path);
    QVERIFY(manager.save(true));
    const QByteArray first = readFile(cache);
    QVERIFY(first.contains("<title>TB</title>"));

    if (change == QLatin1String("rename")) {
        // The handle works on the manager's own tree, so the toolbar now differs from the cache
        // although no file was touched.
        VelBookmark(manager.root().findToolbar()).setFullText(QStringLiteral("Bar"));
    } else if (change == QLatin1String("chmod")) {
        // Mode 0644 with the right content: the wrong mode alone has to be reason enough for a
        // rewrite.
        QVERIFY(QFile::setPermissions(cache, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (change == QLatin1String("edit")) {
        QFile file(cache);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // TB and XY are both two bytes, so the size stays the same and a check of the size alone
        // would miss the edit. Writing in place also keeps the inode, so a new one later is the
        // work of the save.
        QVERIFY(file.seek(first.indexOf("TB")));
        QCOMPARE(file.write("XY"), qint64(2));
    } else if (change == QLatin1String("link")) {
        // The link leads to a file with exactly the right bytes, so reading through it would find
        // nothing to do. The save still has to put a plain file where the link stands.
        QVERIFY(writeFile(elsewhere, first));
        QVERIFY(QFile::remove(cache));
        QVERIFY(QFile::link(elsewhere, cache));
    }
    // Taken after the change, because removing the cache and linking it above already gives the
    // name another inode.
    const ino_t before = inodeOf(cache);
    QVERIFY(before != 0);

    QVERIFY(manager.save(true));
    QCOMPARE(inodeOf(cache) != before, rewritten);
    QCOMPARE(QFileInfo(cache).isSymLink(), false);
    QCOMPARE(modeOf(cache), ownerOnly);
    // Compares with the tree as it is now, so after the rename the title Bar is expected and not
    // the one in the first cache.
    QCOMPARE(readFile(cache), cacheText(manager.root().findToolbar()).toUtf8());
    // Replacing the link must leave the file it pointed to as it was.
    if (change == QLatin1String("link"))
        QCOMPARE(readFile(elsewhere), first);
}

// Two levels, new and new/folder, are missing, and nothing in this test makes them: the save has
// to.
void tst_VelBookmarkManagerSaving::saveIntoMissingDirectory()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("new/folder/bookmarks.xml"));

    VelBookmarkManager manager(path);
    QVERIFY(manager.save(true));
    QVERIFY(readFile(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel "));
    // The cache is written before the folder is created.
    QVERIFY(!QFile::exists(path + QLatin1String(".tbcache")));
    // Now that the folder exists, the same call leaves a cache as well. Whoever saves just once
    // into a new folder cannot count on finding one.
    QVERIFY(manager.save(true));
    QVERIFY(QFile::exists(path + QLatin1String(".tbcache")));
}

// saveAs writes a copy and leaves the manager on its own path. Backup and cache take their names
// from the target, copy.xml.bak and copy.xml.tbcache, while nothing new appears beside
// bookmarks.xml.
void tst_VelBookmarkManagerSaving::saveAsOtherPath()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString other = dir.filePath(QStringLiteral("copy.xml"));
    QVERIFY(writeFile(path, sampleXbel()));
    QVERIFY(writeFile(other, "old copy"));

    VelBookmarkManager manager(path);
    QVERIFY(manager.saveAs(other, true));
    QCOMPARE(manager.path(), path);
    // The file is the document in memory printed with an indent of 1 and encoded as UTF-8.
    QCOMPARE(readFile(other), manager.internalDocument().toString(1).toUtf8());
    QCOMPARE(readFile(other + QLatin1String(".bak")), QByteArray("old copy"));
    QVERIFY(readFile(other + QLatin1String(".tbcache")).contains("<title>TB</title>"));
    QCOMPARE(readFile(path), sampleXbel());
    QVERIFY(!QFile::exists(path + QLatin1String(".bak")));
    QVERIFY(!QFile::exists(path + QLatin1String(".tbcache")));
}

// The text says it is shown once, yet the signal comes for each failed call: two saves and one
// saveAs give three. Showing it a single time is left to the receiver.
void tst_VelBookmarkManagerSaving::failedSaveEmitsErrorEachTime()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("afile")), "a regular file"));
    const QString path = dir.filePath(QStringLiteral("afile/bookmarks.xml"));

    // What the platform says about a file below a regular file.
    QSaveFile probe(path);
    // The reason is taken from a plain QSaveFile on the same path, so the test does not spell out
    // a text that depends on the system and its language.
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    const QString reason = probe.errorString();

    VelBookmarkManager manager(path);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    // The cause part fits the cause: no folder can be made where the file stands.
    const QString expected =
        QStringLiteral("Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. "
                       "The file or its folder cannot be written here (no permission, or a file stands where a folder must be).")
            .arg(path, reason);
    // The log line carries the number of the error where the signal carries its text.
    const QByteArray logged =
        QStringLiteral("Unable to save bookmarks in %1. File reported the following error-code: %2.").arg(path).arg(int(QFileDevice::OpenError)).toUtf8();

    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Registered again on each turn, since one call of ignoreMessage covers one log line.
        QTest::ignoreMessage(QtCriticalMsg, logged.constData());
        QVERIFY(!manager.save(true));
        QCOMPARE(errors.count(), attempt);
        QCOMPARE(errors.last().at(0).toString(), expected);
    }

    QTest::ignoreMessage(QtCriticalMsg, logged.constData());
    QVERIFY(!manager.saveAs(path, false));
    QCOMPARE(errors.count(), 3);
    // The regular file in the way must not be removed or turned into a folder to make room for the
    // save.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("afile"))), QByteArray("a regular file"));
}

// The old fixed limit of 32 MiB made such a file load as an empty tree and
// refused to save it.
void tst_VelBookmarkManagerSaving::collectionAbove32MiBLoadsAndSaves()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    // Large in bytes, cheap in nodes: one description of 33 MiB.
    const qsizetype descriptionSize = qsizetype(33) * 1024 * 1024;
    QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n <bookmark href=\"https://big.example/\">\n"
                      "  <title>Big</title>\n  <desc>";
    data += QByteArray(descriptionSize, 'd');
    data += "</desc>\n </bookmark>\n</xbel>\n";
    QVERIFY(writeFile(path, data));

    VelBookmarkManager manager(path);
    // Notices and errors are both watched from before the tree is first asked for, and this test
    // expects neither.
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    const VelBookmark big = manager.root().first();
    QCOMPARE(big.fullText(), QStringLiteral("Big"));
    // The length is enough to tell: a description that was cut or emptied gives another number.
    QCOMPARE(big.description().size(), descriptionSize);

    manager.root().addBookmark(QStringLiteral("Small"), QUrl(QStringLiteral("https://small.example/")), QString());
    QVERIFY(manager.save(false));
    QCOMPARE(errors.count(), 0);
    // The description alone is 33 * 1024 * 1024 = 34,603,008 bytes, above the former limit of
    // 33,554,432. An emptied tree would leave a far smaller file.
    QVERIFY(QFileInfo(path).size() > descriptionSize);
    QCOMPARE(QFileInfo(path + QLatin1String(".bak")).size(), qint64(data.size()));

    VelBookmarkManager again(path);
    QCOMPARE(again.root().first().description().size(), descriptionSize);
    QCOMPARE(again.root().next(again.root().first()).fullText(), QStringLiteral("Small"));
    // Delivers what is still queued, so that a notice posted to the event loop is counted as well.
    QCoreApplication::processEvents();
    QCOMPARE(notices.count(), 0);
}

// A folder that no program can lock is named in the message, not blamed on
// another program saving, and the file is left as it was.
void tst_VelBookmarkManagerSaving::folderAtTheLocksPlaceIsNamed()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, sampleXbel()));
    const QString lockPath = path + QLatin1String(".lock");
    QVERIFY(QDir().mkdir(lockPath));
    // A file inside keeps the folder from being removed by a plain rmdir, so the save cannot clear
    // the lock's place that way.
    QVERIFY(writeFile(lockPath + QLatin1String("/notes.txt"), "kept"));

    VelBookmarkManager manager(path);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    manager.root().createNewSeparator();
    // Patterns are used because the lines contain the temporary path. The anchored beginnings are
    // enough to tell the two warnings apart.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^A folder stands where the file")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^A folder stands where the lock belongs:")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in .*: the lock .* cannot be taken or removed\\.$")));
    QVERIFY(!manager.save());
    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    // The message names the lock beside the resolved file. If the temporary folder is reached
    // through a symbolic link, path itself would not match.
    QVERIFY2(message.contains(QStringLiteral("a folder stands where its lock file %1 belongs").arg(QFileInfo(path).canonicalFilePath() + QLatin1String(".lock"))),
             qPrintable(message));
    QCOMPARE(readFile(path), sampleXbel());
    QCOMPARE(readFile(lockPath + QLatin1String("/notes.txt")), QByteArray("kept"));
}

namespace
{
// This process's effective user and group while it lives: root acting as an
// ordinary user, to whom the system applies its permissions.
class ActingAs
{
public:
    // The group comes first: once the effective user is no longer root, changing to a foreign
    // group is refused. If the group fails, the user is left alone, and ok() reports false.
    ActingAs(uid_t user, gid_t group)
        : m_ok(::setegid(group) == 0 && ::seteuid(user) == 0)
    {
    }
    // Goes back in the opposite order, since root's rights are needed to set the group. It returns
    // to 0 and not to the ids found at the start, so the class fits a process that began as root.
    // A failure ends the process, as later tests would run with the wrong rights.
    ~ActingAs()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            qFatal("cannot act as root again");
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

// The id of no process now.
pid_t unusedProcessId()
{
    // Counts down from a high number. Where the system's limit on process ids is lower, the first
    // try already finds none.
    for (pid_t pid = 4000000; pid > 1000; --pid) {
        // Signal 0 sends nothing and just asks whether the process is there. ESRCH means it is
        // not; EPERM would mean a live process of another user, so a failed call alone proves
        // nothing.
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return pid;
    }
    return -1;
}
}

// An abandoned lock of another user in a folder with the sticky bit, which
// only its owner may remove: the save says so at once, instead of waiting for
// it and blaming another program saving, and the file is left as it was.
void tst_VelBookmarkManagerSaving::staleLockOfAnotherUserIsNamed()
{
    if (::geteuid() != 0)
        QSKIP("Acting as two other users needs root");
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Mode 0705. QTemporaryDir makes a folder for its owner alone, and the user acted as below
    // must be able to pass through it to the folder inside.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    // The call is chmod because QFileDevice has no flag for the sticky bit, and a mode given to
    // mkdir would be cut by the umask. With 01777 anyone may create files, but a file can be
    // removed just by its owner, the folder's owner or root, and user 65534 is none of these for
    // the lock.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString path = folder + QLatin1String("/bookmarks.xml");
    QVERIFY(writeFile(path, sampleXbel()));
    const uid_t user = 65534; // the one this process acts as
    const uid_t other = 65533; // the lock's owner
    // The acting user owns the bookmark file, so its permissions are not what stops the save.
    QCOMPARE(::chown(QFile::encodeName(path).constData(), user, user), 0);

    const pid_t gone = unusedProcessId();
    QVERIFY(gone > 0);
    const QString lockPath = path + QLatin1String(".lock");
    // Process id, program name and host name, one per line. The host has to be this machine,
    // because a process id tells nothing about a process on another one.
    const QByteArray lock = QByteArray::number(gone) + "\nsomeprogram\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    QVERIFY(writeFile(lockPath, lock));
    QCOMPARE(::chown(QFile::encodeName(lockPath).constData(), other, other), 0);
    {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moves the lock's time back a minute, since writeFile has just made it look new.
        // setFileTime works on an open file, hence the open above.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    VelBookmarkManager manager(path);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    manager.root().createNewSeparator();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^An abandoned lock cannot be removed by this user:")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in .*: the lock .* cannot be taken or removed\\.$")));
    bool saved = true;
    {
        // Just the save runs as the other user; the manager was built as root. If the next check
        // fails and returns from the test, the destructor still restores root.
        const ActingAs acting(user, user);
        QVERIFY(acting.ok());
        saved = manager.save();
    }
    QVERIFY(!saved);
    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.contains(QStringLiteral("its lock file %1 was left by a program that is no longer running, and this user may not remove it")
                                  .arg(QFileInfo(path).canonicalFilePath() + QLatin1String(".lock"))),
             qPrintable(message));
    // The refused save must not mark the edit as done, or the later save as root would have
    // nothing to write.
    QVERIFY(manager.hasUnsavedChanges());
    QCOMPARE(readFile(path), sampleXbel());
    QCOMPARE(readFile(lockPath), lock);

    // Root may remove it: the next save clears it and writes the edit.
    QVERIFY(manager.save());
    QVERIFY(!QFile::exists(lockPath));
    // One separator more than in the sample: the edit made before the failed save reached the
    // file, and reached it once.
    QCOMPARE(readFile(path).count("<separator/>"), sampleXbel().count("<separator/>") + 1);
}

void tst_VelBookmarkManagerSaving::fullDiskKeepsTheOldFile_data()
{
    // options describes the file system to mount. fill names what is used up before the save:
    // nothing, bytes or inodes.
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("fill");
    // More than fits: the write itself comes up short.
    QTest::newRow("document larger than the space") << QStringLiteral("size=64k") << QString();
    // Nothing fits: the bytes sit in the buffer and only the flush fails.
    QTest::newRow("disk already full") << QStringLiteral("size=64k") << QStringLiteral("bytes");
    // Blocks are free but no file can be made: the system says no space too.
    QTest::newRow("no inodes left") << QStringLiteral("size=1m,nr_inodes=16") << QStringLiteral("inodes");
}

void tst_VelBookmarkManagerSaving::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, options);
    QFETCH(QString, fill);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Declared after dir and therefore destroyed before it. A folder that is still a mount point
    // could not be deleted.
    const SmallFilesystem filesystem(dir.path(), options);
    if (!filesystem.isMounted())
        QSKIP("Cannot mount a small tmpfs here (needs root and mount permission)");

    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    VelBookmarkManager manager(path);
    manager.root().createNewFolder(QStringLiteral("Small"));
    // This save goes through while there is room and provides the content that has to survive the
    // failing one.
    QVERIFY(manager.save(false));
    const QByteArray saved = readFile(path);

    if (fill == QLatin1String("bytes")) {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Ends when a block is written short or cannot be flushed. The flush is needed because
        // QFile buffers: write alone could report success on a full disk.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        manager.root().createNewSeparator();
    } else if (fill == QLatin1String("inodes")) {
        // Empty files use up inodes and no blocks. With nr_inodes=16 the loop ends early; the
        // bound of 1000 stops it on a system that ignores the option, which the check after it
        // reports.
        int made = 0;
        while (made < 1000) {
            QFile filler(dir.filePath(QStringLiteral("filler%1").arg(made)));
            if (!filler.open(QIODevice::WriteOnly))
                break;
            ++made;
        }
        QVERIFY2(made < 1000, "the file system does not limit its inodes");
        // Rules out space as the cause: more than four times the saved document is still free, so
        // the failure below comes from the inodes.
        QVERIFY(QStorageInfo(dir.path()).bytesAvailable() > 4 * saved.size());
        manager.root().createNewSeparator();
    } else {
        VelBookmarkGroup root = manager.root();
        // The opening tag with its address takes at least 41 bytes on its line, so 2000 bookmarks
        // need over 82,000 bytes where size=64k gives 65,536.
        for (int i = 0; i < 2000; ++i)
            root.addBookmark(QStringLiteral("Bookmark %1").arg(i), QUrl(QStringLiteral("https://example.org/%1").arg(i)), QString());
    }

    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    // The number depends on whether opening, writing or flushing failed, so any code but 0, which
    // is NoError, is accepted. The path is escaped because a dot in it would match any character.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^Unable to save bookmarks in %1\\. File reported the following error-code: [1-9]\\d*\\.$")
                                                .arg(QRegularExpression::escape(path))));
    QVERIFY(!manager.save(false));
    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY(message.startsWith(QStringLiteral("Unable to save bookmarks in %1. Reported error was: ").arg(path)));
    // The system's own words in the middle are left open. This ending shows that the cause was
    // recognised as a full disk and not as a missing permission, which
    // failedSaveEmitsErrorEachTime expects.
    QVERIFY2(message.endsWith(QLatin1String(". This error message will only be shown once. The cause of the error needs to be "
                                            "fixed as quickly as possible, which is most likely a full hard drive.")),
             qPrintable(message));
    QCOMPARE(readFile(path), saved);
    // No temporary file is left behind.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Takes off what this test and its first save put there. A name still in the list would be
    // something the failed save left behind, hidden files included.
    left.removeIf([](const QString &name) { return name.startsWith(QLatin1String("filler")); });
    left.removeAll(QStringLiteral("bookmarks.xml"));
    left.removeAll(QStringLiteral("bookmarks.xml.bak"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

// With retry the test waits for the manager to save by itself, without it save is called again.
void tst_VelBookmarkManagerSaving::failedEditIsKept_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("retry");
    QTest::newRow("no folder can hold the file, saved again") << false << false;
    QTest::newRow("disk full, saved again") << true << false;
    QTest::newRow("disk full, the manager's retry") << true << true;
}

// An edit whose save fails stays in the tree, with the handles taken for it,
// is announced for its folder, and is written once the file can take it.
void tst_VelBookmarkManagerSaving::failedEditIsKept()
{
    QFETCH(bool, fullDisk);
    QFETCH(bool, retry);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // A pointer because one row needs no mount. Like dir's other user above, it is declared after
    // dir so that it goes first.
    std::unique_ptr<SmallFilesystem> filesystem;
    QString path;
    // The obstacle in all rows: a file that fills the disk, or a regular file where a folder is
    // needed. Removing it later clears the way in either case.
    const QString filler = dir.filePath(QStringLiteral("filler"));
    if (fullDisk) {
        filesystem = std::make_unique<SmallFilesystem>(dir.path());
        if (!filesystem->isMounted())
            QSKIP("Cannot mount a small tmpfs here (needs root and mount permission)");
        path = dir.filePath(QStringLiteral("bookmarks.xml"));
        // Written before the filler, while there is still room for it.
        QVERIFY(writeFile(path, sampleXbel()));
        QFile file(filler);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (file.write(block) == block.size() && file.flush()) {
        }
    } else {
        QVERIFY(writeFile(filler, "a regular file"));
        path = dir.filePath(QStringLiteral("filler/bookmarks.xml"));
    }
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    QVERIFY(!manager.hasUnsavedChanges());

    VelBookmarkGroup root = manager.root();
    VelBookmarkGroup folder = root.createNewFolder(QStringLiteral("Not saved yet"));
    const VelBookmark inside = folder.addBookmark(QStringLiteral("Inside"), QUrl(QStringLiteral("https://inside.example/")), QString());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    // emitChanged saves and then announces. The save fails here, and the announcement must come
    // all the same.
    manager.emitChanged(folder);

    QCOMPARE(errors.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), folder.address());
    QVERIFY(manager.hasUnsavedChanges());
    // The handle taken before the failed save still belongs to the document shown, not to one that
    // was set aside.
    QCOMPARE(inside.internalElement().ownerDocument(), manager.internalDocument());
    QCOMPARE(manager.findByAddress(folder.address()).toGroup().first().fullText(), QStringLiteral("Inside"));

    // Room again: the edit is written, by the next save or by the manager itself.
    QVERIFY(QFile::remove(filler));
    if (retry) {
        // Waits up to ten seconds. The macro keeps the event loop running, without which the
        // manager could not act by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!manager.hasUnsavedChanges(), 10000);
        QCOMPARE(changed.count(), 2);
        // The successful retry is announced with an empty address, so no single folder is named.
        QCOMPARE(changed.at(1).at(0).toString(), QString());
    } else {
        QVERIFY(manager.save());
        QVERIFY(!manager.hasUnsavedChanges());
    }
    // Still the one error of the first attempt: the save that followed raised none.
    QCOMPARE(errors.count(), 1);
    // A new manager reads the file from disk, so these checks do not depend on the tree the edit
    // was made in.
    VelBookmarkManager again(path);
    QCOMPARE(again.findByAddress(folder.address()).toGroup().fullText(), QStringLiteral("Not saved yet"));
    QCOMPARE(again.findByAddress(folder.address()).toGroup().first().fullText(), QStringLiteral("Inside"));
}

// Backup and cache hold the same private data as the bookmark file, so neither may be easier to
// read than the file itself.
void tst_VelBookmarkManagerSaving::permissionsAreKept()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, sampleXbel()));
    QVERIFY(QFile::setPermissions(path, ownerOnly));
    // Earlier neighbours that were readable by all must become private too.
    QVERIFY(writeFile(path + QLatin1String(".tbcache"), "old"));
    QVERIFY(QFile::setPermissions(path + QLatin1String(".tbcache"), ownerOnly | QFileDevice::ReadOther | QFileDevice::ReadGroup));

    VelBookmarkManager manager(path);
    QVERIFY(manager.save(true));
    // Saves once more, so the modes are also checked after a save over the manager's own output.
    QVERIFY(manager.save(true));
    QCOMPARE(modeOf(path), ownerOnly);
    QCOMPARE(modeOf(path + QLatin1String(".bak")), ownerOnly);
    QCOMPARE(modeOf(path + QLatin1String(".tbcache")), ownerOnly);
    // The content must be new too: a cache that merely had its mode corrected would still say
    // "old".
    QVERIFY(readFile(path + QLatin1String(".tbcache")).contains("<title>TB</title>"));
}

// A QCoreApplication is enough, so no display is needed. The .moc file is included at the end
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_VelBookmarkManagerSaving)
#include "tst_velbookmarkmanager_saving.moc"
