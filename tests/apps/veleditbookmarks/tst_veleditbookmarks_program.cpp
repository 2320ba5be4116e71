/*
 * Runs the built editor as a separate process and checks its exit status, both output streams, the
 * files on disk and the JSON report it writes to the path in VELEDITBOOKMARKS_REPORT_FILE. Most
 * tests are data driven: the _data slot holds arguments with placeholders such as @file, and the
 * test slot fills a temporary directory, puts real paths in, prepares a child environment with
 * environment() and calls run(). The launcher and single-editor tests start the program by other
 * means and change this process's own environment, so cleanup() has to undo settings between rows.
 */
#include "core/io/browsertestutils.h"
#include "editortestutils.h"

#include "file/velfilereader_p.h"
#include "veleditbookmarks.h"
#include "veleditorinstance.h"
#include "velbookmarkmanager.h"
#include "velhtmlbookmarkimporter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace EditorTest;

// The built program itself: its exit status and output for the command
// lines it refuses, and what its window makes of the ones it takes, seen
// through the report it writes when asked to by the environment.
class tst_VelEditBookmarksProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void refused_data();
    void refused();
    void helpAndVersion_data();
    void helpAndVersion();
    void opens_data();
    void opens();
    void opensTheDemoFileByDefault();
    void startedByTheLauncher_data();
    void startedByTheLauncher();
    void transfers_data();
    void transfers();
    void transferFailures_data();
    void transferFailures();
    void browsers_data();
    void browsers();
    void damagedBookmarkFile_data();
    void damagedBookmarkFile();
    void undeclaredPrefixIsNotDamage_data();
    void undeclaredPrefixIsNotDamage();
    void oneEditorPerFile_data();
    void oneEditorPerFile();
    void handsTheAddressOver();

private:
    // What one finished run leaves to check. The default values double as the result of a run that
    // did not end normally, so a test sees failure without a separate flag.
    struct Run {
        // Stays -1 when the program could not start, outlived the time limit or crashed. The tests
        // expect 0, 1, 2 or a value above 0, so -1 fails whichever check is applied.
        int exitCode = -1;
        QString out;
        QString err;
    };
    static Run run(const QStringList &arguments, const QProcessEnvironment &environment);
    static QProcessEnvironment environment();
    static QJsonObject readReport(const QString &path);

    // The search path as it was before any test ran; startedByTheLauncher() puts the program's
    // directory in front of it and cleanup() writes it back.
    QByteArray m_path;
};

// Qt Test runs this once before the first test. A failure here stops the whole class, which suits
// a missing program: otherwise each row would fail with a less telling message.
void tst_VelEditBookmarksProgram::initTestCase()
{
    // Test mode redirects the standard paths of this process only. A child does not inherit it,
    // which is why tests that depend on the child's directories set variables such as
    // XDG_DATA_HOME or HOME for it.
    QStandardPaths::setTestModeEnabled(true);
    m_path = qgetenv("PATH");
    QVERIFY2(QFileInfo(QStringLiteral(VELEDITBOOKMARKS_PROGRAM)).isExecutable(), VELEDITBOOKMARKS_PROGRAM);
}

// Qt Test calls this after each data row, also after a failed one, so what a test sets with
// qputenv() does not reach the next row even when a QVERIFY returned early.
void tst_VelEditBookmarksProgram::cleanup()
{
    qputenv("PATH", m_path);
    qunsetenv("VELEDITBOOKMARKS_REPORT_FILE");
    // environment() copies this process's variables, so a value left here would send later
    // children to a runtime directory that was deleted with its QTemporaryDir.
    qunsetenv("XDG_RUNTIME_DIR");
    // The launcher test sets this name and expects it in the window title; clearing it keeps that
    // caption from reaching later tests.
    QGuiApplication::setApplicationDisplayName(QString());
}

// The common start for the children's environments. It is a copy, so a test can insert or remove
// variables for one run without touching this process.
QProcessEnvironment tst_VelEditBookmarksProgram::environment()
{
    // Taken afresh at each call, so it includes what the running test has set with qputenv() up to
    // this point.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A report has to be asked for by the test itself. With a value inherited from outside, the
    // program would write to a path no test looks at, and quit once it had done so.
    environment.remove(QStringLiteral("VELEDITBOOKMARKS_REPORT_FILE"));
    return environment;
}

// Starts the program, blocks until it ends and collects its output. Only for command lines that
// end by themselves: a window that stays open would use up the time limit and give the default
// Run. Tests that need a living editor use QProcess directly.
tst_VelEditBookmarksProgram::Run tst_VelEditBookmarksProgram::run(const QStringList &arguments,
                                                                  const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELEDITBOOKMARKS_PROGRAM), arguments);
    Run result;
    // waitForFinished() is also false when the program could not be started, so this one condition
    // covers a failed start, a hang of more than 30 seconds and, through exitStatus(), a crash.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // After kill() the process still has to be waited for; a QProcess destroyed while its
        // child runs prints a warning and blocks in its destructor.
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    // QProcess gathers both streams while it waits, so a long output does not block the child, and
    // reading them after the exit gives the complete text.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// A missing or malformed report gives an empty object, whose values read as "" and 0. Some rows
// expect just those values, so callers must also compare a field that cannot be empty, such as the
// file or the title.
QJsonObject tst_VelEditBookmarksProgram::readReport(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// Command lines the program must turn down. The message column is a fragment searched for in the
// error output, not the whole of it.
void tst_VelEditBookmarksProgram::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The unknown option stands between a valid option with its value and a file name, so correct
    // arguments on both sides must not hide it.
    QTest::newRow("unknown option") << QStringList{"--customcaption", "Host", "--frobnicate", "f.xml"}
                                    << "veleditbookmarks: Unknown option 'frobnicate'.";
    // The option is the last argument, so there is nothing left to take as its value. The next row
    // repeats this after a complete option, to show that an earlier value is not reused.
    QTest::newRow("caption without value") << QStringList{"--customcaption"}
                                           << "veleditbookmarks: Missing value after '--customcaption'.";
    QTest::newRow("address without value") << QStringList{"--customcaption", "Host", "--address"}
                                           << "veleditbookmarks: Missing value after '--address'.";
    QTest::newRow("two files") << QStringList{"a.xml", "b.xml"}
                               << "veleditbookmarks: Only one bookmark file can be given, not 2.";
    // Known to Qt once the application object has seen it, still wrong for us.
    QTest::newRow("after a Qt option") << QStringList{"-platform", "offscreen", "--bogus"}
                                       << "veleditbookmarks: Unknown option 'bogus'.";
}

