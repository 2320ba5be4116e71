/*
 * Writes small configuration files into a temporary home, opens them through VelConfig and checks
 * what VelConfigGroup reads back. Before each test function and data row, init() builds a new
 * folder holding one user location and two system locations, and cleanup() removes it, so no test
 * reads another's files. A test puts its files in place before it opens the config, because later
 * writes stay unseen until reparseConfiguration(). The table-driven tests cover line syntax and
 * boolean words; the others cover the cascade, absolute paths, absent files and lifetimes.
 */
#include "velconfig.h"
#include "velconfiggroup.h"

#include "testconfighome.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checked at compile time, so renumbering the enumerator stops the build instead of silently
// changing what a plain 2 means to code that passes the flags as a number.
static_assert(VelConfig::CascadeLocations == 2, "open-flags value 2 is the cascade");

// Qt Test calls the private slots in the order declared: initTestCase() once, then init() and
// cleanup() around every test function and again around every data row. A slot ending in _data
// fills the table for the test of the same name.
class tst_VelConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void parsing_data();
    void parsing();
    void booleans_data();
    void booleans();
    void otherTypes();
    void cascadeUserWins();
    void userFileOnly();
    void absolutePath();
    void missingFile();
    void groupOutlivesConfig();
    void reparse();

private:
    // Asked anew on each call, because init() sets up another home for every test; a stored path
    // would point into a folder already removed.
    QString userDir() const { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
    // systemDir(1) gives "sys1" inside the temporary folder. The names must match those init()
    // hands to setConfigHome().
    QString systemDir(int i) const { return m_tmp->filePath(QStringLiteral("sys%1").arg(i)); }

    // Owns the folder and deletes it from disk when reset. It is null outside init() to cleanup(),
    // so systemDir() may be called only between the two.
    std::unique_ptr<QTemporaryDir> m_tmp;
};

static const QString rcName = QStringLiteral("tst_velconfigrc");

void tst_VelConfig::initTestCase()
{
    // Test mode makes QStandardPaths point its writable locations at folders kept apart from the
    // user's real ones.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelConfig::init()
{
    // A home and system folders of our own, so that nothing of the machine
    // or of other tests is read.
    m_tmp = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test skip the test function, so nothing runs against a
    // folder that could not be made.
    QVERIFY2(m_tmp->isValid(), qPrintable(m_tmp->errorString()));
    setConfigHome(m_tmp->path(), {QStringLiteral("sys1"), QStringLiteral("sys2")});
    // The cascade tests rely on this exact order, strongest first: the user's folder, then sys1,
    // then sys2. A mismatch here would make their results meaningless.
    QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
             QStringList({userDir(), systemDir(1), systemDir(2)}));
}

void tst_VelConfig::cleanup()
{
    m_tmp.reset();
}

