#ifndef VELBOOKMARKSETTINGS_H
#define VELBOOKMARKSETTINGS_H

#include "velbookmarks_export.h"

/**
 * @brief The two bookmark-menu preferences, read once per process.
 *
 * They come from the group "Bookmarks" of the configuration file
 * "velbookmarkrc" in the generic configuration folders; the user's file wins
 * over system-wide ones:
 *
 * \code
 * [Bookmarks]
 * AdvancedAddBookmarkDialog=false
 * ContextMenuActions=true
 * \endcode
 *
 * Use from the GUI thread only.
 */
class VELBOOKMARKS_EXPORT VelBookmarkSettings
{
public:
    /// "AdvancedAddBookmarkDialog": adding a bookmark opens the dialog. Default false.
    bool advancedAddBookmarkDialog = false;
    /// "ContextMenuActions": bookmark menus offer a context menu. Default true.
    bool contextMenuActions = true;

    /// The instance; created, and the file read, on the first call. Never deleted.
    static VelBookmarkSettings *s_self;

    /// The instance, created and filled from the file on the first call.
    static VelBookmarkSettings *self();
    /// Reads the file again into the instance (creating it when there is none yet).
    static void readSettings();

private:
    VelBookmarkSettings() = default;
};

#endif