// Checks that a refused line fails with the right message and a pointer to the help, and stops
// before any window exists.
void tst_VelEditBookmarksProgram::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QProcessEnvironment env = environment();
    // Were the window to open, it would report and quit: a refused line must not get there.
    env.insert(QStringLiteral("VELEDITBOOKMARKS_REPORT_FILE"), dir.filePath(QStringLiteral("report.json")));
    const Run result = run(arguments, env);
    // Greater than 0 and not merely different from 0, because run() gives -1 for a crash or a
    // hang, and neither counts as a refusal.
    QVERIFY(result.exitCode > 0);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.err.contains(QLatin1String("--help")));
    // Errors belong on standard error alone; a script that reads standard output must not take
    // them for a result.
    QVERIFY(result.out.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("report.json"))));
}

void tst_VelEditBookmarksProgram::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << "--help" << "--customcaption <caption>";
    // VEL_TEST_VERSION is joined to its neighbours as a string literal at compile time, so the
    // macro must expand to a quoted string. The newline ends the text, so a version with something
    // appended does not match.
    QTest::newRow("version") << "--version" << "veleditbookmarks " VEL_TEST_VERSION "\n";
}

// Neither needs a display: the program answers before it makes its window.
void tst_VelEditBookmarksProgram::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, output);
    QProcessEnvironment env = environment();
    // Qt aborts when a GUI application object is made for a platform plugin it cannot find. If the
    // program made one before answering, run() would return -1 and the next check would fail.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const Run result = run({option}, env);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains(output), qPrintable(result.out));
    QVERIFY(result.err.isEmpty());
}

// The fixture stores /0 and /5 as open and /0/1 as closed, so the last two show as expanded only
// where an address asks for it. A title is the file name, a dash and the caption, with "Bookmark
// Editor" standing in when none is given. --nobrowser leaves 4 columns where 6 are shown
// otherwise.
void tst_VelEditBookmarksProgram::opens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("expanded");

    // The address names bookmark delta inside the closed folder /0/1. To show it, that folder has
    // to be opened, so /0/1 joins /0 and /5 in the expanded list.
    QTest::newRow("launcher's line at an address")
        << QStringList{"--customcaption", "Test Host", "--nobrowser", "--address", "/0/1/1", "@file"}
        << "bookmarks.xml \u2014 Test Host" << 4 << "/0/1/1" << QStringList{"/0", "/0/1", "/5"};
    // Here the address is the closed folder itself, which must be both the current item and
    // expanded, not just made visible through its parent.
    QTest::newRow("browser, a folder opened at its address")
        << QStringList{"--customcaption", "Browser", "--address", "/0/1", "@file"} << "bookmarks.xml \u2014 Browser"
        << 6 << "/0/1" << QStringList{"/0", "/0/1", "/5"};
    QTest::newRow("no caption") << QStringList{"@file"} << "bookmarks.xml \u2014 Bookmark Editor" << 6 << ""
                                << QStringList{"/0", "/5"};
    // An address that leads nowhere is no error: the file opens as without an address, with no
    // current item and only the stored folders expanded.
    QTest::newRow("address of nothing") << QStringList{"--address", "/9/9", "@file"}
                                        << "bookmarks.xml \u2014 Bookmark Editor" << 6 << "" << QStringList{"/0", "/5"};
    // Qt's own option and its value must be taken out before the program counts files and looks
    // for unknown options, or this line would be refused.
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen", "--nobrowser", "@file"}
                                     << "bookmarks.xml \u2014 Bookmark Editor" << 4 << "" << QStringList{"/0", "/5"};
}

// Opens a copy of the fixture and compares the state of the window, as reported, with the row.
void tst_VelEditBookmarksProgram::opens()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    // The rows are made before the temporary directory exists, so they carry @file and the real
    // path goes in here. replaceInStrings() changes the list in place.
    arguments.replaceInStrings(QStringLiteral("@file"), file);
    const QString report = dir.filePath(QStringLiteral("report.json"));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("VELEDITBOOKMARKS_REPORT_FILE"), report);

    const Run result = run(arguments, env);
    QCOMPARE(result.exitCode, 0);
    const QJsonObject state = readReport(report);
    // Checked first because an absent report reads as empty strings and zeros, which would agree
    // with rows whose current address is "".
    QCOMPARE(state.value(QLatin1String("file")).toString(), file);
    QTEST(state.value(QLatin1String("title")).toString(), "title");
    QTEST(state.value(QLatin1String("columns")).toInt(), "columns");
    QTEST(state.value(QLatin1String("current")).toString(), "current");
    QStringList expanded;
    for (const QJsonValue &address : state.value(QLatin1String("expanded")).toArray())
        expanded.append(address.toString());
    // The lists are compared in order, so the report has to name folders from top to bottom, a
    // parent before its child: "/0", "/0/1", "/5".
    QTEST(expanded, "expanded");
    // The root shows six rows, /0 to /5: the folder Open, the separator, Echo, No location, the
    // untitled bookmark and Empty. The element of another name between them takes no row and
    // shifts no address.
    QCOMPARE(state.value(QLatin1String("rows")).toInt(), 6);
}

