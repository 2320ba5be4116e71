/*
 * Presents a bookmark file as a tree with menus, a toolbar, a filter field and a status bar, and
 * passes edits on to the document, whose undo stack drives Undo and Redo. The view's indexes
 * belong to the proxy: they are mapped to the source model to get at a bookmark, and mapped back
 * to show one. Expansion and selection do not survive a model reset, nor expansion a filter, so
 * they are remembered as bookmark addresses and put back afterwards. Commands that create items
 * take the place from the current row, clear the filter and then show the result. Actions are
 * looked up by object name, so createActions() has to run first.
 */
#include "veleditorwindow.h"
#include "veleditordocument.h"
#include "veleditorduplicatesdialog.h"
#include "veleditorrestoredialog.h"
#include "veleditorhtmltransfer.h"
#include "veleditoritemdelegate.h"
#include "veleditorkeywordsdialog.h"
#include "veleditorproxymodel.h"

#include "velbookmarkicons.h"
#include "velbookmarkmanager.h"
#include "velbookmarktitle.h"
#include "velbookmarkmodel.h"
#include "veleditorbrowserimportdialog.h"
#include "veleditorbrowsertransfer.h"
#include "velhtmlbookmarkexporter.h"
#include "velhtmlbookmarkimporter.h"
#include "velnoticebox.h"
#include "velsyncaccount.h"
#ifdef VEL_EDITOR_HAS_SYNC
#include "veleditorsyncdialog.h"
#include "velbookmarksync.h"
#endif

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QUndoStack>

namespace
{
// A null item gives an empty list, which showItems() ignores, so an item that could not be created
// needs no test at the call.
VelBookmark::List listOf(const VelBookmark &item)
{
    VelBookmark::List list;
    if (!item.isNull())
        list.append(item);
    return list;
}
}

// The order of the steps matters: the reset handler is connected before the proxy exists, the
// actions are made before anything looks them up, the sync is set up after them because
// updateSyncState() asks for "sync_now", and the folders stored as open are expanded before the
// requested address is shown on top of that.
VelEditorWindow::VelEditorWindow(const VelEditorCommandLine::Options &options, QWidget *parent)
    : QMainWindow(parent)
    , m_document(new VelEditorDocument(options.file, this))
    , m_proxy(nullptr)
    , m_view(new QTreeView(this))
    , m_filterEdit(new QLineEdit(this))
    , m_filterTimer(new QTimer(this))
    , m_caption(options.caption.isEmpty() ? tr("Bookmark Editor", "@title:window") : options.caption)
{
    VelBookmarkModel *model = m_document->model();
    // When each item was added is worth showing to every host; visits only
    // where a browser records them.
    model->setVisitColumnsVisible(true);
    // Before the proxy hears of it: the view still shows the old rows.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { m_beforeReset = viewState(); });
    m_proxy = new VelEditorProxyModel(m_document, this);

    // Has to come before the selection model is used below, since setting a model gives the view a
    // new selection model.
    m_view->setModel(m_proxy);
    // The columns are hidden in the view alone; the model and the proxy still have them, so column
    // numbers stay the same for both kinds of host.
    m_view->setColumnHidden(VelBookmarkModel::VisitsColumn, !options.browser);
    m_view->setColumnHidden(VelBookmarkModel::LastVisitedColumn, !options.browser);
    // Lets the view measure one row and take its height for the rest, which matters in a long
    // tree; an item taller than the others would break this.
    m_view->setUniformRowHeights(true);
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // A double click opens a folder (the view's own) and edits any other name.
    connect(m_view, &QAbstractItemView::doubleClicked, this, &VelEditorWindow::activated);
    // A rename being typed outlasts another program's change to the file.
    m_view->setItemDelegate(new VelEditorItemDelegate(m_view));
    connect(m_view->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &VelEditorWindow::editorClosed);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    // A plain drag inside the tree moves the items. The proxy compares the data object to tell
    // such a move from a drop that comes from outside.
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->setDropIndicatorShown(true);
    m_view->setAutoExpandDelay(600);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->header()->setStretchLastSection(true);
    // Widths in pixels in the order of the model's columns. The loop ends at the shorter of the
    // two, so a column added to the model keeps the default width, and a missing one does no harm.
    const int widths[] = {300, 300, 200, 70, 160, 160};
    for (int column = 0; column < model->columnCount() && column < int(std::size(widths)); ++column)
        m_view->header()->resizeSection(column, widths[column]);
    setCentralWidget(m_view);
    // After the view's own reset: put back what still exists.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this]() { restoreViewState(m_beforeReset, true); });
    connect(m_view, &QWidget::customContextMenuRequested, this, &VelEditorWindow::showContextMenu);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &VelEditorWindow::updateActions);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &VelEditorWindow::updateActions);
    // Whether Paste is possible changes when any program fills the clipboard, without anything
    // happening in this window.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &VelEditorWindow::updateActions);

    m_filterEdit->setObjectName(QStringLiteral("filter"));
    m_filterEdit->setPlaceholderText(tr("Filter by name or location", "@info:placeholder"));
    m_filterEdit->setClearButtonEnabled(true);
    m_filterEdit->setMaximumWidth(320);
    m_filterTimer->setSingleShot(true);
    // Long enough to take a burst of keys (a held key, a paste) as one filter.
    m_filterTimer->setInterval(30);
    // Starting a running timer begins its interval again: "a", "ab" and "abc" typed less than 30
    // ms apart cause one filtering, with "abc".
    connect(m_filterEdit, &QLineEdit::textChanged, m_filterTimer, qOverload<>(&QTimer::start));
    // Lets eventFilter() catch Escape in the field.
    m_filterEdit->installEventFilter(this);
    connect(m_filterTimer, &QTimer::timeout, this, [this]() { applyFilter(m_filterEdit->text()); });

    // Fills the window with named actions; createMenus() fetches them by these names and must come
    // second.
    createActions();
    createMenus();

    connect(m_document->manager(), &VelBookmarkManager::error, this, &VelEditorWindow::showSaveError);
    connect(m_document->manager()->notices(), &VelBookmarkNotices::notice, this, &VelEditorWindow::showNotice);
    // A later edit saved: what the message told of is over.
    connect(m_document, &VelEditorDocument::editSaved, this, [this]() {
        // Nothing is pending, so an ordinary save leaves the status bar alone.
        if (m_stateMessage.isEmpty())
            return;
        // Another message may have taken its place in the meantime; that one is left to stand.
        if (statusBar()->currentMessage() == m_stateMessage)
            statusBar()->clearMessage();
        statusBar()->setToolTip(QString());
        m_stateMessage.clear();
    });
    connect(m_document, &VelEditorDocument::reloaded, this, [this]() {
        statusBar()->showMessage(tr("The bookmark file was changed elsewhere and has been read again.", "@info:status"));
    });
    // Edits that could not be written stay and are saved later; the title says so meanwhile.
    connect(m_document->manager(), &VelBookmarkManager::changed, this, &VelEditorWindow::updateTitle);
    connect(m_document->manager(), &VelBookmarkManager::error, this, &VelEditorWindow::updateTitle);

    // updateTitle() leaves a read-only window alone, so the title set here stays for good.
    if (m_document->isReadOnly()) {
        // Said at once and kept in sight: no edit is offered, so none can fail later.
        setWindowTitle(tr("%1 [read-only]", "@title:window file name of a file that cannot be written")
                           .arg(QFileInfo(options.file).fileName())
                       + QStringLiteral(" \u2014 ") + m_caption);
        auto *notice = new QLabel(tr("Read-only", "@info:status"), this);
        notice->setObjectName(QStringLiteral("read_only_notice"));
        notice->setToolTip(tr("This bookmark file cannot be written here, so it is shown read-only.", "@info:tooltip"));
        statusBar()->addPermanentWidget(notice);
        statusBar()->showMessage(
            tr("%1 cannot be written here; it is opened read-only.", "@info:status").arg(QDir::toNativeSeparators(options.file)));
        // The proxy's flags refuse edits and drops as well; this keeps the view from trying.
        // Dragging out remains, so bookmarks can still be copied elsewhere.
        m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_view->setDragDropMode(QAbstractItemView::DragOnly);
    } else {
        // updateTitle() builds the title from this name, so it has to be set first.
        m_fileName = QFileInfo(options.file).fileName();
        updateTitle();
        statusBar()->showMessage(QDir::toNativeSeparators(options.file));
    }
    resize(960, 640);

