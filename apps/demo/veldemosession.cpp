/*
 * Holds what all windows of a run share and sets the order in which it is torn down. The
 * constructor opens the manager, attaches the search, the message handlers and, where an account
 * is stored, the sync; newWindow() then makes windows that are tracked by guarded pointers, as
 * they delete themselves on close. An application-wide event filter turns middle clicks on
 * bookmark entries into activations. The static helpers prepare the bookmark file and the search
 * path and need no session.
 */
#include "veldemosession.h"

#include "veldemobookmarks.h"
#include "veldemowindow.h"
#include "velnoticebox.h"
#ifdef VEL_DEMO_HAS_SYNC
#include "velsyncaccount.h"

#include <VelBookmarks/velbookmarksync.h>
#endif

#include <VelBookmarks/velbookmarkaction.h>
#include <VelBookmarks/velbookmarkmanager.h>
#include <VelBookmarks/velbookmarksearch.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolButton>

VelDemoSession::VelDemoSession(const QString &bookmarksFile, QObject *parent)
    : QObject(parent)
    , m_manager(std::make_unique<VelBookmarkManager>(bookmarksFile))
{
    m_search = new VelBookmarkSearch(m_manager.get(), this);
    connect(m_manager.get(), &VelBookmarkManager::error, this, &VelDemoSession::showError);
    connect(m_manager->notices(), &VelBookmarkNotices::notice, this, &VelDemoSession::showNotice);
    // Installed on the application, so the filter sees the events of every menu and tool button,
    // including those created later.
    qApp->installEventFilter(this);
#ifdef VEL_DEMO_HAS_SYNC
    const auto settings = VelSyncAccount::settings();
    settings->beginGroup(VelSyncAccount::group(bookmarksFile));
    const QUrl url = settings->value(QStringLiteral("url")).toUrl();
    // Without a stored address m_sync stays null, which callers of bookmarkSync() must expect. The
    // keychain is asked only when the account has a user name.
    if (url.isValid() && !url.isEmpty()) {
        m_sync = new VelBookmarkSync(m_manager.get(), this);
        m_sync->setUrl(url);
        m_sync->setUserName(settings->value(QStringLiteral("user")).toString());
        m_sync->setAllowInsecureHttp(settings->value(QStringLiteral("allowHttp"), false).toBool());
        if (!m_sync->userName().isEmpty())
            m_sync->readPasswordFromKeychain();
    }
#endif
}

VelBookmarkSync *VelDemoSession::bookmarkSync() const
{
    return m_sync;
}

VelDemoSession::~VelDemoSession()
{
    // The windows' menus and toolbars use the manager: they go first.
    for (const QPointer<VelDemoWindow> &window : std::as_const(m_windows)) {
        // A window that was closed earlier has left a null pointer here, and deleting null does
        // nothing.
        delete window.data();
    }
#ifdef VEL_DEMO_HAS_SYNC
    // Before the manager it syncs.
    delete m_sync;
#endif
}

VelBookmarkManager *VelDemoSession::manager() const
{
    return m_manager.get();
}

VelBookmarkSearch *VelDemoSession::search() const
{
    return m_search;
}

VelDemoWindow *VelDemoSession::newWindow(const QUrl &url, const QString &title)
{
    // The caller has to show the window. It may delete itself on close, so keep it in a QPointer
    // if it is needed for longer.
    auto *window = new VelDemoWindow(this, url.isEmpty() ? VelDemoWindow::startPage() : url, title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Drops the entries of closed windows, so the list does not grow with each window opened;
    // appending keeps it oldest first.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    return window;
}

QList<VelDemoWindow *> VelDemoSession::windows() const
{
    QList<VelDemoWindow *> result;
    for (const QPointer<VelDemoWindow> &window : m_windows) {
        if (window) {
            result.append(window.data());
        }
    }
    return result;
}

QMessageBox *VelDemoSession::errorBox() const
{
    return m_errorBox.data();
}

void VelDemoSession::showError(const QString &message)
{
    // Every failed save reports again; once per run is enough for the user.
    if (m_errorShown) {
        return;
    }
    m_errorShown = true;
    QWidget *parent = QApplication::activeWindow();
    // With no active window the oldest open one becomes the parent; with no window at all the box
    // has none.
    if (!parent && !windows().isEmpty()) {
        parent = windows().constFirst();
    }
    auto *box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message,
                                QMessageBox::Ok, parent);
    // The message itself says that it is shown once.
    box->setInformativeText(tr("Your bookmarks may not be kept."));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not exec(): the error arrives inside menu commands, which should return.
    box->open();
    // The box deletes itself on close, which turns this guarded pointer, and so errorBox(), back
    // to null.
    m_errorBox = box;
}

