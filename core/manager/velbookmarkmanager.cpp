#include "velbookmarkmanager.h"

#include "velbackup.h"
#include "velbookmarkmap_p.h"
#include "velbookmarkmerge_p.h"
#include "veldirwatch.h"
#include "xml/veldomwriter_p.h"
#include "file/velfilereader_p.h"
#include "file/velfilestate_p.h"
#include "file/vellogging_p.h"
#include "xml/velnamespacefixer_p.h"
#include "file/velsavelock_p.h"
#include "file/velsidefile_p.h"
#include "xml/velxmlguard_p.h"
#include "xml/velxmlreader_p.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

class ManagerData
{
public:
    QDomDocument document{QStringLiteral("xbel")};
    QString filePath;
    VelBookmarkMap urlIndex;
    // Set while the file on disk is known to be unreadable: backing it up
    // would only replace the last good ".bak" with it (it is kept aside as
    // ".corrupt" already). Cleared by the next successful save or parse.
    bool skipBackup = false;
    // The watcher the file is registered with; it goes with the application.
    QPointer<VelDirWatch> watcher;
    // The file as this manager last read or wrote it, and those bytes: a
    // save that finds another state merges with them as the common base.
    VelFileState fileState;
    QByteArray base;
    // Whether the last save merged another program's change (and emitted
    // changed() for the whole tree).
    bool merged = false;
    VelBookmarkNotices notices;
};

namespace
{
const auto xbelTag = QStringLiteral("xbel");

QDomProcessingInstruction xmlDeclaration(QDomDocument &document)
{
    return document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
}

struct ParseResult {
    bool ok = false;
    QString message;
    int line = 0;
    int column = 0;
};

// Input that the guard refuses (absurd nesting, entity declarations) is
// treated like any other unreadable file and never reaches the DOM.
ParseResult readDocument(QDomDocument &document, const QByteArray &data)
{
    ParseResult result;
    if (VelXmlGuard::check(data, VelXmlGuard::DefaultMaxDepth, &result.message) != VelXmlGuard::Result::Accepted)
        return result;
    // The fast reader takes the common case; whatever it declines, errors
    // included, goes to Qt's parser unchanged.
    if (VelXmlReader::read(data, &document)) {
        result.ok = true;
        return result;
    }
    result.ok = document.setContent(data, &result.message, &result.line, &result.column);
    return result;
}

// Repairs what loading relies on: a root element and exactly one XML
// declaration, the fixed one, as the document's first node.
void repairFrame(QDomDocument &document, const QString &filePath)
{
    if (document.documentElement().isNull()) {
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : main tag is missing, creating default " << filePath;
        document.appendChild(document.createElement(xbelTag));
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != xbelTag)
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : unknown main tag " << root.tagName();

    for (QDomNode node = document.firstChild(); !node.isNull() && node != root; node = node.nextSibling()) {
        if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml")) {
            document.removeChild(node);
            break;
        }
    }
    document.insertBefore(xmlDeclaration(document), document.firstChild());
}

// What became of a file that did not read.
struct Recovery {
    QString copy; // where the file's bytes were kept, empty when they could not be
    bool backupLoaded = false;
};

