#ifndef VELBOOKMARKMENU_H
#define VELBOOKMARKMENU_H

#include "velbookmarkswidgets_export.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class VelBookmark;
class VelBookmarkManager;
class VelBookmarkOwner;
class VelBookmarkMenuPrivate;

/**
 * @brief Fills a host's QMenu with the bookmark tree and the bookmark commands.
 *
 * A VelBookmarkMenu is not a menu itself: it drives a QMenu owned by someone
 * else, its parent menu. The host makes one root object for its bookmarks
 * menu; the root makes one object per folder entry, each filling the submenu
 * of that folder's VelBookmarkActionMenu.
 *
 * Building is lazy. A menu object is dirty when it is made and after the
 * manager announces a change of exactly its folder; it rebuilds (clear(), then
 * refill()) only when its parent menu is about to be shown and only when
 * dirty. A change therefore costs nothing until the affected menu is opened,
 * and opening a clean menu costs nothing.
 *
 * \code
 * QMenu *menu = menuBar()->addMenu(tr("&Bookmarks"));
 * m_bookmarkMenu = new VelBookmarkMenu(manager, owner, menu); // delete it before the menu
 * \endcode
 *
 * The manager and the owner are not owned; the owner may be null, which leaves
 * out the commands that need one. The host deletes the root object no later
 * than its parent menu.
 *
 * Subclasses may build other entries by overriding actionForBookmark(); see
 * menuActions and subMenus for how such entries are deleted again.
 *
 * GUI thread only; the manager's changed() reaches the root through a
 * default connection.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkMenu : public QObject
{
    Q_OBJECT
public:
    /// The root menu: fills @p parentMenu with the whole tree; shows its commands at once.
    VelBookmarkMenu(VelBookmarkManager *manager, VelBookmarkOwner *owner, QMenu *parentMenu);
    /**
     * The menu of the folder at @p parentAddress. Not connected to the manager:
     * changes reach it through its root. Adds nothing before its first showing.
     */
    VelBookmarkMenu(VelBookmarkManager *manager, VelBookmarkOwner *owner, QMenu *parentMenu,
                    const QString &parentAddress);
    /// Deletes the submenu objects, then the entry actions; the command actions die as children.
    ~VelBookmarkMenu() override;

    /// Rebuilds now if dirty, as a showing would; for hosts that need the entries earlier.
    void ensureUpToDate();

    /// The add-bookmark command, or null when none has been made yet.
    QAction *addBookmarkAction() const;
    /// The "Bookmark Tabs as Folder…" command, or null.
    QAction *bookmarkTabsAsFolderAction() const;
    /// The "New Bookmark Folder…" command, or null.
    QAction *newBookmarkFolderAction() const;
    /// The edit-bookmarks command made last (one is made at every build), or null.
    QAction *editBookmarksAction() const;

    /// Whether this is the host's top-level menu (made by the first constructor).
    bool isRoot() const;
    /// True when the entries will be rebuilt at the next showing.
    bool isDirty() const;
    /// Address of the folder this menu shows; null for the root.
    QString parentAddress() const;
    /// The manager given to the constructor.
    VelBookmarkManager *manager() const;
    /// The owner given to the constructor; may be null.
    VelBookmarkOwner *owner() const;
    /// The menu widget this object fills.
    QMenu *parentMenu() const;

    /// Handed to the editor launcher; applies to this menu object only, not its submenus.
    bool browserMode() const;
    /// Sets what browserMode() returns; false after construction.
    void setBrowserMode(bool browserMode);

public Q_SLOTS:
    /**
     * Marks this menu dirty when @p groupAddress is its folder's address,
     * otherwise passes the address on to the submenu objects. Only the root is
     * connected to VelBookmarkManager::changed().
     */
    void slotBookmarksChanged(const QString &groupAddress);

protected Q_SLOTS:
    /// Connected to the parent menu's aboutToShow(): rebuilds when dirty.
    void slotAboutToShow();
    /// "Bookmark Tabs as Folder…": a dialog makes a new folder with one bookmark per open tab.
    void slotAddBookmarksList();
    /// Adds the owner's current page to this menu's folder, through the dialog when "AdvancedAddBookmarkDialog" is on.
    void slotAddBookmark();
    /// "New Bookmark Folder…": a dialog asks for the name and creates the folder.
    void slotNewFolder();
    /// Hands this menu's folder to the owner's VelBookmarkOwner::openFolderinTabs().
    void slotOpenFolderInTabs();

protected:
    /**
     * Removes every entry: deletes the submenu objects, then the actions of
     * menuActions, then clears the parent menu, which also drops entries that
     * other code added. The command actions survive.
     */
    virtual void clear();
    /// Root: commands, then bookmarks. Folder menu: bookmarks, then commands.
    virtual void refill();
    /**
     * Makes the entry for one child of this menu's folder: a
     * VelBookmarkActionMenu with a submenu object for a folder, a separator
     * action for a separator, a VelBookmarkAction otherwise. The entry is
     * registered in menuActions (and the submenu object in subMenus).
     */
    virtual QAction *actionForBookmark(const VelBookmark &bookmark);
    /**
     * The context menu for @p action: a VelBookmarkContextMenu when the action
     * carries a bookmark (VelBookmarkActionInterface), otherwise null.
     */
    virtual QMenu *contextMenu(QAction *action);

    /// Adds one entry per child of this menu's folder (after a separator in the root).
    void fillBookmarks();

    /// Adds this menu's commands in their order; those whose conditions fail are left out.
    void addActions();
    /// The add-bookmark command, when there is an owner that offers adding.
    void addAddBookmark();
    /// "Bookmark Tabs as Folder…", when the owner also has tabs.
    void addAddBookmarksList();
    /// "New Bookmark Folder…", when the owner offers adding.
    void addNewFolder();
    /// "Edit Bookmarks", when the editor is on the search path and the owner, if any, offers editing.
    void addEditBookmarks();
    /// "Open Folder in Tabs", when the owner has tabs; deleted with the entries at the next rebuild.
    void addOpenInTabs();

    /// Opens the external editor on the manager's file; reports a failed start in a message box.
    void slotEditBookmarks();

    /**
     * The menu objects made for this menu's folder entries, in entry order.
     * Owned: deleted in clear() and in the destructor, before the actions.
     * An override of actionForBookmark() that makes menu objects of its own
     * appends them here.
     */
    QList<VelBookmarkMenu *> subMenus;
    /**
     * The actions made for this menu's entries, in creation order. Owned:
     * removed from the parent menu and deleted in clear(), deleted in the
     * destructor. An override of actionForBookmark() appends every action it
     * makes here, so that the next rebuild deletes it.
     */
    QList<QAction *> menuActions;

private Q_SLOTS:
    void slotCustomContextMenu(const QPoint &pos);

private:
    void init();

    Q_DECLARE_PRIVATE(VelBookmarkMenu)
    VelBookmarkMenuPrivate *const d_ptr;
};

#endif
