/*
 * Stores dated gzip copies of a bookmark file in a folder derived from its resolved path, and
 * lists, reads, counts and restores them. No state is held between calls: the folder's content is
 * the record, and the date in each file name is both key and sort order. keep() writes a copy and
 * then prunes through list(), so what list() skips is never deleted. bookmarkCount() and restore()
 * both go through read(), so they accept the same files.
 */
#include "velbookmarkbackups.h"

#include "file/velfilereader_p.h"
#include "file/velgzip_p.h"
#include "file/vellogging_p.h"
#include "file/velsavelock_p.h"
#include "file/velsidefile_p.h"
#include "velbookmarkgroup.h"
#include "velbookmarkgrouptraverser.h"
#include "velbookmarkmanager.h"
#include "xml/velxmlloader_p.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace
{
const QLatin1String suffix(".xbel.gz");
constexpr int dateLength = 10; // "yyyy-MM-dd"

QString dateFormat()
{
    return QStringLiteral("yyyy-MM-dd");
}

class BookmarkCounter : public VelBookmarkGroupTraverser
{
public:
    int count = 0;

protected:
    void visit(const VelBookmark &item) override
    {
        if (!item.isSeparator())
            ++count;
    }
};

QDate dateOf(const QString &fileName)
{
    // The exact length rejects names with anything extra: "2027-01-02.xbel.gz" has 10 + 8 = 18
    // characters and passes, "2027-01-02-1.xbel.gz" has 20 and does not. A date that does not
    // exist, such as month 13, comes back invalid from fromString().
    if (fileName.size() != dateLength + suffix.size() || !fileName.endsWith(suffix))
        return QDate();
    return QDate::fromString(fileName.left(dateLength), dateFormat());
}
}

