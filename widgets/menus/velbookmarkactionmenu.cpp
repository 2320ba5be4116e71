/*
 * Builds a folder's menu entry either from the bookmark's own icon and texts or from a given text;
 * both ways pass the bookmark to VelBookmarkActionInterface.
 */
#include "velbookmarkactionmenu.h"

#include "velbookmarkicons.h"
#include "velbookmarktitle.h"

VelBookmarkActionMenu::VelBookmarkActionMenu(const VelBookmark &bookmark, QObject *parent)
    : VelActionMenu(VelBookmarkIcons::forBookmark(bookmark), VelBookmarkTitle::entryText(bookmark), parent)
    , VelBookmarkActionInterface(bookmark)
{
    setToolTip(bookmark.description());
    // Left unset, QAction would derive it from the text and turn "R&&D" into "R&D".
    setIconText(text());
}

VelBookmarkActionMenu::VelBookmarkActionMenu(const VelBookmark &bookmark, const QString &text, QObject *parent)
    : VelActionMenu(text, parent)
    , VelBookmarkActionInterface(bookmark)
{
}

VelBookmarkActionMenu::~VelBookmarkActionMenu() = default;
