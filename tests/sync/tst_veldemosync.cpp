/*
 * Checks that the demo session offers a sync object, and its window a state label, only when
 * settings hold an account for the session's bookmark file. Each test starts from cleared
 * settings, so the first sees no account and the second writes its own. The second then runs a
 * sync that must fail and follows the result from the sync object's signal to the label.
 */
#include "veldemosession.h"
#include "veldemowindow.h"
#include "velsyncaccount.h"

#include <VelBookmarks/velbookmarksync.h>

#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// The demo shows the state of the sync account that the editor set up for its file.
class tst_VelDemoSync : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A settings file of this test's own: the sync tests run side by side and each clears its settings.
    void init()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("tst_veldemosync"));
        VelSyncAccount::settings()->clear();
    }

    void noAccountNoState()
    {
        QTemporaryDir dir;
        VelDemoSession session(dir.path() + QStringLiteral("/bookmarks.xml"));
        QVERIFY(!session.bookmarkSync());
        VelDemoWindow *window = session.newWindow();
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("sync_state")));
    }

    void configuredAccountShowsState()
    {
        // Listening on port 0 makes the system pick a free port. Closing the probe leaves that
        // port without a listener, so the later sync is refused locally and needs no real server.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/bookmarks.xbel").arg(probe.serverPort()));
        probe.close();
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bookmarks.xml");
        {
            const auto settings = VelSyncAccount::settings();
            settings->beginGroup(VelSyncAccount::group(file));
            settings->setValue(QStringLiteral("url"), url);
        }
        // Another file's account is not this one's.
        VelDemoSession other(dir.path() + QStringLiteral("/other.xml"));
        QVERIFY(!other.bookmarkSync());

        VelDemoSession session(file);
        VelBookmarkSync *sync = session.bookmarkSync();
        QVERIFY(sync);
        QCOMPARE(sync->url(), url);
        VelDemoWindow *window = session.newWindow();
        auto *state = window->findChild<QLabel *>(QStringLiteral("sync_state"));
        QVERIFY(state);
        QVERIFY(!state->text().isEmpty());
        // The text is taken before the sync starts, as the later check needs a baseline to show
        // that the label changed.
        const QString idle = state->text();
        QSignalSpy finished(sync, &VelBookmarkSync::finished);
        sync->sync();
        // This wait runs the event loop, which the network reply needs, and ends as soon as one
        // signal arrives or after 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(state->text() != idle);
        QCOMPARE(state->toolTip(), sync->errorString());
    }
};

QTEST_MAIN(tst_VelDemoSync)
#include "tst_veldemosync.moc"
