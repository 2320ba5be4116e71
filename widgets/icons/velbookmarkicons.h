#ifndef VELBOOKMARKICONS_H
#define VELBOOKMARKICONS_H

#include "velbookmarkswidgets_export.h"

#include <QIcon>
#include <QStringList>

class VelBookmark;

/**
 * @brief Icons of the bookmark widgets that show without a desktop's icon theme.
 *
 * The library carries its own small set of icons, one for every icon name its
 * menus, toolbar, dialog and context menu use, and for the commands of the
 * bookmark editor. They stand in for the theme's icon of the same name when
 * the current theme has none, as on plain window managers without a desktop
 * session or on platforms without icon themes: @code
 * action->setIcon(VelBookmarkIcons::icon(QStringLiteral("folder-new")));
 * @endcode
 *
 * A bookmark's site icon (VelBookmark::siteIcon(), from VelBookmarkIconCache)
 * comes first, then the icon named in a bookmark file (VelBookmark::icon());
 * forBookmark() falls back to the library's icon for the kind of item only
 * when neither the theme nor the set has it.
 *
 * GUI thread only.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkIcons
{
public:
    /// The theme's icon @p name; without one, the library's own; a null icon when neither has it.
    static QIcon icon(const QString &name);

    /**
     * The icon of @p bookmark: its site icon when the icon cache has it,
     * else its own icon name from the theme or the set, else the icon of its
     * kind (folder, separator, bookmark).
     */
    static QIcon forBookmark(const VelBookmark &bookmark);

    /// The names the library has icons of its own for, sorted.
    static QStringList names();

    /// Whether the library has its own icon for @p name.
    static bool hasOwnIcon(const QString &name);

    /**
     * For programs: when the platform names no icon theme (or only the bare
     * "hicolor" base), picks an installed theme built on "hicolor" from
     * QIcon::themeSearchPaths(), so that the icons the library has no
     * drawing of still come from a theme. Returns the theme in use after the
     * call, empty when there is none.
     */
    static QString chooseInstalledTheme();

private:
    VelBookmarkIcons() = delete;
};

#endif
