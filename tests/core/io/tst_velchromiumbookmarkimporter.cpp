/*
 * Checks the import of Chromium's JSON bookmark file into an XBEL document. The helpers url(),
 * folder() and store() build the JSON text; a test writes it to a file, imports that into a new
 * document and compares a text dump of the result, the counts of the report or the XBEL
 * attributes. Odd but readable stores are to be imported as far as they go, while damaged, special
 * or too large files are refused. A refused import or an inspection has to leave the document as
 * it was.
 */
#include "browsertestutils.h"
#include "htmltestutils.h"
#include "velchromiumbookmarkimporter.h"
#include "velhtmlbookmarkimporter.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <type_traits>

using namespace HtmlTest;
using BrowserTest::FileKind;

// The importers share one base, and no host can derive a store reader of its own.
static_assert(std::is_base_of_v<VelBookmarkImporter, VelHtmlBookmarkImporter>);
static_assert(std::is_base_of_v<VelBookmarkImporter, VelChromiumBookmarkImporter>);
static_assert(std::is_final_v<VelChromiumBookmarkImporter> && std::is_final_v<VelHtmlBookmarkImporter>);

class tst_VelChromiumBookmarkImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stores_data();
    void stores();
    void refused_data();
    void refused();
    void datesToolbarAndDuplicates();
    void reimportWithoutDuplicates();
    void sizeLimit();
    void deepNesting();

private:
    // Shared by all tests. A test that imports a file writes it anew first, so none depends on
    // what an earlier one left; the row "missing" needs that name to stay unused.
    QTemporaryDir m_dir;
};

namespace
{
// Microseconds since 1601 of a time given in seconds since 1970.
QByteArray webkit(qint64 seconds)
{
    // Between the starts of 1601 and 1970 lie 11644473600 seconds, so 1700000000 becomes
    // 13344473600 seconds and then 13344473600000000 microseconds. The callers put the number in
    // quotes, as a JSON string.
    return QByteArray::number((seconds + Q_INT64_C(11644473600)) * 1000000);
}

// The texts go in unescaped, so name and href must hold no quote or backslash. Whatever is passed
// as extra follows the last member and has to bring its own leading comma.
QByteArray url(const QByteArray &name, const QByteArray &href, const QByteArray &extra = QByteArray())
{
    return R"({"type": "url", "name": ")" + name + R"(", "url": ")" + href + '"' + extra + '}';
}

// Takes children as finished nodes already joined by commas; an empty value gives an empty list.
// Calls can be nested to build a tree, and extra needs its own leading comma here too.
QByteArray folder(const QByteArray &name, const QByteArray &children, const QByteArray &extra = QByteArray())
{
    return R"({"type": "folder", "name": ")" + name + R"(", "children": [)" + children + ']' + extra + '}';
}

// The roots are passed as bare members without the outer braces, so a row can also put in members
// that are not folders.
QByteArray store(const QByteArray &roots)
{
    return R"({"checksum": "0", "version": 1, "roots": {)" + roots + "}}";
}
}

void tst_VelChromiumBookmarkImporter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
}

