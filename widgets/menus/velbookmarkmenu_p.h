#ifndef VELBOOKMARKMENU_P_H
#define VELBOOKMARKMENU_P_H

#include "velbookmark.h"

#include <QString>

class QAction;
class QMenu;
class VelBookmarkManager;
class VelBookmarkOwner;

class VelBookmarkMenuPrivate
{
public:
    VelBookmarkMenuPrivate(bool isRoot, VelBookmarkManager *manager, VelBookmarkOwner *owner, QMenu *parentMenu,
                           const QString &parentAddress)
        : isRoot(isRoot)
        , manager(manager)
        , owner(owner)
        , parentMenu(parentMenu)
        , parentAddress(parentAddress)
    {
    }

    QAction *newBookmarkFolderAction = nullptr;
    QAction *addBookmarkAction = nullptr;
    QAction *bookmarksToFolderAction = nullptr;
    QAction *editBookmarksAction = nullptr;
    bool browserMode = false;
    const bool isRoot;
    bool dirty = true;
    VelBookmarkManager *const manager;
    VelBookmarkOwner *const owner;
    QMenu *const parentMenu;
    const QString parentAddress;

    // The child fillBookmarks() is handing to actionForBookmark() and its
    // address, counted along the walk: asking each child for address() would
    // walk its siblings again and make a fill quadratic.
    VelBookmark fillingChild;
    QString fillingChildAddress;
};

#endif