void tst_VelConfig::parsing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // null: absent

    // A null string, unlike the "" of the "empty value" row. parsing() tells them apart with
    // isNull(): null means the key must be absent, "" means it must be present with no text.
    const QString absent;
    QTest::newRow("plain") << QByteArray("[Bookmarks]\nKey=value\n") << "Bookmarks" << "Key" << "value";
    QTest::newRow("blanks trimmed") << QByteArray("  [ Bookmarks ]  \n  Key  =  some value  \n") << "Bookmarks" << "Key" << "some value";
    QTest::newRow("crlf") << QByteArray("[Bookmarks]\r\nKey=value\r\n") << "Bookmarks" << "Key" << "value";
    QTest::newRow("no final newline") << QByteArray("[Bookmarks]\nKey=value") << "Bookmarks" << "Key" << "value";
    // Only the first equals sign separates key from value, so the key is Url and the value a=b=c.
    QTest::newRow("equals in value") << QByteArray("[G]\nUrl=a=b=c\n") << "G" << "Url" << "a=b=c";
    QTest::newRow("empty value") << QByteArray("[G]\nKey=\n") << "G" << "Key" << "";
    QTest::newRow("last one wins") << QByteArray("[G]\nKey=1\nKey=2\n") << "G" << "Key" << "2";
    // The second [G] continues the first one, so its A=3 replaces A=1.
    QTest::newRow("group reopened") << QByteArray("[G]\nA=1\n[H]\nB=2\n[G]\nA=3\n") << "G" << "A" << "3";
    QTest::newRow("other group") << QByteArray("[G]\nKey=1\n[H]\nKey=2\n") << "G" << "Key" << "1";
    QTest::newRow("key case-sensitive") << QByteArray("[G]\nkey=1\n") << "G" << "Key" << absent;
    QTest::newRow("group case-sensitive") << QByteArray("[g]\nKey=1\n") << "G" << "Key" << absent;
    QTest::newRow("comment") << QByteArray("[G]\n#Key=1\n  # Other=2\n") << "G" << "Key" << absent;
    QTest::newRow("hash inside value kept") << QByteArray("[G]\nColour=#ff0000\n") << "G" << "Colour" << "#ff0000";
    // The commented header does not start a group H. Key=2 therefore still belongs to G and
    // overrides Key=1.
    QTest::newRow("commented group") << QByteArray("[G]\nKey=1\n#[H]\nKey=2\n") << "G" << "Key" << "2";
    QTest::newRow("line without equals") << QByteArray("[G]\nKey\nOther=1\n") << "G" << "Key" << absent;
    // Entries above the first header are reached through the group with the empty name.
    QTest::newRow("before any group") << QByteArray("Key=top\n[G]\nKey=1\n") << "" << "Key" << "top";
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows; unsplit, \x9fe would be read as one character.
    QTest::newRow("utf-8") << QByteArray("[G]\nName=Gr\xc3\xbc\xc3\x9f""e\n") << "G" << "Name" << QStringLiteral("Gr\u00fc\u00dfe");
    QTest::newRow("empty file") << QByteArray() << "G" << "Key" << absent;
}

void tst_VelConfig::parsing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    writeConfigFile(QDir(userDir()).filePath(rcName), content);
    VelConfig config(rcName, VelConfig::CascadeLocations, QStandardPaths::GenericConfigLocation);
    const VelConfigGroup cg(&config, group);
    // Presence is checked apart from the value, since a key with an empty value exists and must
    // not fall back to the default.
    QCOMPARE(cg.hasKey(key), !expected.isNull());
    // No row has "<default>" as its value, so getting it back proves that the default was used.
    QCOMPARE(cg.readEntry(key, QStringLiteral("<default>")), expected.isNull() ? QStringLiteral("<default>") : expected);
}

void tst_VelConfig::booleans_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 the default

    // Letter case and surrounding blanks or tabs do not matter.
    const char *const truths[] = {"true", "TRUE", "True", "on", "ON", "yes", "Yes", "1", " true ", "\tyes"};
    for (const char *v : truths) {
        // The quotes in the row name make leading and trailing blanks visible in the test output.
        QTest::addRow("true: \"%s\"", v) << QByteArray(v) << 1;
    }
    const char *const lies[] = {"false", "FALSE", "off", "Off", "no", "NO", "0", "  no  "};
    for (const char *v : lies) {
        QTest::addRow("false: \"%s\"", v) << QByteArray(v) << 0;
    }
    // The whole word must match. Near misses such as "truee", and numbers such as "01" or "2",
    // count as neither true nor false and leave the caller's default.
    const char *const others[] = {"", "2", "-1", "y", "n", "enabled", "tru", "truee", "yes please", "00", "01"};
    for (const char *v : others) {
        QTest::addRow("other: \"%s\"", v) << QByteArray(v) << -1;
    }
}

void tst_VelConfig::booleans()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);

    writeConfigFile(QDir(userDir()).filePath(rcName), "[Bookmarks]\nFlag=" + value + "\n");
    const VelConfig config(rcName, VelConfig::CascadeLocations, QStandardPaths::GenericConfigLocation);
    const VelConfigGroup cg(config, QStringLiteral("Bookmarks"));
    // Reading with both defaults tells a parsed value from a fallback. "off" gives false both
    // times, while "tru" gives true here and false on the next line.
    QCOMPARE(cg.readEntry(QStringLiteral("Flag"), true), expected == -1 ? true : expected == 1);
    QCOMPARE(cg.readEntry(QStringLiteral("Flag"), false), expected == -1 ? false : expected == 1);
    QCOMPARE(cg.readEntry(QStringLiteral("Missing"), true), true);
    QCOMPARE(cg.readEntry(QStringLiteral("Missing"), false), false);
}

