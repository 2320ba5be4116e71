/*
 * Tests the import of a Firefox places.sqlite file into the library's bookmark document. The tests
 * write a store in a temporary directory, mostly by running SQL statements through makeDatabase(),
 * and let VelFirefoxBookmarkImporter read it into a new document. What comes out is compared as a
 * text dump of the tree and as the counts in report(); for a refusal it is the error text and a
 * document that must not have changed. Two tests keep a second connection open as the browser and
 * compare the store's files byte for byte before and after. The last one runs the import in a
 * child process, since it limits the memory of the whole process.
 */
#include "browsertestutils.h"
#include "htmltestutils.h"
#include "velfirefoxbookmarkimporter.h"
#include "velhtmlbookmarkimporter.h"
#include "veltestprocesses.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace HtmlTest;
using namespace BrowserTest;

// QTest runs each slot with a matching _data slot once per row of that table, and the others once.
// No slot depends on what another left behind: directory, document and importer are local to each.
class tst_VelFirefoxBookmarkImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stores_data();
    void stores();
    void refused_data();
    void refused();
    void runningBrowser();
    void writingBrowser();
    void damaged_data();
    void damaged();
    void datesAndToolbar();
    void isoDates();
    void deepNesting();
    void sizeLimit_data();
    void sizeLimit();
    void manyRowsUnderMemoryLimit();
};


void tst_VelFirefoxBookmarkImporter::initTestCase()
{
    // Sends QStandardPaths to its test locations, so that paths looked up through it during the
    // tests are not those of the user's own profile. It has to come before the first import, and
    // initTestCase() runs ahead of all the tests.
    QStandardPaths::setTestModeEnabled(true);
}

