#ifndef VELHTMLBOOKMARKEXPORTER_H
#define VELHTMLBOOKMARKEXPORTER_H

#include "velbookmarks_export.h"
#include "velbookmarkgroup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class VelHtmlBookmarkExporterPrivate;

/**
 * @brief Writes a folder, or the whole tree, as a browser's bookmark file.
 *
 * The file is the "bookmarks.html" that every browser imports: the header
 * browsers write (`<!DOCTYPE NETSCAPE-Bookmark-file-1>`, a UTF-8 `<META>`,
 * `<TITLE>` and `<H1>`), then nested `<DL><p>` lists with one `<DT>` per item. The
 * folder's title becomes the `<H1>` ("Bookmarks" for an untitled root); its
 * items become the entries: folders as `<H3>` with their list, bookmarks as
 * `<A HREF>`, separators as `<HR>`, descriptions as `<DD>`. The private metadata
 * items "time_added", "time_visited", "tags" and "keyword" are written as
 * ADD_DATE, LAST_VISIT, TAGS and SHORTCUTURL; where the private dates are
 * missing, the XBEL attributes "added" and "visited" (ISO 8601) give them,
 * and "modified" gives LAST_MODIFIED. A bookmark without a title gets the
 * display form of its URL (for a local file, the file name) as link text.
 *
 * One folder is marked PERSONAL_TOOLBAR_FOLDER: the document's toolbar
 * folder when it lies inside the exported folder, else the first folder
 * that VelHtmlBookmarkImporter marked with the private item
 * "personal_toolbar_folder".
 *
 * The output is UTF-8 and every text and attribute value is escaped; line
 * breaks, tabs and surrounding spaces in titles and descriptions are written
 * as character references, so that VelHtmlBookmarkImporter reads back exactly
 * what was written.
 *
 * \code
 * VelHtmlBookmarkExporter exporter;
 * if (exporter.exportFile(manager->root(), fileName))
 *     qDebug() << exporter.report().bookmarks << "bookmarks written";
 * else
 *     qWarning() << exporter.errorString();
 * \endcode
 *
 * @see VelHtmlBookmarkImporter
 */
class VELBOOKMARKS_EXPORT VelHtmlBookmarkExporter
{
    Q_DECLARE_TR_FUNCTIONS(VelHtmlBookmarkExporter)

public:
    /// What the last export wrote.
    struct Report {
        int folders = 0;    ///< folders below the exported one
        int bookmarks = 0;  ///< bookmarks written
        int separators = 0; ///< separators written
    };

    VelHtmlBookmarkExporter();
    ~VelHtmlBookmarkExporter();

    /**
     * Writes @p folder (pass the manager's root for the whole tree) to
     * @p fileName, replacing the file atomically. Returns false, with
     * errorString() set, when @p folder is null or the file cannot be written.
     */
    bool exportFile(const VelBookmarkGroup &folder, const QString &fileName);

    /// The file's bytes for @p folder; empty when @p folder is null.
    QByteArray exportData(const VelBookmarkGroup &folder);

    /// Counts of the last export.
    Report report() const;

    /// A translated sentence on why the last export failed; empty after a success.
    QString errorString() const;

private:
    Q_DISABLE_COPY(VelHtmlBookmarkExporter)
    Q_DECLARE_PRIVATE(VelHtmlBookmarkExporter)
    std::unique_ptr<VelHtmlBookmarkExporterPrivate> d_ptr;
};

#endif
