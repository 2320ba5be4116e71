// The samples of the README's integration guide: a small host window with a
// bookmarks menu and a bookmarks toolbar. Each region between two
// "//! [name]" lines is quoted in the README as it stands here; a test keeps
// both the same, so edit them together.

//! [includes]
#include <VelBookmarks/velbookmark.h>
#include <VelBookmarks/velbookmarkmanager.h>
#include <VelBookmarks/velbookmarkmenu.h>
#include <VelBookmarks/velbookmarkowner.h>
//! [includes]
#include <VelBookmarks/velbookmarkbackups.h>
#include <VelBookmarks/velbookmarkduplicates.h>
#include <VelBookmarks/velbookmarkmodel.h>
#include <VelBookmarks/velbookmarksearch.h>
#include <VelBookmarks/velbookmarksorter.h>
#include <VelBookmarks/velbookmarksettings.h>
#include <VelBookmarks/velbookmarktoolbar.h>
#include <VelBookmarks/veleditbookmarks.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>

#include <memory>

class HostOwner;

class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    HostWindow();
    ~HostWindow() override;

    QString pageTitle() const { return m_url.toDisplayString(); }
    QUrl pageUrl() const { return m_url; }
    void openUrl(const QUrl &url);
    void editBookmarks();

private:
    QTextBrowser *m_page = nullptr;
    QUrl m_url;
    bool m_errorShown = false;
//! [members]
    // A child of the window: it outlives the members below.
    VelBookmarkManager *m_manager = nullptr;
    // The menu and the toolbar hold pointers to the owner: declared after
    // it, they go first.
    std::unique_ptr<HostOwner> m_owner;
    std::unique_ptr<VelBookmarkMenu> m_bookmarkMenu;
    std::unique_ptr<VelBookmarkToolBar> m_bookmarkBar;
//! [members]
};

//! [owner]
// Answers for the window: the page it shows, and how to open a bookmark.
class HostOwner : public VelBookmarkOwner
{
public:
    explicit HostOwner(HostWindow *window)
        : m_window(window)
    {
    }

    // What "Add Bookmark" stores.
    QString activeTitle() const override { return m_window->pageTitle(); }
    QUrl activeUrl() const override { return m_window->pageUrl(); }

    // Called with the mouse buttons and keys held when the entry was chosen.
    void activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers) override
    {
        if ((buttons & Qt::MiddleButton) || (modifiers & Qt::ControlModifier)) {
            QDesktopServices::openUrl(bookmark.url());
        } else {
            m_window->openUrl(bookmark.url());
        }
    }

private:
    HostWindow *const m_window;
};
//! [owner]

