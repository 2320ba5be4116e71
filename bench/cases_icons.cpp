/*
 * Compares the first showing of a bookmark menu whose entries have site icons with that of the
 * same menu without them. registerSiteIconMenu() loads the same bytes into two managers, stores a
 * generated icon for each bookmark at the top level of one, and returns a side for each manager.
 * Both sides go through firstShowing(), which builds a new menu per run. The icon cache is one
 * shared instance, so its directory and limit are set before the first icon is stored.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkgroup.h"
#include "velbookmarkiconcache.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMenu>

#include <memory>

namespace Bench
{
namespace
{
// A 16-pixel PNG of its own for each of @p count sites.
QByteArray siteIcon(int site)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // Site 300 gives red 49, green 1 and a white pixel in column 12. The colours repeat only after
    // 251 * 251 = 63,001 sites, and the pixel's column still differs then.
    image.fill(qRgb(site % 251, (site / 251) % 251, 90));
    image.setPixel(site % 16, 0, qRgb(255, 255, 255));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return data;
}

double firstShowing(VelBookmarkManager *manager)
{
    auto menu = std::make_unique<QMenu>();
    auto bookmarks = std::make_unique<VelBookmarkMenu>(manager, nullptr, menu.get());
    // popup() returns without waiting for a choice, unlike exec(), so the time covers opening the
    // menu and not its use.
    const double t = timeOnce([&] { menu->popup(QPoint(0, 0)); });
    if (menu->actions().size() < 2)
        qFatal("the menu was not filled");
    menu->hide();
    // The VelBookmarkMenu was given a pointer to the QMenu, so it goes first.
    bookmarks.reset();
    return t;
}

void registerSiteIconMenu(int n)
{
    const QString id = QStringLiteral("site icons/flat/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("site icons");
    c.shape = QStringLiteral("flat");
    c.n = n;
    c.comparisons = {{QStringLiteral("menu with site icons"), QStringLiteral("same menu without"), Goal::atMost(1.3)}};
    c.note = QStringLiteral("site icons: the first showing of a new root menu whose every bookmark has a site icon of "
                            "its own in the icon cache, against the same menu of the same collection without them; "
                            "the cache makes each icon once per process, as menus are rebuilt after every change.");
    addCase(c, iterationsFor(n), [id, n] {
        const QByteArray bytes = collection(n, Shape::Flat).xbel;
        // The managers get separate files, so the icons set through one do not reach the other's
        // collection.
        auto plain = std::make_shared<VelBookmarkManager>(writeWorkFile(id + QStringLiteral("-plain.xml"), bytes));
        auto withIcons = std::make_shared<VelBookmarkManager>(writeWorkFile(id + QStringLiteral("-icons.xml"), bytes));
        VelBookmarkIconCache *cache = VelBookmarkIconCache::instance();
        cache->setDirectory(QDir(options().workDir).filePath(QStringLiteral("icons")));
        // The limit is raised to n if it is lower and otherwise kept, to leave room for one icon
        // per bookmark.
        cache->setMaximumCount(qMax(cache->maximumCount(), n));
        const VelBookmarkGroup root = withIcons->root();
        int site = 0;
        VelBookmark last;
        for (VelBookmark b = root.first(); !b.isNull(); b = root.next(b)) {
            if (!b.isGroup() && !b.isSeparator()) {
                b.setSiteIcon(cache->store(siteIcon(site++)));
                last = b;
            }
        }
        if (site == 0 || cache->count() < site || cache->icon(last).isNull())
            qFatal("the site icons were not stored");
        withIcons->emitChanged();
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("menu with site icons"), [withIcons] { return firstShowing(withIcons.get()); }});
        sides.push_back({QStringLiteral("same menu without"), [plain] { return firstShowing(plain.get()); }});
        return sides;
    });
}
}

void registerIconCases()
{
    registerSiteIconMenu(1000);
}
}