// Each row gives the statements that make the store, the dump expected of the imported group, and
// the five counts expected in the report. An empty tree means that no group may be made at all,
// which stores() checks separately.
void tst_VelFirefoxBookmarkImporter::stores_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("tree");
    // Counts the folders made inside the imported group, the browser's roots among them but not
    // the group itself. In the first row these are "Bookmarks Menu", "Work" and "Bookmarks
    // Toolbar", so 3.
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("bookmarks");
    QTest::addColumn<int>("separators");
    // Bookmarks whose address is a "place:" query are not imported, only counted here.
    QTest::addColumn<int>("queries");
    // Counts the folders left out because of their annotation, not what lies inside them. In the
    // Library row folder 42 is marked too, but it lies in the marked folder 40, so the count is 1
    // and the queries inside add nothing to the query count.
    QTest::addColumn<int>("excluded");

    // Ends at VALUES, so that a row only appends its tuples. In them type 1 is a bookmark, 2 a
    // folder and 3 a separator; fk is the id in moz_places. The parents 2, 3, 4 and 5 are the
    // menu, the toolbar, the tags and the other bookmarks, and 1 is the root above them.
    const QString insertBookmarks = QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded,"
                                                   " lastModified, guid) VALUES ");
    // Tags are folders below parent 4 whose entries point at the tagged place. Place 4 is in
    // 'daily' and 'work', hence tags=daily,work, and place 1 only in 'work'; the tag folders
    // themselves do not appear in the tree. Bookmark 15 has no title and takes that of its place,
    // "Tagged page". Times are stored in microseconds: 1700000500000000 becomes
    // time_visited=1700000500.
    QTest::newRow("today's schema: roots by guid, tags, keywords, a query")
        << modernSchema()
               + QStringList{
                   QStringLiteral("INSERT INTO moz_places (id, url, title, last_visit_date, guid) VALUES"
                                  " (1, 'https://news.example/', 'News site', 1700000500000000, 'p1'),"
                                  " (2, 'https://search.example/?q=%s', 'Search', NULL, 'p2'),"
                                  " (3, 'place:sort=8&maxResults=10', 'Most Visited', NULL, 'p3'),"
                                  " (4, 'https://tagged.example/', 'Tagged page', NULL, 'p4')"),
                   insertBookmarks
                       + QStringLiteral("(10, 1, 1, 2, 0, 'News', 1700000000000000, 1700000100000000, 'b10'),"
                                        " (11, 3, NULL, 2, 1, NULL, 0, 0, 'b11'),"
                                        " (12, 2, NULL, 2, 2, 'Work', 0, 0, 'b12'),"
                                        " (13, 1, 2, 12, 0, 'Search', 0, 0, 'b13'),"
                                        " (14, 1, 3, 3, 0, 'Most Visited', 0, 0, 'b14'),"
                                        " (15, 1, 4, 3, 1, NULL, 0, 0, 'b15'),"
                                        " (20, 2, NULL, 4, 0, 'daily', 0, 0, 'b20'), (21, 1, 4, 20, 0, NULL, 0, 0, 'b21'),"
                                        " (22, 2, NULL, 4, 1, 'work', 0, 0, 'b22'), (23, 1, 4, 22, 0, NULL, 0, 0, 'b23'),"
                                        " (24, 1, 1, 22, 1, NULL, 0, 0, 'b24')"),
                   QStringLiteral("INSERT INTO moz_keywords (keyword, place_id) VALUES ('s', 2)")}
        << lines({QStringLiteral("F \"Bookmarks Menu\""),
                  QStringLiteral("  B \"News\" <https://news.example/> time_added=1700000000 time_visited=1700000500 tags=work"),
                  QStringLiteral("  S"), QStringLiteral("  F \"Work\""),
                  QStringLiteral("    B \"Search\" <https://search.example/?q=%s> keyword=s"),
                  QStringLiteral("F \"Bookmarks Toolbar\" toolbar"),
                  QStringLiteral("  B \"Tagged page\" <https://tagged.example/> tags=daily,work")})
        << 3 << 3 << 1 << 1 << 0;

    // Both schema numbers get the same rows and must give the same tree.
    for (const int version : {6, 7}) {
    QTest::newRow(qPrintable(QStringLiteral("Firefox 3 (schema %1): roots table, toolbar by annotation, livemark, description, old keywords, visits").arg(version)))
            << firefox3Schema(version)
               + QStringList{
                   QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'http://old.example/', 'Old'),"
                                  " (2, 'http://feed.example/entry', 'Entry'), (3, 'http://site.example/', 'Site')"),
                   QStringLiteral("INSERT INTO moz_historyvisits (place_id, visit_date) VALUES (1, 1200000000000000),"
                                  " (1, 1200000900000000)"),
                   QStringLiteral("INSERT INTO moz_keywords (id, keyword) VALUES (1, 'old')"),
                   QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, keyword_id, dateAdded) VALUES"
                                  " (10, 2, NULL, 2, 0, 'Bookmarks Toolbar Folder', NULL, 0),"
                                  " (11, 1, 1, 10, 0, 'Old', 1, 1199000000000000),"
                                  " (12, 2, NULL, 2, 1, 'News feed', NULL, 0),"
                                  " (13, 1, 2, 12, 0, 'Entry', NULL, 0),"
                                  " (14, 1, 3, 5, 0, 'Site', NULL, 0),"
                                  " (15, 4, NULL, 5, 1, 'Dynamic', NULL, 0)"),
                   QStringLiteral("INSERT INTO moz_anno_attributes VALUES (1, 'bookmarks/toolbarFolder'), (2, 'livemark/feedURI'),"
                                  " (3, 'bookmarkProperties/description'), (4, 'livemark/siteURI')"),
                   QStringLiteral("INSERT INTO moz_items_annos (item_id, anno_attribute_id, content) VALUES (10, 1, '1'),"
                                  " (12, 2, 'http://feed.example/rss'), (12, 4, 'http://feed.example/'), (14, 3, 'A site')")}
        << lines({QStringLiteral("F \"Bookmarks Menu\""), QStringLiteral("  F \"Bookmarks Toolbar Folder\" toolbar"),
                  QStringLiteral("    B \"Old\" <http://old.example/> time_added=1199000000 time_visited=1200000900 keyword=old"),
                  QStringLiteral("  B \"News feed\" <http://feed.example/rss>"), QStringLiteral("F \"Other Bookmarks\""),
                  QStringLiteral("  B \"Site\" <http://site.example/> desc=\"A site\"")})
        << 3 << 3 << 0 << 0 << 0;

    }

    // Folder 30 lies directly below the root with id 1 and is imported beside the known roots.
    // Folders 40 and 41 are each other's parent, so no path leads to them from the root: the
    // import must end all the same, and 'Lost' inside them is neither made nor counted.
    QTest::newRow("a newer schema with the same tables, an extra root, a parent loop")
        << modernSchema(140)
               + QStringList{QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'https://a.example/', 'A')"),
                             insertBookmarks
                                 + QStringLiteral("(30, 2, NULL, 1, 5, 'Extra', 0, 0, 'b30'), (31, 1, 1, 30, 0, 'A', 0, 0, 'b31'),"
                                                  " (40, 2, NULL, 41, 0, 'Loop', 0, 0, 'b40'), (41, 2, NULL, 40, 0, 'Loop', 0, 0, 'b41'),"
                                                  " (42, 1, 1, 41, 0, 'Lost', 0, 0, 'b42')")}
        << lines({QStringLiteral("F \"Extra\""), QStringLiteral("  B \"A\" <https://a.example/>")}) << 1 << 1 << 0 << 0 << 0;

    // Decided by the tables, not the number.
    QTest::newRow("today's tables under an old schema number")
        << modernSchema(6)
               + QStringList{QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'https://a.example/', 'A')"),
                             insertBookmarks + QStringLiteral("(30, 1, 1, 2, 0, 'A', 0, 0, 'b30')")}
        << lines({QStringLiteral("F \"Bookmarks Menu\""), QStringLiteral("  B \"A\" <https://a.example/>")}) << 1 << 1 << 0 << 0
        << 0;

    // The Library window's own folders: the left pane's root beside the
    // browser's roots and its "All Bookmarks" folder of queries inside it.
    QTest::newRow("Firefox 37: the Library's folders, kept out of backups")
        << modernSchema(26) + annotationTables()
               + QStringList{
                   QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'https://a.example/', 'A'),"
                                  " (2, 'place:type=6&sort=14&maxResults=10', NULL), (3, 'place:folder=TOOLBAR', NULL)"),
                   insertBookmarks
                       + QStringLiteral("(30, 1, 1, 2, 0, 'A', 0, 0, 'b30'), (40, 2, NULL, 1, 5, '', 0, 0, 'left'),"
                                        " (41, 1, 2, 40, 0, 'History', 0, 0, 'q41'), (42, 2, NULL, 40, 1, 'All Bookmarks', 0, 0, 'all'),"
                                        " (43, 1, 3, 42, 0, 'Bookmarks Toolbar', 0, 0, 'q43')"),
                   QStringLiteral("INSERT INTO moz_anno_attributes VALUES (1, 'PlacesOrganizer/OrganizerFolder'),"
                                  " (2, 'places/excludeFromBackup'), (3, 'PlacesOrganizer/OrganizerQuery')"),
                   QStringLiteral("INSERT INTO moz_items_annos (item_id, anno_attribute_id, content) VALUES (40, 1, '7'),"
                                  " (40, 2, '1'), (42, 3, 'AllBookmarks'), (42, 2, '1')")}
        << lines({QStringLiteral("F \"Bookmarks Menu\""), QStringLiteral("  B \"A\" <https://a.example/>")}) << 1 << 1 << 0 << 0
        << 1;

    // Dates past year 9999 have no ISO 8601 form of four digits: left out, never written empty.
    QTest::newRow("dates beyond year 9999")
        << modernSchema()
               + QStringList{QStringLiteral("INSERT INTO moz_places (id, url, title, last_visit_date) VALUES"
                                            " (1, 'https://late.example/', 'Late', 9223372036854775807)"),
                             insertBookmarks
                                 + QStringLiteral("(30, 1, 1, 2, 0, 'Late', 9223372036854775807, 253402300800000000, 'b30'),"
                                                  " (31, 2, NULL, 2, 1, 'Folder', 9223372036854775807, 1700000000000000, 'b31'),"
                                                  " (32, 1, 1, 31, 0, 'In it', 1700000000000000, 0, 'b32')")}
        << lines({QStringLiteral("F \"Bookmarks Menu\""), QStringLiteral("  B \"Late\" <https://late.example/>"),
                  QStringLiteral("  F \"Folder\""), QStringLiteral("    B \"In it\" <https://late.example/> time_added=1700000000")})
        << 2 << 2 << 0 << 0 << 0;

    // Nothing to import makes nothing, not even the new folder.
    QTest::newRow("no bookmarks") << modernSchema() << QString() << 0 << 0 << 0 << 0 << 0;
    // The toolbar's only entry is a query. Nothing is left to put into a folder, so no folder is
    // made, yet the query is still counted as skipped.
    QTest::newRow("only queries and empty roots")
        << modernSchema()
               + QStringList{QStringLiteral("INSERT INTO moz_places (id, url) VALUES (1, 'place:sort=8&maxResults=10')"),
                             insertBookmarks + QStringLiteral("(30, 1, 1, 3, 0, 'Most Visited', 0, 0, 'b30')")}
        << QString() << 0 << 0 << 0 << 1 << 0;
}

