#ifndef VELBROWSERBOOKMARKIMPORTER_H
#define VELBROWSERBOOKMARKIMPORTER_H

#include "velbookmarkimporter.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class VelBrowserBookmarkImporterPrivate;

/**
 * @brief Reads a browser's own bookmark store into a new folder.
 *
 * The common part of VelChromiumBookmarkImporter (the "Bookmarks" file of
 * Chromium-family browsers) and VelFirefoxBookmarkImporter (Firefox's
 * "places.sqlite"). A store is read completely before the document is
 * touched: a store that cannot be read, is damaged, or whose layout is
 * unknown, changes nothing, and neither does one whose bookmarks would take
 * more than maximumSize() in the saved file. The store itself is never
 * written. A store that holds nothing to import (every bookmark in the
 * browser's trash, or already in the document when duplicates are skipped)
 * makes nothing either: importFile() returns true with importedGroup() null.
 *
 * What lands in the tree is what VelHtmlBookmarkImporter makes of the same
 * collection exported as HTML: one new folder appended to the given one,
 * holding the browser's top-level folders (bookmarks bar or toolbar, menu,
 * other and mobile bookmarks; empty ones are left out, and so is every
 * folder that holds nothing when duplicates are skipped) with their folders,
 * bookmarks and separators in the browser's order; titles, URLs as stored,
 * descriptions; dates as the private items "time_added" and "time_visited"
 * in seconds (up to 2106) and as the XBEL attributes "added", "visited" and
 * "modified" in ISO 8601 (up to the year 9999; later dates are left out); tags as the private item "tags" (comma-separated) and
 * keywords as "keyword". The browser's toolbar folder becomes the
 * document's toolbar folder only when the document has none; otherwise it
 * carries the private item "personal_toolbar_folder" = "true".
 *
 * Folders nested deeper than VelHtmlBookmarkImporter::MaxNestingDepth allows
 * are not created; their items go into the deepest folder allowed.
 *
 * Importers are made by create() and forFile() (or as the final classes
 * VelChromiumBookmarkImporter and VelFirefoxBookmarkImporter); the kinds of
 * store are those of Format.
 *
 * \code
 * std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::forFile(store);
 * if (importer && importer->importFile(store, manager->root(), tr("Firefox (default)"))) {
 *     if (!importer->importedGroup().isNull())
 *         manager->emitChanged(manager->root());
 * }
 * else
 *     qWarning() << (importer ? importer->errorString() : QStringLiteral("unknown store"));
 * \endcode
 *
 * @see VelBrowserProfiles, VelHtmlBookmarkImporter
 */
class VELBOOKMARKS_EXPORT VelBrowserBookmarkImporter : public VelBookmarkImporter
{
    Q_DECLARE_TR_FUNCTIONS(VelBrowserBookmarkImporter)

public:
    /// The kinds of store.
    enum Format {
        UnknownFormat,
        ChromiumBookmarks, ///< the JSON file "Bookmarks" of a Chromium-family profile
        FirefoxPlaces,     ///< the SQLite database "places.sqlite" of a Firefox profile
    };

    /// What the last import or inspection found; folders does not count the new folder.
    struct Report : VelBookmarkImporter::Report {
        int skippedQueries = 0; ///< the browser's own views ("place:" queries), never imported
        /// Folders the browser leaves out of its own backups (its Library's own folders), never imported.
        int skippedExcluded = 0;
        /**
         * Bookmarks that got the site icon the browser keeps for their page;
         * for an inspection, those the browser keeps one for (the cache may
         * still refuse some).
         */
        int icons = 0;
    };

    ~VelBrowserBookmarkImporter() override;

    /// The kind of store this importer reads.
    Format format() const;

    /**
     * Imports @p storeFile into a new folder titled @p title (a name for the
     * browser when empty) appended to @p folder. Returns false, with the
     * document unchanged and errorString() set, when the store cannot be
     * read, is damaged, is not one this importer knows, or would take more
     * than maximumSize(), or when @p folder is null. Returns true with no new
     * folder when there is nothing to import.
     */
    bool importFile(const QString &storeFile, const VelBookmarkGroup &folder, const QString &title = QString());

    /// Reads @p storeFile and fills report() with what an import would create, changing nothing.
    bool inspect(const QString &storeFile);

    /// Counts of the last import or inspection.
    Report report() const;

    /**
     * Whether imports take the site icons the browser keeps beside the store
     * (Chromium's "Favicons", Firefox's "favicons.sqlite", each read from a
     * copy) into VelBookmarkIconCache::instance(), as the bookmarks' site
     * icons (VelBookmark::siteIcon()). On by default. Icons are an extra: a
     * missing or unreadable icon database, or an icon that the cache refuses,
     * leaves those bookmarks without one and fails nothing.
     */
    bool importsIcons() const;
    void setImportsIcons(bool import);

    /// The kind of store @p storeFile is, from its first bytes.
    static Format detectFormat(const QString &storeFile);
    /// A new importer for @p format; null for UnknownFormat.
    static std::unique_ptr<VelBrowserBookmarkImporter> create(Format format);
    /// A new importer for the kind of store @p storeFile is; null when it is none of them.
    static std::unique_ptr<VelBrowserBookmarkImporter> forFile(const QString &storeFile);

private:
    // Only the two kinds of store below derive from this class.
    friend class VelChromiumBookmarkImporter;
    friend class VelFirefoxBookmarkImporter;
    explicit VelBrowserBookmarkImporter(Format format);

    Q_DECLARE_PRIVATE(VelBrowserBookmarkImporter)
    Q_DISABLE_COPY(VelBrowserBookmarkImporter)
};

#endif
