/*
 * Drives the editor's sync account dialog, its "Sync Now" action and the status bar label through
 * real widgets, with the results checked on a server's own disk. FillingWindow stands in for the
 * user: triggering sync_account reaches its execSyncDialog(), which fills the widgets by object
 * name and returns without showing anything. Servers are started on first use and then shared by
 * the remaining tests, so the tests that sync write to remote names of their own. Signal spies are
 * attached before the action that should emit, and the waits run the event loop so that network
 * replies can arrive.
 */
#include "davserver.h"
#include "veltestprocesses.h"

#include "veleditorsyncdialog.h"
#include "veleditorwindow.h"
#include "velsyncaccount.h"

#include <velbookmarkmanager.h>
#include <velbookmarksync.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Fills the account dialog in as a user would, instead of showing it.
class FillingWindow : public VelEditorWindow
{
public:
    using VelEditorWindow::VelEditorWindow;
    // The fields down to allowHttp, apart from the counters and offered values, are input: a test
    // sets them before it triggers sync_account, and they stay set for a second trigger on the
    // same window.
    QUrl url;
    QString user;
    QString password;
    QString folder; // the address to choose, "" the whole tree
    bool allowHttp = false;
    // Counts the calls, so that a test can tell that one trigger asked exactly once.
    int asked = 0;
    QString offeredFolder; // what the dialog had chosen when it opened
    bool offeredAllowHttp = false;

protected:
    // Runs in place of the modal loop, so trigger() on the action comes back with the dialog
    // already answered and the test can check the outcome on its next line. A folder address that
    // the combo box does not offer gives false, with the address and login fields already filled.
    bool execSyncDialog(VelEditorSyncDialog &dialog) override
    {
        ++asked;
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_url"))->setText(url.toString());
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_user"))->setText(user);
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_password"))->setText(password);
        auto *folders = dialog.findChild<QComboBox *>(QStringLiteral("sync_folder"));
        auto *allow = dialog.findChild<QCheckBox *>(QStringLiteral("sync_allow_http"));
        // Both offered values have to be read before the lines below overwrite the widgets, or
        // they would only echo what the test asked for.
        offeredFolder = folders->currentData().toString();
        offeredAllowHttp = allow->isChecked();
        // The lookup goes by the item's data, the folder address, not by the title shown;
        // findData() gives -1 when nothing matches.
        const int index = folders->findData(folder);
        if (index < 0)
            return false;
        folders->setCurrentIndex(index);
        allow->setChecked(allowHttp);
        return true;
    }
};

// Sets the bookmark file alone and leaves the other options at their defaults. Two windows built
// with the same path therefore stand for the same document opened twice.
VelEditorCommandLine::Options optionsFor(const QString &file)
{
    VelEditorCommandLine::Options options;
    options.file = file;
    return options;
}
}

// The editor's account dialog, "Sync Now" and the state in the status bar, against real servers.
class tst_VelEditorSyncAccount : public QObject
{
    Q_OBJECT
private:
    // Indexed by the numeric DavServer::Kind, so the kinds used here must have the values 0 and 1.
    std::unique_ptr<DavServer> m_servers[2];
    // What start() returned for each kind, where empty means that the server runs. An entry is
    // also empty before the first server() call for its kind, so it tells something only after
    // that call.
    QString m_reasons[2];

