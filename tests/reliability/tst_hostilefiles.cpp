/*
 * Exercises the bookmark manager against files that are damaged, oversized, too deeply nested,
 * full of entities, or not regular files at all, and against links and pipes planted where it
 * keeps its side files. Each test puts files into a fresh temporary folder, builds a manager on
 * the path there, changes the tree, saves, and then inspects the folder, the signals and the
 * bytes. Expected log messages have to be announced before the call that prints them. Notices
 * arrive through the event loop, so a spy attached just after construction still sees those of the
 * first load.
 */
#include "managertestutils.h"

#include "velbookmarkmanager.h"
#include "file/velfilereader_p.h"
#include "xml/veldomwriter_p.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

using namespace ManagerTest;

namespace
{
// Taken from the reader itself, so the oversized files here are one byte above whatever it
// accepts.
const qint64 sizeLimit = VelFileReader::maxFileSize();
// Nesting levels, counting the root element. It has to agree with the "2000 levels" expected in
// the error text of tooDeepTreeIsNotSaved().
const int depthLimit = 2000;

// What a path is on disk, so that tests can tell whether a save replaced something. Missing also
// stands for a path that cannot be examined.
enum class Kind { Missing, Regular, Link, Pipe, CharDevice, Other };

// By default the path itself is examined, so a link gives Link. With followLinks the thing at its
// end is examined: Link is then never returned, and a dangling link gives Missing.
Kind kindOf(const QString &path, bool followLinks = false)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        return Kind::Missing;
    if (S_ISREG(info.st_mode))
        return Kind::Regular;
    if (S_ISLNK(info.st_mode))
        return Kind::Link;
    if (S_ISFIFO(info.st_mode))
        return Kind::Pipe;
    if (S_ISCHR(info.st_mode))
        return Kind::CharDevice;
    return Kind::Other;
}

bool makePipe(const QString &path)
{
    // Opening a pipe for reading normally blocks until a writer turns up, which is why a manager
    // that opened one without care would hang the test.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Takes no disk space.
bool makeSparse(const QString &path, qint64 size)
{
    // Extending a new, empty file sets its length without writing data, so a file just above the
    // size limit is made at once.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Everything in the folder, sorted by name so that lists can be compared directly. System is
// needed for pipes and dangling links, which QDir otherwise leaves out.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A file cut off in the middle of a closing tag, after one bookmark has begun. The number goes
// into the address, so different n give different bytes and equal n give identical ones.
QByteArray damaged(int n)
{
    return "<xbel><bookmark href=\"https://d.example/" + QByteArray::number(n) + "\"><title>D</tit";
}

// Errors of a parser that processes namespaces, as another program reads the file.
QString namespaceError(const QByteArray &data)
{
    // Returns an empty string when the data is well formed. Reading goes on to the end because an
    // undeclared prefix only shows up when its element is reached.
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(true);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// Each registration covers one message, and one that never arrives fails the test. The count is
// therefore the least number of parse warnings that must follow, not just a way to keep the log
// quiet.
void ignoreLoadWarnings(int count)
{
    for (int i = 0; i < count; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : ")));
}

// Counts bookmarks at every depth, leaving out folders and separators. The open folders are kept
// in a list instead of recursing, so a tree near the depth limit does not use up the call stack;
// the order of visits does not matter for a count.
int countBookmarks(const VelBookmarkGroup &root)
{
    int count = 0;
    QList<VelBookmarkGroup> open{root};
    while (!open.isEmpty()) {
        const VelBookmarkGroup group = open.takeLast();
        for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item)) {
            if (item.isGroup())
                open.append(item.toGroup());
            else if (!item.isSeparator())
                ++count;
        }
    }
    return count;
}
}

// Qt Test runs init() and cleanup() around every test function and every data row, so no row sees
// files left by another.
class tst_HostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void specialBookmarkFile_data();
    void specialBookmarkFile();
    void specialBackupIsNotRead();
    void linkedBookmarkFileIsFollowed();
    void sideFileInPlaceOfLink_data();
    void sideFileInPlaceOfLink();
    void noStrayBackupLinks();
    void strayLinksOfDeadWritersGo();
    void corruptCopies_data();
    void corruptCopies();
    void loadNotices_data();
    void loadNotices();

    void deepTreeLoadsAgain();
    void tooDeepTreeIsNotSaved();
    void entities_data();
    void entities();
    void savedFilesAreNamespaceWellFormed_data();
    void savedFilesAreNamespaceWellFormed();

private:
    // Owns the folder of the current row; replacing or resetting it deletes the folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Where the bookmark file belongs. Nothing exists there until the test creates it, and side
    // files are named by appending a suffix to it.
    QString m_path;
};

