#include "velbookmarkiconcache.h"

#include "velbookmark.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace
{
constexpr int hashLength = 64; // SHA-256 in hexadecimal

QString suffixOf(VelBookmarkIconCache::ImageType type)
{
    switch (type) {
    case VelBookmarkIconCache::PngImage:
        return QStringLiteral("png");
    case VelBookmarkIconCache::IcoImage:
        return QStringLiteral("ico");
    case VelBookmarkIconCache::SvgImage:
        return QStringLiteral("svg");
    case VelBookmarkIconCache::UnknownImage:
        break;
    }
    return QString();
}

VelBookmarkIconCache::ImageType typeOfSuffix(QStringView suffix)
{
    if (suffix == QLatin1String("png"))
        return VelBookmarkIconCache::PngImage;
    if (suffix == QLatin1String("ico"))
        return VelBookmarkIconCache::IcoImage;
    if (suffix == QLatin1String("svg"))
        return VelBookmarkIconCache::SvgImage;
    return VelBookmarkIconCache::UnknownImage;
}

// "<64 lower-case hex digits>.<suffix>": the only names the cache writes and reads.
VelBookmarkIconCache::ImageType typeOfCacheName(QStringView name)
{
    if (name.size() != hashLength + 4 || name.at(hashLength) != QLatin1Char('.'))
        return VelBookmarkIconCache::UnknownImage;
    for (qsizetype i = 0; i < hashLength; ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return VelBookmarkIconCache::UnknownImage;
    }
    return typeOfSuffix(name.mid(hashLength + 1));
}

QString hashName(const QByteArray &data, VelBookmarkIconCache::ImageType type)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()) + QLatin1Char('.')
        + suffixOf(type);
}

// A reference inside the image itself: a fragment, or inline data.
bool isInternalReference(QStringView value)
{
    const QStringView trimmed = value.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))
        || trimmed.left(5).compare(QLatin1String("data:"), Qt::CaseInsensitive) == 0;
}

// Every url(...) in a style value points into the image.
bool hasOnlyInternalUrls(QStringView style)
{
    if (style.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return false;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = style.indexOf(QLatin1String("url("), from, Qt::CaseInsensitive);
        if (at < 0)
            return true;
        QStringView target = style.mid(at + 4).trimmed();
        if (target.startsWith(QLatin1Char('"')) || target.startsWith(QLatin1Char('\'')))
            target = target.mid(1);
        if (!target.startsWith(QLatin1Char('#')) && target.left(5).compare(QLatin1String("data:"), Qt::CaseInsensitive) != 0)
            return false;
        from = at + 4;
    }
}

/*
 * An SVG renderer opens the files and addresses an image names (images,
 * style sheets, entities): an icon from elsewhere may only refer into
 * itself, or it would read files of the user's choosing by name of the
 * icon's author.
 */
bool isSelfContainedSvg(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    bool root = true;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
                return false;
            break;
        case QXmlStreamReader::StartElement: {
            if (root && reader.qualifiedName() != QLatin1String("svg"))
                return false;
            root = false;
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                const QStringView name = attribute.qualifiedName();
                if ((name == QLatin1String("href") || name.endsWith(QLatin1String(":href")))
                    && !isInternalReference(attribute.value()))
                    return false;
                if (!hasOnlyInternalUrls(attribute.value()))
                    return false;
            }
            if (reader.qualifiedName() == QLatin1String("style")) {
                const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                if (reader.hasError() || !hasOnlyInternalUrls(text))
                    return false;
            }
            break;
        }
        default:
            break;
        }
    }
    return !reader.hasError() && !root;
}

/*
 * Whether @p data decodes as an image of @p type within the bounds; the
 * image, when @p decoded is given. Raster sizes are checked before any
 * pixel is decoded.
 */