#ifdef VEL_EDITOR_HAS_SYNC
    // A sync writes what comes in from the server into the bookmark file, so an account is not
    // taken up for a file that cannot be written.
    if (!m_document->isReadOnly()) {
        const auto settings = VelSyncAccount::settings();
        settings->beginGroup(syncSettingsGroup());
        const QUrl url = settings->value(QStringLiteral("url")).toUrl();
        // Without a stored address this file has no account, and m_sync stays unset.
        if (url.isValid() && !url.isEmpty()) {
            createSync(url, settings->value(QStringLiteral("user")).toString());
            // createSync() has just made the object m_sync points to, so its options can be set no
            // earlier than here.
            m_sync->setAllowInsecureHttp(settings->value(QStringLiteral("allowHttp"), false).toBool());
            if (!m_sync->userName().isEmpty())
                m_sync->readPasswordFromKeychain();
        }
    }
#endif
    // Runs while no filter is set, so the folders of the source model have a row in the view.
    expandStored(QModelIndex());
    // An address that leads nowhere is told in the status bar, in place of the file's path; the
    // window opens all the same.
    if (options.hasAddress && !options.address.isEmpty() && !selectAddress(options.address))
        statusBar()->showMessage(tr("There is no bookmark at %1.", "@info:status").arg(options.address));
    updateActions();
}

VelEditorWindow::~VelEditorWindow()
{
    // Before the members go: the model tells of its end, and the view must
    // not ask for rows meanwhile.
    disconnect(m_document->model(), nullptr, this, nullptr);
    m_view->setModel(nullptr);
    // The proxy reads the document's model and searches through its manager, so it has to go
    // before the document. Left to the window's own cleanup of its children, the order would be
    // that of their creation, document first.
    delete m_proxy;
    delete m_document;
}

VelEditorDocument *VelEditorWindow::document() const
{
    return m_document;
}

VelEditorProxyModel *VelEditorWindow::proxyModel() const
{
    return m_proxy;
}

QTreeView *VelEditorWindow::view() const
{
    return m_view;
}

// Null while the file has no sync account.
VelBookmarkSync *VelEditorWindow::bookmarkSync() const
{
    return m_sync;
}

// The settings are kept per bookmark file, told apart by its path, so two files can have different
// accounts.
QString VelEditorWindow::syncSettingsGroup() const
{
    return VelSyncAccount::group(m_document->manager()->path());
}

#ifdef VEL_EDITOR_HAS_SYNC
// Replaces the sync object, if there is one, by a fresh one for this account. The permission for
// plain HTTP, the folder and the password are not carried over: the caller sets them afterwards.
void VelEditorWindow::createSync(const QUrl &url, const QString &userName)
{
    // Deleting the old object also ends its connections, so it can no longer report into the
    // status bar.
    delete m_sync;
    m_sync = new VelBookmarkSync(m_document->manager(), this);
    m_sync->setUrl(url);
    m_sync->setUserName(userName);
    connect(m_sync, &VelBookmarkSync::stateChanged, this, &VelEditorWindow::updateSyncState);
    connect(m_sync, &VelBookmarkSync::finished, this, &VelEditorWindow::updateSyncState);
    connect(m_sync, &VelBookmarkSync::notice, this, [this](const QString &message) { statusBar()->showMessage(message); });
    connect(m_sync, &VelBookmarkSync::keychainFinished, this, [this](const QString &error) {
        if (!error.isEmpty())
            statusBar()->showMessage(error);
    });
    // The label is made once and serves later accounts too; updateSyncState() hides it while there
    // is none.
    if (!m_syncState) {
        m_syncState = new QLabel(this);
        m_syncState->setObjectName(QStringLiteral("sync_state"));
        statusBar()->addPermanentWidget(m_syncState);
    }
    updateSyncState();
}

void VelEditorWindow::updateSyncState()
{
    // A second sync cannot be started while one is running, nor any without an account.
    if (QAction *now = action(QStringLiteral("sync_now")))
        now->setEnabled(m_sync && m_sync->state() != VelBookmarkSync::Syncing);
    if (!m_syncState)
        return;
    // After an account was removed the label stays in the status bar, but hidden, and the rest
    // must not touch m_sync.
    m_syncState->setVisible(m_sync);
    if (!m_sync)
        return;
    QString text;
    switch (m_sync->state()) {
    case VelBookmarkSync::Idle:
        text = tr("Synced", "@info:status");
        break;
    case VelBookmarkSync::Syncing:
        text = tr("Syncing…", "@info:status");
        break;
    case VelBookmarkSync::Offline:
        text = tr("Sync: offline", "@info:status");
        break;
    case VelBookmarkSync::Error:
        text = tr("Sync failed", "@info:status");
        break;
    }
    m_syncState->setText(text);
    // An error takes precedence in the tooltip; otherwise it names the server file, without the
    // user part of the address.
    m_syncState->setToolTip(m_sync->errorString().isEmpty() ? m_sync->url().toDisplayString(QUrl::RemoveUserInfo)
                                                            : m_sync->errorString());
}

// Stores the account and puts it to use at once; an empty address removes it. The password goes to
// the keychain and is not written to the settings.
void VelEditorWindow::setSyncAccount(const QUrl &url, const QString &userName, const QString &password,
                                     const QString &folderAddress, bool allowInsecureHttp)
{
    const auto settings = VelSyncAccount::settings();
    settings->beginGroup(syncSettingsGroup());
    if (url.isEmpty()) {
        // Within a group, an empty key removes all of its entries, so the url, user and allowHttp
        // values of this file go together.
        settings->remove(QString());
        delete m_sync;
        m_sync = nullptr;
        updateSyncState();
        return;
    }
    // The user part is cut from the address, so that a password typed into it does not reach the
    // settings file.
    settings->setValue(QStringLiteral("url"), url.adjusted(QUrl::RemoveUserInfo));
    settings->setValue(QStringLiteral("user"), userName);
    settings->setValue(QStringLiteral("allowHttp"), allowInsecureHttp);
    // Has to precede the calls below: they configure the object that this creates.
    createSync(url.adjusted(QUrl::RemoveUserInfo), userName);
    m_sync->setAllowInsecureHttp(allowInsecureHttp);
    // The folder's mark is kept in the bookmark file, not in the settings.
    VelBookmarkManager *manager = m_document->manager();
    // A null folder stands for the whole tree, as the empty address does in the dialog.
    m_sync->setFolder(folderAddress.isEmpty() ? VelBookmarkGroup() : manager->findByAddress(folderAddress).toGroup());
    // The dialog does not show a stored password, so an empty field means no change: the one in
    // the keychain is read for the new sync object. Without a user name there is none to look for.
    if (!password.isEmpty())
        m_sync->writePasswordToKeychain(password);
    else if (!userName.isEmpty())
        m_sync->readPasswordFromKeychain();
}

