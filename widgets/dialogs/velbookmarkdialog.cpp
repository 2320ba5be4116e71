/*
 * Each public operation fills one shared set of widgets, lets run() store a mode and block in
 * exec(), and returns the item left in the private object's bm. In between, accept() reads that
 * mode and the widgets, changes the bookmark tree or picks a folder, and sets bm for the operation
 * to return. The folder tree holds addresses instead of bookmark handles, and selectedFolder()
 * turns the current one back into a folder through the manager. buildWidgets() has to run before
 * anything touches a widget, so the operations call it first, directly or through prepareAdding().
 */
#include "velbookmarkdialog.h"
#include "velbookmarkdialog_p.h"
#include "velbookmarkicons.h"
#include "velbookmarktitle.h"

#include "velbookmarkmanager.h"
#include "velguiitem.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QHash>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// No address is set here, so it stays empty, and fillFolderTree() builds the addresses of the
// folders below on it. Being current from the start, the root is the folder selectedFolder() finds
// until another item is made current.
VelBookmarkTreeItem::VelBookmarkTreeItem(QTreeWidget *tree)
    : QTreeWidgetItem(tree)
{
    setText(0, VelBookmarkDialog::tr("Bookmarks", "name of the container of all browser bookmarks"));
    setIcon(0, VelBookmarkIcons::icon(QStringLiteral("bookmarks")));
    setExpanded(true);
    tree->setCurrentItem(this);
    setSelected(true);
}

VelBookmarkTreeItem::VelBookmarkTreeItem(QTreeWidgetItem *parent, const VelBookmarkGroup &folder, const QString &address,
                                         const QIcon &icon)
    : QTreeWidgetItem(parent)
    , m_address(address)
{
    // Made before the item joins the view, which then expands them all.
    setIcon(0, icon);
    setText(0, VelBookmarkTitle::fullText(folder));
}

VelBookmarkTreeItem::~VelBookmarkTreeItem() = default;

QString VelBookmarkTreeItem::address() const
{
    return m_address;
}

VelBookmarkDialogPrivate::VelBookmarkDialogPrivate(VelBookmarkDialog *dialog, VelBookmarkManager *manager)
    : dialog(dialog)
    , manager(manager)
{
}

// The widgets are made on the first operation, not in the constructor. The order matters: the root
// item needs folderTree, and assembleLayout() needs every row, the tree and the button box to
// exist.
void VelBookmarkDialogPrivate::buildWidgets()
{
    // A further operation on the same dialog reuses the widgets; a second pass would replace the
    // pointers and leave the first set as stray children of the dialog.
    if (layout)
        return;

    title = new QLineEdit(dialog);
    title->setMinimumWidth(300);
    titleLabel = new QLabel(VelBookmarkDialog::tr("Name:", "@label:textbox"), dialog);
    titleLabel->setBuddy(title);

    url = new QLineEdit(dialog);
    url->setMinimumWidth(300);
    urlLabel = new QLabel(VelBookmarkDialog::tr("Location:", "@label:textbox"), dialog);
    urlLabel->setBuddy(url);

    comment = new QLineEdit(dialog);
    comment->setMinimumWidth(300);
    commentLabel = new QLabel(VelBookmarkDialog::tr("Comment:", "@label:textbox"), dialog);
    commentLabel->setBuddy(comment);

    folderTree = new QTreeWidget(dialog);
    folderTree->setColumnCount(1);
    folderTree->setHeaderHidden(true);
    folderTree->setSortingEnabled(false);
    folderTree->setSelectionMode(QTreeWidget::SingleSelection);
    folderTree->setSelectionBehavior(QTreeWidget::SelectRows);
    folderTree->setMinimumSize(60, 100);
    initRootItem();

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // OK goes to the overridden accept(), which applies the operation before closing, while Cancel
    // goes straight to the plain reject().
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &VelBookmarkDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &VelBookmarkDialog::reject);

    assembleLayout();
    layout = true;
}

