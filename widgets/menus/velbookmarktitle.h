#ifndef VELBOOKMARKTITLE_H
#define VELBOOKMARKTITLE_H

#include "velbookmarkswidgets_export.h"

#include <QCoreApplication>
#include <QString>

class VelBookmark;

/**
 * @brief The text the bookmark widgets show for an item, readable also when it has no title.
 *
 * A bookmark without a title shows the display form of its location; a folder,
 * or a bookmark without a location either, shows "(untitled)". A title of
 * spaces only counts as none. The item itself is not changed: editing its
 * name still starts from its real, empty, title.
 *
 * GUI thread only.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkTitle
{
    Q_DECLARE_TR_FUNCTIONS(VelBookmarkTitle)
public:
    /// The whole title, or the stand-in for an item without one.
    static QString fullText(const VelBookmark &bookmark);
    /// fullText() shortened in the middle to the length of VelBookmark::text().
    static QString text(const VelBookmark &bookmark);
    /// text() with every "&" doubled, for the text of an action (no mnemonic).
    static QString entryText(const VelBookmark &bookmark);

    /// Whether @p title, as an item has it, shows nothing.
    static bool isBlank(const QString &title);

private:
    VelBookmarkTitle() = delete;
};

#endif