void tst_VelChromiumBookmarkImporter::stores_data()
{
    QTest::addColumn<QByteArray>("json");
    // The expected dump() of the new folder's content; an empty text means that the import must
    // make nothing at all.
    QTest::addColumn<QString>("tree");
    // Counts the folders taken from the store, without the new folder that holds the import.
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("bookmarks");
    QTest::addColumn<int>("separators");

    // The folders are the bar, News and Other, which makes 3: the empty synced root is not made.
    // Only the bar gets the toolbar mark. Both dates have to come back as the seconds that went
    // into webkit().
    QTest::newRow("bar, other and empty synced roots")
        << store(R"("bookmark_bar": )"
                 + folder("Bookmarks bar",
                          url("Mail", "https://mail.example/", ", \"date_added\": \"" + webkit(1655526400) + "\", \"date_last_used\": \"" + webkit(1700000000) + '"')
                              + ',' + folder("News", url("Paper", "https://paper.example/?a=1&b=%20")))
                 + R"(, "other": )" + folder("Other bookmarks", url("", "file:///home/u/a.pdf"))
                 + R"(, "synced": )" + folder("Mobile bookmarks", QByteArray()))
        << lines({QStringLiteral("F \"Bookmarks bar\" toolbar"),
                  QStringLiteral("  B \"Mail\" <https://mail.example/> time_added=1655526400 time_visited=1700000000"),
                  QStringLiteral("  F \"News\""),
                  QStringLiteral("    B \"Paper\" <https://paper.example/?a=1&b=%20>"),
                  QStringLiteral("F \"Other bookmarks\""),
                  QStringLiteral("  B \"\" <file:///home/u/a.pdf>")})
        << 3 << 3 << 0;

    // Here custom_root is no folder itself but an object with folders as members, and these land
    // directly in the new folder. Its number "count" is passed over, and "trash" is left out both
    // inside it and among the roots. The bar is empty and not made, which leaves 2 folders and 2
    // bookmarks.
    QTest::newRow("a root object holding folders, with a trash")
        << store(R"("bookmark_bar": )" + folder("", QByteArray())
                 + R"(, "custom_root": {"speedDial": )" + folder("Speed Dial", url("Start", "https://start.example/"))
                 + R"(, "trash": )" + folder("Trash", url("Deleted", "https://deleted.example/"))
                 + R"(, "unsorted": )" + folder("Unsorted", url("Later", "https://later.example/"))
                 + R"(, "count": 3}, "trash": )" + folder("Trash", url("Deleted too", "https://deleted.example/2")))
        << lines({QStringLiteral("F \"Speed Dial\""), QStringLiteral("  B \"Start\" <https://start.example/>"),
                  QStringLiteral("F \"Unsorted\""), QStringLiteral("  B \"Later\" <https://later.example/>")})
        << 2 << 2 << 0;

    // The flags in meta_info are the text "true", not a JSON boolean. Separator turns a url node
    // into a separator, which counts apart from the 3 bookmarks, and Trash drops the folder with
    // all it holds. Nickname becomes the keyword and Description the description; Thumbnail is
    // ignored.
    QTest::newRow("meta_info: separators, descriptions, nicknames, a trash folder")
        << store(R"("bookmark_bar": )"
                 + folder("Bar",
                          url("Wiki", "https://wiki.example/", R"(, "meta_info": {"Description": "Read daily", "Nickname": "w", "Thumbnail": "x"})")
                              + R"(, {"type": "url", "name": "", "url": "", "meta_info": {"Separator": "true"}},)"
                              + url("After", "https://after.example/"))
                 + R"(, "other": )"
                 + folder("Other", folder("Trash", url("Gone", "https://gone.example/"), R"(, "meta_info": {"Trash": "true"})")
                                       + ',' + url("Kept", "https://kept.example/")))
        << lines({QStringLiteral("F \"Bar\" toolbar"),
                  QStringLiteral("  B \"Wiki\" <https://wiki.example/> keyword=w desc=\"Read daily\""), QStringLiteral("  S"),
                  QStringLiteral("  B \"After\" <https://after.example/>"), QStringLiteral("F \"Other\""),
                  QStringLiteral("  B \"Kept\" <https://kept.example/>")})
        << 2 << 3 << 1;

    // Children that are no objects are passed over, as are nodes with a missing or unknown type. A
    // url node without name and address is still kept, as an empty bookmark. The bar has no name
    // here and gets "Bookmarks Bar". A nested folder without children is made, unlike an empty
    // root. The dates "soon" and 0 give no attribute.
    QTest::newRow("tolerated: values that are not nodes, missing fields, unknown types and keys")
        << store(R"("sync_transaction_version": "12", "bookmark_bar": {"type": "folder", "children": [1, "x", null, [],
                   {"type": "url"}, {"name": "no type"}, {"type": "workspace", "name": "W", "children": []},
                   {"type": "folder", "name": "No children"},
                   {"type": "url", "name": "Odd dates", "url": "https://d.example/", "date_added": "soon", "date_last_used": 0,
                    "unknown": {"deep": [1, 2]}}]},
                   "other": "not a node", "synced": [])")
        << lines({QStringLiteral("F \"Bookmarks Bar\" toolbar"), QStringLiteral("  B \"\" <>"),
                  QStringLiteral("  F \"No children\""), QStringLiteral("  B \"Odd dates\" <https://d.example/>")})
        << 2 << 2 << 0;

    // Dates past year 9999 have no ISO 8601 form of four digits: left out, never written empty.
    QTest::newRow("dates beyond year 9999")
        << store(R"("other": )"
                 + folder("Other", url("Late", "https://late.example/",
                                       R"(, "date_added": "9223372036854775807", "date_last_used": 1e300, "date_modified": "270000000000000000")")
                                       + ',' + url("Valid", "https://valid.example/", ", \"date_added\": \"" + webkit(1700000000) + '"'),
                          R"(, "date_added": 9.2e18)"))
        << lines({QStringLiteral("F \"Other\""), QStringLiteral("  B \"Late\" <https://late.example/>"),
                  QStringLiteral("  B \"Valid\" <https://valid.example/> time_added=1700000000")})
        << 1 << 2 << 0;

    // Nothing to import makes nothing, not even the new folder.
    QTest::newRow("empty roots only") << store(R"("bookmark_bar": {"type": "folder", "children": []}, "other": {})")
                                      << QString() << 0 << 0 << 0;
    // Other holds nothing but the trash, so once that is dropped it is an empty root and goes as
    // well.
    QTest::newRow("everything in the trash")
        << store(R"("other": )" + folder("Other", folder("Trash", url("Gone", "https://gone.example/"), R"(, "meta_info": {"Trash": "true"})")))
        << QString() << 0 << 0 << 0;
}

