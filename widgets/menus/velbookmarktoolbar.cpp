#include "velbookmarktoolbar.h"
#include "velmenuscrolling_p.h"

#include "velbookmark.h"
#include "velbookmarkaction.h"
#include "velbookmarkactioninterface.h"
#include "velbookmarkactionmenu.h"
#include "velbookmarkcontextmenu.h"
#include "velbookmarkgroup.h"
#include "velbookmarkicons.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"
#include "velbookmarktitle.h"
#include "velbookmarksettings.h"
#include "velstringhandler.h"
#include "velwidgetslogging_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <vector>

namespace
{
// Longer titles are shortened in the middle on the bar.
constexpr int maxTitleLength = 28;

// Entries put on the bar itself: more than fit on any screen (the narrowest
// tool button is about 16 pixels). Qt's tool bar costs time quadratic in its
// number of actions; the entries after these are reached through one last
// entry whose menu lists them. They are made when that menu is first shown
// (or entries() asks for them): a rebuild costs the bar, not the folder.
constexpr int maxBarEntries = 500;

// What a drag out of a bar carries besides the transfer data, so that a drop
// on a bar of the same manager moves the item instead of copying it.
class EntryDragData : public QMimeData
{
public:
    QPointer<VelBookmarkManager> manager;
    VelBookmark item;
};

bool isKnownItem(const QDomElement &element)
{
    const QString name = element.tagName();
    return name == QLatin1String("bookmark") || name == QLatin1String("folder") || name == QLatin1String("separator");
}

// Every change of an ancestor may have moved the folder, so it rebuilds too.
// By address: after a move or removal neither address need resolve any more.
bool isSelfOrAncestor(const QString &address, const QString &folderAddress)
{
    return address.isEmpty() || address == folderAddress || folderAddress.startsWith(address + QLatin1Char('/'));
}
}

class VelBookmarkToolBarPrivate
{
public:
    VelBookmarkToolBarPrivate(VelBookmarkToolBar *q, VelBookmarkManager *manager, VelBookmarkOwner *owner,
                              QToolBar *toolBar)
        : q(q)
        , manager(manager)
        , owner(owner)
        , toolBar(toolBar)
        , toolBarObject(toolBar)
        , contextMenuActions(VelBookmarkSettings::self()->contextMenuActions)
    {
    }

    void schedule();
    void rebuild();
    void clear();
    void makeOverflowEntries();
    QAction *makeEntry(const VelBookmark &item, const QString &address);
    void watchButton(QAction *entry);

    bool buttonEvent(QToolButton *button, QEvent *event);
    void startDrag(QToolButton *button, const VelBookmark &item);
    void runBusy(const std::function<void()> &work);

    bool acceptsDrag(QDropEvent *event) const;
    bool isOwnMove(const QMimeData *data, const VelBookmarkGroup &folder) const;
    bool drop(QDropEvent *event);
    VelBookmark anchorAt(const QPoint &pos, const VelBookmarkGroup &folder, bool *after) const;

    VelBookmarkToolBar *const q;
    VelBookmarkManager *const manager;
    VelBookmarkOwner *const owner;
    const QPointer<QToolBar> toolBar;
    QObject *const toolBarObject;
    const bool contextMenuActions;

    QList<QAction *> entries;
    // The item behind each entry, separators included, for mapping a drop point.
    QList<VelBookmark> items;
    QList<VelBookmarkMenu *> folderMenus;
    VelBookmarkGroup folder;
    QString folderAddress;
    // The last entry when the folder has more than maxBarEntries items.
    QAction *moreEntry = nullptr;
    std::unique_ptr<QMenu> moreMenu;
    // False while the items behind moreEntry have no entries yet.
    bool overflowMade = true;

    bool dirty = true;
    QTimer rebuildTimer;
    // A drag or a folder menu runs an event loop with our button on its stack:
    // rebuilding then would delete the button under it.
    int busy = 0;