void tst_HostileFiles::initTestCase()
{
    // Points the standard locations at test folders, so nothing is read from or written to the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HostileFiles::init()
{
    // The folder must exist before m_path is derived from it, and a failed check here keeps the
    // test function from running.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_path = m_dir->filePath(QStringLiteral("bookmarks.xml"));
}

void tst_HostileFiles::cleanup()
{
    // The managers are local to the test functions and are gone by now, so none still works in the
    // folder being deleted.
    m_dir.reset();
}

void tst_HostileFiles::specialBookmarkFile_data()
{
    // The words "pipe", "huge" and their "link to" forms are interpreted by the test; any other
    // value is used as the link's target as it stands.
    QTest::addColumn<QString>("target"); // what the bookmark path is made of
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("link to a pipe") << QStringLiteral("link to pipe");
    QTest::newRow("link to /dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("link to /dev/urandom") << QStringLiteral("/dev/urandom");
    QTest::newRow("file above the size limit") << QStringLiteral("huge");
    QTest::newRow("link to a file above the size limit") << QStringLiteral("link to huge");
}

// Never read (nothing hangs or fills the memory), never replaced; the host is
// told at load and by error() when a save is refused.
void tst_HostileFiles::specialBookmarkFile()
{
    QFETCH(QString, target);
    const QString other = m_dir->filePath(QStringLiteral("other"));
    if (target == QLatin1String("pipe")) {
        QVERIFY(makePipe(m_path));
    } else if (target == QLatin1String("huge")) {
        QVERIFY(makeSparse(m_path, sizeLimit + 1));
    } else if (target == QLatin1String("link to pipe")) {
        QVERIFY(makePipe(other));
        QVERIFY(QFile::link(other, m_path));
    } else if (target == QLatin1String("link to huge")) {
        QVERIFY(makeSparse(other, sizeLimit + 1));
        QVERIFY(QFile::link(other, m_path));
    } else {
        QVERIFY(QFile::link(target, m_path));
    }
    // Taken through the links: for "link to pipe" this is Pipe, for /dev/zero CharDevice.
    // Comparing it after the refused save shows that the target was not swapped for a regular
    // file.
    const Kind before = kindOf(m_path, true);
    const QStringList filesBefore = entries(m_dir->path());

    // The path is escaped because its dots and other special characters would otherwise act as
    // pattern syntax.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : refused \"%1\": ")
                                                              .arg(QRegularExpression::escape(m_path))));
    VelBookmarkManager manager(m_path);
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    // A refused file gives an empty tree, not a failed manager, so the bookmark added below has
    // somewhere to go.
    QVERIFY(manager.root().first().isNull());
    QTRY_COMPARE(notices.count(), 1);
    QVERIFY(notices.at(0).at(0).toString().contains(QDir::toNativeSeparators(m_path)));

    // This makes the tree differ from the refused file, so the save that follows would lose the
    // file's contents if it went ahead.
    manager.root().addBookmark(QStringLiteral("New"), QUrl(QStringLiteral("https://new.example/")), QString());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    manager.emitChanged();
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().contains(QDir::toNativeSeparators(m_path)));
    QCOMPARE(kindOf(m_path, true), before);
    // For the size rows the kind alone proves little, since a rewritten file would be regular too;
    // the unchanged length shows it was not replaced or cut.
    if (target.endsWith(QLatin1String("huge")))
        QCOMPARE(QFileInfo(m_path).size(), sizeLimit + 1);
    // Nothing beside it either: no backup of it, no temporary file.
    QStringList filesAfter = entries(m_dir->path());
    // The toolbar cache may be written even though the bookmark file is refused, so it is left out
    // of the comparison.
    filesAfter.removeAll(QStringLiteral("bookmarks.xml.tbcache"));
    QCOMPARE(filesAfter, filesBefore);
    QCOMPARE(notices.count(), 1);
}

