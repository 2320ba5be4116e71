/*
 * Feeds the bookmark code oversized, malformed, deeply nested and externally referencing XBEL, as
 * files and as dropped data, and checks what is loaded, what is warned about and what is left on
 * disk. Helper functions build the inputs, data functions turn them into rows, and the tests write
 * them to a temporary directory, open a manager on the path and often save and read back. Expected
 * warnings are registered before the call that emits them, because Qt Test fails a test whose
 * ignored message never arrives; they are therefore assertions as well as filters. Two further
 * tests start from the API instead, building a very deep tree and titles with characters XML
 * forbids.
 */
#include "managertestutils.h"

#include "velbookmarkgrouptraverser.h"
#include "velbookmarkmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace ManagerTest;

namespace
{
// These reason texts are inserted into the expected warnings, most of which are compared as whole
// strings, so a change of wording, number or punctuation on either side makes the tests fail.
const auto deepReason = QStringLiteral("Elements are nested deeper than the limit of 2000 levels");
const auto entityReason = QStringLiteral("Entity expansion refused: the entity references and default attribute values would "
                                         "expand to more than 1048576 bytes (the limit is 1048576 bytes, at most 16 times the "
                                         "size of the input)");
const auto externalReason = QStringLiteral("The document type declares an external entity, which is never fetched");
const auto parameterReason = QStringLiteral("The document type declares a parameter entity, which is never read");

// One declared entity of 4,000 characters referenced 100,000 times: 504 KB
// that would expand to a title of 400 million characters.
QByteArray entityExpansion()
{
    // The title holds 100,000 references of five bytes each, about 500 KB, and the declaration
    // adds the 4,000 bytes of the entity. The size on disk is thus modest, and only expansion
    // would make it huge.
    QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel [\n<!ENTITY big \"" + QByteArray(4000, 'x')
        + "\">\n]>\n<xbel>\n<bookmark href=\"https://example.org/\"><title>";
    data += QByteArray("&big;").repeated(100000);
    data += "</title></bookmark>\n</xbel>\n";
    return data;
}

// Opens all the folders before closing any, so depth equals the number of folders: a depth of 2
// gives folder, folder, then both end tags. Each level costs 17 bytes, which makes 100,000 levels
// about 1.7 MB.
QByteArray nestedFolders(int depth)
{
    return "<xbel>" + QByteArray("<folder>").repeated(depth) + QByteArray("</folder>").repeated(depth) + "</xbel>";
}

// Puts the title in as raw bytes, with no escaping or encoding. Callers rely on this to place
// NULs, broken UTF-8 or a character reference in an otherwise well-formed file, so that the title
// alone decides the outcome.
QByteArray withTitle(const QByteArray &title)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel><bookmark href=\"https://example.org/\"><title>" + title
        + "</title></bookmark></xbel>\n";
}

// Needed wherever a path goes into a regular expression: the dot in "bookmarks.xml" would
// otherwise match any character, and other special characters in the temporary directory's name
// could change the pattern.
QString escaped(const QString &path)
{
    return QRegularExpression::escape(path);
}

// Registers the warnings that follow a failed read: one for the copy named ".corrupt" and, if
// backupLoads is true, one for loading ".bak". Call it before the manager is constructed, and pass
// true only when a backup that can be read exists, since a registered message that never comes
// fails the test.
void expectKeptAside(const QString &path, bool backupLoads)
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : unreadable file kept as \"%1\\.corrupt\"$")
                                                .arg(escaped(path))));
    if (backupLoads) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : loaded the backup \"%1\\.bak\"$")
                                                    .arg(escaped(path))));
    }
}

// Whether anything opened a file since the watch began.
class OpenWatch
{
public:
    // The path must already exist, because inotify attaches to an existing file. Opens that
    // happened earlier, such as the one that wrote the file, are not reported.
    explicit OpenWatch(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Either call can fail, for instance when the user's inotify limits are reached. A test
        // has to check isValid() first, or a watch that never worked would look like a file that
        // was never opened.
        m_valid = m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_valid; }
    // Reading takes the queued events out of the queue, so a later call reports what happened
    // after this one, as long as the events fitted in the buffer. The descriptor is non-blocking:
    // with nothing queued, read() returns -1 at once and the result is false.
    bool opened() const
    {
        char buffer[4096];
        return ::read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
    bool m_valid = false;
};

// Counts entries and exits separately, so that a walk which goes down but does not come back out
// of every folder shows up as two different totals.
class FolderCounter : public VelBookmarkGroupTraverser
{
public:
    int entered = 0;
    int left = 0;

protected:
    void visitEnter(const VelBookmarkGroup &) override { ++entered; }
    void visitLeave(const VelBookmarkGroup &) override { ++left; }
};
}