// Runs the whole way for one row: make the store, recognise its format, import it, compare the
// tree and counts, then inspect the same file again.
void tst_VelFirefoxBookmarkImporter::stores()
{
    QFETCH(QStringList, sql);
    QFETCH(QString, tree);
    QFETCH(int, folders);
    QFETCH(int, bookmarks);
    QFETCH(int, separators);
    QFETCH(int, queries);
    QFETCH(int, excluded);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    const QString error = makeDatabase(file, sql);
    // makeDatabase() returns an error text that is empty on success. A mistake in the row's SQL
    // therefore shows up here and is not taken for a failure of the importer.
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(VelBrowserBookmarkImporter::detectFormat(file), VelBrowserBookmarkImporter::FirefoxPlaces);
    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    QVERIFY(importer.errorString().isEmpty());
    // A store without anything to import is a success, not an error: importFile() has returned
    // true and the error text is empty, but the group is null and the document's root has no
    // child.
    if (tree.isEmpty()) {
        QVERIFY(importer.importedGroup().isNull());
        QVERIFY(rootOf(doc).first().isNull());
    } else {
        QCOMPARE(importer.importedGroup().fullText(), QStringLiteral("Firefox Bookmarks"));
        QCOMPARE(dump(importer.importedGroup()), tree);
    }
    // Looks at the whole document and not just at the dump. It matters for the row with dates
    // beyond 9999, where an attribute must be absent and not present with an empty value.
    QVERIFY(noEmptyDates(doc.documentElement()));
    VelBrowserBookmarkImporter::Report report = importer.report();
    QCOMPARE(report.folders, folders);
    QCOMPARE(report.bookmarks, bookmarks);
    QCOMPARE(report.separators, separators);
    QCOMPARE(report.skippedQueries, queries);
    QCOMPARE(report.skippedExcluded, excluded);

    // The same importer reads the file a second time, now without a document to write to. The
    // counts must be equal to the first ones and not twice as high, so each run has to start its
    // report afresh.
    QVERIFY(importer.inspect(file));
    report = importer.report();
    QCOMPARE(report.bookmarks, bookmarks);
    QCOMPARE(report.folders, folders);
    // Only the copy was opened: nothing was made beside the store.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("places.sqlite")});
}

