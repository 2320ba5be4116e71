/*
 * Builds a browser-like window on a session that supplies the bookmark manager, the search and,
 * when built in, the sync. Typed addresses, chosen completions and menu commands lead to
 * openPage() or newTab(). Each page reports back through pageChanged, which refreshes its tab,
 * hands its site icon to the manager and, for the current page, updates the address line and
 * window title. The manager's changed and error signals set two short-lived flags, from which
 * confirmAdded() decides whether an add command really added something, and drive the notice about
 * unsaved edits.
 */
#include "veldemowindow.h"

#include "veldemoowner.h"
#include "veldemopage.h"
#include "veldemosession.h"
#include "veldemositeicons.h"

#include <VelBookmarks/velbookmarkgroup.h>
#include <VelBookmarks/velbookmarkmanager.h>
#ifdef VEL_DEMO_HAS_SYNC
#include <VelBookmarks/velbookmarksync.h>
#endif
#include <VelBookmarks/velbookmarkmenu.h>
#include <VelBookmarks/velbookmarksearch.h>
#include <VelBookmarks/velbookmarktitle.h>
#include <VelBookmarks/velbookmarktoolbar.h>

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

VelDemoWindow::VelDemoWindow(VelDemoSession *session, const QUrl &url, const QString &title)
    : m_session(session)
    , m_owner(std::make_unique<VelDemoOwner>(this))
{
    // The tab signals are connected while there is no tab yet, so adding the first one already
    // calls updateFromCurrentPage().
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &VelDemoWindow::updateFromCurrentPage);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &VelDemoWindow::closeTab);

    auto *navigation = addToolBar(tr("Navigation"));
    navigation->setObjectName(QStringLiteral("navigation"));
    navigation->setMovable(false);
    m_address = new QLineEdit(navigation);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setClearButtonEnabled(true);
    m_address->setPlaceholderText(tr("Type an address and press Enter"));
    navigation->addWidget(m_address);
    connect(m_address, &QLineEdit::returnPressed, this, &VelDemoWindow::openAddress);
    // The rows are the search's, best first: the completer shows them as they are.
    m_completions = new QStandardItemModel(this);
    // The completer is tied to the line with setWidget(), not QLineEdit::setCompleter(). The line
    // edit therefore neither filters the rows nor takes over a chosen row's text:
    // completeAddress() fills and opens the popup, and the activated handler below opens the page.
    m_completer = new QCompleter(m_completions, this);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setWidget(m_address);
    connect(m_address, &QLineEdit::textEdited, this, &VelDemoWindow::completeAddress);
    // activated is overloaded for text and index, hence qOverload. The index gives access to the
    // URL and title that completeAddress() stored under Qt::UserRole and Qt::UserRole + 1.
    connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this, [this](const QModelIndex &index) {
        const QUrl chosen = index.data(Qt::UserRole).toUrl();
        if (chosen.isValid())
            openPage(chosen, index.data(Qt::UserRole + 1).toString(), Target::CurrentTab);
    });

    // Puts the bookmarks toolbar on a row of its own below the address line.
    addToolBarBreak();
    m_bookmarksToolBar = addToolBar(tr("Bookmarks Toolbar"));
    m_bookmarksToolBar->setObjectName(QStringLiteral("bookmarks_toolbar"));
    m_bookmarksToolBar->setMovable(false);
    m_bookmarksToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Shows the toolbar folder and rebuilds after the manager's changes of it.
    m_bookmarkToolBar = std::make_unique<VelBookmarkToolBar>(m_session->manager(), m_owner.get(), m_bookmarksToolBar);

    createMenus();
    // Comes after the widgets are made: the first tab emits currentChanged as it is added, and
    // updateFromCurrentPage() then writes to m_address.
    newTab(url, title);
    resize(900, 640);
}

// Defaulted here and not in the header, where the types held by the unique_ptr members are only
// declared. Members go in reverse order of declaration, so the toolbar and menu drivers are
// deleted before the owner they were given, and the child widgets follow with the base class.
VelDemoWindow::~VelDemoWindow() = default;

QUrl VelDemoWindow::startPage()
{
    return VelDemoPage::welcomePage();
}

void VelDemoWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *action = file->addAction(tr("New &Tab"), this, [this] { newTab(startPage()); });
    action->setShortcut(QKeySequence::AddTab);
    action = file->addAction(tr("&New Window"), this, [this] { openPage(startPage(), QString(), Target::NewWindow); });
    action->setShortcut(QKeySequence::New);
    action = file->addAction(tr("&Close Tab"), this, [this] { closeTab(m_tabs->currentIndex()); });
    action->setShortcut(QKeySequence::Close);
    file->addSeparator();
    action = file->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows);
    action->setShortcut(QKeySequence::Quit);

    // The root menu lists the commands, then the whole tree, and rebuilds
    // itself after the manager's changes when it is next opened.
    m_bookmarksMenu = menuBar()->addMenu(tr("&Bookmarks"));
    m_bookmarksMenu->setObjectName(QStringLiteral("bookmarks"));
    m_bookmarkMenu = std::make_unique<VelBookmarkMenu>(m_session->manager(), m_owner.get(), m_bookmarksMenu);
    // A browser: the editor may offer to open bookmarks here.
    m_bookmarkMenu->setBrowserMode(true);

    // The add commands say what they added and where: the root's (also from
    // its shortcut) and those of the folder menus, whose choice reaches the
    // root menu after the command has run.
    connect(m_session->manager(), &VelBookmarkManager::changed, this, [this] {
        // The zero timer fires when control is back in the event loop. The flag thus stays true
        // for handlers that run later in the same call chain, such as confirmAdded(), and is false
        // again for the next command.
        m_justChanged = true;
        QTimer::singleShot(0, this, [this] { m_justChanged = false; });
    });
    // A change the file did not take is not confirmed.
    connect(m_session->manager(), &VelBookmarkManager::error, this, [this] {
        // Cleared in the same way as m_justChanged. Both flags are read only after the command has
        // run, so it does not matter which of the two signals came first.
        m_saveFailed = true;
        QTimer::singleShot(0, this, [this] { m_saveFailed = false; });
    });
    // Edits that are kept but not yet written stay in sight until a save takes them.
    m_unsavedNotice = new QLabel(tr("Not saved yet", "@info:status edits kept in memory that the file has not taken"), this);
    m_unsavedNotice->setObjectName(QStringLiteral("unsaved_notice"));
    m_unsavedNotice->setToolTip(tr("The last changes could not be written to the bookmark file. They are kept and "
                                   "saved as soon as the file can be written.",
                                   "@info:tooltip"));
    statusBar()->addPermanentWidget(m_unsavedNotice);
    // Called once directly because the manager belongs to the session and may already hold
    // unwritten edits when a further window opens. After that both signals call it, since either
    // can go with a different save state.
    const auto showSaveState = [this] { m_unsavedNotice->setVisible(m_session->manager()->hasUnsavedChanges()); };
    showSaveState();
    connect(m_session->manager(), &VelBookmarkManager::changed, this, showSaveState);
    connect(m_session->manager(), &VelBookmarkManager::error, this, showSaveState);
#ifdef VEL_DEMO_HAS_SYNC
    // The session may have no sync; m_syncState then stays null and the status bar shows no sync
    // label.
    if (VelBookmarkSync *sync = m_session->bookmarkSync()) {
        m_syncState = new QLabel(this);
        m_syncState->setObjectName(QStringLiteral("sync_state"));
        statusBar()->addPermanentWidget(m_syncState);
        const auto showSyncState = [this, sync] {
            switch (sync->state()) {
            case VelBookmarkSync::Idle:
                m_syncState->setText(tr("Synced", "@info:status"));
                break;
            case VelBookmarkSync::Syncing:
                m_syncState->setText(tr("Syncing…", "@info:status"));
                break;
            case VelBookmarkSync::Offline:
                m_syncState->setText(tr("Sync: offline", "@info:status"));
                break;
            case VelBookmarkSync::Error:
                m_syncState->setText(tr("Sync failed", "@info:status"));
                break;
            }
            // An error text takes precedence over the server's URL. RemoveUserInfo keeps a user
            // name or password in that URL out of the tool tip.
            m_syncState->setToolTip(sync->errorString().isEmpty() ? sync->url().toDisplayString(QUrl::RemoveUserInfo)
                                                                  : sync->errorString());
        };
        showSyncState();
        // The label is the context object, so the connection ends with it and a later state change
        // cannot reach a deleted label.
        connect(sync, &VelBookmarkSync::stateChanged, m_syncState, showSyncState);
    }