// Qt Test runs initTestCase() once before the others, and runs each test that has a matching
// "_data" function once per row. Every test makes its own temporary directory or in-memory data,
// so no test depends on the files of another.
class tst_HostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void refusedFile_data();
    void refusedFile();
    void refusedDrop_data();
    void refusedDrop();
    void externalReferences_data();
    void externalReferences();
    void deepTreeIsWalkedAndDestroyed();

    void hugeTitle();
    void damagedFile_data();
    void damagedFile();
    void controlCharactersInTitlesSurviveSaving();
};

void tst_HostileInput::initTestCase()
{
    // Sends QStandardPaths locations to test directories, so that anything looked up through them
    // stays apart from the user's real data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HostileInput::refusedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("withBackup");

    const struct {
        const char *name;
        QByteArray content;
        QString reason;
    } inputs[] = {
        {"entity expansion", entityExpansion(), entityReason},
        {"10,000 levels", nestedFolders(10000), deepReason},
        {"100,000 levels", nestedFolders(100000), deepReason},
    };
    // Each input gives two rows, so the three inputs make six: one where a good ".bak" is there to
    // fall back on and one where it is not.
    for (const auto &input : inputs) {
        QTest::addRow("%s, backup", input.name) << input.content << input.reason << true;
        QTest::addRow("%s, no backup", input.name) << input.content << input.reason << false;
    }
}

// Refused before parsing, so in no time: kept aside, the backup loaded when
// there is one, and neither copy replaced by a later save.
void tst_HostileInput::refusedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(bool, withBackup);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, content));
    if (withBackup)
        QVERIFY(writeFile(path + QLatin1String(".bak"), sampleXbel()));

    // The plain string form of ignoreMessage() needs the full text to match, unlike the patterns
    // used in expectKeptAside().
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmarkManager::parse : refused \"%1\": \"%2\"").arg(path, reason)));
    expectKeptAside(path, withBackup);
    // With no backup to load, the manager goes on to an empty default document and says so. The
    // two spaces before the path are part of the message and must stay.
    if (!withBackup) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("VelBookmarkManager::parse : main tag is missing, creating default  \"%1\"").arg(path)));
    }
    VelBookmarkManager manager(path);
    // "/1/2/0" is an address made of child positions, and "A2" is the title the sample has there.
    // Finding it proves that the backup was loaded, while a null first child proves that the
    // collection is empty.
    if (withBackup)
        QCOMPARE(manager.findByAddress(QStringLiteral("/1/2/0")).fullText(), QStringLiteral("A2"));
    else
        QVERIFY(manager.root().first().isNull());
    QVERIFY(readFile(path + QLatin1String(".corrupt")) == content);

    // Changes the collection so that the save has something new to write, which the last check
    // then looks for in the main file.
    manager.root().createNewFolder(QStringLiteral("After"));
    QVERIFY(manager.save(false));
    // A save normally copies the previous main file to ".bak", as damagedFile() shows for a
    // readable one. After a refusal that must not happen: the good backup has to stay as it was,
    // and without one no ".bak" may appear, since it could only hold the refused content.
    if (withBackup)
        QCOMPARE(readFile(path + QLatin1String(".bak")), sampleXbel());
    else
        QVERIFY(!QFile::exists(path + QLatin1String(".bak")));
    QVERIFY(readFile(path + QLatin1String(".corrupt")) == content);
    QVERIFY(readFile(path).contains("<title>After</title>"));
}

void tst_HostileInput::refusedDrop_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    QTest::newRow("entity expansion") << entityExpansion() << entityReason;
    QTest::newRow("10,000 levels") << nestedFolders(10000) << deepReason;
    QTest::newRow("100,000 levels") << nestedFolders(100000) << deepReason;
}