// The row's columns decide which file refused() makes: statements make a database, otherwise a
// text is written, and with both empty there is no store unless the special column names it. The
// kind matters only when the special column is set. The message is a part of the error text, not
// the whole.
void tst_VelFirefoxBookmarkImporter::refused_data()
{
    QTest::addColumn<QStringList>("sql"); // empty: @p text is written instead
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("special"); // the file made a FIFO or a link to /dev/zero
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("message");

    const FileKind regular = FileKind::Regular;
    // These are 15 characters, and refused() adds 100 zero bytes, the first of which completes
    // SQLite's 16-byte file signature. The file thus begins like a database, is longer than the
    // 100-byte header, and still cannot be read as one.
    QTest::newRow("not a database") << QStringList() << QByteArray("SQLite format 3") << QString() << regular
                                    << "could not be read as a database";
    // SQLite opens this one without complaint; it is refused because it has none of the bookmark
    // tables.
    QTest::newRow("another database") << QStringList{QStringLiteral("CREATE TABLE notes (id INTEGER)")} << QByteArray()
                                      << QString() << regular << "is not a Firefox bookmark database";
    // Both tables are there with their parent and position columns, but with neither a guid column
    // nor a table of roots, so nothing says which folders are the roots. The number set by
    // user_version must come back in the message.
    QTest::newRow("a layout older than Firefox 3")
        << QStringList{QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT)"),
                       QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER,"
                                      " parent INTEGER, position INTEGER, title TEXT)"),
                       QStringLiteral("PRAGMA user_version = 5")}
        << QByteArray() << QString() << regular << "in a layout that this program does not know (schema version 5)";
    // Here parent and position are missing, without which no tree can be built. The high number
    // does not help: a newer version is accepted for its tables, as the row with schema 140 in
    // stores_data() shows, not for its number.
    QTest::newRow("unknown layout")
        << QStringList{QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT)"),
                       QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER, title TEXT)"),
                       QStringLiteral("PRAGMA user_version = 90")}
        << QByteArray() << QString() << regular << "in a layout that this program does not know (schema version 90)";
    // modernSchema() also inserts the root folders, and the DELETE takes them away. Compare the
    // row "no bookmarks" in stores_data(): roots with nothing in them import as nothing, while a
    // store without roots is an error.
    QTest::newRow("no roots") << QStringList(modernSchema()) + QStringList{QStringLiteral("DELETE FROM moz_bookmarks")}
                              << QByteArray() << QString() << regular << "has no bookmark folders";
    // With statements, text and special all empty refused() makes no file, so the path leads
    // nowhere.
    QTest::newRow("missing") << QStringList() << QByteArray() << QString() << regular << "There is no file at";

    const QString store = QStringLiteral("places.sqlite");
    const QString wal = QStringLiteral("places.sqlite-wal");
    // Opening a FIFO for reading normally waits until somebody writes to it, and /dev/zero has no
    // end. An importer that simply copied the file would hang or fill the disk, so it has to look
    // at the kind of file first.
    QTest::newRow("a FIFO") << QStringList() << QByteArray() << store << FileKind::Fifo << "is not a regular file";
    QTest::newRow("a link to /dev/zero") << QStringList() << QByteArray() << store << FileKind::DevZero << "is not a regular file";
    // From here on the store itself is good and the file beside it is not. The "-wal" and
    // "-journal" files are needed to read the latest commit, so the import must fail rather than
    // go on without them.
    QTest::newRow("a FIFO for the log") << modernSchema() << QByteArray() << wal << FileKind::Fifo << "Could not copy ";
    QTest::newRow("a link to /dev/zero for the log") << modernSchema() << QByteArray() << wal << FileKind::DevZero << "Could not copy ";
    const QString journal = QStringLiteral("places.sqlite-journal");
    QTest::newRow("a FIFO for the journal") << modernSchema() << QByteArray() << journal << FileKind::Fifo << "Could not copy ";
}

