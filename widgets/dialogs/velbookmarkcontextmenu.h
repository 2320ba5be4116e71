#ifndef VELBOOKMARKCONTEXTMENU_H
#define VELBOOKMARKCONTEXTMENU_H

#include "velbookmarkswidgets_export.h"
#include "velbookmark.h"

#include <QMenu>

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
    void addBookmark();
    void addFolderActions();
    void addProperties();
    void addBookmarkActions();
    void addOpenFolderInTabs();

    VelBookmarkOwner *owner() const;
    VelBookmark bookmark() const;
    VelBookmarkManager *manager() const;

private Q_SLOTS:
    void slotAboutToShow();

private:
    class VelBookmarkContextMenuPrivate;
    std::unique_ptr<VelBookmarkContextMenuPrivate> d;
};

#endif