bool VelEditorWindow::execSyncDialog(VelEditorSyncDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

void VelEditorWindow::editSyncAccount()
{
    VelEditorSyncDialog dialog(this);
    if (m_sync) {
        dialog.setUrl(m_sync->url());
        dialog.setUserName(m_sync->userName());
        dialog.setAllowInsecureHttp(m_sync->allowInsecureHttp());
    }
    // The folders have to be in the list before one is chosen below, because setFolderAddress()
    // can select just what is listed and otherwise falls back to the whole tree.
    dialog.setFolders(m_document->manager()->root());
    if (m_sync)
        dialog.setFolderAddress(m_sync->folder().isNull() ? QString() : m_sync->folder().address());
    if (execSyncDialog(dialog))
        setSyncAccount(dialog.url(), dialog.userName(), dialog.password(), dialog.folderAddress(), dialog.allowInsecureHttp());
}

void VelEditorWindow::syncNow()
{
    if (m_sync)
        m_sync->sync();
}
#else
// Without sync support these members do nothing, so the rest of the class can be connected and
// called the same way in both builds.
void VelEditorWindow::setSyncAccount(const QUrl &, const QString &, const QString &, const QString &, bool)
{
}
bool VelEditorWindow::execSyncDialog(VelEditorSyncDialog &)
{
    return false;
}
void VelEditorWindow::editSyncAccount()
{
}
void VelEditorWindow::syncNow()
{
}
void VelEditorWindow::createSync(const QUrl &, const QString &)
{
}
void VelEditorWindow::updateSyncState()
{
}
#endif

// Actions are direct children of the window, named in createActions(). An unknown name gives null,
// and most callers use the result unchecked, so a name changed there has to be changed in
// createMenus(), updateActions() and showContextMenu() too.
QAction *VelEditorWindow::action(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Makes an action that action() can find by its name. With a null slot the caller connects the
// trigger itself, as is done where a lambda or an argument is needed.
QAction *VelEditorWindow::makeAction(const QString &name, const QString &text, const QString &icon,
                                     const QKeySequence &shortcut, void (VelEditorWindow::*slot)())
{
    auto *action = new QAction(VelBookmarkIcons::icon(icon), text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void VelEditorWindow::createActions()
{
    // The undo stack's own actions: they follow the stack in their text and in whether they are
    // enabled, which is why updateActions() leaves them out.
    QAction *undo = m_document->undoStack()->createUndoAction(this, tr("&Undo", "@action:inmenu"));
    undo->setObjectName(QStringLiteral("edit_undo"));
    undo->setIcon(VelBookmarkIcons::icon(QStringLiteral("edit-undo")));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_document->undoStack()->createRedoAction(this, tr("Re&do", "@action:inmenu"));
    redo->setObjectName(QStringLiteral("edit_redo"));
    redo->setIcon(VelBookmarkIcons::icon(QStringLiteral("edit-redo")));
    // Both usual redo keys, whichever the platform prefers.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts(redoKeys);

    makeAction(QStringLiteral("new_bookmark"), tr("New &Bookmark", "@action:inmenu"), QStringLiteral("bookmark-new"),
               QKeySequence::New, &VelEditorWindow::newBookmark);
    makeAction(QStringLiteral("new_folder"), tr("New &Folder", "@action:inmenu"), QStringLiteral("folder-new"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &VelEditorWindow::newFolder);
    makeAction(QStringLiteral("new_separator"), tr("New &Separator", "@action:inmenu"),
               QStringLiteral("insert-horizontal-rule"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus),
               &VelEditorWindow::newSeparator);
    makeAction(QStringLiteral("edit_cut"), tr("Cu&t", "@action:inmenu"), QStringLiteral("edit-cut"),
               QKeySequence::Cut, &VelEditorWindow::cutSelection);
    makeAction(QStringLiteral("edit_copy"), tr("&Copy", "@action:inmenu"), QStringLiteral("edit-copy"),
               QKeySequence::Copy, &VelEditorWindow::copySelection);
    makeAction(QStringLiteral("edit_paste"), tr("&Paste", "@action:inmenu"), QStringLiteral("edit-paste"),
               QKeySequence::Paste, &VelEditorWindow::paste);
    makeAction(QStringLiteral("edit_delete"), tr("&Delete", "@action:inmenu"), QStringLiteral("edit-delete"),
               QKeySequence::Delete, &VelEditorWindow::deleteSelection);
    makeAction(QStringLiteral("edit_rename"), tr("&Rename", "@action:inmenu"), QStringLiteral("edit-rename"),
               QKeySequence(Qt::Key_F2), &VelEditorWindow::renameCurrent);
    makeAction(QStringLiteral("edit_keywords"), tr("&Keyword and Tags…", "@action:inmenu"), QStringLiteral("tag"),
               QKeySequence(), &VelEditorWindow::editKeywords);
    makeAction(QStringLiteral("sort_by_name"), tr("S&ort by Name", "@action:inmenu"),
               QStringLiteral("view-sort-ascending"), QKeySequence(), &VelEditorWindow::sortFolder);
    // The sort orders beside the one by name; each entry's first member becomes the action's
    // object name.
    const struct {
        const char *name;
        QString text;
        VelBookmarkSorter::Key key;
    } sorts[] = {
        {"sort_by_address", tr("Sort by &Address", "@action:inmenu"), VelBookmarkSorter::ByAddress},
        {"sort_by_added", tr("Sort by Date A&dded", "@action:inmenu"), VelBookmarkSorter::ByDateAdded},
        {"sort_by_last_visit", tr("Sort by &Last Visit", "@action:inmenu"), VelBookmarkSorter::ByLastVisit},
        {"sort_by_visits", tr("Sort by &Visit Count", "@action:inmenu"), VelBookmarkSorter::ByVisitCount},
    };
    for (const auto &sort : sorts) {
        // Copied, because the lambda below runs long after this table is gone.
        const VelBookmarkSorter::Key key = sort.key;
        // The same two keys that sortCurrentFolder() sorts downwards; the icon has to agree with
        // it.
        const bool descending = key == VelBookmarkSorter::ByLastVisit || key == VelBookmarkSorter::ByVisitCount;
        QAction *sortAction = makeAction(QLatin1String(sort.name), sort.text,
                                         descending ? QStringLiteral("view-sort-descending") : QStringLiteral("view-sort-ascending"),
                                         QKeySequence(), nullptr);
        connect(sortAction, &QAction::triggered, this, [this, key]() { sortCurrentFolder(key); });
    }
    makeAction(QStringLiteral("edit_find_duplicates"), tr("Find Dup&licates…", "@action:inmenu"),
               QStringLiteral("edit-find"), QKeySequence(), &VelEditorWindow::findDuplicates);
    makeAction(QStringLiteral("file_restore"), tr("&Restore Backup…", "@action:inmenu"),
               QStringLiteral("document-revert"), QKeySequence(), &VelEditorWindow::restoreBackup);
    QAction *find = makeAction(QStringLiteral("edit_find"), tr("&Filter…", "@action:inmenu"),
                               QStringLiteral("edit-find"), QKeySequence::Find, nullptr);
    connect(find, &QAction::triggered, this, [this]() {
        m_filterEdit->setFocus(Qt::ShortcutFocusReason);
        m_filterEdit->selectAll();
    });
    makeAction(QStringLiteral("file_import_html"), tr("&Import Bookmarks…", "@action:inmenu"),
               QStringLiteral("document-import"), QKeySequence(), &VelEditorWindow::importBookmarks);
    makeAction(QStringLiteral("file_import_browser"), tr("Import from &Browser…", "@action:inmenu"),
               QStringLiteral("document-import"), QKeySequence(), &VelEditorWindow::importFromBrowser);
    makeAction(QStringLiteral("file_export_html"), tr("&Export Bookmarks…", "@action:inmenu"),
               QStringLiteral("document-export"), QKeySequence(), &VelEditorWindow::exportBookmarks);
#ifdef VEL_EDITOR_HAS_SYNC
    makeAction(QStringLiteral("sync_account"), tr("Sync &Account…", "@action:inmenu"), QStringLiteral("configure"),
               QKeySequence(), &VelEditorWindow::editSyncAccount);
    // Starts out disabled: updateSyncState() enables it once there is an account.
    makeAction(QStringLiteral("sync_now"), tr("&Sync Now", "@action:inmenu"), QStringLiteral("view-refresh"),
               QKeySequence(), &VelEditorWindow::syncNow)
        ->setEnabled(false);
#endif
    QAction *quit = makeAction(QStringLiteral("file_quit"), tr("&Quit", "@action:inmenu"),
                               QStringLiteral("application-exit"), QKeySequence::Quit, nullptr);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

// The menu bar, the toolbar and the context menu share the same action objects, so enabling or
// disabling an action once reaches every place it appears in.
void VelEditorWindow::createMenus()
{
    const auto a = [this](const char *name) { return action(QLatin1String(name)); };

    QMenu *file = menuBar()->addMenu(tr("&File", "@title:menu"));
    file->addActions({a("file_import_html"), a("file_import_browser"), a("file_export_html")});
    file->addSeparator();
    file->addAction(a("file_restore"));
    file->addSeparator();
#ifdef VEL_EDITOR_HAS_SYNC
    file->addActions({a("sync_now"), a("sync_account")});
    file->addSeparator();
#endif
    file->addAction(a("file_quit"));

    QMenu *edit = menuBar()->addMenu(tr("&Edit", "@title:menu"));
    edit->addActions({a("edit_undo"), a("edit_redo")});
    edit->addSeparator();
    edit->addActions({a("edit_cut"), a("edit_copy"), a("edit_paste"), a("edit_delete")});
    edit->addSeparator();
    edit->addActions({a("edit_rename"), a("edit_keywords")});
    QMenu *sort = edit->addMenu(VelBookmarkIcons::icon(QStringLiteral("view-sort-ascending")), tr("&Sort Folder", "@title:menu"));
    sort->setObjectName(QStringLiteral("sort_menu"));
    sort->addActions({a("sort_by_name"), a("sort_by_address"), a("sort_by_added"), a("sort_by_last_visit"), a("sort_by_visits")});
    edit->addSeparator();
    edit->addActions({a("edit_find"), a("edit_find_duplicates")});

    QMenu *insert = menuBar()->addMenu(tr("&Insert", "@title:menu"));
    insert->addActions({a("new_bookmark"), a("new_folder"), a("new_separator")});

    QToolBar *tools = addToolBar(tr("Main Toolbar", "@title:window"));
    tools->setObjectName(QStringLiteral("main_toolbar"));
    tools->addActions({a("new_bookmark"), a("new_folder"), a("new_separator")});
    tools->addSeparator();
    tools->addActions({a("edit_delete"), a("edit_undo"), a("edit_redo")});
    tools->addSeparator();
    tools->addWidget(m_filterEdit);
}

// Brings the actions in line with the selection, the current row, the clipboard and whether the
// file can be written. It runs on each change of the first three; the last is settled when the
// window opens, as far as this window is concerned.
void VelEditorWindow::updateActions()
{
    const bool hasSelection = m_view->selectionModel()->hasSelection();
    const bool writable = !m_document->isReadOnly();
    action(QStringLiteral("edit_copy"))->setEnabled(hasSelection);
    for (const char *name : {"edit_cut", "edit_delete"})
        action(QLatin1String(name))->setEnabled(hasSelection && writable);
    for (const char *name : {"new_bookmark", "new_folder", "new_separator", "sort_by_name", "sort_by_address", "sort_by_added",
                             "sort_by_last_visit", "sort_by_visits", "file_import_html", "file_restore"})
        action(QLatin1String(name))->setEnabled(writable);
    const QModelIndex current = m_view->currentIndex();
    // Judged by the name column, even if another cell is current, because renameCurrent() falls
    // back on the name when the current cell cannot be edited.
    action(QStringLiteral("edit_rename"))->setEnabled(current.isValid()
                                                       && (m_proxy->flags(current.siblingAtColumn(0)) & Qt::ItemIsEditable));
    // With no current row this looks up the invalid index, which is the root folder, and isGroup()
    // then turns it down.
    const VelBookmark item = m_document->model()->bookmark(m_proxy->mapToSource(current.siblingAtColumn(0)));
    action(QStringLiteral("edit_keywords"))->setEnabled(writable && !item.isNull() && !item.isGroup() && !item.isSeparator());
    // The clipboard may hold no data at all, so the pointer is tested before it is decoded.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    action(QStringLiteral("edit_paste"))->setEnabled(writable && data && VelBookmark::List::canDecode(data));
}

// Opens the folders that the file stores as open, folded parents or not.
void VelEditorWindow::expandStored(const QModelIndex &sourceParent)
{
    // Walks the source model and not the proxy, so that the whole tree is visited.
    const VelBookmarkModel *model = m_document->model();
    const int rows = model->rowCount(sourceParent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, sourceParent);
        if (model->flags(index) & Qt::ItemNeverHasChildren)
            continue;
        if (index.data(VelBookmarkModel::IsOpenRole).toBool())
            m_view->setExpanded(m_proxy->mapFromSource(index), true);
        // Goes on below a closed folder as well: if A is stored closed and holds B stored open, B
        // is marked expanded now and shows so as soon as A is opened.
        expandStored(index);
    }
}

// Collects the addresses of the open folders from the top down, a parent before its children.
// Unlike expandStored(), it does not look inside a closed folder, so one left open in there is not
// recorded.
void VelEditorWindow::collectExpanded(const QModelIndex &parent, QStringList &addresses) const
{
    const int rows = m_proxy->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_proxy->index(row, 0, parent);
        if ((m_proxy->flags(index) & Qt::ItemNeverHasChildren) || !m_view->isExpanded(index))
            continue;
        addresses.append(index.data(VelBookmarkModel::AddressRole).toString());
        collectExpanded(index, addresses);
    }
}

QStringList VelEditorWindow::expandedAddresses() const
{
    QStringList addresses;
    collectExpanded(QModelIndex(), addresses);
    return addresses;
}

QString VelEditorWindow::currentAddress() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.data(VelBookmarkModel::AddressRole).toString() : QString();
}

QStringList VelEditorWindow::selectedAddresses() const
{
    QStringList addresses;
    const VelBookmark::List items = selectedItems();
    // The addresses come from the source model, so they hold whatever filter is set.
    for (const VelBookmark &item : items)
        addresses.append(m_document->model()->indexForBookmark(item).data(VelBookmarkModel::AddressRole).toString());
    return addresses;
}

// Keeps addresses instead of indexes, because a model reset makes every index invalid, persistent
// ones included. It has to be taken while the view still shows the old rows.
VelEditorWindow::ViewState VelEditorWindow::viewState() const
{
    ViewState state;
    state.expanded = expandedAddresses();
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows)
        state.selected.append(row.data(VelBookmarkModel::AddressRole).toString());
    state.current = currentAddress();
    return state;
}

// Puts back what viewState() recorded. An address that no longer exists, or is filtered out, maps
// to an invalid index and is passed over. With withSelection false the folders alone are opened
// and the user's present selection stays.
void VelEditorWindow::restoreViewState(const ViewState &state, bool withSelection)
{
    const VelBookmarkModel *model = m_document->model();
    const auto shown = [&](const QString &address) { return m_proxy->mapFromSource(model->indexForAddress(address)); };
    for (const QString &address : state.expanded) {
        const QModelIndex index = shown(address);
        if (index.isValid())
            m_view->setExpanded(index, true);
    }
    if (!withSelection)
        return;
    QItemSelection selection;
    for (const QString &address : state.selected) {
        const QModelIndex index = shown(address);
        if (index.isValid())
            selection.select(index, index);
    }
    QItemSelectionModel *selectionModel = m_view->selectionModel();
    const QModelIndex current = state.current.isEmpty() ? QModelIndex() : shown(state.current);
    // Made current without touching the selection, because the recorded rows are selected together
    // right after; the usual way would first select this row alone.
    if (current.isValid())
        selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    // The recorded indexes are of one column; the Rows flag widens them to whole rows, which
    // selectedRows() relies on later.
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Shows the item at an address: clears a filter that hides it, opens the folders above it, selects
// it and scrolls to it. An unknown address gives false and leaves the view as it was.
bool VelEditorWindow::selectAddress(const QString &address)
{
    const QModelIndex source = m_document->model()->indexForAddress(address);
    if (!source.isValid())
        return false;
    // The item exists in the document but has no row in the view, so the filter must be what hides
    // it.
    if (!m_proxy->mapFromSource(source).isValid())
        setFilterText(QString());
    // Mapped anew, since the row may have appeared just now, when the filter was cleared.
    const QModelIndex index = m_proxy->mapFromSource(source);
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        m_view->expand(parent);
    // A folder opened in the editor from a host is wanted open.
    if (!(m_proxy->flags(index) & Qt::ItemNeverHasChildren))
        m_view->expand(index);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return true;
}

VelBookmark::List VelEditorWindow::selectedItems() const
{
    // selectedRows() gives one index per selected row, so an item does not come up once for each
    // column. The document turns the source indexes into bookmarks.
    QModelIndexList sources;
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows)
        sources.append(m_proxy->mapToSource(row));
    return m_document->itemsAt(sources);
}

// Into a selected folder, open or not, at its front (where new items go in
// an open one), as users of other bookmark managers expect; otherwise where
// new items go.
std::pair<VelBookmarkGroup, VelBookmark> VelEditorWindow::pastePlace() const
{
    const QModelIndex current = m_view->currentIndex().siblingAtColumn(0);
    // The current row can be unselected, for example after a Ctrl click on it; then it does not
    // count as a chosen folder.
    if (current.isValid() && m_view->selectionModel()->isRowSelected(current.row(), current.parent())) {
        const VelBookmark item = m_document->model()->bookmark(m_proxy->mapToSource(current));
        // The null bookmark means before the first item. A closed folder takes the pasted items in
        // here, whereas insertionPlace() would put them after it.
        if (item.isGroup())
            return {item.toGroup(), VelBookmark()};
    }
    return insertionPlace();
}

// Inside an open folder at its front, otherwise after the current item; at
// the end of the tree when there is none.
std::pair<VelBookmarkGroup, VelBookmark> VelEditorWindow::insertionPlace() const
{
    const VelBookmarkModel *model = m_document->model();
    const QModelIndex current = m_view->currentIndex().siblingAtColumn(0);
    // With no current row the target is the root, after its last item: for three top-level rows
    // that is the one at row 2. In an empty tree the null bookmark means the front, which is the
    // same place.
    if (!current.isValid()) {
        const int rows = model->rowCount();
        return {model->bookmark(QModelIndex()).toGroup(),
                rows > 0 ? model->bookmark(model->index(rows - 1, 0)) : VelBookmark()};
    }
    const VelBookmark item = model->bookmark(m_proxy->mapToSource(current));
    // An open folder gets the item at its front, in sight right below the folder's row. A closed
    // folder is treated like a bookmark: the item goes after it, since inside it would not be
    // seen.
    if (item.isGroup() && m_view->isExpanded(current))
        return {item.toGroup(), VelBookmark()};
    return {item.parentGroup(), item};
}

// Selects the given items, makes the first one that has a row current and scrolls to it; items
// without a row are passed over. The folders above that first one alone are opened, which is
// enough because callers hand in items of a single folder.
void VelEditorWindow::showItems(const VelBookmark::List &items, bool edit)
{
    if (items.isEmpty())
        return;
    QItemSelection selection;
    QModelIndex first;
    for (const VelBookmark &item : items) {
        const QModelIndex index = m_proxy->mapFromSource(m_document->model()->indexForBookmark(item));
        if (!index.isValid())
            continue;
        if (!first.isValid())
            first = index;
        selection.select(index, index);
    }
    if (!first.isValid())
        return;
    for (QModelIndex parent = first.parent(); parent.isValid(); parent = parent.parent())
        m_view->expand(parent);
    // The current row is set without changing the selection, so that the next call can select all
    // the items at once.
    m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(first);
    // Last, because the editor needs its row opened, current and in sight.
    if (edit)
        m_view->edit(first);
}

void VelEditorWindow::newBookmark()
{
    // The place is taken where the user sees it; the new item must be seen.
    const auto [folder, after] = insertionPlace();
    setFilterText(QString());
    const VelBookmark item = m_document->createBookmark(folder, after);
    // Until finishNewItem() or abandonNewItem(), typing the name and the location counts as part
    // of making the bookmark, not as edits of their own.
    m_document->beginNaming(item);
    // Its name is edited first, then its location is asked for.
    m_newBookmark = m_proxy->mapFromSource(m_document->model()->indexForBookmark(item));
    // Called after m_newBookmark is set: this opens the editor, and editorClosed() uses that index
    // to tell a new bookmark from any other edit.
    showItems(listOf(item), true);
}

void VelEditorWindow::newFolder()
{
    // The place is taken where the user sees it; the new item must be seen.
    const auto [folder, after] = insertionPlace();
    setFilterText(QString());
    const VelBookmarkGroup item = m_document->createFolder(folder, after);
    // m_newBookmark is not set for a folder, so editorClosed() ends the creation after the name
    // and asks for no location.
    m_document->beginNaming(item);
    showItems(listOf(item), true);
}

void VelEditorWindow::newSeparator()
{
    // The place is taken where the user sees it; the new item must be seen.
    const auto [folder, after] = insertionPlace();
    setFilterText(QString());
    // A separator has no name to type, so no editor is opened and no naming is begun.
    showItems(listOf(m_document->createSeparator(folder, after)), false);
}

// Asks before a deletion and names the item if it is a single one. The list must not be empty: it
// would be announced as zero items.
bool VelEditorWindow::confirmDeletion(const VelBookmark::List &items)
{
    QString title;
    QString question;
    if (items.size() == 1) {
        const VelBookmark &item = items.constFirst();
        if (item.isGroup()) {
            title = tr("Bookmark Folder Deletion", "@title:window");
            question = tr("Are you sure you wish to remove the bookmark folder\n\"%1\"?").arg(VelBookmarkTitle::text(item));
        } else {
            title = tr("Bookmark Deletion", "@title:window");
            question = tr("Are you sure you wish to remove the bookmark\n\"%1\"?").arg(VelBookmarkTitle::text(item));
        }
    } else {
        title = tr("Bookmark Deletion", "@title:window");
        question = tr("Are you sure you wish to remove the %n selected items?", nullptr, int(items.size()));
    }
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::Cancel, this);
    // Titles are the user's text, never markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

// Four bookmarks go without a question, five bring one up. A single folder brings one up if it has
// something in it, while an empty folder does not.
bool VelEditorWindow::needsConfirmation(const VelBookmark::List &items)
{
    // Fewer can be undone at a glance; more are likely a slip of the selection.
    constexpr qsizetype manyItems = 5;
    if (items.size() >= manyItems)
        return true;
    return std::any_of(items.cbegin(), items.cend(),
                       [](const VelBookmark &item) { return item.isGroup() && !item.toGroup().first().isNull(); });
}

void VelEditorWindow::deleteSelection()
{
    const VelBookmark::List items = selectedItems();
    // The tests run from left to right, so the question appears just for a selection that exists
    // and needs one.
    if (items.isEmpty() || (needsConfirmation(items) && !confirmDeletion(items)))
        return;
    removeAndSelectNext(items, tr("Delete", "@action:undo"));
}

void VelEditorWindow::cutSelection()
{
    const VelBookmark::List items = selectedItems();
    if (items.isEmpty())
        return;
    // Copied before the removal, while the items are still in the tree. Cutting asks no question,
    // since the clipboard holds what is taken away.
    copySelection();
    removeAndSelectNext(items, tr("Cut", "@action:undo"));
}

// Removes the items and selects a neighbour. From rows A, B, C, D with B and C removed, row 1 is
// then D; with D removed, row 3 is beyond the end and is brought back to 2, which is C. If the
// folder is left empty, the folder itself is selected. The list must not be empty, as its first
// item is looked at.
bool VelEditorWindow::removeAndSelectNext(const VelBookmark::List &items, const QString &undoText)
{
    // The row that comes next takes the place of the first one removed, and
    // is selected, so that the next command acts on it.
    const QModelIndex first = m_proxy->mapFromSource(m_document->model()->indexForBookmark(items.constFirst()));
    // Kept as a persistent index, because the removal may shift the folder's own row.
    const QPersistentModelIndex parent = first.parent();
    // Taken before the removal, as the first item has no row afterwards.
    const int row = first.row();
    if (!m_document->removeItems(items, undoText))
        return false;
    const int rows = m_proxy->rowCount(parent);
    const QModelIndex next = rows > 0 ? m_proxy->index(qMin(row, rows - 1), 0, parent) : QModelIndex(parent);
    if (next.isValid()) {
        m_view->selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(next);
    }
    return true;
}

void VelEditorWindow::copySelection()
{
    const VelBookmark::List items = selectedItems();
    if (items.isEmpty())
        return;
    // The clipboard takes ownership of this object, so it is not deleted here. With nothing
    // selected the return above leaves the clipboard's content as it is.
    auto *data = new QMimeData;
    items.populateMimeData(data);
    QGuiApplication::clipboard()->setMimeData(data);
}

void VelEditorWindow::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // The action may have been enabled for other data, so the clipboard is looked at again at the
    // moment of pasting.
    if (!data || !VelBookmark::List::canDecode(data))
        return;
    const auto [folder, after] = pastePlace();
    // The new items come back from the document and are selected, ready for the next command.
    showItems(m_document->insertMimeData(data, folder, after, tr("Paste", "@action:undo")), false);
}

// The current column, the name when that one cannot be edited.
void VelEditorWindow::renameCurrent()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    m_view->edit((m_proxy->flags(current) & Qt::ItemIsEditable) ? current
                                                                 : current.siblingAtColumn(VelBookmarkModel::NameColumn));
}

