/*
 * Checks when the bookmark settings are read, from which files, and which values they accept.
 * Because they are loaded once per process, main() has two roles: with a marker variable in the
 * environment it acts as a child that prints the flags at three moments, otherwise it runs the
 * tests. settings() prepares the files and environment, starts the child and compares its one line
 * of output. The test process itself must not touch the settings until readSettingsBeforeSelf().
 */
#include "veltestprocesses.h"
#include "velbookmarksettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// The settings are read once per process, so every case runs this same
// executable again as a child with its own HOME (hence its own test-mode
// configuration folder) and its own system folder in XDG_CONFIG_DIRS.
namespace
{
// Only the presence of this variable matters to main(), not its value.
const char childVariable[] = "VEL_SETTINGS_CHILD";

// Two digits, the advanced dialog first and the context menu second. The defaults, off and on,
// read "01".
QByteArray flags(const VelBookmarkSettings *settings)
{
    return QByteArray(settings->advancedAddBookmarkDialog ? "1" : "0") + (settings->contextMenuActions ? "1" : "0");
}

// Creates missing parent folders and counts a short write as failure. The file is closed on
// return, so the settings code can read it straight away.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Child: prints the flags after the first self(), after rewriting the user
// file and calling self() again, and after readSettings().
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must come before the first self(), because test mode decides which folder under HOME holds
    // the user file.
    QStandardPaths::setTestModeEnabled(true);
    const QString userFile =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/velbookmarkrc");

    VelBookmarkSettings *first = VelBookmarkSettings::self();
    const QByteArray initially = flags(first);
    // The exit codes tell the failing step apart: 2 for s_self, 3 for the rewrite, 4 for a second
    // self() that gives another object.
    if (VelBookmarkSettings::s_self != first)
        return 2;

    if (!writeFile(userFile, qgetenv("VEL_SETTINGS_REWRITE")))
        return 3;
    VelBookmarkSettings *second = VelBookmarkSettings::self();
    if (second != first)
        return 4;
    // The user file has changed by now, but self() is expected not to notice, so this should equal
    // the first pair.
    const QByteArray afterSelf = flags(second);

    VelBookmarkSettings::readSettings();
    // Asks self() again and does not reuse the earlier pointer, so the check does not depend on
    // readSettings() keeping the same object.
    const QByteArray afterRead = flags(VelBookmarkSettings::self());

    std::printf("%s %s %s\n", initially.constData(), afterSelf.constData(), afterRead.constData());
    return 0;
}
}

// settings() does its checks in child processes; readSettingsBeforeSelf() works in this one and
// needs it unused.
class tst_VelBookmarkSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void settings_data();
    void settings();
    void readSettingsBeforeSelf();
};

void tst_VelBookmarkSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkSettings::settings_data()
{
    // A null array means the file is not created at all, which settings() tells apart with
    // isNull().
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QByteArray>("systemFile");
    // "<advanced><contextMenu>" as read first, after self() again, after readSettings().
    QTest::addColumn<QByteArray>("expected");

    // The rewrite (in the child) always sets both keys to the opposite of the defaults.
    QTest::newRow("no file") << QByteArray() << QByteArray() << QByteArray("01 01 10");
    QTest::newRow("context menu off") << QByteArray("[Bookmarks]\nContextMenuActions=false\n") << QByteArray()
                                      << QByteArray("00 00 10");
    QTest::newRow("advanced dialog on") << QByteArray("[Bookmarks]\nAdvancedAddBookmarkDialog=true\n") << QByteArray()
                                        << QByteArray("11 11 10");
    // Spaces around a value, letter case and "on" or "no" are accepted. The result "10" happens to
    // equal the rewritten values, so all three pairs agree.
    QTest::newRow("other spellings") << QByteArray("# comment\n[Bookmarks]\nAdvancedAddBookmarkDialog= On \nContextMenuActions=NO\n")
                                     << QByteArray() << QByteArray("10 10 10");
    QTest::newRow("unknown value keeps default") << QByteArray("[Bookmarks]\nAdvancedAddBookmarkDialog=maybe\nContextMenuActions=2\n")
                                                 << QByteArray() << QByteArray("01 01 10");
    QTest::newRow("other group ignored") << QByteArray("[General]\nContextMenuActions=false\nAdvancedAddBookmarkDialog=true\n")
                                         << QByteArray() << QByteArray("01 01 10");
    QTest::newRow("system default") << QByteArray() << QByteArray("[Bookmarks]\nContextMenuActions=false\n")
                                    << QByteArray("00 00 10");
    // The files are combined key by key: the user's true for the context menu beats the system's
    // false, while the advanced dialog, missing from the user file, takes the system's true. Hence
    // "11".
    QTest::newRow("user wins over system")
        << QByteArray("[Bookmarks]\nContextMenuActions=true\n")
        << QByteArray("[Bookmarks]\nContextMenuActions=false\nAdvancedAddBookmarkDialog=true\n") << QByteArray("11 11 10");
}

void tst_VelBookmarkSettings::settings()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, systemFile);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString system = dir.filePath(QStringLiteral("xdg"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(system));
    // Where test mode puts the generic configuration folder for that HOME.
    if (!userFile.isNull())
        QVERIFY(writeFile(home + QLatin1String("/.qttest/config/velbookmarkrc"), userFile));
    if (!systemFile.isNull())
        QVERIFY(writeFile(system + QLatin1String("/velbookmarkrc"), systemFile));

    // Starts from the inherited environment so the child keeps whatever it needs to run, then
    // replaces only the variables that select its files.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), system);
    env.insert(QStringLiteral("VEL_SETTINGS_REWRITE"),
               QStringLiteral("[Bookmarks]\nAdvancedAddBookmarkDialog=true\nContextMenuActions=false\n"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    QCOMPARE(child.readAllStandardOutput().trimmed(), expected);
}

// Depends on nothing in this process having loaded the settings earlier; the cases of settings()
// leave that state alone because they load them in children.
void tst_VelBookmarkSettings::readSettingsBeforeSelf()
{
    // This process has not called self() yet.
    QVERIFY(!VelBookmarkSettings::s_self);
    VelBookmarkSettings::readSettings();
    QVERIFY(VelBookmarkSettings::s_self);
    QCOMPARE(VelBookmarkSettings::self(), VelBookmarkSettings::s_self);
}

int main(int argc, char **argv)
{
    // Has to branch before the application object below is created, since runChild() makes its own
    // and a process may have only one.
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_VelBookmarkSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velbookmarksettings.moc"