void VelBookmarkDialogPrivate::assembleLayout()
{
    // Constructed on the dialog, the box layout installs itself there; the form layout gets its
    // owner only through addLayout().
    auto *vbox = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    form->addRow(titleLabel, title);
    form->addRow(urlLabel, url);
    form->addRow(commentLabel, comment);
    vbox->addLayout(form);
    vbox->addWidget(folderTree);
    vbox->addWidget(buttonBox);
}

void VelBookmarkDialogPrivate::initRootItem()
{
    auto *root = new VelBookmarkTreeItem(folderTree);
    // The null group asks for no selection: preselectFolder() chooses the current folder later,
    // once the operation knows its parent.
    fillFolderTree(root, manager->root(), VelBookmarkGroup());
}

// Walks the folders below group depth first and adds an item for each under parentItem, whose
// address must be that of group. A folder equal to select becomes the current item at the end.
void VelBookmarkDialogPrivate::fillFolderTree(QTreeWidgetItem *parentItem, const VelBookmarkGroup &group,
                                              const VelBookmarkGroup &select)
{
    // Addresses are built from the running positions, which address() would
    // recount for every folder; and the walk keeps its own stack.
    struct Level {
        VelBookmarkGroup group;
        QTreeWidgetItem *item;
        QString address;
        // The next child to look at, not the one in work; null means that this level is finished.
        VelBookmark child;
        int position;
    };
    const auto *parentTreeItem = static_cast<const VelBookmarkTreeItem *>(parentItem);
    // Built apart from the view and handed to it in one insertion: item by
    // item, its model announces every row and the view expands each alone.
    QTreeWidgetItem holder;
    VelBookmarkTreeItem *selected = nullptr;
    // The first level hangs its items on the holder but takes its address from the real parent, so
    // the addresses are right before the items move there.
    QList<Level> stack{{group, &holder, parentTreeItem->address(), group.first(), 0}};
    QHash<QString, QIcon> icons;
    while (!stack.isEmpty()) {
        // This reference is good only until the stack changes: removing the level ends it, and the
        // append below may move the whole list. What is needed later is therefore copied or used
        // before that.
        Level &level = stack.last();
        if (level.child.isNull()) {
            stack.removeLast();
            continue;
        }
        const VelBookmark child = level.child;
        // Each child takes a position, whether or not it gets an item. Under "/2", with a
        // bookmark, a folder, a separator and a folder as children, the two folders become "/2/1"
        // and "/2/3".
        const int position = level.position++;
        // Moved on before the subfolder is pushed, so that this level resumes at the next sibling
        // once the subfolder is done.
        level.child = level.group.next(child);
        if (!child.isGroup())
            continue;
        const QString address = level.address + QLatin1Char('/') + QString::number(position);
        const VelBookmarkGroup folder = child.toGroup();
        // Folders mostly share a handful of icons; a theme lookup per folder
        // would cost more than the rest of the item.
        // A folder's site icon, rare, is its own (the icon cache keeps those made).
        const QString site = folder.siteIcon();
        // The prefix keeps a site's key apart from an icon name with the same text, since both
        // kinds share one hash.
        const QString iconName = site.isEmpty() ? folder.icon() : QLatin1String("href:") + site;
        auto icon = icons.constFind(iconName);
        if (icon == icons.constEnd())
            icon = icons.insert(iconName, VelBookmarkIcons::forBookmark(folder));
        auto *item = new VelBookmarkTreeItem(level.item, folder, address, *icon);
        if (folder == select)
            selected = item;
        stack.append({folder, item, address, folder.first(), 0});
    }
    // takeChildren() also detaches the items from the holder, which would otherwise delete them
    // when it goes out of scope. The items themselves are moved, so the selected pointer stays
    // good.
    parentItem->addChildren(holder.takeChildren());
    // Every folder shows expanded.
    folderTree->expandAll();
    // Possible only now, because an item outside the view cannot be made its current one.
    if (selected)
        folderTree->setCurrentItem(selected);
}

