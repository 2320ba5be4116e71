#ifndef VELBOOKMARKACTIONINTERFACE_H
#define VELBOOKMARKACTIONINTERFACE_H

#include "velbookmarks_export.h"
#include "velbookmark.h"

/**
 * @brief Lets an action carry a bookmark.
 *
 * Code that holds only a QAction* recovers the bookmark with
 * dynamic_cast<VelBookmarkActionInterface *>(action).
 *
 * The handle is valid only while the manager that owns the document lives.
 * Used on the GUI thread with the action it belongs to.
 */
class VELBOOKMARKS_EXPORT VelBookmarkActionInterface
{
public:
    /// Carries a copy of the handle @p bookmark, which goes on sharing the document's element.
    explicit VelBookmarkActionInterface(const VelBookmark &bookmark);
    virtual ~VelBookmarkActionInterface();

    /// The bookmark given at construction; it shares its element with the document.
    VelBookmark bookmark() const;

private:
    const VelBookmark bm;
};

#endif
