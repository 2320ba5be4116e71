/*
 * Keeps a QMenu in step with one bookmark folder and runs the commands offered there. The parent
 * menu's aboutToShow() leads to slotAboutToShow(), which rebuilds only while the dirty flag is
 * set. In a rebuild fillBookmarks() walks the folder and actionForBookmark() turns each child into
 * an action, adding a nested menu object when it is a folder; deeper levels come when their menus
 * are shown. An announced change descends from the root through subMenus and sets the flag of the
 * object with the matching address. Slots that add or open bookmarks find their folder by address
 * each time.
 */
#include "velbookmarkmenu.h"
#include "velbookmarkmenu_p.h"

#include "velauthorized.h"
#include "velbookmarkaction.h"
#include "velbookmarkactioninterface.h"
#include "velbookmarkactionmenu.h"
#include "velbookmarkcontextmenu.h"
#include "velbookmarkdialog.h"
#include "../dialogs/veldialogparent_p.h"
#include "velbookmarkicons.h"
#include "velbookmarktitle.h"
#include "velbookmarkmanager.h"
#include "velbookmarkowner.h"
#include "velbookmarksettings.h"
#include "velmenuscrolling_p.h"
#include "veleditbookmarks.h"
#include "velstandardaction.h"
#include "velwidgetslogging_p.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStandardPaths>

