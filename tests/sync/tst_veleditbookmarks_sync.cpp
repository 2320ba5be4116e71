/*
 * Runs the bookmark editor as a separate process against a local WebDAV server, once for each
 * server kind. A file with three bookmarks is prepared first, then a shared helper starts the
 * editor twice, with a wrong and then the right password. The exit code, the printed text and the
 * file on the server show what each run did.
 */
#include "davserver.h"
#include "veltestprocesses.h"

#include <velbookmarkmanager.h>

#include <QTest>

// veleditbookmarks --sync URL --user NAME FILE, the password on standard input.
class tst_VelEditBookmarksSync : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void syncFromTheCommandLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("apache") << int(DavServer::Apache);
        QTest::newRow("rclone") << int(DavServer::Rclone);
    }
    void syncFromTheCommandLine()
    {
        VEL_SKIP_WITHOUT_PROCESSES();
        QFETCH(int, kind);
        DavServer server{DavServer::Kind(kind)};
        // An empty string means the server is up. Otherwise it holds the reason, and the row is
        // skipped rather than failed.
        const QString reason = server.start();
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("WebDAV server cannot start: ") + reason));
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bookmarks.xml");
        {
            // The inner scope destroys the manager before the editor process opens the same file.
            VelBookmarkManager manager(file);
            for (int i = 0; i < 3; ++i)
                manager.root().addBookmark(QStringLiteral("B%1").arg(i), QUrl(QStringLiteral("https://b%1.example/").arg(i)), QString());
            manager.emitChanged();
        }
        // Gives the editor's exit code, or -1 if it crashes or is not done within 60 seconds, so
        // neither can pass for the expected 0 or 1. On a timeout out and err keep their earlier
        // text.
        const auto run = [&](const QByteArray &password, QString *out, QString *err) {
            QProcess editor;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            editor.setProcessEnvironment(environment);
            editor.start(QStringLiteral(VELEDITBOOKMARKS_PROGRAM),
                         {QStringLiteral("--sync"), server.url().toString(), QStringLiteral("--user"), QLatin1String(DavServer::user), file});
            editor.write(password + '\n');
            // Closing the channel sends end of input after the password line, so the editor cannot
            // wait for more.
            editor.closeWriteChannel();
            if (!editor.waitForFinished(60000))
                return -1;
            *out = QString::fromLocal8Bit(editor.readAllStandardOutput());
            *err = QString::fromLocal8Bit(editor.readAllStandardError());
            return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
        };
        QString out, err;
        QCOMPARE(run("wrong", &out, &err), 1);
        QVERIFY2(err.contains(QLatin1String("user name or password")), qPrintable(err));
        QVERIFY(!err.contains(QLatin1String("wrong")));
        // This holds only because the wrong password is tried first: the refused run must leave
        // nothing on the server, while the next run creates the file.
        QVERIFY(!QFile::exists(server.filePath()));

        QCOMPARE(run(DavServer::password, &out, &err), 0);
        QVERIFY2(out.contains(QLatin1String("went out to the server: 3")), qPrintable(out + err));
        QFile remote(server.filePath());
        QVERIFY(remote.open(QIODevice::ReadOnly));
        const QByteArray bytes = remote.readAll();
        // The trailing space counts only opening tags with attributes, one for each of B0, B1 and
        // B2.
        QCOMPARE(bytes.count("<bookmark "), 3);
        QVERIFY(!bytes.contains(DavServer::password));
        QVERIFY(!QFile(file).open(QIODevice::ReadOnly) || !QFile(file).readAll().contains(DavServer::password));
    }
};

QTEST_GUILESS_MAIN(tst_VelEditBookmarksSync)
#include "tst_veleditbookmarks_sync.moc"
