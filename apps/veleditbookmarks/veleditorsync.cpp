/*
 * Performs one sync from start to end and returns the texts and the exit status instead of
 * printing them. The work is asynchronous, so a local event loop waits first for the keychain, if
 * it is needed, and then for the sync. The password has to be in place before sync() is called.
 * The outcome starts with status 1 and gets 0 just before the last return, so an early return
 * reports failure.
 */
#include "veleditorsync.h"

#include "velbookmarkmanager.h"
#include "velbookmarksync.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace
{
// Free functions have no tr() of their own; this one gives the texts a fixed translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("VelEditorSync", text);
}

}

namespace VelEditorSync
{
Outcome run(const QString &file, const QUrl &url, const QString &user)
{
    Outcome outcome;
    const QString program = QStringLiteral("veleditbookmarks");
    VelBookmarkManager manager(file);
    VelBookmarkSync sync(&manager);
    sync.setAutoSyncDelay(0);
    sync.setUrl(url);
    sync.setUserName(user);

    QEventLoop loop;
    // Reading from a terminal would wait for somebody to type.
    if (!isatty(STDIN_FILENO)) {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly)) {
            QByteArray line = input.readLine(4096);
            // Takes off either style of line end: "abc\r\n" becomes "abc". Spaces stay, as they
            // may belong to the password. An empty line sets nothing and leaves the keychain to be
            // asked.
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                sync.setPassword(QString::fromUtf8(line));
        }
    }
    // Without a user name there is nothing to look up, and the sync is tried without a password.
    if (!sync.hasPassword() && !user.isEmpty()) {
        QString keychainError;
        QObject::connect(&sync, &VelBookmarkSync::keychainFinished, &loop, [&](const QString &error) {
            keychainError = error;
            loop.quit();
        });
        sync.readPasswordFromKeychain();
        loop.exec();
        if (!keychainError.isEmpty()) {
            outcome.errors = program + QLatin1String(": ") + keychainError + QLatin1Char('\n')
                + tr("Give the password on standard input, or store it in the keychain.") + QLatin1Char('\n');
            return outcome;
        }
    }

    QStringList notices;
    QObject::connect(&sync, &VelBookmarkSync::notice, &loop, [&notices](const QString &message) { notices.append(message); });
    QObject::connect(&sync, &VelBookmarkSync::finished, &loop, [&loop](bool ok) { loop.exit(ok ? 0 : 1); });
    sync.sync();
    // The sync may be settled before sync() returns. Its finished signal would then have come
    // before the loop runs, and exec() would wait for good, so in that case the state is read
    // instead.
    const bool ok = sync.state() == VelBookmarkSync::Syncing ? loop.exec() == 0 : sync.state() == VelBookmarkSync::Idle;
    // Notices are passed on after a failure too.
    for (const QString &notice : std::as_const(notices))
        outcome.output += notice + QLatin1Char('\n');
    if (!ok) {
        // The address is shown without its user part, so that a name or password in it does not
        // end up in a log.
        outcome.errors = program + QLatin1String(": ") + tr("The sync of %1 with %2 did not complete: %3").arg(file, url.toDisplayString(QUrl::RemoveUserInfo), sync.errorString()) + QLatin1Char('\n');
        return outcome;
    }
    outcome.output += tr("Synced %1 with %2.").arg(file, url.toDisplayString(QUrl::RemoveUserInfo)) + QLatin1Char('\n')
        + tr("Items that came in from the server: %1").arg(sync.itemsReceived()) + QLatin1Char('\n')
        + tr("Items that went out to the server: %1").arg(sync.itemsSent()) + QLatin1Char('\n');
    outcome.exitStatus = 0;
    return outcome;
}
}
