#ifndef VELBOOKMARKACTION_H
#define VELBOOKMARKACTION_H

#include "velbookmarks_export.h"
#include "velbookmarkactioninterface.h"

#include <QAction>

class VelBookmarkOwner;

/**
 * @brief The action that stands for one bookmark in a menu or toolbar.
 *
 * Shows the bookmark's title, icon and address; when triggered it hands the
 * bookmark to the owner with the mouse buttons and keyboard modifiers held at
 * that moment, or, without an owner, opens the URL with QDesktopServices.
 * Texts and icon are taken once, at construction.
 *
 * The parent owns the action; the owner is not owned and must outlive it.
 * GUI thread only, like every QAction.
 */
class VELBOOKMARKS_EXPORT VelBookmarkAction : public QAction, public VelBookmarkActionInterface
{
    Q_OBJECT
public:
    /// @p owner is not owned and may be null. The icon is the theme's icon of VelBookmark::icon().
    VelBookmarkAction(const VelBookmark &bookmark, VelBookmarkOwner *owner, QObject *parent);
    /// As above with @p icon, for callers that choose the icon themselves: the
    /// bookmark's icon is then not looked up at all.
    VelBookmarkAction(const VelBookmark &bookmark, const QIcon &icon, VelBookmarkOwner *owner, QObject *parent);
    ~VelBookmarkAction() override;

public Q_SLOTS:
    /// Opens the bookmark as a trigger with @p mb and @p km would.
    void slotSelected(Qt::MouseButtons mb, Qt::KeyboardModifiers km);

private Q_SLOTS:
    void slotTriggered();

private:
    VelBookmarkOwner *const m_pOwner;
};

#endif