// With no file argument the program picks a file below the user's data directory. The test checks
// which one, and that merely showing it does not create it.
void tst_VelEditBookmarksProgram::opensTheDemoFileByDefault()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString report = dir.filePath(QStringLiteral("report.json"));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("VELEDITBOOKMARKS_REPORT_FILE"), report);
    // Moves the child's data directory into the temporary one, so the outcome does not depend on a
    // demo file the user may already have, and that file stays out of reach.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));

    const Run result = run({QStringLiteral("--customcaption"), QStringLiteral("Host")}, env);
    QCOMPARE(result.exitCode, 0);
    const QString demoFile = dir.filePath(QStringLiteral("data/velbookmarks-demo/bookmarks.xml"));
    const QJsonObject state = readReport(report);
    QCOMPARE(state.value(QLatin1String("file")).toString(), demoFile);
    // A file that does not exist yet shows as an empty tree. An empty report would give 0 as well,
    // so this check relies on the file comparison before it.
    QCOMPARE(state.value(QLatin1String("rows")).toInt(), 0);
    // Opening writes nothing; the first edit will.
    QVERIFY(!QFile::exists(demoFile));
}

// An empty address selects the launcher call without an address, and the same empty string is then
// the expected current item. Browser mode gives 6 columns and its absence 4, as --nobrowser does
// on the command line.
void tst_VelEditBookmarksProgram::startedByTheLauncher_data()
{
    QTest::addColumn<bool>("browserMode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("columns");
    QTest::newRow("menu's edit command") << true << "" << 6;
    QTest::newRow("context menu's folder command") << false << "/0/1" << 4;
}

// A host's edit command finds the built program on the search path, as a
// host of the build tree or of an installation does.
void tst_VelEditBookmarksProgram::startedByTheLauncher()
{
    QFETCH(bool, browserMode);
    QFETCH(QString, address);
    QFETCH(int, columns);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    const QString report = dir.filePath(QStringLiteral("report.json"));
    // The launcher calls take no environment, so the settings for the program go into this
    // process, from which the child inherits them. cleanup() removes the report path again.
    qputenv("VELEDITBOOKMARKS_REPORT_FILE", QFile::encodeName(report));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The build directory goes in front of the saved path, so the program just built is found
    // before an installed one of the same name.
    qputenv("PATH", QFile::encodeName(QFileInfo(QStringLiteral(VELEDITBOOKMARKS_PROGRAM)).absolutePath()) + ':' + m_path);
    // The launcher is not told a caption; the title expected below shows that it passes on the
    // display name of the host application.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Test Host"));

    VelEditBookmarks launcher;
    launcher.setBrowserMode(browserMode);
    const VelEditBookmarks::LaunchResult result =
        address.isEmpty() ? launcher.openForFile(file) : launcher.openForFileAtAddress(file, address);
    QVERIFY2(result.started, qPrintable(result.errorText));

    // The test holds no handle on the started process, so the appearance of the report is the sign
    // that the window came up. It is polled for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), 30000);
    const QJsonObject state = readReport(report);
    QCOMPARE(state.value(QLatin1String("title")).toString(), QStringLiteral("bookmarks.xml \u2014 Test Host"));
    QCOMPARE(state.value(QLatin1String("file")).toString(), file);
    QCOMPARE(state.value(QLatin1String("current")).toString(), address);
    QCOMPARE(state.value(QLatin1String("columns")).toInt(), columns);
}

// Each row gives the HTML to import, the expected status and both complete outputs, and the
// outline of the bookmark file afterwards. An empty html column marks an export, where the outline
// must stay that of the fixture.
void tst_VelEditBookmarksProgram::transfers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("result");

    const QString tree = QLatin1String(fixtureOutline);
    const QByteArray cut = QByteArray(htmlFixture).left(QByteArray(htmlFixture).indexOf("<HR>"));
    // The counts cover what the file contained, not the folder made to hold it: News is the one
    // folder, while "Browser Bookmarks" is named only in the first line.
    QTest::newRow("import") << QStringList{"--import-html", "@html", "@file"} << QByteArray(htmlFixture) << 0
                            << "Imported @html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 2\n"
                               "Separators: 1\nDuplicates skipped: 0\n"
                            << "" << tree + ",Browser Bookmarks[News[News site],-,Alpha again]";
    // "Alpha again" has the location of the fixture's /0/0, so it is skipped although its title
    // differs: one bookmark remains and one duplicate is counted. The separator is kept.
    QTest::newRow("import without duplicates")
        << QStringList{"--import-html", "@html", "--skip-duplicates", "@file"} << QByteArray(htmlFixture) << 0
        << "Imported @html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 1\nSeparators: 1\n"
           "Duplicates skipped: 1\n"
        << "" << tree + ",Browser Bookmarks[News[News site],-]";
    // Everything already there: nothing made, not even a folder, and the file left as it was.
    QTest::newRow("import without duplicates of nothing new")
        << QStringList{"--import-html", "@html", "--skip-duplicates", "@file"}
        << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<H1>Again</H1>\n<DL><p>\n<DT><H3>Old</H3>\n<DL><p>\n"
                      "<DT><A HREF=\"https://alpha.example/\">Alpha again</A>\n</DL><p>\n</DL><p>\n")
        << 0 << "There was nothing to import from @html; nothing was added.\nDuplicates skipped: 1\n" << "" << tree;
    // What was read is kept and saved; the status tells the script.
    QTest::newRow("import of a file cut short")
        << QStringList{"--import-html", "@html", "@file"} << cut << 2
        << "Imported @html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 1\nSeparators: 0\n"
           "Duplicates skipped: 0\n"
        << "veleditbookmarks: The file ends at line 11 before all of its folders are closed; it may be cut short. "
           "The bookmarks read before that have been imported.\n"
        << tree + ",Browser Bookmarks[News[News site]]";
    // An unknown character set is a remark and not a failure: the status stays 0 and the line goes
    // to standard output with the summary, unlike the message about the file cut short.
    QTest::newRow("import in a charset no decoder knows")
        << QStringList{"--import-html", "@html", "@file"}
        << QByteArray(htmlFixture).replace("charset=UTF-8", "charset=x-no-such-set") << 0
        << "Imported @html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 2\n"
           "Separators: 1\nDuplicates skipped: 0\nUnknown character set \"x-no-such-set\": the file was read as UTF-8.\n"
        << "" << tree + ",Browser Bookmarks[News[News site],-,Alpha again]";
    // The folders are Open, Closed and Empty. The seven bookmarks are Alpha, Charlie, delta,
    // Bravo, Echo, No location and the untitled one, so a missing location or title does not keep
    // an item out of the export.
    QTest::newRow("export") << QStringList{"--export-html", "@html", "@file"} << QByteArray() << 0
                            << "Exported the bookmarks to @html.\nFolders: 3\nBookmarks: 7\nSeparators: 1\n" << ""
                            << tree;
    // A Qt option makes the program create an application object even for a transfer, so
    // transfers() leaves this row its usable platform instead of the invalid one.
    QTest::newRow("export with Qt's own option")
        << QStringList{"-platform", "offscreen", "--export-html", "@html", "@file"} << QByteArray() << 0
        << "Exported the bookmarks to @html.\nFolders: 3\nBookmarks: 7\nSeparators: 1\n" << "" << tree;
}

