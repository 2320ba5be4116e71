#ifndef VELBROWSERBOOKMARKIMPORTER_H
#define VELBROWSERBOOKMARKIMPORTER_H

#include "velbookmarks_export.h"
#include "velbookmarkgroup.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class VelBrowserBookmarkImporterPrivate;
class VelBrowserImportTree;

/**
 * @brief Reads a browser's own bookmark store into a new folder.
 *
 * The common part of VelChromiumBookmarkImporter (the "Bookmarks" file of
 * Chromium-family browsers) and VelFirefoxBookmarkImporter (Firefox's
 * "places.sqlite"). A store is read completely before the document is
 * touched: a store that cannot be read, or whose layout is unknown, changes
 * nothing. The store itself is never written.
 *
 * What lands in the tree is what VelHtmlBookmarkImporter makes of the same
 * collection exported as HTML: one new folder appended to the given one,
 * holding the browser's top-level folders (bookmarks bar or toolbar, menu,
 * other and mobile bookmarks; empty ones are left out) with their folders,
 * bookmarks and separators in the browser's order; titles, URLs as stored,
 * descriptions; dates as the private items "time_added" and "time_visited"
 * in seconds and as the XBEL attributes "added", "visited" and "modified"
 * in ISO 8601; tags as the private item "tags" (comma-separated) and
 * keywords as "keyword". The browser's toolbar folder becomes the
 * document's toolbar folder only when the document has none; otherwise it
 * carries the private item "personal_toolbar_folder" = "true".
 *
 * Folders nested deeper than VelHtmlBookmarkImporter::MaxNestingDepth allows
 * are not created; their items go into the deepest folder allowed.
 *
 * \code
 * std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::forFile(store);
 * if (importer && importer->importFile(store, manager->root(), tr("Firefox (default)")))
 *     manager->emitChanged(manager->root());
 * else
 *     qWarning() << (importer ? importer->errorString() : QStringLiteral("unknown store"));
 * \endcode
 *
 * @see VelBrowserProfiles, VelHtmlBookmarkImporter
 */
class VELBOOKMARKS_EXPORT VelBrowserBookmarkImporter
{
    Q_DECLARE_TR_FUNCTIONS(VelBrowserBookmarkImporter)

public:
    /// The kinds of store.
    enum Format {
        UnknownFormat,
        ChromiumBookmarks, ///< the JSON file "Bookmarks" of a Chromium-family profile
        FirefoxPlaces,     ///< the SQLite database "places.sqlite" of a Firefox profile
    };

    /// What the last import or inspection found.
    struct Report {
        int folders = 0;            ///< folders created, not counting the new folder
        int bookmarks = 0;          ///< bookmarks created
        int separators = 0;         ///< separators created
        int skippedDuplicates = 0;  ///< bookmarks left out because their URL was already there
        int skippedQueries = 0;     ///< the browser's own views ("place:" queries), never imported
        int foldersBeyondDepth = 0; ///< folders too deep to create, whose items went up
    };

    virtual ~VelBrowserBookmarkImporter();

    /// The kind of store this importer reads.
    virtual Format format() const = 0;

    /**
     * When on, a bookmark whose URL (compared in fully encoded form) already
     * appears anywhere in the document, or earlier in the same store, is left
     * out and counted. Off by default.
     */
    void setSkipDuplicates(bool skip);
    bool skipDuplicates() const;

    /**
     * Imports @p storeFile into a new folder titled @p title (a name for the
     * browser when empty) appended to @p folder. Returns false, with the
     * document unchanged and errorString() set, when the store cannot be
     * read or is not one this importer knows, or when @p folder is null.
     */
    bool importFile(const QString &storeFile, const VelBookmarkGroup &folder, const QString &title = QString());

    /// Reads @p storeFile and fills report() with what an import would create, changing nothing.
    bool inspect(const QString &storeFile);

    /// The new folder of the last import; null when it failed.
    VelBookmarkGroup importedGroup() const;
    /// Counts of the last import or inspection.
    Report report() const;
    /// A translated sentence on why the last import failed; empty after a success.
    QString errorString() const;

    /// The kind of store @p storeFile is, from its first bytes.
    static Format detectFormat(const QString &storeFile);
    /// A new importer for @p format; null for UnknownFormat.
    static std::unique_ptr<VelBrowserBookmarkImporter> create(Format format);
    /// A new importer for the kind of store @p storeFile is; null when it is none of them.
    static std::unique_ptr<VelBrowserBookmarkImporter> forFile(const QString &storeFile);

protected:
    VelBrowserBookmarkImporter();

    /**
     * Reads @p storeFile into @p tree. On failure returns false with a
     * translated sentence in @p error.
     */
    virtual bool readStore(const QString &storeFile, VelBrowserImportTree &tree, QString &error) = 0;
    /// The title of the new folder when the caller gives none.
    virtual QString defaultTitle() const = 0;

private:
    Q_DISABLE_COPY(VelBrowserBookmarkImporter)
    std::unique_ptr<VelBrowserBookmarkImporterPrivate> d;
};

#endif