// The backup is read as carefully as the file.
void tst_HostileFiles::specialBackupIsNotRead()
{
    QVERIFY(writeFile(m_path, damaged(1)));
    // /dev/zero never ends, so reading it like an ordinary file would not finish. The damaged main
    // file is what makes the manager turn to the backup at all.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path + QLatin1String(".bak")));
    ignoreLoadWarnings(2);
    VelBookmarkManager manager(m_path);
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    QTRY_COMPARE(notices.count(), 1);
    QVERIFY2(notices.at(0).at(0).toString().contains(QLatin1String("no usable backup")), qPrintable(notices.at(0).at(0).toString()));
    // The damaged bytes are set aside even when no backup can stand in for them.
    QCOMPARE(readFile(m_path + QLatin1String(".corrupt")), damaged(1));
}

// Users keep the file in synced folders through a link: saves go through it.
void tst_HostileFiles::linkedBookmarkFileIsFollowed()
{
    // A second folder, so that the link leads out of the one holding m_path.
    QTemporaryDir synced;
    QVERIFY2(synced.isValid(), qPrintable(synced.errorString()));
    const QString real = synced.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(real, sampleXbel()));
    QVERIFY(QFile::link(real, m_path));
    VelBookmarkManager manager(m_path);
    QCOMPARE(manager.root().first().fullText(), QStringLiteral("A"));
    manager.root().createNewFolder(QStringLiteral("Added"));
    QVERIFY(manager.save());
    // Examined without following: a save that renamed a new file over the link would show Regular
    // here.
    QCOMPARE(kindOf(m_path), Kind::Link);
    QVERIFY(readFile(real).contains("<title>Added</title>"));
    // The backup stands beside the link, not beside the real file, and holds the contents from
    // before the save.
    QCOMPARE(readFile(m_path + QLatin1String(".bak")), sampleXbel());
}

void tst_HostileFiles::sideFileInPlaceOfLink_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("pipe"); // a pipe there instead of a link to a file
    // True just for the ".corrupt" rows, since that copy is made when a damaged file is loaded;
    // the other side files come into play on a save.
    QTest::addColumn<bool>("damagedFile");

    QTest::newRow("toolbar cache, link") << QStringLiteral(".tbcache") << false << false;
    QTest::newRow("toolbar cache, pipe") << QStringLiteral(".tbcache") << true << false;
    QTest::newRow("backup, link") << QStringLiteral(".bak") << false << false;
    QTest::newRow("backup, pipe") << QStringLiteral(".bak") << true << false;
    QTest::newRow("copy of a damaged file, link") << QStringLiteral(".corrupt") << false << true;
    QTest::newRow("copy of a damaged file, pipe") << QStringLiteral(".corrupt") << true << true;
    QTest::newRow("lock file, link") << QStringLiteral(".lock") << false << false;
    QTest::newRow("lock file, pipe") << QStringLiteral(".lock") << true << false;
}

