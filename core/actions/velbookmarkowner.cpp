/*
 * Gives the host interface neutral defaults: no title, address, icon or tabs, and both command
 * groups offered. The new-tab and new-window calls end in the host's activateBookmark(). A
 * FutureBookmark is a handle to one constant record, which its copies share and its getters read.
 */
#include "velbookmarkowner.h"

#include "velbookmark.h"
#include "velbookmarkgroup.h"

#include <QSharedData>

// Never written after construction, so copies may be read from any thread;
// QSharedData's count is atomic.
class VelBookmarkOwner::FutureBookmark::FutureBookmarkPrivate : public QSharedData
{
public:
    FutureBookmarkPrivate(const QString &title, const QUrl &url, const QString &icon)
        : title(title)
        , url(url)
        , icon(icon)
    {
    }

    const QString title;
    const QUrl url;
    const QString icon;
};

// The record starts with a count of zero; the pointer raises it to one, and the last handle to go
// deletes it.
VelBookmarkOwner::FutureBookmark::FutureBookmark(const QString &title, const QUrl &url, const QString &icon)
    : d(new FutureBookmarkPrivate(title, url, icon))
{
}

VelBookmarkOwner::FutureBookmark::FutureBookmark(const FutureBookmark &other) = default;

VelBookmarkOwner::FutureBookmark &VelBookmarkOwner::FutureBookmark::operator=(const FutureBookmark &other)
{
    // QExplicitlySharedDataPointer refs the new record before it drops the
    // old one and does nothing when both are the same.
    d = other.d;
    return *this;
}

// Defined here because deleting the record needs the complete FutureBookmarkPrivate, which the
// header only declares.
VelBookmarkOwner::FutureBookmark::~FutureBookmark() = default;

QString VelBookmarkOwner::FutureBookmark::title() const
{
    return d->title;
}

QUrl VelBookmarkOwner::FutureBookmark::url() const
{
    return d->url;
}

QString VelBookmarkOwner::FutureBookmark::icon() const
{
    return d->icon;
}

VelBookmarkOwner::VelBookmarkOwner()
    : d(nullptr)
{
}

VelBookmarkOwner::~VelBookmarkOwner() = default;

QString VelBookmarkOwner::activeTitle() const
{
    return QString();
}

QUrl VelBookmarkOwner::activeUrl() const
{
    return QUrl();
}

QString VelBookmarkOwner::activeIcon() const
{
    return QString();
}

bool VelBookmarkOwner::hasTabs() const
{
    return false;
}

QList<VelBookmarkOwner::FutureBookmark> VelBookmarkOwner::activeTabList() const
{
    return QList<FutureBookmark>();
}

bool VelBookmarkOwner::enableOption(BookmarkOption option) const
{
    // A value outside the enum matches no case and falls through to false, so it is not offered.
    switch (option) {
    case OfferAddBookmark:
    case OfferEditBookmark:
        return true;
    }
    return false;
}

void VelBookmarkOwner::openFolderinTabs(const VelBookmarkGroup &)
{
}

void VelBookmarkOwner::openInNewTab(const VelBookmark &bookmark)
{
    // Passes on no hint that a tab was asked for, so a host that opens plain left clicks in place
    // must override this to tell them apart.
    activateBookmark(bookmark, Qt::LeftButton, Qt::NoModifier);
}

void VelBookmarkOwner::openInNewWindow(const VelBookmark &bookmark)
{
    activateBookmark(bookmark, Qt::LeftButton, Qt::NoModifier);
}
