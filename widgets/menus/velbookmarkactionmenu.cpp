/*
 * Builds a folder's action in two ways: from the bookmark alone, which supplies icon, text and
 * tooltip, or with a text the caller passes.
 */
#include "velbookmarkactionmenu.h"

#include "velbookmarkicons.h"

namespace
{
// No title forms a mnemonic.
QString entryText(const VelBookmark &bookmark)
{
    QString text = bookmark.text();
    // A title such as "R&D" becomes "R&&D", which Qt draws with a single ampersand.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}
}

VelBookmarkActionMenu::VelBookmarkActionMenu(const VelBookmark &bookmark, QObject *parent)
    : VelActionMenu(VelBookmarkIcons::forBookmark(bookmark), entryText(bookmark), parent)
    , VelBookmarkActionInterface(bookmark)
{
    setToolTip(bookmark.description());
    setIconText(text());
}

VelBookmarkActionMenu::VelBookmarkActionMenu(const VelBookmark &bookmark, const QString &text, QObject *parent)
    : VelActionMenu(text, parent)
    , VelBookmarkActionInterface(bookmark)
{
}

VelBookmarkActionMenu::~VelBookmarkActionMenu() = default;
