#include "velbookmarkmanager.h"

#include "velbookmarkfile_p.h"
#include "velbookmarkmap_p.h"
#include "veldirwatch.h"
#include "file/vellogging_p.h"
#include "velbookmarkiconcache.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

class ManagerData
{
public:
    ManagerData(VelBookmarkManager *manager, const QString &path)
        : filePath(path)
        , q(manager)
        , file(path)
    {
    }

    QDomDocument document{QStringLiteral("xbel")};
    QString filePath;
    VelBookmarkMap urlIndex;
    // For the signals of const operations (saves, loads).
    VelBookmarkManager *const q;
    // The watcher the file is registered with; it goes with the application.
    QPointer<VelDirWatch> watcher;
    // Load and save of filePath, with what they remember of the file.
    VelBookmarkFile file;
    // Whether the last save merged another program's change (and emitted
    // changed() for the whole tree).
    bool merged = false;
    VelBookmarkNotices notices;
    // Edits that a save to filePath could not write; the retry writes them
    // when nobody saves before it, waiting longer after each failure.
    bool unsaved = false;
    QTimer retry;
    // What the file's load and save keep goes out of memory on a later turn
    // of the event loop; one request at a time.
    bool settling = false;
    void settleLater()
    {
        if (settling)
            return;
        settling = true;
        QMetaObject::invokeMethod(
            q,
            [this]() {
                settling = false;
                file.settle();
            },
            Qt::QueuedConnection);
    }
    int retryDelayMs = firstRetryDelayMs;
    static constexpr int firstRetryDelayMs = 2000;
    static constexpr int lastRetryDelayMs = 5 * 60 * 1000;
    QString iconError;
};

namespace
{
// Addresses of one page as a browser compares them when it hands in an icon.
QString pageKey(const QUrl &url)
{
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}
}

VelBookmarkManager::VelBookmarkManager(const QString &bookmarksFile, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ManagerData>(this, bookmarksFile))
{
    if (QFile::exists(d->filePath))
        parse();
    else
        createDefaultRoot();
    Q_ASSERT(!d->document.documentElement().isNull());
    d->retry.setSingleShot(true);
    connect(&d->retry, &QTimer::timeout, this, [this]() {
        // Its own attempt: a failure was told already and is not told again;
        // success is announced, so that views showing the unsaved state update.
        if (d->unsaved && saveFile(d->filePath, true, false) && !d->merged)
            Q_EMIT changed(QString());
    });

    VelDirWatch *watch = VelDirWatch::self();
    d->watcher = watch;
    watch->addFile(d->filePath);
    connect(watch, &VelDirWatch::dirty, this, &VelBookmarkManager::slotFileChanged);
    connect(watch, &VelDirWatch::created, this, &VelBookmarkManager::slotFileChanged);
    connect(watch, &VelDirWatch::deleted, this, &VelBookmarkManager::slotFileChanged);
}

// Registrations are counted per path, so this one must go with the manager: a
// registration left behind keeps the count above one, and the remaining
// manager's saves (which take their own registration out and back) would then
// come back to it as changes made by someone else.
VelBookmarkManager::~VelBookmarkManager()
{
    if (d->watcher)
        d->watcher->removeFile(d->filePath);
}

void VelBookmarkManager::parse() const
{
    const VelBookmarkFile::Loaded loaded = d->file.load();
    d->settleLater();
    // Handles given out always have a root to reach.
    Q_ASSERT(!loaded.document.documentElement().isNull());
    d->document = loaded.document;
    if (loaded.read)
        d->urlIndex.markForRebuild();
    if (loaded.notice.isEmpty())
        return;
    // Loads happen in the constructor, before anyone can be connected: the
    // notice comes at the next turn of the event loop, and not at all after
    // destruction.
    VelBookmarkManager *manager = d->q;
    QMetaObject::invokeMethod(
        manager, [manager, message = loaded.notice]() { Q_EMIT manager->notices()->notice(message); }, Qt::QueuedConnection);
}

void VelBookmarkManager::createDefaultRoot() const
{
    VelBookmarkFile::buildDefaultRoot(d->document);
}

bool VelBookmarkManager::save(bool toolbarCache) const
{
    return saveAs(d->filePath, toolbarCache);
}

bool VelBookmarkManager::saveAs(const QString &filename, bool toolbarCache) const
{
    return saveFile(filename, toolbarCache, true);
}

bool VelBookmarkManager::saveFile(const QString &filename, bool toolbarCache, bool reportFailure) const
{
    const VelBookmarkFile::Saved saved = d->file.save(d->document, filename, toolbarCache);
    d->settleLater();
    if (filename == d->filePath) {
        d->unsaved = !saved.ok;
        if (saved.ok) {
            d->retry.stop();
            d->retryDelayMs = ManagerData::firstRetryDelayMs;
        } else {
            d->retry.start(d->retryDelayMs);
            d->retryDelayMs = qMin(d->retryDelayMs * 2, ManagerData::lastRetryDelayMs);
        }
    }
    if (saved.merged) {
        Q_ASSERT(!saved.document.documentElement().isNull());
        d->document = saved.document;
        d->urlIndex.markForRebuild();
    }
    d->merged = saved.merged;
    // The save lock is released by now: receivers may save again.
    if (!saved.notice.isEmpty())
        Q_EMIT d->notices.notice(saved.notice);
    if (saved.merged)
        Q_EMIT d->q->changed(QString());
    if (!saved.ok && reportFailure)
        Q_EMIT d->q->error(saved.error);
    return saved.ok;
}

