/*
 * Registers the benchmark cases for the bookmark manager's basic work: loading and saving a file,
 * picking up an outside write, recording an access, and turning addresses into items and back. A
 * register function fills a Case with labels and comparisons and hands addCase() a setup lambda,
 * which writes a bookmark file and returns Sides, each a name and a function giving one time in
 * seconds. Comparisons refer to a side, or to an extra time stored with record(), by name, so the
 * strings in both places must stay equal. The sides of a case may share state, such as one
 * manager, through shared pointers. Where a step's result is checked, failure ends the program
 * through qFatal() instead of yielding a time. registerCoreCases() picks the sizes and ties cases
 * of different sizes together by their ids.
 */
#include "cases.h"

#include "collection.h"
#include "glibpeer.h"
#include "harness.h"

#include "velbackup.h"
#include "velbookmarkgrouptraverser.h"
#include "velbookmarkmanager.h"
#include "veldirwatch.h"

#include <QDomDocument>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace Bench
{
namespace
{
// The id, such as "address/flat/1000", does double duty: it names the case for record() and
// addScaling(), and it is the stem of the case's work files. Two cases with the same id would
// therefore write over each other's files.
QString caseId(const QString &group, Shape shape, int n)
{
    return QStringLiteral("%1/%2/%3").arg(group, shapeName(shape)).arg(n);
}

// The bytes on disk, written once per case.
QString writeCollection(const QString &id, const Collection &c)
{
    // Gives back the path, which the sides capture in place of the collection itself.
    return writeWorkFile(id + QStringLiteral(".xml"), c.xbel);
}

// Counts in decimal megabytes, so 2,345,678 bytes become "2.3 MB".
QString sizeText(qsizetype bytes)
{
    return QString::asprintf("%.1f MB", double(bytes) / 1e6);
}

// Compares constructing a manager on a file with reading and parsing the same file into a bare
// QDomDocument, and with GLib's parser where that is available. The two destruction times are
// by-products of the construction sides, stored with record() on each run.
void registerLoad(Shape shape, int n)
{
    const QString id = caseId(QStringLiteral("load"), shape, n);
    // GLib's file is flat either way: the same bookmarks without the folders.
    const bool withGLib = GLibPeer::available();
    // Smaller collections are measured and compared all the same, but without a goal to meet.
    const bool goals = n >= 10000;
    Case c;
    c.id = id;
    c.group = QStringLiteral("load");
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {
        {QStringLiteral("manager construction"), QStringLiteral("readAll + setContent"),
         goals ? Goal::atMost(0.50) : Goal::none()},
        {QStringLiteral("manager destruction"), QStringLiteral("QDomDocument destruction"), Goal::none()},
    };
    // Added under the same condition as the GLib side further down; without that side the
    // comparison would name a time nobody delivers.
    if (withGLib)
        c.comparisons.append({QStringLiteral("manager construction"), QStringLiteral("GLib load_from_data"), Goal::none()});
    // Its goal is the tightest: more samples against the noise.
    addCase(c, std::max(minimumSamples, iterationsFor(n) * 3 / 2), [id, shape, n, withGLib] {
        // The sides capture paths, copies and shared pointers, not this reference, so they do not
        // depend on how long the collection is kept.
        const Collection &col = collection(n, shape);
        const QString path = writeCollection(id, col);
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("manager construction"), [id, path] {
                             // Declared outside the timed lambda so that the manager outlives it:
                             // otherwise its destruction would count towards the construction
                             // time. A side returns a single figure, so the destruction goes
                             // through record().
                             std::unique_ptr<VelBookmarkManager> manager;
                             const double t = timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(path); });
                             // Stands between the two timings, so its own work counts towards
                             // neither the construction nor the destruction.
                             settleHeap();
                             record(id, QStringLiteral("manager destruction"), timeOnce([&] { manager.reset(); }));
                             return t;
                         }});
        sides.push_back({QStringLiteral("readAll + setContent"), [id, path] {
                             // The empty document is made before the clock starts; the timed part
                             // is opening, reading and parsing, followed by a separately timed
                             // destruction as on the manager's side.
                             auto doc = std::make_unique<QDomDocument>(QStringLiteral("xbel"));
                             const double t = timeOnce([&] {
                                 QFile file(path);
                                 if (!file.open(QIODevice::ReadOnly))
                                     qFatal("cannot read %s", qPrintable(path));
                                 doc->setContent(file.readAll());
                             });
                             settleHeap();
                             record(id, QStringLiteral("QDomDocument destruction"), timeOnce([&] { doc.reset(); }));
                             return t;
                         }});
        if (withGLib) {
            // A file of its own beside the XBEL one, since both formats of the same case are read
            // in turn.
            const QString glibPath = workFile(id + QStringLiteral(".glib.xbel"));
            const QByteArray bytes = GLibPeer::bookmarkFileBytes(col);
            // A trial load before anything is timed. If GLib took in fewer or more bookmarks than
            // the collection has, the two loads would not be doing the same work and their times
            // could not be compared.
            GLibPeer::File check;
            if (!check.load(bytes) || check.size() != col.entries.size())
                qFatal("the GLib bookmark file lacks bookmarks");
            writeFileOrDie(glibPath, bytes);
            std::printf("  %s: XBEL %s, GLib bookmark file %s\n", qPrintable(id), qPrintable(sizeText(col.xbel.size())),
                        qPrintable(sizeText(bytes.size())));
            sides.push_back({QStringLiteral("GLib load_from_data"), [glibPath] {
                                 // Made before and destroyed after the timed call, so neither the
                                 // set-up nor the freeing of GLib's data is part of the figure.
                                 auto file = std::make_unique<GLibPeer::File>();
                                 return timeOnce([&] {
                                     QFile in(glibPath);
                                     if (!in.open(QIODevice::ReadOnly) || !file->load(in.readAll()))
                                         qFatal("GLib load failed");
                                 });
                             }});
        }
        return sides;
    });
}

