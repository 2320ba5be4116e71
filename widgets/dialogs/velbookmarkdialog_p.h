#ifndef VELBOOKMARKDIALOG_P_H
#define VELBOOKMARKDIALOG_P_H

#include "velbookmarkgroup.h"
#include "velbookmarkowner.h"

#include <QList>
#include <QString>
#include <QIcon>
#include <QTreeWidgetItem>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class VelBookmarkDialog;
class VelBookmarkManager;

// One folder in the dialog's tree; the address finds it again in the
// document, whose handles do not survive a re-read.
class VelBookmarkTreeItem : public QTreeWidgetItem
{
public:
    // The root item, on the tree itself.
    explicit VelBookmarkTreeItem(QTreeWidget *tree);
    // The item for @p folder under @p parent.
    VelBookmarkTreeItem(QTreeWidgetItem *parent, const VelBookmarkGroup &folder, const QString &address,
                        const QIcon &icon);
    ~VelBookmarkTreeItem() override;

    QString address() const;

private:
    QString m_address;
};

class VelBookmarkDialogPrivate
{
public:
    // What accept() does.
    enum DialogMode {
        CreateFolderMode = 0,
        AddBookmarkMode = 1,
        EditPropertiesMode = 2,
        AddListMode = 3,
        PickFolderMode = 4,
    };

    VelBookmarkDialogPrivate(VelBookmarkDialog *dialog, VelBookmarkManager *manager);

    void buildWidgets();
    void assembleLayout();
    void initRootItem();
    void fillFolderTree(QTreeWidgetItem *parentItem, const VelBookmarkGroup &group, const VelBookmarkGroup &select);
    void preselectFolder(const VelBookmark &target);
    VelBookmarkGroup selectedFolder() const;

    // Shows or hides an edit with its label.
    static void showRow(QLabel *label, QLineEdit *edit, bool visible);
    void relabelOk(const QString &text, const QString &iconName);
    void addNewFolderButton();
    // What the three adding operations share: title, Name text, Location row,
    // an empty Comment and the tree with @p parent current.
    void prepareAdding(const QString &windowTitle, const QString &name, bool location, const VelBookmark &parent);
    // Sets the mode and runs the dialog; true when accepted.
    bool run(DialogMode dialogMode);
    // A null @p parent stands for the root.
    VelBookmark orRoot(const VelBookmark &parent) const;

    VelBookmarkDialog *dialog;
    int mode = CreateFolderMode;
    QDialogButtonBox *buttonBox = nullptr;
    QLineEdit *url = nullptr;
    QLineEdit *title = nullptr;
    QLineEdit *comment = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *urlLabel = nullptr;
    QLabel *commentLabel = nullptr;
    QString icon;
    QTreeWidget *folderTree = nullptr;
    VelBookmarkManager *manager;
    VelBookmark bm;
    QList<VelBookmarkOwner::FutureBookmark> list;
    bool layout = false;
};

#endif
