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

#include "peerprotocol.h"
#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

using namespace PeerProtocol;
using namespace ReliabilityTest;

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

    readCommands(app, [&](const QByteArray &line) {
        if (!line.startsWith("add "))
            return;
        const QString title = QString::fromUtf8(line.mid(4));
        adding = true;
        VelBookmarkGroup root = manager.root();
        root.addBookmark(title, QUrl(QStringLiteral("https://example.org/") + title), QString());
        manager.emitChanged(root);
        adding = false;
        reply("saved " + QByteArray::number(monotonicNanoseconds()));
    });

    reply("ready");
    return app.exec();
}