QString VelBookmarkBackups::folder(const QString &bookmarkFile)
{
    const QString resolved = VelSaveLock::resolvedPath(bookmarkFile);
    // The name is a digest of the path, never the path itself: any file name
    // may be a bookmark file, none may steer where backups go.
    const QByteArray digest = QCryptographicHash::hash(resolved.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // The readable part only helps a person browsing the folders; files of the same name in
    // different places are told apart by the digest. "my marks.v2.xbel" gives "my_marks.v2", and
    // ".hidden.xbel" gives "_.hidden", so the folder's name never starts with a dot.
    QString base = QFileInfo(resolved).completeBaseName();
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    if (base.startsWith(QLatin1Char('.')))
        base.prepend(QLatin1Char('_'));
    // At most 40 + 1 + 16 = 57 ASCII characters for the folder name, however long the file's name
    // is.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/velbookmarks/backups/") + base.left(40) + QLatin1Char('-') + QString::fromLatin1(digest);
}

QList<VelBookmarkBackups::Backup> VelBookmarkBackups::list(const QString &bookmarkFile)
{
    QList<Backup> backups;
    const QDir dir(folder(bookmarkFile));
    // Year-first, zero-padded dates sort by name as they do by time, so reversed name order is
    // newest first. keep() depends on this order when it removes the tail.
    const QFileInfoList files = dir.entryInfoList({QLatin1String("*") + suffix}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::Reversed);
    for (const QFileInfo &file : files) {
        const QDate date = dateOf(file.fileName());
        if (date.isValid())
            backups.append({date, file.absoluteFilePath(), file.size()});
    }
    return backups;
}

bool VelBookmarkBackups::read(const QString &backupFile, QDomDocument *document, QString *errorString)
{
    *document = QDomDocument();
    const auto fail = [errorString, &backupFile](const QString &why) {
        if (errorString)
            *errorString = QCoreApplication::translate("VelBookmarkBackups", "The backup %1 cannot be read: %2", "@info").arg(backupFile, why);
        return false;
    };
    // The same limit bounds the compressed file and, below, its unpacked content, so a small file
    // cannot expand without bound.
    const qint64 limit = VelFileReader::maxFileSize();
    const VelFileReader::Result file = VelFileReader::read(backupFile, limit);
    if (file.status != VelFileReader::Status::Read)
        return fail(file.errorString.isEmpty() ? QCoreApplication::translate("VelBookmarkBackups", "it is missing or not a regular file within the size limit.", "@info") : file.errorString);
    QByteArray xbel;
    if (!VelGzip::decompress(file.data, limit, &xbel))
        return fail(QCoreApplication::translate("VelBookmarkBackups", "it is damaged or larger than the size limit.", "@info"));
    // Parsed into a local document, so a failure at any step leaves the caller's empty.
    QDomDocument loaded;
    const VelXmlLoader::Result result = VelXmlLoader::load(xbel, &loaded);
    if (!result.ok)
        return fail(result.message);
    if (loaded.documentElement().tagName() != QLatin1String("xbel"))
        return fail(QCoreApplication::translate("VelBookmarkBackups", "it does not hold bookmarks.", "@info"));
    *document = loaded;
    return true;
}

int VelBookmarkBackups::bookmarkCount(const QString &backupFile)
{
    QDomDocument document;
    // A backup that reads but has no bookmarks gives 0, which callers can tell from the -1 here.
    if (!read(backupFile, &document))
        return -1;
    BookmarkCounter counter;
    counter.traverse(VelBookmarkGroup(document.documentElement()));
    return counter.count;
}

bool VelBookmarkBackups::restore(VelBookmarkManager *manager, const QString &backupFile, QString *errorString)
{
    QDomDocument backup;
    // Read in full before the manager's tree is touched, so a failure leaves that tree as it was.
    if (!read(backupFile, &backup, errorString))
        return false;
    QDomDocument document = manager->internalDocument();
    QDomElement root = document.documentElement();
    while (!root.firstChild().isNull())
        root.removeChild(root.firstChild());
    const QDomNamedNodeMap attributes = root.attributes();
    // The attribute map is live and shrinks with each removal; counting down keeps the remaining
    // indexes valid, where counting up would skip entries.
    for (int i = attributes.count() - 1; i >= 0; --i)
        root.removeAttribute(attributes.item(i).nodeName());
    const QDomElement backupRoot = backup.documentElement();
    const QDomNamedNodeMap backupAttributes = backupRoot.attributes();
    for (int i = 0; i < backupAttributes.count(); ++i)
        root.setAttribute(backupAttributes.item(i).nodeName(), backupAttributes.item(i).nodeValue());
    // importNode() makes a deep copy owned by the manager's document and leaves the child in the
    // backup, so nextSibling() still finds the next one.
    for (QDomNode child = backupRoot.firstChild(); !child.isNull(); child = child.nextSibling())
        root.appendChild(document.importNode(child, true));
    manager->emitChanged(manager->root());
    return true;
}

bool VelBookmarkBackups::keep(const QString &bookmarkFile, const QDate &date, const QByteArray &xbel, int keep)
{
    // A count of 0 turns backups off without removing those already there.
    if (keep <= 0 || !date.isValid())
        return false;
    const QString dirPath = folder(bookmarkFile);
    if (!QDir().mkpath(dirPath)) {
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkBackups: cannot create" << dirPath;
        return false;
    }
    const QByteArray compressed = VelGzip::compress(xbel);
    QString error;
    const QString path = dirPath + QLatin1Char('/') + date.toString(dateFormat()) + suffix;
    // Returning here, before the pruning, means a failed write costs no older backup.
    if (compressed.isEmpty() || !VelSideFile::write(path, compressed, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error)) {
        qCWarning(VELBOOKMARKS_LOG) << "VelBookmarkBackups: cannot write" << path << error;
        return false;
    }
    const QList<Backup> backups = list(bookmarkFile);
    // With keep = 3 and four backups listed, only index 3, the oldest, is removed.
    for (qsizetype i = keep; i < backups.size(); ++i)
        QFile::remove(backups.at(i).filePath);
    return true;
}