QString VelBookmarkManager::path() const
{
    return d->filePath;
}

VelBookmarkGroup VelBookmarkManager::root() const
{
    return VelBookmarkGroup(internalDocument().documentElement());
}

VelBookmarkGroup VelBookmarkManager::toolbar()
{
    const QDomElement toolbarElement = root().findToolbar();
    if (!toolbarElement.isNull())
        return VelBookmarkGroup(toolbarElement);
    // The mark stands in for a missing toolbar folder and is no edit of the
    // user's: a file another program rewrites meanwhile is read as it is.
    const bool unedited = !d->unsaved && d->file.shows(d->document);
    d->document.documentElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    if (unedited)
        d->file.setShown(d->document);
    return root();
}

VelBookmark VelBookmarkManager::findByAddress(const QString &address)
{
    static const QRegularExpression separators(QStringLiteral("[/+]"));

    VelBookmark result = root();
    const QList<QString> parts = address.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool isNumber = !part.isEmpty();
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                isNumber = false;
                break;
            }
        }
        uint steps = isNumber ? part.toUInt(&isNumber, 10) : 0;
        if (!isNumber)
            steps = 0;

        const VelBookmarkGroup group = result.toGroup();
        VelBookmark child = group.first();
        for (uint i = 0; i < steps && !child.isNull(); ++i)
            child = group.next(child);
        result = child;
    }
    if (result.isNull())
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::findByAddress: couldn't find item " << address;
    return result;
}

void VelBookmarkManager::emitChanged()
{
    emitChanged(root());
}

void VelBookmarkManager::emitChanged(const VelBookmarkGroup &group)
{
    // A failed save has reported itself through error(); the edit stays in
    // the tree and is written by the next save or the manager's retry.
    saveAs(d->filePath, true);
    // After a merge the save has announced the whole tree.
    if (!d->merged)
        Q_EMIT changed(group.address());
}

void VelBookmarkManager::setDailyBackupCount(int count)
{
    d->file.setDailyBackupCount(count);
}

int VelBookmarkManager::dailyBackupCount() const
{
    return d->file.dailyBackupCount();
}

bool VelBookmarkManager::hasUnsavedChanges() const
{
    return d->unsaved;
}

bool VelBookmarkManager::lastSaveMerged() const
{
    return d->merged;
}

VelBookmarkNotices *VelBookmarkManager::notices() const
{
    return &d->notices;
}

QDomDocument VelBookmarkManager::internalDocument() const
{
    return d->document;
}

bool VelBookmarkManager::updateAccessMetadata(const QString &url)
{
    d->urlIndex.refresh(this);
    const QList<VelBookmark> bookmarks = d->urlIndex.lookup(url);
    if (bookmarks.isEmpty())
        return false;
    for (VelBookmark bookmark : bookmarks)
        bookmark.updateAccessMetadata();
    return true;
}

bool VelBookmarkManager::setIconData(const QUrl &url, const QByteArray &data)
{
    d->iconError.clear();
    if (url.isEmpty() || !url.isValid()) {
        d->iconError = tr("There is no page address for the icon.", "@info");
        return false;
    }
    const QString href = VelBookmarkIconCache::instance()->store(data);
    if (href.isEmpty()) {
        d->iconError = VelBookmarkIconCache::instance()->errorString();
        return false;
    }
    const QString key = pageKey(url);
    VelBookmark changedItem;
    bool several = false;
    const QDomNodeList bookmarks = d->document.elementsByTagName(QStringLiteral("bookmark"));
    for (int i = 0; i < bookmarks.size(); ++i) {
        VelBookmark bookmark(bookmarks.item(i).toElement());
        if (bookmark.siteIcon() == href || pageKey(bookmark.url()) != key)
            continue;
        bookmark.setSiteIcon(href);
        several = several || !changedItem.isNull();
        changedItem = several ? VelBookmark::commonAncestor(changedItem, bookmark) : bookmark;
    }
    if (changedItem.isNull())
        return true;
    const VelBookmarkGroup folder = changedItem.isGroup() ? changedItem.toGroup() : changedItem.parentGroup();
    emitChanged(folder.isNull() ? root() : folder);
    return true;
}

QString VelBookmarkManager::iconErrorString() const
{
    return d->iconError;
}

void VelBookmarkManager::slotFileChanged(const QString &path)
{
    if (path != d->filePath)
        return;
    VelBookmarkFile::Reloaded reloaded = d->file.reload(d->document, d->unsaved);
    d->settleLater();
    // The tree no longer needed (the file's, applied onto ours, or ours,
    // replaced) is freed on a later turn of the event loop: freeing a large
    // tree takes a good part of a load, and the views hear of the change
    // first.
    QDomDocument spent = reloaded.kept ? std::move(reloaded.spent) : d->document;
    d->document = reloaded.document;
    d->urlIndex.markForRebuild();
    if (!reloaded.notice.isEmpty())
        Q_EMIT d->notices.notice(reloaded.notice);
    // The damaged file is replaced by the tree it would have taken back.
    if (reloaded.writeBack)
        saveAs(d->filePath, true);
    Q_EMIT changed(QString());
    if (!spent.isNull())
        QMetaObject::invokeMethod(this, [spent]() { Q_UNUSED(spent); }, Qt::QueuedConnection);
}