void tst_VelConfig::otherTypes()
{
    writeConfigFile(QDir(userDir()).filePath(rcName), "[G]\nCount=42\nBad=4x\nText=yes\n");
    const VelConfig config(rcName);
    const VelConfigGroup cg(&config, QStringLiteral("G"));
    // The type of the default picks the readEntry() overload, so 7 asks for an integer.
    QCOMPARE(cg.readEntry(QStringLiteral("Count"), 7), 42);
    // "4x" is not read as 4: a number with trailing text counts as unreadable and gives the
    // default.
    QCOMPARE(cg.readEntry(QStringLiteral("Bad"), 7), 7);
    QCOMPARE(cg.readEntry(QStringLiteral("Missing"), 7), 7);
    // A string literal default must read text, not a boolean.
    QCOMPARE(cg.readEntry(QStringLiteral("Text"), "fallback"), QStringLiteral("yes"));
    QCOMPARE(cg.readEntry(QStringLiteral("Missing"), "fallback"), QStringLiteral("fallback"));
    // The keys come back sorted, not in the file's order of Count, Bad, Text.
    QCOMPARE(cg.keyList(), QStringList({QStringLiteral("Bad"), QStringLiteral("Count"), QStringLiteral("Text")}));
    QCOMPARE(cg.name(), QStringLiteral("G"));
    QVERIFY(cg.exists());
    QVERIFY(!VelConfigGroup(&config, QStringLiteral("H")).exists());
    // A group built on a null config is allowed and simply does not exist.
    QVERIFY(!VelConfigGroup(nullptr, QStringLiteral("G")).exists());
}

void tst_VelConfig::cascadeUserWins()
{
    // Each key stops at a different level: A is set in all three files, B in both system files, C
    // in sys2 alone, and D in sys2 and, empty, in the user's file.
    writeConfigFile(QDir(systemDir(2)).filePath(rcName), "[Bookmarks]\nA=sys2\nB=sys2\nC=sys2\nD=sys2\n");
    writeConfigFile(QDir(systemDir(1)).filePath(rcName), "[Bookmarks]\nA=sys1\nB=sys1\n[Other]\nE=sys1\n");
    writeConfigFile(QDir(userDir()).filePath(rcName), "[Bookmarks]\nA=user\nD=\n");

    const VelConfig config(rcName, VelConfig::CascadeLocations, QStandardPaths::GenericConfigLocation);
    const VelConfigGroup cg(&config, QStringLiteral("Bookmarks"));
    QCOMPARE(cg.readEntry(QStringLiteral("A"), QString()), QStringLiteral("user"));
    QCOMPARE(cg.readEntry(QStringLiteral("B"), QString()), QStringLiteral("sys1"));
    QCOMPARE(cg.readEntry(QStringLiteral("C"), QString()), QStringLiteral("sys2"));
    // An empty entry in the user's file still overrides, so D is neither "sys2" nor the default.
    QCOMPARE(cg.readEntry(QStringLiteral("D"), QStringLiteral("<default>")), QString(""));
    // Groups of all files are merged: Other appears although only sys1 has it.
    QCOMPARE(config.groupList(), QStringList({QStringLiteral("Bookmarks"), QStringLiteral("Other")}));
    // The files are listed from weakest to strongest, the reverse of the order in
    // standardLocations(), so a later file overrides an earlier one.
    QCOMPARE(config.sourceFiles(),
             QStringList({QDir(systemDir(2)).filePath(rcName), QDir(systemDir(1)).filePath(rcName),
                          QDir(userDir()).filePath(rcName)}));

    // An administrator's default that the user did not override.
    writeConfigFile(QDir(systemDir(1)).filePath(rcName), "[Bookmarks]\nFlag=false\n");
    writeConfigFile(QDir(userDir()).filePath(rcName), "[Bookmarks]\nOther=1\n");
    const VelConfig again(rcName, VelConfig::CascadeLocations, QStandardPaths::GenericConfigLocation);
    // The default is the opposite of the stored value, so false can only come from the system
    // file.
    QCOMPARE(VelConfigGroup(&again, QStringLiteral("Bookmarks")).readEntry(QStringLiteral("Flag"), true), false);
}