void tst_VelChromiumBookmarkImporter::stores()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, tree);
    QFETCH(int, folders);
    QFETCH(int, bookmarks);
    QFETCH(int, separators);
    const QString file = m_dir.filePath(QStringLiteral("Bookmarks"));
    QVERIFY(writeFile(file, json));

    QCOMPARE(VelBrowserBookmarkImporter::detectFormat(file), VelBrowserBookmarkImporter::ChromiumBookmarks);
    QDomDocument doc = newDocument();
    VelChromiumBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc), QStringLiteral("Chromium (Person 1)")), qPrintable(importer.errorString()));
    QVERIFY(importer.errorString().isEmpty());
    const VelBookmarkGroup imported = importer.importedGroup();
    // With nothing to import, the group is null and the document's root stays without a child.
    if (tree.isEmpty()) {
        QVERIFY(imported.isNull());
        QVERIFY(rootOf(doc).first().isNull());
    } else {
        // The group has to be the very element standing in the document and not a copy, so that
        // changes made through it reach the document.
        QCOMPARE(imported.internalElement(), rootOf(doc).first().internalElement());
        QCOMPARE(imported.fullText(), QStringLiteral("Chromium (Person 1)"));
        QCOMPARE(dump(imported), tree);
    }
    QVERIFY(BrowserTest::noEmptyDates(doc.documentElement()));
    VelBrowserBookmarkImporter::Report report = importer.report();
    QCOMPARE(report.folders, folders);
    QCOMPARE(report.bookmarks, bookmarks);
    QCOMPARE(report.separators, separators);

    // An inspection counts the same and changes nothing.
    const QString before = doc.toString();
    // The importer is the one just used, so inspect() has to start its counts afresh, or they
    // would double, and has to drop the group left by the import.
    QVERIFY(importer.inspect(file));
    report = importer.report();
    QCOMPARE(report.folders, folders);
    QCOMPARE(report.bookmarks, bookmarks);
    QCOMPARE(report.separators, separators);
    QVERIFY(importer.importedGroup().isNull());
    QCOMPARE(doc.toString(), before);
}