// Besides the message, it checks that a refusal leaves no trace: the group is null and the
// document is the same text as before.
void tst_VelFirefoxBookmarkImporter::refused()
{
    QFETCH(QStringList, sql);
    QFETCH(QByteArray, text);
    QFETCH(QString, special);
    QFETCH(FileKind, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    if (!sql.isEmpty()) {
        const QString error = makeDatabase(file, sql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else if (!text.isEmpty()) {
        // The zero bytes make the short text longer than a database header, so the row is refused
        // for its content and not for being too short.
        QVERIFY(writeFile(file, text + QByteArray(100, '\0')));
    }
    if (!special.isEmpty()) {
        // Goes by the special column and not by the kind, so the /dev/zero rows are skipped as
        // well where there is no mkfifo().
        if (!haveFifos)
            QSKIP("This system has no mkfifo()");
        // Comes after the store has been made, because SQLite would otherwise find the special
        // file beside the database while makeDatabase() is writing it.
        QVERIFY(makeSpecialFile(dir.filePath(special), kind));
    }

    QDomDocument doc = newDocument();
    // The text of the whole document, so that the comparison at the end also notices a changed
    // attribute or an empty folder left behind.
    const QString before = doc.toString();
    VelFirefoxBookmarkImporter importer;
    QVERIFY(!importer.importFile(file, rootOf(doc)));
    QVERIFY2(importer.errorString().contains(message), qPrintable(importer.errorString()));
    // The user must be able to tell which store was meant, so the path is expected in the form of
    // the platform, with backslashes on Windows.
    QVERIFY2(importer.errorString().contains(QDir::toNativeSeparators(file)), qPrintable(importer.errorString()));
    // When a file beside the store is at fault, its own path has to be in the message too. For the
    // rows in which the store itself is special this repeats the check above.
    if (!special.isEmpty())
        QVERIFY2(importer.errorString().contains(QDir::toNativeSeparators(dir.filePath(special))), qPrintable(importer.errorString()));
    QVERIFY(importer.importedGroup().isNull());
    QCOMPARE(doc.toString(), before);
}

// A running browser holds the database open and keeps its latest writes in
// the "-wal" file; they are read, and the profile's files stay as they were.
void tst_VelFirefoxBookmarkImporter::runningBrowser()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    // Must stay open until the end of the test. When the last connection to a database in WAL mode
    // closes, SQLite normally moves the log into the database and deletes it, and there would be
    // nothing left to test.
    Database browser(file);
    // Without automatic checkpoints the commits stay in the log however many pages they fill. The
    // bookmark 'In the log' can then be found only by reading the "-wal" file together with the
    // database.
    QString error = browser.run(QStringList{QStringLiteral("PRAGMA journal_mode = WAL"),
                                            QStringLiteral("PRAGMA wal_autocheckpoint = 0")}
                                + modernSchema()
                                + QStringList{QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (1, 'https://wal.example/', 'W')"),
                                              QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                                             " VALUES (10, 1, 1, 5, 0, 'In the log', 0, 'b10')")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Makes sure of the situation to be tested: with an empty log the import would succeed even if
    // it ignored that file.
    QVERIFY(QFileInfo(file + QLatin1String("-wal")).size() > 0);

    // Takes down the names and bytes of all files in the directory while the browser is idle,
    // including those that SQLite keeps beside the database.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QMap<QString, QByteArray> contents;
    for (const QString &name : files)
        contents.insert(name, readFile(dir.filePath(name)));

    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc), QStringLiteral("Firefox (default)")), qPrintable(importer.errorString()));
    QCOMPARE(dump(importer.importedGroup()),
             lines({QStringLiteral("F \"Other Bookmarks\""), QStringLiteral("  B \"In the log\" <https://wal.example/>")}));

    // The list of names shows a file added or removed; the loop after it shows changed bytes, such
    // as a log that was moved into the database by the reader.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
    for (const QString &name : files)
        QCOMPARE(readFile(dir.filePath(name)), contents.value(name));
    // The browser goes on writing.
    error = browser.run({QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                        " VALUES (11, 1, 1, 5, 1, 'Later', 0, 'b11')")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Follows one bookmark with three different times through the import, into a document that already
// has a toolbar of its own.
void tst_VelFirefoxBookmarkImporter::datesAndToolbar()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    const QString error = makeDatabase(
        file, modernSchema()
                  + QStringList{QStringLiteral("INSERT INTO moz_places (id, url, title, last_visit_date) VALUES"
                                               " (1, 'https://d.example/', 'D', 1560900000123456)"),
                                QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded,"
                                               " lastModified, guid) VALUES (10, 1, 1, 3, 0, 'D', 1560896902000000,"
                                               " 1560896999000000, 'b10')")});
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The document's own toolbar stays; Firefox's is marked privately.
    QDomDocument doc = newDocument();
    // Marked with the attribute by which findToolbar() knows the document's toolbar. If the import
    // set it on Firefox's folder too, there would be two candidates.
    VelBookmarkGroup mine = rootOf(doc).createNewFolder(QStringLiteral("Mine"));
    mine.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    VelFirefoxBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    QCOMPARE(rootOf(doc).findToolbar(), mine.internalElement());
    // The first folder in the group is the toolbar, because it is the only root with something in
    // it and empty roots are not made.
    const VelBookmarkGroup toolbar = importer.importedGroup().first().toGroup();
    QCOMPARE(toolbar.metaDataItem(QStringLiteral("personal_toolbar_folder")), QStringLiteral("true"));
    const QDomElement bookmark = toolbar.first().internalElement();
    // The stored 1560896902000000 microseconds are 1560896902 seconds, which is 22:28:22 UTC. The
    // time of the visit has a fraction, 1560900000123456, which is cut off to give 23:20:00
    // exactly.
    QCOMPARE(bookmark.attribute(QStringLiteral("added")), QStringLiteral("2019-06-18T22:28:22Z"));
    QCOMPARE(bookmark.attribute(QStringLiteral("visited")), QStringLiteral("2019-06-18T23:20:00Z"));
    QCOMPARE(bookmark.attribute(QStringLiteral("modified")), QStringLiteral("2019-06-18T22:29:59Z"));
    // The same moment is also kept as metadata, there as plain seconds and not as ISO 8601.
    QCOMPARE(toolbar.first().metaDataItem(QStringLiteral("time_added")), QStringLiteral("1560896902"));
}

// The date attributes as Qt writes ISO 8601 in UTC, over leap days, centuries and the last second of 9999.
void tst_VelFirefoxBookmarkImporter::isoDates()
{
    // 951782400 and 951868799 are the first and last second of 29 February 2000, a leap year.
    // 4107542399 and 4107542400 lie either side of midnight after 28 February 2100, and since 2100
    // is not a leap year the second one is already 1 March. Zero is not in the list: a stored 0
    // means that there is no date.
    const QList<qint64> seconds{1, 59, 86399, 951782400, 951868799, 4107542399, 4107542400, 1700000000, 253402300799};
    QStringList sql = modernSchema();
    sql.append(QStringLiteral("INSERT INTO moz_places (id, url) VALUES (1, 'https://date.example/')"));
    // One bookmark for each time, with the same value as added and modified. The first argument
    // serves as id, position and part of the guid, so the eighth time, 1700000000, gets id 107 and
    // position 107 and is stored as 1700000000000000. The largest product, about 2.5e17, fits in
    // 64 bits.
    for (qsizetype i = 0; i < seconds.size(); ++i) {
        sql.append(QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, lastModified, guid)"
                                  " VALUES (%1, 1, 1, 2, %1, 'D', %2, %2, 'g%1')")
                       .arg(100 + i)
                       .arg(seconds.at(i) * 1000000));
    }
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    const QString error = makeDatabase(file, sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    // The bookmarks come back in the order of their positions, which is that of the list, so the
    // two lists can be compared entry by entry.
    QStringList written;
    QStringList expected;
    VelBookmarkGroup menu = importer.importedGroup().first().toGroup();
    for (VelBookmark b = menu.first(); !b.isNull(); b = menu.next(b))
        written.append(b.internalElement().attribute(QStringLiteral("added")) + QLatin1Char(' ')
                       + b.internalElement().attribute(QStringLiteral("modified")));
    for (const qint64 s : seconds) {
        // Qt's own calendar is the reference. With Qt::UTC the text ends in "Z", as the attributes
        // must.
        const QString iso = QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(Qt::ISODate);
        expected.append(iso + QLatin1Char(' ') + iso);
    }
    QCOMPARE(written, expected);
}

