// A sync client in its own process, for the kill test:
// velsyncclient FILE URL USER STATE-DIR [--kill-during-upload]
#include <velbookmarkmanager.h>
#include <velbookmarksync.h>

#include <QCoreApplication>
#include <QUrl>

#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    VelBookmarkManager manager(args.at(1));
    VelBookmarkSync sync(&manager);
    sync.setUrl(QUrl(args.at(2)));
    sync.setUserName(args.at(3));
    sync.setPassword(qEnvironmentVariable("VEL_SYNC_PASSWORD"));
    sync.setDataDirectory(args.at(4));
    sync.setAutoSyncDelay(0);
    sync.setLockTimeout(3);
    if (args.contains(QStringLiteral("--kill-during-upload"))) {
        // The upload is the only transfer above a few hundred bytes.
        QObject::connect(&sync, &VelBookmarkSync::progress, [](qint64 bytes, qint64 total) {
            Q_UNUSED(bytes)
            if (total > 4096)
                std::raise(SIGKILL);
        });
    }
    QObject::connect(&sync, &VelBookmarkSync::finished, &app, [&app](bool ok) { app.exit(ok ? 0 : 1); });
    sync.sync();
    return app.exec();
}