// The DOM keeps what it read before the error, and saving that would cut
// the collection short: keep the file aside as "<file>.corrupt" (numbered,
// the newest few, never the same bytes twice) and load the backup when it is
// whole. Without one, @p document keeps the part that parsed.
Recovery recoverFromUnreadableFile(const QString &filePath, const QByteArray &data, const ParseResult &result,
                                   QDomDocument &document)
{
    if (result.line > 0) {
        qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::parse : cannot read " << filePath << ": "
                                              << result.message << " at line " << result.line << ", column " << result.column;
    } else {
        qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::parse : refused " << filePath << ": " << result.message;
    }
    Recovery recovery;
    recovery.copy = VelSideFile::keepCopy(filePath + QLatin1String(".corrupt"), data, QFileInfo(filePath).permissions());
    if (recovery.copy.isEmpty())
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : could not keep a copy of" << filePath;
    else
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : unreadable file kept as" << recovery.copy;

    const QString backupPath = filePath + QLatin1String(".bak");
    const VelFileReader::Result backup = VelFileReader::read(backupPath);
    QDomDocument backupDocument(xbelTag);
    if (backup.status != VelFileReader::Status::Read || backup.data.isEmpty() || !readDocument(backupDocument, backup.data).ok)
        return recovery;
    qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : loaded the backup" << backupPath;
    document = backupDocument;
    recovery.backupLoaded = true;
    return recovery;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What the user is told when the tree does not show the file as it is.
QString recoveryNotice(const QString &filePath, bool refused, const Recovery &recovery)
{
    const QString file = nativePath(filePath);
    QString what;
    if (recovery.backupLoaded) {
        what = VelBookmarkManager::tr("The bookmark file %1 could not be read, so its backup %2 was loaded instead.", "@info")
                   .arg(file, nativePath(filePath + QLatin1String(".bak")));
    } else if (refused) {
        what = VelBookmarkManager::tr("The bookmark file %1 was not loaded because it is nested too deeply or expands too far, "
                                      "and there is no usable backup: no bookmarks are shown.",
                                      "@info")
                   .arg(file);
    } else {
        what = VelBookmarkManager::tr("The bookmark file %1 is damaged and there is no usable backup: only the bookmarks "
                                      "before the damage are shown.",
                                      "@info")
                   .arg(file);
    }
    const QString kept = recovery.copy.isEmpty()
        ? VelBookmarkManager::tr("A copy of the file could not be kept.", "@info")
        : VelBookmarkManager::tr("The file as it was is kept as %1.", "@info").arg(nativePath(recovery.copy));
    return what + QLatin1Char(' ') + kept;
}

QString refusedFileNotice(const QString &filePath, const VelFileReader::Result &file)
{
    const QString name = nativePath(filePath);
    switch (file.status) {
    case VelFileReader::Status::TooLarge:
        return VelBookmarkManager::tr("The bookmark file %1 is larger than %2 MiB, the most that is read. It was not "
                                      "loaded and is left as it is: no bookmarks are shown, and saving is refused.",
                                      "@info")
            .arg(name)
            .arg(VelFileReader::MaxFileSize / (1024 * 1024));
    case VelFileReader::Status::NotRegular:
    case VelFileReader::Status::Directory:
        return VelBookmarkManager::tr("The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was "
                                      "not read and is left as it is: no bookmarks are shown, and saving is refused.",
                                      "@info")
            .arg(name);
    default:
        return VelBookmarkManager::tr("The bookmark file %1 could not be read: %2. No bookmarks are shown.", "@info")
            .arg(name, file.errorString);
    }
}

// Loads happen in the constructor, before anyone can be connected: the notice
// comes at the next turn of the event loop, and not at all after destruction.
void postNotice(const VelBookmarkManager *manager, const QString &message)
{
    auto *target = const_cast<VelBookmarkManager *>(manager);
    QMetaObject::invokeMethod(
        target, [target, message]() { Q_EMIT target->notices()->notice(message); }, Qt::QueuedConnection);
}

// Why a save would write a file that could not be loaded again, or replace
// something it must not; empty when it may go ahead.
QString saveRefusal(const QString &filename, const QByteArray &bytes)
{
    VelFileReader::Status found;
    if (!VelFileReader::mayReplace(filename, &found)) {
        qCCritical(VELBOOKMARKS_LOG).nospace() << "Unable to save bookmarks in " << filename << ": it is "
                                               << (found == VelFileReader::Status::TooLarge ? "above the size limit" : "not a regular file")
                                               << ", and is left as it is";
        return found == VelFileReader::Status::TooLarge
            ? VelBookmarkManager::tr("Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is "
                                     "read, so it is not replaced.",
                                     "@info")
                  .arg(nativePath(filename))
                  .arg(VelFileReader::MaxFileSize / (1024 * 1024))
            : VelBookmarkManager::tr("Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a "
                                     "folder), so it is not replaced.",
                                     "@info")
                  .arg(nativePath(filename));
    }
    if (bytes.size() > VelFileReader::MaxFileSize) {
        qCCritical(VELBOOKMARKS_LOG).nospace() << "Unable to save bookmarks in " << filename << ": " << bytes.size()
                                               << " bytes are above the size limit of " << VelFileReader::MaxFileSize;
        return VelBookmarkManager::tr("Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most "
                                      "that is read again. The file was left as it was.",
                                      "@info")
            .arg(nativePath(filename))
            .arg(VelFileReader::MaxFileSize / (1024 * 1024));
    }
    QString reason;
    const VelXmlGuard::Result check = VelXmlGuard::check(bytes, VelXmlGuard::DefaultMaxDepth, &reason);
    if (check == VelXmlGuard::Result::Accepted)
        return QString();
    qCCritical(VELBOOKMARKS_LOG).nospace() << "Unable to save bookmarks in " << filename << ": " << reason;
    if (check == VelXmlGuard::Result::TooDeep) {
        return VelBookmarkManager::tr("Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the "
                                      "file could not be read again. The file was left as it was.",
                                      "@info")
            .arg(nativePath(filename))
            .arg(VelXmlGuard::DefaultMaxDepth);
    }
    return VelBookmarkManager::tr("Unable to save bookmarks in %1: its entity declarations could not be read again. The "
                                  "file was left as it was.",
                                  "@info")
        .arg(nativePath(filename));
}

// XML cannot hold most C0 control characters, not even as references, nor
// U+FFFE and U+FFFF, so a file with one would not read back. Page titles can
// carry them; they are written as U+FFFD. In UTF-8 each is a byte sequence
// that never stands inside another character.
QByteArray xmlSafe(QByteArray data)
{
    static const QByteArray replacement = QByteArrayLiteral("\xef\xbf\xbd");
    const auto isForbidden = [&data](qsizetype i) {
        const uchar c = uchar(data.at(i));
        if (c < 0x20)
            return c != '\t' && c != '\n' && c != '\r';
        return c == 0xef && i + 2 < data.size() && uchar(data.at(i + 1)) == 0xbf && (uchar(data.at(i + 2)) & 0xfe) == 0xbe;
    };
    qsizetype i = 0;
    while (i < data.size() && !isForbidden(i))
        ++i;
    if (i == data.size())
        return data;

    QByteArray safe = data.left(i);
    safe.reserve(data.size() + 16);
    for (; i < data.size(); ++i) {
        if (!isForbidden(i)) {
            safe.append(data.at(i));
        } else {
            safe.append(replacement);
            if (uchar(data.at(i)) == 0xef)
                i += 2;
        }
    }
    return safe;
}

// Writes @p data completely and flushes it; on a full disk QSaveFile may
// accept fewer bytes, or all of them into its buffer, without an error.
bool writeAll(QSaveFile &file, const QByteArray &data)
{
    return file.write(data) == data.size() && file.flush();
}

// The errno behind @p errorString, a text Qt made from it; 0 when it is none
// of the causes the message names. @p observed is errno right after the call
// that failed, which later clean-up may have replaced.
int saveErrorCause(const QString &errorString, int observed)
{
    if (observed != 0 && qt_error_string(observed) == errorString)
        return observed;
    for (const int code : {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, ENOTDIR}) {
        if (qt_error_string(code) == errorString)
            return code;
    }
    return 0;
}

// The user's message for a failed save of @p filename. The long-standing
// text, which names a full disk as the likely cause, stands unless another
// cause is certain: a read-only file system, or a file or folder that cannot
// be written (no permission, or a file where a folder must be).
QString saveErrorMessage(const QString &filename, const QString &errorString, int cause)
{
    switch (cause) {
    case EROFS:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1. Reported error was: %2. "
                                      "This error message will only be shown once. The file lies on a file system "
                                      "that is mounted read-only.",
                                      "@info")
            .arg(filename, errorString);
    case EACCES:
    case EPERM:
    case ENOTDIR:
        return VelBookmarkManager::tr("Unable to save bookmarks in %1. Reported error was: %2. "
                                      "This error message will only be shown once. The file or its folder cannot be "
                                      "written here (no permission, or a file stands where a folder must be).",
                                      "@info")
            .arg(filename, errorString);
    default:
        // No space and no quota left (also when a file system is out of
        // inodes with blocks free), and every cause not known for certain.
        return VelBookmarkManager::tr(
                   "Unable to save bookmarks in %1. Reported error was: %2. "
                   "This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, "
                   "which is most likely a full hard drive.",
                   "@info")
            .arg(filename, errorString);
    }
}