// Dropped data decodes to nothing; the URLs that come with it are not used
// in its place.
void tst_HostileInput::refusedDrop()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    QMimeData data;
    // The URL makes the check mean something: if the refused XBEL were passed over in favour of
    // the URL list, the result would hold one bookmark instead of none.
    data.setUrls({QUrl(QStringLiteral("https://example.org/"))});
    data.setData(QStringLiteral("application/x-xbel"), content);
    QDomDocument doc;
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmark::List::fromMimeData: refused the dropped bookmarks: \"%1\"").arg(reason)));
    QVERIFY(VelBookmark::List::fromMimeData(&data, doc).isEmpty());
}

void tst_HostileInput::externalReferences_data()
{
    QTest::addColumn<QByteArray>("content"); // MARKER: the marker file's path, PORT: a listening port
    QTest::addColumn<QString>("reason"); // empty: read
    QTest::addColumn<bool>("dropped");

    // The two bodies differ only in the "&ext;" after the T. The declared entity is really used
    // there, so a reader that resolved it would put the marker's text or a server's reply into the
    // title.
    const QByteArray body = "<xbel><bookmark href=\"https://example.org/\"><title>T</title></bookmark></xbel>";
    const QByteArray entityBody = "<xbel><bookmark href=\"https://example.org/\"><title>T&ext;</title></bookmark></xbel>";
    const struct {
        const char *name;
        QByteArray content;
        QString reason;
    } inputs[] = {
        {"system id: file", "<!DOCTYPE xbel SYSTEM \"file://MARKER\">" + body, QString()},
        {"system id: relative", "<!DOCTYPE xbel SYSTEM \"marker.dtd\">" + body, QString()},
        {"system id: url", "<!DOCTYPE xbel SYSTEM \"http://127.0.0.1:PORT/xbel.dtd\">" + body, QString()},
        {"public id", "<!DOCTYPE xbel PUBLIC \"-//VEL//DTD XBEL//EN\" \"http://127.0.0.1:PORT/xbel.dtd\">" + body, QString()},
        {"system id and internal subset", "<!DOCTYPE xbel SYSTEM \"file://MARKER\" [<!ELEMENT xbel ANY>]>" + body, QString()},
        {"external entity: file", "<!DOCTYPE xbel [<!ENTITY ext SYSTEM \"file://MARKER\">]>" + entityBody, externalReason},
        {"external entity: url", "<!DOCTYPE xbel [<!ENTITY ext SYSTEM \"http://127.0.0.1:PORT/e\">]>" + entityBody, externalReason},
        {"external parameter entity", "<!DOCTYPE xbel [<!ENTITY % ext SYSTEM \"http://127.0.0.1:PORT/p\"> %ext;]>" + body,
         parameterReason},
    };
    // Every input is tried by both ways in, because a file goes through the manager and a drop
    // goes through fromMimeData(), each with its own warning.
    for (const auto &input : inputs) {
        QTest::addRow("%s, file", input.name) << input.content << input.reason << false;
        QTest::addRow("%s, dropped", input.name) << input.content << input.reason << true;
    }
}

