/*
 * Answers QML's calls on a bookmark file by turning item addresses into handles of one
 * VelBookmarkManager, made on first use. The methods that edit check their arguments before they
 * touch the tree, so a refusal leaves it unchanged; they then edit through the handle and announce
 * the folder concerned. The manager's changed() comes back through the connection made in
 * ensureManager(), which brings the toolbar address up to date before passing the signal on.
 * Failures and successes of these operations meet in errorString.
 */
#include "velquickbookmarkmanager.h"

#include "velquickbookmarkroles_p.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "veleditbookmarks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

#include <vector>

namespace
{
using VelQuickBookmarkRoles::resolve;
}

// State and shared steps of the public class. The lookup helpers return a null handle after they
// have set errorString, so a caller only has to return.
class VelQuickBookmarkManagerPrivate
{
public:
    // Set by the public constructor once this object is built. It is the context of the
    // connections in ensureManager(), so no manager may be made before that.
    VelQuickBookmarkManager *q = nullptr;
    // Worked out at construction, so the application's name has to be set before that to count in
    // the default.
    QString path = VelQuickBookmarkManager::defaultPath();
    QString errorString;
    // The address last announced, kept to tell a real change from a repeated one. Mutable, as the
    // const getters may load the file and fill it.
    mutable QString toolbarAddress;
    // True from the start, because an object made in C++ gets no classBegin() or
    // componentComplete(); only a QML declaration turns it false for a while.
    bool completed = true;
    // A counter, not a flag: a handler of changed() may make another edit, which takes it from 1
    // to 2 and back to 1, and the outer announcement still counts as our own.
    int ownEdits = 0;
    mutable std::unique_ptr<VelBookmarkManager> manager;

    // Makes the manager and its connections if there is none. It leaves toolbarAddress alone;
    // callers that need it call updateToolbarAddress() next.
    VelBookmarkManager *ensureManager() const
    {
        if (!manager) {
            manager = std::make_unique<VelBookmarkManager>(path);
            QObject::connect(manager.get(), &VelBookmarkManager::changed, q, [this](const QString &address) {
                // Before the signal goes on, so that a handler of changed() reads the new
                // toolbarAddress.
                updateToolbarAddress();
                Q_EMIT q->changed(address);
            });
            QObject::connect(manager.get(), &VelBookmarkManager::error, q, &VelQuickBookmarkManager::error);
            QObject::connect(manager->notices(), &VelBookmarkNotices::notice, q, &VelQuickBookmarkManager::notice);
        }
        return manager.get();
    }

    // Needs an existing manager, as it uses the pointer unchecked. It emits only when the address
    // differs from the stored one.
    void updateToolbarAddress() const
    {
        // Not VelBookmarkManager::toolbar(): looking must not mark the root.
        const QDomElement toolbar = manager->root().findToolbar();
        // Without a marked folder the address is empty, which names the root.
        const QString address = toolbar.isNull() ? QString() : VelBookmark(toolbar).address();
        if (address != toolbarAddress) {
            toolbarAddress = address;
            Q_EMIT q->toolbarAddressChanged();
        }
    }

    // Returns false in each case, so that a method returning bool can refuse with "return
    // d->fail(...)".
    bool fail(const QString &message)
    {
        errorString = message;
        Q_EMIT q->errorStringChanged();
        return false;
    }

    void succeed()
    {
        if (!errorString.isEmpty()) {
            errorString.clear();
            Q_EMIT q->errorStringChanged();
        }
    }

    // Accepts the root too, unlike child(). A null result means errorString is already set.
    VelBookmark item(const QString &address)
    {
        const VelBookmark found = resolve(ensureManager(), address);
        if (found.isNull())
            fail(VelQuickBookmarkManager::tr("There is no bookmark at %1.", "@info").arg(address));
        return found;
    }

    // An item that is not the root.
    VelBookmark child(const QString &address)
    {
        if (address.isEmpty() && VelQuickBookmarkRoles::isWellFormedAddress(address)) {
            fail(VelQuickBookmarkManager::tr("The root folder cannot be changed this way.", "@info"));
            return VelBookmark();
        }
        return item(address);
    }

    // The empty address is accepted here, since new items may go directly into the root.
    VelBookmarkGroup folder(const QString &address)
    {
        const VelBookmark found = resolve(ensureManager(), address);
        if (found.isNull() || !found.isGroup()) {
            fail(VelQuickBookmarkManager::tr("There is no bookmark folder at %1.", "@info").arg(address));
            return VelBookmarkGroup();
        }
        return found.toGroup();
    }

