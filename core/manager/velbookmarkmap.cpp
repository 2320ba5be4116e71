/*
 * Walks the manager's tree on the first refresh() after a mark and files each bookmark under its
 * stored address text, so that lookup() answers from whatever the latest refresh() gathered.
 */
#include "velbookmarkmap_p.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"

VelBookmarkMap::VelBookmarkMap() = default;

VelBookmarkMap::~VelBookmarkMap() = default;

void VelBookmarkMap::refresh(const VelBookmarkManager *manager)
{
    if (!needsRebuild)
        return;
    needsRebuild = false;
    // visit() appends, so entries kept from an earlier walk would appear twice.
    bookmarksByUrl.clear();
    traverse(manager->root());
}

QList<VelBookmark> VelBookmarkMap::lookup(const QString &url) const
{
    return bookmarksByUrl.value(url);
}

void VelBookmarkMap::visit(const VelBookmark &bookmark)
{
    if (bookmark.isSeparator())
        return;
    // The stored text, not the parsed URL: a visit matches only the exact "href".
    bookmarksByUrl[bookmark.internalElement().attribute(QStringLiteral("href"))].append(bookmark);
}

void VelBookmarkMap::visitEnter(const VelBookmarkGroup &)
{
}

void VelBookmarkMap::visitLeave(const VelBookmarkGroup &)
{
}