// Builds the root of a new collection in @p document, which is empty.
void buildDefaultRoot(QDomDocument &document)
{
    QDomElement root = document.createElement(xbelTag);
    root.setAttribute(QStringLiteral("xmlns:mime"), QLatin1String(mimeNamespaceUri));
    root.setAttribute(QStringLiteral("xmlns:bookmark"), QLatin1String(bookmarkNamespaceUri));
    root.setAttribute(QStringLiteral("xmlns:tivpriv"), QLatin1String(privateNamespaceUri));
    document.appendChild(root);
    document.insertBefore(xmlDeclaration(document), root);
}

// After an edit that could not be saved, the tree goes back to what the file
// holds, so that nothing shows as kept what was never written. A file that
// does not read back whole is left to the next load (which keeps it aside);
// then the edited tree stays. True when the tree was replaced.
bool revertToFile(ManagerData &d)
{
    QDomDocument document(xbelTag);
    const VelFileReader::Result file = VelFileReader::read(d.filePath);
    if (file.status != VelFileReader::Status::Missing) {
        if (file.status != VelFileReader::Status::Read)
            return false;
        if (!file.data.isEmpty() && !readDocument(document, file.data).ok)
            return false;
    }
    if (document.documentElement().isNull())
        buildDefaultRoot(document);
    else
        repairFrame(document, d.filePath);
    d.document = document;
    d.urlIndex.markForRebuild();
    return true;
}

