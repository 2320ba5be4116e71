// The bookmark editor's document in a process of its own, driven over stdin:
// the edits go through VelEditorDocument as the editor's window makes them.
// Usage: peereditor <bookmark file>
//
// Commands, one per line:
//   paste <title>              pastes a bookmark <title> at the end of the root
//   rename <address> <title>   renames the item at <address>
//   renameurl <url> <title>    renames the first bookmark of the root whose
//                              location is <url> ("refused" when there is none)
//   quit                       exits
// Replies, one per line:
//   ready
//   saved <time>                           after an edit; <time> when its save was done
//   changed <time> <same> <kept> <titles>
//                                          on every changed() outside an edit;
//                                          <same> is 1 when the tree equals the file,
//                                          <kept> 1 when the document took the change
//                                          in place and kept every step of its history,
//                                          <titles> the model's root rows joined by tabs
// Times are nanoseconds of the machine's monotonic clock.

#include "peerprotocol.h"
#include "reliabilitytestutils.h"

#include "veleditordocument.h"

#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QUndoStack>
#include <QUrl>

#include <cstdio>

using namespace PeerProtocol;
using namespace ReliabilityTest;

namespace
{
// What the editor's view shows at the top level.
QStringList modelTitles(const VelBookmarkModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row, VelBookmarkModel::NameColumn).data().toString());
    return titles;
}

VelBookmark lastItem(const VelBookmarkGroup &folder)
{
    VelBookmark last;
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item))
        last = item;
    return last;
}

bool paste(VelEditorDocument &document, const QString &title)
{
    QMimeData data;
    VelBookmark::standaloneBookmark(title, QUrl(QStringLiteral("https://example.org/") + title), QString())
        .populateMimeData(&data);
    const VelBookmarkGroup root = document.manager()->root();
    return !document.insertMimeData(&data, root, lastItem(root), QStringLiteral("Paste")).isEmpty();
}

bool rename(VelEditorDocument &document, const QByteArray &arguments)
{
    const qsizetype space = arguments.indexOf(' ');
    if (space < 0)
        return false;
    const VelBookmark item = document.manager()->findByAddress(QString::fromUtf8(arguments.left(space)));
    return document.setField(item, VelBookmarkModel::NameColumn, QString::fromUtf8(arguments.mid(space + 1)));
}

bool renameUrl(VelEditorDocument &document, const QByteArray &arguments)
{
    const qsizetype space = arguments.indexOf(' ');
    if (space < 0)
        return false;
    const QUrl url(QString::fromUtf8(arguments.left(space)));
    const VelBookmarkGroup root = document.manager()->root();
    for (VelBookmark item = root.first(); !item.isNull(); item = root.next(item)) {
        if (item.url() == url)
            return document.setField(item, VelBookmarkModel::NameColumn, QString::fromUtf8(arguments.mid(space + 1)));
    }
    return false;
}
}

int main(int argc, char **argv)
{
    // The model is a GUI class; no display is needed for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: peereditor <bookmark file>\n");
        return 2;
    }

    VelEditorDocument document(app.arguments().at(1));
    bool editing = false;
    bool reloaded = false;
    // The steps of the history after this process's last edit.
    int ownSteps = 0;
    QObject::connect(&document, &VelEditorDocument::reloaded, &app, [&] { reloaded = true; });
    // After the model's and the document's own connections: both have followed.
    QObject::connect(document.manager(), &VelBookmarkManager::changed, &app, [&] {
        if (editing)
            return;
        const qint64 now = monotonicNanoseconds();
        const bool historyKept = !reloaded && document.undoStack()->count() == ownSteps;
        reloaded = false;
        reply("changed " + QByteArray::number(now) + ' ' + (treeEqualsFile(*document.manager()) ? '1' : '0') + ' '
              + (historyKept ? '1' : '0') + ' ' + modelTitles(*document.model()).join(QLatin1Char('\t')).toUtf8());
    });

    readCommands(app, [&](const QByteArray &line) {
        editing = true;
        bool done = false;
        if (line.startsWith("paste "))
            done = paste(document, QString::fromUtf8(line.mid(6)));
        else if (line.startsWith("rename "))
            done = rename(document, line.mid(7));
        else if (line.startsWith("renameurl "))
            done = renameUrl(document, line.mid(10));
        editing = false;
        ownSteps = document.undoStack()->count();
        reply(done ? "saved " + QByteArray::number(monotonicNanoseconds()) : QByteArray("refused"));
    });

    reply("ready");
    return app.exec();
}