    QPointer<QToolButton> pressedButton;
    QPoint pressPos;
};

void VelBookmarkToolBarPrivate::schedule()
{
    dirty = true;
    if (!busy && !rebuildTimer.isActive()) {
        rebuildTimer.start();
    }
}

void VelBookmarkToolBarPrivate::rebuild()
{
    rebuildTimer.stop();
    if (!dirty || busy || !toolBar) {
        return;
    }
    dirty = false;

    const bool updates = toolBar->updatesEnabled();
    toolBar->setUpdatesEnabled(false);
    clear();

    folder = manager->toolbar();
    folderAddress = folder.address();
    int position = 0;
    VelBookmark item = folder.first();
    for (; !item.isNull() && position < maxBarEntries; item = folder.next(item), ++position) {
        // Counted along the walk: address() would walk the siblings again.
        QAction *entry = makeEntry(item, folderAddress + QLatin1Char('/') + QString::number(position));
        entries.append(entry);
        items.append(item);
        toolBar->addAction(entry);
        watchButton(entry);
    }
    if (!item.isNull()) {
        overflowMade = false;
        moreMenu = std::make_unique<QMenu>();
        VelMenuScrolling::makeScrollable(moreMenu.get());
        moreEntry = new QAction(VelBookmarkToolBar::tr("More Bookmarks", "@action:button the rest of a long bar"), q);
        moreEntry->setMenu(moreMenu.get());
        QObject::connect(moreMenu.get(), &QMenu::aboutToShow, moreEntry, [this] {
            if (moreMenu->isEmpty()) {
                makeOverflowEntries();
                moreMenu->addActions(entries.mid(maxBarEntries));
            }
        });
        toolBar->addAction(moreEntry);
        watchButton(moreEntry);
    }
    toolBar->setUpdatesEnabled(updates);

    Q_EMIT q->rebuilt();
}

void VelBookmarkToolBarPrivate::makeOverflowEntries()
{
    if (overflowMade) {
        return;
    }
    overflowMade = true;
    // The folder of the last rebuild, as it is now: after an edit a rebuild is
    // pending, which replaces these entries too.
    int position = 0;
    VelBookmark item = folder.first();
    for (; !item.isNull() && position < maxBarEntries; item = folder.next(item)) {
        ++position;
    }
    for (; !item.isNull(); item = folder.next(item), ++position) {
        entries.append(makeEntry(item, folderAddress + QLatin1Char('/') + QString::number(position)));
        items.append(item);
    }
}

void VelBookmarkToolBarPrivate::clear()
{
    // The menu objects still drive the menus of the folder entries deleted next.
    qDeleteAll(folderMenus);
    folderMenus.clear();
    // A bar being destroyed, with us among its children, is a QToolBar no
    // more; deleting the entries takes them off it in any case.
    QToolBar *bar = toolBar.isNull() ? nullptr : qobject_cast<QToolBar *>(toolBarObject);
    if (moreEntry) {
        if (bar) {
            bar->removeAction(moreEntry);
        }
        delete moreEntry;
        moreEntry = nullptr;
        moreMenu.reset();
    }
    // In the order made: each is then the first of our children, which
    // QObject takes off its list at no cost.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (bar && i < maxBarEntries) {
            bar->removeAction(entries.at(i));
        }
        delete entries.at(i);
    }
    entries.clear();
    items.clear();
    overflowMade = true;
    pressedButton.clear();
}