// A document type or entity that points elsewhere is never followed: the
// file it names is not opened, the address it names is not contacted.
void tst_HostileInput::externalReferences()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(bool, dropped);
    // An empty reason stands for input that must be read. The rows that merely name an external
    // document type are accepted and yield the title "T", whereas those that declare an external
    // or parameter entity are refused.
    const bool refused = !reason.isEmpty();

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QByteArray marker = "SECRET-MARKER-TEXT";
    const QString markerPath = dir.filePath(QStringLiteral("marker.dtd"));
    QVERIFY(writeFile(markerPath, marker));
    QTcpServer server;
    // No port is given, so the system picks a free one, which is put into the content below.
    // Listening has to start before serverPort() has a usable value.
    QVERIFY2(server.listen(QHostAddress::LocalHost), qPrintable(server.errorString()));
    content.replace("MARKER", QFile::encodeName(markerPath));
    content.replace("PORT", QByteArray::number(server.serverPort()));

    // Must come after the marker is written, since writing it opens the file and would be counted,
    // and before the content is parsed.
    const OpenWatch watch(markerPath);
    QVERIFY(watch.isValid());
    QStringList titles;
    if (dropped) {
        QMimeData data;
        data.setData(QStringLiteral("application/x-xbel"), content);
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("VelBookmark::List::fromMimeData: refused the dropped bookmarks: \"%1\"").arg(reason)));
        QDomDocument doc;
        const VelBookmark::List list = VelBookmark::List::fromMimeData(&data, doc);
        QCOMPARE(list.isEmpty(), refused);
        for (const VelBookmark &bookmark : list)
            titles.append(bookmark.fullText());
    } else {
        const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
        QVERIFY(writeFile(path, content));
        if (refused) {
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("VelBookmarkManager::parse : refused \"%1\": \"%2\"").arg(path, reason)));
            // No backup is written in this test, so only the ".corrupt" message is expected,
            // followed by the one about the default document.
            expectKeptAside(path, false);
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("VelBookmarkManager::parse : main tag is missing, creating default  \"%1\"").arg(path)));
        }
        VelBookmarkManager manager(path);
        QCOMPARE(manager.root().first().isNull(), refused);
        if (!refused)
            titles.append(manager.root().first().fullText());
        // Looks through the whole document, not just the title, in case the marker's text was
        // pulled in somewhere else.
        QVERIFY(!manager.internalDocument().toString().contains(QLatin1String(marker)));
    }
    if (!refused)
        QCOMPARE(titles, QStringList{QStringLiteral("T")});

    QVERIFY(!watch.opened());
    // A wait of 0 ms only asks whether a connection is already pending, so the passing case costs
    // no time.
    QVERIFY(!server.waitForNewConnection(0));

    // Both would have told.
    QVERIFY(readFile(markerPath) == marker);
    // Checks the detectors themselves. The earlier opened() found nothing, so this one can only be
    // true because of the readFile() just above; the connection below does the same for the
    // server. Without this, a broken watch or listener would let the test pass for the wrong
    // reason.
    QVERIFY(watch.opened());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(server.waitForNewConnection(5000));
}

// A tree deeper than any file may be is still walked and destroyed safely
// when a program builds it itself.
void tst_HostileInput::deepTreeIsWalkedAndDestroyed()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Fifty times the 2000 levels allowed in a file. Code that recursed once per level would be
    // likely to run out of stack here.
    const int depth = 100000;
    {
        // The inner block matters: the manager, the document and the element handles all go out of
        // scope at its end, so the destruction of the deep tree is part of the test. The directory
        // is declared outside it and outlives them.
        VelBookmarkManager manager(dir.filePath(QStringLiteral("bookmarks.xml")));
        QDomDocument doc = manager.internalDocument();
        // Built from the inside out: appending below a deep folder costs a
        // walk up to the root each time.
        QDomElement innermost = doc.createElement(QStringLiteral("folder"));
        // Only the deepest folder is marked as the toolbar, so manager.toolbar() has to search all
        // the way down to find it.
        innermost.setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
        QDomElement outer = innermost;
        // Starts at 1 because the innermost folder is the first level: 99,999 wrappers around it
        // make 100,000.
        for (int i = 1; i < depth; ++i) {
            QDomElement folder = doc.createElement(QStringLiteral("folder"));
            folder.appendChild(outer);
            outer = folder;
        }
        // Joins the finished chain to the document in a single step, as the first and only child
        // of the root if the collection starts empty.
        manager.root().internalElement().appendChild(outer);

        QCOMPARE(manager.toolbar().internalElement(), innermost);
        const QString address = VelBookmark(innermost).address();
        // An address has one slash per level, as "/1/2/0" has three, so the slashes must add up to
        // the depth. Looking the address up again then checks the way back from text to element.
        QCOMPARE(address.count(QLatin1Char('/')), depth);
        QCOMPARE(manager.findByAddress(address).internalElement(), innermost);
        FolderCounter counter;
        counter.traverse(manager.root());
        // The root passed to traverse() is not counted itself; only the folders below it are, so
        // both totals equal the depth.
        QCOMPARE(counter.entered, depth);
        QCOMPARE(counter.left, depth);
    }
}

