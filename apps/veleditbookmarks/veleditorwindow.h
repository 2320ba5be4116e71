#ifndef VELEDITORWINDOW_H
#define VELEDITORWINDOW_H

#include "veleditorcommandline.h"

#include "velbookmark.h"
#include "velbookmarksorter.h"
#include "velbookmarkgroup.h"

#include <QJsonObject>
#include <QAbstractItemDelegate>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>

class QLineEdit;
class QMessageBox;
class QTimer;
class QTreeView;
class VelEditorDocument;
class VelEditorProxyModel;
class VelEditorSyncDialog;
class QLabel;
class VelBookmarkSync;

/**
 * The bookmark editor's window: the whole tree of one bookmark file in a
 * tree view, with in-place editing, new items, deletion, drag and drop,
 * the clipboard, sorting, a filter and undo.
 *
 * Every action is reachable by its object name: "edit_undo", "edit_redo",
 * "edit_cut", "edit_copy", "edit_paste", "edit_delete", "edit_rename",
 * "edit_find", "new_bookmark", "new_folder", "new_separator",
 * "sort_by_name", "file_import_html", "file_import_browser", "file_export_html",
 * "file_quit", and with sync built "sync_now" and "sync_account".
 *
 * A sync account (the address of the remote file and the user name, per
 * bookmark file in the settings; the password in the keychain) shows its
 * state in the status bar ("sync_state").
 *
 * Import and export ask for the file, import asks whether to leave out the
 * bookmarks already in the collection, and both tell what they did in a
 * message box; an import is one step of the history.
 */
class VelEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VelEditorWindow(const VelEditorCommandLine::Options &options, QWidget *parent = nullptr);
    ~VelEditorWindow() override;

    VelEditorDocument *document() const;
    VelEditorProxyModel *proxyModel() const;
    QTreeView *view() const;
    QAction *action(const QString &name) const;

    /// Selects the item at @p address and shows it; false when there is none.
    bool selectAddress(const QString &address);
    /// The address of the current item, or an empty string when there is none.
    QString currentAddress() const;
    /// The addresses of the selected items, in document order.
    QStringList selectedAddresses() const;
    /// The addresses of the expanded folders, parents first.
    QStringList expandedAddresses() const;

    /// Sets the filter text at once (typing applies it after a short pause).
    void setFilterText(const QString &text);

    /// The title, file, current address and columns, for tests of a started program.
    QJsonObject stateReport() const;

    /// The file's sync account, or null when none is configured (or sync is not built).
    VelBookmarkSync *bookmarkSync() const;
    /**
     * Sets the account, stores the password in the keychain; an empty URL
     * removes it. @p folderAddress names the folder mapped to the remote
     * file ("" the whole tree); @p allowInsecureHttp allows plain HTTP to
     * another computer.
     */
    void setSyncAccount(const QUrl &url, const QString &userName, const QString &password,
                        const QString &folderAddress = QString(), bool allowInsecureHttp = false);

public Q_SLOTS:
    void newBookmark();
    void newFolder();
    void newSeparator();
    void deleteSelection();
    void cutSelection();
    void copySelection();
    void paste();
    void renameCurrent();
    void editKeywords();
    void sortFolder();
    void findDuplicates();
    void restoreBackup();
    void importBookmarks();
    void exportBookmarks();
    /// Offers the browser profiles found (VelEditorBrowserImportDialog) and imports the chosen one.
    void importFromBrowser();
    /// Asks for the sync account (VelEditorSyncDialog) and applies it.
    void editSyncAccount();
    void syncNow();

protected:
    /**
     * Asks whether @p items may be deleted; the editor's tests answer for the
     * user. Asked only where undo would be a chore: a folder with content, or
     * many items (see needsConfirmation()).
     */
    virtual bool confirmDeletion(const VelBookmark::List &items);
    /// Whether deleting @p items asks first.
    static bool needsConfirmation(const VelBookmark::List &items);
    /// Shows the account dialog; the editor's tests fill it in instead.
    virtual bool execSyncDialog(VelEditorSyncDialog &dialog);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ViewState {
        QStringList expanded;
        QStringList selected;
        QString current;
    };

    void createActions();
    void sortCurrentFolder(VelBookmarkSorter::Key key);
    void createMenus();
    void updateActions();
    void expandStored(const QModelIndex &sourceParent);
    void collectExpanded(const QModelIndex &parent, QStringList &addresses) const;
    ViewState viewState() const;
    void restoreViewState(const ViewState &state, bool withSelection);
    std::pair<VelBookmarkGroup, VelBookmark> insertionPlace() const;
    std::pair<VelBookmarkGroup, VelBookmark> pastePlace() const;
    void activated(const QModelIndex &index);
    void editorClosed(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    VelBookmark::List selectedItems() const;
    void showItems(const VelBookmark::List &items, bool edit);
    bool removeAndSelectNext(const VelBookmark::List &items, const QString &undoText);
    void applyFilter(const QString &text);
    void showContextMenu(const QPoint &position);
    void updateTitle();
    void showSaveError(const QString &message);
    void showNotice(const QString &message);
    void showStateMessage(const QString &message);
    void createSync(const QUrl &url, const QString &userName);
    void updateSyncState();
    QString syncSettingsGroup() const;
    QAction *makeAction(const QString &name, const QString &text, const QString &icon, const QKeySequence &shortcut,
                       void (VelEditorWindow::*slot)());

    VelEditorDocument *m_document;
    VelEditorProxyModel *m_proxy;
    QTreeView *m_view;
    QLineEdit *m_filterEdit;
    QTimer *m_filterTimer;
    QString m_caption;
    ViewState m_beforeReset;
    ViewState m_beforeFilter;
    bool m_saveErrorShown = false;
    /// The file's name, for the title.
    QString m_fileName;
    /// A new bookmark whose name is being given; its location is asked next.
    QPersistentModelIndex m_newBookmark;
    QPointer<QMessageBox> m_noticeBox;
    // The notice or save error the status bar tells of, until an edit is saved.
    QString m_stateMessage;
    /// The folder of the last imported or exported file; the answer to the duplicates question.
    QString m_transferFolder;
    bool m_skipDuplicates = false;
    VelBookmarkSync *m_sync = nullptr;
    QLabel *m_syncState = nullptr;
};

#endif