// For a bookmark at "/2/5/1" the walk goes from the root to "/2" and then "/2/5". Bookmarks have
// no items, so no child leads further and "/2/5" becomes current.
void VelBookmarkDialogPrivate::preselectFolder(const VelBookmark &target)
{
    const QString address = target.address();
    QTreeWidgetItem *candidate = folderTree->topLevelItem(0);
    if (!candidate)
        return;
    // Descend along the items whose folders lie on the path to the target.
    // When none leads further (a bookmark, an item outside the tree) the
    // deepest folder reached on the way stays current.
    while (static_cast<VelBookmarkTreeItem *>(candidate)->address() != address) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < candidate->childCount(); ++i) {
            auto *child = static_cast<VelBookmarkTreeItem *>(candidate->child(i));
            const QString childAddress = child->address();
            // A child lies on the path exactly when its own address is the common parent of itself
            // and the target.
            if (VelBookmark::commonParent(childAddress, address) == childAddress) {
                next = child;
                break;
            }
        }
        if (!next)
            break;
        candidate = next;
    }
    folderTree->setCurrentItem(candidate);
}

VelBookmarkGroup VelBookmarkDialogPrivate::selectedFolder() const
{
    // The address is looked up at each call, since the document may have been re-read while the
    // dialog was open. The cast yields null when no item is current, and the root is used then.
    if (auto *item = dynamic_cast<VelBookmarkTreeItem *>(folderTree->currentItem()))
        return manager->findByAddress(item->address()).toGroup();
    return manager->root();
}

void VelBookmarkDialogPrivate::showRow(QLabel *label, QLineEdit *edit, bool visible)
{
    label->setVisible(visible);
    edit->setVisible(visible);
}

void VelBookmarkDialogPrivate::relabelOk(const QString &text, const QString &iconName)
{
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    VelGuiItem::assign(ok, VelGuiItem(text, iconName, QString(), QString()));
    // icon() returns a null icon for an empty name, and setting that would clear the button's
    // icon.
    if (!iconName.isEmpty()) {
        ok->setIcon(VelBookmarkIcons::icon(iconName));
    }
}

void VelBookmarkDialogPrivate::addNewFolderButton()
{
    auto *button = new QPushButton;
    VelGuiItem::assign(button, VelGuiItem(VelBookmarkDialog::tr("&New Folder…", "@action:button"),
                                          QStringLiteral("folder-new"), QString(), QString()));
    button->setIcon(VelBookmarkIcons::icon(QStringLiteral("folder-new")));
    // The action role keeps a click from emitting accepted or rejected, so the dialog stays open.
    // The button box also takes ownership of the button, which was made without a parent.
    buttonBox->addButton(button, QDialogButtonBox::ActionRole);
    QObject::connect(button, &QPushButton::clicked, dialog, &VelBookmarkDialog::newFolderButton);
}

void VelBookmarkDialogPrivate::prepareAdding(const QString &windowTitle, const QString &name, bool location,
                                             const VelBookmark &parent)
{
    buildWidgets();
    dialog->setWindowTitle(windowTitle);
    // The Name row keeps the visibility the previous operation left.
    title->setText(name);
    showRow(urlLabel, url, location);
    showRow(commentLabel, comment, true);
    // Cleared so that text from an earlier operation does not end up as the new item's
    // description.
    comment->clear();
    folderTree->setVisible(true);
    preselectFolder(orRoot(parent));
}

bool VelBookmarkDialogPrivate::run(DialogMode dialogMode)
{
    // Set before exec(), because accept() runs inside that call and chooses its work by the mode.
    mode = dialogMode;
    // Folders made with "New Folder…" were saved at once and stay, whatever
    // the answer.
    return dialog->exec() == QDialog::Accepted;
}