// Scripts: no window, no display, the summary on standard output and the
// bookmark file or the browser's file written.
void tst_VelEditBookmarksProgram::transfers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, html);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, result);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    const QString htmlFile = dir.filePath(QStringLiteral("bookmarks.html"));
    // An export must create this file itself, so none is put there beforehand; otherwise the later
    // look at its content could pass on old data.
    if (!html.isEmpty())
        QVERIFY(writeFile(htmlFile, html));
    arguments.replaceInStrings(QStringLiteral("@file"), file);
    arguments.replaceInStrings(QStringLiteral("@html"), htmlFile);
    QProcessEnvironment env = environment();
    if (!arguments.contains(QLatin1String("-platform")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    // The application object of Qt's options wants one, or it warns; the temporary folder is private.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    // A report is requested although none is wanted: were a window to open, it would write one, so
    // its absence after the run shows that no window was made.
    const QString report = dir.filePath(QStringLiteral("report.json"));
    env.insert(QStringLiteral("VELEDITBOOKMARKS_REPORT_FILE"), report);

    // The local variable hides the member function of the same name already in its own
    // initializer, so the call needs "this->".
    const Run run = this->run(arguments, env);
    QTEST(run.exitCode, "exitCode");
    // The whole text is compared, not a fragment, because scripts may depend on this summary. A
    // new or reworded line in the program has to be repeated in the rows.
    QCOMPARE(run.out, out.replace(QLatin1String("@html"), htmlFile));
    QCOMPARE(run.err, err);
    QVERIFY(!QFile::exists(report));

    // Read back from disk by a new manager, so the check covers what was saved and not what the
    // program held in memory.
    const VelBookmarkManager saved(file);
    QCOMPARE(outline(saved.root()), result);
    if (html.isEmpty()) {
        // The browser's file holds the whole tree.
        QVERIFY(readFile(htmlFile).startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
        QTemporaryDir other;
        QVERIFY2(other.isValid(), qPrintable(other.errorString()));
        // The file does not exist, so the tree starts empty and the outline below consists of
        // nothing but imported items.
        VelBookmarkManager fresh(other.filePath(QStringLiteral("fresh.xml")));
        VelHtmlBookmarkImporter importer;
        // IntoFolder puts the items straight into the root, without the extra folder a command
        // line import makes, so the outline can be compared with the exported tree. In it the
        // untitled bookmark is the empty name between two commas, in "No location,,Empty[]", and
        // only that spot changes on the way through HTML.
        QVERIFY2(importer.importFile(htmlFile, fresh.root(), VelHtmlBookmarkImporter::IntoFolder),
                 qPrintable(importer.errorString()));
        // The untitled bookmark is written with its URL as link text.
        QCOMPARE(outline(fresh.root()), result.replace(QLatin1String(",,"), QLatin1String(",https://untitled.example/,")));
    }
}

// Transfers that must fail with status 1. Messages that go on with a system error text are cut
// before it, since that part depends on the platform and the language.
void tst_VelEditBookmarksProgram::transferFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("import of a missing file") << QStringList{"--import-html", "@dir/missing.html", "@file"}
                                              << "veleditbookmarks: Could not open @dir/missing.html: ";
    QTest::newRow("import of a binary file") << QStringList{"--import-html", "@dir/binary.html", "@file"}
                                             << "veleditbookmarks: Reading stopped at line 1, column 1:";
    QTest::newRow("import of an empty file") << QStringList{"--import-html", "@dir/empty.html", "@file"}
                                             << "veleditbookmarks: This is not a bookmark file:";
    // One tag of the format alone is not enough for a file to count as a bookmark file; without
    // this row, nearly any HTML might be taken as an empty import.
    QTest::newRow("import of a lone <DT>") << QStringList{"--import-html", "@dir/dt.html", "@file"}
                                           << "veleditbookmarks: This is not a bookmark file:";
    QTest::newRow("import into a bookmark file that is a folder")
        << QStringList{"--import-html", "@html", "@dir/folder"}
        << "veleditbookmarks: Could not read the bookmark file @dir/folder: it is a folder";
    // "afile" is a regular file, so nothing can be created beneath it. This fails for root as
    // well, which a directory without write permission would not.
    QTest::newRow("import into an unwritable place") << QStringList{"--import-html", "@html", "@dir/afile/bookmarks.xml"}
                                                     << "veleditbookmarks: Unable to save bookmarks in @dir/afile/bookmarks.xml.";
    // For an export a missing bookmark file is an error, while the editor window takes it as an
    // empty tree.
    QTest::newRow("export of a missing bookmark file") << QStringList{"--export-html", "@dir/out.html", "@dir/missing.xml"}
                                                       << "veleditbookmarks: There is no bookmark file at @dir/missing.xml.";
    QTest::newRow("export to an unwritable place") << QStringList{"--export-html", "@dir/afile/out.html", "@file"}
                                                   << "veleditbookmarks: Could not write @dir/afile/out.html: ";
    QTest::newRow("import without the bookmark file")
        << QStringList{"--import-html", "@html"} << "veleditbookmarks: --import-html needs the bookmark file";

    // Never read, so nothing hangs or fills the memory.
    QTest::newRow("import of a pipe") << QStringList{"--import-html", "@dir/pipe", "@file"}
                                      << "veleditbookmarks: Could not open @dir/pipe: it is not a regular file.";
    // /dev/zero never reports an end, so reading until the end would not return. The type has to
    // be checked before the first read.
    QTest::newRow("import of a device") << QStringList{"--import-html", "/dev/zero", "@file"}
                                        << "veleditbookmarks: Could not open /dev/zero: it is not a regular file.";
    QTest::newRow("import of an oversized file")
        << QStringList{"--import-html", "@dir/huge", "@file"}
        << "veleditbookmarks: Could not open @dir/huge: it is larger than @limit MiB, the most that is read.";
    QTest::newRow("import into a pipe") << QStringList{"--import-html", "@html", "@dir/pipe"}
                                        << "veleditbookmarks: Could not read the bookmark file @dir/pipe: it is not a regular file";
    // The link itself has an ordinary name in the directory, so the check must look at what the
    // link leads to.
    QTest::newRow("import into a link to a device")
        << QStringList{"--import-html", "@html", "@dir/zero"}
        << "veleditbookmarks: Could not read the bookmark file @dir/zero: it is not a regular file";
    QTest::newRow("import into an oversized file")
        << QStringList{"--import-html", "@html", "@dir/huge"}
        << "veleditbookmarks: Could not read the bookmark file @dir/huge: it is larger than @limit MiB";
    // The same check on the export's source. Opening a pipe that nobody writes to blocks, so a
    // program that just opened it would run into the time limit of run().
    QTest::newRow("export of a pipe") << QStringList{"--export-html", "@dir/out.html", "@dir/pipe"}
                                      << "veleditbookmarks: Could not read the bookmark file @dir/pipe: it is not a regular file";
}

// A clear message and a failure status; nothing written anywhere.
void tst_VelEditBookmarksProgram::transferFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    const QString htmlFile = dir.filePath(QStringLiteral("bookmarks.html"));
    QVERIFY(writeFile(htmlFile, htmlFixture));
    // The length is given because the data starts with a NUL: taken as a C string, the array would
    // be empty and the row would test the empty file again.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("binary.html")), QByteArray("\0\x01<DL><p>", 7)));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("empty.html")), QByteArray()));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("dt.html")), QByteArray("<DT>\n")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("afile")), "not a folder"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // mkfifo() returns 0 on success. The pipe gets no writer at any time, so a plain blocking open
    // of it for reading would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero"))));
    {
        // Sparse: no disk space taken.
        QFile huge(dir.filePath(QStringLiteral("huge")));
        // One byte above the limit, the smallest size that must be refused. resize() extends the
        // file without writing its content.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(VelFileReader::maxFileSize() + 1));
    }
    message.replace(QLatin1String("@dir"), dir.path());
    // The rows name the limit as @limit, so a changed maxFileSize() needs no edit there. The
    // division drops a remainder, so the text agrees only if the program rounds in the same way.
    message.replace(QLatin1String("@limit"), QString::number(VelFileReader::maxFileSize() / (1024 * 1024)));
    arguments.replaceInStrings(QStringLiteral("@file"), file);
    arguments.replaceInStrings(QStringLiteral("@html"), htmlFile);
    arguments.replaceInStrings(QStringLiteral("@dir"), dir.path());
    // Taken after all inputs are in place and compared with the same filters after the run, so a
    // leftover output, backup or hidden temporary file shows up as an extra name.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));

    // Some rows use only part of the prepared files, but all are made for each row, so one listing
    // and one set of checks serve them all.
    const Run run = this->run(arguments, env);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.err.endsWith(QLatin1Char('\n')));
    QCOMPARE(run.out, QString());
    // Compared byte by byte: an import that failed late must not even have rewritten the file with
    // the same bookmarks in another layout.
    QCOMPARE(readFile(file), QByteArray(fixture));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // entryList() does not descend into subdirectories, so the folder given as a bookmark file
    // needs its own look.
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

