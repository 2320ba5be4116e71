/*
 * Measures in bytes of resident memory what it costs to load a bookmark file, and to save one with
 * a merge, and registers both as benchmark cases. The parent writes the work files and runChild()
 * starts the same executable again for each figure. The child takes baselines from /proc/self,
 * does the job its kind argument names and prints one line, which runChild() reads back. The two
 * processes share only the arguments, the work files and that line, so the kind strings, file
 * suffixes and field names must agree on both sides.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace Bench
{
namespace
{
// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
qint64 statusBytes(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The colon must follow the name directly, so a longer field that merely begins the same
        // way is passed over. The size test stands before the index to keep it in range.
        if (line.startsWith(field) && line.size() > qsizetype(qstrlen(field)) && line[qstrlen(field)] == ':') {
            const QByteArray value = line.mid(qstrlen(field) + 1).trimmed(); // "123 kB"
            // The value is cut at the blank and scaled: "123 kB" gives 123 * 1024 = 125952 bytes.
            return value.left(value.indexOf(' ')).toLongLong() * 1024;
        }
    }
    return -1;
}

// Lets VmHWM restart from the current resident size.
bool resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    // A false result is not fatal: the callers then count from the peak they found instead of from
    // the current size.
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

// The figures of one child, in bytes. A peak still at -1 after parsing means that the child
// printed none, which differs from a peak of 0.
struct Usage {
    qint64 peak = -1;
    qint64 retained = -1;
};

Usage runChild(const QString &kind, const QString &path)
{
    QProcess child;
    // Only stdout is parsed. The child's messages on stderr go straight through to the parent's,
    // so they cannot mix with the figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-child"), kind, path});
    // The wait is in milliseconds, so a child has ten minutes. A timeout, a crash or the exit code
    // 1 of a failed step ends the whole run.
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("memory child %s failed", qPrintable(kind));
    Usage usage;
    // "peak=4096 retained=2048" splits into two fields that are told apart by their prefix, so
    // their order does not matter.
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    for (const QByteArray &field : fields) {
        if (field.startsWith("peak="))
            usage.peak = field.mid(5).toLongLong();
        else if (field.startsWith("retained="))
            usage.retained = field.mid(9).toLongLong();
    }
    if (usage.peak < 0)
        qFatal("memory child %s gave no figures", qPrintable(kind));
    return usage;
}

// The child's merging save: the manager on the base with ours' edits,
// theirs in the file, and only the save measured. "retained" is what the
// loaded tree held before it.
int mergingSaveChild(const QString &path)
{
    // Taken before the manager exists, so that the difference to the later reading is what the
    // loaded and edited tree holds.
    const qint64 start = statusBytes("VmRSS");
    auto manager = std::make_unique<VelBookmarkManager>(path);
    // A QDomDocument is a handle on a shared tree: the edits made through it are edits to the
    // manager's own tree.
    QDomDocument document = manager->internalDocument();
    changeMergeOurs(document);
    QFile theirs(path + QLatin1String(".theirs"));
    if (!theirs.open(QIODevice::ReadOnly))
        return 1;
    // Theirs may replace the file only after the manager has read the base from it. Otherwise the
    // save would find no foreign change to merge.
    writeFileOrDie(path, theirs.readAll());
    theirs.close();
    settleHeap();
    // The baselines follow the load, the edits and the copying of theirs, so none of these count
    // towards the save.
    const bool reset = resetPeak();
    const qint64 before = statusBytes("VmRSS");
    const qint64 peakBefore = statusBytes("VmHWM");
    if (!manager->save(true))
        return 1;
    // With the peak reset, a size of 50 MB before and a peak of 80 MB after give 30 MB. Without
    // it, growth is counted from the old peak, say 60 MB, and gives 20 MB.
    const qint64 peak = statusBytes("VmHWM") - (reset ? before : peakBefore);
    std::printf("peak=%lld retained=%lld\n", static_cast<long long>(peak), static_cast<long long>(before - start));
    // _Exit() runs no destructors or exit handlers, so the line has to be flushed by hand to reach
    // the parent.
    std::fflush(stdout);
    std::_Exit(0);
}

// One child run yields two figures: the peak is returned as the value of the side, and the
// retained size goes to record() under the name that the comparisons use.
void registerMemory(int n)
{
    const QString id = QStringLiteral("memory/flat/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("memory");
    c.shape = shapeName(Shape::Flat);
    c.n = n;
    c.unit = Unit::Bytes;
    c.comparisons = {
        {QStringLiteral("peak: manager"), QStringLiteral("peak: bare QDomDocument"), Goal::atMost(0.90)},
        {QStringLiteral("retained: manager"), QStringLiteral("retained: bare QDomDocument"), Goal::atMost(0.94)},
        // Bytes of memory per byte of the file.
        {QStringLiteral("retained: manager"), QStringLiteral("XBEL file"), Goal::none()},
    };
    c.note = QStringLiteral("memory: growth of the resident set (VmHWM for the peak, VmRSS for what stays) of a "
                            "child process while it loads the file, each figure from its own process; against "
                            "\"XBEL file\", the bytes of memory per byte of the file.");
    addCase(c, minimumSamples, [id, n] {
        const Collection &col = collection(n, Shape::Flat);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        const double fileSize = double(col.xbel.size());
        std::vector<Side> sides;
        for (const QString &kind : {QStringLiteral("manager"), QStringLiteral("bare QDomDocument")}) {
            sides.push_back({QStringLiteral("peak: ") + kind, [id, kind, path, fileSize] {
                                 const Usage usage = runChild(kind == QLatin1String("manager") ? QStringLiteral("manager")
                                                                                               : QStringLiteral("dom"),
                                                              path);
                                 record(id, QStringLiteral("retained: ") + kind, double(usage.retained));
                                 // The file is the same for both kinds, so its size is recorded
                                 // with the manager's run only.
                                 if (kind == QLatin1String("manager"))
                                     record(id, QStringLiteral("XBEL file"), fileSize);
                                 return double(usage.peak);
                             }});
        }
        return sides;
    });
}

// The peak of a save that merges another program's change, per bookmark:
// the light trees of base and theirs, ours' items and the merge's records,
// and the written bytes, on top of the loaded tree.
void registerMergingSave(int n)
{
    const QString id = QStringLiteral("memory/merging-save/%1").arg(n);
    const QString subject = QStringLiteral("peak growth: save that merges");
    const QString perBookmark = QStringLiteral("1 KB per bookmark");
    Case c;
    c.id = id;
    c.group = QStringLiteral("memory");
    c.shape = shapeName(Shape::Flat);
    c.n = n;
    c.unit = Unit::Bytes;
    c.comparisons = {
        {subject, perBookmark, Goal::atMost(4.0)},
        {subject, QStringLiteral("retained: manager"), Goal::none()},
    };
    c.note = QStringLiteral("memory/merging-save: growth of the resident set's peak (VmHWM) of a child process during a "
                            "save that merges the merge case's change of another program into its loaded tree; "
                            "against \"1 KB per bookmark\", the kilobytes per bookmark, and against what the "
                            "loaded tree holds.");
    addCase(c, minimumSamples, [id, n, subject, perBookmark] {
        const Collection &col = collection(n, Shape::Flat);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        // The child finds theirs by adding ".theirs" to the path of the base, so this name must
        // stay the base's name plus that suffix.
        writeWorkFile(id + QStringLiteral(".xml.theirs"), mergeTheirBytes(col.xbel));
        std::vector<Side> sides;
        sides.push_back({subject, [id, n, path, perBookmark] {
                             const Usage usage = runChild(QStringLiteral("merging-save"), path);
                             record(id, QStringLiteral("retained: manager"), double(usage.retained));
                             // The reference is a computed size, not a measurement: 10000
                             // bookmarks give 10,240,000 bytes, so the goal of 4.0 allows a growth
                             // of 40,960,000 bytes.
                             record(id, perBookmark, double(n) * 1024);
                             return double(usage.peak);
                         }});
        return sides;
    });
}
}

void registerMemoryCases()
{
    registerMemory(10000);
    registerMergingSave(10000);
    // Each sample is a child process holding the whole tree.
    registerMemory(50000);
}

// The child's side of runChild(). Any kind other than "merging-save" and "manager" loads a bare
// QDomDocument; registerMemory() passes "dom" for it. A failed step returns 1, while success
// leaves through _Exit() and does not return.
int memoryChild(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("merging-save"))
        return mergingSaveChild(path);
    const bool reset = resetPeak();
    const qint64 before = statusBytes("VmRSS");
    const qint64 peakBefore = statusBytes("VmHWM");
    // Both pointers live outside the branches so that the loaded tree still exists when the sizes
    // are read.
    std::unique_ptr<VelBookmarkManager> manager;
    std::unique_ptr<QDomDocument> doc;
    if (kind == QLatin1String("manager")) {
        manager = std::make_unique<VelBookmarkManager>(path);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        // The raw bytes are released at the end of this branch: they count towards the peak, but
        // are no longer held when the retained size is read.
        const QByteArray data = file.readAll();
        doc = std::make_unique<QDomDocument>(QStringLiteral("xbel"));
        doc->setContent(data);
    }
    // A turn of the event loop, as a running host has: the manager moves what
    // it keeps of the file out of memory then.
    QCoreApplication::processEvents();
    const qint64 peak = statusBytes("VmHWM") - (reset ? before : peakBefore);
    const qint64 retained = statusBytes("VmRSS") - before;
    std::printf("peak=%lld retained=%lld\n", static_cast<long long>(peak), static_cast<long long>(retained));
    std::fflush(stdout);
    // The process ends without freeing the tree: nothing more is measured.
    std::_Exit(0);
}
}
