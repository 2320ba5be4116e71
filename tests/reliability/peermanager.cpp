// A second process with a manager on a bookmark file, driven over stdin.
// Usage: peermanager <bookmark file>
//
// Commands, one per line:
//   add <title>   appends a bookmark to the root and calls emitChanged()
//   quit          exits
// Replies, one per line:
//   ready
//   saved <time>                       after an add; <time> when the save was done
//   changed <time> <same> <titles>     on every changed() outside an add;
//                                      <same> is 1 when the tree equals the file,
//                                      <titles> the root's titles joined by tabs
// Times are nanoseconds of the machine's monotonic clock.

#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

using namespace ReliabilityTest;

namespace
{
void reply(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool treeEqualsFile(const VelBookmarkManager &manager)
{
    QFile file(manager.path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return manager.internalDocument().toString(1).toUtf8() == file.readAll();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: peermanager <bookmark file>\n");
        return 2;
    }

    VelBookmarkManager manager(app.arguments().at(1));
    bool adding = false;
    QObject::connect(&manager, &VelBookmarkManager::changed, &app, [&] {
        if (adding)
            return;
        const qint64 now = monotonicNanoseconds();
        reply("changed " + QByteArray::number(now) + ' ' + (treeEqualsFile(manager) ? '1' : '0') + ' '
              + titlesOf(manager.root()).join(QLatin1Char('\t')).toUtf8());
    });

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.startsWith("add ")) {
                const QString title = QString::fromUtf8(line.mid(4));
                adding = true;
                VelBookmarkGroup root = manager.root();
                root.addBookmark(title, QUrl(QStringLiteral("https://example.org/") + title), QString());
                manager.emitChanged(root);
                adding = false;
                reply("saved " + QByteArray::number(monotonicNanoseconds()));
            } else if (line == "quit") {
                app.quit();
            }
        }
    });

    reply("ready");
    return app.exec();
}