bool commitOrCancel(QSaveFile &file, bool written)
{
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// How long a save waits for another process's save.
constexpr int lockWaitMs = 10000;

// Keeps the other program's version that a merge overrode beside the file as
// "<file>.conflict" (then ".conflict.N"): never through a link, never the
// same bytes twice, the newest few.
QString keepConflictCopy(const QString &filePath, const QByteArray &data)
{
    return VelSideFile::keepCopy(filePath + QLatin1String(".conflict"), data, QFileInfo(filePath).permissions());
}

struct MergeOutcome {
    bool merged = false;
    QString notice;
};

// Run under the save lock before writing the manager's own file: when the
// file is no longer as the manager last saw it, another program's change is
// merged into the document in place.
MergeOutcome mergeConcurrentChange(ManagerData &d)
{
    MergeOutcome outcome;
    const VelFileState now = VelFileState::of(d.filePath);
    if (now == d.fileState)
        return outcome;
    VelFileState theirState;
    const VelFileReader::Result file = now.exists()
        ? VelFileReader::read(d.filePath, VelFileReader::MaxFileSize, [&theirState](int fd) { theirState = VelFileState::ofDescriptor(fd); })
        : VelFileReader::Result();
    if (file.status != VelFileReader::Status::Read) {
        // Deleted, unreadable, or no longer a file to read: nothing to take;
        // the save writes ours, or refuses to replace what is there.
        d.fileState = now;
        return outcome;
    }
    const QByteArray &theirBytes = file.data;
    if (theirBytes == d.base || theirBytes.isEmpty()) {
        d.fileState = theirState;
        d.base = theirBytes;
        return outcome;
    }

    QDomDocument theirs(xbelTag);
    const ParseResult read = readDocument(theirs, theirBytes);
    if (!read.ok) {
        // The merge never writes what would not load: theirs goes aside as
        // a damaged file does on loading, and ours is written.
        qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::saveAs : cannot merge " << d.filePath << ": " << read.message;
        const QString copy = VelSideFile::keepCopy(d.filePath + QLatin1String(".corrupt"), theirBytes,
                                                   QFileInfo(d.filePath).permissions());
        d.skipBackup = true;
        d.fileState = theirState;
        outcome.notice = VelBookmarkManager::tr("Another program left the bookmark file %1 damaged. It was kept as %2 and "
                                                "replaced by the bookmarks shown here.",
                                                "@info")
                             .arg(d.filePath, copy.isEmpty() ? VelBookmarkManager::tr("(could not be copied)", "@info") : copy);
        return outcome;
    }
    QDomDocument base(xbelTag);
    if (d.base.isEmpty() || !readDocument(base, d.base).ok)
        base = QDomDocument();

    // In place: handles the host holds to items that stay remain valid.
    const int conflicts = VelBookmarkMerge::mergeInto(base, d.document, theirs);
    d.urlIndex.markForRebuild();
    // Theirs is now in the tree: it is the base of whatever comes next, even
    // when this save fails.
    d.base = theirBytes;
    d.fileState = theirState;
    outcome.merged = true;
    if (conflicts > 0) {
        const QString copy = keepConflictCopy(d.filePath, theirBytes);
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::saveAs :" << conflicts
                                    << "items changed by another program too; its version kept as" << copy;
        outcome.notice = VelBookmarkManager::tr("Another program changed some of the same bookmarks in %1 at the same time. "
                                                "The changes made here were kept; the other program's version was saved as %2.",
                                                "@info")
                             .arg(d.filePath, copy.isEmpty() ? VelBookmarkManager::tr("(could not be copied)", "@info") : copy);
    }
    return outcome;
}
}