void tst_VelChromiumBookmarkImporter::refused_data()
{
    QTest::addColumn<QByteArray>("content"); // written unless empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    // Only a part of the error text, so a row can stop short of what varies, such as the path or
    // the JSON reader's own wording.
    QTest::addColumn<QString>("message");

    const FileKind regular = FileKind::Regular;
    // The text is 11 bytes long, so byte 11 is its end, where the reader finds the closing braces
    // missing.
    QTest::newRow("not JSON") << QByteArray("{\"roots\": {") << "Bookmarks" << regular
                              << "are damaged and were not imported.\nIt is not valid JSON at byte 11: ";
    QTest::newRow("cut short in a string") << QByteArray("{\"roots\": {\"other\": {\"name\": \"Oth") << "Bookmarks" << regular
                                           << "are damaged and were not imported.\nIt is not valid JSON at byte ";
    QTest::newRow("JSON without roots") << QByteArray("{\"version\": 1}") << "Bookmarks" << regular << "it has no \"roots\"";
    QTest::newRow("roots not an object") << QByteArray("{\"roots\": []}") << "Bookmarks" << regular << "it has no \"roots\"";
    QTest::newRow("an array") << QByteArray("[1]") << "Bookmarks" << regular << "it has no \"roots\"";
    QTest::newRow("missing") << QByteArray() << "missing" << regular << "There is no file at ";
    // The name "." gives the path of the temporary folder itself.
    QTest::newRow("a folder") << QByteArray() << "." << regular << "is not a regular file";
    QTest::newRow("a FIFO") << QByteArray() << "fifo" << FileKind::Fifo << "is not a regular file";
    QTest::newRow("a link to /dev/zero") << QByteArray() << "zero" << FileKind::DevZero << "is not a regular file";
}

void tst_VelChromiumBookmarkImporter::refused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    QFETCH(QString, message);
    const QString file = m_dir.filePath(name);
    // Without content nothing is written. That leaves "missing" without a file and keeps the test
    // from writing into the folder or a special file.
    if (!content.isEmpty())
        QVERIFY(writeFile(file, content));
    if (kind != FileKind::Regular) {
        if (!BrowserTest::haveFifos)
            QSKIP("This system has no mkfifo()");
        QVERIFY(BrowserTest::makeSpecialFile(file, kind));
        // Recognising the format must cope with special files too: it has to answer here without
        // waiting on the FIFO or reading zeros without end.
        QCOMPARE(VelBrowserBookmarkImporter::detectFormat(file), VelBrowserBookmarkImporter::UnknownFormat);
    }

    QDomDocument doc = newDocument();
    // The document starts with a bookmark of its own, so an import that fails but has already
    // changed something would show in the comparison below.
    rootOf(doc).addBookmark(QStringLiteral("Mine"), QUrl(QStringLiteral("https://mine.example/")), QString());
    const QString before = doc.toString();
    VelChromiumBookmarkImporter importer;
    QVERIFY(!importer.importFile(file, rootOf(doc)));
    QVERIFY2(importer.errorString().contains(message), qPrintable(importer.errorString()));
    QVERIFY(importer.importedGroup().isNull());
    QCOMPARE(doc.toString(), before);
    // An inspection refuses the same files as the import, so it cannot promise something that then
    // fails.
    QVERIFY(!importer.inspect(file));
}