    // Starts the server of this kind on the first call and hands out the same one afterwards. A
    // failed start is remembered too: the object stays in m_servers, so start() is not tried again
    // and later calls give nullptr at once. The test object keeps ownership of the pointer
    // returned.
    DavServer *server(int kind)
    {
        if (!m_servers[kind]) {
            m_servers[kind] = std::make_unique<DavServer>(DavServer::Kind(kind));
            m_reasons[kind] = m_servers[kind]->start();
        }
        return m_reasons[kind].isEmpty() ? m_servers[kind].get() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A settings file of this test's own: the sync tests run side by side and each clears its settings.
    void init()
    {
        // The name has to be set before settings() is called, so that clear() empties this test's
        // file and not another's.
        QCoreApplication::setOrganizationName(QStringLiteral("tst_veleditorsyncaccount"));
        VelSyncAccount::settings()->clear();
    }

    void testConnection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("password");
        // The flag expected from testFinished. A file that is not there yet still counts as
        // reachable, because the first sync creates it.
        QTest::addColumn<bool>("reachable");
        // A fragment that the result label must contain, not the whole message, so the wording
        // around it may change.
        QTest::addColumn<QString>("says");
        const QString right = QLatin1String(DavServer::password);
        QTest::newRow("apache, new file") << int(DavServer::Apache) << "/bookmarks.xbel" << right << true << "first sync creates it";
        QTest::newRow("apache, existing file") << int(DavServer::Apache) << "/present.xbel" << right << true << "holds the bookmark file";
        QTest::newRow("apache, wrong password") << int(DavServer::Apache) << "/bookmarks.xbel" << "wrong" << false << "user name or password";
        QTest::newRow("apache, forbidden") << int(DavServer::Apache) << "/e403.xbel" << right << false << "does not allow";
        QTest::newRow("apache, redirect") << int(DavServer::Apache) << "/moved.xbel" << right << false << "elsewhere";
        QTest::newRow("apache, server error") << int(DavServer::Apache) << "/e500.xbel" << right << false << "500";
        QTest::newRow("rclone, new file") << int(DavServer::Rclone) << "/bookmarks.xbel" << right << true << "first sync creates it";
        QTest::newRow("rclone, wrong password") << int(DavServer::Rclone) << "/bookmarks.xbel" << "wrong" << false << "user name or password";
    }
    // Runs the dialog by itself, without an editor window, and presses its test button. The row
    // decides which path the server is asked for and which password is sent.
    void testConnection()
    {
        VEL_SKIP_WITHOUT_PROCESSES();
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QString, password);
        QFETCH(bool, reachable);
        QFETCH(QString, says);
        DavServer *dav = server(kind);
        if (!dav)
            QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + m_reasons[kind]));
        // Written straight into the server's directory for each row, though just the "existing
        // file" row asks for it. WriteOnly truncates, so a repeated write leaves the same content.
        QFile present(dav->filePath(QStringLiteral("present.xbel")));
        QVERIFY(present.open(QIODevice::WriteOnly));
        present.write("<xbel version=\"1.0\"/>\n");
        present.close();

        VelEditorSyncDialog dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_url"))->setText(dav->url(path).toString());
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_user"))->setText(QLatin1String(DavServer::user));
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_password"))->setText(password);
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("sync_test"));
        QVERIFY(button->isEnabled());
        // Attached before the click, so that a result delivered during the click is counted as
        // well.
        QSignalSpy finished(&dialog, &VelEditorSyncDialog::testFinished);
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        const QString result = dialog.findChild<QLabel *>(QStringLiteral("sync_test_result"))->text();
        // Compared before the flag and with the label's text as the failure message, so a failing
        // row shows what the dialog said.
        QVERIFY2(result.contains(says), qPrintable(result));
        QCOMPARE(finished.first().first().toBool(), reachable);
        // The button must be usable again once a result is in, also after a failed test.
        QVERIFY(button->isEnabled());
        // A test reads, it never writes.
        QVERIFY(!QFile::exists(dav->filePath()));
    }

    // Needs no server and no child process, so unlike its neighbours it has no skip. The HTTP
    // switch is left as the dialog sets it up.
    void plainHttpElsewhereIsRefused()
    {
        VelEditorSyncDialog dialog;
        // The .invalid domain is reserved and never resolves, so a request that was really sent
        // could end only after a failed lookup.
        dialog.findChild<QLineEdit *>(QStringLiteral("sync_url"))->setText(QStringLiteral("http://dav.invalid/bookmarks.xbel"));
        QSignalSpy finished(&dialog, &VelEditorSyncDialog::testFinished);
        // The count is checked right after this call without running the event loop, so the signal
        // must be emitted before testConnection() returns.
        dialog.testConnection();
        // Refused before any request: at once, not after a lookup.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(dialog.testResult().contains(QLatin1String("https")));
    }

    void accountAndSyncNow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("apache") << int(DavServer::Apache);
        QTest::newRow("rclone") << int(DavServer::Rclone);
    }
    // Goes through the life of an account in three steps: a bookmark file with a marker is
    // written, a window gets the account and uploads the file, and a second window must find the
    // account again without any dialog.
    void accountAndSyncNow()
    {
        VEL_SKIP_WITHOUT_PROCESSES();
        QFETCH(int, kind);
        DavServer *dav = server(kind);
        if (!dav)
            QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + m_reasons[kind]));
        // The kind is part of the remote name and of the marker address, so a file left by one row
        // cannot satisfy the other.
        const QString remoteName = QStringLiteral("editor-%1.xbel").arg(DavServer::kindName(DavServer::Kind(kind)));
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bookmarks.xml");
        const QUrl marker(QStringLiteral("https://editor-sync.example/%1").arg(kind));
        {
            // The manager lives in a scope of its own: the bookmark has to be in the file by the
            // end of it, because the window below opens the file from disk.
            VelBookmarkManager manager(file);
            manager.root().addBookmark(QStringLiteral("Marker"), marker, QString());
            manager.emitChanged();
        }
        {
            FillingWindow window(optionsFor(file));
            // init() has cleared the settings, so a window on a new file starts without a sync
            // object and with "Sync Now" disabled.
            QVERIFY(!window.bookmarkSync());
            QAction *now = window.action(QStringLiteral("sync_now"));
            QVERIFY(now);
            QVERIFY(!now->isEnabled());
            window.url = dav->url(QLatin1Char('/') + remoteName);
            window.user = QLatin1String(DavServer::user);
            window.password = QLatin1String(DavServer::password);
            window.action(QStringLiteral("sync_account"))->trigger();
            QCOMPARE(window.asked, 1);
            VelBookmarkSync *sync = window.bookmarkSync();
            QVERIFY(sync);
            QCOMPARE(sync->url(), window.url);
            QCOMPARE(sync->userName(), window.user);
            QVERIFY(sync->hasPassword());
            QVERIFY(now->isEnabled());
            auto *state = window.findChild<QLabel *>(QStringLiteral("sync_state"));
            QVERIFY(state);
            const QString before = state->text();

            QSignalSpy finished(sync, &VelBookmarkSync::finished);
            now->trigger();
            // Right after the trigger the sync may or may not be in its Syncing state. The
            // comparison holds either way: the label has changed exactly when the state says
            // Syncing.
            QCOMPARE(state->text() != before, sync->state() == VelBookmarkSync::Syncing);
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
            QVERIFY2(finished.first().first().toBool(), qPrintable(sync->errorString()));
            // Read from the server's directory instead of over HTTP, so the check does not depend
            // on the client under test.
            QFile remote(dav->filePath(remoteName));
            QVERIFY(remote.open(QIODevice::ReadOnly));
            QVERIFY(remote.readAll().contains(marker.toEncoded()));
            QCOMPARE(state->text(), before); // idle again, as after the account was set
            QVERIFY(state->toolTip().contains(remoteName));
        }
        // Address and user are kept for the file, the password never in the settings.
        const auto settings = VelSyncAccount::settings();
        // Writes pending changes out, since the file is read below as raw bytes and not through
        // QSettings.
        settings->sync();
        QFile stored(settings->fileName());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        QVERIFY(bytes.contains(remoteName.toUtf8()));
        QVERIFY(!bytes.contains(DavServer::password));
        FillingWindow again(optionsFor(file));
        QVERIFY(again.bookmarkSync());
        QCOMPARE(again.bookmarkSync()->url(), dav->url(QLatin1Char('/') + remoteName));
        QCOMPARE(again.bookmarkSync()->userName(), QLatin1String(DavServer::user));
    }

    // The switch for plain HTTP to another computer: off by default, and
    // then nothing is sent; on, the sync goes ahead. 0.0.0.0 reaches this
    // machine without being a loopback address.
    void plainHttpSwitch_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    // One value of the switch is followed through the window, the stand-alone dialog, a real sync
    // and a second window. Either server will do, so Apache is used when rclone cannot start.
    void plainHttpSwitch()
    {
        VEL_SKIP_WITHOUT_PROCESSES();
        QFETCH(bool, allow);
        DavServer *dav = server(DavServer::Rclone);
        if (!dav)
            dav = server(DavServer::Apache);
        if (!dav)
            QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + m_reasons[DavServer::Rclone]));
        // Each row has its own remote name, because the "off" row checks that no such file exists.
        const QString remoteName = QStringLiteral("plain-%1.xbel").arg(allow ? QStringLiteral("on") : QStringLiteral("off"));
        QUrl address = dav->url(QLatin1Char('/') + remoteName);
        // Replaces the host alone; the port and path of the running server stay as they are.
        address.setHost(QStringLiteral("0.0.0.0"));
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bookmarks.xml");
        FillingWindow window(optionsFor(file));
        window.url = address;
        window.user = QLatin1String(DavServer::user);
        window.password = QLatin1String(DavServer::password);
        window.allowHttp = allow;
        window.action(QStringLiteral("sync_account"))->trigger();
        // Holds for the "on" row too: the value is recorded before FillingWindow ticks the box.
        QVERIFY(!window.offeredAllowHttp);
        VelBookmarkSync *sync = window.bookmarkSync();
        QVERIFY(sync);
        QCOMPARE(sync->allowInsecureHttp(), allow);

        // The dialog's own test follows the same switch.
        VelEditorSyncDialog dialog;
        dialog.setUrl(address);
        dialog.setAllowInsecureHttp(allow);
        QSignalSpy tested(&dialog, &VelEditorSyncDialog::testFinished);
        dialog.testConnection();
        QTRY_COMPARE_WITH_TIMEOUT(tested.size(), 1, 20000);
        // No user name or password is given to this dialog, so just the wording of the refusal is
        // compared, not whether the test succeeds.
        QCOMPARE(dialog.testResult().contains(QLatin1String("allow plain HTTP")), !allow);

        QSignalSpy finished(sync, &VelBookmarkSync::finished);
        window.action(QStringLiteral("sync_now"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished.first().first().toBool(), allow);
        QCOMPARE(QFile::exists(dav->filePath(remoteName)), allow);
        if (!allow) {
            QCOMPARE(sync->state(), VelBookmarkSync::Error);
            QVERIFY2(sync->errorString().contains(QLatin1String("plain HTTP")), qPrintable(sync->errorString()));
        }
        // Kept for the file, and offered when the dialog opens again.
        FillingWindow again(optionsFor(file));
        QVERIFY(again.bookmarkSync());
        QCOMPARE(again.bookmarkSync()->allowInsecureHttp(), allow);
        // allowHttp stays false in this window, so a ticked box in offeredAllowHttp can only come
        // from what was stored for the file.
        again.url = address;
        again.action(QStringLiteral("sync_account"))->trigger();
        QCOMPARE(again.offeredAllowHttp, allow);
    }

    // "Synced:" maps one folder, or the whole tree, to the remote file.
    void folderChoice()
    {
        VEL_SKIP_WITHOUT_PROCESSES();
        DavServer *dav = server(DavServer::Rclone);
        if (!dav)
            dav = server(DavServer::Apache);
        if (!dav)
            QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + m_reasons[DavServer::Rclone]));
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bookmarks.xml");
        {
            VelBookmarkManager manager(file);
            manager.root().addBookmark(QStringLiteral("Outside"), QUrl(QStringLiteral("https://outside.example/")), QString());
            VelBookmarkGroup work = manager.root().createNewFolder(QStringLiteral("Work"));
            work.addBookmark(QStringLiteral("Inside"), QUrl(QStringLiteral("https://inside.example/")), QString());
            manager.emitChanged();
        }
        FillingWindow window(optionsFor(file));
        window.url = dav->url(QStringLiteral("/folder-choice.xbel"));
        window.user = QLatin1String(DavServer::user);
        window.password = QLatin1String(DavServer::password);
        // "Outside" was added first and has the address /0, which makes "Work" /1.
        window.folder = QStringLiteral("/1");
        window.action(QStringLiteral("sync_account"))->trigger();
        QCOMPARE(window.offeredFolder, QString());
        VelBookmarkSync *sync = window.bookmarkSync();
        QVERIFY(sync);
        QCOMPARE(sync->folder().fullText(), QStringLiteral("Work"));
        QSignalSpy finished(sync, &VelBookmarkSync::finished);
        window.action(QStringLiteral("sync_now"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QVERIFY2(finished.first().first().toBool(), qPrintable(sync->errorString()));
        QFile remote(dav->filePath(QStringLiteral("folder-choice.xbel")));
        QVERIFY(remote.open(QIODevice::ReadOnly));
        const QByteArray bytes = remote.readAll();
        QVERIFY(bytes.contains("https://inside.example/"));
        QVERIFY(!bytes.contains("https://outside.example/"));

        // The dialog opens on the mapped folder; choosing the whole tree maps it again.
        window.folder = QString();
        window.action(QStringLiteral("sync_account"))->trigger();
        QCOMPARE(window.offeredFolder, QStringLiteral("/1"));
        QVERIFY(window.bookmarkSync()->folder().isNull());
        QVERIFY(!window.bookmarkSync()->isFolderMapped());
    }

    // Gives the account directly through setSyncAccount(), without the dialog, and needs no server
    // process.
    void unreachableServerShowsInStatusBar()
    {
        // Listening on port 0 lets the system pick a free port. After close() nothing listens
        // there, so the connection attempt fails quickly.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        QTemporaryDir dir;
        FillingWindow window(optionsFor(dir.path() + QStringLiteral("/bookmarks.xml")));
        window.setSyncAccount(QUrl(QStringLiteral("http://127.0.0.1:%1/bookmarks.xbel").arg(port)), QStringLiteral("bob"), QStringLiteral("pw"));
        VelBookmarkSync *sync = window.bookmarkSync();
        QVERIFY(sync);
        auto *state = window.findChild<QLabel *>(QStringLiteral("sync_state"));
        const QString idle = state->text();
        QSignalSpy finished(sync, &VelBookmarkSync::finished);
        window.action(QStringLiteral("sync_now"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished.first().first().toBool(), false);
        // Both states are accepted; what matters here is that the label changes and that its
        // tooltip carries the error text.
        QVERIFY(sync->state() == VelBookmarkSync::Offline || sync->state() == VelBookmarkSync::Error);
        QVERIFY(state->text() != idle);
        QCOMPARE(state->toolTip(), sync->errorString());
        QVERIFY(!sync->errorString().isEmpty());

        // Removing the account takes its state off the status bar.
        window.setSyncAccount(QUrl(), QString(), QString());
        QVERIFY(!window.bookmarkSync());
        QVERIFY(!window.action(QStringLiteral("sync_now"))->isEnabled());
        QVERIFY(state->isHidden());
    }
};

// Provides main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_VelEditorSyncAccount)
#include "tst_veleditorsyncaccount.moc"
