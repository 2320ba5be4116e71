#ifndef VELDEMOWINDOW_H
#define VELDEMOWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <memory>

class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QMenu;
class QTabWidget;
class QToolBar;
class VelBookmarkMenu;
class VelBookmarkToolBar;
class VelDemoOwner;
class VelDemoPage;
class VelDemoSession;

/**
 * A browser-like window: an address line, tabs of pages, a "Bookmarks" menu
 * filled by a root VelBookmarkMenu and a bookmarks toolbar showing the
 * manager's toolbar folder. The window's VelDemoOwner answers for it.
 */
class VelDemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// Where a page is opened.
    enum class Target { CurrentTab, NewTab, NewWindow };

    /// A window of @p session with one tab showing @p url.
    VelDemoWindow(VelDemoSession *session, const QUrl &url, const QString &title = QString());
    ~VelDemoWindow() override;

    /// The program's own start page.
    static QUrl startPage();

    VelDemoSession *session() const;
    VelDemoOwner *owner() const;

    /// Opens @p url in this window's current tab, a new tab made current, or a new window.
    void openPage(const QUrl &url, const QString &title, Target target);
    /// Adds a tab showing @p url and makes it current.
    VelDemoPage *newTab(const QUrl &url, const QString &title = QString());
    void closeTab(int index);

    VelDemoPage *currentPage() const;
    /// The tabs' pages, in tab order.
    QList<VelDemoPage *> pages() const;

    QLineEdit *addressLine() const;
    /// The completion of the address line: the bookmarks found for its text, best first.
    QCompleter *addressCompleter() const;
    QTabWidget *tabWidget() const;
    /// The menu widget that the root VelBookmarkMenu fills.
    QMenu *bookmarksMenu() const;
    VelBookmarkMenu *bookmarkMenu() const;
    /// The toolbar that shows the bookmarks toolbar folder.
    QToolBar *bookmarksToolBar() const;
    /// What fills bookmarksToolBar() and keeps it current.
    VelBookmarkToolBar *bookmarkToolBar() const;

private:
    void createMenus();
    void updateFromCurrentPage();
    void openAddress();
    void completeAddress(const QString &text);
    void confirmAdded(const VelBookmarkMenu *menu);

    VelDemoSession *const m_session;
    // Declared before the menu and the toolbar driver, so that it outlives them.
    std::unique_ptr<VelDemoOwner> m_owner;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_address = nullptr;
    // The bookmarks that the search finds for what is typed in the address line.
    QCompleter *m_completer = nullptr;
    QStandardItemModel *m_completions = nullptr;
    QMenu *m_bookmarksMenu = nullptr;
    QToolBar *m_bookmarksToolBar = nullptr;
    // Deleted before the menu widget it fills (a child of the menu bar).
    std::unique_ptr<VelBookmarkMenu> m_bookmarkMenu;
    // Deleted before the tool bar it fills.
    std::unique_ptr<VelBookmarkToolBar> m_bookmarkToolBar;
    // Set while the manager has just announced a change: an add command
    // that ends without one (a cancelled dialog) added nothing.
    bool m_justChanged = false;
    bool m_saveFailed = false;
    QLabel *m_unsavedNotice = nullptr;
    QLabel *m_syncState = nullptr;
};

#endif