// A chain of 2,000 folders: read without recursion, created down to the
// document's limit, the bookmark at its end in the deepest folder allowed.
void tst_VelFirefoxBookmarkImporter::deepNesting()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    // The folders have the ids 100 to 2099. Folder 100 hangs below parent 5 and each other one
    // below the id before it; the bookmark has id 2100 and lies in folder 2099, the last of the
    // chain.
    const int n = 2000;
    const QString error = makeDatabase(
        file, modernSchema()
                  + QStringList{QStringLiteral("WITH RECURSIVE chain(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM chain WHERE i < %1)"
                                               " INSERT INTO moz_bookmarks (id, type, parent, position, title, dateAdded, guid)"
                                               " SELECT i, 2, CASE WHEN i = 100 THEN 5 ELSE i - 1 END, 0, 'x', 0, 'g' || i FROM chain")
                                    .arg(99 + n),
                                QStringLiteral("INSERT INTO moz_places (id, url) VALUES (1, 'https://deep.example/')"),
                                QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                               " VALUES (%1, 1, 1, %2, 0, 'Deep', 0, 'deep')")
                                    .arg(100 + n)
                                    .arg(99 + n)});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    // Folders made and folders left out for their depth must add up to the whole chain and its
    // root, 2001, so that none is lost without being counted.
    const VelBrowserBookmarkImporter::Report report = importer.report();
    // The chain hangs below "Other Bookmarks".
    QCOMPARE(report.folders + report.foldersBeyondDepth, n + 1);
    // Guards the test itself: if the limit were ever raised above the length of the chain, nothing
    // would be cut off and the checks around it would prove little.
    QVERIFY(report.foldersBeyondDepth > 0);
    QCOMPARE(report.bookmarks, 1);
    // The depth must be equal to the limit and not just within it: stopping a level early would
    // lose folders that the document allows.
    QCOMPARE(maxElementDepth(doc.documentElement()), VelHtmlBookmarkImporter::MaxNestingDepth);
}

namespace
{
// A store of @p count bookmarks in the menu, each with its own place and keyword, in pages of 1 KiB.
QStringList generatedStore(int count, bool indexes)
{
    // Has to be the first statement, because the page size is fixed once the database has its
    // first table. damaged() passes the same 1024 to damagePageHolding(), so the two must be
    // changed together.
    QStringList sql{QStringLiteral("PRAGMA page_size = 1024")};
    sql += modernSchema();
    if (indexes)
        sql += bookmarkIndexes();
    // For every i there is a place i, a keyword for it, and a bookmark with id 100 + i at position
    // i. The numbers are padded to five digits, so "Bookmark 02500" belongs to one row and is not
    // also the start of a longer title; this holds for counts up to 99999.
    sql += QStringList{
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                       " INSERT INTO moz_places (id, url, title) SELECT i, printf('https://site.example/page%05d', i),"
                       " printf('Page %05d', i) FROM n")
            .arg(count),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                       " INSERT INTO moz_keywords (keyword, place_id) SELECT printf('kw%05d', i), i FROM n")
            .arg(count),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                       " INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                       " SELECT 100 + i, 1, i, 2, i, printf('Bookmark %05d', i), 1700000000000000, printf('g%05d', i) FROM n")
            .arg(count),
    };
    return sql;
}

// Overwrites the page of @p file that holds @p marker with bytes no page has.
bool damagePageHolding(const QString &file, const QByteArray &marker, int pageSize)
{
    // Works on the bytes of the file without SQLite, so no connection may have it open. The first
    // occurrence of the marker decides the page.
    QByteArray data = readFile(file);
    const qsizetype at = data.indexOf(marker);
    // Also catches a marker that is not found, for which indexOf() returns -1.
    if (at < pageSize) // never the first page: it holds the schema
        return false;
    // Rounds down to the start of the page: with pages of 1024 bytes an offset of 5000 gives 4 *
    // 1024 = 4096, and the bytes 4096 to 5119 are overwritten. As many bytes go in as come out, so
    // the pages after it keep their places.
    const qsizetype page = at / pageSize * pageSize;
    data.replace(page, pageSize, QByteArray(pageSize, '\xA5'));
    return writeFile(file, data);
}
}