// A home with one Firefox and one Chromium profile.
static bool makeBrowserHome(const QString &home)
{
    // Returns false as soon as a step fails and leaves what was made so far to the caller's
    // temporary directory. The data here and the expected counts in browsers_data() belong
    // together: change one and the other must follow.
    const QDir dir(home);
    if (!dir.mkpath(QStringLiteral(".mozilla/firefox/a.default")) || !dir.mkpath(QStringLiteral(".config/chromium/Default")))
        return false;
    // IsRelative=1 makes Path count from the directory of this file, so the profile directory is
    // the a.default created above, and the database below has to go there.
    if (!writeFile(dir.filePath(QStringLiteral(".mozilla/firefox/profiles.ini")),
                   "[Profile0]\nName=default\nIsRelative=1\nPath=a.default\nDefault=1\n"))
        return false;
    const QString places = dir.filePath(QStringLiteral(".mozilla/firefox/a.default/places.sqlite"));
    // makeDatabase() hands back an error text, empty on success. In the rows added, fk 1 ties the
    // bookmark to the place with id 1, which holds its URL. The expected outline shows parent 3 as
    // "Bookmarks Toolbar".
    const QString error = BrowserTest::makeDatabase(
        places, BrowserTest::modernSchema()
                    + QStringList{QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'https://fox.example/', 'Fox')"),
                                  QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                                 " VALUES (10, 1, 1, 3, 0, 'Fox', 0, 'b10')")});
    // The Chromium store is written only if the database was made. Its inner folder Sub holds
    // nothing but a bookmark at Alpha's location, which makes the folder disappear in the import
    // that skips duplicates.
    return error.isEmpty()
        && writeFile(dir.filePath(QStringLiteral(".config/chromium/Default/Bookmarks")),
                     R"({"roots": {"bookmark_bar": {"type": "folder", "name": "Bookmarks bar", "children": [
                         {"type": "url", "name": "A", "url": "https://a.example/"},
                         {"type": "folder", "name": "Sub", "children": [
                           {"type": "url", "name": "Alpha again", "url": "https://alpha.example/"}]}]},
                       "other": {"type": "folder", "children": []}}})");
}

