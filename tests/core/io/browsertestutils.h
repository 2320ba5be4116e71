#ifndef BROWSERTESTUTILS_H
#define BROWSERTESTUTILS_H

#include <QDomElement>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace BrowserTest
{
/*
 * The bookmark tables of Firefox's places.sqlite, as documented for the
 * schemas of today (guid roots, keywords by place) and of Firefox 3
 * (moz_bookmarks_roots, keywords by bookmark, annotations, visits in
 * moz_historyvisits). Roots: 1 places, 2 menu, 3 toolbar, 4 tags,
 * 5 unfiled, 6 mobile.
 */
inline QStringList modernSchema(int version = 75)
{
    return {
        QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR, rev_host LONGVARCHAR,"
                       " visit_count INTEGER DEFAULT 0, hidden INTEGER DEFAULT 0 NOT NULL, typed INTEGER DEFAULT 0 NOT NULL,"
                       " frecency INTEGER DEFAULT -1 NOT NULL, last_visit_date INTEGER, guid TEXT, foreign_count INTEGER"
                       " DEFAULT 0 NOT NULL, url_hash INTEGER DEFAULT 0 NOT NULL, description TEXT, preview_image_url TEXT,"
                       " origin_id INTEGER)"),
        QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,"
                       " parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT,"
                       " dateAdded INTEGER, lastModified INTEGER, guid TEXT, syncStatus INTEGER NOT NULL DEFAULT 0,"
                       " syncChangeCounter INTEGER NOT NULL DEFAULT 1)"),
        QStringLiteral("CREATE TABLE moz_keywords (id INTEGER PRIMARY KEY AUTOINCREMENT, keyword TEXT UNIQUE, place_id INTEGER,"
                       " post_data TEXT)"),
        QStringLiteral("INSERT INTO moz_bookmarks (id, type, parent, position, title, dateAdded, lastModified, guid) VALUES"
                       " (1, 2, 0, 0, '', 0, 0, 'root________'),"
                       " (2, 2, 1, 0, 'menu', 0, 0, 'menu________'),"
                       " (3, 2, 1, 1, 'toolbar', 0, 0, 'toolbar_____'),"
                       " (4, 2, 1, 2, 'tags', 0, 0, 'tags________'),"
                       " (5, 2, 1, 3, 'unfiled', 0, 0, 'unfiled_____'),"
                       " (6, 2, 1, 4, 'mobile', 0, 0, 'mobile______')"),
        QStringLiteral("PRAGMA user_version = %1").arg(version),
    };
}

/// The annotation tables, as Firefox 3 made them and Firefox kept them until version 60.
inline QStringList annotationTables()
{
    return {
        QStringLiteral("CREATE TABLE moz_anno_attributes (id INTEGER PRIMARY KEY, name VARCHAR(32) UNIQUE NOT NULL)"),
        QStringLiteral("CREATE TABLE moz_items_annos (id INTEGER PRIMARY KEY, item_id INTEGER NOT NULL, anno_attribute_id INTEGER,"
                       " mime_type VARCHAR(32) DEFAULT NULL, content LONGVARCHAR, flags INTEGER DEFAULT 0, expiration INTEGER"
                       " DEFAULT 0, type INTEGER DEFAULT 0, dateAdded INTEGER DEFAULT 0, lastModified INTEGER DEFAULT 0)"),
    };
}

/// The indexes Firefox keeps on its bookmarks, which decide how SQLite walks them.
inline QStringList bookmarkIndexes()
{
    return {
        QStringLiteral("CREATE INDEX moz_bookmarks_itemindex ON moz_bookmarks (fk, type)"),
        QStringLiteral("CREATE INDEX moz_bookmarks_parentindex ON moz_bookmarks (parent, position)"),
    };
}

/// Firefox 3.0 wrote user_version 6, Firefox 3.5 7; the tables are the same.
inline QStringList firefox3Schema(int version = 7)
{
    return QStringList{
        QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR, rev_host LONGVARCHAR,"
                       " visit_count INTEGER DEFAULT 0, hidden INTEGER DEFAULT 0 NOT NULL, typed INTEGER DEFAULT 0 NOT NULL,"
                       " favicon_id INTEGER, frecency INTEGER DEFAULT -1 NOT NULL)"),
        QStringLiteral("CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, from_visit INTEGER, place_id INTEGER,"
                       " visit_date INTEGER, visit_type INTEGER, session INTEGER)"),
        QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,"
                       " parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT,"
                       " dateAdded INTEGER, lastModified INTEGER)"),
        QStringLiteral("CREATE TABLE moz_bookmarks_roots (root_name VARCHAR(16) UNIQUE, folder_id INTEGER)"),
        QStringLiteral("CREATE TABLE moz_keywords (id INTEGER PRIMARY KEY AUTOINCREMENT, keyword TEXT UNIQUE)"),
    } + annotationTables()
        + QStringList{
            QStringLiteral("INSERT INTO moz_bookmarks (id, type, parent, position, title, dateAdded) VALUES"
                           " (1, 2, 0, 0, '', 0), (2, 2, 1, 0, 'Bookmarks Menu', 0), (4, 2, 1, 1, 'Tags', 0),"
                           " (5, 2, 1, 2, 'Unfiled Bookmarks', 0)"),
            QStringLiteral("INSERT INTO moz_bookmarks_roots VALUES ('places', 1), ('menu', 2), ('tags', 4), ('unfiled', 5)"),
            QStringLiteral("PRAGMA user_version = %1").arg(version),
        };
}

/// An open SQLite database at a path, closed with the object.
class Database
{
public:
    explicit Database(const QString &path)
        : m_name(QStringLiteral("browsertest-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Test data need not survive a power cut: no waiting for the disk.
        if (db.open())
            QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    ~Database()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    /// Runs @p statements; the first error, or an empty string.
    QString run(const QStringList &statements)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.isOpen())
            return db.lastError().text() + QStringLiteral(" (not open)");
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                return statement + QStringLiteral(": ") + query.lastError().text();
        }
        return QString();
    }

private:
    QString m_name;
};

/// Makes the database at @p path from @p statements; the first error, or an empty string.
inline QString makeDatabase(const QString &path, const QStringList &statements)
{
    Database db(path);
    return db.run(statements);
}

/// Whether no element below @p root has a date attribute written empty.
inline bool noEmptyDates(const QDomElement &root)
{
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        for (const char *name : {"added", "visited", "modified"}) {
            if (e.hasAttribute(QLatin1String(name)) && e.attribute(QLatin1String(name)).isEmpty())
                return false;
        }
        if (!noEmptyDates(e))
            return false;
    }
    return true;
}

/// What stands at a path in the tests of files that must never be read.
enum class FileKind { Regular, Fifo, DevZero };

#ifdef Q_OS_UNIX
constexpr bool haveFifos = true;
#else
constexpr bool haveFifos = false;
#endif

/**
 * Makes @p path a FIFO with no writer (opening it to read blocks) or a
 * symbolic link to /dev/zero (reading it never ends).
 */
inline bool makeSpecialFile(const QString &path, FileKind kind)
{
#ifdef Q_OS_UNIX
    if (kind == FileKind::Fifo)
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return kind == FileKind::DevZero && QFile::link(QStringLiteral("/dev/zero"), path);
#else
    Q_UNUSED(path);
    Q_UNUSED(kind);
    return false;
#endif
}
}

#endif