#endif
    // Slots run in the order in which they were connected. This one is connected after the menu
    // object was constructed, so it runs after any slot which that constructor connected to the
    // action.
    connect(m_bookmarkMenu->addBookmarkAction(), &QAction::triggered, this,
            [this] { confirmAdded(m_bookmarkMenu.get()); });
    // QMenu::triggered also reports actions chosen in submenus, so this one connection serves
    // every folder menu. The action's parent tells which VelBookmarkMenu it belongs to. The root's
    // own action is left out because the connection above handles it.
    connect(m_bookmarksMenu, &QMenu::triggered, this, [this](QAction *chosen) {
        const auto *menu = qobject_cast<const VelBookmarkMenu *>(chosen->parent());
        if (menu && menu != m_bookmarkMenu.get() && chosen == menu->addBookmarkAction()) {
            confirmAdded(menu);
        }
    });
}

// Finds the added bookmark by position: it takes the last item of the menu's folder, which relies
// on the add command appending at the end.
void VelDemoWindow::confirmAdded(const VelBookmarkMenu *menu)
{
    // Without a change nothing was added, as after a cancelled dialog, and the last item would be
    // an old bookmark.
    if (!m_justChanged || m_saveFailed) {
        return;
    }
    const VelBookmarkGroup folder = m_session->manager()->findByAddress(menu->parentAddress()).toGroup();
    VelBookmark added;
    // Walks to the end of the folder: with items A, B and C, added ends as C; in an empty folder
    // it stays null.
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        added = item;
    }
    if (added.isNull() || added.isGroup() || added.isSeparator()) {
        return;
    }
    // The root folder has no parent and gets a fixed name instead of its title.
    const QString where =
        folder.hasParent() ? VelBookmarkTitle::fullText(folder) : tr("Bookmarks", "@item the root folder");
    // Both texts go into one arg() call, which replaces the markers in a single pass. With chained
    // calls, a title containing "%2" would have the folder name put into it. The message
    // disappears after 8000 ms.
    statusBar()->showMessage(
        tr("Added \"%1\" to \"%2\".", "@info:status bookmark title, folder").arg(VelBookmarkTitle::fullText(added), where),
        8000);
}

VelDemoSession *VelDemoWindow::session() const
{
    return m_session;
}

VelDemoOwner *VelDemoWindow::owner() const
{
    return m_owner.get();
}

void VelDemoWindow::openPage(const QUrl &url, const QString &title, Target target)
{
    switch (target) {
    case Target::CurrentTab:
        // Falls back to a new tab when there is no current page to load into.
        if (VelDemoPage *page = currentPage()) {
            page->load(url, title);
        } else {
            newTab(url, title);
        }
        break;
    case Target::NewTab:
        newTab(url, title);
        break;
    case Target::NewWindow: {
        // The session makes the window; it has to be shown here because the constructor does not
        // do so.
        VelDemoWindow *window = m_session->newWindow(url, title);
        window->show();
        break;
    }
    }
}

// The order matters: the signal is connected and the tab added before load(), so a pageChanged
// sent during loading is received and finds the page's tab.
VelDemoPage *VelDemoWindow::newTab(const QUrl &url, const QString &title)
{
    auto *page = new VelDemoPage(m_tabs);
    connect(page, &VelDemoPage::pageChanged, this, [this, page] {
        // Looked up each time, since the tabs can be moved and closed and an index captured
        // earlier would go stale.
        const int index = m_tabs->indexOf(page);
        // A single "&" in a tab text marks a shortcut letter, so "Q&A" is passed as "Q&&A" to be
        // shown as written.
        m_tabs->setTabText(index, QString(page->title()).replace(QLatin1Char('&'), QLatin1String("&&")));
        m_tabs->setTabToolTip(index, page->url().toDisplayString());
        // A browser has the site's icon once the page is loaded.
        VelDemoSiteIcons::handIn(m_session->manager(), page->url());
        // A page in a background tab must not replace the address and title of the one in view.
        if (page == currentPage()) {
            updateFromCurrentPage();
        }
    });
    m_tabs->addTab(page, QString());
    page->load(url, title);
    m_tabs->setCurrentWidget(page);
    return page;
}

