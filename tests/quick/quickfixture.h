#ifndef QUICKFIXTURE_H
#define QUICKFIXTURE_H

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

class VelQuickBookmarkManager;

// What the QML cases cannot do themselves: bookmark files of their own, the
// saved tree read back by a fresh manager, and edits made from C++ or from
// outside the process. Reached from QML as "fixture".
class QuickFixture : public QObject
{
    Q_OBJECT
public:
    explicit QuickFixture(QObject *parent = nullptr);

    /// An XBEL document around @p items (XBEL elements as text).
    Q_INVOKABLE QString xbel(const QString &items) const;
    /// A file holding @p content in a folder of its own; an empty @p content makes no file.
    Q_INVOKABLE QString newFile(const QString &content = QString());
    Q_INVOKABLE QString read(const QString &path) const;
    Q_INVOKABLE bool exists(const QString &path) const;
    /// Rewrites @p path from outside the manager, as another program would.
    Q_INVOKABLE bool rewrite(const QString &path, const QString &content) const;
    /**
     * The tree saved at @p path as a fresh manager reads it: "title<url>"
     * for a bookmark (with "{description}" when it has one), "title[...]"
     * for a folder, "|" for a separator, items separated by ", ".
     */
    Q_INVOKABLE QString tree(const QString &path) const;
    /// The visit count saved at @p path for the item at @p address.
    Q_INVOKABLE int savedVisitCount(const QString &path, const QString &address) const;
    /// A path below a regular file, where nothing can be saved (not even by root).
    Q_INVOKABLE QString unwritablePath();
    /// The file a BookmarkManager uses when given none.
    Q_INVOKABLE QString standardBookmarksFile() const;

    /// The URLs on the clipboard, separated by spaces.
    Q_INVOKABLE QString clipboardUrls() const;
    /// The names of the fallback icons compiled into the module.
    Q_INVOKABLE QStringList fallbackIconNames() const;

    /// Adds a bookmark through the C++ manager behind @p manager, as a C++ host would.
    Q_INVOKABLE void addFromCpp(QObject *manager, const QString &folderAddress, const QString &title,
                                const QString &url) const;
    /**
     * Hands the C++ manager behind @p manager a site icon for @p page, a
     * square of @p colour, as a host does after loading the page; the
     * icons go to a cache folder of the fixture's. False when refused.
     */
    Q_INVOKABLE bool setIconData(QObject *manager, const QString &page, const QColor &colour) const;
    /// Emits the C++ manager's notice() with @p message.
    Q_INVOKABLE void emitNotice(QObject *manager, const QString &message) const;

    /**
     * Puts a stand-in editor "veleditbookmarks" on the executable search path
     * (or takes it off); it writes the arguments it was started with to the
     * file editorArguments() reads.
     */
    Q_INVOKABLE bool setEditorOnPath(bool on);
    Q_INVOKABLE QString editorArguments() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_originalPath;
    int m_files = 0;
};

#ifdef VEL_TEST_SYNC
#include "syncfixture.h"
#endif

// Gives every test file's engine the fixture (and the WebDAV server's).
class QuickTestSetup : public QObject
{
    Q_OBJECT
public:
    QuickTestSetup();

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QuickFixture m_fixture;
#ifdef VEL_TEST_SYNC
    SyncFixture m_sync;
#endif
};

#endif