// As in transfers_data(), with @home for the made home folder. Where the result is the plain
// fixture outline, the bookmark file must also be unchanged to the byte.
void tst_VelEditBookmarksProgram::browsers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("result");

    const QString tree = QLatin1String(fixtureOutline);
    // One line per profile, with tabs between the identifier, the name, the counts and the path.
    // The first field is what --import-browser accepts. Chromium has the bookmarks A and "Alpha
    // again" in the folders "Bookmarks bar" and Sub, hence 2 and 2.
    QTest::newRow("list") << QStringList{"--list-browsers"} << 0
                          << "firefox:a.default\tFirefox (default)\tBookmarks: 1, folders: 1\t@home/.mozilla/firefox/a.default/places.sqlite\n"
                             "chromium:Default\tChromium (Default)\tBookmarks: 2, folders: 2\t@home/.config/chromium/Default/Bookmarks\n"
                          << "" << tree;
    QTest::newRow("import a profile")
        << QStringList{"--import-browser", "chromium:Default", "@file"} << 0
        << "Imported the bookmarks of Chromium (Default) into the folder \"Chromium (Default)\".\nFolders: 2\nBookmarks: 2\n"
           "Separators: 0\nDuplicates skipped: 0\n"
        << "" << tree + ",Chromium (Default)[Bookmarks bar[A,Sub[Alpha again]]]";
    // Skipping "Alpha again" leaves Sub empty, and a folder emptied in this way is not made: the
    // folder count falls from 2 to 1 and Sub is absent from the outline.
    QTest::newRow("import a profile without duplicates")
        << QStringList{"--import-browser", "chromium:Default", "--skip-duplicates", "@file"} << 0
        << "Imported the bookmarks of Chromium (Default) into the folder \"Chromium (Default)\".\nFolders: 1\nBookmarks: 1\n"
           "Separators: 0\nDuplicates skipped: 1\n"
        << "" << tree + ",Chromium (Default)[Bookmarks bar[A]]";
    // The store is readable, but its one bookmark lies in a folder marked as trash. That is a
    // success with nothing to do, so the status is 0 and no folder is added.
    QTest::newRow("nothing to import: all in the trash")
        << QStringList{"--import-browser", "@home/trash/Bookmarks", "@file"} << 0
        << "There was nothing to import from @home/trash/Bookmarks; nothing was added.\n" << "" << tree;
    // A store given by its path carries no profile name, so the new folder is called "Firefox
    // Bookmarks" and the message repeats the path.
    QTest::newRow("import a store file")
        << QStringList{"--import-browser", "@home/.mozilla/firefox/a.default/places.sqlite", "@file"} << 0
        << "Imported the bookmarks of @home/.mozilla/firefox/a.default/places.sqlite into the folder \"Firefox Bookmarks\".\n"
           "Folders: 1\nBookmarks: 1\nSeparators: 0\nDuplicates skipped: 0\n"
        << "" << tree + ",Firefox Bookmarks[Bookmarks Toolbar[Fox]]";
    QTest::newRow("unknown profile") << QStringList{"--import-browser", "firefox:nowhere", "@file"} << 1 << ""
                                     << "veleditbookmarks: There is no browser profile or store file firefox:nowhere; "
                                        "--list-browsers lists the profiles.\n"
                                     << tree;
    // The file exists and lies within a browser's directory, yet is no store, so the message
    // differs from that for a profile that cannot be found.
    QTest::newRow("not a store") << QStringList{"--import-browser", "@home/.mozilla/firefox/profiles.ini", "@file"} << 1 << ""
                                 << "veleditbookmarks: @home/.mozilla/firefox/profiles.ini is neither a Chromium-family "
                                    "\"Bookmarks\" file nor a Firefox \"places.sqlite\".\n"
                                 << tree;
    // The test writes {"roots": { into this file. That is 11 bytes, and the input ends there with
    // an object still open, so the error names byte 11.
    QTest::newRow("a damaged store") << QStringList{"--import-browser", "@home/broken/Bookmarks", "@file"} << 1 << ""
                                     << "veleditbookmarks: The bookmarks of @home/broken/Bookmarks are damaged and were not "
                                        "imported.\nIt is not valid JSON at byte 11: unterminated object.\n"
                                     << tree;
}

