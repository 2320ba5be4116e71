// A second process with a manager on a bookmark file, driven over stdin.
// Usage: peermanager <bookmark file>
//
// Commands, one per line:
//   add <title>   appends a bookmark to the root and calls emitChanged()
//   random <id> <edits> <max delay ms>
//                 makes <edits> random edits on its own, each saved with
//                 emitChanged(), waiting up to the delay between them with
//                 the event loop running: adds of bookmarks "https://example.org/p<id>-<n>"
//                 (to the root or a top-level folder), renames, moves between
//                 the root and its top-level folders, deletions and visits of
//                 any bookmark of the tree; no "changed" replies from then on
//   quit          exits
// Replies, one per line:
//   ready
//   saved <time>                       after an add; <time> when the save was done
//   changed <time> <same> <titles>     on every changed() outside an add;
//                                      <same> is 1 when the tree equals the file,
//                                      <titles> the root's titles joined by tabs
//   op <kind> <url> <value>            after each random edit's save, fields
//                                      separated by tabs; <kind> add (<value>
//                                      the folder's title, "" for the root), rename
//                                      (<value> the new title), move (the
//                                      folder's title, "" for the root),
//                                      delete, visit (the new visit count);
//                                      then 1 when the save merged another
//                                      writer's change, else 0; then the
//                                      times before and after the save
//   notice <message>                   each notice() of the manager
//   error <message>                    each error() of the manager
//   done                               after the last random edit
// Times are nanoseconds of the machine's monotonic clock.

#include "peerprotocol.h"
#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>

using namespace PeerProtocol;
using namespace ReliabilityTest;

namespace
{
// Random edits at random intervals, each saved at once, as a program that
// does not wait for anybody.
class RandomEditor
{
public:
    RandomEditor(VelBookmarkManager &manager, int id, int edits, int maxDelayMs)
        : m_manager(manager)
        , m_id(id)
        , m_left(edits)
        , m_maxDelayMs(maxDelayMs)
        , m_random(quint32(id) * 7919u + 1u)
    {
        scheduleNext();
    }

private:
    void scheduleNext()
    {
        if (m_left-- <= 0) {
            reply("done");
            return;
        }
        QTimer::singleShot(int(m_random.bounded(m_maxDelayMs + 1)), [this] {
            edit();
            scheduleNext();
        });
    }

    QList<VelBookmarkGroup> folders() const
    {
        QList<VelBookmarkGroup> result{m_manager.root()};
        for (VelBookmark item = m_manager.root().first(); !item.isNull(); item = m_manager.root().next(item)) {
            if (item.isGroup())
                result.append(item.toGroup());
        }
        return result;
    }

    QList<VelBookmark> bookmarks() const
    {
        QList<VelBookmark> result;
        for (const VelBookmarkGroup &folder : folders()) {
            for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
                if (!item.isGroup() && !item.isSeparator())
                    result.append(item);
            }
        }
        return result;
    }

    void edit()
    {
        const QList<VelBookmarkGroup> targets = folders();
        const QList<VelBookmark> existing = bookmarks();
        const int roll = int(m_random.bounded(100));
        QByteArray kind;
        QString url;
        QString value;
        if (roll < 40 || existing.isEmpty()) {
            kind = "add";
            url = QStringLiteral("https://example.org/p%1-%2").arg(m_id).arg(m_added++);
            VelBookmarkGroup folder = targets.at(int(m_random.bounded(targets.size())));
            folder.addBookmark(url.mid(20), QUrl(url), QString());
            value = folder.fullText();
        } else {
            VelBookmark target = existing.at(int(m_random.bounded(existing.size())));
            url = target.url().toString();
            if (roll < 60) {
                kind = "rename";
                value = url.mid(20) + QStringLiteral(" r%1.%2").arg(m_id).arg(m_renames++);
                target.setFullText(value);
            } else if (roll < 75) {
                kind = "move";
                VelBookmarkGroup to = targets.at(int(m_random.bounded(targets.size())));
                if (to.internalElement() == target.parentGroup().internalElement())
                    to = targets.at((targets.indexOf(to) + 1) % targets.size());
                to.addBookmark(target);
                value = to.fullText();
            } else if (roll < 85) {
                kind = "delete";
                target.parentGroup().deleteBookmark(target);
            } else {
                kind = "visit";
                m_manager.updateAccessMetadata(url);
                value = target.metaDataItem(QStringLiteral("visit_count"));
            }
        }
        // The merge works in place: what it took in shows in the text.
        const QString before = m_manager.internalDocument().toString(1);
        const qint64 start = monotonicNanoseconds();
        m_manager.emitChanged();
        const qint64 end = monotonicNanoseconds();
        const bool merged = m_manager.internalDocument().toString(1) != before;
        reply("op\t" + kind + '\t' + url.toUtf8() + '\t' + value.toUtf8() + '\t' + (merged ? '1' : '0') + '\t'
              + QByteArray::number(start) + '\t' + QByteArray::number(end));
    }

    VelBookmarkManager &m_manager;
    const int m_id;
    int m_left;
    const int m_maxDelayMs;
    QRandomGenerator m_random;
    int m_added = 0;
    int m_renames = 0;
};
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

    QObject::connect(manager.notices(), &VelBookmarkNotices::notice, &app,
                     [](const QString &message) { reply("notice\t" + message.toUtf8()); });
    QObject::connect(&manager, &VelBookmarkManager::error, &app,
                     [](const QString &message) { reply("error\t" + message.toUtf8()); });
    std::unique_ptr<RandomEditor> randomEditor;

    readCommands(app, [&](const QByteArray &line) {
        if (line.startsWith("random ")) {
            const QList<QByteArray> arguments = line.split(' ');
            if (arguments.size() == 4 && !randomEditor) {
                adding = true;
                randomEditor = std::make_unique<RandomEditor>(manager, arguments.at(1).toInt(), arguments.at(2).toInt(),
                                                              arguments.at(3).toInt());
            }
            return;
        }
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
