#ifndef VELHTMLBOOKMARKIMPORTER_H
#define VELHTMLBOOKMARKIMPORTER_H

#include "velbookmarkimporter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class VelHtmlBookmarkImporterPrivate;

/**
 * @brief Reads a browser's bookmark file ("bookmarks.html") into a folder.
 *
 * Every browser imports and exports its bookmarks as the same HTML file:
 * `<!DOCTYPE NETSCAPE-Bookmark-file-1>`, nested `<DL>` lists of `<DT>` entries,
 * `<H3>` folder titles, `<A HREF>` bookmarks, `<DD>` descriptions and `<HR>`
 * separators. The importer reads that tag soup as browsers do: tags and
 * attributes in any letter case, attribute values with either quote or none,
 * missing closing tags, `<UL>` or `<MENU>` for lists, `<H2>` to `<H6>` for folder
 * titles, titles over several lines, CR LF line ends, HTML 4's named and all
 * numeric character references, and the charset of the file's `<META>` (UTF-8
 * when there is none; windows-1252 and ISO-8859-1 are both read as
 * windows-1252; every other charset that Qt's string decoder knows is decoded
 * by it, and one it does not know is read as UTF-8 and named in report()).
 * Nothing in the file is run or fetched.
 *
 * What lands in the tree: folders, bookmarks and separators with their titles
 * and descriptions (with the text of markup inside them, up to the next
 * item); each URL as the file writes it; ADD_DATE and LAST_VISIT as the
 * private metadata items "time_added" and "time_visited" in seconds (values
 * in milliseconds or microseconds are recognised and converted), and with
 * LAST_MODIFIED as the XBEL attributes "added", "visited" and "modified" in
 * ISO 8601 (UTC), which other XBEL programs read; TAGS and SHORTCUTURL as the
 * private items "tags" and "keyword". A folder marked PERSONAL_TOOLBAR_FOLDER
 * becomes the toolbar folder (its "toolbar" attribute) only when the document
 * has none yet, a marked root included; otherwise the mark is kept as the
 * private item "personal_toolbar_folder" = "true", which
 * VelHtmlBookmarkExporter writes back. Icons and every other attribute are
 * dropped.
 *
 * Malformed input is read as far as it goes: everything before the fault is
 * kept, and report() says where reading stopped (the input ends inside a tag
 * or comment, holds binary data, or ends with lists still open). Reading
 * takes linear time and memory whatever the input. Folders
 * nested so deeply that the bookmark file's elements would nest deeper than
 * MaxNestingDepth are not created; their items go into the deepest folder
 * allowed and report() counts them.
 *
 * When duplicates are skipped, folders of the file that end up holding
 * nothing are left out, and so is the new folder of NewFolder: importing
 * the same file again makes nothing (importedGroup() is null).
 *
 * A file larger than maximumSize() is not read.
 *
 * The importer only changes the document. It neither saves nor announces:
 * call VelBookmarkManager::emitChanged() with the folder you passed, which
 * gained a new folder or new items.
 *
 * \code
 * VelHtmlBookmarkImporter importer;
 * importer.setSkipDuplicates(true);
 * const bool complete = importer.importFile(fileName, manager->root());
 * if (!importer.importedGroup().isNull())
 *     manager->emitChanged(manager->root());
 * const VelHtmlBookmarkImporter::Report report = importer.report();
 * qDebug() << report.bookmarks << "imported," << report.skippedDuplicates << "already there";
 * if (!complete)
 *     qWarning() << importer.errorString();
 * \endcode
 *
 * @see VelHtmlBookmarkExporter
 */
class VELBOOKMARKS_EXPORT VelHtmlBookmarkImporter final : public VelBookmarkImporter
{
    Q_DECLARE_TR_FUNCTIONS(VelHtmlBookmarkImporter)

public:
    /**
     * The deepest element nesting an import may give the document, the root
     * element counting as level 1: the depth that VelBookmarkManager reads,
     * so whatever an import makes can be saved and loaded again.
     */
    static constexpr int MaxNestingDepth = 2000;

    /// Where the items of the file go.
    enum Placement {
        NewFolder,  ///< into a new folder appended to the given one, titled after the file's `<H1>`
        IntoFolder, ///< appended to the given folder itself
    };

    /// What the last import did; folders does not count the new folder of NewFolder.
    struct Report : VelBookmarkImporter::Report {
        bool complete = false;     ///< the whole input was read
        int stopLine = 0;          ///< where reading stopped (1-based), 0 when complete
        int stopColumn = 0;        ///< column of stopLine (1-based), 0 when complete
        /// The charset that the file's `<META>` names when no decoder knows it; the file was read as UTF-8.
        QString unknownCharset;
    };

    VelHtmlBookmarkImporter();
    ~VelHtmlBookmarkImporter() override;

    /**
     * Imports @p fileName into @p folder as @p placement says. Returns true
     * when the whole file was read; false when it could not be opened or is
     * not a bookmark file at all (no list, bookmark, folder or separator: the
     * document is unchanged), when @p folder is null, or when reading stopped
     * early (what was read before is kept). See errorString() and report().
     */
    bool importFile(const QString &fileName, const VelBookmarkGroup &folder, Placement placement = NewFolder);

    /// As importFile(), for the bytes of a file.
    bool importData(const QByteArray &data, const VelBookmarkGroup &folder, Placement placement = NewFolder);

    /*
     * importedGroup() is the folder that holds the imported items: the new
     * folder, or the folder given for IntoFolder; null when nothing was
     * imported. Without an `<H1>` (or `<TITLE>`) the new folder is called
     * "Imported Bookmarks".
     */

    /// Counts and stopping place of the last import.
    Report report() const;

private:
    Q_DECLARE_PRIVATE(VelHtmlBookmarkImporter)
    Q_DISABLE_COPY(VelHtmlBookmarkImporter)
};

#endif
