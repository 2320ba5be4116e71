/*
 * Launches the bookmark editor through VelEditBookmarks and checks either the argument list that
 * arrives in the child process or the error returned when no child can run. A test writes a small
 * script into a temporary directory, points PATH at it, launches, and then decodes what the script
 * wrote. The child runs alongside the test, so its output file must be waited for before it is
 * read. PATH and the application names are process-wide, so they are saved once and put back after
 * every test function and data row.
 */
#include "veleditbookmarks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Each case puts a stand-in "veleditbookmarks" first on PATH that writes its
// arguments, NUL-separated, to a file, so the exact argument list is visible.
class tst_VelEditBookmarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void arguments_data();
    void arguments();
    void argumentsReachTheProgramUnchanged();
    void notFound();
    void startFails();

private:
    static bool writeProgram(const QString &dir, const QByteArray &content);
    static bool writeRecorder(const QString &dir, const QString &out);
    static QList<QString> readArguments(const QString &file);

    QByteArray originalPath;
    QString originalName;
};

void tst_VelEditBookmarks::initTestCase()
{
    originalPath = qgetenv("PATH");
    originalName = QCoreApplication::applicationName();
}

void tst_VelEditBookmarks::cleanup()
{
    // Qt Test also calls this after a failed check, so a test that returns early cannot leave its
    // PATH to the next one.
    qputenv("PATH", originalPath);
    QCoreApplication::setApplicationName(originalName);
    QGuiApplication::setApplicationDisplayName(QString());
}

