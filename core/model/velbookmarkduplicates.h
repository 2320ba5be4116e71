#ifndef VELBOOKMARKDUPLICATES_H
#define VELBOOKMARKDUPLICATES_H

#include "velbookmarks_export.h"
#include "velbookmark.h"

#include <QList>
#include <QString>
#include <QUrl>

class VelBookmarkGroup;

/**
 * @brief Bookmarks of one tree that lead to the same page.
 *
 * Addresses are compared in a normal form, so that spellings a browser
 * treats as the same page match: scheme and host in lower case (and an
 * international host in its ASCII form), the scheme's default port left
 * out, an empty path of a web address as "/", "." and ".." path segments
 * resolved, percent-encoding in one spelling. The query and the fragment
 * count as they are: pages that differ in them are different pages.
 */
class VELBOOKMARKS_EXPORT VelBookmarkDuplicates
{
public:
    /// @p url in the normal form used for comparing; empty for an empty or invalid URL.
    static QString normalizedUrl(const QUrl &url);

    /**
     * The groups of two or more bookmarks below @p root whose addresses are
     * the same in normal form, each in tree order, the groups in the order of
     * their first bookmark. Bookmarks without an address are left out.
     */
    static QList<QList<VelBookmark>> find(const VelBookmarkGroup &root);

    VelBookmarkDuplicates() = delete;
};

#endif
