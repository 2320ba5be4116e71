#include "velbookmarkmanager.h"

#include "velbackup.h"
#include "velbookmarkmap_p.h"
#include "veldirwatch.h"
#include "veldomwriter_p.h"
#include "velfilereader_p.h"
#include "vellogging_p.h"
#include "velnamespacefixer_p.h"
#include "velsidefile_p.h"
#include "velxmlguard_p.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSaveFile>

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
        target, [target, message]() { Q_EMIT target->notice(message); }, Qt::QueuedConnection);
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

bool commitOrCancel(QSaveFile &file, bool written)
{
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
    const VelFileReader::Result file = VelFileReader::read(d->filePath);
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
}

void VelBookmarkManager::createDefaultRoot() const
{
    QDomElement root = d->document.createElement(xbelTag);
    root.setAttribute(QStringLiteral("xmlns:mime"), QLatin1String(mimeNamespaceUri));
    root.setAttribute(QStringLiteral("xmlns:bookmark"), QLatin1String(bookmarkNamespaceUri));
    root.setAttribute(QStringLiteral("xmlns:tivpriv"), QLatin1String(privateNamespaceUri));
    d->document.appendChild(root);
    d->document.insertBefore(xmlDeclaration(d->document), root);
}

bool VelBookmarkManager::save(bool toolbarCache) const
{
    return saveAs(d->filePath, toolbarCache);
}

bool VelBookmarkManager::saveAs(const QString &filename, bool toolbarCache) const
{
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

    // What is saved must load again, and only a regular file is replaced.
    VelNamespaceFixer::declareMissing(d->document);
    const QByteArray bytes = xmlSafe(VelDomWriter::toUtf8(d->document, 1));
    if (const QString refusal = saveRefusal(filename, bytes); !refusal.isEmpty()) {
        Q_EMIT const_cast<VelBookmarkManager *>(this)->error(refusal);
        return false;
    }

    const bool ownFile = filename == d->filePath;
    if (ownFile)
        VelDirWatch::self()->removeFile(d->filePath);

    bool ok = false;
    QFileDevice::FileError code = QFileDevice::NoError;
    QString errorString;
    {
        QSaveFile file(filename);
        if (file.open(QIODevice::WriteOnly)) {
            // An empty file holds nothing, and copying it would replace the
            // last good backup.
            if (!(ownFile && d->skipBackup) && target.size() > 0)
                VelBackup::simpleBackupFile(file.fileName(), QString(), QStringLiteral(".bak"),
                                            VelBackup::LinkBeforeReplace);
            const bool written = writeAll(file, bytes);
            if (!written) {
                // Taken before cancelWriting(), which replaces the reason.
                code = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
                errorString = file.errorString();
            }
            ok = commitOrCancel(file, written);
            if (written && !ok) {
                code = file.error();
                errorString = file.errorString();
            }
        } else {
            code = file.error();
            errorString = file.errorString();
        }
    }

    if (ownFile) {
        VelDirWatch::self()->addFile(d->filePath);
        if (ok)
            d->skipBackup = false;
    }

    if (!ok) {
        const QString message =
            tr("Unable to save bookmarks in %1. Reported error was: %2. "
               "This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, "
               "which is most likely a full hard drive.",
               "@info")
                .arg(filename, errorString);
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
    // A failed save has reported itself through error().
    saveAs(d->filePath, true);
    Q_EMIT changed(group.address());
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
