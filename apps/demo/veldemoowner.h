#ifndef VELDEMOOWNER_H
#define VELDEMOOWNER_H

#include "veldemowindow.h"

#include <VelBookmarks/velbookmarkowner.h>

/**
 * Answers for one window: its current tab is the active page, its tabs are
 * the tab list, and bookmarks open in the current tab, a new tab (middle
 * button or Ctrl) or a new window (Shift). The window owns it.
 */
class VelDemoOwner : public VelBookmarkOwner
{
public:
    explicit VelDemoOwner(VelDemoWindow *window);

    QString activeTitle() const override;
    QUrl activeUrl() const override;
    QString activeIcon() const override;
    bool hasTabs() const override;
    QList<FutureBookmark> activeTabList() const override;

    void activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons mouseButtons,
                          Qt::KeyboardModifiers modifiers) override;
    void openFolderinTabs(const VelBookmarkGroup &folder) override;
    void openInNewTab(const VelBookmark &bookmark) override;
    void openInNewWindow(const VelBookmark &bookmark) override;

    /// Where a bookmark triggered with @p mouseButtons and @p modifiers opens.
    static VelDemoWindow::Target targetFor(Qt::MouseButtons mouseButtons, Qt::KeyboardModifiers modifiers);

private:
    VelDemoWindow *const m_window;
};

#endif