void tst_HostileInput::hugeTitle()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    // The unit is 12 bytes but 11 characters, as the last one takes two bytes in UTF-8. 10485760 /
    // 12 rounds down to 873,813 repeats, or 10,485,756 bytes, just under 10 MiB. There are no
    // entities in it, so size alone must not get it refused.
    const QByteArray title = QByteArray("0123456789\xc3\xa9").repeated(10 * 1024 * 1024 / 12);
    QVERIFY(writeFile(path, withTitle(title)));

    // Turns any warning from here on into a failure, so a refusal or a fallback to another file
    // cannot go unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager manager(path);
    QVERIFY(manager.root().first().fullText().toUtf8() == title);
    QVERIFY(manager.save(false));
    VelBookmarkManager reread(path);
    QVERIFY(reread.root().first().fullText().toUtf8() == title);
    // The save moved the original file's content into ".bak". Comparing sizes is enough to notice
    // a cut copy and keeps a failure message short.
    QCOMPARE(readFile(path + QLatin1String(".bak")).size(), withTitle(title).size());
}

void tst_HostileInput::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");

    const QByteArray sample = sampleXbel();
    QTest::newRow("truncated") << sample.left(sample.size() / 2) << "unreadable";
    // Adding 4 to the position keeps "<sep", so the data ends in the middle of a tag name rather
    // than between elements.
    QTest::newRow("truncated in a tag") << sample.left(sample.indexOf("<separator") + 4) << "unreadable";
    QTest::newRow("not xml") << QByteArray("my bookmarks\nhttps://example.org/\n") << "unreadable";
    // The length is given because the literal contains NUL bytes; without it the array would end
    // at the first of them, after 8 bytes.
    QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The fixed seed yields the same 4,096 bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 4096; ++i)
        binary.append(char(random.bounded(256)));
    QTest::newRow("binary") << binary << "unreadable";
    QTest::newRow("nul byte") << withTitle(QByteArray("a\0b", 3)) << "unreadable";
    // The literal is split because "b" is also a hexadecimal digit: written as one, "\x01b" would
    // be read as a single escape. The same holds for the other split titles below.
    QTest::newRow("control character") << withTitle("a\x01" "b") << "unreadable";
    QTest::newRow("escape character") << withTitle("a\x1b[31mb") << "unreadable";
    QTest::newRow("control character reference") << withTitle("a&#1;b") << "unreadable";
    QTest::newRow("invalid UTF-8") << withTitle("a\xff\xfe" "b") << "unreadable";
    QTest::newRow("overlong UTF-8") << withTitle("a\xc0\xaf" "b") << "unreadable";
    QTest::newRow("UTF-8 surrogate") << withTitle("a\xed\xa0\x80" "b") << "unreadable";
    // E2 announces a three-byte sequence, but only two bytes are given, so the "<" of the end tag
    // stands where the third should be.
    QTest::newRow("cut UTF-8 sequence") << withTitle("a\xe2\x82") << "unreadable";
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("html root") << QByteArray("<html><body><a href=\"https://example.org/\">A</a></body></html>") << "wrong root";
    QTest::newRow("capital root") << QByteArray("<XBEL><bookmark href=\"https://example.org/\"><title>A</title></bookmark></XBEL>")
                                  << "wrong root";
    // The one row that is valid: tab, carriage return and line feed are the control characters
    // below U+0020 that XML 1.0 allows.
    QTest::newRow("tab, carriage return, line feed") << withTitle("a\tb\r\nc") << "readable";
}