bool decodes(const QByteArray &data, VelBookmarkIconCache::ImageType type, QImage *decoded)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, suffixOf(type).toLatin1());
    reader.setDecideFormatFromContent(false);
    if (type == VelBookmarkIconCache::SvgImage) {
        // Drawn small: a check that it renders, not a picture to keep.
        reader.setScaledSize(decoded ? QSize(64, 64) : QSize(16, 16));
    } else {
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > VelBookmarkIconCache::MaximumDimension
            || size.height() > VelBookmarkIconCache::MaximumDimension)
            return false;
    }
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    if (decoded)
        *decoded = image;
    return true;
}

// A "data:" address's bytes; false when it is none or holds no base64 or percent-encoded data.
bool dataOfDataUrl(const QString &href, QByteArray &data)
{
    const QString trimmed = href.trimmed();
    if (trimmed.left(5).compare(QLatin1String("data:"), Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype comma = trimmed.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    const QStringView header = QStringView(trimmed).mid(5, comma - 5);
    const QByteArray payload = QStringView(trimmed).mid(comma + 1).toLatin1();
    // The data is never larger than its text: a bound before decoding.
    if (payload.size() > 2 * VelBookmarkIconCache::MaximumIconSize)
        return false;
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        const auto result = QByteArray::fromBase64Encoding(QByteArray::fromPercentEncoding(payload),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return false;
        data = *result;
    } else {
        data = QByteArray::fromPercentEncoding(payload);
    }
    return true;
}

struct Entry {
    qint64 size = 0;
    qint64 modified = 0; // ms since 1970
};
}

class VelBookmarkIconCachePrivate
{
public:
    explicit VelBookmarkIconCachePrivate(const QString &dir)
        : directory(dir)
    {
    }

    /// Checks @p data as store() takes it; false with @p error set.
    static bool check(const QByteArray &data, VelBookmarkIconCache::ImageType &type, QString &error);
    /// The entries of the folder, read again when another process changed it.
    void scan();
    /// Removes the least recently stored entries but @p keep until the bounds hold.
    void evict(const QString &keep);
    /// The folder's modification time after a change of this process.
    void noteOwnChange();
    qint64 folderTime() const;

    QString directory;
    int maximumCount = VelBookmarkIconCache::DefaultMaximumCount;
    qint64 maximumTotalSize = VelBookmarkIconCache::DefaultMaximumTotalSize;
    QString errorString;

    QHash<QString, Entry> entries;
    qint64 total = 0;
    bool scanned = false;
    qint64 scannedFolderTime = -1;
    qint64 lastStamp = 0;
    // Icons made once per file or address: a menu of thousands of entries shares a few.
    mutable QHash<QString, QIcon> icons;
};

bool VelBookmarkIconCachePrivate::check(const QByteArray &data, VelBookmarkIconCache::ImageType &type, QString &errorString)
{
    if (data.isEmpty() || data.size() > VelBookmarkIconCache::MaximumIconSize) {
        errorString = VelBookmarkIconCache::tr("The icon is empty or larger than %1 KiB.", "@info")
                          .arg(VelBookmarkIconCache::MaximumIconSize / 1024);
        return false;
    }
    type = VelBookmarkIconCache::imageType(data);
    // Without Qt's plugin for the kind (SVG comes in a package of its own) it cannot be checked.
    if (type == VelBookmarkIconCache::UnknownImage
        || !QImageReader::supportedImageFormats().contains(suffixOf(type).toLatin1())) {
        errorString = VelBookmarkIconCache::tr("The icon is not a PNG, ICO or SVG image that can be read here.", "@info");
        return false;
    }
    if (type == VelBookmarkIconCache::SvgImage && !isSelfContainedSvg(data)) {
        errorString = VelBookmarkIconCache::tr("The icon refers to files or addresses outside itself.", "@info");
        return false;
    }
    if (!decodes(data, type, nullptr)) {
        errorString = VelBookmarkIconCache::tr("The icon is damaged or larger than %1 pixels a side.", "@info")
                          .arg(VelBookmarkIconCache::MaximumDimension);
        return false;
    }
    return true;
}

qint64 VelBookmarkIconCachePrivate::folderTime() const
{
    const QFileInfo info(directory);
    return info.isDir() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

void VelBookmarkIconCachePrivate::noteOwnChange()
{
    scannedFolderTime = folderTime();
}

void VelBookmarkIconCachePrivate::scan()
{
    const qint64 now = folderTime();
    if (scanned && now == scannedFolderTime)
        return;
    scanned = true;
    scannedFolderTime = now;
    entries.clear();
    total = 0;
    const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (typeOfCacheName(file.fileName()) == VelBookmarkIconCache::UnknownImage)
            continue;
        const qint64 modified = file.lastModified().toMSecsSinceEpoch();
        entries.insert(file.fileName(), {file.size(), modified});
        total += file.size();
        lastStamp = qMax(lastStamp, modified);
    }
}

void VelBookmarkIconCachePrivate::evict(const QString &keep)
{
    if (entries.size() <= maximumCount && total <= maximumTotalSize)
        return;
    std::vector<std::pair<qint64, QString>> byAge;
    byAge.reserve(size_t(entries.size()));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key() != keep)
            byAge.emplace_back(it.value().modified, it.key());
    }
    std::sort(byAge.begin(), byAge.end());
    const QDir dir(directory);
    for (const auto &entry : byAge) {
        if (entries.size() <= maximumCount && total <= maximumTotalSize)
            break;
        // Gone already (another process evicted it) counts as removed.
        QFile::remove(dir.filePath(entry.second));
        total -= entries.value(entry.second).size;
        entries.remove(entry.second);
        icons.remove(entry.second);
    }
    noteOwnChange();
}