    // Saves, announces and reports the item's address: where it stands after
    // the save (which may have merged another program's change in place),
    // and none when the save failed (the item stays, and is saved later).
    QString done(const VelBookmarkGroup &changedFolder, const VelBookmark &item)
    {
        // Clears the old error first; a failed save below then sets the new one.
        succeed();
        QString saveError;
        // Listens just while announce() runs, to catch the text of a save error. The lambda writes
        // to a local variable, so the connection must be cut before this method returns.
        const QMetaObject::Connection connection = QObject::connect(
            manager.get(), &VelBookmarkManager::error, q, [&saveError](const QString &message) { saveError = message; });
        announce(changedFolder);
        QObject::disconnect(connection);
        if (manager->hasUnsavedChanges()) {
            fail(saveError);
            return QString();
        }
        // Read only now, as a merge during the save may have shifted the item. An address taken
        // before announce() could name a neighbour.
        return item.address();
    }

    // Raises ownEdits around emitChanged(), so isAnnouncingOwnEdit() is true for the handlers that
    // run inside that call.
    void announce(const VelBookmarkGroup &changedFolder)
    {
        ++ownEdits;
        manager->emitChanged(changedFolder);
        --ownEdits;
    }
};

VelQuickBookmarkManager::VelQuickBookmarkManager(QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<VelQuickBookmarkManagerPrivate>())
{
    Q_D(VelQuickBookmarkManager);
    d->q = this;
}

// Defined here, where the private class is complete, as std::unique_ptr needs that to delete it.
VelQuickBookmarkManager::~VelQuickBookmarkManager() = default;

QString VelQuickBookmarkManager::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/bookmarks.xml");
}

QString VelQuickBookmarkManager::path() const
{
    Q_D(const VelQuickBookmarkManager);
    return d->path;
}

// Without a manager only the path is stored, and the first use loads it. An existing manager is
// replaced at once, or left to componentComplete() while a QML declaration is still being read.
void VelQuickBookmarkManager::setPath(const QString &path)
{
    Q_D(VelQuickBookmarkManager);
    if (path == d->path)
        return;
    d->path = path;
    // Until the declaration is complete only the path is kept: the default
    // file is never loaded on the way to the one the host names.
    if (d->manager) {
        // Pointers obtained from manager() and handles into the old tree must not be used after
        // this.
        d->manager.reset();
        if (d->completed) {
            d->ensureManager();
            d->updateToolbarAddress();
        }
    }
    Q_EMIT pathChanged();
}

QString VelQuickBookmarkManager::errorString() const
{
    Q_D(const VelQuickBookmarkManager);
    return d->errorString;
}

QString VelQuickBookmarkManager::toolbarAddress() const
{
    Q_D(const VelQuickBookmarkManager);
    if (!d->manager) {
        d->ensureManager();
        d->updateToolbarAddress();
    }
    return d->toolbarAddress;
}

bool VelQuickBookmarkManager::editorAvailable() const
{
    return !QStandardPaths::findExecutable(QStringLiteral("veleditbookmarks")).isEmpty();
}

// The first call loads the file and may emit toolbarAddressChanged(), although the method is
// const.
VelBookmarkManager *VelQuickBookmarkManager::manager() const
{
    Q_D(const VelQuickBookmarkManager);
    if (!d->manager) {
        d->ensureManager();
        d->updateToolbarAddress();
    }
    return d->manager.get();
}

bool VelQuickBookmarkManager::save()
{
    return manager()->save();
}

QString VelQuickBookmarkManager::addBookmark(const QString &title, const QUrl &url, const QString &folderAddress,
                                             int position)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmarkGroup folder = d->folder(folderAddress);
    if (folder.isNull())
        return QString();
    if (url.isEmpty()) {
        d->fail(tr("A bookmark needs a URL.", "@info"));
        return QString();
    }
    // Appended first, then moved into place. In a folder "/2" with three items the new one starts
    // as "/2/3"; with position 1 it becomes "/2/1".
    const VelBookmark item = folder.addBookmark(title, url, QString());
    // Among the items that were there before it; -1 or past the end leaves it last.
    folder.insertAt(item, position);
    return d->done(folder, item);
}