// Whatever the damage, the user's bookmarks stay somewhere on disk: the
// damaged file as ".corrupt", the last good one as ".bak", and a save after
// loading replaces neither.
void tst_HostileInput::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString backupPath = path + QLatin1String(".bak");
    QVERIFY(writeFile(path, content));
    QVERIFY(writeFile(backupPath, sampleXbel()));

    // The "readable" kind has no branch, as it should produce no message. For "empty", the message
    // is about a default document, not the backup, although a good backup exists.
    if (kind == QLatin1String("unreadable")) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : cannot read \"%1\": \".+\" at line \\d+, column \\d+$")
                                                    .arg(escaped(path))));
        expectKeptAside(path, true);
    } else if (kind == QLatin1String("empty")) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("VelBookmarkManager::parse : main tag is missing, creating default  \"%1\"").arg(path)));
    } else if (kind == QLatin1String("wrong root")) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : unknown main tag  \"(html|XBEL)\"$")));
    }
    // Messages registered with ignoreMessage() are matched first, so this fails the test only for
    // warnings beyond those expected for the kind.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager manager(path);
    // Taken before the save, so that the comparison below shows the save wrote exactly what was
    // loaded. The indent of 1 has to agree with the one save() uses.
    const QString loaded = manager.internalDocument().toString(1);
    QVERIFY(manager.save(false));
    QCOMPARE(QString::fromUtf8(readFile(path)), loaded);

    if (kind == QLatin1String("unreadable")) {
        QCOMPARE(manager.findByAddress(QStringLiteral("/1/2/0")).fullText(), QStringLiteral("A2"));
        QVERIFY(readFile(path + QLatin1String(".corrupt")) == content);
        QCOMPARE(readFile(backupPath), sampleXbel());
    } else if (kind == QLatin1String("empty")) {
        // An empty file counts as an empty collection rather than a damaged one: the backup is not
        // loaded and no ".corrupt" copy is made.
        QVERIFY(manager.root().first().isNull());
        QVERIFY(!QFile::exists(path + QLatin1String(".corrupt")));
        // An empty file holds nothing to back up.
        QCOMPARE(readFile(backupPath), sampleXbel());
    } else {
        // The file is the user's collection: backed up as it was and
        // written back with all it held.
        QVERIFY(!QFile::exists(path + QLatin1String(".corrupt")));
        // Covers a wrong root as well as the readable row. Here the sample that was in ".bak"
        // gives way to the previous content of the main file, byte for byte.
        QVERIFY(readFile(backupPath) == content);
        QVERIFY(loaded.contains(QLatin1String("https://example.org/")));
    }
    // XML turns the CR LF pair into a single line feed, which fullText() gives back as one space,
    // while the tab is kept: "a\tb\r\nc" becomes "a\tb c".
    if (kind == QLatin1String("readable"))
        QCOMPARE(manager.root().first().fullText(), QStringLiteral("a\tb c"));
}

// Page titles may carry control characters, which XML cannot hold: the
// saved file must still read back, with U+FFFD in their place.
void tst_HostileInput::controlCharactersInTitlesSurviveSaving()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QString withNul = QStringLiteral("c d");
    // Makes the string "c", NUL, "d", three characters long, so a title cut at the NUL would lose
    // its end and fail the comparison below.
    withNul[1] = QChar(0);
    {
        VelBookmarkManager manager(path);
        VelBookmarkGroup root = manager.root();
        root.addBookmark(QStringLiteral("First"), QUrl(QStringLiteral("https://example.org/1")), QString());
        // Mixes four characters XML 1.0 forbids (U+0001, U+001B, NUL and U+FFFF) with an accented
        // letter it allows. Each forbidden one must turn into exactly one U+FFFD, and everything
        // around it, including the "[1m" after the escape, must stay.
        VelBookmark odd = root.addBookmark(QStringLiteral("a\u0001b\u001b[1m") + withNul + QStringLiteral("\uffff\u00e9"),
                                           QUrl(QStringLiteral("https://example.org/2")), QString());
        // The tab is legal and must survive, while the vertical tab and form feed are replaced.
        // With the note and the folder title, this covers the other places where text is stored.
        odd.setDescription(QStringLiteral("tab\there\u000bvertical\u000cform feed"));
        odd.setMetaDataItem(QStringLiteral("note"), QStringLiteral("bell\u0007"));
        root.createNewFolder(QStringLiteral("Last\u0008"));
        // The second save backs up the first: both must be readable.
        QVERIFY(manager.save(false));
        QVERIFY(manager.save(false));
    }

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Both files are opened as collections in their own right. The addresses "/1" and "/2" follow
    // the order of insertion, with "First" at position 0.
    for (const QString &file : {path, path + QLatin1String(".bak")}) {
        VelBookmarkManager reread(file);
        QCOMPARE(reread.root().first().fullText(), QStringLiteral("First"));
        const VelBookmark odd = reread.findByAddress(QStringLiteral("/1"));
        QCOMPARE(odd.url(), QUrl(QStringLiteral("https://example.org/2")));
        QCOMPARE(odd.fullText(), QStringLiteral("a\ufffdb\ufffd[1mc\ufffdd\ufffd\u00e9"));
        QCOMPARE(odd.description(), QStringLiteral("tab\there\ufffdvertical\ufffdform feed"));
        QCOMPARE(odd.metaDataItem(QStringLiteral("note")), QStringLiteral("bell\ufffd"));
        QCOMPARE(reread.findByAddress(QStringLiteral("/2")).fullText(), QStringLiteral("Last\ufffd"));
        QVERIFY(!QFile::exists(file + QLatin1String(".corrupt")));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