bool tst_VelEditBookmarks::writeProgram(const QString &dir, const QByteArray &content)
{
    QFile program(dir + QLatin1String("/veleditbookmarks"));
    if (!program.open(QIODevice::WriteOnly) || program.write(content) != content.size())
        return false;
    // Flushes the buffered bytes and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing.
    program.close();
    return program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Written to a temporary name and renamed, so the file appears complete.
bool tst_VelEditBookmarks::writeRecorder(const QString &dir, const QString &out)
{
    const QByteArray target = out.toUtf8();
    // The quoted "$@" keeps spaces and empty arguments intact. The doubled backslash hands printf
    // the two characters \0, which it turns into a NUL. The target path is pasted between double
    // quotes, so it must not contain quotes, backslashes, backticks or "$".
    return writeProgram(dir,
                        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + target + ".tmp\" && mv \""
                            + target + ".tmp\" \"" + target + "\"\n");
}

// An argument can never contain a NUL, so splitting is unambiguous. A file that cannot be opened
// gives an empty list.
QList<QString> tst_VelEditBookmarks::readArguments(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QString> result;
    const QList<QByteArray> parts = f.readAll().split('\0');
    // Every argument ends in a NUL, so split() yields one extra empty part, which the loop skips.
    // "a\0\0" splits into "a", "", "" and gives "a" and "": a genuinely empty argument survives.
    for (int i = 0; i + 1 < parts.size(); ++i)
        result.append(QString::fromUtf8(parts.at(i)));
    return result;
}

void tst_VelEditBookmarks::arguments_data()
{
    QTest::addColumn<bool>("browserMode");
    QTest::addColumn<bool>("atAddress");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QList<QString>>("expected");

    const QString file = QStringLiteral("/home/u/bookmarks.xml");
    const QString caption = QStringLiteral("--customcaption");
    const QString nobrowser = QStringLiteral("--nobrowser");
    const QString addressOption = QStringLiteral("--address");
    const QString address = QStringLiteral("/2/0");
    const QString name = QStringLiteral("My Viewer");

    QTest::newRow("file, browser mode") << true << false << name << QList<QString>{caption, name, file};
    QTest::newRow("file, no browser") << false << false << name << QList<QString>{caption, name, nobrowser, file};
    QTest::newRow("address, no browser")
        << false << true << name << QList<QString>{caption, name, nobrowser, addressOption, address, file};
    QTest::newRow("address, browser mode")
        << true << true << name << QList<QString>{caption, name, addressOption, address, file};
    // The empty name must still occupy its own slot after the caption option, otherwise the file
    // would be taken as the caption.
    QTest::newRow("empty display name") << true << false << QString() << QList<QString>{caption, QString(), file};
}

void tst_VelEditBookmarks::arguments()
{
    QFETCH(bool, browserMode);
    QFETCH(bool, atAddress);
    QFETCH(QString, displayName);
    QFETCH(QList<QString>, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString out = dir.filePath(QStringLiteral("args"));
    QVERIFY(writeRecorder(dir.path(), out));
    // The original PATH stays behind the temporary directory because the recorder script needs to
    // find mv.
    qputenv("PATH", dir.path().toUtf8() + ':' + originalPath);
    // The display name falls back to the application name: clear both.
    QCoreApplication::setApplicationName(displayName);
    QGuiApplication::setApplicationDisplayName(displayName);
    // Guards the setup: in the empty-name row a leftover fallback name would make the expected
    // list wrong.
    QCOMPARE(QGuiApplication::applicationDisplayName(), displayName);

    VelEditBookmarks editor;
    editor.setBrowserMode(browserMode);
    const VelEditBookmarks::LaunchResult result = atAddress
        ? editor.openForFileAtAddress(QStringLiteral("/home/u/bookmarks.xml"), QStringLiteral("/2/0"))
        : editor.openForFile(QStringLiteral("/home/u/bookmarks.xml"));
    QVERIFY(result.started);
    QVERIFY(result.errorText.isEmpty());
    // A successful start says nothing about the script having finished, so this polls until the
    // renamed file appears.
    QTRY_VERIFY(QFile::exists(out));
    QCOMPARE(readArguments(out), expected);
}

void tst_VelEditBookmarks::argumentsReachTheProgramUnchanged()
{
    // No shell in between: quotes, spaces and "$" reach the program as given.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString out = dir.filePath(QStringLiteral("args"));
    QVERIFY(writeRecorder(dir.path(), out));
    qputenv("PATH", dir.path().toUtf8() + ':' + originalPath);

    // The file need not exist, since only its name is passed on. A shell would run the touch
    // command and break the name apart.
    const QString file = dir.filePath(QStringLiteral("my \"marks\"; $(touch pwned) `x`.xml"));
    VelEditBookmarks editor;
    editor.setBrowserMode(true);
    QVERIFY(editor.openForFile(file).started);
    QTRY_VERIFY(QFile::exists(out));
    const QList<QString> args = readArguments(out);
    // Caption option, display name and file; browser mode adds no option.
    QCOMPARE(args.size(), 3);
    QCOMPARE(args.last(), file);
    // A relative "pwned" would land in the child's working directory, so both likely places are
    // checked.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

void tst_VelEditBookmarks::notFound()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The original PATH is left out so that an installed editor cannot be found.
    qputenv("PATH", dir.path().toUtf8());

    VelEditBookmarks editor;
    const VelEditBookmarks::LaunchResult result = editor.openForFile(QStringLiteral("/tmp/bookmarks.xml"));
    QVERIFY(!result.started);
    QCOMPARE(result.errorText, QStringLiteral("The veleditbookmarks executable was not found"));

    const VelEditBookmarks::LaunchResult atAddress =
        editor.openForFileAtAddress(QStringLiteral("/tmp/bookmarks.xml"), QStringLiteral("/0"));
    QVERIFY(!atAddress.started);
    QCOMPARE(atAddress.errorText, result.errorText);
}

void tst_VelEditBookmarks::startFails()
{
    // Found and executable, but the kernel cannot run it.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The lookup succeeds because the file exists and is executable, but exec fails on the missing
    // interpreter. The error text must therefore differ from the one in notFound().
    QVERIFY(writeProgram(dir.path(), "#!" + dir.path().toUtf8() + "/no-such-interpreter\n"));
    qputenv("PATH", dir.path().toUtf8());

    VelEditBookmarks editor;
    const VelEditBookmarks::LaunchResult result = editor.openForFile(QStringLiteral("/tmp/bookmarks.xml"));
    QVERIFY(!result.started);
    QCOMPARE(result.errorText, QStringLiteral("veleditbookmarks could not be started"));
}

// A QCoreApplication is enough, as only static QGuiApplication functions are used, so no display
// is needed.
QTEST_GUILESS_MAIN(tst_VelEditBookmarks)
#include "tst_veleditbookmarks.moc"
