#ifndef VELFIREFOXBOOKMARKIMPORTER_H
#define VELFIREFOXBOOKMARKIMPORTER_H

#include "velbrowserbookmarkimporter.h"

/**
 * @brief Reads Firefox's "places.sqlite" of a profile.
 *
 * A running Firefox keeps the database open and writes through its "-wal"
 * file, or, in the rollback-journal mode of older versions, writes into the
 * database itself and keeps the old pages in its "-journal" file until it
 * commits. The database and whichever of those files exist are copied to a
 * temporary folder and the copy is opened through Qt SQL's SQLite driver,
 * which rolls an unfinished transaction back in the copy: what is read is
 * what the browser last committed. The profile is never touched. The driver (Debian package libqt6sql6-sqlite) must be
 * installed.
 *
 * Read are the bookmarks ("moz_bookmarks": type 1 bookmarks, 2 folders,
 * 3 separators, by "parent" and "position") with their URLs ("moz_places"),
 * dates, keywords ("moz_keywords", in either of its layouts) and tags (the
 * folders below the tags root). The top-level folders are found by their
 * well-known "guid"s, or in the schemas of older versions (from Firefox 3's,
 * PRAGMA user_version 6, on) through "moz_bookmarks_roots", where a toolbar
 * folder may instead be a folder marked with the annotation
 * "bookmarks/toolbarFolder". Descriptions come from the annotation
 * "bookmarkProperties/description" where the schema has annotations; a
 * livemark (a folder with the annotation "livemark/feedURI") becomes a
 * bookmark of its feed. "place:" entries are Firefox's own views, not
 * bookmarks: they are left out and counted, and so are folders annotated
 * "places/excludeFromBackup" (the Library window's own folders), with
 * everything in them. Which parts are read is decided by the tables and
 * columns present, not by the schema's number, so a schema between the known
 * ones is read too; a database without the tables and columns described
 * here is refused, and one that SQLite finds damaged at any step is reported
 * as damaged with nothing imported.
 *
 * See VelBrowserBookmarkImporter for what lands in the tree.
 */
class VELBOOKMARKS_EXPORT VelFirefoxBookmarkImporter final : public VelBrowserBookmarkImporter
{
    Q_DECLARE_TR_FUNCTIONS(VelFirefoxBookmarkImporter)

public:
    /// The oldest schema (PRAGMA user_version) known to be read: Firefox 3.0's.
    static constexpr int OldestSchemaVersion = 6;

    VelFirefoxBookmarkImporter();
    ~VelFirefoxBookmarkImporter() override;

};

#endif