QString VelQuickBookmarkManager::addFolder(const QString &title, const QString &folderAddress, int position)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmarkGroup folder = d->folder(folderAddress);
    if (folder.isNull())
        return QString();
    const VelBookmarkGroup item = folder.createNewFolder(title);
    // Among the items that were there before it; -1 or past the end leaves it last.
    folder.insertAt(item, position);
    return d->done(folder, item);
}

QString VelQuickBookmarkManager::addSeparator(const QString &folderAddress, int position)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmarkGroup folder = d->folder(folderAddress);
    if (folder.isNull())
        return QString();
    const VelBookmark item = folder.createNewSeparator();
    // Among the items that were there before it; -1 or past the end leaves it last.
    folder.insertAt(item, position);
    return d->done(folder, item);
}

QString VelQuickBookmarkManager::addTabsAsFolder(const QString &title, const QVariantList &tabs,
                                                 const QString &folderAddress)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmarkGroup folder = d->folder(folderAddress);
    if (folder.isNull())
        return QString();
    // The folder is filled before the single done() call, so all tabs go into one announcement. If
    // no tab has a URL, the folder is still added, empty.
    VelBookmarkGroup added = folder.createNewFolder(title);
    for (const QVariant &tab : tabs) {
        // An entry that is not a map gives an empty one here, hence an empty URL, and is skipped.
        const QVariantMap page = tab.toMap();
        const QUrl url = page.value(QStringLiteral("url")).toUrl();
        // A tab that shows nothing yet has nothing to keep.
        if (!url.isEmpty())
            added.addBookmark(page.value(QStringLiteral("title")).toString(), url, QString());
    }
    return d->done(folder, added);
}

bool VelQuickBookmarkManager::rename(const QString &address, const QString &title)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmark item = d->child(address);
    if (item.isNull())
        return false;
    if (item.isSeparator())
        return d->fail(tr("A separator has no title.", "@info"));
    item.setFullText(title);
    // child() has refused the root, so an empty address from done() stands for a failed save, not
    // for the root.
    return !d->done(item.parentGroup(), item).isEmpty();
}

bool VelQuickBookmarkManager::setUrl(const QString &address, const QUrl &url)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmark item = d->child(address);
    if (item.isNull())
        return false;
    if (item.isGroup() || item.isSeparator())
        return d->fail(tr("Only a bookmark has a URL.", "@info"));
    if (url.isEmpty())
        return d->fail(tr("A bookmark needs a URL.", "@info"));
    item.setUrl(url);
    return !d->done(item.parentGroup(), item).isEmpty();
}

bool VelQuickBookmarkManager::setDescription(const QString &address, const QString &description)
{
    Q_D(VelQuickBookmarkManager);
    VelBookmark item = d->child(address);
    if (item.isNull())
        return false;
    if (item.isSeparator())
        return d->fail(tr("A separator has no description.", "@info"));
    item.setDescription(description);
    return !d->done(item.parentGroup(), item).isEmpty();
}

QString VelQuickBookmarkManager::move(const QString &address, const QString &folderAddress, int position)
{
    Q_D(VelQuickBookmarkManager);
    const VelBookmark item = d->child(address);
    if (item.isNull())
        return QString();
    VelBookmarkGroup target = d->folder(folderAddress);
    if (target.isNull())
        return QString();
    // Tested before insertAt(), which would otherwise hang the folder beneath itself.
    if (item.isAncestorOf(target)) {
        d->fail(tr("A folder cannot be moved into itself or into a folder inside it.", "@info"));
        return QString();
    }
    // Taken before insertAt(), after which the item's parent is the target.
    const VelBookmarkGroup source = item.parentGroup();
    target.insertAt(item, position);
    // One announcement has to cover the folder that lost the item and the one that gained it. From
    // "/1/0" to "/1/2" that is "/1".
    return d->done(VelBookmark::commonAncestor(source, target).toGroup(), item);
}

bool VelQuickBookmarkManager::remove(const QString &address)
{
    Q_D(VelQuickBookmarkManager);
    const VelBookmark item = d->child(address);
    if (item.isNull())
        return false;
    // Fetched before the deletion, while the item still has a parent to announce.
    VelBookmarkGroup folder = item.parentGroup();
    folder.deleteBookmark(item);
    d->succeed();
    d->announce(folder);
    return true;
}

