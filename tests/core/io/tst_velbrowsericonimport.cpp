/*
 * Checks that importing a Chromium or Firefox bookmark store also brings in the site icons from
 * the icon database lying beside it. A test writes a store and its icon database into a fresh
 * folder, imports the store, and compares the report, the icon references of the bookmarks and the
 * content of the icon cache. The cache is one instance shared by the whole process, so init()
 * gives it a new folder before each row, and the counts rely on that. The generated images differ
 * in colour, which shows which one was chosen.
 */
#include "browsertestutils.h"
#include "core/icons/icontestdata.h"
#include "htmltestutils.h"
#include "velbookmarkiconcache.h"
#include "velchromiumbookmarkimporter.h"
#include "velfirefoxbookmarkimporter.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace HtmlTest;
using namespace Qt::StringLiterals;

/*
 * The site icons the browsers keep beside their bookmarks, in icon databases
 * made here as the browsers lay them out. Both stores hold the same pages:
 *   a: two images (16 and 32 pixels; the 16 one is taken), shared with b
 *   b: the same icon as a
 *   c: no icon
 *   d: an icon whose data is not an image (left out)
 * and an icon for a page that is not bookmarked.
 */
class tst_VelBrowserIconImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void importsTheBrowsersIcons_data();
    void importsTheBrowsersIcons();
    void vectorIconWins();

private:
    // Holds the cache folders of all rows; the stores themselves go into a QTemporaryDir local to
    // each test.
    QTemporaryDir m_dir;
};

