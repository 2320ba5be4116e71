#ifndef VELBOOKMARKMANAGER_H
#define VELBOOKMARKMANAGER_H

#include "velbookmarks_export.h"
#include "velbookmarkgroup.h"
#include "velbookmarknotices.h"

#include <QDomDocument>
#include <QObject>
#include <QString>

#include <memory>

class ManagerData;
class VelBookmarkNotices;

/**
 * @brief The one object that stands for one bookmark file.
 *
 * The manager reads the file synchronously in its constructor (a missing or
 * unreadable file gives an empty default tree), owns the document, saves it
 * atomically with a ".bak" copy of the previous file, re-reads it when another
 * process changes it, and answers lookups by address and by URL.
 *
 * Editing code changes the tree through the handles of root() and then calls
 * emitChanged(), which saves and emits changed(). Receivers of changed()
 * discard the handles they hold and take new ones.
 *
 * When another program changed the file since the manager last read or wrote
 * it, a save merges that program's changes into the document item by item,
 * in place, and emits changed() for the whole tree. Handles to items that
 * still exist stay valid across such a save: they read and edit the same
 * item, and the next save writes those edits. Only handles to items the
 * other program deleted refer to items outside the tree.
 *
 * The same holds for a re-read after another program's change: the file's
 * tree is applied onto the document in place (merged with edits not yet
 * saved, or taken as it is when there are none, exactly as a fresh load of
 * the file gives it), so handles to the items still there stay valid. Only a
 * file with another root element or document type replaces the document.
 *
 * \code
 * auto *manager = new VelBookmarkManager(path, this);
 * connect(manager, &VelBookmarkManager::changed, this, &Host::refresh);
 * connect(manager, &VelBookmarkManager::error, this, &Host::showError);
 * connect(manager->notices(), &VelBookmarkNotices::notice, this, &Host::showNotice);
 * VelBookmarkGroup root = manager->root();
 * root.addBookmark(tr("Home"), QUrl(QStringLiteral("https://example.org")), QString());
 * manager->emitChanged(root);
 * \endcode
 *
 * Use the manager and its handles from the thread that created it.
 */
class VELBOOKMARKS_EXPORT VelBookmarkManager : public QObject
{
    Q_OBJECT
public:
    /// Loads @p bookmarksFile (kept exactly as given) and starts watching it.
    explicit VelBookmarkManager(const QString &bookmarksFile, QObject *parent = nullptr);
    ~VelBookmarkManager() override;

    /**
     * Writes the document to @p filename with a ".bak" copy of the previous
     * file and, when @p toolbarCache is true, the toolbar folder to
     * "<filename>.tbcache". Does not change path(). On failure emits error()
     * and returns false.
     */
    bool saveAs(const QString &filename, bool toolbarCache = true) const;
    /// saveAs() on path().
    bool save(bool toolbarCache = true) const;

    /// The bookmark file path exactly as passed to the constructor.
    QString path() const;

    /// The root folder of the tree.
    VelBookmarkGroup root() const;
    /// The folder shown as the bookmark toolbar; marks the root when no folder is marked.
    VelBookmarkGroup toolbar();

    /// The item at @p address, or a null handle (with a warning).
    VelBookmark findByAddress(const QString &address);

    /// Saves and emits changed() with the root's address.
    void emitChanged();
    /// Saves and emits changed() with @p group's address.
    void emitChanged(const VelBookmarkGroup &group);

    /**
     * Whether the last save merged another program's change into the tree
     * (in place; changed() then went out for the whole tree). For state that
     * only holds for the tree as it was, such as an undo history.
     */
    bool lastSaveMerged() const;

    /**
     * Whether the tree holds edits that the last save to path() could not
     * write (a full disk, a file that cannot be written). They stay in the
     * tree, are merged with what other programs write meanwhile, and are
     * written by the next save, or by a retry the manager makes itself,
     * sooner after the first failure and later after each further one (a
     * retry reports no failure again, and emits changed() with the root's
     * address when it writes them). Not part of the meta-object.
     */
    bool hasUnsavedChanges() const;

    /**
     * How many dated backups saves keep (see VelBookmarkBackups): one per
     * day on which the file changed, the newest @p count; 0 keeps none. The
     * default is 10. Not part of the meta-object.
     */
    void setDailyBackupCount(int count);
    int dailyBackupCount() const;

    /// The document itself; changes through it change the manager's tree.
    QDomDocument internalDocument() const;

    /**
     * Where the manager says that the tree does not show the file exactly
     * as it was, or that another program's edit was overridden (its
     * VelBookmarkNotices::notice signal). Owned by the manager.
     */
    VelBookmarkNotices *notices() const;

    /// Records a visit on every bookmark whose "href" is exactly @p url; true when there was one.
    bool updateAccessMetadata(const QString &url);

    /**
     * For a host that has loaded the page at @p url and has its site icon:
     * stores @p data in VelBookmarkIconCache::instance() and makes it the
     * site icon (VelBookmark::siteIcon()) of every bookmark of that page
     * (the same address, a trailing slash and the letter case of scheme and
     * host aside), then saves and emits changed() when one of them changed.
     * Returns false, with iconErrorString() set and nothing changed, when
     * @p data is not an icon that the cache accepts. Nothing is fetched.
     * Not part of the meta-object.
     */
    bool setIconData(const QUrl &url, const QByteArray &data);
    /// Why the last setIconData() failed; translated.
    QString iconErrorString() const;

Q_SIGNALS:
    /// The folder at @p groupAddress ("" for the whole tree) has changed.
    void changed(const QString &groupAddress);
    /// A save failed; @p errorMessage is translated and meant for the user.
    void error(const QString &errorMessage);

private Q_SLOTS:
    void slotFileChanged(const QString &path);

private:
    void parse() const;
    bool saveFile(const QString &filename, bool toolbarCache, bool reportFailure) const;
    void createDefaultRoot() const;

    std::unique_ptr<ManagerData> d;
};

#endif