QAction *VelBookmarkToolBarPrivate::makeEntry(const VelBookmark &item, const QString &address)
{
    QAction *entry = nullptr;
    if (item.isGroup()) {
        auto *folderEntry = new VelBookmarkActionMenu(item, q);
        folderMenus.append(new VelBookmarkMenu(manager, owner, folderEntry->menu(), address));
        entry = folderEntry;
    } else if (item.isSeparator()) {
        entry = new QAction(q);
        entry->setSeparator(true);
        return entry;
    } else {
        entry = new VelBookmarkAction(item, VelBookmarkIcons::forBookmark(item), owner, q);
    }
    // Where the item's own text shows nothing, the entry says "(untitled)".
    if (VelBookmarkTitle::isBlank(entry->text())) {
        entry->setText(VelBookmarkTitle::entryText(item));
        entry->setIconText(entry->text());
    }

    // The entry's text is the title, shortened past 40 and with "&" doubled:
    // when it fits, so does the title, which is then not read again.
    const QString title = entry->text().size() > maxTitleLength ? VelBookmarkTitle::fullText(item) : QString();
    if (title.size() > maxTitleLength) {
        QString shortTitle = VelStringHandler::csqueeze(title, maxTitleLength);
        shortTitle.replace(QLatin1Char('&'), QLatin1String("&&"));
        entry->setIconText(shortTitle);
        // The bar no longer shows the whole title; the tooltip does, above
        // what the entry's own tooltip said (the description, or a bookmark's URL).
        const QString detail = !item.description().isEmpty() ? entry->toolTip()
                               : item.isGroup()               ? QString()
                                                              : entry->statusTip();
        entry->setToolTip(detail.isEmpty() ? title : title + QLatin1Char('\n') + detail);
    }
    return entry;
}

void VelBookmarkToolBarPrivate::watchButton(QAction *entry)
{
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(entry));
    if (!button) {
        return;
    }
    if (entry->menu<QMenu *>()) {
        // Opened by our release handler, so that a folder can be dragged too.
        button->setPopupMode(QToolButton::InstantPopup);
    }
    button->installEventFilter(q);
}

void VelBookmarkToolBarPrivate::runBusy(const std::function<void()> &work)
{
    ++busy;
    work();
    --busy;
    if (!busy && dirty) {
        schedule();
    }
}

bool VelBookmarkToolBarPrivate::buttonEvent(QToolButton *button, QEvent *event)
{
    // Every event of every button comes here (a layout sends many): only the
    // mouse's are worth looking up the entry for.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    QAction *entry = button->defaultAction();
    // "More Bookmarks" opens like a folder, and like one keeps the rebuild
    // from deleting its button while its menu is open; it cannot be dragged.
    const bool isMore = entry && entry == moreEntry;
    const qsizetype index = isMore ? -1 : entries.indexOf(entry);
    if (index < 0 && !isMore) {
        return false;
    }
    const bool isFolder = entry->menu<QMenu *>() != nullptr;

    switch (type) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        pressedButton = button;
        pressPos = mouse->position().toPoint();
        // A folder opens on release: a press may still become a drag.
        return isFolder;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (isMore || pressedButton != button || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - pressPos).manhattanLength() < QApplication::startDragDistance()) {
            return false;
        }
        pressedButton.clear();
        startDrag(button, items.at(index));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool pressedHere = pressedButton == button && mouse->button() == Qt::LeftButton;
        if (pressedHere) {
            pressedButton.clear();
        }
        if (!isFolder || !pressedHere) {
            return false;
        }
        QPointer<QToolButton> guard(button);
        runBusy([guard] {
            if (guard) {
                guard->showMenu();
            }
        });
        return true;
    }
    default:
        return false;
    }
}

void VelBookmarkToolBarPrivate::startDrag(QToolButton *button, const VelBookmark &item)
{
    auto *data = new EntryDragData;
    data->manager = manager;
    data->item = item;
    item.populateMimeData(data);

    // Qt deletes the drag when it is over.
    auto *drag = new QDrag(toolBar.data());
    drag->setMimeData(data);
    drag->setPixmap(button->grab());
    drag->setHotSpot(pressPos);
    // The drag takes the release; the button must not stay down or trigger.
    button->setDown(false);
    runBusy([drag] { drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction); });
}

