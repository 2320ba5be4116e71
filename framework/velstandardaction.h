#ifndef VELSTANDARDACTION_H
#define VELSTANDARDACTION_H

#include "velframework_export.h"

class QAction;
class QObject;

/// Actions that look and behave alike in every application.
namespace VelStandardAction
{
/// Identifiers of the standard actions; the values are stable.
enum StandardAction {
    ActionNone = 0,
    AddBookmark = 44,   ///< "&Add Bookmark", icon "bookmark-new", Ctrl+B
    EditBookmarks = 45, ///< "&Edit Bookmarks…", icon "bookmarks-organize", Ctrl+Shift+B
};

/**
 * Makes the standard action @p id, owned by @p parent: translated text
 * (context "VelStandardAction"), tooltip, theme icon and shortcut. It is not
 * connected to anything and has no object name; the caller connects its
 * triggered() signal.
 *
 * @return the action, or nullptr (with a warning) for an unknown @p id.
 */
VELFRAMEWORK_EXPORT QAction *create(StandardAction id, QObject *parent);
}

#endif