// A browser in rollback-journal mode in the middle of a transaction: it holds
// the exclusive lock and has already written changed pages into the database,
// the old ones being in the "-journal" file. What is read is the last commit.
void tst_VelFirefoxBookmarkImporter::writingBrowser()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    const QString journal = file + QLatin1String("-journal");
    // Holds the lock and the open transaction during the import, and is needed again at the end to
    // roll back.
    Database browser(file);
    // In this mode SQLite saves the old pages in the journal before it changes them in the
    // database. The 100 bookmarks committed here are what the import must find.
    QString error = browser.run(QStringList{QStringLiteral("PRAGMA journal_mode = DELETE")} + modernSchema()
                                + QStringList{QStringLiteral("INSERT INTO moz_places (id, url) VALUES (1, 'https://committed.example/')"),
                                              QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
                                                             " INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                                             " SELECT 100 + i, 1, 1, 5, i, 'Committed', 0, 'g' || i FROM n")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Read after the commit, when the database is complete in itself; the later comparison with it
    // shows whether the transaction has reached the file.
    const QByteArray committed = readFile(file);
    // A cache of a few pages spills the transaction's changes into the database file.
    error = browser.run({QStringLiteral("PRAGMA cache_size = 2"), QStringLiteral("BEGIN EXCLUSIVE"),
                         QStringLiteral("DELETE FROM moz_bookmarks WHERE type = 1"),
                         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                                        " INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                        " SELECT 1000 + i, 1, 1, 5, i, printf('Uncommitted %0200d', i), 0, 'u' || i FROM n")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The journal is what leads back to the last commit, so it must exist and have content before
    // the import starts.
    QVERIFY(QFileInfo(journal).size() > 0);
    const QByteArray spilled = readFile(file);
    // If the changes were still in the browser's memory, the file would hold the committed state
    // and even an importer that ignored the journal would pass.
    QVERIFY2(spilled != committed, "the transaction stayed in memory; nothing to roll back");
    const QByteArray journalBytes = readFile(journal);

    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    // Exactly the committed rows: not 0, although the transaction has deleted them, and not some
    // of the 3000 it has added. The one folder is "Other Bookmarks", the parent with id 5.
    QCOMPARE(importer.report().bookmarks, 100);
    QCOMPARE(importer.report().folders, 1);
    // The profile's files are as the browser left them.
    QCOMPARE(readFile(file), spilled);
    // A reader that rolled back the journal in place would have changed both files and taken the
    // browser's way back from it.
    QCOMPARE(readFile(journal), journalBytes);
    // Shows that the browser still has its transaction and can use its journal after the import.
    QVERIFY2(browser.run({QStringLiteral("ROLLBACK")}).isEmpty(), "the browser's transaction was disturbed");
}

void tst_VelFirefoxBookmarkImporter::damaged_data()
{
    QTest::addColumn<bool>("indexes");
    // A text that stands in the page to be destroyed. It belongs to number 2500 of 3000, so many
    // good rows can already have been read when the damage is met.
    QTest::addColumn<QByteArray>("marker");

    // Through the index SQLite hands out rows before it reaches the page; without, it sorts first.
    QTest::newRow("a page of bookmarks, read through Firefox's index") << true << QByteArray("Bookmark 02500");
    QTest::newRow("a page of bookmarks, read in one sort") << false << QByteArray("Bookmark 02500");
    // In this row and the next the table of bookmarks is whole. The error arises while addresses
    // or keywords are read, and it must stop the import just the same instead of giving bookmarks
    // without them.
    QTest::newRow("a page of places") << true << QByteArray("https://site.example/page02500");
    QTest::newRow("a page of keywords") << true << QByteArray("kw02500");
}

// A damaged store imports nothing and says so, whichever step meets the damage.
void tst_VelFirefoxBookmarkImporter::damaged()
{
    QFETCH(bool, indexes);
    QFETCH(QByteArray, marker);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    // Must be at least 2500, or the markers of damaged_data() would not be in the store.
    const int count = 3000;
    const QString error = makeDatabase(file, generatedStore(count, indexes));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Whole, the store reads.
    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    // Proves that the later refusal comes from the overwritten page and not from the way the store
    // was generated.
    QVERIFY2(importer.inspect(file), qPrintable(importer.errorString()));
    QCOMPARE(importer.report().bookmarks, count);

    // Fails the test if the marker is missing or in the first page, since the store would then
    // still be whole.
    QVERIFY(damagePageHolding(file, marker, 1024));
    const QString before = doc.toString();
    // Uses the importer that has just read the store successfully, so nothing kept from that run
    // may hide the error.
    QVERIFY(!importer.importFile(file, rootOf(doc)));
    const QString message = importer.errorString();
    QVERIFY2(message.startsWith(QStringLiteral("The bookmarks of %1 are damaged and were not imported.\n")
                                    .arg(QDir::toNativeSeparators(file))),
             qPrintable(message));
    // The detail is SQLite's own.
    QVERIFY2(message.contains(QLatin1String("malformed")), qPrintable(message));
    QVERIFY(importer.importedGroup().isNull());
    QCOMPARE(doc.toString(), before);
    // Inspecting makes no bookmarks but reads the same tables, and it may not report counts for a
    // store that importFile() refuses.
    QVERIFY(!importer.inspect(file));
}

// The rows differ in what makes the saved document large: many short elements, long texts with all
// three dates, and deep nesting, where the indentation adds to each line. An estimate that forgets
// one of these fails in its row.
void tst_VelFirefoxBookmarkImporter::sizeLimit_data()
{
    QTest::addColumn<QStringList>("sql");

    // Stops after the column list, so that either a SELECT or VALUES can follow. In SQLite a WITH
    // clause may stand before the INSERT, which is why two rows put it in front.
    const QString insert = QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, lastModified, guid) ");
    QTest::newRow("short bookmarks") << generatedStore(400, true);
    QTest::newRow("long titles and dates")
        << modernSchema()
               + QStringList{QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                                            " INSERT INTO moz_places (id, url, last_visit_date) SELECT i,"
                                            " printf('https://long.example/%0120d', i), 1700000900000000 FROM n"),
                             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)")
                                 + insert
                                 + QStringLiteral("SELECT 100 + i, 1, i, 5, i, printf('Title %0200d', i), 1700000000000000,"
                                                  " 1700000100000000, 'g' || i FROM n")};
    // The folders have the ids 101 to 400. The first hangs below parent 5, and folder i below 99 +
    // i, so the second has parent 101. The bookmark is in folder 400, at the end of the chain.
    QTest::newRow("a chain of folders")
        << modernSchema()
               + QStringList{QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)")
                             + insert
                             + QStringLiteral("SELECT 100 + i, 2, NULL, CASE WHEN i = 1 THEN 5 ELSE 99 + i END, 0, 'F', 0, 0,"
                                              " 'g' || i FROM n"),
                             QStringLiteral("INSERT INTO moz_places (id, url) VALUES (1, 'https://end.example/')"),
                             insert + QStringLiteral("VALUES (1000, 1, 1, 400, 0, 'End', 0, 0, 'end')")};
}

