/*
 * Tests the demo's session apart from its menus: where the bookmark file lies, how it is seeded,
 * how save errors and read notices reach the user, and how the editor is found. The tests that
 * touch files work in a temporary directory of their own, and those that need a session build it
 * only after the files are in the state under test. Signal spies count what the manager reports
 * while the message boxes show what the user sees, so a test can tell a repeated report from a
 * repeated box.
 */
#include "demotesthelpers.h"
#include "veldemopage.h"

#include <VelBookmarks/velbookmarkgroup.h>
#include <VelBookmarks/velbookmarkmanager.h>
#include <VelBookmarks/velbookmarkmenu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

class tst_VelDemoSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void defaultFileIsSharedWithTheEditor();
    void seedWritesTheSampleCollection();
    void seedKeepsAnExistingFile();
    void saveErrorShownOncePerSession();
    void failedAddIsNotConfirmed();
    void noticeShownInTheWindow();
    void editorBesideTheProgramIsFound();
};

void tst_VelDemoSession::initTestCase()
{
    // In test mode QStandardPaths answers with locations set apart for tests, so a run does not
    // touch the bookmarks of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-demo"));
    QCoreApplication::setOrganizationName(QString());
}

void tst_VelDemoSession::defaultFileIsSharedWithTheEditor()
{
    // The editor opens the same file when it is given none.
    QCOMPARE(VelDemoSession::defaultBookmarksFile(),
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                 + QStringLiteral("/velbookmarks-demo/bookmarks.xml"));
}

// Visits every item once and counts the kinds the sample must show off.
static void countItems(const VelBookmarkGroup &folder, int depth, int &maxDepth, int &separators, int &descriptions)
{
    // The counters are references shared by the whole recursion, while depth is passed by value
    // and so falls back when a folder is done. The maximum is taken on entry, so an empty folder
    // counts too.
    maxDepth = qMax(maxDepth, depth);
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        separators += item.isSeparator() ? 1 : 0;
        // Asked of folders and separators as well as bookmarks, as it comes before the check for a
        // group.
        descriptions += item.description().isEmpty() ? 0 : 1;
        if (item.isGroup()) {
            countItems(item.toGroup(), depth + 1, maxDepth, separators, descriptions);
        }
    }
}

void tst_VelDemoSession::seedWritesTheSampleCollection()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Neither "new" nor "folder" exists yet, so seed() has to create the whole path.
    const QString file = dir.filePath(QStringLiteral("new/folder/bookmarks.xml"));
    QVERIFY(VelDemoSession::seed(file));
    QVERIFY(QFileInfo(file).isWritable());

    VelBookmarkManager manager(file);
    const VelBookmarkGroup toolbar = manager.toolbar();
    QVERIFY(toolbar.hasParent()); // a folder of its own, not the root
    QCOMPARE(toolbar.fullText(), QStringLiteral("Bookmarks Toolbar"));
    QVERIFY(!toolbar.first().isNull());
    int depth = 0;
    int separators = 0;
    int descriptions = 0;
    // The root is depth 0 and a folder directly in it depth 1, so the 2 asked for below needs a
    // folder inside a folder.
    countItems(manager.root(), 0, depth, separators, descriptions);
    QVERIFY(depth >= 2);
    QVERIFY(separators >= 2);
    QVERIFY(descriptions >= 3);
    // It stays editable: the first save goes through.
    QVERIFY(manager.save());
}

void tst_VelDemoSession::seedKeepsAnExistingFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    {
        // The inner scope closes the file, which flushes the text to disk before seed() looks at
        // the path.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("<xbel/>");
    }
    // False here means that a file was already there and was left alone; the bytes compared below
    // prove the second part.
    QVERIFY(!VelDemoSession::seed(file));
    QFile existing(file);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("<xbel/>"));
}

static int visibleMessageBoxes()
{
    // Counts over the whole application and not through the session, so a second box that the
    // session no longer points to would be found as well. Hidden boxes do not count.
    int count = 0;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (const QWidget *widget : widgets) {
        count += qobject_cast<const QMessageBox *>(widget) && widget->isVisible() ? 1 : 0;
    }
    return count;
}

