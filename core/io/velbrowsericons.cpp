// The site icons that the browsers keep beside their bookmarks.

#include "velbrowserimporttree_p.h"
#include "velbookmarkiconcache.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace
{
// Menus and trees draw icons at 16 pixels: the smallest image at least that
// large is the sharpest there; failing one, the largest. Vector icons
// (Firefox gives them the width 65535) draw well at every size.
constexpr int vectorWidth = 65535;

bool better(int width, int than)
{
    if (than < 0 || width == vectorWidth)
        return true;
    if (than == vectorWidth)
        return false;
    if (width >= 16 && than >= 16)
        return width < than;
    return width > than;
}

struct Candidate {
    qint64 id = 0;
    int width = -1;
};

/*
 * The bookmarked pages' best icons: @p mapping lists page URL, icon row id,
 * width and data size; @p data reads one icon row's data by id.
 */
void readMapped(const QSqlDatabase &db, VelBrowserImportTree &tree, const QString &mapping, const QString &data)
{
    QSet<QString> pages;
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const VelBrowserImportNode &node = tree.node(int(i));
        if (node.kind == VelBrowserImportNode::Bookmark && !node.url.isEmpty())
            pages.insert(node.url);
    }
    if (pages.isEmpty())
        return;

    QHash<QString, Candidate> best;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(mapping))
        return;
    while (query.next()) {
        const QString page = query.value(0).toString();
        const qint64 size = query.value(3).toLongLong();
        if (!pages.contains(page) || size <= 0 || size > VelBookmarkIconCache::MaximumIconSize)
            continue;
        Candidate &current = best[page];
        const int width = query.value(2).toInt();
        if (better(width, current.width))
            current = {query.value(1).toLongLong(), width};
    }
    query.finish();

    QHash<qint64, QByteArray> byId;
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.prepare(data))
        return;
    for (auto it = best.cbegin(); it != best.cend(); ++it) {
        auto known = byId.constFind(it->id);
        if (known == byId.constEnd()) {
            read.addBindValue(it->id);
            if (!read.exec() || !read.next())
                continue;
            const QByteArray bytes = read.value(0).toByteArray();
            read.finish();
            // Icons count against what reading the store may take.
            if (!tree.spend(bytes.size()))
                return;
            known = byId.insert(it->id, bytes);
        }
        if (!known->isEmpty())
            tree.icons.insert(it.key(), *known);
    }
}
}

void VelBrowserStore::readIcons(bool firefox, const QString &storeFile, VelBrowserImportTree &tree)
{
    const QString file = QFileInfo(storeFile).dir().filePath(firefox ? QStringLiteral("favicons.sqlite")
                                                                     : QStringLiteral("Favicons"));
    if (!QFileInfo(file).isFile())
        return;
    QString unused;
    readDatabaseCopy(file, unused, [&](const QSqlDatabase &db) {
        if (firefox) {
            // Firefox 55 on: icons by page through moz_icons_to_pages.
            readMapped(db, tree,
                       QStringLiteral("SELECT p.page_url, i.id, i.width, length(i.data) FROM moz_pages_w_icons p"
                                      " JOIN moz_icons_to_pages ip ON ip.page_id = p.id JOIN moz_icons i ON i.id = ip.icon_id"),
                       QStringLiteral("SELECT data FROM moz_icons WHERE id = ?"));
        } else {
            // One favicon per site, in several sizes (its bitmaps).
            readMapped(db, tree,
                       QStringLiteral("SELECT m.page_url, b.id, b.width, length(b.image_data) FROM icon_mapping m"
                                      " JOIN favicon_bitmaps b ON b.icon_id = m.icon_id"),
                       QStringLiteral("SELECT image_data FROM favicon_bitmaps WHERE id = ?"));
        }
        return true;
    });
}
