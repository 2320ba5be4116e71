#include "velbookmarkmanager.h"

#include "velbookmarkfile_p.h"
#include "velbookmarkmap_p.h"
#include "veldirwatch.h"
#include "file/vellogging_p.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>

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
};

VelBookmarkManager::VelBookmarkManager(const QString &bookmarksFile, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ManagerData>(this, bookmarksFile))
{
    if (QFile::exists(d->filePath))
        parse();
    else
        createDefaultRoot();
    Q_ASSERT(!d->document.documentElement().isNull());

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
    const VelBookmarkFile::Saved saved = d->file.save(d->document, filename, toolbarCache);
    if (saved.merged) {
        d->document = saved.document;
        d->urlIndex.markForRebuild();
    }
    d->merged = saved.merged;
    // The save lock is released by now: receivers may save again.
    if (!saved.notice.isEmpty())
        Q_EMIT d->notices.notice(saved.notice);
    if (saved.merged)
        Q_EMIT d->q->changed(QString());
    if (!saved.ok)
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
    d->document.documentElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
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
    // A failed save has reported itself through error(). After an edit that
    // could not be saved, the tree goes back to what the file holds, so that
    // nothing shows as kept what was never written; a file that does not
    // read back whole is left to the next load (which keeps it aside), and
    // the edited tree stays.
    if (!saveAs(d->filePath, true)) {
        const QDomDocument onDisk = d->file.reread();
        if (!onDisk.isNull()) {
            d->document = onDisk;
            d->urlIndex.markForRebuild();
            Q_EMIT changed(QString());
            return;
        }
    }
    // After a merge the save has announced the whole tree.
    if (!d->merged)
        Q_EMIT changed(group.address());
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

void VelBookmarkManager::slotFileChanged(const QString &path)
{
    if (path != d->filePath)
        return;
    parse();
    Q_EMIT changed(QString());
}