bool VelBookmarkToolBarPrivate::isOwnMove(const QMimeData *data, const VelBookmarkGroup &folder) const
{
    const auto *own = dynamic_cast<const EntryDragData *>(data);
    // Only items of this very folder move; the document may have been re-read meanwhile.
    return own && own->manager == manager && !own->item.isNull() && own->item.parentGroup() == folder;
}

bool VelBookmarkToolBarPrivate::acceptsDrag(QDropEvent *event) const
{
    if (!VelBookmark::List::canDecode(event->mimeData())) {
        event->ignore();
        return false;
    }
    const VelBookmarkGroup folder = manager->toolbar();
    if (isOwnMove(event->mimeData(), folder)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (event->possibleActions() & Qt::CopyAction) {
        // A copy: a source offering a move must not delete its original.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    return true;
}

VelBookmark VelBookmarkToolBarPrivate::anchorAt(const QPoint &pos, const VelBookmarkGroup &folder, bool *after) const
{
    *after = true;
    QAction *over = toolBar->actionAt(pos);
    const qsizetype index = entries.indexOf(over);
    if (index < 0) {
        return VelBookmark();
    }
    const VelBookmark anchor = items.at(index);
    // Entries of a build that a pending rebuild will replace may be gone.
    if (anchor.parentGroup() != folder) {
        return VelBookmark();
    }
    const QPoint centre = toolBar->actionGeometry(over).center();
    if (toolBar->orientation() == Qt::Vertical) {
        *after = pos.y() > centre.y();
    } else if (toolBar->isRightToLeft()) {
        *after = pos.x() < centre.x();
    } else {
        *after = pos.x() > centre.x();
    }
    return anchor;
}

bool VelBookmarkToolBarPrivate::drop(QDropEvent *event)
{
    if (!acceptsDrag(event)) {
        return false;
    }
    VelBookmarkGroup folder = manager->toolbar();
    bool afterAnchor = true;
    const VelBookmark anchor = anchorAt(event->position().toPoint(), folder, &afterAnchor);

    if (isOwnMove(event->mimeData(), folder)) {
        const VelBookmark item = static_cast<const EntryDragData *>(event->mimeData())->item;
        bool moved = false;
        if (anchor.isNull()) {
            if (!folder.next(item).isNull()) {
                folder.addBookmark(item);
                moved = true;
            }
        } else if (anchor != item) {
            const VelBookmark after = afterAnchor ? anchor : folder.previous(anchor);
            moved = after != item && folder.moveBookmark(item, after);
        }
        if (moved) {
            manager->emitChanged(folder);
        }
        return true;
    }

    QDomDocument scratch;
    const VelBookmark::List dropped = VelBookmark::List::fromMimeData(event->mimeData(), scratch);
    QDomDocument document = folder.internalElement().ownerDocument();
    std::vector<QDomElement> copies;
    for (const VelBookmark &item : dropped) {
        if (isKnownItem(item.internalElement())) {
            copies.push_back(document.importNode(item.internalElement(), true).toElement());
        }
    }
    if (copies.empty()) {
        event->ignore();
        return false;
    }
    if (anchor.isNull()) {
        for (const QDomElement &copy : copies) {
            folder.addBookmark(VelBookmark(copy));
        }
    } else {
        VelBookmark after = afterAnchor ? anchor : folder.previous(anchor);
        for (const QDomElement &copy : copies) {
            folder.moveBookmark(VelBookmark(copy), after);
            after = VelBookmark(copy);
        }
    }
    manager->emitChanged(folder);
    return true;
}

VelBookmarkToolBar::VelBookmarkToolBar(VelBookmarkManager *manager, VelBookmarkOwner *owner, QToolBar *toolBar,
                                       QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<VelBookmarkToolBarPrivate>(this, manager, owner, toolBar))
{
    Q_D(VelBookmarkToolBar);
    d->rebuildTimer.setSingleShot(true);
    d->rebuildTimer.setInterval(0);
    connect(&d->rebuildTimer, &QTimer::timeout, this, [d] { d->rebuild(); });
    connect(manager, &VelBookmarkManager::changed, this, &VelBookmarkToolBar::slotBookmarksChanged);

    toolBar->setAcceptDrops(true);
    toolBar->installEventFilter(this);
    // The bar's own popup of the entries that do not fit ("»") fits the screen too.
    const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    for (QToolButton *button : buttons) {
        VelMenuScrolling::makeScrollable(button->menu());
    }
    d->schedule();
}

VelBookmarkToolBar::~VelBookmarkToolBar()
{
    Q_D(VelBookmarkToolBar);
    d->rebuildTimer.stop();
    d->clear();
}

QToolBar *VelBookmarkToolBar::toolBar() const
{
    Q_D(const VelBookmarkToolBar);
    return d->toolBar.data();
}

VelBookmarkManager *VelBookmarkToolBar::manager() const
{
    Q_D(const VelBookmarkToolBar);
    return d->manager;
}

VelBookmarkOwner *VelBookmarkToolBar::owner() const
{
    Q_D(const VelBookmarkToolBar);
    return d->owner;
}

void VelBookmarkToolBar::ensureUpToDate()
{
    Q_D(VelBookmarkToolBar);
    d->rebuild();
}

bool VelBookmarkToolBar::isDirty() const
{
    Q_D(const VelBookmarkToolBar);
    return d->dirty;
}

QString VelBookmarkToolBar::folderAddress() const
{
    Q_D(const VelBookmarkToolBar);
    return d->folderAddress;
}

QList<QAction *> VelBookmarkToolBar::entries() const
{
    d_ptr->makeOverflowEntries();
    return d_ptr->entries;
}

QList<VelBookmarkMenu *> VelBookmarkToolBar::folderMenus() const
{
    d_ptr->makeOverflowEntries();
    return d_ptr->folderMenus;
}

void VelBookmarkToolBar::slotBookmarksChanged(const QString &groupAddress)
{
    Q_D(VelBookmarkToolBar);
    qCDebug(VELBOOKMARKSWIDGETS_LOG) << "VelBookmarkToolBar::slotBookmarksChanged groupAddress: " << groupAddress;

    if (d->dirty) {
        // The rebuild to come makes every menu object anew.
        d->schedule();
        return;
    }
    if (isSelfOrAncestor(groupAddress, d->folderAddress)) {
        d->schedule();
        return;
    }
    if (!groupAddress.startsWith(d->folderAddress + QLatin1Char('/'))) {
        return;
    }
    for (VelBookmarkMenu *menu : std::as_const(d->folderMenus)) {
        menu->slotBookmarksChanged(groupAddress);
    }
}

QMenu *VelBookmarkToolBar::contextMenu(QAction *action)
{
    Q_D(VelBookmarkToolBar);
    auto *entry = dynamic_cast<VelBookmarkActionInterface *>(action);
    if (!entry) {
        return nullptr;
    }
    return new VelBookmarkContextMenu(entry->bookmark(), d->manager, d->owner, nullptr);
}

bool VelBookmarkToolBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(VelBookmarkToolBar);
    if (d->toolBar.isNull()) {
        return false;
    }
    // Compared as plain objects: while the bar is being destroyed it is no
    // longer a QToolBar, yet its children still send events.
    if (watched != d->toolBarObject) {
        auto *button = qobject_cast<QToolButton *>(watched);
        return button && button->parent() == d->toolBarObject && d->buttonEvent(button, event);
    }

    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        d->acceptsDrag(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        d->drop(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::ContextMenu: {
        if (!d->contextMenuActions) {
            return false;
        }
        auto *request = static_cast<QContextMenuEvent *>(event);
        QAction *action = d->toolBar->actionAt(request->pos());
        // Requests over the host's own actions or the empty bar stay the bar's.
        if (!d->entries.contains(action)) {
            return false;
        }
        QMenu *menu = contextMenu(action);
        if (!menu) {
            return false;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        request->accept();
        return true;
    }
    default:
        return false;
    }
}
