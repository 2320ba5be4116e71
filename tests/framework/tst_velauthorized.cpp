/*
 * Tests how VelAuthorized::authorizeAction() answers from the "velglobals" files in the user's and
 * the system's configuration folders. An action is allowed unless an "action/NAME" key in the
 * group "[Action Restrictions]" turns it off, and the user's value wins over the system's. init()
 * sets up an empty temporary home before a test function or data row and cleanup() removes it, so
 * no row sees the files of another. The tests write their files before they ask, as the answer
 * follows the files at the time of the call.
 */
#include "velauthorized.h"

#include "testconfighome.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_VelAuthorized : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void allowedWithoutFile();
    void restriction_data();
    void restriction();
    void administratorAndUser_data();
    void administratorAndUser();
    void readAnewEachCall();

private:
    // The path follows HOME as it stands at the call, so it is right only after init() has set it.
    QString userFile() const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("velglobals"));
    }
    // m_tmp is set only between init() and cleanup(), so this may be called only from a running
    // test.
    QString systemFile() const { return m_tmp->filePath(QStringLiteral("system/velglobals")); }

    std::unique_ptr<QTemporaryDir> m_tmp;
};

void tst_VelAuthorized::initTestCase()
{
    // Must come before the first userFile(): without test mode, an XDG_CONFIG_HOME in the
    // environment would take precedence over the HOME that init() sets.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelAuthorized::init()
{
    // Our own home and system folder: the machine's restrictions stay out.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_tmp->isValid(), qPrintable(m_tmp->errorString()));
    setConfigHome(m_tmp->path(), {QStringLiteral("system")});
    // Stops the test before it writes to the real home, should the changed HOME not take effect.
    QVERIFY(userFile().startsWith(m_tmp->path()));
}

void tst_VelAuthorized::cleanup()
{
    m_tmp.reset();
}

void tst_VelAuthorized::allowedWithoutFile()
{
    QVERIFY(VelAuthorized::authorizeAction(QStringLiteral("bookmarks")));
    QVERIFY(VelAuthorized::authorizeAction(QString()));
    // A file without the group restricts nothing.
    writeConfigFile(userFile(), "[Other]\naction/bookmarks=false\n");
    QVERIFY(VelAuthorized::authorizeAction(QStringLiteral("bookmarks")));
}

void tst_VelAuthorized::restriction_data()
{
    // Two actions are asked about, so that a row also shows which one a key leaves alone:
    // "action/other=false" gives true for "bookmarks" and false for "other".
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("bookmarks");
    QTest::addColumn<bool>("other");

    QTest::newRow("false") << QByteArray("[Action Restrictions]\naction/bookmarks=false\n") << false << true;
    QTest::newRow("no, any case") << QByteArray("[Action Restrictions]\naction/bookmarks= No \n") << false << true;
    QTest::newRow("0") << QByteArray("[Action Restrictions]\naction/bookmarks=0\n") << false << true;
    QTest::newRow("off") << QByteArray("[Action Restrictions]\naction/bookmarks=off\n") << false << true;
    QTest::newRow("true") << QByteArray("[Action Restrictions]\naction/bookmarks=true\n") << true << true;
    QTest::newRow("unreadable keeps it") << QByteArray("[Action Restrictions]\naction/bookmarks=never\n") << true << true;
    QTest::newRow("key without prefix") << QByteArray("[Action Restrictions]\nbookmarks=false\n") << true << true;
    QTest::newRow("key case-sensitive") << QByteArray("[Action Restrictions]\naction/Bookmarks=false\n") << true << true;
    QTest::newRow("other action") << QByteArray("[Action Restrictions]\naction/other=false\n") << true << false;
    QTest::newRow("both") << QByteArray("[Action Restrictions]\naction/other=false\naction/bookmarks=false\n") << false << false;
}

void tst_VelAuthorized::restriction()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, bookmarks);
    QFETCH(bool, other);

    writeConfigFile(userFile(), content);
    QCOMPARE(VelAuthorized::authorizeAction(QStringLiteral("bookmarks")), bookmarks);
    QCOMPARE(VelAuthorized::authorizeAction(QStringLiteral("other")), other);
}

void tst_VelAuthorized::administratorAndUser_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("expected");

    const QByteArray restrict("[Action Restrictions]\naction/bookmarks=false\n");
    const QByteArray allow("[Action Restrictions]\naction/bookmarks=true\n");
    // An empty user value means that administratorAndUser() writes no user file. In the next row
    // the file exists but lacks the group; both leave the system's false in force.
    QTest::newRow("system restricts") << restrict << QByteArray() << false;
    QTest::newRow("system restricts, user file elsewhere") << restrict << QByteArray("[Other]\nx=1\n") << false;
    QTest::newRow("user lifts the system's") << restrict << allow << true;
    QTest::newRow("user restricts") << allow << restrict << false;
}

void tst_VelAuthorized::administratorAndUser()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(bool, expected);

    writeConfigFile(systemFile(), system);
    if (!user.isEmpty()) {
        writeConfigFile(userFile(), user);
    }
    QCOMPARE(VelAuthorized::authorizeAction(QStringLiteral("bookmarks")), expected);
}

void tst_VelAuthorized::readAnewEachCall()
{
    QVERIFY(VelAuthorized::authorizeAction(QStringLiteral("bookmarks")));
    writeConfigFile(userFile(), "[Action Restrictions]\naction/bookmarks=false\n");
    QVERIFY(!VelAuthorized::authorizeAction(QStringLiteral("bookmarks")));
    // Going back to allowed once the file is gone shows that the earlier refusal isn't remembered.
    QVERIFY(QFile::remove(userFile()));
    QVERIFY(VelAuthorized::authorizeAction(QStringLiteral("bookmarks")));
}

QTEST_GUILESS_MAIN(tst_VelAuthorized)
#include "tst_velauthorized.moc"
