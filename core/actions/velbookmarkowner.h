#ifndef VELBOOKMARKOWNER_H
#define VELBOOKMARKOWNER_H

#include "velbookmarks_export.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QUrl>
#include <Qt>

class VelBookmark;
class VelBookmarkGroup;

/**
 * @brief The host's callback interface.
 *
 * The host derives one class from it and passes a pointer to the bookmark
 * actions, menus and context menus it creates; the library never owns it, so
 * it must outlive them. Only activateBookmark() must be implemented.
 */
class VELBOOKMARKS_EXPORT VelBookmarkOwner
{
public:
    /// The command groups that enableOption() gates.
    enum BookmarkOption {
        OfferAddBookmark = 0, ///< add bookmark, bookmark tabs as folder, new folder, add bookmark here
        OfferEditBookmark = 1 ///< the command that opens the external editor
    };

    /**
     * @brief Title, URL and icon of a page that may become a bookmark.
     *
     * Implicitly shared and immutable, with an atomic count: copies may cross
     * threads.
     */
    class VELBOOKMARKS_EXPORT FutureBookmark
    {
    public:
        /// A page titled @p title at @p url with the icon-theme name @p icon.
        FutureBookmark(const QString &title, const QUrl &url, const QString &icon);
        /// Shares @p other's values.
        FutureBookmark(const FutureBookmark &other);
        /// Shares @p other's values, releasing the current ones.
        FutureBookmark &operator=(const FutureBookmark &other);
        ~FutureBookmark();

        /// The page's title.
        QString title() const;
        /// The page's address.
        QUrl url() const;
        /// The page's icon-theme name.
        QString icon() const;

    private:
        class FutureBookmarkPrivate;
        QExplicitlySharedDataPointer<FutureBookmarkPrivate> d;
    };

    VelBookmarkOwner();
    virtual ~VelBookmarkOwner();

    /// Title of the page shown now.
    virtual QString activeTitle() const;
    /// Address of the page shown now.
    virtual QUrl activeUrl() const;
    /// Icon-theme name of the page shown now.
    virtual QString activeIcon() const;
    /// Whether the host shows several pages in tabs.
    virtual bool hasTabs() const;
    /// One entry per open tab.
    virtual QList<FutureBookmark> activeTabList() const;
    /// Whether a command group is offered; true for both options by default.
    virtual bool enableOption(BookmarkOption option) const;
    /**
     * Opens @p bookmark. @p mouseButtons and @p modifiers are those held when
     * the entry was triggered, so the host can pick a tab or a window.
     */
    virtual void activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons mouseButtons,
                                  Qt::KeyboardModifiers modifiers) = 0;
    /// Opens the bookmarks of @p folder in tabs; does nothing by default.
    virtual void openFolderinTabs(const VelBookmarkGroup &folder);
    /// Opens @p bookmark in a new tab; a plain left click by default.
    virtual void openInNewTab(const VelBookmark &bookmark);
    /// Opens @p bookmark in a new window; a plain left click by default.
    virtual void openInNewWindow(const VelBookmark &bookmark);

private:
    class VelBookmarkOwnerPrivate;
    VelBookmarkOwnerPrivate *d; // reserved
};

#endif
