/*
 * Builds and runs the popup menu for one bookmark or folder. The constructor only stores its
 * arguments and connects a signal; the entries are created when the menu is about to show, with a
 * set that depends on whether the item is a group. Each entry is tied to a slot, and the slots
 * work on the same stored item, manager and optional owner. Slots that change the tree do so
 * through a group object and then pass that group to the manager's emitChanged(), so a new editing
 * slot has to end the same way.
 */
#include "velbookmarkcontextmenu.h"
#include "velbookmarkicons.h"
#include "velbookmarktitle.h"

#include "velbookmarkdialog.h"
#include "veldialogparent_p.h"
#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "velbookmarkowner.h"
#include "veleditbookmarks.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>

class VelBookmarkContextMenuPrivate
{
public:
    VelBookmarkContextMenuPrivate(const VelBookmark &bookmark, VelBookmarkManager *manager, VelBookmarkOwner *owner)
        : bm(bookmark)
        , manager(manager)
        , owner(owner)
    {
    }

    // Fixed for the life of the menu: adding, moving and deleting go through a group obtained from
    // it, not through this member.
    const VelBookmark bm;
    VelBookmarkManager *const manager;
    // May be null, so each use checks it first; without an owner the add and tabs entries are left
    // out.
    VelBookmarkOwner *const owner;
    // Read only when the editor is started, so it can be set at any time before that entry is
    // triggered.
    bool browserMode = false;
};

VelBookmarkContextMenu::VelBookmarkContextMenu(const VelBookmark &bookmark, VelBookmarkManager *manager,
                                               VelBookmarkOwner *owner, QWidget *parent)
    : QMenu(parent)
    , d_ptr(std::make_unique<VelBookmarkContextMenuPrivate>(bookmark, manager, owner))
{
    // Filling is put off until showing because addActions() is virtual: a call from this
    // constructor would not reach an override in a subclass.
    connect(this, &QMenu::aboutToShow, this, &VelBookmarkContextMenu::slotAboutToShow);
}

// Defined here, where the private class is complete, because the unique_ptr in the header sees
// only a forward declaration and could not delete it.
VelBookmarkContextMenu::~VelBookmarkContextMenu() = default;

void VelBookmarkContextMenu::slotAboutToShow()
{
    // Appends without clearing first, so a second showing of the same instance would list every
    // entry twice.
    addActions();
}

void VelBookmarkContextMenu::addActions()
{
    Q_D(VelBookmarkContextMenu);
    // With an owner that has tabs and offers adding, a folder gets tabs, add, editor, properties,
    // separator, delete. With a null owner the list starts at the editor entry.
    if (d->bm.isGroup()) {
        addOpenFolderInTabs();
        addBookmark();
        addFolderActions();
    } else {
        addBookmark();
        addBookmarkActions();
    }
}

void VelBookmarkContextMenu::addBookmark()
{
    Q_D(VelBookmarkContextMenu);
    if (d->owner && d->owner->enableOption(VelBookmarkOwner::OfferAddBookmark)) {
        QAction *action = addAction(VelBookmarkIcons::icon(QStringLiteral("bookmark-new")),
                                    tr("Add Bookmark Here", "@action:inmenu"));
        connect(action, &QAction::triggered, this, &VelBookmarkContextMenu::slotInsert);
    }
}

void VelBookmarkContextMenu::addFolderActions()
{
    QAction *edit = addAction(tr("Open Folder in Bookmark Editor", "@action:inmenu"));
    connect(edit, &QAction::triggered, this, &VelBookmarkContextMenu::slotEditAt);
    addProperties();
    addSeparator();
    QAction *remove = addAction(VelBookmarkIcons::icon(QStringLiteral("edit-delete")), tr("Delete Folder", "@action:inmenu"));
    connect(remove, &QAction::triggered, this, &VelBookmarkContextMenu::slotRemove);
}

void VelBookmarkContextMenu::addProperties()
{
    QAction *action = addAction(tr("Properties", "@action:inmenu"));
    connect(action, &QAction::triggered, this, &VelBookmarkContextMenu::slotProperties);
}

void VelBookmarkContextMenu::addBookmarkActions()
{
    QAction *copy = addAction(tr("Copy Link Address", "@action:inmenu"));
    connect(copy, &QAction::triggered, this, &VelBookmarkContextMenu::slotCopyLocation);
    addProperties();
    addSeparator();
    QAction *remove =
        addAction(VelBookmarkIcons::icon(QStringLiteral("edit-delete")), tr("Delete Bookmark", "@action:inmenu"));
    connect(remove, &QAction::triggered, this, &VelBookmarkContextMenu::slotRemove);
}

void VelBookmarkContextMenu::addOpenFolderInTabs()
{
    Q_D(VelBookmarkContextMenu);
    if (d->owner && d->owner->hasTabs()) {
        QAction *action =
            addAction(VelBookmarkIcons::icon(QStringLiteral("tab-new")), tr("Open Folder in Tabs", "@action:inmenu"));
        connect(action, &QAction::triggered, this, &VelBookmarkContextMenu::slotOpenFolderInTabs);
    }
}

