#ifndef VELBOOKMARKGROUP_H
#define VELBOOKMARKGROUP_H

#include "velbookmark.h"

/**
 * @brief A handle on a folder, or on the root, of a bookmark document.
 *
 * Walks the folder's items (its "folder", "bookmark" and "separator"
 * children, in document order) and edits them in place. Saving and announcing
 * a change is the caller's business: call VelBookmarkManager::emitChanged().
 *
 * Like every handle it owns nothing and is used from the document's thread.
 *
 * @see VelBookmark
 */
class VELBOOKMARKS_EXPORT VelBookmarkGroup : public VelBookmark
{
public:
    /// A null group.
    VelBookmarkGroup();
    /// A group on @p element; the tag name is not checked.
    VelBookmarkGroup(const QDomElement &element);

    /// Whether the folder is shown open: "folded" is exactly "no".
    bool isOpen() const;

    /// The folder's first item, or null.
    VelBookmark first() const;
    /// The item before @p current in @p current's folder, or null.
    VelBookmark previous(const VelBookmark &current) const;
    /// The item after @p current in @p current's folder, or null.
    VelBookmark next(const VelBookmark &current) const;

    /// The 0-based position of @p bookmark among the items, or -1.
    int indexOf(const VelBookmark &bookmark) const;

    /// Appends a new folder titled @p text.
    VelBookmarkGroup createNewFolder(const QString &text);
    /// Appends a new separator.
    VelBookmark createNewSeparator();
    /// Moves @p bookmark's element to the end of this folder and returns it.
    VelBookmark addBookmark(const VelBookmark &bookmark);
    /// Appends a new bookmark with its title and icon block.
    VelBookmark addBookmark(const QString &text, const QUrl &url, const QString &icon);

    /**
     * Moves @p bookmark into this folder directly after @p after, or to the
     * front when @p after is null. Returns whether the move took place.
     */
    bool moveBookmark(const VelBookmark &bookmark, const VelBookmark &after);
    /**
     * Moves @p bookmark into this folder before the item now at @p position
     * (the items counted as they are, @p bookmark among them when it is here
     * already); a negative position, or one past the last item, puts it
     * last. Returns whether the move took place.
     */
    bool insertAt(const VelBookmark &bookmark, int position);

    /**
     * The item at @p address below this folder ("" is the folder itself,
     * "/0/2" the third item of its first folder), read strictly: the address
     * well formed (VelBookmark::isWellFormedAddress()), only folders entered,
     * every step an existing item. Null, without a warning, otherwise; unlike
     * VelBookmarkManager::findByAddress(), which takes what it can read.
     */
    VelBookmark itemAt(const QString &address) const;

    /// Removes @p bookmark with its subtree when it is a child of this folder.
    void deleteBookmark(const VelBookmark &bookmark);

    /// Whether "toolbar" is exactly "yes".
    bool isToolbarGroup() const;
    /// The first folder marked as toolbar in pre-order, this folder included, or null.
    QDomElement findToolbar() const;

    /// The URLs of this folder's own bookmarks, in order; subfolders are not entered.
    QList<QUrl> groupUrlList() const;

    /// The nearest item at or after (@p goNext) or before @p start, or null.
    QDomElement nextKnownTag(const QDomElement &start, bool goNext) const;
};

#endif
