#ifndef VELBOOKMARKCONTEXTMENU_H
#define VELBOOKMARKCONTEXTMENU_H

#include "velbookmarkswidgets_export.h"
#include "velbookmark.h"

#include <QMenu>

#include <memory>

class VelBookmarkManager;
class VelBookmarkOwner;

/**
 * @brief The right-click menu on one bookmark or folder.
 *
 * Fills itself each time it is about to be shown (one instance serves one
 * showing; the bookmark menu deletes it on close). Override addActions() to
 * compose a different menu from the builders.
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

    VelBookmarkOwner *owner() const;
    /// The item the menu acts on; a folder when isGroup() is true.
    VelBookmark bookmark() const;
    VelBookmarkManager *manager() const;

    /// Passed to the bookmark editor; false after construction.
    bool browserMode() const;
    void setBrowserMode(bool browserMode);

public Q_SLOTS:
    void slotEditAt();
    void slotProperties();
    void slotInsert();
    void slotRemove();
    void slotCopyLocation();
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
    class VelBookmarkContextMenuPrivate;
    std::unique_ptr<VelBookmarkContextMenuPrivate> d;
};

#endif