void VelBookmarkContextMenu::slotEditAt()
{
    Q_D(VelBookmarkContextMenu);
    VelEditBookmarks editor;
    editor.setBrowserMode(d->browserMode);
    // The editor is given the file path and the item's address rather than the object, so it has
    // to find the item in the file itself.
    const auto result = editor.openForFileAtAddress(d->manager->path(), d->bm.address());
    if (!result.started) {
        QMessageBox::critical(velDialogParent(), QGuiApplication::applicationDisplayName(),
                              result.errorText, QMessageBox::Ok);
    }
}

void VelBookmarkContextMenu::slotProperties()
{
    Q_D(VelBookmarkContextMenu);
    auto *dialog = new VelBookmarkDialog(d->manager, velDialogParent());
    dialog->editBookmark(d->bm);
    // The dialog is deleted as soon as editBookmark() returns, so that call must block until the
    // user is done. Without the delete, a dialog with a parent would stay in memory until that
    // parent goes.
    delete dialog;
}

void VelBookmarkContextMenu::slotInsert()
{
    Q_D(VelBookmarkContextMenu);
    // The slot is public and can be called without the menu entry, so the owner is checked again
    // here.
    if (!d->owner)
        return;

    const QUrl url = d->owner->activeUrl();
    if (url.isEmpty()) {
        QMessageBox::critical(velDialogParent(), QCoreApplication::applicationName(),
                              tr("Cannot add bookmark with empty URL.", "@info"), QMessageBox::Ok,
                              QMessageBox::NoButton);
        return;
    }
    QString title = d->owner->activeTitle();
    if (title.isEmpty())
        title = url.toDisplayString();

    if (d->bm.isGroup()) {
        VelBookmarkGroup folder = d->bm.toGroup();
        folder.addBookmark(title, url, d->owner->activeIcon());
        d->manager->emitChanged(folder);
    } else {
        // A bookmark cannot hold children, so the new entry goes into its parent. It is added at
        // the end and then moved: in a folder A, B with the menu on B, adding N gives A, B, N;
        // previous(B) is A, and moving N after A gives A, N, B.
        VelBookmarkGroup parent = d->bm.parentGroup();
        const VelBookmark added = parent.addBookmark(title, d->owner->activeUrl(), d->owner->activeIcon());
        // Right before the item; to the front when the item comes first.
        parent.moveBookmark(added, parent.previous(d->bm));
        d->manager->emitChanged(parent);
    }
}

void VelBookmarkContextMenu::slotRemove()
{
    Q_D(VelBookmarkContextMenu);
    const bool folder = d->bm.isGroup();
    const QString caption = folder ? tr("Bookmark Folder Deletion", "@title:window")
                                   : tr("Bookmark Deletion", "@title:window");
    const QString question = folder ? tr("Are you sure you wish to remove the bookmark folder\n\"%1\"?")
                                    : tr("Are you sure you wish to remove the bookmark\n\"%1\"?");

    // arg() replaces the marker once, so a title that itself contains "%1" is shown unchanged.
    QMessageBox box(QMessageBox::Warning, caption, question.arg(VelBookmarkTitle::text(d->bm)), QMessageBox::Yes | QMessageBox::Cancel,
                    velDialogParent());
    // The title is the user's data: a title that looks like markup must be
    // shown as written, not rendered.
    box.setTextFormat(Qt::PlainText);
    // Escape or closing the box counts as Cancel, so only an explicit Yes goes on to delete.
    if (box.exec() != QMessageBox::Yes)
        return;

    // The parent is fetched before the deletion, while the item is still in the tree, because
    // emitChanged() needs it afterwards.
    VelBookmarkGroup parent = d->bm.parentGroup();
    parent.deleteBookmark(d->bm);
    d->manager->emitChanged(parent);
}

void VelBookmarkContextMenu::slotCopyLocation()
{
    Q_D(VelBookmarkContextMenu);
    // The folder menu has no copy entry, but this public slot can still be called on a folder;
    // both clipboard modes then keep their content.
    if (d->bm.isGroup())
        return;
    // The clipboard takes ownership, so each mode gets its own copy.
    auto *selection = new QMimeData;
    d->bm.populateMimeData(selection);
    QGuiApplication::clipboard()->setMimeData(selection, QClipboard::Selection);
    auto *clipboard = new QMimeData;
    d->bm.populateMimeData(clipboard);
    QGuiApplication::clipboard()->setMimeData(clipboard, QClipboard::Clipboard);
}

void VelBookmarkContextMenu::slotOpenFolderInTabs()
{
    Q_D(VelBookmarkContextMenu);
    // Relies on the item being a group: addActions() offers this entry for folders only, and the
    // slot does not check again.
    if (d->owner)
        d->owner->openFolderinTabs(d->bm.toGroup());
}

VelBookmarkOwner *VelBookmarkContextMenu::owner() const
{
    Q_D(const VelBookmarkContextMenu);
    return d->owner;
}

VelBookmark VelBookmarkContextMenu::bookmark() const
{
    Q_D(const VelBookmarkContextMenu);
    return d->bm;
}

VelBookmarkManager *VelBookmarkContextMenu::manager() const
{
    Q_D(const VelBookmarkContextMenu);
    return d->manager;
}

bool VelBookmarkContextMenu::browserMode() const
{
    Q_D(const VelBookmarkContextMenu);
    return d->browserMode;
}

void VelBookmarkContextMenu::setBrowserMode(bool browserMode)
{
    Q_D(VelBookmarkContextMenu);
    d->browserMode = browserMode;
}