void tst_VelConfig::userFileOnly()
{
    writeConfigFile(QDir(systemDir(1)).filePath(rcName), "[G]\nA=sys1\nB=sys1\n");
    writeConfigFile(QDir(userDir()).filePath(rcName), "[G]\nA=user\n");

    const VelConfig config(rcName, VelConfig::UserFileOnly, QStandardPaths::GenericConfigLocation);
    const VelConfigGroup cg(&config, QStringLiteral("G"));
    QCOMPARE(cg.readEntry(QStringLiteral("A"), QString()), QStringLiteral("user"));
    // B is set in sys1 alone, and without the cascade that file is not read.
    QVERIFY(!cg.hasKey(QStringLiteral("B")));
    QCOMPARE(config.sourceFiles(), QStringList(QDir(userDir()).filePath(rcName)));
}

void tst_VelConfig::absolutePath()
{
    const QString path = m_tmp->filePath(QStringLiteral("elsewhere/app.ini"));
    writeConfigFile(path, "[G]\nA=abs\n");
    // A decoy with the same file name in the user's folder. If an absolute path were looked up by
    // name as well, A could read "user" and this file would be listed as a source.
    writeConfigFile(QDir(userDir()).filePath(QStringLiteral("app.ini")), "[G]\nA=user\nB=user\n");

    const VelConfig config(path, VelConfig::CascadeLocations, QStandardPaths::GenericConfigLocation);
    QCOMPARE(VelConfigGroup(&config, QStringLiteral("G")).readEntry(QStringLiteral("A"), QString()), QStringLiteral("abs"));
    QCOMPARE(config.sourceFiles(), QStringList(path));
}

void tst_VelConfig::missingFile()
{
    // A file found in no location gives an empty config, not an error, and every read falls back
    // to its default.
    const VelConfig config(QStringLiteral("nosuchrc"), VelConfig::CascadeLocations, QStandardPaths::GenericConfigLocation);
    QVERIFY(config.sourceFiles().isEmpty());
    QVERIFY(config.groupList().isEmpty());
    const VelConfigGroup cg(&config, QStringLiteral("Bookmarks"));
    QCOMPARE(cg.readEntry(QStringLiteral("ContextMenuActions"), true), true);
    QCOMPARE(cg.readEntry(QStringLiteral("AdvancedAddBookmarkDialog"), false), false);
    // What was passed to the constructor is still reported, even though nothing was loaded.
    QCOMPARE(config.name(), QStringLiteral("nosuchrc"));
    QCOMPARE(config.openFlags(), VelConfig::OpenFlags(VelConfig::CascadeLocations));
    QCOMPARE(config.locationType(), QStandardPaths::GenericConfigLocation);

    // A folder in the place of the file reads as no file.
    QVERIFY(QDir().mkpath(QDir(userDir()).filePath(rcName)));
    const VelConfig folder(rcName);
    QVERIFY(folder.groupList().isEmpty());
}

void tst_VelConfig::groupOutlivesConfig()
{
    writeConfigFile(QDir(userDir()).filePath(rcName), "[G]\nA=1\n");
    auto config = std::make_unique<VelConfig>(rcName);
    const VelConfigGroup cg(config.get(), QStringLiteral("G"));
    // The group must hold on to the data itself; with a bare pointer to the config, the read below
    // would touch freed memory.
    config.reset();
    // The default is false, so true shows that the stored 1 was really read.
    QCOMPARE(cg.readEntry(QStringLiteral("A"), false), true);
}

void tst_VelConfig::reparse()
{
    const QString path = QDir(userDir()).filePath(rcName);
    writeConfigFile(path, "[G]\nA=1\n");
    VelConfig config(rcName);
    // The open config keeps its loaded state, so G is still there after this write.
    writeConfigFile(path, "[H]\nB=2\n");
    QVERIFY(config.hasGroup(QStringLiteral("G")));
    config.reparseConfiguration();
    // Reparsing starts from nothing instead of merging into the old entries, so groups gone from
    // the file disappear.
    QVERIFY(!config.hasGroup(QStringLiteral("G")));
    QCOMPARE(VelConfigGroup(&config, QStringLiteral("H")).readEntry(QStringLiteral("B"), 0), 2);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_VelConfig)
#include "tst_velconfig.moc"
