/*
 * Times a bookmark toolbar's first build and its rebuild, at the smaller sizes against loops that
 * put equivalent actions on a plain QToolBar. For each size a collection file is written, a
 * manager opens it, and one bar is built and checked before sampling starts; what that bar shows
 * becomes the input of the bare loops. The closures that need this setup share it through a shared
 * pointer, so it lives as long as they do. Events are processed inside the timed stretches, so
 * layout work counts on both sides. Wrong counts abort the run, since its times would mean
 * nothing.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"
#include "velbookmarktoolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace Bench
{
namespace
{
constexpr int folderEvery = 25; // every 25th entry of the bar is a folder
constexpr int perFolder = 10;
constexpr int burst = 10;
// Has to agree with the limit VelBookmarkToolBar applies: onBar is computed from it, and the
// rebuild side aborts when the bar holds another number of actions.
constexpr int maxBarEntries = 500; // the bar's own entries; the rest are in "More Bookmarks"

// What the bare loop makes for one entry: what the bar's entry shows.
struct BarEntry {
    bool folder = false;
    QString text;
    QString iconText;
    QString icon;
    QString toolTip;
};

// A root of @p n entries, every folderEvery-th a folder of perFolder
// bookmarks, and no toolbar mark: the root is the toolbar folder.
QString writeToolbarCollection(const QString &id, int n)
{
    // Twice n is more than enough: n = 100 gives 4 folders of 10 bookmarks and 96 plain ones, 136
    // entries out of at least 200. In general about 1.36 n are used, so source.at(next) stays in
    // range.
    const QList<Entry> &source = collection(2 * n, Shape::Flat).entries;
    // Built by a manager of its own file: a manager that had registered the
    // bar's file with the watcher would leave it registered twice.
    const QString buildPath = workFile(id + QStringLiteral(".source.xml"));
    const QString path = workFile(id + QStringLiteral(".xml"));
    // Starts without the file of an earlier run, whose bookmarks could otherwise end up in this
    // collection.
    QFile::remove(buildPath);
    VelBookmarkManager manager(buildPath);
    VelBookmarkGroup root = manager.root();
    qsizetype next = 0;
    // The index next is shared by the root and the folders, so no source entry is added twice.
    auto add = [&](VelBookmarkGroup folder) {
        const Entry &e = source.at(next++);
        VelBookmark b = folder.addBookmark(e.title, QUrl(e.url), e.icon);
        b.setDescription(e.description);
    };
    for (int i = 0; i < n; ++i) {
        // For n = 100 the folders fall on i = 24, 49, 74 and 99, and i / 25 + 1 numbers them 1 to
        // 4. The title is borrowed from the entry at next without advancing, so the folder's first
        // bookmark has the same title.
        if (i % folderEvery == folderEvery - 1) {
            VelBookmarkGroup folder = root.createNewFolder(QStringLiteral("Folder %1 ").arg(i / folderEvery + 1) + source.at(next).title);
            for (int k = 0; k < perFolder; ++k)
                add(folder);
        } else {
            add(root);
        }
    }
    if (!manager.saveAs(path, false))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The show and layout events of the empty bar are handled before returning, so a timer started
// afterwards does not include them.
std::unique_ptr<QToolBar> shownBar()
{
    auto bar = std::make_unique<QToolBar>();
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->resize(1200, 40);
    bar->show();
    QCoreApplication::processEvents();
    return bar;
}

// Action and submenu are both children of the bar. setMenu() does not give the menu to the action,
// so whoever deletes an action early must delete its menu too, or the menus pile up until the bar
// goes.
void addBare(QToolBar *bar, const QList<BarEntry> &entries)
{
    for (const BarEntry &e : entries) {
        auto *action = new QAction(QIcon::fromTheme(e.icon), e.text, bar);
        action->setIconText(e.iconText);
        action->setToolTip(e.toolTip);
        if (e.folder)
            action->setMenu(new QMenu(bar));
        bar->addAction(action);
    }
}

// What the rebuild side keeps between iterations, taken down in order: the
// bar's driver before the bar, both before the manager.
struct Rig {
    std::unique_ptr<VelBookmarkManager> manager;
    std::unique_ptr<QToolBar> bar;
    std::unique_ptr<VelBookmarkToolBar> toolBar;
    std::unique_ptr<QToolBar> replacedBar; // the bare loop's, holding its last round
    int rebuilds = 0;

    // The resets state the order outright, so it does not hang on the order in which the members
    // are declared.
    ~Rig()
    {
        toolBar.reset();
        bar.reset();
        replacedBar.reset();
        manager.reset();
    }
};

void registerToolbar(int n)
{
    const QString id = QStringLiteral("toolbar/flat/%1").arg(n);
    // The labels in the comparisons must match the Side labels below to the letter: report() looks
    // samples up by them and shows a dash when it finds none.
    Case c;
    c.id = id;
    c.group = QStringLiteral("toolbar");
    c.shape = QStringLiteral("flat");
    c.n = n;
    // The bare loops grow quadratically with the bar (12 s for 40,000
    // actions): beyond 1,000 entries only the scaling table speaks.
    const bool bare = n <= 1000;
    if (bare) {
        c.comparisons = {
            {QStringLiteral("first ensureUpToDate()"), QStringLiteral("bare QAction loop"), Goal::atMost(1.3)},
            {QStringLiteral("rebuild after 10 changes"), QStringLiteral("bare loop, replacing"), Goal::atMost(1.3)},
        };
    } else {
        // With an empty reference the row shows the absolute time and no ratio; the samples still
        // feed the scaling table.
        c.comparisons = {
            {QStringLiteral("first ensureUpToDate()"), QString(), Goal::none()},
            {QStringLiteral("rebuild after 10 changes"), QString(), Goal::none()},
        };
    }
    c.note = QStringLiteral("toolbar: a shown QToolBar (text beside icon) driven by VelBookmarkToolBar on the root, "
                            "every 25th entry a folder; the first ensureUpToDate(), and the one rebuild at the next "
                            "event-loop turn after 10 emitChanged(root) (the saves not timed), each with the "
                            "layout's events. The bare loop adds the same actions (text, icon, tooltip; a submenu "
                            "for a folder) to a shown QToolBar and lets it lay them out; \"replacing\" first "
                            "deletes the previous round's actions, as a rebuild deletes the old entries. Past 500 entries the bar shows "
                            "\"More Bookmarks\", whose entries are made when its menu is first shown: the rows "
                            "time the bar without them (the bare loop puts all entries on its bar).");
    // The harness calls this closure ahead of its sampling loop, so writing and opening the file
    // are not timed. It runs after registerToolbar() has returned, hence the captures by value.
    addCase(c, iterationsFor(n), [id, n, bare] {
        auto rig = std::make_shared<Rig>();
        rig->manager = std::make_unique<VelBookmarkManager>(writeToolbarCollection(id, n));
        VelBookmarkManager *manager = rig->manager.get();
        rig->bar = shownBar();
        rig->toolBar = std::make_unique<VelBookmarkToolBar>(manager, nullptr, rig->bar.get());
        VelBookmarkToolBar *toolBar = rig->toolBar.get();
        // Captures a raw pointer because a shared one, held by the connection, would make rig and
        // toolbar keep each other alive. The connection ends with toolBar, which the rig destroys
        // first.
        QObject::connect(toolBar, &VelBookmarkToolBar::rebuilt, toolBar, [r = rig.get()] { ++r->rebuilds; });
        toolBar->ensureUpToDate();
        QCoreApplication::processEvents();
        if (!toolBar->folderAddress().isEmpty() || toolBar->entries().size() != n)
            qFatal("%s: the bar shows %d entries of \"%s\", not the %d of the root", qPrintable(id),
                   int(toolBar->entries().size()), qPrintable(toolBar->folderAddress()), n);

        QList<BarEntry> entries;
        const VelBookmarkGroup root = manager->root();
        VelBookmark item = root.first();
        const QList<QAction *> made = toolBar->entries();
        // Walks the bar's actions and the root's items in step, so both must be in the same order
        // for an icon name to land on its own entry.
        for (QAction *entry : made) {
            entries.append({entry->menu<QMenu *>() != nullptr, entry->text(), entry->iconText(), item.icon(), entry->toolTip()});
            item = root.next(item);
        }
        // entries() made the overflow's entries too; the rebuilds start from
        // a bar whose "More Bookmarks" was never shown, as most are.
        toolBar->slotBookmarksChanged(QString());
        toolBar->ensureUpToDate();
        rig->rebuilds = 0;
        // n = 100 gives 100 actions; n = 1000 gives 501, the 500 entries and "More Bookmarks".
        const int onBar = std::min(n, maxBarEntries) + (n > maxBarEntries ? 1 : 0);

        if (bare) {
            rig->replacedBar = shownBar();
            // Filled here so that the first timed round of the replacing loop already has a full
            // set to delete.
            addBare(rig->replacedBar.get(), entries);
            QCoreApplication::processEvents();
        }

        std::vector<Side> sides;
        // Stands first because the harness passes the time of sides[0] to Google Benchmark. A new
        // bar and driver for each run keep every build a first one.
        sides.push_back({QStringLiteral("first ensureUpToDate()"), [id, rig, n] {
                             auto bar = shownBar();
                             auto bookmarks = std::make_unique<VelBookmarkToolBar>(rig->manager.get(), nullptr, bar.get());
                             const double t = timeOnce([&] {
                                 bookmarks->ensureUpToDate();
                                 QCoreApplication::processEvents();
                             });
                             // Checked after the timer has stopped, since entries() also makes the
                             // overflow's entries.
                             if (bookmarks->entries().size() != n)
                                 qFatal("%s: the bar was not filled", qPrintable(id));
                             bookmarks.reset();
                             return t;
                         }});
        sides.push_back({QStringLiteral("rebuild after 10 changes"), [id, rig, onBar] {
                             VelBookmarkManager *bookmarks = rig->manager.get();
                             VelBookmarkToolBar *bar = rig->toolBar.get();
                             int *rebuilds = &rig->rebuilds;
                             *rebuilds = 0;
                             for (int i = 0; i < burst; ++i)
                                 bookmarks->emitChanged(bookmarks->root());
                             // The burst never returns to the event loop, so a rebuild counted
                             // here would mean that changes are not being gathered into one.
                             if (*rebuilds != 0 || !bar->isDirty())
                                 qFatal("%s: %d rebuilds during the burst, pending: %d; expected none until the event loop",
                                        qPrintable(id), *rebuilds, int(bar->isDirty()));
                             // If no rebuild comes within 10 s the loop ends and the check below
                             // aborts, instead of the benchmark hanging.
                             QDeadlineTimer deadline(10000);
                             const double t = timeOnce([&] {
                                 while (*rebuilds == 0 && !deadline.hasExpired())
                                     QCoreApplication::processEvents();
                                 // One more pass takes in layout events posted by the rebuild
                                 // itself.
                                 QCoreApplication::processEvents();
                             });
                             // A second rebuild would come from an echo of the saves, after
                             // the file watcher's quiet spell (60 ms): wait that out.
                             QDeadlineTimer echo(250);
                             while (!echo.hasExpired())
                                 QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                             // Counts the QToolBar's actions rather than calling entries(), which
                             // would fill the overflow and change what the next round starts from.
                             if (*rebuilds != 1 || bar->toolBar()->actions().size() != onBar)
                                 qFatal("%s: %d rebuilds after a burst of %d emitChanged(root), expected exactly 1",
                                        qPrintable(id), *rebuilds, burst);
                             return t;
                         }});
        if (!bare)
            return sides;
        // The new bar is shown before the timer starts and destroyed after it stops; only filling
        // and layout are measured.
        sides.push_back({QStringLiteral("bare QAction loop"), [entries] {
                             auto bar = shownBar();
                             return timeOnce([&] {
                                 addBare(bar.get(), entries);
                                 QCoreApplication::processEvents();
                             });
                         }});
        sides.push_back({QStringLiteral("bare loop, replacing"), [entries, rig] {
                             QToolBar *replacedBar = rig->replacedBar.get();
                             return timeOnce([&] {
                                 // Works on a copy of the list, because removeAction() changes the
                                 // bar's own. The menu has to go before the action, which is the
                                 // way to reach it; for a plain entry it is null and the delete
                                 // does nothing.
                                 const QList<QAction *> old = replacedBar->actions();
                                 for (QAction *action : old) {
                                     replacedBar->removeAction(action);
                                     delete action->menu<QMenu *>();
                                     delete action;
                                 }
                                 addBare(replacedBar, entries);
                                 QCoreApplication::processEvents();
                             });
                         }});
        return sides;
    });
}
}

void registerToolbarCases()
{
    // Kept in ascending order: the scaling rows below compare the first size with the last, 100
    // with 40,000.
    const QList<int> counts{100, 1000, 10000, 40000};
    QStringList ids;
    for (const int n : counts) {
        registerToolbar(n);
        // Must be built just as registerToolbar() builds its id, or the scaling rows find no case
        // and are left out.
        ids.append(QStringLiteral("toolbar/flat/%1").arg(n));
    }
    // The bare loop grows with the bar (QWidget::insertAction() looks through
    // the bar's actions for every one added); the toolbar must not.
    addScaling({QStringLiteral("toolbar, first build"), {ids.first(), ids.last()}, QStringLiteral("first ensureUpToDate()"),
                Goal::atMost(1.5)});
    addScaling({QStringLiteral("toolbar, rebuild"), {ids.first(), ids.last()}, QStringLiteral("rebuild after 10 changes"),
                Goal::atMost(1.5)});
}
}