QMessageBox *VelDemoSession::noticeBox() const
{
    return m_noticeBox.data();
}

void VelDemoSession::showNotice(const QString &message)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent && !windows().isEmpty()) {
        parent = windows().constFirst();
    }
    // Notices are not limited to one per run. The previous box is passed along, and the box
    // returned takes its place.
    m_noticeBox = VelNoticeBox::show(parent, QGuiApplication::applicationDisplayName(), message, m_noticeBox);
}

bool VelDemoSession::eventFilter(QObject *watched, QEvent *event)
{
    // Menus trigger their entries when a button is released, so the action
    // sees no button held, and tool buttons ignore the middle button: a
    // middle click is passed to the entry here.
    if (event->type() != QEvent::MouseButtonRelease) {
        // False lets the event go on to its receiver; the filter sees all events, so this cheap
        // test comes first.
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::MiddleButton) {
        return false;
    }
    // Guarded, because closing the menus below may delete the action; it is tested again before
    // use.
    QPointer<VelBookmarkAction> action;
    if (auto *menu = qobject_cast<QMenu *>(watched)) {
        // Null when the click hits no entry or an entry that is no bookmark; such clicks are left
        // to the widget.
        action = qobject_cast<VelBookmarkAction *>(menu->actionAt(mouse->position().toPoint()));
    } else if (auto *button = qobject_cast<QToolButton *>(watched)) {
        action = qobject_cast<VelBookmarkAction *>(button->defaultAction());
    }
    if (!action) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    // The menu and the menus it was opened from.
    for (QWidget *popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget()) {
        // Closing the innermost popup makes the one it came from the active popup, so the loop
        // works outwards. A popup that refuses to close would stay active and keep the loop
        // running for ever, hence the break.
        if (!popup->close()) {
            break;
        }
    }
    if (action) {
        action->slotSelected(Qt::MiddleButton, modifiers);
    }
    // The click is used up here, so the widget does not handle the release as well.
    return true;
}

QString VelDemoSession::defaultBookmarksFile()
{
    // The editor's default too: "bookmarks.xml" in the data folder of "velbookmarks-demo".
    return velDemoBookmarksFile();
}

QString VelDemoSession::sampleCollection()
{
    return QStringLiteral(":/velbookmarks-demo/bookmarks.xml");
}

bool VelDemoSession::seed(const QString &file)
{
    const QFileInfo info(file);
    // An existing file is left untouched and gives false, so the user's bookmarks are not
    // overwritten. mkpath() also succeeds when the folder is already there.
    if (info.exists() || !QDir().mkpath(info.absolutePath())) {
        return false;
    }
    if (!QFile::copy(sampleCollection(), file)) {
        return false;
    }
    // A copy of a resource is read-only.
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void VelDemoSession::addEditorFolderToPath(const QString &folder)
{
    const QFileInfo editor(folder + QLatin1String("/veleditbookmarks"));
    if (!editor.isFile() || !editor.isExecutable()) {
        return;
    }
    const QString path = qEnvironmentVariable("PATH");
    const QString separator = QDir::listSeparator();
    // Avoids adding the folder twice. Splitting an empty path still yields one empty entry, so
    // constFirst() is valid.
    if (path.split(separator).constFirst() == folder) {
        return;
    }
    // With "/build/bin" and "/usr/bin" the result on Unix is "/build/bin:/usr/bin". An empty path
    // gets no separator, since an empty entry would stand for the current directory there.
    qputenv("PATH", QFile::encodeName(path.isEmpty() ? folder : folder + separator + path));
}
