#ifndef VELBOOKMARKICONCACHE_H
#define VELBOOKMARKICONCACHE_H

#include "velbookmarks_export.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QString>

#include <memory>

class VelBookmark;
class VelBookmarkIconCachePrivate;

/**
 * @brief The site icons of bookmarks, one file per icon in the data folder.
 *
 * A browser that loads a page has the site's icon; it hands the image data
 * in (store(), or VelBookmarkManager::setIconData() for every bookmark of a
 * page), and the bookmark's icon block then refers to the stored file
 * through its "href" attribute (VelBookmark::siteIcon()). Nothing here ever
 * fetches anything from the network.
 *
 * Files are named by the SHA-256 of their content and the type of image
 * ("<64 hex digits>.png", ".ico" or ".svg"), so an icon that many bookmarks
 * share is stored once, and no part of a file name comes from outside.
 * Accepted are PNG, ICO and SVG data of at most MaximumIconSize bytes that
 * decode as such, raster images of at most MaximumDimension pixels a side,
 * SVG without references to anything outside itself.
 *
 * The folder is bounded in the number of files (maximumCount()) and their
 * total size (maximumTotalSize()). When a store goes beyond either, the
 * least recently stored icons are removed first (by the files' modification
 * time, which storing the same icon again renews), until both bounds hold;
 * the icon just stored is never removed. A bookmark whose icon was removed
 * shows the theme's icon again, until its site hands the icon in anew.
 *
 * Reading follows only names of this form, and only in this folder: an
 * "href" that another program wrote (a web address, a file elsewhere) stays
 * in the bookmark file untouched but is not opened; of a "file:" address
 * only the file name is taken and looked up here. A "data:" address with
 * image data is decoded, under the same checks as stored data.
 *
 * \code
 * // After loading a page, with the bytes of its icon:
 * if (!manager->setIconData(page->url(), iconBytes))
 *     qWarning() << manager->iconErrorString();
 * action->setIcon(VelBookmarkIconCache::instance()->icon(bookmark));
 * \endcode
 *
 * Use it from the GUI thread.
 *
 * @see VelBookmark::siteIcon(), VelBookmarkManager::setIconData()
 */
class VELBOOKMARKS_EXPORT VelBookmarkIconCache
{
    Q_DECLARE_TR_FUNCTIONS(VelBookmarkIconCache)

public:
    /// The kinds of image data accepted.
    enum ImageType { UnknownImage, PngImage, IcoImage, SvgImage };

    /// The largest icon data accepted, in bytes.
    static constexpr qint64 MaximumIconSize = 256 * 1024;
    /// The largest raster icon accepted, in pixels a side.
    static constexpr int MaximumDimension = 1024;
    /// The default bound of the number of files.
    static constexpr int DefaultMaximumCount = 10000;
    /// The default bound of the files' total size, in bytes.
    static constexpr qint64 DefaultMaximumTotalSize = qint64(64) * 1024 * 1024;

    /// A cache on the folder @p directory, made when the first icon is stored.
    explicit VelBookmarkIconCache(const QString &directory = defaultDirectory());
    ~VelBookmarkIconCache();

    /**
     * The cache every part of the library uses (menus, models, the manager,
     * the browser imports), on defaultDirectory() unless setDirectory() moved it.
     */
    static VelBookmarkIconCache *instance();
    /// "velbookmarks/icons" in the user's data folder (QStandardPaths::GenericDataLocation).
    static QString defaultDirectory();

    QString directory() const;
    /// Uses @p directory from now on; icons already stored stay where they are.
    void setDirectory(const QString &directory);

    int maximumCount() const;
    void setMaximumCount(int count);
    qint64 maximumTotalSize() const;
    void setMaximumTotalSize(qint64 bytes);

    /**
     * Stores @p data and returns the "href" that refers to it (a "file:"
     * address in directory()), or an empty string with errorString() set
     * when the data is no accepted image or cannot be written.
     */
    QString store(const QByteArray &data);
    /// Why the last store() failed; translated.
    QString errorString() const;

    /// The file in directory() that @p href refers to, when it is there; otherwise empty.
    QString filePath(const QString &href) const;
    /// The image that @p href refers to; null when it refers to none that may be read.
    QImage image(const QString &href) const;
    /// As image(), as an icon, made once per file; null without a QGuiApplication.
    QIcon icon(const QString &href) const;
    /// The site icon of @p bookmark (VelBookmark::siteIcon()); null when it has none here.
    QIcon icon(const VelBookmark &bookmark) const;

    /// The icons in directory() and their total size in bytes.
    int count() const;
    qint64 totalSize() const;

    /// The kind of image @p data holds, from its first bytes; UnknownImage for anything else.
    static ImageType imageType(const QByteArray &data);

private:
    Q_DISABLE_COPY(VelBookmarkIconCache)
    std::unique_ptr<VelBookmarkIconCachePrivate> d;
};

#endif