HostWindow::HostWindow()
    : m_page(new QTextBrowser(this))
{
    setCentralWidget(m_page);

//! [manager]
    // One manager per bookmark file, kept as long as anything uses the file.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         + QStringLiteral("/bookmarks.xml");
    m_manager = new VelBookmarkManager(file, this);
    // Each failed save reports again: telling the user once is enough.
    connect(m_manager, &VelBookmarkManager::error, this, [this](const QString &message) {
        if (!m_errorShown) {
            m_errorShown = true;
            QMessageBox::warning(this, QString(), message);
        }
    });
//! [manager]

//! [menu]
    m_owner = std::make_unique<HostOwner>(this);
    QMenu *bookmarks = menuBar()->addMenu(tr("&Bookmarks"));
    // Lists the commands now, the bookmarks at the first showing, and
    // rebuilds after the manager's changes when it is next shown.
    m_bookmarkMenu = std::make_unique<VelBookmarkMenu>(m_manager, m_owner.get(), bookmarks);
//! [menu]

//! [toolbar]
    QToolBar *bar = addToolBar(tr("Bookmarks"));
    bar->setObjectName(QStringLiteral("bookmarkToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Deleted before the bar (a child of the window) by member order.
    m_bookmarkBar = std::make_unique<VelBookmarkToolBar>(m_manager, m_owner.get(), bar);
//! [toolbar]

    openUrl(QUrl(QStringLiteral("https://example.org/")));
}

HostWindow::~HostWindow() = default;

void HostWindow::openUrl(const QUrl &url)
{
    m_url = url;
    m_page->setHtml(QStringLiteral("<h1>%1</h1>").arg(url.toDisplayString().toHtmlEscaped()));
}

//! [sidebar]
// A sidebar or organiser: the whole tree as an item model. Renaming in the
// view and dragging rows go through the manager, which saves them.
QTreeView *makeBookmarkSidebar(VelBookmarkManager *manager, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setModel(new VelBookmarkModel(manager, view));
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::MoveAction);
    return view;
}
//! [sidebar]

//! [organise]
// Tidying up: bookmarks that lead to the same page go, the root's items
// are put in order of name (separators keep their places), and the newest
// dated backup is there to go back to.
void tidyUp(VelBookmarkManager *manager)
{
    const QList<QList<VelBookmark>> duplicates = VelBookmarkDuplicates::find(manager->root());
    for (const QList<VelBookmark> &group : duplicates) {
        for (qsizetype i = 1; i < group.size(); ++i) {
            VelBookmarkGroup parent = group.at(i).parentGroup();
            parent.deleteBookmark(group.at(i));
        }
    }
    VelBookmarkGroup root = manager->root();
    VelBookmark previous;
    for (const VelBookmark &item : VelBookmarkSorter::sorted(root, VelBookmarkSorter::ByName)) {
        root.moveBookmark(item, previous);
        previous = item;
    }
    manager->emitChanged(root);
}

bool undoTheLastDays(VelBookmarkManager *manager)
{
    // One backup per day with changes, newest first.
    const QList<VelBookmarkBackups::Backup> backups = VelBookmarkBackups::list(manager->path());
    return !backups.isEmpty() && VelBookmarkBackups::restore(manager, backups.first().filePath);
}
//! [organise]

//! [search]
// An address line: what is typed finds bookmarks by the words of their
// title, address, description, keyword and tags, best first; a keyword and
// the words after it open that bookmark's search.
QUrl addressFor(const VelBookmarkSearch &search, const QString &typed, QStringList *suggestions)
{
    suggestions->clear();
    for (const VelBookmark &bookmark : search.search(typed, 8))
        suggestions->append(bookmark.fullText() + QStringLiteral(" - ") + bookmark.url().toDisplayString());
    const QUrl keywordSearch = search.resolveKeyword(typed); // "w qt" with the keyword "w"
    return keywordSearch.isValid() ? keywordSearch : QUrl::fromUserInput(typed);
}

// Keyword and tags are kept in the bookmark's own metadata and saved with it.
void tagAsReference(VelBookmarkManager *manager, VelBookmark bookmark)
{
    bookmark.setKeyword(QStringLiteral("w"));
    bookmark.setTags({QStringLiteral("reference"), QStringLiteral("work")});
    manager->emitChanged(bookmark.parentGroup());
}
//! [search]

//! [editor]
void HostWindow::editBookmarks()
{
    // The root menu offers "Edit Bookmarks" itself while the editor is on the
    // search path; this starts it from elsewhere, for example a button.
    VelEditBookmarks editor;
    editor.setBrowserMode(true);
    const VelEditBookmarks::LaunchResult result = editor.openForFile(m_manager->path());
    if (!result.started) {
        QMessageBox::critical(this, QString(), result.errorText);
    }
}
//! [editor]

//! [settings]
// A host's preferences page may change a setting for the user. Commands read
// "AdvancedAddBookmarkDialog" when they run; "ContextMenuActions" holds for
// menus made after the change.
void setAdvancedAddBookmarkDialog(bool on)
{
    QSettings rc(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                     + QStringLiteral("/velbookmarkrc"),
                 QSettings::IniFormat);
    rc.setValue(QStringLiteral("Bookmarks/AdvancedAddBookmarkDialog"), on);
    rc.sync();
    VelBookmarkSettings::readSettings();
}
//! [settings]

//! [main]
int main(int argc, char **argv)
{
    // The name chooses the data folder, and with it the bookmark file.
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-guide"));
    // Making the application object installs both libraries' translations for
    // the system language; the host does nothing more.
    QApplication app(argc, argv);
    HostWindow window;
    window.show();
    return app.exec();
}
//! [main]

#include "guide.moc"