void VelEditorWindow::activated(const QModelIndex &index)
{
    const VelBookmark item = m_document->model()->bookmark(m_proxy->mapToSource(index));
    if (item.isNull() || item.isGroup())
        return;
    // A double click in any column edits the name; a folder is left to the view, which opens or
    // closes it.
    const QModelIndex name = index.siblingAtColumn(VelBookmarkModel::NameColumn);
    if (m_proxy->flags(name) & Qt::ItemIsEditable)
        m_view->edit(name);
}

// Runs when any inline editor closes and leads a new bookmark through its two steps. m_newBookmark
// is set by newBookmark(): when the name editor closes, the location editor is opened in the next
// event-loop turn; when that closes, the bookmark is kept or given up. An edit of any other item,
// or of a new folder's name, ends in the first branch.
void VelEditorWindow::editorClosed(QWidget *, QAbstractItemDelegate::EndEditHint hint)
{
    if (!m_newBookmark.isValid()) {
        // A new folder's name, or any other edit: what follows is a step of its own.
        m_document->finishNewItem();
        return;
    }
    const QModelIndex current = m_view->currentIndex();
    if (current.siblingAtColumn(0) != QModelIndex(m_newBookmark)) {
        m_document->finishNewItem();
        return;
    }
    if (current.column() == VelBookmarkModel::NameColumn) {
        // After the name, the location; the view takes a new editor once this one is gone.
        const QPersistentModelIndex location = m_newBookmark.sibling(m_newBookmark.row(), VelBookmarkModel::LocationColumn);
        QTimer::singleShot(0, this, [this, location]() {
            // A turn of the event loop has passed, and the row may have been removed in it.
            if (location.isValid()) {
                m_view->setCurrentIndex(location);
                m_view->edit(location);
            }
            // If no editor opened, this function would not be called again for the location, and
            // the creation would stay unfinished; so it is ended here.
            if (!location.isValid() || !m_view->indexWidget(location)) {
                m_newBookmark = QPersistentModelIndex();
                m_document->finishNewItem();
            }
        });
        return;
    }
    // Fetched while the index is still set; the next line clears it, so that later edits of this
    // bookmark are ordinary ones.
    const VelBookmark item = m_document->model()->bookmark(m_proxy->mapToSource(m_newBookmark));
    m_newBookmark = QPersistentModelIndex();
    // Escape at the location: the user gave the new bookmark up.
    if (hint == QAbstractItemDelegate::RevertModelCache && item.url().isEmpty() && m_document->abandonNewItem(item))
        return;
    // Reached when a location was given, when it was left empty without Escape, or when the
    // document did not take the item back. In these cases the bookmark stays, and an empty
    // location is pointed out.
    m_document->finishNewItem();
    if (!item.isNull() && item.url().isEmpty())
        statusBar()->showMessage(tr("\"%1\" has no location yet: it opens nothing until it has one.", "@info:status")
                                     .arg(item.fullText()));
}