// The browsers of the home folder; the bookmark file is changed only by a whole import.
void tst_VelEditBookmarksProgram::browsers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, result);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(makeBrowserHome(home));
    QVERIFY(QDir(home).mkpath(QStringLiteral("broken")));
    QVERIFY(writeFile(QDir(home).filePath(QStringLiteral("broken/Bookmarks")), "{\"roots\": {"));
    QVERIFY(QDir(home).mkpath(QStringLiteral("trash")));
    // The bookmark sits in a folder whose meta_info marks it as trash. It is the only bookmark in
    // the store, so importing it by mistake would change the outline.
    const QByteArray trash = R"({"roots": {"other": {"type": "folder", "children": [{"type": "folder", "name": "Trash",
        "meta_info": {"Trash": "true"}, "children": [{"type": "url", "name": "Gone", "url": "https://gone.example/"}]}]}}})";
    QVERIFY(writeFile(QDir(home).filePath(QStringLiteral("trash/Bookmarks")), trash));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    arguments.replaceInStrings(QStringLiteral("@file"), file);
    arguments.replaceInStrings(QStringLiteral("@home"), home);
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    // The browsers are looked for below HOME, so the child sees the made profiles and not those of
    // the user running the tests.
    env.insert(QStringLiteral("HOME"), home);
    // Where XDG_CONFIG_HOME is set, it replaces ~/.config as the place for settings, and the made
    // Chromium profile below .config would not be found.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    const QStringList profileFiles = QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const Run run = this->run(arguments, env);
    QTEST(run.exitCode, "exitCode");
    QCOMPARE(run.out, out.replace(QLatin1String("@home"), home));
    QCOMPARE(run.err, err.replace(QLatin1String("@home"), home));
    QCOMPARE(outline(VelBookmarkManager(file).root()), result);
    // An equal outline would not reveal a rewritten file, since layout and unknown elements do not
    // show in it. So for rows that add nothing, the bytes are compared too.
    if (result == QLatin1String(fixtureOutline))
        QCOMPARE(readFile(file), QByteArray(fixture));
    // The profiles are only read.
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), profileFiles);
    QCOMPARE(QDir(home).entryList({QStringLiteral("*")}, QDir::Files, QDir::Name).size(), 0);
    // SQLite can leave -wal, -shm or -journal files beside a database it opens. Finding
    // places.sqlite alone shows that reading left none behind in the profile.
    QCOMPARE(QDir(home + QLatin1String("/.mozilla/firefox/a.default")).entryList(QDir::Files),
             QStringList{QStringLiteral("places.sqlite")});
}

// The out column is the beginning of standard output. Empty means that nothing may be printed
// there, as for the export, which reports the damage on standard error only.
void tst_VelEditBookmarksProgram::damagedBookmarkFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    const QString damaged = QStringLiteral("The bookmark file @file is damaged: ");
    QTest::newRow("export") << QStringList{"--export-html", "@dir/out.html", "@file"} << QString();
    QTest::newRow("HTML import") << QStringList{"--import-html", "@dir/in.html", "@file"} << damaged;
    QTest::newRow("browser import") << QStringList{"--import-browser", "@dir/Bookmarks", "@file"} << damaged;
}

// A file that does not parse: exit 1, a message, nothing written beside it
// (the manager would keep a ".corrupt" copy), and imports say so on standard output.
void tst_VelEditBookmarksProgram::damagedBookmarkFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    // The first 600 bytes end inside the tree, long before </xbel>, so the parser meets the end of
    // the file with elements still open.
    const QByteArray broken = QByteArray(fixture).left(600);
    QVERIFY(writeFile(file, broken));
    // A complete copy lies beside the damaged file under the .bak name. The command must still
    // fail and leave the damaged file as it is.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("bookmarks.xml.bak")), fixture));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("in.html")), htmlFixture));
    // A valid store without bookmarks, so the failure comes from the damaged target and not from
    // the source of the import.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Bookmarks")), "{\"roots\": {}}"));
    arguments.replaceInStrings(QStringLiteral("@file"), file);
    arguments.replaceInStrings(QStringLiteral("@dir"), dir.path());
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));

    const Run run = this->run(arguments, env);
    QCOMPARE(run.exitCode, 1);
    const QString message = QStringLiteral("veleditbookmarks: The bookmark file %1 is damaged: ").arg(file);
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    // The parser's own wording is left open; only the presence of a position is required, so the
    // user can find the damaged spot.
    QVERIFY2(run.err.contains(QLatin1String(" at line ")), qPrintable(run.err));
    if (out.isEmpty()) {
        QCOMPARE(run.out, QString());
    } else {
        // Only the beginning and the end are fixed, because the parser's text stands between them.
        // The two checks together still require the report to close with the promise that nothing
        // was changed.
        QVERIFY2(run.out.startsWith(out.replace(QLatin1String("@file"), file)), qPrintable(run.out));
        QVERIFY2(run.out.endsWith(QLatin1String(" Nothing was imported; the file is unchanged.\n")), qPrintable(run.out));
    }
    QCOMPARE(readFile(file), broken);
    // The same names before and after: no ".corrupt" copy, no out.html from the export and no
    // temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

void tst_VelEditBookmarksProgram::undeclaredPrefixIsNotDamage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("result");
    QTest::newRow("export") << QStringList{"--export-html", "@dir/out.html", "@file"}
                            << "Exported the bookmarks to @dir/out.html.\nFolders: 0\nBookmarks: 1\nSeparators: 0\n"
                            << "Prefixed";
    QTest::newRow("HTML import") << QStringList{"--import-html", "@dir/in.html", "@file"}
                                 << "Imported @dir/in.html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 2\n"
                                    "Separators: 1\nDuplicates skipped: 0\n"
                                 << "Prefixed,Browser Bookmarks[News[News site],-,Alpha again]";
}

// Prefixes used without a declaration are literal names to the manager,
// which loads and saves such a file; the command line takes it as well.
void tst_VelEditBookmarksProgram::undeclaredPrefixIsNotDamage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, result);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    // The prefixes "bookmark" and "tivpriv" are used on an attribute and an element without any
    // xmlns declaration. A parser that processes namespaces rejects this, so the command line's
    // check must read the names literally, as the manager does.
    QVERIFY(writeFile(file, "<xbel><bookmark href=\"https://prefixed.example/\" bookmark:icon=\"www\">"
                            "<title>Prefixed</title><info><metadata owner=\"x\"><tivpriv:visit_count>2</tivpriv:visit_count>"
                            "</metadata></info></bookmark></xbel>"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("in.html")), htmlFixture));
    arguments.replaceInStrings(QStringLiteral("@file"), file);
    arguments.replaceInStrings(QStringLiteral("@dir"), dir.path());
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());

    const Run run = this->run(arguments, env);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out.replace(QLatin1String("@dir"), dir.path()));
    // The manager sets such a copy aside when it takes a file for damaged, so its absence shows
    // that the file was loaded normally.
    QVERIFY(!QFile::exists(file + QLatin1String(".corrupt")));
    const VelBookmarkManager saved(file);
    QCOMPARE(outline(saved.root()), result);
    // The prefixed attribute must survive under the same literal name. In the import row the file
    // has been saved again, so this also covers writing it.
    QVERIFY(readFile(file).contains("bookmark:icon=\"www\""));
}