// Every node in document order through first child, next sibling and
// parent, with its name, value and attributes; returns the characters read.
qsizetype walkEveryNode(const QDomDocument &doc)
{
    // The sum of all sizes gives the caller a result that depends on each string read. An empty
    // document has no first child, so the loop is skipped and the sum is 0.
    qsizetype total = 0;
    // Marks where the climb has to stop. Comparing QDomNodes tests whether they are the same node,
    // not whether their contents are alike.
    const QDomNode top = doc;
    QDomNode node = doc.firstChild();
    while (!node.isNull()) {
        total += node.nodeName().size() + node.nodeValue().size();
        if (node.isElement()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                const QDomNode attribute = attributes.item(i);
                total += attribute.nodeName().size() + attribute.nodeValue().size();
            }
        }
        // Goes down first, and otherwise climbs until some ancestor has a next sibling. With a
        // root a holding only b: b has no child and no sibling, so node becomes a, then the
        // document, which equals top; next is still null and the outer loop ends.
        QDomNode next = node.firstChild();
        while (next.isNull() && node != top) {
            next = node.nextSibling();
            if (next.isNull())
                node = node.parentNode();
        }
        node = next;
    }
    return total;
}

// Measures save(true) against a plain toString() written through QSaveFile, and breaks the cost
// down into parts: walking the nodes, writing finished bytes, and copying the previous file. All
// sides but the GLib one start from the same manager or its file.
void registerSave(Shape shape, int n)
{
    const QString id = caseId(QStringLiteral("save"), shape, n);
    // GLib's file has no folders, so only with the flat shape do both programs save the same
    // content.
    const bool withGLib = shape == Shape::Flat && GLibPeer::available();
    // The goals are set for the 10,000 collection.
    const bool goals = n == 10000;
    Case c;
    c.id = id;
    c.group = QStringLiteral("save");
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {
        {QStringLiteral("save(true)"), QStringLiteral("toString(1) + QSaveFile"), goals ? Goal::atMost(0.80) : Goal::none()},
        {QStringLiteral("emitChanged"), QStringLiteral("toString(1) + QSaveFile"), Goal::none()},
        {QStringLiteral("committed write of the bytes"), QStringLiteral("toString(1) + QSaveFile"), Goal::none()},
        {QStringLiteral("backup copy"), QStringLiteral("toString(1) + QSaveFile"), Goal::none()},
        {QStringLiteral("bare walk of every node"), QStringLiteral("save(true)"), Goal::none()},
    };
    if (withGLib)
        c.comparisons.append({QStringLiteral("save(true)"), QStringLiteral("GLib to_file"), goals ? Goal::below(1.0) : Goal::none()});
    addCase(c, iterationsFor(n), [id, shape, n, withGLib] {
        const Collection &col = collection(n, shape);
        const QString path = writeCollection(id, col);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        // A folder deep in the tree, as an editing command would announce.
        const VelBookmarkGroup group =
            shape == Shape::Flat ? manager->root() : manager->findByAddress(col.deepAddresses.last()).parentGroup();
        // The bare writes go to this second file, so that they leave the file the manager was
        // loaded from alone.
        const QString floorPath = workFile(id + QStringLiteral(".floor.xml"));
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("save(true)"), [manager] {
                             return timeOnce([&] {
                                 if (!manager->save(true))
                                     qFatal("save failed");
                             });
                         }});
        // Announces a change in the group picked above; for a nested collection that is the parent
        // folder of the last deep address, for a flat one the root.
        sides.push_back({QStringLiteral("emitChanged"), [manager, group] {
                             return timeOnce([&] { manager->emitChanged(group); });
                         }});
        sides.push_back({QStringLiteral("toString(1) + QSaveFile"), [manager, floorPath] {
                             // Fetched before the clock starts. Copies of a QDomDocument share one
                             // tree, so this holds the manager's nodes, not a duplicate of them.
                             const QDomDocument doc = manager->internalDocument();
                             return timeOnce([&] {
                                 QSaveFile file(floorPath);
                                 const QByteArray data = doc.toString(1).toUtf8();
                                 // A short write counts as a failure too, and QSaveFile replaces
                                 // the target only in commit(), so leaving that out would time a
                                 // save that never reaches the file.
                                 if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
                                     qFatal("floor save failed");
                             });
                         }});
        // What every serialiser through the public DOM API must do: visit each
        // node and read its name, value and attributes.
        sides.push_back({QStringLiteral("bare walk of every node"), [manager] {
                             const QDomDocument doc = manager->internalDocument();
                             qsizetype total = 0;
                             const double t = timeOnce([&] { total = walkEveryNode(doc); });
                             // Tells the compiler that the total is used; with the result dropped
                             // it could leave out parts of the walk and the time would be too
                             // short.
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        // What no serialiser can save: the committed write of the bytes and
        // the backup copy of the previous file.
        const QByteArray bytes = manager->internalDocument().toString(1).toUtf8();
        // The bytes were serialised once during set-up, so this side times opening, writing and
        // committing only. The capture shares the QByteArray's data and does not copy it.
        sides.push_back({QStringLiteral("committed write of the bytes"), [bytes, floorPath] {
                             return timeOnce([&] {
                                 QSaveFile file(floorPath);
                                 if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                                     qFatal("floor save failed");
                             });
                         }});
        // Copies the manager's file as the other sides have left it, since they save to the same
        // path between runs.
        sides.push_back({QStringLiteral("backup copy"), [path] {
                             return timeOnce([&] {
                                 if (!VelBackup::simpleBackupFile(path, QString(), QStringLiteral(".copy")))
                                     qFatal("backup failed");
                             });
                         }});
        if (withGLib) {
            // Loaded once during set-up and kept by the side, so that its runs time GLib's saving
            // alone.
            auto glib = std::make_shared<GLibPeer::File>();
            if (!glib->load(GLibPeer::bookmarkFileBytes(col)))
                qFatal("GLib load failed");
            const QString glibPath = workFile(id + QStringLiteral(".glib.xbel"));
            sides.push_back({QStringLiteral("GLib to_file"), [glib, glibPath] {
                                 return timeOnce([&] {
                                     if (!glib->save(glibPath))
                                         qFatal("GLib save failed");
                                 });
                             }});
        }
        return sides;
    });
}

// @p changed: the outside writes alternate between the collection and a
// version with its last title changed, so that every re-read takes a change.
// A file GLib wrote (its two namespace declarations, not the library's
// third one, and GLib's own elements): what the manager makes of other
// programs' files, saved against the same floor and against GLib saving the
// same bookmarks.
void registerSaveOfGLibFile(int n)
{
    // Spelled out because caseId() takes a Shape and this file has none; the id must still differ
    // from those of registerSave(), which has a case of the same size in the same group.
    const QString id = QStringLiteral("save/glib-written/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("save");
    c.shape = QStringLiteral("GLib-written");
    c.n = n;
    c.comparisons = {
        {QStringLiteral("save(true)"), QStringLiteral("toString(1) + QSaveFile"), Goal::atMost(0.80)},
        {QStringLiteral("save(true)"), QStringLiteral("GLib to_file"), Goal::below(1.0)},
        // GLib's file holds about twice the nodes of ours for the same
        // bookmarks: reading them through the DOM alone is the floor here.
        {QStringLiteral("bare walk of every node"), QStringLiteral("GLib to_file"), Goal::none()},
    };
    addCase(c, iterationsFor(n), [id, n] {
        const Collection &col = collection(n, Shape::Flat);
        const QByteArray glibBytes = GLibPeer::bookmarkFileBytes(col);
        // The manager and the GLib object are both filled from these bytes, so they start from
        // identical content.
        const QString path = writeWorkFile(id + QStringLiteral(".xbel"), glibBytes);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        const QString floorPath = workFile(id + QStringLiteral(".floor.xbel"));
        // Calls GLibPeer without asking whether it is available; registerCoreCases() asks before
        // it registers this case.
        auto glib = std::make_shared<GLibPeer::File>();
        if (!glib->load(glibBytes))
            qFatal("GLib load failed");
        const QString glibPath = workFile(id + QStringLiteral(".glib.xbel"));
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("save(true)"), [manager] {
                             return timeOnce([&] {
                                 if (!manager->save(true))
                                     qFatal("save failed");
                             });
                         }});
        // The same floor as in registerSave(), but over the tree parsed from GLib's file, so that
        // its extra nodes and attributes weigh on both savers alike.
        sides.push_back({QStringLiteral("toString(1) + QSaveFile"), [manager, floorPath] {
                             const QDomDocument doc = manager->internalDocument();
                             return timeOnce([&] {
                                 QSaveFile file(floorPath);
                                 const QByteArray data = doc.toString(1).toUtf8();
                                 if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
                                     qFatal("floor save failed");
                             });
                         }});
        sides.push_back({QStringLiteral("bare walk of every node"), [manager] {
                             const QDomDocument doc = manager->internalDocument();
                             qsizetype total = 0;
                             const double t = timeOnce([&] { total = walkEveryNode(doc); });
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        sides.push_back({QStringLiteral("GLib to_file"), [glib, glibPath] {
                             return timeOnce([&] {
                                 if (!glib->save(glibPath))
                                     qFatal("GLib save failed");
                             });
                         }});
        return sides;
    });
}

// Times how long a manager needs to notice a file written by someone else and read it again. The
// watching side yields two figures, the whole wait and the re-read alone; the bare side does the
// same reading by hand on a document of its own.
void registerReload(Shape shape, int n, bool changed = false)
{
    // The name becomes part of the id, which keeps the two flat cases with 10,000 bookmarks, with
    // and without a changed title, apart in their figures and in their work files.
    const QString group = changed ? QStringLiteral("reload, a title changed") : QStringLiteral("reload");
    const QString id = caseId(group, shape, n);
    Case c;
    c.id = id;
    c.group = group;
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {
        {QStringLiteral("re-read (watcher → changed)"), QStringLiteral("bare re-read"),
         n >= 10000 ? Goal::atMost(0.50) : Goal::none()},
        {QStringLiteral("bare re-read: freeing the old tree"), QStringLiteral("bare re-read"), Goal::none()},
        {QStringLiteral("outside write → changed"), QString(), Goal::none()},
    };
    c.note = QStringLiteral("reload: \"outside write → changed\" includes the watcher's quiet period (60 ms) that "
                            "lets a burst of writes end; \"bare re-read\" frees the old document and reads the "
                            "file into a new one with setContent, after a pause of the same length (the free "
                            "timed apart as \"freeing the old tree\").");
    addCase(c, iterationsFor(n), [id, shape, n, changed] {
        const Collection &col = collection(n, shape);
        const QString path = writeCollection(id, col);
        // Shared by the watcher's handler and both sides. One clock stamps all events, so that its
        // readings can be subtracted from each other; a dirtyAt of -1 means no notice since the
        // last write.
        struct State {
            QElapsedTimer clock;
            qint64 dirtyAt = -1;
            QDomDocument current{QStringLiteral("xbel")};
            int writes = 0;
        };
        auto state = std::make_shared<State>();
        state->clock.start();
        // Filled in advance, so that the first bare re-read already has a full tree to free, like
        // the later ones.
        state->current.setContent(col.xbel);
        // Connected before the manager connects, so it runs first.
        auto context = std::make_shared<QObject>();
        // The connection lasts as long as the context object, which is why the first side captures
        // it: were it destroyed when the set-up returns, dirtyAt would stay at -1 and the side
        // would end in qFatal().
        QObject::connect(VelDirWatch::self(), &VelDirWatch::dirty, context.get(), [state, path](const QString &p) {
            // The watcher may report other paths as well; only a notice for this case's file may
            // set the time.
            if (p == path)
                state->dirtyAt = state->clock.nsecsElapsed();
        });
        auto manager = std::make_shared<VelBookmarkManager>(path);
        const QByteArray bytes = col.xbel;
        QByteArray other = col.xbel;
        if (changed) {
            // The 7 is the length of "<title>", so the text goes right behind the tag:
            // "<title>News" becomes "<title>Changed News". The insertion detaches this copy,
            // leaving the collection's own bytes as they are.
            const qsizetype at = other.lastIndexOf("<title>");
            if (at < 0)
                qFatal("no title in the collection");
            other.insert(at + 7, "Changed ");
        }
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("outside write → changed"), [id, path, bytes, other, state, manager, context] {
                             QEventLoop loop;
                             qint64 changedAt = -1;
                             // Connected before the file is written, so that the change cannot be
                             // announced before anyone listens.
                             const auto connection =
                                 QObject::connect(manager.get(), &VelBookmarkManager::changed, &loop, [&] {
                                     changedAt = state->clock.nsecsElapsed();
                                     loop.quit();
                                 });
                             // Ends the wait after 20 seconds if no change is announced; changedAt
                             // is then still -1 and the check below stops the program instead of
                             // leaving it hanging. The timer is bound to the loop and goes away
                             // with it.
                             QTimer::singleShot(20000, &loop, &QEventLoop::quit);
                             // Clears the stamp of the previous run, which would otherwise pass
                             // for a notice of this write.
                             state->dirtyAt = -1;
                             // The file starts out as bytes, so the first write (count 0) puts
                             // other there, the second puts bytes back, and so on. Without a
                             // changed title the two are equal and the same content is written
                             // each time.
                             writeFileOrDie(path, state->writes++ % 2 ? bytes : other);
                             // Taken after the write has finished, so the time spent writing is
                             // not counted.
                             const qint64 writtenAt = state->clock.nsecsElapsed();
                             loop.exec();
                             QObject::disconnect(connection);
                             if (changedAt < 0 || state->dirtyAt < 0)
                                 qFatal("no change notification for %s", qPrintable(path));
                             // With the write done at 10 ms, the notice at 72 ms and the change
                             // announced at 80 ms, 0.008 s is recorded as the re-read and 0.070 s
                             // returned as the whole wait. The factor turns nanoseconds into
                             // seconds.
                             record(id, QStringLiteral("re-read (watcher → changed)"), double(changedAt - state->dirtyAt) * 1e-9);
                             return double(changedAt - writtenAt) * 1e-9;
                         }});
        sides.push_back({QStringLiteral("bare re-read"), [id, path, state] {
                             // After the same pause as the watcher's, so that
                             // both start on equally cold caches.
                             QEventLoop pause;
                             QTimer::singleShot(60, &pause, &QEventLoop::quit);
                             pause.exec();
                             // Both halves timed apart, the sum being what the
                             // manager's re-read does in one.
                             const double freeing = timeOnce([&] { state->current = QDomDocument(QStringLiteral("xbel")); });
                             record(id, QStringLiteral("bare re-read: freeing the old tree"), freeing);
                             // Leaves the new tree in the shared state, where the next run will
                             // free it.
                             return freeing + timeOnce([&] {
                                 QFile file(path);
                                 if (!file.open(QIODevice::ReadOnly))
                                     qFatal("cannot read %s", qPrintable(path));
                                 state->current.setContent(file.readAll());
                             });
                         }});
        return sides;
    });
}

// Visits every bookmark of the tree, as a caller without the URL index would.
class LinearScan : public VelBookmarkGroupTraverser
{
public:
    // Set by the caller before each traversal.
    QString url;
    void visit(const VelBookmark &bookmark) override
    {
        // A match does not end the scan, so each search costs a full pass, and if several
        // bookmarks have the URL each one is updated.
        if (!bookmark.isSeparator() && bookmark.internalElement().attribute(QStringLiteral("href")) == url)
            VelBookmark(bookmark).updateAccessMetadata();
    }
};

// Compares looking up 1,000 URLs through the manager with finding them by scanning the whole tree,
// and shows apart what the very first lookup on a manager costs.
void registerAccess(int n)
{
    const QString id = caseId(QStringLiteral("access"), Shape::Flat, n);
    constexpr int lookups = 1000;
    // A scan of 10,000 bookmarks for each of 1,000 URLs takes ten seconds: the
    // larger trees scan fewer URLs and count them as many times more.
    const int scanned = qMax(10, qMin(lookups, lookups * 1000 / n));
    Case c;
    c.id = id;
    c.group = QStringLiteral("access");
    c.shape = shapeName(Shape::Flat);
    c.n = n;
    c.perCount = lookups;
    c.comparisons = {
        {QStringLiteral("updateAccessMetadata ×1,000"), QStringLiteral("linear scan ×1,000"),
         n >= 10000 ? Goal::atMost(0.01) : Goal::none()},
        {QStringLiteral("first call (builds the index)"), QString(), Goal::none()},
    };
    if (scanned != lookups)
        c.note = QStringLiteral("access: the linear scan runs for 1,000,000 / n of the URLs (at least 10) and is "
                                "scaled to 1,000.");
    addCase(c, iterationsFor(n), [id, n, scanned] {
        const Collection &col = collection(n, Shape::Flat);
        const QString path = writeCollection(id, col);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        // The fixed seed makes each run draw the same URLs. They are drawn with repetition, and
        // the collection must not be empty, or the range from 0 to size - 1 would be invalid.
        std::mt19937 rng(12345);
        QStringList urls;
        for (int i = 0; i < lookups; ++i)
            urls.append(col.entries[std::uniform_int_distribution<int>(0, int(col.entries.size()) - 1)(rng)].url);
        // Makes the index before any timing, so that the repeated lookups on this manager do not
        // include building it. It also checks that a drawn URL can be found at all.
        if (!manager->updateAccessMetadata(urls.first()))
            qFatal("URL not found");
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("updateAccessMetadata ×1,000"), [manager, urls] {
                             return timeOnce([&] {
                                 for (const QString &url : urls)
                                     manager->updateAccessMetadata(url);
                             });
                         }});
        // On a manager of its own each time, made and freed outside the timer.
        sides.push_back({QStringLiteral("first call (builds the index)"), [path, urls] {
                             auto fresh = std::make_unique<VelBookmarkManager>(path);
                             settleHeap();
                             const double t = timeOnce([&] {
                                 if (!fresh->updateAccessMetadata(urls.first()))
                                     qFatal("URL not found");
                             });
                             // Freed by hand after the time is taken, so the destruction stays out
                             // of the figure.
                             fresh.reset();
                             return t;
                         }});
        sides.push_back({QStringLiteral("linear scan ×1,000"), [manager, urls, scanned] {
                             LinearScan scan;
                             const VelBookmarkGroup root = manager->root();
                             const double t = timeOnce([&] {
                                 for (int i = 0; i < scanned; ++i) {
                                     scan.url = urls[i];
                                     scan.traverse(root);
                                 }
                             });
                             // Brings the time up to the full number of URLs: at n = 10,000, 100
                             // scans taking 0.5 s are reported as 0.5 × 1000 / 100 = 5 s.
                             return t * double(urls.size()) / scanned;
                         }});
        return sides;
    });
}