VelBookmarkManager::VelBookmarkManager(const QString &bookmarksFile, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ManagerData>())
{
    d->filePath = bookmarksFile;
    if (QFile::exists(d->filePath))
        parse();
    else
        createDefaultRoot();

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
    d->skipBackup = false;
    // The state of the bytes read, even if the file is replaced meanwhile.
    const VelFileReader::Result file =
        VelFileReader::read(d->filePath, VelFileReader::MaxFileSize, [this](int fd) { d->fileState = VelFileState::ofDescriptor(fd); });
    if (file.status != VelFileReader::Status::Read) {
        if (file.status == VelFileReader::Status::Missing || file.status == VelFileReader::Status::OpenFailed
            || file.status == VelFileReader::Status::Directory) {
            qCWarning(VELBOOKMARKS_LOG) << "Can't open" << d->filePath;
        } else {
            qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::parse : refused " << d->filePath << ": "
                                                  << VelFileReader::describe(file);
        }
        if (file.status != VelFileReader::Status::Missing)
            postNotice(this, refusedFileNotice(d->filePath, file));
        d->document = QDomDocument(xbelTag);
        createDefaultRoot();
        d->fileState = VelFileState::of(d->filePath);
        d->base.clear();
        return;
    }
    const QByteArray &data = file.data;

    d->document = QDomDocument(xbelTag);
    const ParseResult result = readDocument(d->document, data);
    // An empty file is a new collection, not a damaged one.
    if (!result.ok && !data.isEmpty()) {
        d->skipBackup = true;
        const Recovery recovery = recoverFromUnreadableFile(d->filePath, data, result, d->document);
        postNotice(this, recoveryNotice(d->filePath, result.line <= 0, recovery));
    }
    repairFrame(d->document, d->filePath);
    d->urlIndex.markForRebuild();
    // A damaged file cannot be a base; the tree made from it (its backup, or
    // what parsed) can.
    d->base = result.ok || data.isEmpty() ? data : VelDomWriter::toUtf8(d->document, 1);
}

void VelBookmarkManager::createDefaultRoot() const
{
    buildDefaultRoot(d->document);
}

bool VelBookmarkManager::save(bool toolbarCache) const
{
    return saveAs(d->filePath, toolbarCache);
}