// Escape in a filter field with text clears the filter at once and moves the focus to the tree.
// Returning true keeps the key from going any further; in an empty field Escape is handled as
// usual.
bool VelEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filterEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_filterEdit->text().isEmpty()) {
        setFilterText(QString());
        m_view->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void VelEditorWindow::sortFolder()
{
    sortCurrentFolder(VelBookmarkSorter::ByName);
}

// Sorts the current folder, or the folder that holds the current bookmark; with no current row
// that is the root. The status bar then names the folder and the order.
void VelEditorWindow::sortCurrentFolder(VelBookmarkSorter::Key key)
{
    const VelBookmarkModel *model = m_document->model();
    const QModelIndex current = m_view->currentIndex();
    // An invalid index gives the root folder here, which is why the step to the parent is taken
    // for a valid index alone.
    VelBookmark item = model->bookmark(m_proxy->mapToSource(current));
    if (current.isValid() && !item.isGroup())
        item = item.parentGroup();
    // The way people read lists: recent and frequent first, names and addresses from A.
    const bool newestFirst = key == VelBookmarkSorter::ByLastVisit || key == VelBookmarkSorter::ByVisitCount;
    // If the document did not sort, nothing is announced.
    if (!m_document->sortFolder(item.toGroup(), key, newestFirst ? Qt::DescendingOrder : Qt::AscendingOrder))
        return;
    // The root has no title of its own to name in the message.
    const QString name = item.hasParent() ? item.text() : tr("Bookmarks", "@item the root folder");
    QString message;
    switch (key) {
    case VelBookmarkSorter::ByName:
        message = tr("Sorted \"%1\" by name.", "@info:status");
        break;
    case VelBookmarkSorter::ByAddress:
        message = tr("Sorted \"%1\" by address.", "@info:status");
        break;
    case VelBookmarkSorter::ByDateAdded:
        message = tr("Sorted \"%1\" by the date added, oldest first.", "@info:status");
        break;
    case VelBookmarkSorter::ByLastVisit:
        message = tr("Sorted \"%1\" by the last visit, most recent first.", "@info:status");
        break;
    case VelBookmarkSorter::ByVisitCount:
        message = tr("Sorted \"%1\" by visits, most visited first.", "@info:status");
        break;
    }
    statusBar()->showMessage(message.arg(name));
}

void VelEditorWindow::editKeywords()
{
    const QModelIndex current = m_view->currentIndex();
    const VelBookmark item = m_document->model()->bookmark(m_proxy->mapToSource(current.siblingAtColumn(0)));
    // The same conditions as in updateActions(): a keyword and tags are for bookmarks alone.
    if (item.isNull() || item.isGroup() || item.isSeparator())
        return;
    VelEditorKeywordsDialog dialog(item.fullText(), item.keyword(), item.tags(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_document->setKeywordAndTags(item, dialog.keyword(), dialog.tags());
}

void VelEditorWindow::findDuplicates()
{
    VelEditorDuplicatesDialog dialog(m_document, this);
    dialog.exec();
}

void VelEditorWindow::restoreBackup()
{
    VelEditorRestoreDialog dialog(m_document->manager()->path(), this);
    // The path can be empty even after the dialog was accepted, if the chosen backup proved to be
    // damaged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedBackup().isEmpty())
        return;
    QString error;
    // The document may decline without an error text; then nothing is shown.
    if (m_document->restoreBackup(dialog.selectedBackup(), &error))
        statusBar()->showMessage(tr("Restored the backup; Undo takes it back.", "@info:status"));
    else if (!error.isEmpty())
        QMessageBox::warning(this, tr("Restore Backup", "@title:window"), error);
}

namespace
{
// Outside the class, so tr() is called through it to keep the texts in the window's translation
// context. The two semicolons are how a Qt file dialog separates its filters.
QString htmlFilters()
{
    return VelEditorWindow::tr("Browser bookmark files (*.html *.htm)", "@item:inlistbox") + QLatin1String(";;")
        + VelEditorWindow::tr("All files (*)", "@item:inlistbox");
}

// The texts come from files and folder titles: never markup.
void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

void VelEditorWindow::importBookmarks()
{
    const QString title = tr("Import Bookmarks", "@title:window");
    // The folder used last is shared by import and export and lasts as long as the window; the
    // first dialog starts in the home folder.
    if (m_transferFolder.isEmpty())
        m_transferFolder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QFileDialog dialog(this, title, m_transferFolder, htmlFilters());
    dialog.setObjectName(QStringLiteral("import_html_dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    m_transferFolder = QFileInfo(file).absolutePath();

    QMessageBox question(QMessageBox::Question, title,
                         tr("Import the bookmarks of \"%1\" into a new folder at the end of the tree?")
                             .arg(QFileInfo(file).fileName()),
                         QMessageBox::Cancel, this);
    question.setTextFormat(Qt::PlainText);
    QPushButton *import = question.addButton(tr("&Import", "@action:button"), QMessageBox::AcceptRole);
    question.setDefaultButton(import);
    // The message box becomes the owner through setCheckBox(), and it lives to the end of this
    // function, so the state can still be read after exec().
    auto *skip = new QCheckBox(tr("&Leave out bookmarks whose location is already in the collection", "@option:check"));
    skip->setChecked(m_skipDuplicates);
    question.setCheckBox(skip);
    question.exec();
    // Cancel, Escape and closing the box end here, before the choice about duplicates is stored.
    if (question.clickedButton() != import)
        return;
    // Remembered for the next import, from a file or from a browser.
    m_skipDuplicates = skip->isChecked();

    VelHtmlBookmarkImporter importer;
    importer.setSkipDuplicates(m_skipDuplicates);
    // The new folder must be seen.
    setFilterText(QString());
    const VelBookmarkGroup folder = m_document->importHtml(file, importer);
    // A null folder has two meanings, told apart by the report: if the file was read completely
    // there was nothing to import, otherwise the import failed. The second case is handled below.
    if (folder.isNull() && importer.report().complete) {
        const QStringList nothing = VelEditorBrowserTransfer::nothingImported(file, importer.report());
        statusBar()->showMessage(nothing.constFirst());
        tell(this, QMessageBox::Information, title, nothing.join(QLatin1Char('\n')));
        return;
    }
    if (folder.isNull()) {
        tell(this, QMessageBox::Critical, title,
             tr("The bookmarks could not be imported.", "@info") + QLatin1Char('\n') + importer.errorString());
        return;
    }
    showItems(listOf(folder), false);
    QStringList summary = VelEditorHtmlTransfer::importSummary(file, folder, importer.report());
    // The first line is the summary in one sentence and goes to the status bar; the box shows all
    // of the lines.
    statusBar()->showMessage(summary.constFirst());
    const bool complete = importer.report().complete;
    // An import can bring in a folder and still be incomplete. The explanation is put second, so
    // lines a, b become a, explanation, b, and the box turns into a warning.
    if (!complete)
        summary.insert(1, VelEditorHtmlTransfer::incompleteImport(importer));
    tell(this, complete ? QMessageBox::Information : QMessageBox::Warning, title, summary.join(QLatin1Char('\n')));
}

void VelEditorWindow::importFromBrowser()
{
    const QString title = tr("Import from Browser", "@title:window");
    VelEditorBrowserImportDialog dialog(VelBrowserProfiles().profiles(), m_skipDuplicates, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const VelBrowserProfiles::Profile profile = dialog.selectedProfile();
    const std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::create(profile.format);
    // There is no importer for this profile's format.
    if (!importer)
        return;
    // Stored as soon as the dialog is accepted, so the choice is kept even if the import then
    // fails.
    m_skipDuplicates = dialog.skipDuplicates();
    importer->setSkipDuplicates(m_skipDuplicates);
    // The new folder must be seen.
    setFilterText(QString());
    const VelBookmarkGroup folder = m_document->importBrowser(profile.storeFile, *importer, profile.displayName);
    // The same sentences as the command line's.
    if (folder.isNull() && !importer->errorString().isEmpty()) {
        tell(this, QMessageBox::Critical, title, importer->errorString());
        return;
    }
    // No folder and no error: the profile was read, but gave nothing to add.
    if (folder.isNull()) {
        const QStringList nothing = VelEditorBrowserTransfer::nothingImported(profile.displayName, importer->report());
        statusBar()->showMessage(nothing.constFirst());
        tell(this, QMessageBox::Information, title, nothing.join(QLatin1Char('\n')));
        return;
    }
    showItems(listOf(folder), false);
    const QStringList summary = VelEditorBrowserTransfer::importSummary(profile.displayName, folder, importer->report());
    statusBar()->showMessage(summary.constFirst());
    tell(this, QMessageBox::Information, title, summary.join(QLatin1Char('\n')));
}

void VelEditorWindow::exportBookmarks()
{
    const QString title = tr("Export Bookmarks", "@title:window");
    if (m_transferFolder.isEmpty())
        m_transferFolder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QFileDialog dialog(this, title, m_transferFolder, htmlFilters());
    dialog.setObjectName(QStringLiteral("export_html_dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the user types a name without an extension: "links" is saved as "links.html".
    dialog.setDefaultSuffix(QStringLiteral("html"));
    dialog.selectFile(QStringLiteral("bookmarks.html"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    m_transferFolder = QFileInfo(file).absolutePath();

    VelHtmlBookmarkExporter exporter;
    // Exports from the root of the document, so a filter in the window does not shorten the file.
    if (!exporter.exportFile(m_document->manager()->root(), file)) {
        tell(this, QMessageBox::Critical, title,
             tr("The bookmarks could not be exported.", "@info") + QLatin1Char('\n') + exporter.errorString());
        return;
    }
    const QStringList summary = VelEditorHtmlTransfer::exportSummary(file, exporter.report());
    statusBar()->showMessage(summary.constFirst());
    tell(this, QMessageBox::Information, title, summary.join(QLatin1Char('\n')));
}

// Sets the filter at once, without the timer's delay, so a caller can look up rows right after it.
// Commands that must show an item call it with an empty text.
void VelEditorWindow::setFilterText(const QString &text)
{
    // A timer still running from the last keystroke would otherwise filter once more later.
    m_filterTimer->stop();
    if (m_filterEdit->text() != text) {
        // Keeps textChanged from starting the timer again for a text that is applied right here.
        const QSignalBlocker blocker(m_filterEdit);
        m_filterEdit->setText(text);
    }
    applyFilter(text);
}

// Filters the tree and takes care of which folders are open: all of them while a filter is set,
// the earlier ones again once it is cleared.
void VelEditorWindow::applyFilter(const QString &text)
{
    const QString previous = m_proxy->filterText();
    if (text == previous)
        return;
    // Recorded just on the step from no filter to one. Going from "a" to "ab" must not record
    // anything, because by then every folder is open on account of the filter.
    if (previous.isEmpty())
        m_beforeFilter = viewState();
    m_proxy->setFilterText(text);
    if (!text.isEmpty()) {
        // Matches deep in the tree are what the filter is for.
        m_view->expandAll();
        return;
    }
    // Undoes expandAll() before the recorded folders are opened again. The selection is not put
    // back: what the user picked among the matches stays.
    m_view->collapseAll();
    restoreViewState(m_beforeFilter, false);
    // The rows that come back can push the current one out of sight.
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        m_view->scrollTo(current);
}

void VelEditorWindow::showContextMenu(const QPoint &position)
{
    QMenu menu(this);
    for (const char *name : {"new_bookmark", "new_folder", "new_separator", "", "edit_cut", "edit_copy", "edit_paste",
                             "", "edit_rename", "edit_keywords", "edit_delete", "", "sort_by_name"}) {
        // An empty name in the list stands for a separator.
        if (*name)
            menu.addAction(action(QLatin1String(name)));
        else
            menu.addSeparator();
    }
    // The position arrives in the coordinates of the viewport, not of the view with its header.
    menu.exec(m_view->viewport()->mapToGlobal(position));
}

void VelEditorWindow::showStateMessage(const QString &message)
{
    // Too long for the bar at most widths: the whole text on hovering it.
    statusBar()->showMessage(message);
    statusBar()->setToolTip(message);
    // Kept so that the handler of editSaved can tell whether the bar still shows this message and
    // take it away after a later successful save.
    m_stateMessage = message;
}

// Shows the file name and the caption, with "[not saved]" after the name while edits are waiting
// to be written: "a.xbel [not saved] — Bookmark Editor". It runs on each change and each error of
// the manager, so the mark goes once a change is announced with nothing left to save.
void VelEditorWindow::updateTitle()
{
    if (m_document->isReadOnly())
        return;
    const QString name = m_document->manager()->hasUnsavedChanges()
        ? tr("%1 [not saved]", "@title:window file name of a file whose last changes could not be written").arg(m_fileName)
        : m_fileName;
    setWindowTitle(name + QStringLiteral(" \u2014 ") + m_caption);
}

void VelEditorWindow::showSaveError(const QString &message)
{
    showStateMessage(message);
    // Every later edit fails the same way: say it once, without blocking.
    if (m_saveErrorShown)
        return;
    m_saveErrorShown = true;
    // open() returns at once, so the box cannot be a local variable; it deletes itself when it is
    // closed.
    auto *box = new QMessageBox(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void VelEditorWindow::showNotice(const QString &message)
{
    showStateMessage(message);
    // The box of the previous notice is handed in, and the one returned is kept for the next call.
    m_noticeBox = VelNoticeBox::show(this, windowTitle(), message, m_noticeBox);
}

// Describes what the user sees, not what the file holds: hidden columns are not counted, "rows" is
// the number of top-level rows left by the filter, and "expanded" leaves out open folders inside
// closed ones.
QJsonObject VelEditorWindow::stateReport() const
{
    QJsonObject report;
    report.insert(QStringLiteral("title"), windowTitle());
    report.insert(QStringLiteral("file"), m_document->manager()->path());
    report.insert(QStringLiteral("current"), currentAddress());
    int shownColumns = 0;
    for (int column = 0; column < m_proxy->columnCount(); ++column)
        shownColumns += m_view->isColumnHidden(column) ? 0 : 1;
    report.insert(QStringLiteral("columns"), shownColumns);
    report.insert(QStringLiteral("rows"), m_proxy->rowCount());
    report.insert(QStringLiteral("expanded"), QJsonArray::fromStringList(expandedAddresses()));
    return report;
}
