/*
 * Times the first showing of a menu filled from a bookmark tree against a plain loop that builds
 * the same number of entries as QActions. registerMenu() sets up one case, for the root or for one
 * folder, and registerMenuCases() runs it over several sizes and ties the sizes together for
 * scaling. The plain side works from texts that entriesOf() collects before any timing, so reading
 * the tree is charged to the bookmark side alone. Comparisons, sides and scaling groups refer to
 * each other by their strings, which therefore have to match exactly.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkaction.h"
#include "velbookmarkicons.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QUrl>

#include <memory>

namespace Bench
{
namespace
{
// What the bare loop makes for one entry: the texts, icon and tooltip that
// the menu's entries carry.
struct MenuEntry {
    bool folder = false;
    bool separator = false;
    QString text;
    QString icon;
    QString toolTip;
};

QList<MenuEntry> entriesOf(const VelBookmarkGroup &group)
{
    QList<MenuEntry> entries;
    // Walks the direct children only; a folder becomes one entry and its contents are not visited.
    for (VelBookmark b = group.first(); !b.isNull(); b = group.next(b)) {
        MenuEntry e;
        e.folder = b.isGroup();
        e.separator = b.isSeparator();
        e.text = b.text();
        // Qt takes a single & in an action's text as the mark of a shortcut letter, so "A & B" has
        // to become "A && B" to be shown as written.
        e.text.replace(QLatin1Char('&'), QLatin1String("&&"));
        e.icon = b.icon();
        // A folder shows its description. A bookmark shows its address, a local file as a plain
        // path, unless the description that follows takes its place.
        e.toolTip = e.folder ? b.description() : b.url().toDisplayString(QUrl::PreferLocalFile);
        if (!e.folder && !b.description().isEmpty())
            e.toolTip = b.description();
        entries.append(e);
    }
    return entries;
}

// @p folderMenu: the menu of the folder "/0" instead of the root menu.
void registerMenu(const QString &group, int n, bool folderMenu)
{
    // Gives for example "folder menu/folders/1000". registerMenuCases() spells the same ids by
    // hand for the scaling groups, so both must change together.
    const QString id = QStringLiteral("%1/%2/%3").arg(group, folderMenu ? QStringLiteral("folders") : QStringLiteral("flat")).arg(n);
    Case c;
    c.id = id;
    c.group = group;
    c.shape = folderMenu ? QStringLiteral("folders") : QStringLiteral("flat");
    c.n = n;
    c.comparisons = {{QStringLiteral("first showing"), QStringLiteral("bare QAction loop"), Goal::atMost(1.3)}};
    // This comparison needs the two "alone" sides, which are added further down for the root menu
    // only.
    if (!folderMenu)
        c.comparisons.push_back({QStringLiteral("bookmark entries alone"), QStringLiteral("bare QActions alone"), Goal::none()});
    c.note = QStringLiteral("menus: the first showing is QMenu::popup() of a new menu, whose aboutToShow() fills "
                            "it; the bare loop makes the same actions (text, icon, tooltip; a submenu for a "
                            "folder) and pops the menu up the same way. \"alone\": the bookmark entries made as "
                            "the menu makes them, from the tree (VelBookmarkAction with the icon of "
                            "VelBookmarkIcons::forBookmark()), against QActions made from the ready texts, neither "
                            "added to a menu: the part of the first showing that reads the tree.");
    addCase(c, iterationsFor(n), [id, n, folderMenu] {
        const QByteArray bytes = folderMenu ? folderCollection(n, Shape::Flat) : collection(n, Shape::Flat).xbel;
        // Shared, because the sides keep using the manager after this setup function has returned.
        auto manager = std::make_shared<VelBookmarkManager>(writeWorkFile(id + QStringLiteral(".xml"), bytes));
        const QString address = folderMenu ? QStringLiteral("/0") : QString();
        const QList<MenuEntry> entries = entriesOf(manager->findByAddress(address).toGroup());
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("first showing"), [manager, address, folderMenu] {
                             auto menu = std::make_unique<QMenu>();
                             std::unique_ptr<VelBookmarkMenu> bookmarks;
                             if (folderMenu)
                                 bookmarks = std::make_unique<VelBookmarkMenu>(manager.get(), nullptr, menu.get(), address);
                             else
                                 bookmarks = std::make_unique<VelBookmarkMenu>(manager.get(), nullptr, menu.get());
                             // popup() returns at once, where exec() would wait for the menu to be
                             // closed. Creating the menu objects stays outside the timing.
                             const double t = timeOnce([&] { menu->popup(QPoint(0, 0)); });
                             // Guards against timing a menu that stayed empty, which would look
                             // very fast.
                             if (menu->actions().size() < 2)
                                 qFatal("the menu was not filled");
                             menu->hide();
                             // The object that was given the menu goes first, while the menu still
                             // exists.
                             bookmarks.reset();
                             return t;
                         }});
        sides.push_back({QStringLiteral("bare QAction loop"), [entries, folderMenu] {
                             auto menu = std::make_unique<QMenu>();
                             const double t = timeOnce([&] {
                                 if (!folderMenu)
                                     menu->addSeparator();
                                 for (const MenuEntry &e : entries) {
                                     if (e.separator) {
                                         menu->addSeparator();
                                         continue;
                                     }
                                     // The menu owns the actions and submenus, so they are freed
                                     // with it after the timing has ended.
                                     auto *action = new QAction(QIcon::fromTheme(e.icon), e.text, menu.get());
                                     action->setToolTip(e.toolTip);
                                     // The submenu stays empty: only the making of it is part of
                                     // the cost.
                                     if (e.folder)
                                         action->setMenu(new QMenu(menu.get()));
                                     menu->addAction(action);
                                 }
                                 // Shown inside the timed part, since the other side's popup()
                                 // also covers both filling and showing.
                                 menu->popup(QPoint(0, 0));
                             });
                             menu->hide();
                             return t;
                         }});
        if (folderMenu)
            return sides;
        sides.push_back({QStringLiteral("bookmark entries alone"), [manager, address] {
                             const VelBookmarkGroup items = manager->findByAddress(address).toGroup();
                             // Owns the actions and outlives the timed function, so deleting them
                             // is not counted.
                             QObject parent;
                             return timeOnce([&] {
                                 for (VelBookmark b = items.first(); !b.isNull(); b = items.next(b)) {
                                     // Folders and separators are left out here and in the bare
                                     // loop below, so both sides make the same number of actions.
                                     if (!b.isGroup() && !b.isSeparator())
                                         new VelBookmarkAction(b, VelBookmarkIcons::forBookmark(b), nullptr, &parent);
                                 }
                             });
                         }});
        sides.push_back({QStringLiteral("bare QActions alone"), [entries] {
                             QObject parent;
                             return timeOnce([&] {
                                 for (const MenuEntry &e : entries) {
                                     // The same filter as on the tree side, here on the ready
                                     // entries.
                                     if (e.folder || e.separator)
                                         continue;
                                     auto *action = new QAction(QIcon::fromTheme(e.icon), e.text, &parent);
                                     action->setToolTip(e.toolTip);
                                 }
                             });
                         }});
        return sides;
    });
}
}

void registerMenuCases()
{
    QList<int> counts{1000, 10000};
    // The largest size is added only on request, and the scaling groups then take it in as well.
    if (options().full)
        counts.append(100000);
    QStringList rootIds;
    QStringList folderIds;
    for (const int n : counts) {
        registerMenu(QStringLiteral("root menu"), n, false);
        registerMenu(QStringLiteral("folder menu"), n, true);
        rootIds.append(QStringLiteral("root menu/flat/%1").arg(n));
        folderIds.append(QStringLiteral("folder menu/folders/%1").arg(n));
    }
    addScaling({QStringLiteral("root menu, first showing"), rootIds, QStringLiteral("first showing"), Goal::atMost(1.5)});
    addScaling({QStringLiteral("folder menu, first showing"), folderIds, QStringLiteral("first showing"), Goal::atMost(1.5)});
}
}