// Decides which child elements count as a position in an address. Others, such as a folder's
// title, are passed over; counting them would shift the positions and lead the bare walk to the
// wrong element.
bool isItem(const QDomElement &e)
{
    const QString tag = e.tagName();
    return tag == QLatin1String("bookmark") || tag == QLatin1String("folder") || tag == QLatin1String("separator");
}

// Compares findByAddress() with a hand-written walk that follows the same addresses through the
// DOM without any of the library's classes.
void registerFind(int n)
{
    const QString id = caseId(QStringLiteral("find"), Shape::Nested, n);
    const int lookups = (n + 49) / 50; // one per innermost folder
    Case c;
    c.id = id;
    c.group = QStringLiteral("find");
    c.shape = shapeName(Shape::Nested);
    c.n = n;
    // Both sides return the time for the whole list of addresses; this is the number of lookups it
    // covers. The division rounds up, so 1,000 bookmarks give 20 and 1,010 give 21.
    c.perCount = lookups;
    c.comparisons = {{QStringLiteral("findByAddress, per lookup"), QStringLiteral("bare DOM walk"), Goal::none()}};
    addCase(c, iterationsFor(n), [id, n] {
        const Collection &col = collection(n, Shape::Nested);
        const QString path = writeCollection(id, col);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        const QStringList addresses = col.deepAddresses;
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("findByAddress, per lookup"), [manager, addresses] {
                             return timeOnce([&] {
                                 for (const QString &address : addresses) {
                                     if (manager->findByAddress(address).isNull())
                                         qFatal("address not found");
                                 }
                             });
                         }});
        sides.push_back({QStringLiteral("bare DOM walk"), [manager, addresses] {
                             const QDomElement root = manager->internalDocument().documentElement();
                             return timeOnce([&] {
                                 for (const QString &address : addresses) {
                                     QDomElement e = root;
                                     // The empty piece before the leading slash is skipped, so
                                     // "/2/0" gives the parts "2" and "0". The parts are views
                                     // into address and must not outlive it.
                                     const QList<QStringView> parts = QStringView(address).split(QLatin1Char('/'), Qt::SkipEmptyParts);
                                     for (const QStringView part : parts) {
                                         int steps = part.toInt();
                                         // Finds the folder's item at position 0. The elements in
                                         // front of it, such as the title, do not use up a step.
                                         QDomElement child = e.firstChildElement();
                                         while (!child.isNull() && !isItem(child))
                                             child = child.nextSiblingElement();
                                         // Moves on one item per step: for "2" from item 0 to 1 to
                                         // 2. If the items run out, child becomes null and the
                                         // loop stops early.
                                         while (steps-- > 0 && !child.isNull()) {
                                             do
                                                 child = child.nextSiblingElement();
                                             while (!child.isNull() && !isItem(child));
                                         }
                                         // A null element has no children, so once a position is
                                         // missing e stays null through the remaining parts and
                                         // the check below reports it.
                                         e = child;
                                     }
                                     if (e.isNull())
                                         qFatal("address not found");
                                 }
                             });
                         }});
        return sides;
    });
}