namespace
{
// Green marks the 32-pixel image, red the 16-pixel one and blue the icon of the page without a
// bookmark, so a single pixel tells which image was taken.
const QRgb red = qRgb(220, 0, 0);
const QRgb green = qRgb(0, 220, 0);
const QRgb blue = qRgb(0, 0, 220);

// Writes the bytes as an SQLite blob literal, so the two bytes 3c 68 become X'3c68' and image data
// can stand inside the text of an INSERT.
QString hex(const QByteArray &data)
{
    return u"X'"_s + QString::fromLatin1(data.toHex()) + u'\'';
}

QByteArray chromiumBookmarks()
{
    QByteArray children;
    for (const char *page : {"a", "b", "c", "d"}) {
        // The comma goes before each entry but the first, as JSON allows none after the last.
        if (!children.isEmpty())
            children += ',';
        // The address is spelt like page_url in chromiumFavicons(), final slash included, since
        // that text is all that ties a page to its icon there.
        children += R"({"type": "url", "name": ")" + QByteArray(page) + R"(", "url": "https://)" + page + R"(.example/"})";
    }
    return R"({"checksum": "0", "version": 1, "roots": {"bookmark_bar": {"type": "folder", "name": "Bar", "children": [)"
        + children + "]}}}";
}

// A page leads to its images in two steps: icon_mapping gives the icon_id, and favicon_bitmaps
// holds the images with that icon_id. Pages a and b both map to icon 1 and so to bitmaps 1 and 2.
// The 32-pixel bitmap is inserted first, so simply taking the first row would give the green
// image.
QStringList chromiumFavicons()
{
    return {
        u"CREATE TABLE favicons (id INTEGER PRIMARY KEY, url LONGVARCHAR NOT NULL, icon_type INTEGER DEFAULT 1)"_s,
        u"CREATE TABLE favicon_bitmaps (id INTEGER PRIMARY KEY, icon_id INTEGER NOT NULL, last_updated INTEGER DEFAULT 0,"
        " image_data BLOB, width INTEGER DEFAULT 0, height INTEGER DEFAULT 0, last_requested INTEGER DEFAULT 0)"_s,
        u"CREATE TABLE icon_mapping (id INTEGER PRIMARY KEY, page_url LONGVARCHAR NOT NULL, icon_id INTEGER,"
        " page_url_type INTEGER DEFAULT 0)"_s,
        u"INSERT INTO favicons VALUES (1, 'https://a.example/favicon.ico', 1), (2, 'https://d.example/i.png', 1),"
        " (3, 'https://e.example/favicon.ico', 1)"_s,
        u"INSERT INTO favicon_bitmaps (id, icon_id, image_data, width, height) VALUES"
        " (1, 1, %1, 32, 32), (2, 1, %2, 16, 16), (3, 2, %3, 16, 16), (4, 3, %4, 16, 16)"_s
            .arg(hex(IconTest::png(green, 32)), hex(IconTest::png(red, 16)), hex("<html>not found</html>"),
                 hex(IconTest::png(blue, 16))),
        u"INSERT INTO icon_mapping (page_url, icon_id) VALUES ('https://a.example/', 1), ('https://b.example/', 1),"
        " ('https://d.example/', 2), ('https://e.example/', 3)"_s,
    };
}

// The rows come after modernSchema() because they need its tables. Each bookmark finds its address
// through fk, so bookmark 10 points to place 1, which is page a. The positions 0 to 3 fix the
// order a to d, on which vectorIconWins() relies when it takes item 2 as page c.
QStringList firefoxPlaces()
{
    return BrowserTest::modernSchema()
        + QStringList{
            u"INSERT INTO moz_places (id, url, title) VALUES (1, 'https://a.example/', 'a'), (2, 'https://b.example/', 'b'),"
            " (3, 'https://c.example/', 'c'), (4, 'https://d.example/', 'd')"_s,
            u"INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded) VALUES"
            " (10, 1, 1, 3, 0, 'a', 1), (11, 1, 2, 3, 1, 'b', 1), (12, 1, 3, 3, 2, 'c', 1), (13, 1, 4, 3, 3, 'd', 1)"_s,
        };
}

// Here each image size is a moz_icons row of its own, and moz_icons_to_pages links pages and
// images many to many, so a and b are each linked to rows 1 and 2. Page id 3 stays free for
// vectorIconWins(), which adds page c under it.
QStringList firefoxFavicons(const QString &extraIcon = QString())
{
    QStringList sql{
        u"CREATE TABLE moz_icons (id INTEGER PRIMARY KEY, icon_url TEXT NOT NULL, fixed_icon_url_hash INTEGER NOT NULL,"
        " width INTEGER NOT NULL DEFAULT 0, root INTEGER NOT NULL DEFAULT 0, color INTEGER, expire_ms INTEGER NOT NULL"
        " DEFAULT 0, data BLOB)"_s,
        u"CREATE TABLE moz_pages_w_icons (id INTEGER PRIMARY KEY, page_url TEXT NOT NULL, page_url_hash INTEGER NOT NULL)"_s,
        u"CREATE TABLE moz_icons_to_pages (page_id INTEGER NOT NULL, icon_id INTEGER NOT NULL, expire_ms INTEGER NOT NULL"
        " DEFAULT 0, PRIMARY KEY (page_id, icon_id))"_s,
        u"INSERT INTO moz_icons (id, icon_url, fixed_icon_url_hash, width, data) VALUES"
        " (1, 'https://a.example/favicon.ico', 0, 32, %1), (2, 'https://a.example/favicon.ico', 0, 16, %2),"
        " (3, 'https://d.example/i.png', 0, 16, %3), (4, 'https://e.example/favicon.ico', 0, 16, %4)"_s
            .arg(hex(IconTest::png(green, 32)), hex(IconTest::png(red, 16)), hex("<html>not found</html>"),
                 hex(IconTest::png(blue, 16))),
        u"INSERT INTO moz_pages_w_icons VALUES (1, 'https://a.example/', 0), (2, 'https://b.example/', 0),"
        " (4, 'https://d.example/', 0), (5, 'https://e.example/', 0)"_s,
        u"INSERT INTO moz_icons_to_pages (page_id, icon_id) VALUES (1, 1), (1, 2), (2, 1), (2, 2), (4, 3), (5, 4)"_s,
    };
    // Goes last, because the INSERT passed in needs the tables made above.
    if (!extraIcon.isEmpty())
        sql.append(extraIcon);
    return sql;
}

// NotImported makes the same files as Present; only the importer's setting differs, so that row
// shows that the setting alone keeps the icons out.
enum IconStore { Present, Missing, Damaged, NotImported };

// Makes the browser's store and its icon database in @p dir; the store's path.
QString makeStores(const QString &dir, bool firefox, IconStore icons, QString &error)
{
    // Both files share one folder, since the importer is given the path of the store alone and has
    // to find the icons from there.
    const QString store = QDir(dir).filePath(firefox ? u"places.sqlite"_s : u"Bookmarks"_s);
    const QString iconFile = QDir(dir).filePath(firefox ? u"favicons.sqlite"_s : u"Favicons"_s);
    if (firefox)
        error = BrowserTest::makeDatabase(store, firefoxPlaces());
    else if (!writeFile(store, chromiumBookmarks()))
        error = u"cannot write "_s + store;
    // Stops here so that the result for the icon database cannot overwrite the store's error.
    if (!error.isEmpty())
        return store;
    // Missing matches neither branch, so no icon file is made and the error stays empty. The
    // damaged file begins with the 16-byte SQLite header, whose closing zero byte needs the
    // explicit length, followed by 4096 bytes that form no valid database.
    if (icons == Present || icons == NotImported)
        error = BrowserTest::makeDatabase(iconFile, firefox ? firefoxFavicons() : chromiumFavicons());
    else if (icons == Damaged && !writeFile(iconFile, QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x7f')))
        error = u"cannot write "_s + iconFile;
    return store;
}
}

void tst_VelBrowserIconImport::initTestCase()
{
    // Test mode moves the standard paths to separate test locations, away from the user's own
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
}

void tst_VelBrowserIconImport::init()
{
    // The counter outlives the call, so the rows get icons-1, icons-2 and so on, and no row starts
    // with the icons of the one before.
    static int round = 0;
    VelBookmarkIconCache::instance()->setDirectory(m_dir.filePath(u"icons-%1"_s.arg(++round)));
}

void tst_VelBrowserIconImport::importsTheBrowsersIcons_data()
{
    QTest::addColumn<bool>("firefox");
    QTest::addColumn<int>("icons");

    for (bool firefox : {false, true}) {
        const char *name = firefox ? "firefox" : "chromium";
        QTest::addRow("%s", name) << firefox << int(Present);
        QTest::addRow("%s, no icon database", name) << firefox << int(Missing);
        QTest::addRow("%s, damaged icon database", name) << firefox << int(Damaged);
        QTest::addRow("%s, icons not imported", name) << firefox << int(NotImported);
    }
}

void tst_VelBrowserIconImport::importsTheBrowsersIcons()
{
    QFETCH(bool, firefox);
    QFETCH(int, icons);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QString error;
    const QString store = makeStores(dir.path(), firefox, IconStore(icons), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The importer is chosen from the store itself and used through the base class, so one set of
    // checks serves both browsers.
    std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::forFile(store);
    QVERIFY(importer);
    QVERIFY(importer->importsIcons());
    importer->setImportsIcons(icons != NotImported);
    QVERIFY(importer->inspect(store));
    // The inspection counts bookmarks that have icon data, not distinct icons: a and b count
    // separately though they share one. After the import d drops out and the report says 2, while
    // the cache holds 1.
    const int expected = icons == Present ? 3 : 0; // a, b, and d until the cache refuses it
    QCOMPARE(importer->report().icons, expected);
    QCOMPARE(VelBookmarkIconCache::instance()->count(), 0); // an inspection stores nothing

    QDomDocument doc = newDocument();
    // Has to succeed in every row: a missing or damaged icon database costs the icons, not the
    // four bookmarks.
    QVERIFY2(importer->importFile(store, rootOf(doc)), qPrintable(importer->errorString()));
    QCOMPARE(importer->report().bookmarks, 4);
    QHash<QString, QString> hrefs;
    const QDomNodeList bookmarks = doc.elementsByTagName(u"bookmark"_s);
    QCOMPARE(bookmarks.size(), 4);
    for (int i = 0; i < bookmarks.size(); ++i) {
        const VelBookmark bookmark(bookmarks.item(i).toElement());
        hrefs.insert(bookmark.url().host(), bookmark.siteIcon());
    }
    VelBookmarkIconCache *cache = VelBookmarkIconCache::instance();
    if (icons != Present) {
        for (const QString &href : std::as_const(hrefs))
            QCOMPARE(href, QString());
        QCOMPARE(cache->count(), 0);
        QCOMPARE(importer->report().icons, 0);
        return;
    }
    // The 16-pixel image of a's icon, once for both pages that share it.
    QCOMPARE(importer->report().icons, 2);
    // Checked before the comparison with b, which two empty strings would pass as well.
    QVERIFY(!hrefs.value(u"a.example"_s).isEmpty());
    QCOMPARE(hrefs.value(u"b.example"_s), hrefs.value(u"a.example"_s));
    QCOMPARE(hrefs.value(u"c.example"_s), QString());
    QCOMPARE(hrefs.value(u"d.example"_s), QString());
    // A red pixel in the middle shows that the stored 16-pixel image was taken and not the green
    // one scaled down.
    const QImage image = cache->image(hrefs.value(u"a.example"_s));
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(image.pixel(8, 8), red);
    QCOMPARE(cache->count(), 1);
    // The added slash keeps a sibling such as icons-12 from passing for icons-1.
    QVERIFY(QUrl(hrefs.value(u"a.example"_s)).toLocalFile().startsWith(cache->directory() + u'/'));
    // The browser's database is left as it was: only its copy was opened.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// Gives page c an SVG stored with width 65535 and a 16-pixel PNG, and expects the SVG to be taken
// although the PNG's link row is inserted first.
void tst_VelBrowserIconImport::vectorIconWins()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString store = dir.filePath(u"places.sqlite"_s);
    QString error = BrowserTest::makeDatabase(store, firefoxPlaces());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = BrowserTest::makeDatabase(
        dir.filePath(u"favicons.sqlite"_s),
        firefoxFavicons(u"INSERT INTO moz_icons (id, icon_url, fixed_icon_url_hash, width, data) VALUES"
                        " (9, 'https://c.example/i.svg', 0, 65535, %1), (10, 'https://c.example/i.png', 0, 16, %2);"
                        ""_s.arg(hex(IconTest::svg()), hex(IconTest::png(green))))
            + QStringList{u"INSERT INTO moz_pages_w_icons VALUES (3, 'https://c.example/', 0)"_s,
                          u"INSERT INTO moz_icons_to_pages (page_id, icon_id) VALUES (3, 10), (3, 9)"_s});
    QVERIFY2(error.isEmpty(), qPrintable(error));

    VelFirefoxBookmarkImporter importer;
    QDomDocument doc = newDocument();
    QVERIFY2(importer.importFile(store, rootOf(doc)), qPrintable(importer.errorString()));
    // Pages a, b and now c; the data of d is still refused.
    QCOMPARE(importer.report().icons, 3);
    const QDomNodeList bookmarks = doc.elementsByTagName(u"bookmark"_s);
    // Confirms that item 2 really is page c before its icon is judged.
    QCOMPARE(VelBookmark(bookmarks.item(2).toElement()).url().host(), u"c.example"_s);
    QVERIFY(VelBookmark(bookmarks.item(2).toElement()).siteIcon().endsWith(u".svg"_s));
}

QTEST_MAIN(tst_VelBrowserIconImport)
#include "tst_velbrowsericonimport.moc"
