/*
 * Starts the demo as a child process and checks what a caller can see of it: the exit code, the
 * standard output and the files it leaves. Each test that runs it creates a temporary directory
 * and passes it to run() as the home, so no test depends on what another left behind. The tests
 * cover a given file, the default file, a picture that cannot be written and the options that only
 * print text.
 */
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "veldemoscreenshot.h"
#include "veldemosession.h"
#include "veltestprocesses.h"

// Runs the program as the run command does: offscreen, with --screenshot.
class tst_VelDemoMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void screenshotOnTheGivenFile();
    void firstRunSeedsTheDefaultFile();
    void unwritablePictureFails();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    // Runs the demo with its data and configuration kept in @p home, on
    // @p platform.
    static bool run(const QString &home, const QStringList &arguments, QByteArray *output, int *exitCode,
                    const QString &platform = QStringLiteral("offscreen"));
};

// Returns false when the program did not start or did not finish in time, and then leaves output
// and exitCode untouched. A crash still returns true, with exitCode -1, so callers have to compare
// the code as well.
bool tst_VelDemoMain::run(const QString &home, const QStringList &arguments, QByteArray *output, int *exitCode,
                          const QString &platform)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // With both display variables gone, the child cannot fall back on the desktop of whoever runs
    // the tests.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("HOME"), home);
    // Places the default collection under "data" in the home directory, which is where the tests
    // look for it.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    process.setProcessEnvironment(environment);
    // Keeps messages on standard error out of the output that the tests search.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(VEL_DEMO_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child is still running.
        process.waitForFinished();
        return false;
    }
    *output = process.readAllStandardOutput();
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
}

void tst_VelDemoMain::initTestCase()
{
    // A skip raised in initTestCase() makes Qt Test pass over all the test functions.
    VEL_SKIP_WITHOUT_PROCESSES();
}

void tst_VelDemoMain::screenshotOnTheGivenFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(VelDemoSession::seed(file));
    const QString picture = dir.filePath(QStringLiteral("demo.png"));
    QByteArray output;
    int exitCode = -1;
    QVERIFY(run(dir.path(), {QStringLiteral("--bookmarks"), file, QStringLiteral("--screenshot"), picture}, &output,
                &exitCode));
    QCOMPARE(exitCode, 0);
    // The output is raw bytes, so the path is encoded the way Qt encodes file names before the
    // search.
    QVERIFY2(output.contains(QFile::encodeName(picture)), output.constData());

    QImageReader reader(picture);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), VelDemoScreenshot::windowSize());
    // The given file was used: the default one was not created.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data/velbookmarks-demo/bookmarks.xml"))));
}

void tst_VelDemoMain::firstRunSeedsTheDefaultFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString picture = dir.filePath(QStringLiteral("demo.png"));
    QByteArray output;
    int exitCode = -1;
    QVERIFY(run(dir.path(), {QStringLiteral("--screenshot"), picture}, &output, &exitCode));
    QCOMPARE(exitCode, 0);

    // This is the path that results from the XDG_DATA_HOME set in run(), as no --bookmarks option
    // was given.
    QFile seeded(dir.filePath(QStringLiteral("data/velbookmarks-demo/bookmarks.xml")));
    QVERIFY(seeded.open(QIODevice::ReadOnly));
    QFile sample(VelDemoSession::sampleCollection());
    QVERIFY(sample.open(QIODevice::ReadOnly));
    // Compared byte for byte after the program has exited, so a first run that rewrote the seeded
    // file in another layout would fail too.
    QCOMPARE(seeded.readAll(), sample.readAll());
    QVERIFY(!QImageReader(picture).read().isNull());
}

// Uses a regular file as if it were a directory. Creating "afile/demo.png" then fails for any
// user, whereas removed write permissions would not stop root.
void tst_VelDemoMain::unwritablePictureFails()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QFile blocker(dir.filePath(QStringLiteral("afile")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(VelDemoSession::seed(file));
    QByteArray output;
    int exitCode = -1;
    QVERIFY(run(dir.path(),
                {QStringLiteral("--bookmarks"), file, QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("afile/demo.png"))},
                &output, &exitCode));
    QCOMPARE(exitCode, 1);
}

void tst_VelDemoMain::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    // Each row gives an option and a fragment the output has to contain, so the rest of the text
    // may change freely.
    QTest::newRow("help") << "--help" << "--screenshot <file>";
    QTest::newRow("short help") << "-h" << "--bookmarks <file>";
    QTest::newRow("version") << "--version" << "velbookmarks-demo ";
}

// The program answers before it asks for a window system, so a platform that
// does not exist is never loaded.
void tst_VelDemoMain::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, output);
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    QByteArray out;
    int exitCode = -1;
    // Creating a GUI application on this platform would make Qt abort, and run() would then report
    // -1 instead of 0.
    QVERIFY(run(home.path(), {option}, &out, &exitCode, QStringLiteral("no-such-platform")));
    QCOMPARE(exitCode, 0);
    QVERIFY2(QString::fromLocal8Bit(out).contains(output), out.constData());
}

// This process only starts the demo and reads files, so a core application is enough and the test
// itself needs no display.
QTEST_GUILESS_MAIN(tst_VelDemoMain)
#include "tst_veldemomain.moc"