// Anyone who can write in the folder can put a link in place of a side file:
// the file it names is never written, and a pipe there never blocks a save.
void tst_HostileFiles::sideFileInPlaceOfLink()
{
    QFETCH(QString, suffix);
    QFETCH(bool, pipe);
    QFETCH(bool, damagedFile);

    QTemporaryDir elsewhere;
    QVERIFY2(elsewhere.isValid(), qPrintable(elsewhere.errorString()));
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    QVERIFY(writeFile(victim, "precious"));
    // The obstacle is placed before the manager exists, because the copy of a damaged file is
    // already made by loading.
    const QString side = m_path + suffix;
    if (pipe)
        QVERIFY(makePipe(side));
    else
        QVERIFY(QFile::link(victim, side));
    QVERIFY(writeFile(m_path, damagedFile ? damaged(1) : sampleXbel()));

    if (damagedFile)
        ignoreLoadWarnings(2);
    VelBookmarkManager manager(m_path);
    manager.root().createNewFolder(QStringLiteral("Added"));
    // Only the lock rows announce this warning; there the obstacle is removed before the lock is
    // taken.
    if (suffix == QLatin1String(".lock"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Removing the link or special file")));
    // The toolbar cache has to be written too, or its two rows would have nothing to check.
    QVERIFY(manager.save(true));
    // Opening the link for writing would have changed or emptied this file, so it is checked for
    // every row, including those with a pipe.
    QCOMPARE(readFile(victim), QByteArray("precious"));

    if (damagedFile) {
        // Left alone; the copy takes the next number.
        QCOMPARE(kindOf(side), pipe ? Kind::Pipe : Kind::Link);
        QCOMPARE(readFile(side + QLatin1String(".1")), damaged(1));
    } else if (suffix == QLatin1String(".lock")) {
        // Taken away before the lock was made, and the lock is gone with the save.
        QCOMPARE(kindOf(side), Kind::Missing);
    } else {
        // Replaced by the file itself.
        QCOMPARE(kindOf(side), Kind::Regular);
        if (suffix == QLatin1String(".bak"))
            QCOMPARE(readFile(side), sampleXbel());
        else
            QVERIFY(readFile(side).contains("<title>TB</title>"));
    }
    QVERIFY(readFile(m_path).contains("<title>Added</title>"));
}

// A backup that is already a second name of the file (a save failed after the
// backup step) leaves no temporary link behind, nor does any other save.
void tst_HostileFiles::noStrayBackupLinks()
{
    QVERIFY(writeFile(m_path, sampleXbel()));
    // A hard link: both names lead to the same file. Renaming one name of a file onto another name
    // of the same file does nothing and reports success, so a temporary link used for the backup
    // step would stay behind.
    QVERIFY(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(m_path + QLatin1String(".bak")).constData()) == 0);
    VelBookmarkManager manager(m_path);
    // The first save starts with the shared file, the later ones with separate files, so both
    // cases are covered.
    for (int i = 0; i < 3; ++i) {
        manager.root().createNewFolder(QStringLiteral("F%1").arg(i));
        QVERIFY(manager.save(false));
        const QStringList names = entries(m_dir->path());
        QCOMPARE(names, (QStringList{QStringLiteral("bookmarks.xml"), QStringLiteral("bookmarks.xml.bak")}));
    }
    // The backup is one save behind. After the third round the file holds F0, F1 and F2, and the
    // backup F0 and F1.
    QVERIFY(readFile(m_path + QLatin1String(".bak")).contains("<title>F1</title>"));
    QVERIFY(!readFile(m_path + QLatin1String(".bak")).contains("<title>F2</title>"));
}

// Writers killed between the link and the rename leave links that pin old
// versions: the next save removes those of processes that are gone, and
// leaves those of live ones.
void tst_HostileFiles::strayLinksOfDeadWritersGo()
{
    QVERIFY(writeFile(m_path, sampleXbel()));
    // A process that is certainly running during the save, to own the stray link that must
    // survive.
    QProcess live;
    live.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    if (!live.waitForStarted())
        QSKIP("No child process can be started here (as under qemu-user)");
    const QString bak = m_path + QLatin1String(".bak");
    // Above any process id the system gives out.
    const QString deadStray = bak + QLatin1String(".lnk999999999.0");
    // This process is alive, yet a link bearing its own id is expected to go: liveness alone does
    // not decide, the saver's own id is treated apart.
    const QString ownStray = bak + QStringLiteral(".lnk%1.3").arg(::getpid());
    const QString liveStray = bak + QStringLiteral(".lnk%1.0").arg(live.processId());
    // Hard links to the current file, as an interrupted backup step would leave them; each would
    // keep this version's data on disk after the file is replaced.
    for (const QString &stray : {deadStray, ownStray, liveStray})
        QVERIFY(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(stray).constData()) == 0);

    VelBookmarkManager manager(m_path);
    manager.root().createNewFolder(QStringLiteral("Added"));
    QVERIFY(manager.save(false));
    // The save has already looked at the process ids, so the child can end before the checks, and
    // a failing check does not leave it running.
    live.kill();
    live.waitForFinished();
    QVERIFY(!QFileInfo::exists(deadStray));
    QVERIFY(!QFileInfo::exists(ownStray));
    QVERIFY(QFileInfo::exists(liveStray));
    QCOMPARE(readFile(bak), sampleXbel());
}

