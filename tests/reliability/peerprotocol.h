#ifndef PEERPROTOCOL_H
#define PEERPROTOCOL_H

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

// What the helper processes of the two-process tests share: replies on
// standard output, commands from standard input, one per line.
namespace PeerProtocol
{
inline void reply(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline bool treeEqualsFile(const VelBookmarkManager &manager)
{
    QFile file(manager.path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return manager.internalDocument().toString(1).toUtf8() == file.readAll();
}

// Hands every line of standard input to @p handle; "quit" and the end of
// the input quit the application.
inline void readCommands(QCoreApplication &app, const std::function<void(const QByteArray &)> &handle)
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(input, &QSocketNotifier::activated, &app, [&app, pending, handle] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            app.quit();
            return;
        }
        pending->append(buffer, got);
        qsizetype end;
        while ((end = pending->indexOf('\n')) >= 0) {
            const QByteArray line = pending->left(end);
            pending->remove(0, end + 1);
            if (line == "quit")
                app.quit();
            else
                handle(line);
        }
    });
}
}

#endif