namespace
{
// Asked while the commands are being added, not when one is triggered: a command already in the
// menu stays there until the next rebuild.
bool bookmarksAuthorized()
{
    return VelAuthorized::authorizeAction(QStringLiteral("bookmarks"));
}

// A right press on a folder entry opens its submenu, which then covers the
// context menu the same click asks for, or takes the click when it was open
// already. The press is kept from the menu, an open submenu of that entry is
// closed and the context menu is asked for at once; the context menu event
// that the platform makes of that press, if it comes, is dropped.
class FolderEntryRightPress : public QObject
{
public:
    FolderEntryRightPress(QMenu *menu, QObject *parent)
        : QObject(parent)
    {
        menu->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the constructor installs this filter, and on a QMenu, so the watched object is cast
        // without a check.
        auto *menu = static_cast<QMenu *>(watched);
        switch (event->type()) {
        case QEvent::ContextMenu: {
            // Only a context menu asked for with the mouse is dropped; one from the keyboard still
            // gets through. The flag falls either way, so one answered click swallows one event at
            // most.
            const bool handled = m_answered && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
            m_answered = false;
            return handled;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A new press of any button starts a new click. A flag left over from a click whose
            // context menu event never came would otherwise swallow the event of this one.
            if (event->type() != QEvent::MouseButtonRelease) {
                m_answered = false;
            }
            const QPoint pos = mouse->position().toPoint();
            QAction *action = mouse->button() == Qt::RightButton ? menu->actionAt(pos) : nullptr;
            QMenu *subMenu = action ? action->menu<QMenu *>() : nullptr;
            // Other buttons, empty places and entries without a submenu all end here, and the menu
            // handles the event as usual.
            if (!subMenu) {
                return false;
            }
            if (event->type() == QEvent::MouseButtonPress) {
                if (subMenu->isVisible()) {
                    subMenu->hide();
                }
                menu->setActiveAction(nullptr);
                m_pressed = action;
            } else if (event->type() == QEvent::MouseButtonRelease && m_pressed == action) {
                // Opened once the button is up: a popup opened while the
                // press still holds the pointer does not get it back from the
                // menu underneath.
                m_pressed = nullptr;
                // Set before the signal, whose slot runs at once, so that a context menu event
                // delivered meanwhile already finds it.
                m_answered = true;
                Q_EMIT menu->customContextMenuRequested(pos);
            }
            // A double-click on a folder entry, or a release over another folder entry than the
            // pressed one, also ends here: it is consumed and nothing opens.
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool m_answered = false;
    // A rebuild between press and release deletes the entry. The guarded pointer is then null and
    // the release matches no action.
    QPointer<QAction> m_pressed;
};

// The dialogs are told to start with an empty name, which they distinguish
// from a missing one.
QString emptyName()
{
    return QString::fromLatin1("");
}
}

VelBookmarkMenu::VelBookmarkMenu(VelBookmarkManager *manager, VelBookmarkOwner *owner, QMenu *parentMenu)
    : QObject()
    , d_ptr(new VelBookmarkMenuPrivate(true, manager, owner, parentMenu, QString()))
{
    Q_D(VelBookmarkMenu);
    init();
    connect(manager, &VelBookmarkManager::changed, this, &VelBookmarkMenu::slotBookmarksChanged);
    // The commands placed below are not a full build, so the flag stays set and the first showing
    // still clears and refills the menu.
    d->dirty = true;
    // The root shows its commands before it is first opened.
    addActions();
}

VelBookmarkMenu::VelBookmarkMenu(VelBookmarkManager *manager, VelBookmarkOwner *owner, QMenu *parentMenu,
                                 const QString &parentAddress)
    : QObject()
    , d_ptr(new VelBookmarkMenuPrivate(false, manager, owner, parentMenu, parentAddress))
{
    Q_D(VelBookmarkMenu);
    init();
    d->dirty = true;
}

void VelBookmarkMenu::init()
{
    Q_D(VelBookmarkMenu);
    VelMenuScrolling::makeScrollable(d->parentMenu);
    connect(d->parentMenu, &QMenu::aboutToShow, this, &VelBookmarkMenu::slotAboutToShow);
    // Read once per object: a later change of the setting reaches only menu objects made after it.
    if (VelBookmarkSettings::self()->contextMenuActions) {
        // With this policy the widget emits a signal for a context menu event. The filter below
        // emits the same signal for folder entries, so both ways meet in slotCustomContextMenu().
        d->parentMenu->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(d->parentMenu, &QWidget::customContextMenuRequested, this, &VelBookmarkMenu::slotCustomContextMenu);
        new FolderEntryRightPress(d->parentMenu, this);
    }
}

VelBookmarkMenu::~VelBookmarkMenu()
{
    // The submenu objects still drive the menus of folder actions that are
    // deleted next.
    qDeleteAll(subMenus);
    subMenus.clear();
    // A QAction takes itself off its widgets when it is destroyed, so the parent menu needs no
    // separate call here.
    qDeleteAll(menuActions);
    menuActions.clear();
    // The command actions are still alive at this point; as children they are deleted afterwards
    // by the QObject destructor.
    delete d_ptr;
}

void VelBookmarkMenu::ensureUpToDate()
{
    slotAboutToShow();
}

void VelBookmarkMenu::slotAboutToShow()
{
    Q_D(VelBookmarkMenu);
    if (!d->dirty) {
        return;
    }
    // Lowered before the rebuild, so that a change announced while it runs marks the menu again
    // instead of being lost.
    d->dirty = false;
    clear();
    refill();
    d->parentMenu->adjustSize();
}

void VelBookmarkMenu::clear()
{
    Q_D(VelBookmarkMenu);
    // Each of these objects points to the QMenu of a folder action, so they go before the loop
    // below deletes the actions.
    qDeleteAll(subMenus);
    subMenus.clear();

    for (QAction *action : std::as_const(menuActions)) {
        d->parentMenu->removeAction(action);
        delete action;
    }
    // Also drops the separators the menu made and whatever other code added;
    // the command actions are our children and survive.
    d->parentMenu->clear();
    menuActions.clear();
}

void VelBookmarkMenu::refill()
{
    Q_D(VelBookmarkMenu);
    if (d->isRoot) {
        addActions();
        fillBookmarks();
    } else {
        // The bookmarks must come first here: addActions() sets a separator only if it finds
        // entries already in the menu.
        fillBookmarks();
        addActions();
    }
}

void VelBookmarkMenu::fillBookmarks()
{
    Q_D(VelBookmarkMenu);
    const VelBookmarkGroup parentBookmark = d->manager->findByAddress(d->parentAddress).toGroup();

    // Only a first child is asked for, not a command above it. If there is no command, QMenu by
    // default collapses the leading separator.
    if (d->isRoot && !parentBookmark.first().isNull()) {
        d->parentMenu->addSeparator();
    }

    int position = 0;
    // The position counts every child, separators included. In the folder at "/2" the third child
    // has position 2 and so gets the address "/2/2".
    for (VelBookmark bm = parentBookmark.first(); !bm.isNull(); bm = parentBookmark.next(bm), ++position) {
        d->fillingChild = bm;
        d->fillingChildAddress = d->parentAddress + QLatin1Char('/') + QString::number(position);
        d->parentMenu->addAction(actionForBookmark(bm));
    }
    // A child left here could match a later call from outside the fill, which would then use an
    // address that edits may have made stale.
    d->fillingChild = VelBookmark();
    d->fillingChildAddress.clear();
}

QAction *VelBookmarkMenu::actionForBookmark(const VelBookmark &bookmark)
{
    Q_D(VelBookmarkMenu);
    if (bookmark.isGroup()) {
        auto *actionMenu = new VelBookmarkActionMenu(bookmark, this);
        // The entry says "(untitled)" where the folder's own text shows nothing.
        if (VelBookmarkTitle::isBlank(actionMenu->text())) {
            actionMenu->setText(VelBookmarkTitle::entryText(bookmark));
            // The entry's constructor set the icon text explicitly to the blank title, and
            // setText() does not replace an icon text set that way.
            actionMenu->setIconText(actionMenu->text());
        }
        menuActions.append(actionMenu);
        // Outside a fill (a subclass calling in) the running position is unknown.
        const QString address = (!d->fillingChild.isNull() && bookmark == d->fillingChild) ? d->fillingChildAddress
                                                                                            : bookmark.address();
        // Made without a QObject parent, so its entry in subMenus is what gets it deleted.
        auto *subMenu = new VelBookmarkMenu(d->manager, d->owner, actionMenu->menu(), address);
        subMenus.append(subMenu);
        return actionMenu;
    }

    if (bookmark.isSeparator()) {
        // A plain QAction carries no bookmark, which is why contextMenu() has no menu for a
        // separator.
        auto *separator = new QAction(this);
        separator->setSeparator(true);
        menuActions.append(separator);
        return separator;
    }

    auto *action = new VelBookmarkAction(bookmark, VelBookmarkIcons::forBookmark(bookmark), d->owner, this);
    if (VelBookmarkTitle::isBlank(action->text())) {
        action->setText(VelBookmarkTitle::entryText(bookmark));
        action->setIconText(action->text());
    }
    menuActions.append(action);
    return action;
}

void VelBookmarkMenu::slotBookmarksChanged(const QString &groupAddress)
{
    Q_D(VelBookmarkMenu);
    qCDebug(VELBOOKMARKSWIDGETS_LOG) << "VelBookmarkMenu::slotBookmarksChanged groupAddress: " << groupAddress;

    // There is no need to go further down: the rebuild deletes the submenu objects and makes new
    // ones, which start dirty. A menu that is open now keeps its entries until it is shown again.
    if (groupAddress == d->parentAddress) {
        d->dirty = true;
        return;
    }
    // For "/2/1" the root asks each submenu object; the one at "/2" passes the address on to its
    // own. If that menu was never shown it has no submenu objects and the search ends there, but
    // it is still dirty and will read the current folder.
    for (VelBookmarkMenu *subMenu : std::as_const(subMenus)) {
        subMenu->slotBookmarksChanged(groupAddress);
    }
}

QMenu *VelBookmarkMenu::contextMenu(QAction *action)
{
    Q_D(VelBookmarkMenu);
    // The action is null where the pointer is over no entry; the cast then gives null as well, so
    // this case needs no test of its own.
    auto *act = dynamic_cast<VelBookmarkActionInterface *>(action);
    if (!act) {
        return nullptr;
    }
    return new VelBookmarkContextMenu(act->bookmark(), d->manager, d->owner, nullptr);
}

void VelBookmarkMenu::slotCustomContextMenu(const QPoint &pos)
{
    Q_D(VelBookmarkMenu);
    QAction *action = d->parentMenu->actionAt(pos);
    QMenu *menu = contextMenu(action);
    if (!menu) {
        return;
    }
    // The context menu has no parent, and closing it is what frees it. An override of
    // contextMenu() must therefore return a new heap object at each call.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Mapped before the loop below closes this menu along with the other popups.
    const QPoint at = d->parentMenu->mapToGlobal(pos);
    // The action is used without a null test: contextMenu() must return null for a null action, in
    // overrides too.
    if (action->menu()) {
        // Over a folder's entry the menus underneath keep answering the
        // pointer (the folder's submenu comes back and takes clicks and
        // keys): the context menu of a folder is shown alone.
        while (QWidget *open = QApplication::activePopupWidget()) {
            // A popup that refuses to close would remain the active one and keep this loop running
            // forever.
            if (!open->close()) {
                break;
            }
        }
    }
    menu->popup(at);
}

// Commands

void VelBookmarkMenu::addActions()
{
    Q_D(VelBookmarkMenu);
    if (d->isRoot) {
        addAddBookmark();
        addAddBookmarksList();
        addNewFolder();
        addEditBookmarks();
    } else {
        // In a folder without entries the commands come first, and a separator would have nothing
        // to divide.
        if (!d->parentMenu->actions().isEmpty()) {
            d->parentMenu->addSeparator();
        }
        addOpenInTabs();
        addAddBookmark();
        addAddBookmarksList();
        addNewFolder();
    }
}

void VelBookmarkMenu::addAddBookmark()
{
    Q_D(VelBookmarkMenu);
    // The conditions are checked at every build, while the action is made once and reused. When
    // they fail later, the command is left out but its action is kept.
    if (!d->owner || !d->owner->enableOption(VelBookmarkOwner::OfferAddBookmark) || !bookmarksAuthorized()) {
        return;
    }

    if (!d->addBookmarkAction) {
        d->addBookmarkAction = VelStandardAction::create(VelStandardAction::AddBookmark, this);
        d->addBookmarkAction->setIcon(VelBookmarkIcons::icon(QStringLiteral("bookmark-new")));
        if (d->isRoot) {
            d->addBookmarkAction->setObjectName(QStringLiteral("add_bookmark"));
        } else {
            // Only the root's command keeps the standard shortcut.
            d->addBookmarkAction->setShortcut(QKeySequence());
        }
        connect(d->addBookmarkAction, &QAction::triggered, this, &VelBookmarkMenu::slotAddBookmark);
    }
    d->parentMenu->addAction(d->addBookmarkAction);
}

void VelBookmarkMenu::addAddBookmarksList()
{
    Q_D(VelBookmarkMenu);
    if (!d->owner || !d->owner->enableOption(VelBookmarkOwner::OfferAddBookmark) || !d->owner->hasTabs()
        || !bookmarksAuthorized()) {
        return;
    }

    if (!d->bookmarksToFolderAction) {
        d->bookmarksToFolderAction = new QAction(tr("Bookmark Tabs as Folder…", "@action:inmenu"), this);
        d->bookmarksToFolderAction->setIcon(VelBookmarkIcons::icon(QStringLiteral("bookmark-new-list")));
        d->bookmarksToFolderAction->setToolTip(tr("Add a folder of bookmarks for all open tabs", "@info:tooltip"));
        d->bookmarksToFolderAction->setStatusTip(d->bookmarksToFolderAction->toolTip());
        if (d->isRoot) {
            // Submenu copies stay unnamed, so a lookup by this name finds the root's command.
            d->bookmarksToFolderAction->setObjectName(QStringLiteral("add_bookmarks_list"));
        }
        connect(d->bookmarksToFolderAction, &QAction::triggered, this, &VelBookmarkMenu::slotAddBookmarksList);
    }
    d->parentMenu->addAction(d->bookmarksToFolderAction);
}

void VelBookmarkMenu::addNewFolder()
{
    Q_D(VelBookmarkMenu);
    if (!d->owner || !d->owner->enableOption(VelBookmarkOwner::OfferAddBookmark) || !bookmarksAuthorized()) {
        return;
    }

    if (!d->newBookmarkFolderAction) {
        d->newBookmarkFolderAction = new QAction(tr("New Bookmark Folder…", "@action:inmenu"), this);
        d->newBookmarkFolderAction->setIcon(VelBookmarkIcons::icon(QStringLiteral("folder-new")));
        d->newBookmarkFolderAction->setToolTip(tr("Create a new bookmark folder in this menu", "@info:tooltip"));
        d->newBookmarkFolderAction->setStatusTip(d->newBookmarkFolderAction->toolTip());
        if (d->isRoot) {
            d->newBookmarkFolderAction->setObjectName(QStringLiteral("new_bookmark_folder"));
        }
        connect(d->newBookmarkFolderAction, &QAction::triggered, this, &VelBookmarkMenu::slotNewFolder);
    }
    d->parentMenu->addAction(d->newBookmarkFolderAction);
}

void VelBookmarkMenu::addEditBookmarks()
{
    Q_D(VelBookmarkMenu);
    // Unlike the other commands this one works without an owner: a null owner counts as consent.
    // The search path is looked through only once the owner has not objected.
    if ((d->owner && !d->owner->enableOption(VelBookmarkOwner::OfferEditBookmark))
        || QStandardPaths::findExecutable(QStringLiteral("veleditbookmarks")).isEmpty() || !bookmarksAuthorized()) {
        return;
    }

    // Made anew at every build; the previous one stays our child until we die.
    d->editBookmarksAction = VelStandardAction::create(VelStandardAction::EditBookmarks, this);
    d->editBookmarksAction->setIcon(VelBookmarkIcons::icon(QStringLiteral("bookmarks-organize")));
    d->editBookmarksAction->setToolTip(tr("Edit your bookmark collection in a separate window", "@info:tooltip"));
    d->editBookmarksAction->setStatusTip(d->editBookmarksAction->toolTip());
    d->editBookmarksAction->setObjectName(QStringLiteral("edit_bookmarks"));
    connect(d->editBookmarksAction, &QAction::triggered, this, &VelBookmarkMenu::slotEditBookmarks);
    d->parentMenu->addAction(d->editBookmarksAction);
}

void VelBookmarkMenu::addOpenInTabs()
{
    Q_D(VelBookmarkMenu);
    if (!d->owner || !d->owner->hasTabs() || !bookmarksAuthorized()) {
        return;
    }

    auto *action = new QAction(tr("Open Folder in Tabs", "@action:inmenu"), this);
    action->setIcon(VelBookmarkIcons::icon(QStringLiteral("tab-new")));
    action->setToolTip(tr("Open all bookmarks in this folder as a new tab", "@info:tooltip"));
    action->setStatusTip(action->toolTip());
    connect(action, &QAction::triggered, this, &VelBookmarkMenu::slotOpenFolderInTabs);
    d->parentMenu->addAction(action);
    // Being listed here, the action is deleted by clear() with the bookmark entries, so no member
    // keeps a pointer to it.
    menuActions.append(action);
}

void VelBookmarkMenu::slotAddBookmark()
{
    Q_D(VelBookmarkMenu);
    if (!d->owner) {
        return;
    }
    // One of the two is enough: a page with a URL but no title is still added.
    if (d->owner->activeTitle().isEmpty() && d->owner->activeUrl().isEmpty()) {
        return;
    }

    VelBookmarkGroup parentBookmark = d->manager->findByAddress(d->parentAddress).toGroup();

    // The owner is asked once per value, in this order; argument evaluation
    // order is unspecified, hence the locals.
    const QString title = d->owner->activeTitle();
    const QUrl url = d->owner->activeUrl();
    const QString icon = d->owner->activeIcon();

    if (VelBookmarkSettings::self()->advancedAddBookmarkDialog) {
        auto *dialog = new VelBookmarkDialog(d->manager, velDialogParent());
        // The dialog is deleted on the next line, so this call must be finished with it when it
        // returns.
        dialog->addBookmark(title, url, icon, parentBookmark);
        delete dialog;
    } else {
        parentBookmark.addBookmark(title, url, icon);
        // Without this announcement no menu would be marked dirty, and the new bookmark would be
        // missing at the next showing.
        d->manager->emitChanged(parentBookmark);
    }
}

void VelBookmarkMenu::slotAddBookmarksList()
{
    Q_D(VelBookmarkMenu);
    // Asked again because a clean menu is not rebuilt on showing: the entry may be older than the
    // owner's present state.
    if (!d->owner || !d->owner->hasTabs()) {
        return;
    }

    const VelBookmarkGroup parentBookmark = d->manager->findByAddress(d->parentAddress).toGroup();

    auto *dialog = new VelBookmarkDialog(d->manager, velDialogParent());
    dialog->addBookmarks(d->owner->activeTabList(), emptyName(), parentBookmark);
    delete dialog;
}

void VelBookmarkMenu::slotNewFolder()
{
    Q_D(VelBookmarkMenu);
    if (!d->owner) {
        return;
    }

    const VelBookmarkGroup parentBookmark = d->manager->findByAddress(d->parentAddress).toGroup();

    auto *dialog = new VelBookmarkDialog(d->manager, velDialogParent());
    dialog->createNewFolder(emptyName(), parentBookmark);
    delete dialog;
}

void VelBookmarkMenu::slotOpenFolderInTabs()
{
    Q_D(VelBookmarkMenu);
    if (!d->owner) {
        return;
    }
    // The folder is looked up now, so the owner gets its current content, not that of the last
    // build.
    d->owner->openFolderinTabs(d->manager->findByAddress(d->parentAddress).toGroup());
}

void VelBookmarkMenu::slotEditBookmarks()
{
    Q_D(VelBookmarkMenu);
    VelEditBookmarks editBookmarks;
    // addActions() places this command in the root alone, so the root's mode is the one that
    // counts.
    editBookmarks.setBrowserMode(d->browserMode);
    const auto result = editBookmarks.openForFile(d->manager->path());
    // Only a failed start is reported; how the editor fares afterwards is not followed here.
    if (!result.started) {
        QMessageBox::critical(velDialogParent(), QGuiApplication::applicationDisplayName(),
                              result.errorText, QMessageBox::Ok, QMessageBox::NoButton);
    }
}

// Accessors

QAction *VelBookmarkMenu::addBookmarkAction() const
{
    Q_D(const VelBookmarkMenu);
    return d->addBookmarkAction;
}

QAction *VelBookmarkMenu::bookmarkTabsAsFolderAction() const
{
    Q_D(const VelBookmarkMenu);
    return d->bookmarksToFolderAction;
}

QAction *VelBookmarkMenu::newBookmarkFolderAction() const
{
    Q_D(const VelBookmarkMenu);
    return d->newBookmarkFolderAction;
}

// The result changes with each build that adds the command. A pointer kept from an earlier build
// stays valid while this object lives, but its action is no longer in the menu.
QAction *VelBookmarkMenu::editBookmarksAction() const
{
    Q_D(const VelBookmarkMenu);
    return d->editBookmarksAction;
}

bool VelBookmarkMenu::isRoot() const
{
    Q_D(const VelBookmarkMenu);
    return d->isRoot;
}

bool VelBookmarkMenu::isDirty() const
{
    Q_D(const VelBookmarkMenu);
    return d->dirty;
}

// Fixed at construction. When earlier siblings come or go, the rebuild of the menu above replaces
// this object with one that has the new address.
QString VelBookmarkMenu::parentAddress() const
{
    Q_D(const VelBookmarkMenu);
    return d->parentAddress;
}

VelBookmarkManager *VelBookmarkMenu::manager() const
{
    Q_D(const VelBookmarkMenu);
    return d->manager;
}

VelBookmarkOwner *VelBookmarkMenu::owner() const
{
    Q_D(const VelBookmarkMenu);
    return d->owner;
}

QMenu *VelBookmarkMenu::parentMenu() const
{
    Q_D(const VelBookmarkMenu);
    return d->parentMenu;
}

bool VelBookmarkMenu::browserMode() const
{
    Q_D(const VelBookmarkMenu);
    return d->browserMode;
}

// Read when the editor is launched, so a change takes effect at the next trigger without a
// rebuild.
void VelBookmarkMenu::setBrowserMode(bool browserMode)
{
    Q_D(VelBookmarkMenu);
    d->browserMode = browserMode;
}