VelBookmark VelBookmarkDialogPrivate::orRoot(const VelBookmark &parent) const
{
    return parent.isNull() ? VelBookmark(manager->root()) : parent;
}

VelBookmarkDialog::VelBookmarkDialog(VelBookmarkManager *manager, QWidget *parent)
    : QDialog(parent)
    , d_ptr(std::make_unique<VelBookmarkDialogPrivate>(this, manager))
{
}

VelBookmarkDialog::~VelBookmarkDialog() = default;

VelBookmark VelBookmarkDialog::addBookmark(const QString &title, const QUrl &url, const QString &icon,
                                           VelBookmark parent)
{
    Q_D(VelBookmarkDialog);
    d->prepareAdding(tr("Add Bookmark", "@title:window"), title, true, parent);
    d->url->setText(url.toString());
    d->addNewFolderButton();
    // Must follow prepareAdding(), as the button box may not exist before it.
    d->relabelOk(tr("Add", "@action:button"), QStringLiteral("bookmark-new"));
    // The icon has no widget; it waits here until accept() passes it on with the title and
    // location.
    d->icon = icon;
    return d->run(VelBookmarkDialogPrivate::AddBookmarkMode) ? d->bm : VelBookmark();
}

VelBookmarkGroup VelBookmarkDialog::addBookmarks(const QList<VelBookmarkOwner::FutureBookmark> &list,
                                                 const QString &name, VelBookmarkGroup parent)
{
    Q_D(VelBookmarkDialog);
    d->prepareAdding(tr("Add Bookmarks", "@title:window"), name, false, parent);
    d->addNewFolderButton();
    d->relabelOk(tr("Add", "@action:button"), QStringLiteral("bookmark-new"));
    d->list = list;
    return d->run(VelBookmarkDialogPrivate::AddListMode) ? d->bm.toGroup() : VelBookmarkGroup();
}

VelBookmarkGroup VelBookmarkDialog::createNewFolder(const QString &name, VelBookmark parent)
{
    Q_D(VelBookmarkDialog);
    d->prepareAdding(tr("New Folder", "@title:window"), name, false, parent);
    return d->run(VelBookmarkDialogPrivate::CreateFolderMode) ? d->bm.toGroup() : VelBookmarkGroup();
}

// The tree is hidden because an edit does not move the item. Here bm is input as well as result:
// it tells accept() which item to change.
VelBookmark VelBookmarkDialog::editBookmark(const VelBookmark &bookmark)
{
    Q_D(VelBookmarkDialog);
    d->buildWidgets();
    setWindowTitle(tr("Bookmark Properties", "@title:window"));
    d->title->setText(bookmark.fullText());
    const bool location = !bookmark.isGroup();
    d->showRow(d->urlLabel, d->url, location);
    // Filled for a folder too, though its row is hidden, because accept() writes the location back
    // for every edited item.
    d->url->setText(bookmark.url().toString());
    d->showRow(d->commentLabel, d->comment, true);
    d->comment->setText(bookmark.description());
    d->folderTree->setVisible(false);
    d->relabelOk(tr("Update", "@action:button"), QString());
    d->bm = bookmark;
    return d->run(VelBookmarkDialogPrivate::EditPropertiesMode) ? d->bm : VelBookmark();
}

VelBookmarkGroup VelBookmarkDialog::selectFolder(VelBookmark start)
{
    Q_D(VelBookmarkDialog);
    d->buildWidgets();
    setWindowTitle(tr("Select Folder", "@title:window"));
    d->showRow(d->titleLabel, d->title, false);
    d->showRow(d->urlLabel, d->url, false);
    d->showRow(d->commentLabel, d->comment, false);
    d->folderTree->setVisible(true);
    d->preselectFolder(d->orRoot(start));
    d->addNewFolderButton();
    return d->run(VelBookmarkDialogPrivate::PickFolderMode) ? d->bm.toGroup() : VelBookmarkGroup();
}

