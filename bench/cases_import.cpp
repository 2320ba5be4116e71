/*
 * Times bookmark imports from HTML, Chromium-family JSON and Firefox's places.sqlite against
 * constructing a manager on an XBEL file of the same collection. Each register function adds a
 * case whose setup lambda writes the source files once and returns two sides that only read them.
 * An import side starts each run with a new manager on a path that the setup leaves unwritten, and
 * stops the program if the import fails or its count is wrong. chromiumStore() and writePlaces()
 * turn the generated collection into the browsers' own formats, while registerRootFolders() fills
 * its database straight from SQL. registerImportCases() chooses shapes and sizes and ties cases
 * into scaling series.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"
#include "velchromiumbookmarkimporter.h"
#include "velfirefoxbookmarkimporter.h"
#include "velhtmlbookmarkexporter.h"
#include "velhtmlbookmarkimporter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QFile>

#include <cstdio>
#include <memory>

namespace Bench
{
namespace
{
void registerImport(Shape shape, int n)
{
    const QString id = QStringLiteral("import/%1/%2").arg(shapeName(shape)).arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("import");
    c.shape = shapeName(shape);
    c.n = n;
    // Both names have to be spelled exactly like those of the sides pushed below, since they are
    // what links a comparison to its sides.
    c.comparisons = {{QStringLiteral("HTML importFile()"), QStringLiteral("manager construction"), Goal::atMost(1.00)}};
    c.note = QStringLiteral("import: VelHtmlBookmarkImporter::importFile() of the browsers' HTML file of a "
                            "collection (written by VelHtmlBookmarkExporter) into the root of an empty manager, "
                            "against constructing a manager on the XBEL file of the same collection.");
    addCase(c, iterationsFor(n), [id, shape, n] {
        const Collection &col = collection(n, shape);
        const QString xbelPath = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        QByteArray html;
        {
            // The block ends the source manager and the exporter before the sides are made; only
            // the bytes in html are kept.
            VelBookmarkManager source(xbelPath);
            VelHtmlBookmarkExporter exporter;
            html = exporter.exportData(source.root());
            // A file that lacks bookmarks would make the import look faster than it is, so the
            // count is checked before anything is timed.
            if (exporter.report().bookmarks != col.entries.size())
                qFatal("%s: the HTML file lacks bookmarks", qPrintable(id));
        }
        const QString htmlPath = writeWorkFile(id + QStringLiteral(".html"), html);
        std::printf("  %s: XBEL %.1f MiB, HTML %.1f MiB\n", qPrintable(id), double(col.xbel.size()) / (1024.0 * 1024.0),
                    double(html.size()) / (1024.0 * 1024.0));
        // Never written: the manager starts from an empty root.
        const QString emptyPath = workFile(id + QStringLiteral(".empty.xml"));
        // The count is copied into the import side's capture, so that side needs no reference to
        // the collection.
        const int expected = int(col.entries.size());

        std::vector<Side> sides;
        sides.push_back({QStringLiteral("HTML importFile()"), [id, htmlPath, emptyPath, expected] {
                             // A new manager per run keeps the target empty; importing into the
                             // same one again would add to the bookmarks of earlier runs. It is
                             // built before the clock starts.
                             auto manager = std::make_unique<VelBookmarkManager>(emptyPath);
                             VelHtmlBookmarkImporter importer;
                             bool complete = false;
                             // The heap is settled after the manager and importer exist and just
                             // before the timing, so that this work is not counted.
                             settleHeap();
                             const double t = timeOnce([&] {
                                 complete = importer.importFile(htmlPath, manager->root(), VelHtmlBookmarkImporter::IntoFolder);
                             });
                             // An import that stops early would give a short time, so the program
                             // ends here instead of returning it. The check comes after timeOnce()
                             // and costs the measurement nothing.
                             if (!complete || importer.report().bookmarks != expected)
                                 qFatal("%s: imported %d of %d bookmarks: %s", qPrintable(id), importer.report().bookmarks,
                                        expected, qPrintable(importer.errorString()));
                             return t;
                         }});
        sides.push_back({QStringLiteral("manager construction"), [xbelPath] {
                             // The pointer is declared outside the timed call, so the manager is
                             // destroyed after the time is taken and only its construction counts.
                             std::unique_ptr<VelBookmarkManager> manager;
                             return timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(xbelPath); });
                         }});
        return sides;
    });
}
}

// Microseconds since 1601, as the Chromium family writes dates.
QString webkitTime(quint32 seconds)
{
    // The constant is the number of seconds from 1601 to 1970. The sum is formed in 64 bits:
    // 1,000,000,000 becomes 12,644,473,600 seconds and then 12644473600000000 microseconds, far
    // beyond 32 bits. It is returned as text because Chromium's file holds its dates as strings.
    return QString::number((qint64(seconds) + Q_INT64_C(11644473600)) * 1000000);
}

// The collection as a Chromium-family "Bookmarks" file: the first ten (the
// toolbar folder) on the bookmarks bar, the others among the other bookmarks,
// in folders of 50 for the nested shape.
QByteArray chromiumStore(const Collection &col)
{
    // An entry that was never visited has visited == 0 and gets the plain text "0"; passing it
    // through webkitTime() would turn it into a date in 1970.
    const auto node = [](const Entry &e) {
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("url")}, {QStringLiteral("name"), e.title},
                           {QStringLiteral("url"), e.url}, {QStringLiteral("date_added"), webkitTime(e.added)},
                           {QStringLiteral("date_last_used"), e.visited ? webkitTime(e.visited) : QStringLiteral("0")}};
    };
    const auto folder = [](const QString &name, const QJsonArray &children) {
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("folder")}, {QStringLiteral("name"), name},
                           {QStringLiteral("children"), children}};
    };
    QJsonArray bar;
    QJsonArray other;
    QJsonArray current;
    for (qsizetype i = 0; i < col.entries.size(); ++i) {
        if (i < 10) {
            bar.append(node(col.entries.at(i)));
            continue;
        }
        current.append(node(col.entries.at(i)));
        // A full folder is moved to other and current starts again empty. In the flat shape this
        // is never taken, so current gathers everything after the first ten entries.
        if (col.shape == Shape::Nested && current.size() == 50) {
            // other.size() is read before the append, so the folders are named from "Folder 0" on.
            other.append(folder(QStringLiteral("Folder %1").arg(other.size()), current));
            current = QJsonArray();
        }
    }
    // The last folder may hold fewer than 50. With 10,000 entries, 9,990 lie outside the bar: 199
    // full folders and a last one, "Folder 199", with 40. The else branch puts the flat shape's
    // entries straight into other; for a nested collection that came out even, it has nothing left
    // to add.
    if (col.shape == Shape::Nested && !current.isEmpty())
        other.append(folder(QStringLiteral("Folder %1").arg(other.size()), current));
    else
        for (const QJsonValue &v : std::as_const(current))
            other.append(v);
    // The keys bookmark_bar and other are the fixed names of Chromium's roots, while the folder
    // names inside are only display texts.
    const QJsonObject roots{{QStringLiteral("bookmark_bar"), folder(QStringLiteral("Bookmarks bar"), bar)},
                            {QStringLiteral("other"), folder(QStringLiteral("Other bookmarks"), other)}};
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("roots"), roots}}).toJson();
}

// The collection as Firefox's places.sqlite, in the same layout.
void writePlaces(const QString &path, const Collection &col)
{
    // A file left by an earlier run would make the CREATE TABLE statements fail.
    QFile::remove(path);
    const QString name = QStringLiteral("bench-places");
    {
        // The database handle and the queries live in this block because removeDatabase() must not
        // be called while any of them still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("places.sqlite: %s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        const QStringList schema{
            QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,"
                           " last_visit_date INTEGER, guid TEXT)"),
            QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,"
                           " parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT,"
                           " dateAdded INTEGER, lastModified INTEGER, guid TEXT)"),
            QStringLiteral("CREATE TABLE moz_keywords (id INTEGER PRIMARY KEY AUTOINCREMENT, keyword TEXT UNIQUE,"
                           " place_id INTEGER, post_data TEXT)"),
            QStringLiteral("INSERT INTO moz_bookmarks (id, type, parent, position, title, guid) VALUES"
                           " (1, 2, 0, 0, '', 'root________'), (2, 2, 1, 0, 'menu', 'menu________'),"
                           " (3, 2, 1, 1, 'toolbar', 'toolbar_____'), (4, 2, 1, 2, 'tags', 'tags________'),"
                           " (5, 2, 1, 3, 'unfiled', 'unfiled_____'), (6, 2, 1, 4, 'mobile', 'mobile______')"),
            QStringLiteral("PRAGMA user_version = 75"),
            QStringLiteral("BEGIN")};
        // The statements run in list order: the tables come before the rows of Firefox's fixed
        // roots, and BEGIN comes last. The inserts below then share one transaction, where SQLite
        // would otherwise commit each row by itself.
        for (const QString &statement : schema) {
            if (!q.exec(statement))
                qFatal("places.sqlite: %s", qPrintable(q.lastError().text()));
        }
        QSqlQuery place(db);
        place.prepare(QStringLiteral("INSERT INTO moz_places (id, url, title, last_visit_date) VALUES (?, ?, ?, ?)"));
        QSqlQuery item(db);
        item.prepare(QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // The values are bound by position, so their order must follow the column list of the
        // prepared statement. Type 1 is a bookmark, whose fk is the id of its row in moz_places;
        // type 2 is a folder, which is passed a null fk.
        const auto insertItem = [&item](qint64 id, int type, const QVariant &fk, qint64 parent, int position,
                                        const QString &title, qint64 added) {
            item.addBindValue(id);
            item.addBindValue(type);
            item.addBindValue(fk);
            item.addBindValue(parent);
            item.addBindValue(position);
            item.addBindValue(title);
            item.addBindValue(added);
            if (!item.exec())
                qFatal("places.sqlite: %s", qPrintable(item.lastError().text()));
        };
        // The fixed roots use the ids 1 to 6, so counting from 100 keeps clear of them. Folders
        // and bookmarks share this counter because they are rows of the same table.
        qint64 nextId = 100;
        qint64 folderId = 5;
        int position = 0;
        int folders = 0;
        for (qsizetype i = 0; i < col.entries.size(); ++i) {
            const Entry &e = col.entries.at(i);
            // SQLite row ids start at 1 here, so entry i gets place i + 1, and the bookmark
            // inserted below refers to the same number.
            place.addBindValue(qint64(i + 1));
            place.addBindValue(e.url);
            place.addBindValue(e.title);
            // An entry without a visit gets a null date. The others are converted from seconds to
            // the microseconds that Firefox uses.
            place.addBindValue(e.visited ? QVariant(qint64(e.visited) * 1000000) : QVariant());
            if (!place.exec())
                qFatal("places.sqlite: %s", qPrintable(place.lastError().text()));
            // 3 and 5 are the toolbar and unfiled roots inserted above, so the first ten entries
            // go to the toolbar as they do in chromiumStore().
            qint64 parent = i < 10 ? 3 : 5;
            if (i >= 10 && col.shape == Shape::Nested) {
                // A new folder starts at entries 10, 60, 110 and so on. Entry 10 finds nextId at
                // 110, after ten bookmarks: the folder gets id 110 at position 0 of unfiled, and
                // the entry itself gets id 111 at position 0 of that folder. The folder row has to
                // be made first, since its id becomes the parent of the next 50 entries.
                if ((i - 10) % 50 == 0) {
                    folderId = nextId++;
                    const int folder = folders++;
                    insertItem(folderId, 2, QVariant(), 5, folder, QStringLiteral("Folder %1").arg(folder + 1), 0);
                    position = 0;
                }
                parent = folderId;
            }
            // position restarts only with a new folder. In the flat shape it runs on from the
            // toolbar, so the first entry in unfiled has position 10, which still leaves the
            // entries in order.
            insertItem(nextId++, 1, qint64(i + 1), parent, position++, e.title, qint64(e.added) * 1000000);
        }
        if (!q.exec(QStringLiteral("COMMIT")))
            qFatal("places.sqlite: %s", qPrintable(q.lastError().text()));
        db.close();
    }
    // The connection name is the same on each call, so it is released here for the next case that
    // writes a database.
    QSqlDatabase::removeDatabase(name);
}

void registerBrowserImport(Shape shape, int n, VelBrowserBookmarkImporter::Format format)
{
    const bool chromium = format == VelBrowserBookmarkImporter::ChromiumBookmarks;
    // The browser's name at the end keeps the id, and the work files named after it, apart from
    // those of registerImport() for the same shape and count.
    const QString id = QStringLiteral("import/%1/%2/%3").arg(shapeName(shape)).arg(n).arg(chromium ? QStringLiteral("chromium")
                                                                                                  : QStringLiteral("firefox"));
    // The same string names the side and its entry in the comparisons, so the two cannot drift
    // apart.
    const QString subject = chromium ? QStringLiteral("Chromium JSON importFile()") : QStringLiteral("places.sqlite importFile()");
    Case c;
    c.id = id;
    c.group = QStringLiteral("import");
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {{subject, QStringLiteral("manager construction"), Goal::none()}};
    c.note = QStringLiteral("import: a browser's own store of a collection (a Chromium-family \"Bookmarks\" file, or "
                            "a places.sqlite made with SQL, copied and read through Qt SQL) imported into an empty "
                            "manager, against constructing a manager on the XBEL file of the same collection.");
    addCase(c, iterationsFor(n), [id, shape, n, format, subject, chromium] {
        const Collection &col = collection(n, shape);
        const QString xbelPath = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        QString storePath;
        // The JSON is built in memory and written in one go, whereas SQLite creates its file
        // itself and writePlaces() only needs a path.
        if (chromium) {
            storePath = writeWorkFile(id + QStringLiteral(".json"), chromiumStore(col));
        } else {
            storePath = workFile(id + QStringLiteral(".sqlite"));
            writePlaces(storePath, col);
        }
        const QString emptyPath = workFile(id + QStringLiteral(".empty.xml"));
        const int expected = int(col.entries.size());

        std::vector<Side> sides;
        sides.push_back({subject, [id, storePath, emptyPath, expected, format] {
                             auto manager = std::make_unique<VelBookmarkManager>(emptyPath);
                             // The importer is created for the format before the clock starts, so
                             // the time covers importFile() alone.
                             const std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::create(format);
                             bool ok = false;
                             settleHeap();
                             const double t = timeOnce([&] { ok = importer->importFile(storePath, manager->root()); });
                             if (!ok || importer->report().bookmarks != expected)
                                 qFatal("%s: imported %d of %d bookmarks: %s", qPrintable(id), importer->report().bookmarks,
                                        expected, qPrintable(importer->errorString()));
                             return t;
                         }});
        sides.push_back({QStringLiteral("manager construction"), [xbelPath] {
                             std::unique_ptr<VelBookmarkManager> manager;
                             return timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(xbelPath); });
                         }});
        return sides;
    });
}

// Folders straight below Firefox's root, each with one bookmark: other
// programs' roots, which the import finds among the root's children.
void registerRootFolders(int n)
{
    const QString id = QStringLiteral("import/root-folders/%1/firefox").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("import");
    c.shape = QStringLiteral("root folders");
    c.n = n;
    c.comparisons = {{QStringLiteral("places.sqlite importFile()"), QStringLiteral("manager construction"), Goal::none()}};
    c.note = QStringLiteral("import: a places.sqlite whose folders (one bookmark each) all lie straight below the root, "
                            "against constructing a manager on the XBEL file that import saves.");
    addCase(c, 7, [id, n] {
        const QString storePath = workFile(id + QStringLiteral(".sqlite"));
        // As in writePlaces(), an old file has to go before the tables can be created.
        QFile::remove(storePath);
        const QString name = QStringLiteral("bench-root-folders");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(storePath);
            if (!db.open())
                qFatal("places.sqlite: %s", qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            // The recursive queries count i from 1 to n. Folder i gets the even id 100 + 2i and
            // its bookmark the odd id 101 + 2i, so the two never collide and the parent follows
            // from i: folder 102 holds bookmark 103, folder 104 holds 105. Position 4 + i places
            // the folders behind the four fixed roots at 0 to 3. All bookmarks share the single
            // place with id 1. Each insert adds its n rows in one statement, so no explicit
            // transaction is opened.
            const QStringList schema{
                QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,"
                               " last_visit_date INTEGER, guid TEXT)"),
                QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,"
                               " parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT,"
                               " dateAdded INTEGER, lastModified INTEGER, guid TEXT)"),
                QStringLiteral("INSERT INTO moz_bookmarks (id, type, parent, position, title, guid) VALUES"
                               " (1, 2, 0, 0, '', 'root________'), (2, 2, 1, 0, 'menu', 'menu________'),"
                               " (3, 2, 1, 1, 'toolbar', 'toolbar_____'), (4, 2, 1, 2, 'tags', 'tags________'),"
                               " (5, 2, 1, 3, 'unfiled', 'unfiled_____')"),
                QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'https://site.example/', 'Site')"),
                QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1)"
                               " INSERT INTO moz_bookmarks (id, type, parent, position, title, dateAdded)"
                               " SELECT 100 + 2 * i, 2, 1, 4 + i, 'Folder ' || i, 0 FROM k")
                    .arg(n),
                QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1)"
                               " INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded)"
                               " SELECT 101 + 2 * i, 1, 1, 100 + 2 * i, 0, 'Site', 0 FROM k")
                    .arg(n),
                QStringLiteral("PRAGMA user_version = 75")};
            for (const QString &statement : schema) {
                if (!q.exec(statement))
                    qFatal("places.sqlite: %s", qPrintable(q.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // The reference: the collection that import makes, as the manager saves it.
        const QString xbelPath = workFile(id + QStringLiteral(".xml"));
        // The manager below has to start without bookmarks, or those saved by an earlier run would
        // be added to the reference.
        QFile::remove(xbelPath);
        {
            VelBookmarkManager manager(xbelPath);
            VelFirefoxBookmarkImporter importer;
            // The setup checks the bookmarks and the timed side checks the folders; both must come
            // to n, as each folder holds one bookmark.
            if (!importer.importFile(storePath, manager.root()) || importer.report().bookmarks != n)
                qFatal("%s: %s", qPrintable(id), qPrintable(importer.errorString()));
            // The reference is saved before the manager leaves this block, so the file is there
            // when the other side constructs a manager on it.
            manager.emitChanged(manager.root());
        }
        const QString emptyPath = workFile(id + QStringLiteral(".empty.xml"));
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("places.sqlite importFile()"), [id, storePath, emptyPath, n] {
                             auto manager = std::make_unique<VelBookmarkManager>(emptyPath);
                             VelFirefoxBookmarkImporter importer;
                             bool ok = false;
                             const double t = timeOnce([&] { ok = importer.importFile(storePath, manager->root()); });
                             if (!ok || importer.report().folders != n)
                                 qFatal("%s: imported %d folders of %d: %s", qPrintable(id), importer.report().folders, n,
                                        qPrintable(importer.errorString()));
                             return t;
                         }});
        sides.push_back({QStringLiteral("manager construction"), [xbelPath] {
                             std::unique_ptr<VelBookmarkManager> manager;
                             return timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(xbelPath); });
                         }});
        return sides;
    });
}

void registerImportCases()
{
    // Each of Firefox's roots once looked through every item: 8 times the folders took 25 times as long.
    registerRootFolders(2500);
    // This has eight times the folders of the case before it, and the series below joins the two
    // to show how the time grows.
    registerRootFolders(20000);
    addScaling({QStringLiteral("import, folders below Firefox's root"),
                {QStringLiteral("import/root-folders/2500/firefox"), QStringLiteral("import/root-folders/20000/firefox")},
                QStringLiteral("places.sqlite importFile()"), Goal::atMost(1.5)});
    for (const Shape shape : {Shape::Flat, Shape::Nested}) {
        QStringList ids;
        for (const int n : sizes()) {
            registerImport(shape, n);
            // The ids are put together as in registerImport(), without a browser's name, so the
            // series follows the HTML imports only.
            ids.append(QStringLiteral("import/%1/%2").arg(shapeName(shape)).arg(n));
        }
        addScaling({QStringLiteral("import, ") + shapeName(shape), ids, QStringLiteral("HTML importFile()"), Goal::none()});
        // The browser stores are imported at one fixed size, so they are compared with the
        // manager's construction but form no scaling series.
        registerBrowserImport(shape, 10000, VelBrowserBookmarkImporter::ChromiumBookmarks);
        registerBrowserImport(shape, 10000, VelBrowserBookmarkImporter::FirefoxPlaces);
    }
}
}