VelBookmarkIconCache::VelBookmarkIconCache(const QString &directory)
    : d(std::make_unique<VelBookmarkIconCachePrivate>(directory))
{
}

VelBookmarkIconCache::~VelBookmarkIconCache() = default;

VelBookmarkIconCache *VelBookmarkIconCache::instance()
{
    static VelBookmarkIconCache cache;
    return &cache;
}

QString VelBookmarkIconCache::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/velbookmarks/icons");
}

QString VelBookmarkIconCache::directory() const
{
    return d->directory;
}

void VelBookmarkIconCache::setDirectory(const QString &directory)
{
    d->directory = directory;
    d->scanned = false;
    d->entries.clear();
    d->total = 0;
    d->icons.clear();
}

int VelBookmarkIconCache::maximumCount() const
{
    return d->maximumCount;
}

void VelBookmarkIconCache::setMaximumCount(int count)
{
    d->maximumCount = qMax(1, count);
}

qint64 VelBookmarkIconCache::maximumTotalSize() const
{
    return d->maximumTotalSize;
}

void VelBookmarkIconCache::setMaximumTotalSize(qint64 bytes)
{
    d->maximumTotalSize = qMax<qint64>(0, bytes);
}

QString VelBookmarkIconCache::store(const QByteArray &data)
{
    d->errorString.clear();
    ImageType type = UnknownImage;
    if (!VelBookmarkIconCachePrivate::check(data, type, d->errorString))
        return QString();

    const QString name = hashName(data, type);
    const QDir dir(d->directory);
    // A folder that cannot be made fails the write below, with the system's reason.
    dir.mkpath(QStringLiteral("."));
    d->scan();
    const QString path = dir.filePath(name);
    const QFileInfo existing(path);
    if (!existing.isFile() || existing.isSymLink() || existing.size() != data.size()) {
        // A link would be written through, out of the folder.
        if (existing.isSymLink())
            QFile::remove(path);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
            d->errorString = tr("The icon could not be stored in %1: %2", "@info")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
            return QString();
        }
    }
    // The file's time orders evictions, also for the next process: strictly
    // increasing, so icons stored within one clock tick keep their order.
    const qint64 stamp = qMax(QDateTime::currentMSecsSinceEpoch(), d->lastStamp + 1);
    d->lastStamp = stamp;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::fromMSecsSinceEpoch(stamp, Qt::UTC), QFileDevice::FileModificationTime);
    }
    const auto old = d->entries.constFind(name);
    if (old != d->entries.constEnd())
        d->total -= old->size;
    d->entries.insert(name, {data.size(), stamp});
    d->total += data.size();
    d->noteOwnChange();
    d->evict(name);
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString VelBookmarkIconCache::errorString() const
{
    return d->errorString;
}

