#include "velbookmarkfile_p.h"

#include "velbackup.h"
#include "velbookmarkapply_p.h"
#include "velbookmarkbackups.h"
#include "velbookmarkgroup.h"
#include "velbookmarkmerge_p.h"
#include "velbookmarkmessages_p.h"
#include "veldirwatch.h"
#include "xml/veldomwriter_p.h"
#include "file/velfilereader_p.h"
#include "file/vellogging_p.h"
#include "xml/velnamespacefixer_p.h"
#include "file/velsavelock_p.h"
#include "file/velsidefile_p.h"
#include "file/velsnapshot_p.h"
#include "xml/velxmlguard_p.h"
#include "xml/velxmlloader_p.h"
#include "xml/velxmltree_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

namespace
{
const auto xbelTag = QStringLiteral("xbel");

QDomProcessingInstruction xmlDeclaration(QDomDocument &document)
{
    return document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
}

using ParseResult = VelXmlLoader::Result;

// Input that the guard refuses (absurd nesting, entity declarations) is
// treated like any other unreadable file and never reaches the DOM.
ParseResult readDocument(QDomDocument &document, const QByteArray &data)
{
    return VelXmlLoader::load(data, &document);
}

// Reads @p data into the light tree the merge reads base and theirs from,
// through the same guard; a root that is not the format's is named, as
// repairFrame() names it.
ParseResult readTree(VelXmlTree &tree, const QByteArray &data, const QString &filePath = QString())
{
    const ParseResult result = VelXmlLoader::load(data, &tree);
    if (result.ok && !filePath.isEmpty() && tree.name(tree.root()) != xbelTag)
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : unknown main tag " << tree.name(tree.root());
    return result;
}

// The base of a merge: none when nothing was read or it no longer reads.
VelXmlTree baseTree(const QByteArray &bytes)
{
    VelXmlTree base;
    if (!bytes.isEmpty() && !readTree(base, bytes).ok)
        base.clear();
    return base;
}

// Repairs what loading relies on: a root element and exactly one XML
// declaration, the fixed one, as the document's first node.
void repairFrame(QDomDocument &document, const QString &filePath, bool quiet = false)
{
    if (document.documentElement().isNull()) {
        if (!quiet)
            qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse : main tag is missing, creating default " << filePath;
        document.appendChild(document.createElement(xbelTag));
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != xbelTag && !quiet)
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

// Why a save would write a file that could not be loaded again, or replace
// something it must not; none when it may go ahead.
std::optional<VelBookmarkMessages::SaveRefusal> saveRefusal(const QString &filename, const VelDomWriter::FileText &text)
{
    const QByteArray &bytes = text.bytes;
    using VelBookmarkMessages::SaveRefusal;
    VelFileReader::Status found;
    if (!VelFileReader::mayReplace(filename, &found)) {
        qCCritical(VELBOOKMARKS_LOG).nospace() << "Unable to save bookmarks in " << filename << ": it is "
                                               << (found == VelFileReader::Status::TooLarge ? "above the size limit" : "not a regular file")
                                               << ", and is left as it is";
        return found == VelFileReader::Status::TooLarge ? SaveRefusal::TargetTooLarge : SaveRefusal::TargetNotRegular;
    }
    if (bytes.size() > VelFileReader::maxFileSize()) {
        qCCritical(VELBOOKMARKS_LOG).nospace() << "Unable to save bookmarks in " << filename << ": " << bytes.size()
                                               << " bytes are above the size limit of " << VelFileReader::maxFileSize();
        return SaveRefusal::DataTooLarge;
    }
    QString reason;
    VelXmlGuard::Result check = VelXmlGuard::Result::Accepted;
    if (!text.plainMarkup) {
        check = VelXmlGuard::check(bytes, VelXmlGuard::DefaultMaxDepth, &reason);
    } else if (text.depth > VelXmlGuard::DefaultMaxDepth) {
        // The writer saw the nesting the guard would count.
        check = VelXmlGuard::Result::TooDeep;
        reason = VelXmlGuard::tooDeepReason(VelXmlGuard::DefaultMaxDepth);
    }
    if (check == VelXmlGuard::Result::Accepted)
        return std::nullopt;
    qCCritical(VELBOOKMARKS_LOG).nospace() << "Unable to save bookmarks in " << filename << ": " << reason;
    return check == VelXmlGuard::Result::TooDeep ? SaveRefusal::TooDeep : SaveRefusal::Entities;
}

// The text a save writes for @p document.
QByteArray treeText(const QDomDocument &document)
{
    return VelDomWriter::toUtf8(document, 1, VelDomWriter::BookmarkFileIndentDepth, VelDomWriter::XmlSafe);
}

// Texts kept beside the document live as long as it does: without the
// slack of the buffer that read or wrote them.
QByteArray compact(QByteArray bytes)
{
    bytes.squeeze();
    return bytes;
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

}

VelBookmarkFile::VelBookmarkFile(const QString &path)
    : m_path(path)
{
}

void VelBookmarkFile::buildDefaultRoot(QDomDocument &document)
{
    Q_ASSERT(document.documentElement().isNull());
    QDomElement root = document.createElement(xbelTag);
    root.setAttribute(QStringLiteral("xmlns:mime"), QLatin1String(mimeNamespaceUri));
    root.setAttribute(QStringLiteral("xmlns:bookmark"), QLatin1String(bookmarkNamespaceUri));
    root.setAttribute(QStringLiteral("xmlns:tivpriv"), QLatin1String(privateNamespaceUri));
    document.appendChild(root);
    document.insertBefore(xmlDeclaration(document), root);
}

VelBookmarkFile::Loaded VelBookmarkFile::load()
{
    Loaded loaded;
    m_skipBackup = false;
    // The state of the bytes read, even if the file is replaced meanwhile.
    const VelFileReader::Result file =
        VelFileReader::read(m_path, VelFileReader::maxFileSize(), [this](int fd) { m_state = VelFileState::ofDescriptor(fd); });
    if (file.status != VelFileReader::Status::Read) {
        if (file.status == VelFileReader::Status::Missing || file.status == VelFileReader::Status::OpenFailed
            || file.status == VelFileReader::Status::Directory) {
            qCWarning(VELBOOKMARKS_LOG) << "Can't open" << m_path;
        } else {
            qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::parse : refused " << m_path << ": "
                                                  << VelFileReader::describe(file);
        }
        if (file.status != VelFileReader::Status::Missing)
            loaded.notice = VelBookmarkMessages::refusedFileNotice(m_path, file);
        loaded.document = QDomDocument(xbelTag);
        buildDefaultRoot(loaded.document);
        m_state = VelFileState::of(m_path);
        // The default tree is what there is, no edit: a file made later
        // is read as it is, whatever it holds.
        setShown(loaded.document);
        clearBase();
        return loaded;
    }
    const QByteArray &data = file.data;

    loaded.read = true;
    loaded.document = QDomDocument(xbelTag);
    const ParseResult result = readDocument(loaded.document, data);
    // An empty file is a new collection, not a damaged one.
    if (!result.ok && !data.isEmpty()) {
        m_skipBackup = true;
        const Recovery recovery = recoverFromUnreadableFile(m_path, data, result, loaded.document);
        loaded.notice = VelBookmarkMessages::recoveryNotice(m_path, result.line <= 0, recovery.backupLoaded, recovery.copy);
    }
    repairFrame(loaded.document, m_path);
    // A damaged file cannot be a base; the tree made from it (its backup, or
    // what parsed) can.
    if (result.ok || data.isEmpty())
        setBase(data);
    else
        setBase(VelDomWriter::toUtf8(loaded.document, 1, VelDomWriter::BookmarkFileIndentDepth));
    m_shownFromBase = true;
    m_shownSet = false;
    m_shownSource = QByteArray();
    return loaded;
}

VelBookmarkFile::Digest VelBookmarkFile::digestOf(const QByteArray &bytes)
{
    // In memory only: the process's seed serves.
    return {bytes.size(), qHash(QByteArrayView(bytes), QHashSeed::globalSeed())};
}

void VelBookmarkFile::setBase(const QByteArray &bytes)
{
    // Held until settle() moves it out of memory.
    m_baseDigest = digestOf(bytes);
    m_baseCopy = bytes;
    m_baseSnapshot = VelSnapshot();
}

void VelBookmarkFile::clearBase()
{
    setBase(QByteArray());
}

void VelBookmarkFile::settle()
{
    if (m_baseCopy.isEmpty())
        return;
    const VelSnapshot snapshot = VelSnapshot::write(QFileInfo(m_path).absolutePath(), m_baseCopy);
    if (snapshot.isNull()) {
        // No room or no right to write beside the file: kept, without slack.
        m_baseCopy = compact(m_baseCopy);
        return;
    }
    m_baseSnapshot = snapshot;
    m_baseCopy.clear();
}

QByteArray VelBookmarkFile::base(bool *lost) const
{
    if (lost)
        *lost = false;
    if (m_baseSnapshot.isNull())
        return m_baseCopy;
    QByteArray bytes;
    if (m_baseSnapshot.read(&bytes) && digestOf(bytes) == m_baseDigest)
        return bytes;
    qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager: cannot read back the last version of" << m_path
                                << "; merging without it";
    if (lost)
        *lost = true;
    return QByteArray();
}

bool VelBookmarkFile::baseIs(const QByteArray &bytes) const
{
    if (!(digestOf(bytes) == m_baseDigest))
        return false;
    return base() == bytes;
}

VelBookmarkFile::Digest VelBookmarkFile::shownDigest() const
{
    if (m_shownFromBase) {
        // The base (or the base a merge replaced) read and framed as load()
        // did it; it read at load.
        bool lost = false;
        const QByteArray source = m_shownSource.isNull() ? base(&lost) : m_shownSource;
        if (lost) {
            // Nothing tells any more whether the tree was edited: it is
            // taken as shown, as merging without a base would bring back
            // every item the other program removed. Edits a save could not
            // write are known apart (the caller's unsaved flag).
            m_shown = Digest{UnknownSize, 0};
            m_shownFromBase = false;
            m_shownSource = QByteArray();
            return m_shown;
        }
        QDomDocument document(xbelTag);
        readDocument(document, source);
        repairFrame(document, m_path, true);
        m_shown = digestOf(treeText(document));
        m_shownFromBase = false;
        m_shownSource = QByteArray();
    }
    return m_shown;
}

bool VelBookmarkFile::shows(const QDomDocument &document) const
{
    const Digest shown = shownDigest();
    return shown.size == UnknownSize || digestOf(treeText(document)) == shown;
}

void VelBookmarkFile::setShown(const QDomDocument &document)
{
    m_shown = digestOf(treeText(document));
    m_shownFromBase = false;
    m_shownSet = true;
    m_shownSource = QByteArray();
}

VelBookmarkFile::Reloaded VelBookmarkFile::reload(QDomDocument ours, bool unsaved)
{
    Reloaded reloaded;
    VelFileState state;
    const VelFileReader::Result file =
        VelFileReader::read(m_path, VelFileReader::maxFileSize(), [&state](int fd) { state = VelFileState::ofDescriptor(fd); });
    // The bytes last read or written again (a program that saved without a
    // change): nothing to take from them, edits or not, unless the tree was
    // changed for showing (the toolbar mark), which gives way to the file.
    if (file.status == VelFileReader::Status::Read && !file.data.isEmpty() && baseIs(file.data)
        && (!m_shownSet || unsaved || !shows(ours))) {
        m_state = state;
        m_skipBackup = false;
        reloaded.document = ours;
        reloaded.kept = true;
        return reloaded;
    }
    const bool edited = unsaved || !shows(ours);
    const bool hasTree = !VelBookmarkGroup(ours.documentElement()).first().isNull();
    // With edits the file is only merged in: read into the merge's light tree.
    QDomDocument theirs(xbelTag);
    VelXmlTree theirTree;
    const bool readable = file.status == VelFileReader::Status::Read && !file.data.isEmpty();
    const ParseResult read = !readable ? ParseResult()
        : edited                       ? readTree(theirTree, file.data, m_path)
                                       : readDocument(theirs, file.data);
    // Only a file that was whole at the last load or save was damaged while
    // the tree was shown; one known to be damaged reads as before.
    if (readable && !read.ok && hasTree && !m_skipBackup) {
        // Damaged while this tree, newer than any backup, was shown: the tree
        // stays and is written back, the damaged bytes kept aside once.
        qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::parse : cannot read " << m_path << ": " << read.message
                                              << "; the bookmarks shown are written back";
        const QString copy = VelSideFile::keepCopy(m_path + QLatin1String(".corrupt"), file.data, QFileInfo(m_path).permissions());
        m_skipBackup = true;
        m_state = state;
        reloaded.document = ours;
        reloaded.kept = true;
        reloaded.writeBack = true;
        reloaded.notice = VelBookmarkMessages::damagedByOtherNotice(m_path, copy);
        return reloaded;
    }
    if (!readable || !read.ok) {
        const Loaded loaded = load();
        reloaded.document = loaded.document;
        reloaded.notice = loaded.notice;
        return reloaded;
    }

    int conflicts = 0;
    if (edited) {
        // In place: handles to items that stay remain valid, and edits not
        // yet on disk stay edits.
        conflicts = VelBookmarkMerge::mergeInto(baseTree(base()), ours, theirTree);
        reloaded.document = ours;
        reloaded.kept = true;
    } else {
        // What load() would make of these bytes, without reading them again,
        // made of the tree shown: handles to the items still there stay valid.
        repairFrame(theirs, m_path);
        if (VelBookmarkApply::applyInto(ours, theirs)) {
            reloaded.document = ours;
            reloaded.kept = true;
            reloaded.spent = theirs;
        } else {
            reloaded.document = theirs;
        }
    }
    setBase(file.data);
    // What the file holds, for telling later whether the tree has edits beyond it.
    m_shownFromBase = true;
    m_shownSet = false;
    m_shownSource = QByteArray();
    m_state = state;
    m_skipBackup = false;
    if (conflicts > 0) {
        const QString copy = keepConflictCopy(m_path, file.data);
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::parse :" << conflicts
                                    << "items changed by another program too; its version kept as" << copy;
        reloaded.notice = VelBookmarkMessages::conflictNotice(m_path, copy);
    }
    return reloaded;
}

// Run before the save lock is taken and again under it, before writing the
// own file: when the file is no longer as last seen, another program's
// change is merged into @p ours in place.
VelBookmarkFile::Saved VelBookmarkFile::mergeConcurrentChange(QDomDocument ours)
{
    Saved outcome;
    const VelFileState now = VelFileState::of(m_path);
    if (now == m_state)
        return outcome;
    VelFileState theirState;
    const VelFileReader::Result file = now.exists()
        ? VelFileReader::read(m_path, VelFileReader::maxFileSize(), [&theirState](int fd) { theirState = VelFileState::ofDescriptor(fd); })
        : VelFileReader::Result();
    if (file.status != VelFileReader::Status::Read) {
        // Deleted, unreadable, or no longer a file to read: nothing to take;
        // the save writes ours, or refuses to replace what is there.
        m_state = now;
        return outcome;
    }
    const QByteArray &theirBytes = file.data;
    // The base changes below; the tree last shown does not. Its digest is
    // made from the old base only when asked for: a save that succeeds
    // replaces it with that of what it wrote.
    const bool same = baseIs(theirBytes);
    // Read back once, for the merge and for the tree last shown.
    const QByteArray baseBytes = same ? QByteArray() : base();
    if (!same && m_shownFromBase && m_shownSource.isNull()) {
        if (m_baseDigest.size <= 0)
            shownDigest();
        else
            m_shownSource = baseBytes;
    }
    if (same || theirBytes.isEmpty()) {
        m_state = theirState;
        setBase(theirBytes);
        return outcome;
    }

    // In place: handles the host holds to items that stay remain valid.
    ParseResult read;
    const int conflicts = VelBookmarkMerge::mergeInto(baseBytes, ours, theirBytes, &read);
    if (!read.ok) {
        // The merge never writes what would not load: theirs goes aside as
        // a damaged file does on loading, and ours is written.
        qCWarning(VELBOOKMARKS_LOG).nospace() << "VelBookmarkManager::saveAs : cannot merge " << m_path << ": " << read.message;
        const QString copy = VelSideFile::keepCopy(m_path + QLatin1String(".corrupt"), theirBytes, QFileInfo(m_path).permissions());
        m_skipBackup = true;
        m_state = theirState;
        outcome.notice = VelBookmarkMessages::damagedByOtherNotice(m_path, copy);
        return outcome;
    }
    outcome.document = ours;
    // Theirs is now in the tree: it is the base of whatever comes next, even
    // when this save fails.
    setBase(theirBytes);
    m_state = theirState;
    outcome.merged = true;
    if (conflicts > 0) {
        const QString copy = keepConflictCopy(m_path, theirBytes);
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::saveAs :" << conflicts
                                    << "items changed by another program too; its version kept as" << copy;
        outcome.notice = VelBookmarkMessages::conflictNotice(m_path, copy);
    }
    return outcome;
}

VelBookmarkFile::Saved VelBookmarkFile::save(QDomDocument document, const QString &filename, bool toolbarCache)
{
    // The manager's document: it always has its root.
    Q_ASSERT(!document.documentElement().isNull());
    // One writer at a time; a lock that cannot be made at all (no folder
    // yet, no room) leaves the save to report its own failure.
    const bool ownFile = filename == m_path;
    // Another program's change is merged before the lock is taken, so that
    // the lock is held only to look at the file again and write it: other
    // writers wait for a write, not for a merge. Under the lock only what
    // changed meanwhile is merged. Only the own file holds its base: another
    // target is written as it is.
    Saved saved = ownFile ? mergeConcurrentChange(document) : Saved();
    if (saved.merged)
        document = saved.document;
    // A save that fails has still merged what it merged.
    const auto failed = [&saved, &document](QString error) {
        Saved result = saved;
        result.document = document;
        result.error = std::move(error);
        return result;
    };
    auto lock = std::make_unique<VelSaveLock>(filename);
    // The lock file is read when taken: a pipe there would hang the save.
    VelSideFile::clearNonRegular(lock->fileName());
    if (!lock->lock(lockWaitMs)) {
        // What stands at the lock's place and cannot go keeps every program
        // from saving: said at once, and what it is.
        if (lock->obstacle() != VelSaveLock::Obstacle::None) {
            qCCritical(VELBOOKMARKS_LOG).noquote()
                << QStringLiteral("Unable to save bookmarks in %1: the lock %2 cannot be taken or removed.").arg(filename, lock->fileName());
            return failed(VelBookmarkMessages::lockObstacleError(filename, lock->fileName(),
                                                                 lock->obstacle() == VelSaveLock::Obstacle::Folder));
        }
        if (lock->error() == QLockFile::LockFailedError) {
            qCCritical(VELBOOKMARKS_LOG).noquote() << QStringLiteral("Unable to save bookmarks in %1: locked by another process.").arg(filename);
            return failed(VelBookmarkMessages::lockedError(filename));
        }
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkManager::saveAs : cannot create the lock" << lock->fileName();
    }
    if (ownFile) {
        const Saved meanwhile = mergeConcurrentChange(document);
        if (meanwhile.merged) {
            document = meanwhile.document;
            saved.merged = true;
        }
        if (!meanwhile.notice.isEmpty())
            saved.notice = saved.notice.isEmpty() ? meanwhile.notice : saved.notice + QLatin1Char('\n') + meanwhile.notice;
    }
    saved.document = document;

    // A file the user made private keeps its bits, and so do its neighbours.
    const QFileInfo target(filename);
    const bool targetExists = target.exists();
    const QFileDevice::Permissions targetPermissions = target.permissions();
    // The first save of a day keeps the file as the last day with changes
    // left it, from the ".bak" that this save makes of it.
    const QDate previousDay = targetExists ? target.lastModified().date() : QDate();
    const bool dailyBackupDue = ownFile && m_dailyBackups > 0 && previousDay.isValid()
        && previousDay < QDate::currentDate();
    QByteArray dailyBackup;

    const VelBookmarkGroup root(document.documentElement());
    const QString cacheFilename = filename + QLatin1String(".tbcache");
    if (toolbarCache && !root.isToolbarGroup()) {
        // Never written through a link that someone put in its place.
        // Rewritten only when it changed, so its readers are not woken for nothing.
        VelSideFile::update(cacheFilename, VelDomWriter::nodeToUtf8(root.findToolbar(), 1, VelDomWriter::BookmarkFileIndentDepth),
                           targetExists ? targetPermissions : QFileDevice::Permissions());
    } else {
        QFile::remove(cacheFilename);
    }

    QDir().mkpath(target.absolutePath());

    // What is saved must load again, and only a regular file is replaced.
    // Prefixes used without a declaration are declared in the file, and in
    // the document when it is the own file; a copy elsewhere leaves the
    // document as it was. The writer finds them: only a document that has
    // some is written twice, and the own file's only once.
    VelDomWriter::FileText text = VelDomWriter::bookmarkFileText(document, m_shownFromBase ? m_baseDigest.size : m_shown.size);
    QStringList declared;
    if (text.namespaceNodes)
        declared = VelNamespaceFixer::declareMissing(document);
    else
        declared = VelNamespaceFixer::declare(document, text.undeclaredPrefixes);
    if (!declared.isEmpty())
        text = VelDomWriter::bookmarkFileText(document, text.bytes.size());
    if (!ownFile)
        VelNamespaceFixer::removeDeclarations(document, declared);
    text.bytes = compact(std::move(text.bytes));
    const QByteArray &bytes = text.bytes;
    if (const auto refusal = saveRefusal(filename, text)) {
        saved.error = VelBookmarkMessages::refusedSaveError(filename, *refusal);
        return saved;
    }

    if (ownFile)
        VelDirWatch::self()->removeFile(m_path);

    QFileDevice::FileError code = QFileDevice::NoError;
    QString errorString;
    int cause = 0;
    {
        QSaveFile file(filename);
        errno = 0;
        if (file.open(QIODevice::WriteOnly)) {
            // An empty file holds nothing, and copying it would replace the
            // last good backup.
            bool backedUp = false;
            if (!(ownFile && m_skipBackup) && target.size() > 0)
                backedUp = VelBackup::simpleBackupFile(file.fileName(), QString(), QStringLiteral(".bak"), VelBackup::LinkBeforeReplace);
            errno = 0;
            const bool written = writeAll(file, bytes);
            if (!written) {
                // Taken before cancelWriting(), which replaces the reason.
                cause = errno;
                code = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
                errorString = file.errorString();
            }
            errno = 0;
            saved.ok = commitOrCancel(file, written);
            if (saved.ok && ownFile) {
                // Still under the lock: what is there now is what was written.
                m_state = VelFileState::pinned(filename);
                setBase(bytes);
                m_shown = m_baseDigest;
                m_shownFromBase = false;
                m_shownSet = false;
                m_shownSource = QByteArray();
                if (dailyBackupDue && backedUp) {
                    const QList<VelBookmarkBackups::Backup> kept = VelBookmarkBackups::list(m_path);
                    if (std::none_of(kept.cbegin(), kept.cend(), [&previousDay](const VelBookmarkBackups::Backup &b) { return b.date == previousDay; })) {
                        // Read under the lock, before another save replaces the ".bak".
                        VelFileReader::Result old = VelFileReader::read(filename + QLatin1String(".bak"));
                        if (old.status == VelFileReader::Status::Read)
                            dailyBackup = std::move(old.data);
                    }
                }
            }
            if (written && !saved.ok) {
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
        VelDirWatch::self()->addFile(m_path);
        if (saved.ok)
            m_skipBackup = false;
    }
    lock.reset();

    // Compressed outside the lock; a backup that fails never fails the save.
    if (!dailyBackup.isEmpty())
        VelBookmarkBackups::keep(m_path, previousDay, dailyBackup, m_dailyBackups);

    if (!saved.ok) {
        saved.error = VelBookmarkMessages::saveError(filename, errorString, saveErrorCause(errorString, cause));
        qCCritical(VELBOOKMARKS_LOG).noquote()
            << QStringLiteral("Unable to save bookmarks in %1. File reported the following error-code: %2.").arg(filename, QString::number(code));
    }
    return saved;
}