/*
 * An import stops before it makes more than its size limit would let the
 * library save: what it made fits in the limit as the library writes it,
 * and a limit a little below that refuses it with nothing made.
 */
void tst_VelFirefoxBookmarkImporter::sizeLimit()
{
    QFETCH(QStringList, sql);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    const QString error = makeDatabase(file, sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QDomDocument doc = newDocument();
    VelFirefoxBookmarkImporter importer;
    QCOMPARE(importer.maximumSize(), VelBookmarkImporter::defaultMaximumSize());
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    // What the import adds to the saved file: the size of the document with it less that of a new
    // one, both written with an indentation of 1. The limit is checked against this number and not
    // against the size of the store.
    const qint64 saved = doc.toByteArray(1).size() - newDocument().toByteArray(1).size();

    QDomDocument fits = newDocument();
    // The importer may reckon up to an eighth too high or too low. If the import adds 80000 bytes,
    // a limit of 90000 must let it through and one of 70000 must refuse it.
    importer.setMaximumSize(saved + saved / 8);
    QVERIFY2(importer.importFile(file, rootOf(fits)), qPrintable(importer.errorString()));
    // A limit that is not reached has no effect on the result, down to the last byte.
    QCOMPARE(fits.toByteArray(1), doc.toByteArray(1));

    QDomDocument tooSmall = newDocument();
    importer.setMaximumSize(saved - saved / 8);
    // The refusal must come before anything is put into the document: a part of the bookmarks up
    // to the limit would not do.
    QVERIFY(!importer.importFile(file, rootOf(tooSmall)));
    QVERIFY2(importer.errorString().contains(QLatin1String("nothing was imported")), qPrintable(importer.errorString()));
    QVERIFY(importer.importedGroup().isNull());
    QVERIFY(rootOf(tooSmall).first().isNull());
    // Zero does not mean "no limit" or "nothing allowed" but goes back to the default.
    importer.setMaximumSize(0);
    QCOMPARE(importer.maximumSize(), VelBookmarkImporter::defaultMaximumSize());
}

/*
 * A million bookmarks: the import in a child process whose address space is
 * limited gives up with an error, within a small multiple of its size limit,
 * instead of building a tree of them and aborting the process.
 */
void tst_VelFirefoxBookmarkImporter::manyRowsUnderMemoryLimit()
{
#ifndef Q_OS_UNIX
    // QSKIP returns from the function, so on other systems neither the store is made nor the child
    // started, though the code below is still compiled.
    QSKIP("The address-space limit is a POSIX resource limit");
#endif
    VEL_SKIP_WITHOUT_PROCESSES();
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("places.sqlite"));
    // All the bookmarks share one place, which keeps the store small to make while each still has
    // its address written out in the document. The address has 37 characters, so a million of them
    // come to 37 MB before any title or markup.
    const QString error = makeDatabase(
        file, modernSchema() + bookmarkIndexes()
                  + QStringList{QStringLiteral("INSERT INTO moz_places (id, url) VALUES (1, 'https://one.example/a-page-of-its-own')"),
                                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)"
                                               " INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, guid)"
                                               " SELECT 100 + i, 1, 1, 5, i, 'Bookmark ' || i, 1700000000000000, NULL FROM n")});
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The limit of 4 MiB is far below what the million bookmarks need, and the 1 GiB is the
    // address space of the whole child, program and libraries included. Both are passed on as text
    // arguments after the path.
    const qint64 maximumSize = 4 * 1024 * 1024;
    const qint64 addressSpace = qint64(1024) * 1024 * 1024;
    QProcess child;
    child.start(QStringLiteral(VEL_IMPORT_CHILD),
                {file, QString::number(maximumSize), QString::number(addressSpace)});
    // Returns false when the child has not ended after two minutes, so an import that hangs fails
    // the test and does not block it.
    QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    // The child ends with code 0 for a refusal too and tells the outcome on its standard output.
    // Any other end, such as an abort for lack of memory, is caught here, with both outputs in the
    // message.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(out + QLatin1Char('\n') + QString::fromUtf8(child.readAllStandardError())));
    // The first word is the child's own, the rest is the importer's error text.
    QVERIFY2(out.startsWith(QLatin1String("refused The bookmarks of ")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("nothing was imported")), qPrintable(out));

    // Within the limit the same store is read: ten thousand of them.
    QVERIFY(makeDatabase(file, {QStringLiteral("DELETE FROM moz_bookmarks WHERE id > 10100")}).isEmpty());
    // The DELETE leaves the ids 101 to 10100, which are ten thousand bookmarks, and the roots with
    // their low ids. The limits are the same as before: 4194304 bytes leave about 419 for each
    // bookmark, enough for its address, title and date.
    child.start(QStringLiteral(VEL_IMPORT_CHILD), {file, QString::number(maximumSize), QString::number(addressSpace)});
    QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("imported 10000"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_VelFirefoxBookmarkImporter)
#include "tst_velfirefoxbookmarkimporter.moc"
