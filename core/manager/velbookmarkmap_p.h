#ifndef VELBOOKMARKMAP_P_H
#define VELBOOKMARKMAP_P_H

#include "velbookmark.h"
#include "velbookmarkgrouptraverser.h"

#include <QList>
#include <QMap>
#include <QString>

class VelBookmarkManager;

/**
 * Index from the "href" text of each bookmark to the bookmarks that carry it,
 * built lazily from a manager's tree. It follows re-reads of the file only
 * (markForRebuild()); edits made in the process are not tracked.
 */
class VelBookmarkMap : private VelBookmarkGroupTraverser
{
public:
    VelBookmarkMap();
    ~VelBookmarkMap() override;

    /// Rebuilds the index from @p manager's root when it is marked for rebuild.
    void refresh(const VelBookmarkManager *manager);
    /// The bookmarks whose "href" is exactly @p url, in document order.
    QList<VelBookmark> lookup(const QString &url) const;
    /// The next refresh() walks the tree again.
    void markForRebuild() { needsRebuild = true; }

private:
    void visit(const VelBookmark &bookmark) override;
    void visitEnter(const VelBookmarkGroup &group) override;
    void visitLeave(const VelBookmarkGroup &group) override;

    QMap<QString, QList<VelBookmark>> bookmarksByUrl;
    bool needsRebuild = true;
};

#endif
