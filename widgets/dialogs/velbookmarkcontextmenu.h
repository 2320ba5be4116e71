#ifndef VELBOOKMARKCONTEXTMENU_H
#define VELBOOKMARKCONTEXTMENU_H

#include "velbookmarkswidgets_export.h"
#include "velbookmark.h"

#include <QMenu>

#include <memory>

class VelBookmarkManager;
class VelBookmarkOwner;
class VelBookmarkContextMenuPrivate;

/**
 * @brief The right-click menu on one bookmark or folder.
 *
 * Fills itself each time it is about to be shown (one instance serves one
 * showing; the bookmark menu deletes it on close). Override addActions() to
 * compose a different menu from the builders.
 *
 * The manager and the owner are not owned and must outlive the menu. GUI
 * thread only.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkContextMenu : public QMenu
{
    Q_OBJECT
public:
    /// @p manager and @p owner are not owned; @p owner may be null.
    VelBookmarkContextMenu(const VelBookmark &bookmark, VelBookmarkManager *manager,
                           VelBookmarkOwner *owner, QWidget *parent = nullptr);
    ~VelBookmarkContextMenu() override;

    /// Adds the entries for a folder or a bookmark.
    virtual void addActions();
    // Keeps QWidget::addActions(QList<QAction *>) callable on this class.
    using QWidget::addActions;

    /// The host's owner given to the constructor; may be null.
    VelBookmarkOwner *owner() const;
    /// The item the menu acts on; a folder when isGroup() is true.
    VelBookmark bookmark() const;
    /// The manager given to the constructor.
    VelBookmarkManager *manager() const;

    /// Passed to the bookmark editor; false after construction.
    bool browserMode() const;
    /// Sets what browserMode() returns.
    void setBrowserMode(bool browserMode);

public Q_SLOTS:
    /// Starts the bookmark editor on the manager's file at this item; a failed start shows a message box.
    void slotEditAt();
    /// Edits the item in a modal VelBookmarkDialog, which saves on acceptance.
    void slotProperties();
    /**
     * Adds the owner's current page: at the end of a folder, or just before a
     * bookmark. An empty URL is refused with a message box.
     */
    void slotInsert();
    /// Asks for confirmation, then deletes the item and saves.
    void slotRemove();
    /// Puts a bookmark on the clipboard and the selection (VelBookmark::populateMimeData()); nothing for a folder.
    void slotCopyLocation();
    /// Hands the folder to the owner's VelBookmarkOwner::openFolderinTabs().
    void slotOpenFolderInTabs();

protected:
    // Builders that an override of addActions() composes.
    /// "Add Bookmark Here", when the owner offers adding.
    void addBookmark();
    /// "Open Folder in Bookmark Editor", "Properties", a separator and "Delete Folder".
    void addFolderActions();
    /// "Properties".
    void addProperties();
    /// "Copy Link Address", "Properties", a separator and "Delete Bookmark".
    void addBookmarkActions();
    /// "Open Folder in Tabs", when the owner has tabs.
    void addOpenFolderInTabs();

private Q_SLOTS:
    void slotAboutToShow();

private:
    Q_DECLARE_PRIVATE(VelBookmarkContextMenu)
    std::unique_ptr<VelBookmarkContextMenuPrivate> d_ptr;
};

#endif