void tst_VelChromiumBookmarkImporter::datesToolbarAndDuplicates()
{
    const QString file = m_dir.filePath(QStringLiteral("Bookmarks"));
    QVERIFY(writeFile(file, store(R"("bookmark_bar": )"
                                  + folder("Bar",
                                           url("Known", "https://known.example/")
                                               + ',' + url("New", "https://new.example/", ", \"date_added\": \"" + webkit(1560896902) + "\", \"date_last_used\": \"" + webkit(1560900000) + '"')
                                               + ',' + url("New again", "https://new.example/"),
                                           ", \"date_added\": \"" + webkit(1500000000) + "\", \"date_modified\": \"" + webkit(1600000000) + '"'))));

    // A document with a toolbar keeps it; the bar is marked privately.
    QDomDocument doc = newDocument();
    // The document's own folder is the toolbar and already holds one address of the store. It lies
    // outside the imported folder, so duplicates are looked for in the whole document.
    VelBookmarkGroup mine = rootOf(doc).createNewFolder(QStringLiteral("Mine"));
    mine.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    mine.addBookmark(QStringLiteral("Known"), QUrl(QStringLiteral("https://known.example/")), QString());
    VelChromiumBookmarkImporter importer;
    // Skipping duplicates is off unless it is asked for.
    QVERIFY(!importer.skipDuplicates());
    importer.setSkipDuplicates(true);
    QVERIFY(importer.importFile(file, rootOf(doc)));
    QCOMPARE(importer.importedGroup().fullText(), QStringLiteral("Chromium Bookmarks"));
    QCOMPARE(rootOf(doc).findToolbar(), mine.internalElement());
    QCOMPARE(dump(importer.importedGroup()),
             lines({QStringLiteral("F \"Bar\" time_added=1500000000 personal_toolbar_folder=true"),
                    QStringLiteral("  B \"New\" <https://new.example/> time_added=1560896902 time_visited=1560900000")}));
    // The two are "Known", which the document already had, and "New again", whose address came in
    // with "New" a moment before. The titles differ there, so the address decides, and the first
    // bookmark with it wins.
    QCOMPARE(importer.report().skippedDuplicates, 2);
    QCOMPARE(importer.report().bookmarks, 1);

    // Other XBEL readers see the dates as the format's attributes.
    const QDomElement bar = importer.importedGroup().first().internalElement();
    // The same moment as time_added=1500000000 in the dump, written as ISO 8601 in UTC. The bar's
    // date_modified does not appear in the dump and is checked only here.
    QCOMPARE(bar.attribute(QStringLiteral("added")), QStringLiteral("2017-07-14T02:40:00Z"));
    QCOMPARE(bar.attribute(QStringLiteral("modified")), QStringLiteral("2020-09-13T12:26:40Z"));
    const QDomElement bookmark = VelBookmarkGroup(bar).first().internalElement();
    QCOMPARE(bookmark.attribute(QStringLiteral("added")), QStringLiteral("2019-06-18T22:28:22Z"));
    QCOMPARE(bookmark.attribute(QStringLiteral("visited")), QStringLiteral("2019-06-18T23:20:00Z"));
    // The store gives no date_modified for this bookmark, so the attribute has to be absent and
    // not empty.
    QVERIFY(!bookmark.hasAttribute(QStringLiteral("modified")));
}

// Importing the same store again, without duplicates, makes nothing at all:
// no new folder, and no folder that only duplicates would have filled.
void tst_VelChromiumBookmarkImporter::reimportWithoutDuplicates()
{
    const QString file = m_dir.filePath(QStringLiteral("Bookmarks"));
    // The empty folder is there to show that skipping duplicates also leaves out nested folders
    // that hold nothing to add.
    QVERIFY(writeFile(file, store(R"("bookmark_bar": )"
                                  + folder("Bar", url("A", "https://a.example/") + ',' + folder("Sub", url("B", "https://b.example/"))
                                                      + ',' + folder("Empty", QByteArray()))
                                  + R"(, "other": )" + folder("Other", url("C", "https://c.example/")))));
    QDomDocument doc = newDocument();
    VelChromiumBookmarkImporter importer;
    importer.setSkipDuplicates(true);
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    QCOMPARE(importer.report().bookmarks, 3);
    QCOMPARE(importer.report().folders, 3); // "Empty" holds nothing to add

    const QString before = doc.toString();
    // Runs on the same document, so the bookmarks of the first import are now the duplicates: A, B
    // and C make the 3 skipped.
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    QVERIFY(importer.errorString().isEmpty());
    QVERIFY(importer.importedGroup().isNull());
    QCOMPARE(doc.toString(), before);
    const VelBrowserBookmarkImporter::Report report = importer.report();
    QCOMPARE(report.skippedDuplicates, 3);
    QCOMPARE(report.bookmarks, 0);
    QCOMPARE(report.folders, 0);

    // What is new comes alone, in the folders that lead to it.
    VelBookmarkGroup bar = rootOf(doc).first().toGroup().first().toGroup();
    // The document's first entry is the folder of the first import, and the first folder in that
    // is Bar. Its first bookmark is A, so after this only A's address is new again.
    bar.deleteBookmark(bar.first());
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    // Sub and Other are not made, since B and C are still in the document; they are the 2 skipped.
    // Bar carries only the private mark this time, because the Bar of the first import is already
    // the document's toolbar.
    QCOMPARE(dump(importer.importedGroup()), lines({QStringLiteral("F \"Bar\" personal_toolbar_folder=true"),
                                                    QStringLiteral("  B \"A\" <https://a.example/>")}));
    QCOMPARE(importer.report().skippedDuplicates, 2);
    QCOMPARE(importer.report().folders, 1);
}