QString VelBookmarkIconCache::filePath(const QString &href) const
{
    if (href.isEmpty())
        return QString();
    const QUrl url(href, QUrl::TolerantMode);
    if (!url.isValid() || (!url.scheme().isEmpty() && url.scheme() != QLatin1String("file")))
        return QString();
    // Only the name is taken: whatever folder the address names, the file is looked for here.
    const QString name = url.fileName();
    if (typeOfCacheName(name) == UnknownImage)
        return QString();
    const QString path = QDir(d->directory).filePath(name);
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() ? path : QString();
}

QImage VelBookmarkIconCache::image(const QString &href) const
{
    QByteArray data;
    ImageType type = UnknownImage;
    if (dataOfDataUrl(href, data)) {
        QString unused;
        if (!VelBookmarkIconCachePrivate::check(data, type, unused))
            return QImage();
    } else {
        const QString path = filePath(href);
        if (path.isEmpty())
            return QImage();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumIconSize)
            return QImage();
        data = file.readAll();
        // A file that no longer holds what its name says is not the icon.
        type = typeOfCacheName(QFileInfo(path).fileName());
        if (hashName(data, type) != QFileInfo(path).fileName() || imageType(data) != type
            || (type == SvgImage && !isSelfContainedSvg(data)))
            return QImage();
    }
    QImage image;
    return decodes(data, type, &image) ? image : QImage();
}

QIcon VelBookmarkIconCache::icon(const QString &href) const
{
    if (href.isEmpty())
        return QIcon();
    const bool inlineData = href.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
    const QString key = inlineData ? href : QUrl(href, QUrl::TolerantMode).fileName();
    const auto known = d->icons.constFind(key);
    if (known != d->icons.constEnd())
        return *known;
    // Pictures need a GUI application; without one there is nothing to draw them on.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QIcon();
    QIcon made;
    const QString path = inlineData ? QString() : filePath(href);
    if (!path.isEmpty()) {
        // Checked once, then drawn by the icon engine.
        if (!image(href).isNull())
            made = QIcon(path);
    } else if (inlineData) {
        const QImage picture = image(href);
        if (!picture.isNull())
            made.addPixmap(QPixmap::fromImage(picture));
    }
    // A miss is not kept: the file may be stored later.
    if (!made.isNull())
        d->icons.insert(key, made);
    return made;
}

QIcon VelBookmarkIconCache::icon(const VelBookmark &bookmark) const
{
    return icon(bookmark.siteIcon());
}

int VelBookmarkIconCache::count() const
{
    d->scan();
    return int(d->entries.size());
}

qint64 VelBookmarkIconCache::totalSize() const
{
    d->scan();
    return d->total;
}

VelBookmarkIconCache::ImageType VelBookmarkIconCache::imageType(const QByteArray &data)
{
    if (data.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
        return PngImage;
    // An icon directory: reserved 0, type 1, and at least one image.
    if (data.size() >= 6 && data.startsWith(QByteArrayLiteral("\0\0\1\0")) && (data.at(4) != 0 || data.at(5) != 0))
        return IcoImage;
    // The root element within the first bytes, after a declaration and comments.
    QByteArray head = data.left(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed();
    if (head.startsWith('<') && head.contains("<svg"))
        return SvgImage;
    return UnknownImage;
}