void tst_HostileFiles::corruptCopies_data()
{
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("sameBytes");
    // Numbers as passed to damaged(). In the alternating row they are the two contents, not the
    // last rounds that wrote them.
    QTest::addColumn<QList<int>>("kept"); // the rounds whose bytes are kept, oldest first

    QTest::newRow("the same damage 30 times") << 30 << true << QList<int>{0};
    // Rounds 0 to 7 each bring new bytes; with five copies kept, those of rounds 0, 1 and 2 are
    // dropped.
    QTest::newRow("eight different damages") << 8 << false << QList<int>{3, 4, 5, 6, 7};
    QTest::newRow("two alternating") << 6 << false << QList<int>{0, 1};
}

// Kept once per content, and the newest five at most.
void tst_HostileFiles::corruptCopies()
{
    QFETCH(int, rounds);
    QFETCH(bool, sameBytes);
    QFETCH(QList<int>, kept);
    const bool alternating = QByteArray(QTest::currentDataTag()).startsWith("two");

    QVERIFY(writeFile(m_path + QLatin1String(".bak"), sampleXbel()));
    for (int round = 0; round < rounds; ++round) {
        // Picks the argument for damaged(): always 0 for the same damage, 0, 1, 0, 1 when
        // alternating, and otherwise the round itself, so round 5 gives 0, 1 or 5.
        const int content = sameBytes ? 0 : alternating ? round % 2 : round;
        QVERIFY(writeFile(m_path, damaged(content)));
        ignoreLoadWarnings(3);
        // A new manager per round loads the freshly damaged file. Nothing is saved, so the backup
        // stays good and keeps supplying the bookmark "A".
        VelBookmarkManager manager(m_path);
        QCOMPARE(manager.root().first().fullText(), QStringLiteral("A"));
    }
    QStringList copies = entries(m_dir->path()).filter(QStringLiteral(".corrupt"));
    QCOMPARE(copies.size(), kept.size());
    // Sorted by number because names sort wrongly as text: ".corrupt.10" would come before
    // ".corrupt.2". The copy without a number counts as 0, and rising numbers mean newer copies,
    // matching the order of the expected list.
    std::sort(copies.begin(), copies.end(), [](const QString &a, const QString &b) {
        const auto number = [](const QString &name) {
            return name.endsWith(QLatin1String(".corrupt")) ? 0 : name.section(QLatin1Char('.'), -1).toInt();
        };
        return number(a) < number(b);
    });
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(readFile(m_dir->filePath(copies.at(i))), damaged(kept.at(i)));
}

