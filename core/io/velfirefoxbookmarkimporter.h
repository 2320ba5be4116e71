#ifndef VELFIREFOXBOOKMARKIMPORTER_H
#define VELFIREFOXBOOKMARKIMPORTER_H

#include "velbrowserbookmarkimporter.h"

/**
 * @brief Reads Firefox's "places.sqlite" of a profile.
 *
 * A running Firefox keeps the database open and writes through its "-wal"
 * file, so the database and that file are copied to a temporary folder and
 * the copy is opened read-only through Qt SQL's SQLite driver; the profile
 * is never touched. The driver (Debian package libqt6sql6-sqlite) must be
 * installed.
 *
 * Read are the bookmarks ("moz_bookmarks": type 1 bookmarks, 2 folders,
 * 3 separators, by "parent" and "position") with their URLs ("moz_places"),
 * dates, keywords ("moz_keywords", in either of its layouts) and tags (the
 * folders below the tags root). The top-level folders are found by their
 * well-known "guid"s, or in the schemas of older versions (from Firefox 3's,
 * PRAGMA user_version 7, on) through "moz_bookmarks_roots", where a toolbar
 * folder may instead be a folder marked with the annotation
 * "bookmarks/toolbarFolder". Descriptions come from the annotation
 * "bookmarkProperties/description" where the schema has annotations; a
 * livemark (a folder with the annotation "livemark/feedURI") becomes a
 * bookmark of its feed. "place:" entries are Firefox's own views, not
 * bookmarks: they are left out and counted. A database without the tables
 * and columns described here, or with an older schema, is refused.
 *
 * See VelBrowserBookmarkImporter for what lands in the tree.
 */
class VELBOOKMARKS_EXPORT VelFirefoxBookmarkImporter : public VelBrowserBookmarkImporter
{
    Q_DECLARE_TR_FUNCTIONS(VelFirefoxBookmarkImporter)

public:
    /// The oldest schema (PRAGMA user_version) read: Firefox 3.0's.
    static constexpr int OldestSchemaVersion = 7;

    VelFirefoxBookmarkImporter();
    ~VelFirefoxBookmarkImporter() override;

    Format format() const override;

protected:
    bool readStore(const QString &storeFile, VelBrowserImportTree &tree, QString &error) override;
    QString defaultTitle() const override;
};

#endif
