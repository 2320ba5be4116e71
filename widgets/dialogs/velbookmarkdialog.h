#ifndef VELBOOKMARKDIALOG_H
#define VELBOOKMARKDIALOG_H

#include "velbookmarkswidgets_export.h"
#include "velbookmarkgroup.h"
#include "velbookmarkowner.h"

#include <QDialog>

#include <memory>

class VelBookmarkManager;
class VelBookmarkDialogPrivate;

/**
 * @brief Adds, edits and places bookmarks and folders.
 *
 * Each operation prepares the dialog, runs it modally and returns the item
 * created, edited or chosen, or a null handle on cancel. Accepted additions
 * and edits are saved and announced through VelBookmarkManager::emitChanged().
 * A null @p parent or @p start stands for the root folder.
 *
 * \code
 * VelBookmarkDialog *dialog = new VelBookmarkDialog(manager, QApplication::activeWindow());
 * dialog->addBookmark(title, url, iconName, VelBookmark());
 * delete dialog;
 * \endcode
 *
 * Make one on the heap per operation and delete it afterwards; the manager
 * is not owned. GUI thread only: the operations run the dialog modally.
 */
class VELBOOKMARKSWIDGETS_EXPORT VelBookmarkDialog : public QDialog
{
    Q_OBJECT
public:
    /// @p manager is not owned.
    VelBookmarkDialog(VelBookmarkManager *manager, QWidget *parent = nullptr);
    ~VelBookmarkDialog() override;

    /// Asks for a new bookmark's details and folder; returns it, or null.
    VelBookmark addBookmark(const QString &title, const QUrl &url, const QString &icon,
                            VelBookmark parent = VelBookmark());
    /// Creates a folder holding one bookmark per entry of @p list; returns it, or null.
    VelBookmarkGroup addBookmarks(const QList<VelBookmarkOwner::FutureBookmark> &list,
                                  const QString &name = QString(), VelBookmarkGroup parent = VelBookmarkGroup());
    /// Edits the title, location and comment of @p bookmark; returns it, or null.
    VelBookmark editBookmark(const VelBookmark &bookmark);
    /// Creates a folder; returns it, or null.
    VelBookmarkGroup createNewFolder(const QString &name, VelBookmark parent = VelBookmark());
    /// Lets the user pick a folder, starting at @p start; returns it, or null.
    VelBookmarkGroup selectFolder(VelBookmark start = VelBookmark());

    /// Applies the operation (adds, edits or picks), then closes as accepted.
    void accept() override;

public Q_SLOTS:
    /// Asks for a name and creates the folder at once, in the selected folder.
    void newFolderButton();

private:
    Q_DECLARE_PRIVATE(VelBookmarkDialog)
    std::unique_ptr<VelBookmarkDialogPrivate> const d_ptr;
};

#endif