void tst_HostileFiles::loadNotices_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("backup"); // none when null
    // A null array means no backup file is created, which differs from an empty one.
    QTest::addColumn<int>("warnings");
    // Texts that each notice must contain; an empty list means that no notice may come.
    QTest::addColumn<QStringList>("told"); // @path: the bookmark file's path

    // The root element plus 2000 nested folders makes 2001 levels, one more than the reader
    // accepts. The XML itself is well formed, so it is refused for depth and not for damage.
    const QByteArray deep = "<xbel>" + QByteArray("<folder>").repeated(depthLimit) + QByteArray("</folder>").repeated(depthLimit)
        + "</xbel>";
    QTest::newRow("good file") << sampleXbel() << QByteArray() << 0 << QStringList();
    QTest::newRow("empty file") << QByteArray() << QByteArray() << 1 << QStringList();
    QTest::newRow("damaged, backup loaded")
        << damaged(1) << sampleXbel() << 3 << QStringList{QStringLiteral("@path.bak"), QStringLiteral("@path.corrupt")};
    QTest::newRow("damaged, no backup")
        << damaged(1) << QByteArray() << 2 << QStringList{QStringLiteral("only the bookmarks before the damage"), QStringLiteral("@path.corrupt")};
    QTest::newRow("damaged, damaged backup")
        << damaged(1) << damaged(2) << 2 << QStringList{QStringLiteral("no usable backup"), QStringLiteral("@path.corrupt")};
    QTest::newRow("refused, backup loaded")
        << deep << sampleXbel() << 3 << QStringList{QStringLiteral("@path.bak"), QStringLiteral("@path.corrupt")};
    QTest::newRow("refused, refused backup")
        << deep << deep << 3 << QStringList{QStringLiteral("no bookmarks are shown"), QStringLiteral("@path.corrupt")};
}

// The host learns of every load that does not show the file as it is, once,
// at the next turn of the event loop; and again when the file is read again.
void tst_HostileFiles::loadNotices()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, backup);
    QFETCH(int, warnings);
    QFETCH(QStringList, told);

    QVERIFY(writeFile(m_path, content));
    if (!backup.isNull())
        QVERIFY(writeFile(m_path + QLatin1String(".bak"), backup));
    ignoreLoadWarnings(warnings);
    VelBookmarkManager manager(m_path);
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    // Announced a second time because reading the file again repeats the warnings of the first
    // load.
    ignoreLoadWarnings(warnings);
    // Called by name, so the test does not depend on a file watcher noticing a change. The event
    // loop has not run since construction, so the notices of both loads are pending together and
    // must not be merged into one.
    QVERIFY(QMetaObject::invokeMethod(&manager, "slotFileChanged", Q_ARG(QString, m_path)));
    if (told.isEmpty()) {
        // Without letting queued calls through first, a count of 0 would prove nothing.
        QVERIFY(queuedCallsDelivered(&manager));
        QCOMPARE(notices.count(), 0);
        return;
    }
    QTRY_COMPARE(notices.count(), 2);
    // The wait above ends as soon as two notices are there; delivering what is still queued would
    // bring out a surplus third.
    QVERIFY(queuedCallsDelivered(&manager));
    QCOMPARE(notices.count(), 2);
    for (const QList<QVariant> &notice : std::as_const(notices)) {
        const QString text = notice.at(0).toString();
        for (QString part : std::as_const(told)) {
            part.replace(QLatin1String("@path"), QDir::toNativeSeparators(m_path));
            QVERIFY2(text.contains(part), qPrintable(text));
        }
    }
}

