#ifndef VELDEMOSESSION_H
#define VELDEMOSESSION_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QMessageBox;
class VelBookmarkManager;
class VelBookmarkSearch;
class VelBookmarkSync;
class VelDemoWindow;

/**
 * What the windows of one run share: the bookmark manager of one file and
 * the session-wide handling of its errors. Owns the manager; the windows
 * delete themselves when closed, the rest go with the session.
 */
class VelDemoSession : public QObject
{
    Q_OBJECT
public:
    explicit VelDemoSession(const QString &bookmarksFile, QObject *parent = nullptr);
    ~VelDemoSession() override;

    VelBookmarkManager *manager() const;
    /// The search over the manager's tree that the address lines complete from.
    VelBookmarkSearch *search() const;
    /// The sync of the file's account as the editor set it up, or null when there is none.
    VelBookmarkSync *bookmarkSync() const;

    /// A new window with one tab showing @p url (the start page when empty); not yet shown.
    VelDemoWindow *newWindow(const QUrl &url = QUrl(), const QString &title = QString());
    /// The windows still open, oldest first.
    QList<VelDemoWindow *> windows() const;

    /// The message box of the session's first save error while it is open, or null.
    QMessageBox *errorBox() const;
    /// The message box of the newest notice of the manager while it is open, or null.
    QMessageBox *noticeBox() const;

    /// The user's bookmark file: "bookmarks.xml" in the application's data folder.
    static QString defaultBookmarksFile();
    /// The sample collection shipped with the program.
    static QString sampleCollection();
    /// Writes the sample collection to @p file, which must not exist yet; false on failure.
    static bool seed(const QString &file);
    /**
     * Puts @p folder in front of the executable search path of this process
     * and its children when the editor "veleditbookmarks" sits in it, so that
     * a build tree's editor is found.
     */
    static void addEditorFolderToPath(const QString &folder);

protected:
    /// Opens bookmark entries of menus and tool bars on a middle click, which those do not pass on.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showError(const QString &message);
    void showNotice(const QString &message);

    std::unique_ptr<VelBookmarkManager> m_manager;
    VelBookmarkSearch *m_search = nullptr;
    QList<QPointer<VelDemoWindow>> m_windows;
    QPointer<QMessageBox> m_errorBox;
    bool m_errorShown = false;
    QPointer<QMessageBox> m_noticeBox;
    VelBookmarkSync *m_sync = nullptr;
};

#endif