// Compares asking each item for its address with numbering the items during one pass over the
// folder.
void registerAddress(int n)
{
    const QString id = caseId(QStringLiteral("address"), Shape::Flat, n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("address");
    c.shape = shapeName(Shape::Flat);
    c.n = n;
    c.comparisons = {{QStringLiteral("address() of every root item"), QStringLiteral("running position"), Goal::none()}};
    c.note = QStringLiteral("address: an address is a list of positions, and address() counts the item's "
                            "preceding siblings, so asking it of every item of a folder is quadratic; callers "
                            "that walk a folder count positions as they go (the menus do). Above 1,000 items it is "
                            "timed for 1,000 evenly spread items and scaled.");
    addCase(c, iterationsFor(n), [id, n] {
        const Collection &col = collection(n, Shape::Flat);
        const QString path = writeCollection(id, col);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        std::vector<Side> sides;
        // Every item up to 1,000; in larger folders 1,000 items spread evenly,
        // whose time is scaled to all of them.
        QList<VelBookmark> items;
        const VelBookmarkGroup root = manager->root();
        int position = 0;
        // For n = 10,000 the stride is 10 and positions 5, 15, up to 9,995 are taken. Sampling the
        // middle of each stretch matters because the cost grows with the position: the mean here
        // is 5,000, against 4,999.5 for all items, so scaling gives a fair total.
        const int stride = qMax(1, n / 1000);
        for (VelBookmark b = root.first(); !b.isNull(); b = root.next(b), ++position) {
            if (position % stride == stride / 2 || stride == 1)
                items.append(b);
        }
        sides.push_back({QStringLiteral("address() of every root item"), [items, stride] {
                             qsizetype total = 0;
                             const double t = timeOnce([&] {
                                 for (const VelBookmark &b : items)
                                     total += b.address().size();
                             });
                             benchmark::DoNotOptimize(total);
                             // Each sampled item stands for as many items as the stride is long;
                             // with a stride of 1 the time is left as it is.
                             return t * stride;
                         }});
        sides.push_back({QStringLiteral("running position"), [root] {
                             qsizetype total = 0;
                             const double t = timeOnce([&] {
                                 int counted = 0;
                                 // Goes over all items, so nothing is scaled. The steps through
                                 // next() are part of this time, while the other side collected
                                 // its items before its clock started.
                                 for (VelBookmark b = root.first(); !b.isNull(); b = root.next(b), ++counted)
                                     total += (QLatin1Char('/') + QString::number(counted)).size();
                             });
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        return sides;
    });
}
}

// Reads the options when called, so they have to be set before the cases are registered. No case
// here may rely on 100,000 being in the list.
QList<int> sizes()
{
    QList<int> list{1000, 10000};
    if (options().full)
        list.append(100000);
    return list;
}

// The number of samples for a case. registerLoad() asks for half as many again, in whole numbers:
// 15 × 3 / 2 gives 22 for the small collection, unless minimumSamples is larger.
int iterationsFor(int n)
{
    return n <= 1000 ? 15 : minimumSamples;
}

// Registers the cases group by group. A scaling entry names its cases by id, so the sizes it
// compares have to be registered here as well.
void registerCoreCases()
{
    for (const Shape shape : {Shape::Flat, Shape::Nested}) {
        for (const int n : sizes())
            registerLoad(shape, n);
        // This size is not in sizes(), so it is added by hand; the scaling entry below needs it
        // whether or not the full run was asked for.
        registerLoad(shape, 50000);
        addScaling({QStringLiteral("load, ") + shapeName(shape),
                    {caseId(QStringLiteral("load"), shape, 10000), caseId(QStringLiteral("load"), shape, 50000)},
                    QStringLiteral("manager construction"), Goal::atMost(1.5)});
    }
    for (const Shape shape : {Shape::Flat, Shape::Nested}) {
        for (const int n : sizes())
            registerSave(shape, n);
    }
    // Without GLib the whole case is left out, unlike the load and save cases, which only drop
    // their GLib side.
    if (GLibPeer::available())
        registerSaveOfGLibFile(10000);
    for (const int n : sizes())
        registerReload(Shape::Flat, n);
    // The nested shape and the changed title are each tried at one size only, as variants of the
    // flat reload at 10,000.
    registerReload(Shape::Nested, 10000);
    registerReload(Shape::Flat, 10000, true);
    for (const int n : sizes())
        registerAccess(n);
    for (const int n : sizes())
        registerFind(n);
    // Registered at two fixed sizes, not through sizes(), so a full run does not add a larger one.
    registerAddress(1000);
    registerAddress(10000);
    // These ids are written out by hand and must match what caseId() makes for the two cases
    // above.
    addScaling({QStringLiteral("address() of every root item"),
                {QStringLiteral("address/flat/1000"), QStringLiteral("address/flat/10000")},
                QStringLiteral("address() of every root item"),
                Goal::none()});
}
}