// What the library saves, it loads: 50 bookmarks and 600 folders nested by
// createNewFolder, saved twice (the backup too), load again in full.
void tst_HostileFiles::deepTreeLoadsAgain()
{
    {
        // The inner block ends the manager before the files are loaded, so the reloaded trees come
        // from disk alone.
        VelBookmarkManager manager(m_path);
        for (int i = 0; i < 50; ++i)
            manager.root().addBookmark(QStringLiteral("B%1").arg(i), QUrl(QStringLiteral("https://b.example/%1").arg(i)), QString());
        VelBookmarkGroup folder = manager.root();
        for (int i = 0; i < 600; ++i)
            folder = folder.createNewFolder(QStringLiteral("L%1").arg(i));
        folder.addBookmark(QStringLiteral("Deepest"), QUrl(QStringLiteral("https://deep.example/")), QString());
        QSignalSpy errors(&manager, &VelBookmarkManager::error);
        manager.emitChanged();
        // The first call writes the file, the second turns that version into the backup. Both
        // files then hold the complete tree.
        manager.emitChanged();
        QCOMPARE(errors.count(), 0);
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    for (const QString &file : {m_path, m_path + QLatin1String(".bak")}) {
        VelBookmarkManager reloaded(file);
        // The 50 at the top and the one at the bottom; losing the deepest level would give 50.
        QCOMPARE(countBookmarks(reloaded.root()), 51);
    }
}

// A tree deeper than the reading limit is not written: the save fails with an
// error, and the file keeps its last version.
void tst_HostileFiles::tooDeepTreeIsNotSaved()
{
    VelBookmarkManager manager(m_path);
    manager.root().addBookmark(QStringLiteral("Kept"), QUrl(QStringLiteral("https://kept.example/")), QString());
    QVERIFY(manager.save());
    const QByteArray saved = readFile(m_path);

    // The root, the folders and the title of the deepest: exactly the limit
    // still saves.
    VelBookmarkGroup folder = manager.root();
    // The root is level 1 and the loop creates folders for levels 2 to 1999, that is 1998 of them.
    // The title inside the last one is at level 2000.
    for (int level = 2; level < depthLimit; ++level)
        folder = folder.createNewFolder(QString());
    // The title is not an item of the folder, so the deepest folder still counts as empty.
    QVERIFY(folder.first().isNull());
    QVERIFY(manager.save(false));
    const QByteArray atLimit = readFile(m_path);
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        VelBookmarkManager reloaded(m_path);
        QCOMPARE(countBookmarks(reloaded.root()), 1);
    }

    // One more folder sits at level 2000 and its title at 2001, just past the limit.
    folder.createNewFolder(QString());
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in .*deeper than the limit of 2000 levels")));
    QVERIFY(!manager.save(false));
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.at(0).at(0).toString().contains(QLatin1String("2000")), qPrintable(errors.at(0).at(0).toString()));
    QCOMPARE(readFile(m_path), atLimit);
    // Shows that the save at the limit really wrote something; otherwise the comparison above
    // could hold with a file that had never changed.
    QVERIFY(saved != atLimit);
}

void tst_HostileFiles::entities_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title"); // empty: refused

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    QTest::newRow("an ordinary entity")
        << head + "<!DOCTYPE xbel [<!ENTITY co \"Company\">]>\n<xbel><bookmark href=\"https://co.example/\"><title>&co; site</title></bookmark></xbel>\n"
        << QStringLiteral("Company site");
    QTest::newRow("entities of entities, and in attributes")
        << head + "<!DOCTYPE xbel [<!ENTITY co \"Company\"><!ENTITY full \"&co; &amp; Sons\"><!ENTITY host \"co.example\">]>\n"
                  "<xbel><bookmark href=\"https://&host;/\"><title>&full;</title></bookmark></xbel>\n"
        << QStringLiteral("Company & Sons");
    // 10 levels of 10 references: 10 GB expanded.
    QByteArray laughs = head + "<!DOCTYPE xbel [<!ENTITY l0 \"lol\">";
    // Every entity refers ten times to the one before: l1 is 30 characters long, l2 is 300, and l9
    // stands for a billion copies of "lol", from a file of well under a few kilobytes.
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" + ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]>\n<xbel><bookmark href=\"https://l.example/\"><title>&l9;</title></bookmark></xbel>\n";
    QTest::newRow("nested amplification") << laughs << QString();
}

// Declared entities are read when they expand within the limit; above it the
// file is refused, and the log says why.
void tst_HostileFiles::entities()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QVERIFY(writeFile(m_path, content));
    if (title.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : refused .*Entity expansion refused")));
        ignoreLoadWarnings(2);
        VelBookmarkManager manager(m_path);
        QVERIFY(manager.root().first().isNull());
        // The copy set aside has the original bytes, with the references unexpanded.
        QCOMPARE(readFile(m_path + QLatin1String(".corrupt")), content);
        return;
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    {
        // Saved and released before the second load, so the title is checked after a full round
        // trip as well as after the first reading.
        VelBookmarkManager manager(m_path);
        QCOMPARE(manager.root().first().fullText(), title);
        QVERIFY(manager.save());
    }
    VelBookmarkManager reloaded(m_path);
    QCOMPARE(reloaded.root().first().fullText(), title);
}