void tst_VelDemoSession::saveErrorShownOncePerSession()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Below a regular file: no save can succeed.
    QFile blocker(dir.filePath(QStringLiteral("afile")));
    // An empty regular file where the bookmark path needs a directory: "afile/bookmarks.xml" can
    // be neither created nor replaced.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    VelDemoSession session(dir.filePath(QStringLiteral("afile/bookmarks.xml")));
    VelDemoWindow *window = session.newWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy errors(session.manager(), &VelBookmarkManager::error);
    const QRegularExpression saveFailure(QStringLiteral("^Unable to save bookmarks in "));
    // One expected message for each of the three adds below. Each call covers a single message,
    // and one that never arrives fails the test.
    for (int i = 0; i < 3; ++i) {
        QTest::ignoreMessage(QtCriticalMsg, saveFailure);
    }

    QAction *add = window->bookmarkMenu()->addBookmarkAction();
    add->trigger();
    // The error signal is compared at once because it is sent during trigger(); the box is waited
    // for, as it may come later.
    QCOMPARE(errors.size(), 1);
    QTRY_VERIFY(session.errorBox() && session.errorBox()->isVisible());
    QCOMPARE(session.errorBox()->text(), errors.at(0).at(0).toString());
    add->trigger();
    // The second failure is signalled again but must not open a second box.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(visibleMessageBoxes(), 1);

    // Closed, it stays closed for the rest of the session.
    session.errorBox()->close();
    // Waits until the session has let go of the closed box, so that the next add meets a session
    // without one.
    QTRY_VERIFY(!session.errorBox());
    add->trigger();
    QCOMPARE(errors.size(), 3);
    QCOMPARE(visibleMessageBoxes(), 0);
}

// A file that cannot be saved any more (its folder became a regular file):
// the add by the root menu's shortcut is reported as failed, once, and not
// confirmed in the status bar.
void tst_VelDemoSession::failedAddIsNotConfirmed()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(copySample(folder + QLatin1String("/bookmarks.xml")));
    VelDemoSession session(folder + QLatin1String("/bookmarks.xml"));
    VelDemoWindow *window = session.newWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->currentPage()->load(QUrl(QStringLiteral("https://example.com/")), QStringLiteral("Example Domain"));
    // Shows that the collection is in memory before its file is taken away, so what fails later is
    // the save and not the reading.
    QVERIFY(!window->bookmarkMenu()->manager()->root().first().isNull());
    QVERIFY(QDir(folder).removeRecursively());
    // A regular file takes the folder's name. Unlike a removed write permission, this also stops a
    // user with full rights.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    QSignalSpy errors(session.manager(), &VelBookmarkManager::error);

    // A window shortcut fires only in the active window, so the key sequence has to wait for the
    // activation.
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keySequence(window, window->bookmarkMenu()->addBookmarkAction()->shortcut());
    QCOMPARE(errors.size(), 1);
    QTRY_VERIFY(session.errorBox() && session.errorBox()->isVisible());
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    // One sentence says that the message is shown once.
    const QString told = session.errorBox()->text() + QLatin1Char(' ') + session.errorBox()->informativeText();
    // Counted over both texts of the box together, so the hint may stand in either but not in
    // both.
    QCOMPARE(told.count(QLatin1String("shown")), 1);
}

