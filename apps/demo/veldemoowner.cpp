/*
 * Translates between the bookmark library and one window. Questions about the active page and the
 * tabs are answered from the window's pages at the time of the call, so nothing is cached here.
 * Requests to open something go to the window's openPage() or newTab(), with the bookmark's text
 * as the title to fall back on.
 */
#include "veldemoowner.h"

#include "veldemopage.h"

#include <VelBookmarks/velbookmarkgroup.h>

// The window creates its owner before its tab widget, so the pointer may only be stored here, not
// used.
VelDemoOwner::VelDemoOwner(VelDemoWindow *window)
    : m_window(window)
{
}

QString VelDemoOwner::activeTitle() const
{
    const VelDemoPage *page = m_window->currentPage();
    return page ? page->title() : QString();
}

QUrl VelDemoOwner::activeUrl() const
{
    const VelDemoPage *page = m_window->currentPage();
    return page ? page->url() : QUrl();
}

QString VelDemoOwner::activeIcon() const
{
    // Pages carry no icons of their own; an empty name lets the library pick one by kind.
    return QString();
}

bool VelDemoOwner::hasTabs() const
{
    return true;
}

QList<VelBookmarkOwner::FutureBookmark> VelDemoOwner::activeTabList() const
{
    QList<FutureBookmark> tabs;
    const QList<VelDemoPage *> pages = m_window->pages();
    for (const VelDemoPage *page : pages) {
        tabs.append(FutureBookmark(page->title(), page->url(), QString()));
    }
    return tabs;
}

VelDemoWindow::Target VelDemoOwner::targetFor(Qt::MouseButtons mouseButtons, Qt::KeyboardModifiers modifiers)
{
    // Tested before Shift, so Ctrl+Shift gives a new tab, not a new window.
    if ((mouseButtons & Qt::MiddleButton) || (modifiers & Qt::ControlModifier)) {
        return VelDemoWindow::Target::NewTab;
    }
    if (modifiers & Qt::ShiftModifier) {
        return VelDemoWindow::Target::NewWindow;
    }
    return VelDemoWindow::Target::CurrentTab;
}

void VelDemoOwner::activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons mouseButtons,
                                    Qt::KeyboardModifiers modifiers)
{
    m_window->openPage(bookmark.url(), bookmark.fullText(), targetFor(mouseButtons, modifiers));
}

void VelDemoOwner::openFolderinTabs(const VelBookmarkGroup &folder)
{
    // The folder's own bookmarks, as the menu shows them; subfolders stay closed.
    VelDemoPage *first = nullptr;
    // A null bookmark marks the end, so an empty folder opens nothing and the current tab stays.
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        if (item.isGroup() || item.isSeparator()) {
            continue;
        }
        VelDemoPage *page = m_window->newTab(item.url(), item.fullText());
        // newTab() makes each page current: after A, B and C, C is in front, and the call below
        // the loop brings A back.
        if (!first) {
            first = page;
        }
    }
    if (first) {
        m_window->tabWidget()->setCurrentWidget(first);
    }
}

void VelDemoOwner::openInNewTab(const VelBookmark &bookmark)
{
    m_window->openPage(bookmark.url(), bookmark.fullText(), VelDemoWindow::Target::NewTab);
}

void VelDemoOwner::openInNewWindow(const VelBookmark &bookmark)
{
    m_window->openPage(bookmark.url(), bookmark.fullText(), VelDemoWindow::Target::NewWindow);
}
