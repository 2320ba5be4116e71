#ifndef VELBOOKMARKIMPORTER_H
#define VELBOOKMARKIMPORTER_H

#include "velbookmarks_export.h"
#include "velbookmarkgroup.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class VelBookmarkImporterPrivate;

/**
 * @brief What the importers of other programs' bookmarks share.
 *
 * VelHtmlBookmarkImporter reads the "bookmarks.html" file that browsers
 * export; VelBrowserBookmarkImporter reads a browser's own store. Both fill
 * the document handed to them, count what they made in a report, keep the
 * folder they made and explain a failure in errorString(). Only the library
 * makes importers of this kind: the class cannot be derived from outside it.
 *
 * @see VelHtmlBookmarkImporter, VelBrowserBookmarkImporter
 */
class VELBOOKMARKS_EXPORT VelBookmarkImporter
{
public:
    /// The counts every import gives; each importer's report adds its own.
    struct Report {
        int folders = 0;            ///< folders created, not counting a new folder that holds the import
        int bookmarks = 0;          ///< bookmarks created
        int separators = 0;         ///< separators created
        int skippedDuplicates = 0;  ///< bookmarks left out because their URL was already there
        int foldersBeyondDepth = 0; ///< folders too deep to create, whose items went one level up or more
    };

    virtual ~VelBookmarkImporter();

    /**
     * When on, a bookmark whose URL (compared in fully encoded form) already
     * appears anywhere in the document, or earlier in the same input, is left
     * out and counted. Off by default.
     */
    void setSkipDuplicates(bool skip);
    /// Whether duplicates are left out; see setSkipDuplicates().
    bool skipDuplicates() const;

    /**
     * The most text, in bytes, that what an import adds may take in the saved
     * bookmark file. An import that would add more stops with an error before
     * it touches the document, and memory while reading stays within a small
     * multiple of this. Defaults to the size limit of the library's own
     * bookmark files (defaultMaximumSize()), so that whatever an import makes
     * can be saved and loaded again. A value below 1 restores the default.
     */
    void setMaximumSize(qint64 bytes);
    qint64 maximumSize() const;
    /// The library's load and save size limit.
    static qint64 defaultMaximumSize();

    /// The folder that holds what the last import made; null when it made nothing.
    VelBookmarkGroup importedGroup() const;

    /// A translated sentence on why the last import failed or stopped; empty after a complete import.
    QString errorString() const;

private:
    // Closed: only these two are made on it.
    friend class VelHtmlBookmarkImporter;
    friend class VelBrowserBookmarkImporter;
    explicit VelBookmarkImporter(VelBookmarkImporterPrivate &dd);
    std::unique_ptr<VelBookmarkImporterPrivate> d_ptr;

    Q_DECLARE_PRIVATE(VelBookmarkImporter)
    Q_DISABLE_COPY(VelBookmarkImporter)
};

#endif