// A damaged file: the backup is shown, and the user is told where the file
// went, once per reading of it.
void tst_VelDemoSession::noticeShownInTheWindow()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Breaks off inside the closing tag, so the XML parser must fail. The title is A here and B in
    // the backup, which lets the last check tell which file was read.
    damaged.write("<xbel><bookmark href=\"https://a.example/\"><title>A</tit");
    damaged.close();
    QFile backup(path + QLatin1String(".bak"));
    QVERIFY(backup.open(QIODevice::WriteOnly));
    backup.write("<xbel><bookmark href=\"https://b.example/\"><title>B</title></bookmark></xbel>");
    backup.close();

    // Three warnings are expected for one reading. The same pattern with its three alternatives is
    // registered each time, so their order does not matter.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read|kept as|loaded the backup")));
    VelDemoSession session(path);
    // Connected before the window exists, so that the notice counted below is one that comes after
    // the session was built.
    QSignalSpy notices(session.manager()->notices(), &VelBookmarkNotices::notice);
    VelDemoWindow *window = session.newWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(session.noticeBox() && session.noticeBox()->isVisible());
    QCOMPARE(notices.size(), 1);
    const QString text = session.noticeBox()->text();
    QCOMPARE(text, notices.at(0).at(0).toString());
    QVERIFY2(text.contains(QDir::toNativeSeparators(path + QLatin1String(".corrupt"))), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(path + QLatin1String(".bak"))), qPrintable(text));
    QCOMPARE(visibleMessageBoxes(), 1);
    QCOMPARE(session.manager()->root().first().fullText(), QStringLiteral("B"));

    const auto readAgain = [&]() {
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read|kept as|loaded the backup")));
        // The slot is called by name, as if the file had just changed on disk. The result tells
        // whether a slot of that name was found and called, so a renamed slot fails the test.
        return QMetaObject::invokeMethod(session.manager(), "slotFileChanged", Q_ARG(QString, path));
    };
    // Read again while the box is open: told again, not shown twice.
    QVERIFY(readAgain());
    QTRY_COMPARE(notices.size(), 2);
    QCOMPARE(notices.at(1).at(0).toString(), text);
    QCOMPARE(visibleMessageBoxes(), 1);
    // Closed, the next reading shows it again.
    session.noticeBox()->close();
    QTRY_VERIFY(!session.noticeBox());
    QVERIFY(readAgain());
    QTRY_COMPARE(notices.size(), 3);
    QTRY_VERIFY(session.noticeBox() && session.noticeBox()->isVisible());
    QCOMPARE(visibleMessageBoxes(), 1);
}

void tst_VelDemoSession::editorBesideTheProgramIsFound()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QByteArray savedPath = qgetenv("PATH");
    const QString program = QStringLiteral("veleditbookmarks");
    // With an editor already on the path, the lookup below could find that one and the result
    // would depend on the machine.
    if (!QStandardPaths::findExecutable(program).isEmpty()) {
        QSKIP("an editor is installed on the search path already");
    }

    // A folder without the editor changes nothing.
    VelDemoSession::addEditorFolderToPath(dir.path());
    QCOMPARE(qgetenv("PATH"), savedPath);

    QFile editor(dir.filePath(program));
    QVERIFY(editor.open(QIODevice::WriteOnly));
    editor.write("#!/bin/sh\nexit 0\n");
    editor.close();
    // findExecutable() passes over files without execute permission, and a file newly written by
    // QFile has none.
    QVERIFY(editor.setPermissions(editor.permissions() | QFile::ExeOwner));
    VelDemoSession::addEditorFolderToPath(dir.path());
    // The second call must not add the folder again: with "/tmp/x" and an old path of "/usr/bin"
    // the result is "/tmp/x:/usr/bin".
    VelDemoSession::addEditorFolderToPath(dir.path());
    const QByteArray path = qgetenv("PATH");
    QCOMPARE(path, QFile::encodeName(dir.path()) + ':' + savedPath);
    QCOMPARE(QStandardPaths::findExecutable(program), dir.filePath(program));

    // The root menu now offers the editor.
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(copySample(file));
    // Built only now, while the path leads to the editor, so that the menu can offer it.
    VelDemoSession session(file);
    VelDemoWindow *window = session.newWindow();
    QVERIFY(window->bookmarkMenu()->editBookmarksAction());
    QVERIFY(window->bookmarksMenu()->actions().contains(window->bookmarkMenu()->editBookmarksAction()));
    // The environment belongs to the whole process, so the old path is put back for whatever runs
    // after this.
    qputenv("PATH", savedPath);
}

// The moc output is included at the end because it needs the full class, which is defined in a
// source file and not in a header.
QTEST_MAIN(tst_VelDemoSession)
#include "tst_veldemosession.moc"
