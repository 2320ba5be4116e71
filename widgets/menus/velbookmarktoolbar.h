#ifndef VELBOOKMARKTOOLBAR_H
#define VELBOOKMARKTOOLBAR_H

#include "velbookmarkswidgets_export.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QEvent;
class QMenu;
class QToolBar;
class VelBookmarkManager;
class VelBookmarkMenu;
class VelBookmarkOwner;
class VelBookmarkToolBarPrivate;

/**
 * @brief Fills a host's QToolBar with the items of the manager's toolbar folder.
 *
 * Like VelBookmarkMenu for a QMenu, a VelBookmarkToolBar is not a widget: it
 * drives a QToolBar owned by the host. It shows the items of
 * VelBookmarkManager::toolbar(): a VelBookmarkAction per bookmark, a
 * VelBookmarkActionMenu per folder (its menu filled by a folder
 * VelBookmarkMenu), a separator per separator. It owns these entries and
 * leaves the host's own actions on the bar alone; its entries come after them.
 *
 * Rebuilding follows VelBookmarkManager::changed() exactly: a change of the
 * toolbar folder, of one of its ancestors or of the whole tree ("") rebuilds
 * the bar once, at the next turn of the event loop, however many changes came
 * before; a change of a folder inside it only marks the menu object that shows
 * that folder, which rebuilds at its next showing.
 *
 * Titles longer than 28 characters are shortened in the middle on the bar;
 * the tooltip of a shortened entry starts with the full title. What does not
 * fit shows in the tool bar's own overflow menu. A folder of more than 500
 * items, more than any screen shows, puts the first 500 entries on the bar
 * and the others in the menu of one last entry, "More Bookmarks", which is
 * not among entries(). The entries of those others are made when that menu
 * is first shown, or when entries() or folderMenus() first asks for them: a
 * rebuild costs the entries on the bar, whatever the folder's length.
 *
 * With "ContextMenuActions" on (VelBookmarkSettings), a right click on an entry
 * opens a VelBookmarkContextMenu; a right click elsewhere on the bar is left
 * to the bar and its window. Entries can be dragged out (the data of
 * VelBookmark::populateMimeData()) and moved inside the bar; URL lists and
 * XBEL data dropped on the bar become new items at the drop position. Every
 * change is saved and announced with VelBookmarkManager::emitChanged().
 *
 * \code
 * QToolBar *bar = addToolBar(tr("Bookmarks"));
 * bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
 * new VelBookmarkToolBar(manager, owner, bar, bar); // lives as long as the bar
 * \endcode
 *
 * The manager and the owner are not owned; the owner may be null (bookmarks
 * then open through the desktop). Delete this object no later than the tool
 * bar, or make the bar its parent. GUI thread only.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkToolBar : public QObject
{
    Q_OBJECT
public:
    /**
     * Takes over @p toolBar's drops and the context menus of its entries. The
     * entries are built at the next turn of the event loop, or at once by
     * ensureUpToDate().
     */
    VelBookmarkToolBar(VelBookmarkManager *manager, VelBookmarkOwner *owner, QToolBar *toolBar,
                       QObject *parent = nullptr);
    /// Deletes the folder menu objects, then the entries.
    ~VelBookmarkToolBar() override;

    /// The tool bar this object fills.
    QToolBar *toolBar() const;
    /// The manager given to the constructor.
    VelBookmarkManager *manager() const;
    /// The owner given to the constructor; may be null.
    VelBookmarkOwner *owner() const;

    /**
     * Rebuilds now if a rebuild is pending; for hosts that need the entries
     * before the event loop runs. While an entry is being dragged or a folder
     * entry's menu is open, the rebuild waits until that has ended.
     */
    void ensureUpToDate();
    /// True while a rebuild is pending.
    bool isDirty() const;

    /// Address of the folder shown, as of the last rebuild ("" for the root).
    QString folderAddress() const;
    /**
     * The entries of the last rebuild, one per item of the folder, in order.
     * Those after the first 500 are made now if "More Bookmarks" was not yet
     * shown, from the folder as it is now (a pending rebuild replaces them).
     */
    QList<QAction *> entries() const;
    /// The menu objects of the folder entries, in entry order; makes the entries as entries() does.
    QList<VelBookmarkMenu *> folderMenus() const;

Q_SIGNALS:
    /// The entries have just been made anew.
    void rebuilt();

public Q_SLOTS:
    /**
     * Schedules a rebuild when @p groupAddress is the toolbar folder's, one of
     * its ancestors' or "", otherwise passes it on to the folder menu objects.
     * Connected to VelBookmarkManager::changed().
     */
    void slotBookmarksChanged(const QString &groupAddress);

protected:
    /// Watches the tool bar and its buttons for context menus, drags and drops.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// The context menu for @p action: a VelBookmarkContextMenu for an entry with a bookmark, else null.
    virtual QMenu *contextMenu(QAction *action);

private:
    Q_DECLARE_PRIVATE(VelBookmarkToolBar)
    std::unique_ptr<VelBookmarkToolBarPrivate> const d_ptr;
};

#endif
