#ifndef VELBOOKMARKACTIONMENU_H
#define VELBOOKMARKACTIONMENU_H

#include "velbookmarkswidgets_export.h"
#include "velactionmenu.h"
#include "velbookmarkactioninterface.h"

/**
 * @brief The entry that stands for a folder: an action carrying its own submenu.
 *
 * The submenu is the QMenu of VelActionMenu, owned by the action. The folder
 * behind the entry is recovered from a QAction* with
 * dynamic_cast<VelBookmarkActionInterface *>(action). VelBookmarkMenu makes one
 * per folder entry and lets a VelBookmarkMenu of its own fill the submenu;
 * hosts may make their own, for example for a toolbar.
 *
 * Texts and icon are taken once, at construction. Triggering the entry only
 * opens its submenu; no owner is called.
 *
 * The parent owns the entry. GUI thread only.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkActionMenu : public VelActionMenu, public VelBookmarkActionInterface
{
    Q_OBJECT
public:
    /**
     * The entry for the folder @p bookmark: its theme icon, its display text
     * with every "&" doubled (no mnemonic), the same text as icon text and its
     * description as tooltip (set even when empty).
     */
    VelBookmarkActionMenu(const VelBookmark &bookmark, QObject *parent);
    /// An entry with @p text exactly as passed, and no icon, tooltip or icon text.
    VelBookmarkActionMenu(const VelBookmark &bookmark, const QString &text, QObject *parent);
    ~VelBookmarkActionMenu() override;
};

#endif