void VelBookmarkDialog::accept()
{
    Q_D(VelBookmarkDialog);
    const VelBookmarkGroup parent = d->selectedFolder();
    // Each case leaves its result in bm before the dialog closes as accepted.
    switch (d->mode) {
    case VelBookmarkDialogPrivate::CreateFolderMode:
    case VelBookmarkDialogPrivate::AddListMode: {
        if (d->title->text().isEmpty())
            d->title->setText(QStringLiteral("New Folder"));
        VelBookmarkGroup folder = parent.toGroup().createNewFolder(d->title->text());
        d->bm = folder;
        folder.setDescription(d->comment->text());
        if (d->mode == VelBookmarkDialogPrivate::AddListMode) {
            // The pages go in before the single emitChanged() below, so a list of twenty is
            // announced once, not twenty times.
            for (const VelBookmarkOwner::FutureBookmark &page : std::as_const(d->list))
                folder.addBookmark(page.title(), page.url(), page.icon());
        }
        d->manager->emitChanged(parent);
        break;
    }
    case VelBookmarkDialogPrivate::AddBookmarkMode: {
        if (d->title->text().isEmpty())
            d->title->setText(QStringLiteral("New Bookmark"));
        VelBookmarkGroup group = parent;
        VelBookmark bookmark =
            group.addBookmark(d->title->text(), QUrl(d->url->text(), QUrl::TolerantMode), d->icon);
        d->bm = bookmark;
        bookmark.setDescription(d->comment->text());
        d->manager->emitChanged(parent);
        break;
    }
    case VelBookmarkDialogPrivate::EditPropertiesMode: {
        // Another program's change to the file, taken while the dialog was
        // open, may have removed the item: then there is nothing to change,
        // and no edit is reported.
        QDomNode node = d->bm.internalElement();
        const QDomElement root = d->manager->root().internalElement();
        // Climbs from the item towards the root. An item still in the document reaches it, while a
        // removed one runs out of parents and ends as a null node.
        while (!node.isNull() && node != root)
            node = node.parentNode();
        if (node.isNull()) {
            // Closing as rejected makes run() return false, so editBookmark() returns a null
            // handle.
            QDialog::reject();
            return;
        }
        d->bm.setFullText(d->title->text());
        d->bm.setUrl(QUrl(d->url->text(), QUrl::TolerantMode));
        d->bm.setDescription(d->comment->text());
        d->manager->emitChanged(d->bm.parentGroup());
        break;
    }
    case VelBookmarkDialogPrivate::PickFolderMode:
        // Picking changes nothing in the document, so no change is announced.
        d->bm = parent;
        break;
    }
    QDialog::accept();
}

void VelBookmarkDialog::newFolderButton()
{
    Q_D(VelBookmarkDialog);
    VelBookmarkGroup parent = d->selectedFolder();
    const QString caption = parent.fullText().isEmpty()
        ? tr("Create New Bookmark Folder", "@title:window")
        : tr("Create New Bookmark Folder in %1", "@title:window").arg(parent.text());
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, caption, tr("New folder:", "@label:textbox"), QLineEdit::Normal, QString(), &ok);
    // The flag tells a cancel from an empty name that was confirmed; the latter still goes on to
    // createNewFolder().
    if (!ok)
        return;
    const VelBookmarkGroup folder = parent.createNewFolder(text);
    if (folder.isNull())
        return;
    d->manager->emitChanged(folder.parentGroup());
    // clear() deletes the root item as well, so a new one is made and the whole tree refilled.
    // Passing the new folder as the selection makes it current, and an accept that follows uses it
    // as the parent.
    d->folderTree->clear();
    auto *root = new VelBookmarkTreeItem(d->folderTree);
    d->fillFolderTree(root, d->manager->root(), folder);
}
