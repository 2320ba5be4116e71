#ifndef VELCHROMIUMBOOKMARKIMPORTER_H
#define VELCHROMIUMBOOKMARKIMPORTER_H

#include "velbrowserbookmarkimporter.h"

/**
 * @brief Reads the "Bookmarks" file of a Chromium-family browser profile.
 *
 * The file is JSON: an object whose "roots" hold the top-level folders
 * ("bookmark_bar", "other", "synced" and roots of particular browsers, some
 * of them objects that hold several folders), each a node of "type"
 * "folder" with "children", bookmarks being nodes of "type" "url". Names,
 * URLs, "date_added", "date_last_used" and "date_modified" (microseconds
 * since 1601-01-01) are read, and of "meta_info" a "Description", a
 * "Nickname" (the keyword) and separators marked "Separator". A root or
 * folder that is a browser's trash is left out with what it holds. Unknown
 * keys, values that are not nodes, missing names and fields are tolerated.
 * "bookmark_bar" is the browser's toolbar folder. A file that is not valid
 * JSON is reported as damaged. A file larger than four times maximumSize()
 * is not read.
 *
 * See VelBrowserBookmarkImporter for what lands in the tree.
 */
class VELBOOKMARKS_EXPORT VelChromiumBookmarkImporter final : public VelBrowserBookmarkImporter
{
    Q_DECLARE_TR_FUNCTIONS(VelChromiumBookmarkImporter)

public:
    VelChromiumBookmarkImporter();
    ~VelChromiumBookmarkImporter() override;
};

#endif