bool VelQuickBookmarkManager::updateAccessMetadata(const QUrl &url)
{
    return manager()->updateAccessMetadata(url.toString());
}

QVariant VelQuickBookmarkManager::findByAddress(const QString &address) const
{
    const VelBookmark item = resolve(manager(), address);
    if (item.isNull())
        return QVariant::fromValue(nullptr);
    return VelQuickBookmarkRoles::toMap(item, address);
}

QString VelQuickBookmarkManager::titleForUrl(const QUrl &url) const
{
    // Depth first, in document order, without recursion.
    std::vector<VelBookmarkGroup> folders{manager()->root()};
    // Runs parallel to folders: each entry is the item to visit next in the folder at the same
    // index. Both are pushed and popped together.
    std::vector<VelBookmark> next{manager()->root().first()};
    while (!next.empty()) {
        const VelBookmark item = next.back();
        // The folder on top is exhausted, so the walk goes back to the one above.
        if (item.isNull()) {
            folders.pop_back();
            next.pop_back();
            continue;
        }
        // Advanced before a folder is entered, so the walk resumes behind it. With a folder A
        // holding x, followed by y, next goes from [A] to [y, x], then [y, null], then [y].
        next.back() = folders.back().next(item);
        if (item.isGroup()) {
            folders.push_back(item.toGroup());
            next.push_back(item.toGroup().first());
        } else if (!item.isSeparator() && item.url() == url) {
            return item.fullText();
        }
    }
    return QString();
}

// Looks the folder up with resolve() and not folder(), so a failed lookup leaves errorString as it
// is.
QList<QUrl> VelQuickBookmarkManager::folderUrls(const QString &folderAddress) const
{
    const VelBookmark folder = resolve(manager(), folderAddress);
    return folder.isGroup() ? folder.toGroup().groupUrlList() : QList<QUrl>();
}

bool VelQuickBookmarkManager::editBookmarks()
{
    Q_D(VelQuickBookmarkManager);
    VelEditBookmarks editor;
    const VelEditBookmarks::LaunchResult result = editor.openForFile(d->path);
    if (!result.started)
        return d->fail(result.errorText);
    d->succeed();
    return true;
}

bool VelQuickBookmarkManager::editBookmarksAt(const QString &address)
{
    Q_D(VelQuickBookmarkManager);
    // Through item(), so the editor can be opened at the root as well.
    const VelBookmark item = d->item(address);
    if (item.isNull())
        return false;
    VelEditBookmarks editor;
    const VelEditBookmarks::LaunchResult result = editor.openForFileAtAddress(d->path, item.address());
    if (!result.started)
        return d->fail(result.errorText);
    d->succeed();
    return true;
}

bool VelQuickBookmarkManager::copyLink(const QString &address)
{
    Q_D(VelQuickBookmarkManager);
    const VelBookmark item = d->child(address);
    if (item.isNull())
        return false;
    if (item.isGroup() || item.isSeparator())
        return d->fail(tr("Only a bookmark has a URL.", "@info"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Each mode takes its own copy.
    for (const QClipboard::Mode mode : {QClipboard::Selection, QClipboard::Clipboard}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        // setMimeData() takes ownership, so one object cannot serve both modes and none is deleted
        // here.
        auto *data = new QMimeData;
        item.populateMimeData(data);
        clipboard->setMimeData(data, mode);
    }
    d->succeed();
    return true;
}

QUrl VelQuickBookmarkManager::fallbackIcon(const QString &iconName) const
{
    return VelQuickBookmarkRoles::fallbackIcon(iconName);
}

int VelQuickBookmarkManager::keyboardModifiers() const
{
    // Asks the window system for the present state; QGuiApplication::keyboardModifiers() would
    // give the state as of the last events received.
    return int(QGuiApplication::queryKeyboardModifiers());
}

bool VelQuickBookmarkManager::isAnnouncingOwnEdit() const
{
    Q_D(const VelQuickBookmarkManager);
    return d->ownEdits > 0;
}

// QML calls this before it sets the declared properties, and componentComplete() after them.
void VelQuickBookmarkManager::classBegin()
{
    Q_D(VelQuickBookmarkManager);
    d->completed = false;
}

void VelQuickBookmarkManager::componentComplete()
{
    Q_D(VelQuickBookmarkManager);
    d->completed = true;
    // Called for its effect: it loads the file at the declared path, unless a manager exists
    // already.
    manager();
}
