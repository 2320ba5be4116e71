// The sync sample of the README: velbookmarks-guide-sync FILE URL USER syncs
// FILE with the XBEL file at URL once, the password taken from the keychain.
// Each region between "//! [name]" lines is quoted in the README as it
// stands here; a test keeps the two equal.
#include <velbookmarkmanager.h>
#include <velbookmarksync.h>

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: velbookmarks-guide-sync FILE URL USER\n", stderr);
        return 2;
    }
    VelBookmarkManager manager(args.at(1));
    const QUrl url(args.at(2));
    const QString user = args.at(3);
//! [sync]
    // One account: the remote file, the user name and the manager's tree.
    auto *sync = new VelBookmarkSync(&manager, &app);
    sync->setUrl(url);
    sync->setUserName(user);
    QObject::connect(sync, &VelBookmarkSync::stateChanged, [sync](VelBookmarkSync::State state) {
        if (state == VelBookmarkSync::Error || state == VelBookmarkSync::Offline)
            std::fprintf(stderr, "%s\n", qPrintable(sync->errorString()));
    });
    // Something the server held was kept aside, and where.
    QObject::connect(sync, &VelBookmarkSync::notice, [](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The password comes from the system keychain; then the first sync.
    QObject::connect(sync, &VelBookmarkSync::keychainFinished, sync, &VelBookmarkSync::sync);
    sync->readPasswordFromKeychain();
    // A host that stays open syncs 5 s after each local change (the default)
    // and at an interval.
    sync->setSyncInterval(15 * 60 * 1000);
//! [sync]
    QObject::connect(sync, &VelBookmarkSync::finished, &app, [&app](bool ok) { app.exit(ok ? 0 : 1); });
    return app.exec();
}