void tst_HostileFiles::savedFilesAreNamespaceWellFormed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("remainingError"); // what a namespace-aware parser still says

    QTest::newRow("no file") << QByteArray() << QString();
    QTest::newRow("bare root") << QByteArray("<xbel/>") << QString();
    QTest::newRow("file of another program without declarations")
        << QByteArray("<!DOCTYPE xbel>\n<xbel version=\"1.0\"><folder folded=\"no\"><title>Qt</title>"
                      "<bookmark href=\"https://qt.example/\"><title>Qt</title></bookmark></folder></xbel>")
        << QString();
    // The inner declaration covers just the metadata element. The icon added later and the
    // mime:type attribute lie outside it, so the saved file needs declarations further up.
    QTest::newRow("prefix declared only further in")
        << QByteArray("<xbel><info><metadata xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">"
                      "<bookmark:icon name=\"x\"/></metadata></info><bookmark mime:type=\"text/html\" href=\"https://a.example/\"/></xbel>")
        << QString();
    // Only prefixes the library knows can be given an address; for "other" the error remains, and
    // a warning naming it is expected.
    QTest::newRow("another program's prefix stays as it is")
        << QByteArray("<xbel><bookmark href=\"https://a.example/\" other:rank=\"1\"/></xbel>") << QStringLiteral("other");
}

// Adding a bookmark with an icon writes "bookmark:icon": whatever the file
// held, the saved file must parse for a reader that processes namespaces.
void tst_HostileFiles::savedFilesAreNamespaceWellFormed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, remainingError);
    if (!content.isNull())
        QVERIFY(writeFile(m_path, content));
    VelBookmarkManager manager(m_path);
    manager.root().addBookmark(QStringLiteral("Icon"), QUrl(QStringLiteral("https://icon.example/")), QStringLiteral("text-html"));
    // Makes sure the prefix is really in use, since the checks below would pass trivially without
    // it.
    QVERIFY(manager.internalDocument().toString().contains(QLatin1String("<bookmark:icon")));
    if (!remainingError.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("undeclared namespace prefixes.*\"%1\"").arg(remainingError)));
    QVERIFY(manager.save());

    const QByteArray saved = readFile(m_path);
    const QString error = namespaceError(saved);
    if (remainingError.isEmpty())
        QVERIFY2(error.isEmpty(), qPrintable(error + QLatin1Char('\n') + QString::fromUtf8(saved)));
    else
        QVERIFY2(error.contains(remainingError), qPrintable(error));
    QVERIFY(saved.contains("xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""));
    // Loads again as the tree that was saved (compared with attributes in
    // order: Qt's own text has them in hash order).
    VelBookmarkManager reloaded(m_path);
    QCOMPARE(VelDomWriter::toUtf8(reloaded.internalDocument(), 1), VelDomWriter::toUtf8(manager.internalDocument(), 1));

    // A copy elsewhere declares them too, and leaves the document as it was.
    if (content.isNull())
        return;
    // Puts the original bytes back and reads them again, so the copy starts from a document that
    // lacks the declarations the earlier save had to supply.
    QVERIFY(writeFile(m_path, content));
    QVERIFY(QMetaObject::invokeMethod(&manager, "slotFileChanged", Q_ARG(QString, m_path)));
    manager.root().addBookmark(QStringLiteral("Icon"), QUrl(QStringLiteral("https://icon.example/")), QStringLiteral("text-html"));
    const QString before = manager.internalDocument().toString();
    const QString copy = m_dir->filePath(QStringLiteral("copy.xml"));
    if (!remainingError.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("undeclared namespace prefixes")));
    QVERIFY(manager.saveAs(copy, false));
    // Writing a copy must not alter the tree in memory, so the declarations may appear in the copy
    // alone.
    QCOMPARE(manager.internalDocument().toString(), before);
    QCOMPARE(namespaceError(readFile(copy)).isEmpty(), remainingError.isEmpty());
}

// Supplies an application object without a GUI, whose event loop the queued notices need for
// delivery.
QTEST_GUILESS_MAIN(tst_HostileFiles)
#include "tst_hostilefiles.moc"