// The file is refused unread when it is far larger than the limit, the tree when what it makes is larger.
void tst_VelChromiumBookmarkImporter::sizeLimit()
{
    QByteArray items;
    // The addresses all differ, and each bookmark adds its share to the size, so the limits below
    // fall clearly above or below what the 300 need.
    for (int i = 0; i < 300; ++i)
        items += (i ? "," : "") + url("Bookmark " + QByteArray::number(i), "https://site.example/" + QByteArray::number(i));
    const QString file = m_dir.filePath(QStringLiteral("Bookmarks"));
    const QByteArray json = store(R"("other": )" + folder("Other", items));
    QVERIFY(writeFile(file, json));
    QDomDocument doc = newDocument();
    VelChromiumBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    // The bytes the import adds to the saved document: its size less that of an empty one.
    const qint64 saved = doc.toByteArray(1).size() - newDocument().toByteArray(1).size();

    // The first limit is an eighth below what the import adds, so it is the tree that is too
    // large. The second is a fifth of the JSON file, so the file itself is about five times over
    // it.
    for (const qint64 limit : {saved - saved / 8, qint64(json.size() / 5)}) {
        QDomDocument refused = newDocument();
        // The limit stays set on the importer, which is reused, so each attempt sets its own.
        importer.setMaximumSize(limit);
        QVERIFY(!importer.importFile(file, rootOf(refused)));
        QVERIFY2(importer.errorString().contains(QLatin1String("nothing was imported")), qPrintable(importer.errorString()));
        // A refusal must leave no half-made tree behind, not even the new folder.
        QVERIFY(rootOf(refused).first().isNull());
    }
    QDomDocument fits = newDocument();
    // With an eighth to spare the import goes through again, and a limit that is not reached must
    // not change a byte of the result.
    importer.setMaximumSize(saved + saved / 8);
    QVERIFY2(importer.importFile(file, rootOf(fits)), qPrintable(importer.errorString()));
    QCOMPARE(fits.toByteArray(1), doc.toByteArray(1));
}

void tst_VelChromiumBookmarkImporter::deepNesting()
{
    // About as deep as Qt's JSON reader goes, which stays within the depth
    // the document may nest: every folder is made.
    const int n = 509;
    // The text grows from the inside out: each pass wraps what is there in one more folder. A
    // folder takes two levels of JSON, an object and its list, so 509 of them, the bookmark and
    // the two objects around the roots come to 1021 levels.
    QByteArray nested = url("Deep", "https://deep.example/");
    for (int i = 0; i < n; ++i)
        nested = folder("x", nested);
    const QString file = m_dir.filePath(QStringLiteral("Bookmarks"));
    QVERIFY(writeFile(file, store(R"("other": )" + nested)));
    QDomDocument doc = newDocument();
    VelChromiumBookmarkImporter importer;
    QVERIFY2(importer.importFile(file, rootOf(doc)), qPrintable(importer.errorString()));
    const VelBrowserBookmarkImporter::Report report = importer.report();
    // No folder may be counted as too deep, and all 509 have to be there with the single bookmark
    // inside.
    QCOMPARE(report.foldersBeyondDepth, 0);
    QCOMPARE(report.folders, n);
    QCOMPARE(report.bookmarks, 1);
    // Measured on the document and not on the JSON: its elements have to stay within the nesting
    // limit that the HTML importer states.
    QVERIFY(maxElementDepth(doc.documentElement()) <= VelHtmlBookmarkImporter::MaxNestingDepth);
}

QTEST_GUILESS_MAIN(tst_VelChromiumBookmarkImporter)
#include "tst_velchromiumbookmarkimporter.moc"
