#ifndef VELBOOKMARKSORTER_H
#define VELBOOKMARKSORTER_H

#include "velbookmarks_export.h"
#include "velbookmark.h"

#include <QList>

class VelBookmarkGroup;

/**
 * @brief The order of a folder's items by a key, for a "sort" command.
 *
 * Separators stay where they are: the items between two separators are
 * sorted among themselves, so sections a user made keep their meaning.
 * Items without a value for the key (never visited, no date; folders for the
 * keys of bookmarks only: address, visits) come last in either order, in
 * their present order; items with equal values keep their order too.
 *
 * Nothing is changed: the caller moves the items (through its undo history,
 * say) into the order returned.
 */
class VELBOOKMARKS_EXPORT VelBookmarkSorter
{
public:
    enum Key {
        ByName, ///< the title, compared as people read it (letter case aside, numbers by value)
        ByAddress, ///< the URL as shown, letter case aside
        ByDateAdded, ///< VelBookmark::dateAdded()
        ByLastVisit, ///< VelBookmark::lastVisited()
        ByVisitCount, ///< VelBookmark::visitCount()
    };

    /// @p folder's items (separators included) in the order of @p key.
    static QList<VelBookmark> sorted(const VelBookmarkGroup &folder, Key key, Qt::SortOrder order = Qt::AscendingOrder);

    VelBookmarkSorter() = delete;
};

#endif