void VelDemoWindow::closeTab(int index)
{
    // widget() gives null for an index out of range, such as the -1 that currentIndex() returns
    // without tabs.
    QWidget *page = m_tabs->widget(index);
    if (!page) {
        return;
    }
    // The window is not left without a tab: closing the last one closes the window.
    if (m_tabs->count() == 1) {
        close();
        return;
    }
    // removeTab() takes the page out without deleting it. deleteLater() waits for the event loop,
    // so code of the page that is still running can finish.
    m_tabs->removeTab(index);
    page->deleteLater();
}

VelDemoPage *VelDemoWindow::currentPage() const
{
    return qobject_cast<VelDemoPage *>(m_tabs->currentWidget());
}

QList<VelDemoPage *> VelDemoWindow::pages() const
{
    QList<VelDemoPage *> result;
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (auto *page = qobject_cast<VelDemoPage *>(m_tabs->widget(i))) {
            result.append(page);
        }
    }
    return result;
}

QLineEdit *VelDemoWindow::addressLine() const
{
    return m_address;
}

QTabWidget *VelDemoWindow::tabWidget() const
{
    return m_tabs;
}

QMenu *VelDemoWindow::bookmarksMenu() const
{
    return m_bookmarksMenu;
}

VelBookmarkMenu *VelDemoWindow::bookmarkMenu() const
{
    return m_bookmarkMenu.get();
}

QToolBar *VelDemoWindow::bookmarksToolBar() const
{
    return m_bookmarksToolBar;
}

VelBookmarkToolBar *VelDemoWindow::bookmarkToolBar() const
{
    return m_bookmarkToolBar.get();
}

void VelDemoWindow::updateFromCurrentPage()
{
    const VelDemoPage *page = currentPage();
    if (!page) {
        return;
    }
    // setText() does not emit textEdited, so showing a page's address does not start a completion.
    m_address->setText(page->url().toDisplayString());
    setWindowTitle(page->title());
}

void VelDemoWindow::openAddress()
{
    m_completer->popup()->hide();
    const QString text = m_address->text().trimmed();
    // A bookmark's keyword, with the words of its search after it, goes first.
    const QUrl keyword = m_session->search()->resolveKeyword(text);
    // fromUserInput() completes what was typed, for example by adding a missing scheme. If the
    // result is still invalid, nothing is opened and the text stays in the line.
    const QUrl url = keyword.isValid() ? keyword : QUrl::fromUserInput(text);
    if (url.isValid()) {
        openPage(url, QString(), Target::CurrentTab);
    }
}

// Runs after each edit by the user and rebuilds all the rows from a new search.
void VelDemoWindow::completeAddress(const QString &text)
{
    m_completions->clear();
    for (const VelBookmark &bookmark : m_session->search()->search(text, 8)) {
        const QUrl url = bookmark.url();
        const QString title = VelBookmarkTitle::fullText(bookmark);
        auto *item = new QStandardItem(title + QStringLiteral(" \u2014 ") + url.toDisplayString());
        // The URL is kept as data because the visible text cannot give it back: toDisplayString()
        // leaves out a password, and the title stands in front.
        item->setData(url, Qt::UserRole);
        item->setData(title, Qt::UserRole + 1);
        item->setEditable(false);
        m_completions->appendRow(item);
    }
    // The completion mode does no filtering of its own, so a popup left from the previous text has
    // to be hidden when nothing is found.
    if (m_completions->rowCount() > 0)
        m_completer->complete();
    else
        m_completer->popup()->hide();
}

QCompleter *VelDemoWindow::addressCompleter() const
{
    return m_completer;
}