bool VelBookmarkManager::saveAs(const QString &filename, bool toolbarCache) const
{
    // One writer at a time; a lock that cannot be made at all (no folder
    // yet, no room) leaves the save to report its own failure.
    const bool ownFile = filename == d->filePath;
    d->merged = false;
    auto lock = std::make_unique<VelSaveLock>(filename);
    // The lock file is read when taken: a pipe there would hang the save.
    VelSideFile::clearNonRegular(lock->fileName());
    if (!lock->lock(lockWaitMs)) {
        // What stands at the lock's place and cannot go keeps every program
        // from saving: said at once, and what it is.
        if (lock->obstacle() != VelSaveLock::Obstacle::None) {
            qCCritical(VELBOOKMARKS_LOG).noquote()
                << QStringLiteral("Unable to save bookmarks in %1: the lock %2 cannot be taken or removed.").arg(filename, lock->fileName());
            Q_EMIT const_cast<VelBookmarkManager *>(this)->error(
                lock->obstacle() == VelSaveLock::Obstacle::Folder
                    ? tr("Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program "
                         "can save this file. Remove or rename that folder.",
                         "@info")
                          .arg(filename, lock->fileName())
                    : tr("Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer "
                         "running, and this user may not remove it. Remove it, or ask its owner to.",
                         "@info")
                          .arg(filename, lock->fileName()));
            return false;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            qCCritical(VELBOOKMARKS_LOG).noquote() << QStringLiteral("Unable to save bookmarks in %1: locked by another process.").arg(filename);
            Q_EMIT const_cast<VelBookmarkManager *>(this)->error(
                tr("Unable to save bookmarks in %1: another program has been saving this file for too long. "
                   "Try again in a moment.",
                   "@info")
                    .arg(filename));
            return false;
        }
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::saveAs : cannot create the lock" << lock->fileName();
    }
    // Only the manager's own file holds its base: another target is written as it is.
    const MergeOutcome merge = ownFile ? mergeConcurrentChange(*d) : MergeOutcome();
    d->merged = merge.merged;

    // A file the user made private keeps its bits, and so do its neighbours.
    const QFileInfo target(filename);
    const bool targetExists = target.exists();
    const QFileDevice::Permissions targetPermissions = target.permissions();

    const QString cacheFilename = filename + QLatin1String(".tbcache");
    if (toolbarCache && !root().isToolbarGroup()) {
        // Never written through a link that someone put in its place.
        VelSideFile::write(cacheFilename, VelDomWriter::nodeToUtf8(root().findToolbar(), 1),
                           targetExists ? targetPermissions : QFileDevice::Permissions());
    } else {
        QFile::remove(cacheFilename);
    }

    QDir().mkpath(target.absolutePath());

    // Receivers may save again; they do so after the lock is released.
    const auto announceMerge = [this, &merge]() {
        if (!merge.notice.isEmpty())
            Q_EMIT d->notices.notice(merge.notice);
        if (merge.merged)
            Q_EMIT const_cast<VelBookmarkManager *>(this)->changed(QString());
    };

    // What is saved must load again, and only a regular file is replaced.
    // Prefixes used without a declaration are declared in the file, and in
    // the document when it is the manager's own file; a copy elsewhere
    // leaves the document as it was.
    const QStringList declared = VelNamespaceFixer::declareMissing(d->document);
    const QByteArray bytes = xmlSafe(VelDomWriter::toUtf8(d->document, 1));
    if (!ownFile)
        VelNamespaceFixer::removeDeclarations(d->document, declared);
    if (const QString refusal = saveRefusal(filename, bytes); !refusal.isEmpty()) {
        lock.reset();
        announceMerge();
        Q_EMIT const_cast<VelBookmarkManager *>(this)->error(refusal);
        return false;
    }

    if (ownFile)
        VelDirWatch::self()->removeFile(d->filePath);

    bool ok = false;
    QFileDevice::FileError code = QFileDevice::NoError;
    QString errorString;
    int cause = 0;
    {
        QSaveFile file(filename);
        errno = 0;
        if (file.open(QIODevice::WriteOnly)) {
            // An empty file holds nothing, and copying it would replace the
            // last good backup.
            if (!(ownFile && d->skipBackup) && target.size() > 0)
                VelBackup::simpleBackupFile(file.fileName(), QString(), QStringLiteral(".bak"),
                                            VelBackup::LinkBeforeReplace);
            errno = 0;
            const bool written = writeAll(file, bytes);
            if (!written) {
                // Taken before cancelWriting(), which replaces the reason.
                cause = errno;
                code = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
                errorString = file.errorString();
            }
            errno = 0;
            ok = commitOrCancel(file, written);
            if (ok && ownFile) {
                // Still under the lock: what is there now is what was written.
                d->fileState = VelFileState::pinned(filename);
                d->base = bytes;
            }
            if (written && !ok) {
                cause = errno;
                code = file.error();
                errorString = file.errorString();
            }
        } else {
            cause = errno;
            code = file.error();
            errorString = file.errorString();
        }
    }

    if (ownFile) {
        VelDirWatch::self()->addFile(d->filePath);
        if (ok)
            d->skipBackup = false;
    }
    lock.reset();
    announceMerge();

    if (!ok) {
        const QString message = saveErrorMessage(filename, errorString, saveErrorCause(errorString, cause));
        qCCritical(VELBOOKMARKS_LOG).noquote()
            << QStringLiteral("Unable to save bookmarks in %1. File reported the following error-code: %2.").arg(filename, QString::number(code));
        Q_EMIT const_cast<VelBookmarkManager *>(this)->error(message);
    }
    return ok;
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
    // A failed save has reported itself through error(); the edit it could
    // not keep is taken back with the whole tree.
    if (!saveAs(d->filePath, true) && revertToFile(*d)) {
        Q_EMIT changed(QString());
        return;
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