// The macro only defines main(). The slots defined after it still belong to the run, since Qt Test
// goes by the order of declaration in the class.
QTEST_MAIN(tst_VelEditBookmarksProgram)
// Two real editors: the second one on a file the first shows, however its
// path is spelt, gives way; on another file, or after the first crashed, it
// opens its own window.
void tst_VelEditBookmarksProgram::oneEditorPerFile_data()
{
    // The second column lets the first editor die before the later one starts; the third tells
    // whether the later one must leave the file to it.
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("crashFirst");
    QTest::addColumn<bool>("givesWay");
    QTest::newRow("same path") << "bookmarks.xml" << false << true;
    // The path is relative and takes a detour, so comparing names as typed would miss that it is
    // the same file. The directory "sub" has to exist for the path to resolve.
    QTest::newRow("other spelling") << "sub/../bookmarks.xml" << false << true;
    QTest::newRow("through a link") << "link.xml" << false << true;
    QTest::newRow("other file") << "other.xml" << false << false;
    // Same file, but its editor is gone. Whatever the dead process left in the runtime directory
    // must not keep a new editor from opening.
    QTest::newRow("first crashed") << "bookmarks.xml" << true << false;
}

void tst_VelEditBookmarksProgram::oneEditorPerFile()
{
    QFETCH(QString, second);
    QFETCH(bool, crashFirst);
    QFETCH(bool, givesWay);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The editors get a runtime directory of their own, so an editor the user has open cannot
    // answer and rows cannot disturb one another.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")) && QDir(dir.path()).mkpath(QStringLiteral("runtime")));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    // Qt expects a runtime directory that only its owner can enter, while mkpath() follows the
    // umask and usually lets others read it.
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("other.xml")), fixture));
    QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("link.xml"))));
    // The test asks the editors as a third one would.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(VELEDITBOOKMARKS_PROGRAM), {QStringLiteral("--nobrowser"), file});
    QVERIFY(first.waitForStarted());
    // A failing QVERIFY returns from the function at once. The guard still ends the editor then,
    // which otherwise would run on with its window open.
    auto stop = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished();
    });
    // A start alone does not mean that the editor listens yet. handOver() succeeds once an
    // instance answers for this file, so polling it keeps the later editor from being started too
    // early.
    QTRY_VERIFY_WITH_TIMEOUT(VelEditorInstance(file).handOver(false, QString()), 20000);
    if (crashFirst) {
        // kill() gives the process no chance to tidy up, which is what sets this row apart from an
        // editor closed in the usual way.
        first.kill();
        QVERIFY(first.waitForFinished());
        // Makes sure that nobody answers for the file any more; if someone did, the later editor
        // would give way and the row would test nothing.
        QVERIFY(!VelEditorInstance(file).handOver(false, QString()));
    }

    QProcess later;
    later.setProcessEnvironment(env);
    // The second path is relative to the temporary directory, and the program resolves it against
    // its working directory.
    later.setWorkingDirectory(dir.path());
    later.start(QStringLiteral(VELEDITBOOKMARKS_PROGRAM), {QStringLiteral("--nobrowser"), second});
    QVERIFY(later.waitForStarted());
    auto stopLater = qScopeGuard([&later] {
        later.kill();
        later.waitForFinished();
    });
    if (givesWay) {
        // waitForFinished() returns false for a process that has already ended, so the state is
        // asked first; a quick exit would otherwise count as a failure.
        QVERIFY(later.state() == QProcess::NotRunning || later.waitForFinished(20000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        // Giving way means that exactly one editor remains: the later one ended normally with
        // status 0, and the first must not have been closed by the request.
        QCOMPARE(first.state(), QProcess::Running);
    } else {
        // It answers for its own file, so it kept its window.
        QTRY_VERIFY_WITH_TIMEOUT(VelEditorInstance(dir.filePath(second)).handOver(false, QString()), 20000);
        // An answer alone could come from another process; that this one still runs shows that it
        // opened its own window instead of handing over.
        QCOMPARE(later.state(), QProcess::Running);
    }
}

// What the first editor is asked: to come forward at the later one's address.
void tst_VelEditBookmarksProgram::handsTheAddressOver()
{
    // Here the test itself plays the first editor, because what a real one receives cannot be seen
    // from outside.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(file, fixture));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    VelEditorInstance instance(file);
    // Listening has to begin before the program starts. Otherwise it would find nobody for the
    // file, open a window and not end by itself.
    QVERIFY(instance.listen());
    QSignalSpy asked(&instance, &VelEditorInstance::activationRequested);

    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    QProcess later;
    later.setProcessEnvironment(env);
    later.start(QStringLiteral(VELEDITBOOKMARKS_PROGRAM), {QStringLiteral("--address"), QStringLiteral("/0/1"), file});
    // This wait runs the event loop, which the instance in this process needs to take the request
    // and emit the signal. Blocking on the child first could leave both sides waiting for each
    // other.
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 20000);
    QVERIFY(later.state() == QProcess::NotRunning || later.waitForFinished(20000));
    QCOMPARE(later.exitCode(), 0);
    // The first argument reflects the mode of the later start: true here, where --nobrowser is not
    // given. The second is the address exactly as it stood on the command line.
    QCOMPARE(asked.at(0).at(0).toBool(), true);
    QCOMPARE(asked.at(0).at(1).toString(), QStringLiteral("/0/1"));
}

#include "tst_veleditbookmarks_program.moc"
