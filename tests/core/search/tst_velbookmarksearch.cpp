/*
 * Runs a bookmark search index against real bookmark files written into a temporary directory.
 * Small builders turn fixture items into XML, a manager loads that file, and a search object built
 * on the manager answers queries that are compared as comma-joined titles, so that both the hits
 * and their order count. The cases cover ranking, field and folder filters, result limits and
 * keyword resolution. Others change the tree or the file after the index exists and check that it
 * follows, either through the manager's change announcements or after an explicit rebuild.
 */
#include "velbookmarkmanager.h"
#include "velbookmarksearch.h"
#include "velhtmlbookmarkimporter.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
// Truncates, so that a second call replaces the file instead of appending to it. A failed open and
// a short write both give false. The file is closed when the local object goes out of scope, so a
// reader that opens the path afterwards sees the whole content.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// One bookmark of a fixture; visits at @p daysAgo before now.
struct Item {
    // The arguments are positional and all but the first two have defaults, so a fixture that
    // needs only tags still has to pass empty strings for the description and the keyword before
    // them.
    Item(const QString &t, const QString &h, const QString &d = QString(), const QString &k = QString(),
         const QString &g = QString(), int v = 0, int ago = 0)
        : title(t)
        , href(h)
        , description(d)
        , keyword(k)
        , tags(g)
        , visits(v)
        , daysAgo(ago)
    {
    }
    QString title;
    QString href;
    QString description;
    QString keyword;
    QString tags;
    // Zero leaves both the visit count and the visit time out of the XML, whatever the days say.
    int visits = 0;
    int daysAgo = 0;
};

// Builds one bookmark element. Empty optional fields leave out their element altogether instead of
// writing an empty one, so plain fixtures also cover bookmarks without any metadata. Each text is
// escaped here, so fixtures can hold characters such as the apostrophe or an ampersand as they
// are.
QByteArray bookmarkXml(const Item &item)
{
    QString info;
    if (!item.keyword.isEmpty())
        info += QStringLiteral("<keyword>%1</keyword>").arg(item.keyword.toHtmlEscaped());
    if (!item.tags.isEmpty())
        info += QStringLiteral("<tags>%1</tags>").arg(item.tags.toHtmlEscaped());
    if (item.visits > 0) {
        // Counted back from the present, so that the age of a visit is the same whenever the test
        // runs. With 400 days the result lies 34,560,000 seconds in the past. The multiplication
        // is done in 64 bits.
        const qint64 visited = QDateTime::currentSecsSinceEpoch() - qint64(item.daysAgo) * 86400;
        info += QStringLiteral("<visit_count>%1</visit_count><time_visited>%2</time_visited>")
                    .arg(item.visits)
                    .arg(visited);
    }
    // Both values go in with one call, which fills the markers in a single pass. Addresses here
    // hold sequences such as %20 and %25, and a chain of separate calls would look for place
    // markers in the text already put in.
    QString xml = QStringLiteral("<bookmark href=\"%1\"><title>%2</title>").arg(item.href.toHtmlEscaped(), item.title.toHtmlEscaped());
    if (!item.description.isEmpty())
        xml += QStringLiteral("<desc>%1</desc>").arg(item.description.toHtmlEscaped());
    // The keyword, tags and visit fields share one metadata block, and the block appears only if
    // at least one of them is set.
    if (!info.isEmpty())
        xml += QStringLiteral("<info><metadata owner=\"http://www.velbookmarks.org\">%1</metadata></info>").arg(info);
    return (xml + QStringLiteral("</bookmark>\n")).toUtf8();
}

// The body goes in unescaped, so it must already be well-formed markup, as bookmarkXml() returns
// it.
QByteArray xbel(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n" + body + "</xbel>\n";
}

// Every bookmark and folder below @p folder, in document order.
QList<VelBookmark> itemsBelow(const VelBookmarkGroup &folder)
{
    // Separators are dropped and folders kept, which is the set a search with folders switched on
    // can return. A folder is appended before its contents, and the recursion then goes on with
    // its children before the next sibling.
    QList<VelBookmark> items;
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        if (item.isSeparator())
            continue;
        items.append(item);
        if (item.isGroup())
            items += itemsBelow(item.toGroup());
    }
    return items;
}

// Turns a result list into one string, so that a failed comparison shows every hit in its order.
// Titles are not quoted, so a fixture title must not hold a comma. An empty list gives an empty
// string, which is what the cases without a match expect.
QString titles(const QList<VelBookmark> &found)
{
    QStringList names;
    for (const VelBookmark &bookmark : found)
        names.append(bookmark.fullText());
    return names.join(QLatin1Char(','));
}

// The fixture shared by the matching cases; every title is unique.
const QList<Item> &library()
{
    // The entries are tuned against one another: the three Port items share a title word and
    // differ in where "news" stands in the address, and Ghost stories exists to lose against the
    // keyword of Code host. A new entry can turn up in the results of existing rows, so check
    // every query against it.
    static const QList<Item> items{
        {QStringLiteral("Trust me"), QStringLiteral("https://trust.example/")},
        {QStringLiteral("The Rust Language"), QStringLiteral("https://lang.example/")},
        {QStringLiteral("Rust Book"), QStringLiteral("https://book.example/")},
        {QStringLiteral("Café Central"), QStringLiteral("https://vienna.example/")},
        {QStringLiteral("Großstraße 5"), QStringLiteral("https://map.example/")},
        {QStringLiteral("Code host"), QStringLiteral("https://code.example/"), QString(), QStringLiteral("gh")},
        {QStringLiteral("Ghost stories"), QStringLiteral("https://tales.example/")},
        {QStringLiteral("Port A"), QStringLiteral("https://example.org/news/")},
        {QStringLiteral("Port B"), QStringLiteral("https://www.news.example/")},
        {QStringLiteral("Port C"), QStringLiteral("https://example.org/renewsal")},
        {QStringLiteral("Soup"), QStringLiteral("https://soup.example/"), QStringLiteral("Grandmother's lentils"), QString(),
         QStringLiteral("recipes,winter")},
        {QStringLiteral("Docs one"), QStringLiteral("https://one.example/"), QString(), QString(), QString(), 2, 1},
        {QStringLiteral("Docs two"), QStringLiteral("https://two.example/"), QString(), QString(), QString(), 5, 1},
        {QStringLiteral("Docs old"), QStringLiteral("https://old.example/"), QString(), QString(), QString(), 8, 400},
        {QStringLiteral("Σοφία"), QStringLiteral("https://athens.example/")},
        {QStringLiteral("Encoded"), QStringLiteral("https://enc.example/a%20b%C3%A9")},
    };
    return items;
}
}

// Each test function and each data row gets its own directory from init(), so no row sees a file
// that another one wrote. The managers and searches are locals of the test functions, with the
// search declared after the manager it points to and so destroyed before it.
class tst_VelBookmarkSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ranking_data();
    void ranking();
    void fieldsAndFolders();
    void limit();
    void followsEdits();
    void incrementalMatchesFreshIndex_data();
    void incrementalMatchesFreshIndex();
    void followsOutsideChanges();
    void resolveKeyword_data();
    void resolveKeyword();
    void keywordsRoundTrip();
    void keywordsSurviveAMerge();

private:
    // Gives null if the file could not be written, which is why callers check the pointer before
    // they use it. The file replaces whatever was at m_path.
    std::unique_ptr<VelBookmarkManager> load(const QByteArray &data);

    // Owns the directory that holds m_path, and deletes it from disk when reset.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_VelBookmarkSearch::initTestCase()
{
    // Points the standard locations at test directories, so that whatever the library looks up
    // there does not touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

// Qt Test calls this before every test function and again for every data row. If the check fails,
// the test function itself is not run.
void tst_VelBookmarkSearch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_path = m_dir->filePath(QStringLiteral("bookmarks.xml"));
}

// By now the test function has returned and its manager is gone, so the directory is removed when
// no local object works on the file any longer.
void tst_VelBookmarkSearch::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<VelBookmarkManager> tst_VelBookmarkSearch::load(const QByteArray &data)
{
    if (!writeFile(m_path, data))
        return nullptr;
    return std::make_unique<VelBookmarkManager>(m_path);
}

void tst_VelBookmarkSearch::ranking_data()
{
    // Each row is one query against the whole of library(). The expected string lists the titles
    // in rank order, so a row fails on a wrong order as well as on a wrong hit.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");
    // Rust Book starts with the query, The Rust Language has it at the start of a later word, and
    // Trust me has it only after the T.
    QTest::newRow("title start, then title word, then inside a word")
        << "rust" << "Rust Book,The Rust Language,Trust me";
    QTest::newRow("every word must match") << "rust book" << "Rust Book";
    QTest::newRow("words in any order") << "book RUST" << "Rust Book";
    QTest::newRow("letter case ignored") << "RUST B" << "Rust Book";
    QTest::newRow("accents ignored in the text") << "cafe" << "Café Central";
    QTest::newRow("accents ignored in the query") << "ÇÁFÉ" << "Café Central";
    // Folding turns the sharp s into "ss", so the stored word contains the query although the two
    // spellings differ in length. The hit lies inside a word, not at its start.
    QTest::newRow("full case folding") << "STRASSE" << "Großstraße 5";
    QTest::newRow("greek accents and final sigma") << "ΣΟΦΙΑ" << "Σοφία";
    // The query is the complete keyword of Code host, whose title and address do not contain it,
    // while Ghost stories merely begins with the same two letters.
    QTest::newRow("a keyword beats a title start") << "gh" << "Code host,Ghost stories";
    QTest::newRow("host start, then URL word, then inside the URL") << "news" << "Port B,Port A,Port C";
    QTest::newRow("a tag") << "recipes" << "Soup";
    QTest::newRow("the description") << "lentils" << "Soup";
    // The stored address ends in a%20b%C3%A9. Only its decoded form has the letters typed here.
    QTest::newRow("percent-decoded URL") << "a bé" << "Encoded";
    // All three titles match equally well. Five visits a day ago come before two visits a day ago,
    // and eight visits 400 days ago come last in spite of the highest count.
    QTest::newRow("visits break ties, recent ones weigh more") << "docs" << "Docs two,Docs one,Docs old";
    QTest::newRow("no match") << "zebra" << "";
    // A query without a word finds nothing, rather than matching every bookmark.
    QTest::newRow("white space only") << " \t " << "";
}

void tst_VelBookmarkSearch::ranking()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    QByteArray body;
    for (const Item &item : library())
        body += bookmarkXml(item);
    // Folders and separators are never found as bookmarks.
    body += "<folder><title>Rust folder</title></folder><separator/>\n";
    const auto manager = load(xbel(body));
    QVERIFY(manager);
    // Left at its default settings, under which the extra folder titled "Rust folder" must stay
    // out of the "rust" row.
    const VelBookmarkSearch search(manager.get());
    QCOMPARE(titles(search.search(query)), expected);
}

void tst_VelBookmarkSearch::fieldsAndFolders()
{
    // The two items split the word "rust": the folder has it in its title, the bookmark in its
    // address and description only. That lets one query show the effect of each setting.
    const auto manager = load(xbel(
        "<folder><title>Rust folder</title>"
        + bookmarkXml({QStringLiteral("Inside"), QStringLiteral("https://rust.example/"), QStringLiteral("rust notes")})
        + "</folder>"));
    QVERIFY(manager);
    VelBookmarkSearch search(manager.get());
    QCOMPARE(titles(search.search(QStringLiteral("rust"))), QStringLiteral("Inside"));
    search.setIncludeFolders(true);
    // With folders included, the hit at the start of a title ranks before the one found by address
    // and description.
    QCOMPARE(titles(search.search(QStringLiteral("rust"))), QStringLiteral("Rust folder,Inside"));
    // The bookmark drops out, because its title is "Inside" and the fields that held the word are
    // no longer searched.
    search.setFields(VelBookmarkSearch::TitleField);
    QCOMPARE(titles(search.search(QStringLiteral("rust"))), QStringLiteral("Rust folder"));
    // The single-item test follows the same rules as a search: words in any order, any letter
    // case, and only the chosen fields. The bookmark fails it here for the same reason it left the
    // list above, and a null bookmark matches nothing.
    QVERIFY(search.matches(manager->root().first(), QStringLiteral("FOLDER rust")));
    QVERIFY(!search.matches(manager->root().first().toGroup().first(), QStringLiteral("rust")));
    QVERIFY(!search.matches(VelBookmark(), QStringLiteral("rust")));
    // A place in the index answers as its item does; none answers nothing.
    const int place = search.indexOf(manager->root().first());
    QVERIFY(place >= 0);
    QVERIFY(search.matchesAt(place, QStringLiteral("rust")));
    // The word stands in the description of the bookmark inside the folder, so a folder must not
    // answer for its contents.
    QVERIFY(!search.matchesAt(place, QStringLiteral("notes")));
    QCOMPARE(search.indexOf(VelBookmark()), -1);
    QVERIFY(!search.matchesAt(-1, QStringLiteral("rust")));
    // The new field replaces the earlier choice instead of adding to it, so the title "Inside" no
    // longer matches.
    search.setFields(VelBookmarkSearch::DescriptionField);
    QCOMPARE(titles(search.search(QStringLiteral("notes"))), QStringLiteral("Inside"));
    QCOMPARE(titles(search.search(QStringLiteral("inside"))), QString());
}

void tst_VelBookmarkSearch::limit()
{
    // Every page has the same address and the same day of visit, and its number is also its visit
    // count, so only the count can order them. The number is padded to two digits, as in "Page
    // 07".
    QByteArray body;
    for (int i = 0; i < 30; ++i)
        body += bookmarkXml({QStringLiteral("Page %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("https://p.example/"),
                             QString(), QString(), QString(), i, 1});
    const auto manager = load(xbel(body));
    QVERIFY(manager);
    const VelBookmarkSearch search(manager.get());
    QCOMPARE(search.count(), 30);
    const QList<VelBookmark> all = search.search(QStringLiteral("page"));
    // Without a limit argument all thirty hits come back, so the default does not cut a list of
    // this size.
    QCOMPARE(all.size(), 30);
    // The best ones, in the same order as in the whole list.
    QCOMPARE(titles(search.search(QStringLiteral("page"), 3)), QStringLiteral("Page 29,Page 28,Page 27"));
    QCOMPARE(titles(search.search(QStringLiteral("page"), 3)), titles(all.mid(0, 3)));
    // Zero is taken literally as no results and does not mean unlimited.
    QVERIFY(search.search(QStringLiteral("page"), 0).isEmpty());
}

void tst_VelBookmarkSearch::followsEdits()
{
    // Alpha and the folder Deep lie in Work, Bravo lies in Deep, and Charlie lies at the top. The
    // addresses used further down, /0 for Work and /0/1 for Deep, depend on this order.
    const auto manager = load(xbel(
        "<folder><title>Work</title>" + bookmarkXml({QStringLiteral("Alpha"), QStringLiteral("https://a.example/")})
        + "<folder><title>Deep</title>" + bookmarkXml({QStringLiteral("Bravo"), QStringLiteral("https://b.example/")})
        + "</folder></folder>" + bookmarkXml({QStringLiteral("Charlie"), QStringLiteral("https://c.example/")})));
    QVERIFY(manager);
    VelBookmarkSearch search(manager.get());
    // Counts the index's own notices, so that the first edit can be shown to cause exactly one.
    QSignalSpy updated(&search, &VelBookmarkSearch::updated);
    QCOMPARE(titles(search.search(QStringLiteral("alpha"))), QStringLiteral("Alpha"));

    VelBookmarkGroup work = manager->findByAddress(QStringLiteral("/0")).toGroup();
    VelBookmark alpha = work.first();
    alpha.setFullText(QStringLiteral("Zulu"));
    // The search calls that follow run without returning to the event loop, so the index has to be
    // up to date by the time this call returns or when it is next asked.
    manager->emitChanged(work);
    QCOMPARE(updated.count(), 1);
    QVERIFY(search.search(QStringLiteral("alpha")).isEmpty());
    QCOMPARE(titles(search.search(QStringLiteral("zulu"))), QStringLiteral("Zulu"));

    // A new bookmark deep down, announced for its folder.
    VelBookmarkGroup deep = manager->findByAddress(QStringLiteral("/0/1")).toGroup();
    deep.addBookmark(QStringLiteral("Delta"), QUrl(QStringLiteral("https://d.example/")), QString());
    manager->emitChanged(deep);
    QCOMPARE(titles(search.search(QStringLiteral("delta"))), QStringLiteral("Delta"));

    // A keyword and tags set through the handles are found.
    VelBookmark bravo = deep.first();
    bravo.setKeyword(QStringLiteral("bv"));
    bravo.setTags({QStringLiteral("music")});
    manager->emitChanged(deep);
    QCOMPARE(titles(search.search(QStringLiteral("music"))), QStringLiteral("Bravo"));
    // The keyword was stored in small letters and is asked for in capitals. The answer is compared
    // with the handle itself, not just by title.
    QCOMPARE(search.bookmarkForKeyword(QStringLiteral("BV")), bravo);

    // A folder deleted with its contents, announced for its parent.
    work.deleteBookmark(deep);
    manager->emitChanged(work);
    QVERIFY(search.search(QStringLiteral("bravo")).isEmpty());
    QVERIFY(search.search(QStringLiteral("delta")).isEmpty());
    QVERIFY(search.bookmarkForKeyword(QStringLiteral("bv")).isNull());
    // Shows that the deletion took nothing else with it: of the two bookmarks left, Zulu has no
    // "c" in its title or address.
    QCOMPARE(titles(search.search(QStringLiteral("c"))), QStringLiteral("Charlie"));

    // An edit nobody announced is seen after rebuild().
    manager->root().first().toGroup().first().setFullText(QStringLiteral("Yankee"));
    // The stale answer is expected. The index learns of edits from announcements, and this one had
    // none.
    QVERIFY(search.search(QStringLiteral("yankee")).isEmpty());
    search.rebuild();
    QCOMPARE(titles(search.search(QStringLiteral("yankee"))), QStringLiteral("Yankee"));
}

void tst_VelBookmarkSearch::incrementalMatchesFreshIndex_data()
{
    // The strings select a branch in the test by comparison. A row whose string matches no branch
    // would make no edit at all and still pass, so keep the two lists in step.
    QTest::addColumn<QString>("edit");
    QTest::newRow("rename a folder") << "rename-folder";
    QTest::newRow("move between folders") << "move";
    QTest::newRow("many edits of one folder") << "churn";
    QTest::newRow("change a URL") << "url";
}

// After edits announced folder by folder, the index answers as one built
// from scratch over the same tree.
void tst_VelBookmarkSearch::incrementalMatchesFreshIndex()
{
    QFETCH(QString, edit);
    QByteArray body;
    // The folder titles contain "item" like the bookmarks do, so that folders and bookmarks
    // compete in one ranking. Three folders with five bookmarks each give the 18 entries checked
    // below.
    for (int f = 0; f < 3; ++f) {
        body += "<folder><title>Folder " + QByteArray::number(f) + " item</title>";
        for (int i = 0; i < 5; ++i)
            body += bookmarkXml({QStringLiteral("Item %1-%2").arg(f).arg(i), QStringLiteral("https://f%1.example/%2").arg(f).arg(i)});
        body += "</folder>";
    }
    const auto manager = load(xbel(body));
    QVERIFY(manager);
    VelBookmarkSearch search(manager.get());
    search.setIncludeFolders(true);
    QCOMPARE(search.count(), 18);

    // Keyed before the edits, so that the keys must follow them.
    QVERIFY(search.matches(manager->findByAddress(QStringLiteral("/0/0")), QStringLiteral("item 0-0")));
    VelBookmarkGroup root = manager->root();
    VelBookmarkGroup first = manager->findByAddress(QStringLiteral("/0")).toGroup();
    VelBookmarkGroup second = manager->findByAddress(QStringLiteral("/1")).toGroup();
    if (edit == QLatin1String("rename-folder")) {
        second.setFullText(QStringLiteral("Renamed item"));
        manager->emitChanged(second);
    } else if (edit == QLatin1String("move")) {
        VelBookmark moved = first.first();
        second.moveBookmark(moved, second.first());
        // Announced for the root, since a move changes two folders and the root holds both.
        manager->emitChanged(root);
        VelBookmark other = second.next(second.first());
        first.moveBookmark(other, VelBookmark());
        manager->emitChanged(root);
    } else if (edit == QLatin1String("churn")) {
        // Forty additions are announced one by one, and the additions of the even rounds are taken
        // out again with a second announcement. That makes 60 announcements and leaves 20 new
        // bookmarks.
        for (int round = 0; round < 40; ++round) {
            VelBookmark added = first.addBookmark(QStringLiteral("Churn %1 item").arg(round), QUrl(QStringLiteral("https://churn.example/")), QString());
            manager->emitChanged(first);
            if (round % 2 == 0) {
                first.deleteBookmark(added);
                manager->emitChanged(first);
            }
        }
    } else if (edit == QLatin1String("url")) {
        VelBookmark bookmark = second.first();
        bookmark.setUrl(QUrl(QStringLiteral("https://changed.example/item")));
        manager->emitChanged(second);
    }
    // Built after the edits over the same manager, so any difference between the two can only come
    // from how the older index was updated. It needs the same folder setting to be comparable.
    VelBookmarkSearch fresh(manager.get());
    fresh.setIncludeFolders(true);
    QCOMPARE(search.count(), fresh.count());
    const QList<VelBookmark> items = itemsBelow(manager->root());
    // Some of these words exist only after one particular edit, such as "renamed" or "churn". In
    // the other rows both indexes must agree that there is no hit.
    for (const char *query : {"item", "folder", "example", "churn", "changed", "f1", "renamed", "i"}) {
        const QList<VelBookmark> found = search.search(QLatin1String(query));
        QCOMPARE(titles(found), titles(fresh.search(QLatin1String(query))));
        // One item at a time, the filter's way, the same items.
        QList<VelBookmark> matching;
        for (const VelBookmark &item : items) {
            if (search.matches(item, QLatin1String(query)))
                matching.append(item);
        }
        // The list built here is in document order and the search result in rank order, so they
        // are compared by size and membership. Equal sizes with every matching item found mean the
        // same set.
        QCOMPARE(matching.size(), found.size());
        for (const VelBookmark &item : std::as_const(matching))
            QVERIFY2(found.contains(item), qPrintable(item.fullText()));
    }
}

void tst_VelBookmarkSearch::followsOutsideChanges()
{
    const auto manager = load(xbel(bookmarkXml({QStringLiteral("Before"), QStringLiteral("https://a.example/")})));
    QVERIFY(manager);
    VelBookmarkSearch search(manager.get());
    QSignalSpy updated(&search, &VelBookmarkSearch::updated);
    QCOMPARE(titles(search.search(QStringLiteral("before"))), QStringLiteral("Before"));
    // Overwrites the file without going through the manager, as another program would.
    QVERIFY(writeFile(m_path, xbel(bookmarkXml({QStringLiteral("After"), QStringLiteral("https://a.example/"), QString(),
                                                 QStringLiteral("aft")}))));
    // Runs the event loop until the change on disk has been noticed and passed on, and fails when
    // the wait times out. The searches below must not run before that.
    QTRY_COMPARE(updated.count(), 1);
    QVERIFY(search.search(QStringLiteral("before")).isEmpty());
    QCOMPARE(titles(search.search(QStringLiteral("after"))), QStringLiteral("After"));
    QCOMPARE(search.bookmarkForKeyword(QStringLiteral("aft")).fullText(), QStringLiteral("After"));
}

void tst_VelBookmarkSearch::resolveKeyword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QUrl>("expected");
    // Everything after the keyword is one argument. Its inner space is written as %20 in place of
    // the marker.
    QTest::newRow("search with words") << "w qt quick" << QUrl(QStringLiteral("https://wiki.example/?q=qt%20quick"));
    // The space around and after the keyword is dropped. The ampersand becomes %26, so it stays
    // part of the value and does not start another query parameter.
    QTest::newRow("letter case and spaces") << "  W   Ä&b " << QUrl(QStringLiteral("https://wiki.example/?q=%C3%84%26b"));
    QTest::newRow("no argument") << "w" << QUrl(QStringLiteral("https://wiki.example/?q="));
    // The marker with the capital letter takes the argument unencoded, so the slash stays a path
    // separator.
    QTest::newRow("raw argument") << "raw a/b" << QUrl(QStringLiteral("https://raw.example/a/b"));
    QTest::newRow("placeholder stored encoded") << "enc x y" << QUrl(QStringLiteral("https://enc.example/?q=x%20y"));
    // An address without a marker is returned as it is, and the extra word is ignored.
    QTest::newRow("plain bookmark") << "home anything" << QUrl(QStringLiteral("https://home.example/"));
    // The bookmark named Earlier lies inside a folder at the top of the tree and comes before
    // Later, whose keyword differs only in letter case.
    QTest::newRow("first of two in the tree") << "dup" << QUrl(QStringLiteral("https://earlier.example/"));
    // The word is a title here, not a keyword, so the result is an empty URL.
    QTest::newRow("no keyword") << "wiki qt" << QUrl();
    QTest::newRow("nothing typed") << "" << QUrl();
}

void tst_VelBookmarkSearch::resolveKeyword()
{
    QFETCH(QString, typed);
    QFETCH(QUrl, expected);
    const auto manager = load(xbel(
        "<folder><title>F</title>"
        + bookmarkXml({QStringLiteral("Earlier"), QStringLiteral("https://earlier.example/"), QString(), QStringLiteral("dup")})
        + "</folder>"
        + bookmarkXml({QStringLiteral("Wiki"), QStringLiteral("https://wiki.example/?q=%s"), QString(), QStringLiteral("w")})
        + bookmarkXml({QStringLiteral("Raw"), QStringLiteral("https://raw.example/%S"), QString(), QStringLiteral("raw")})
        + bookmarkXml({QStringLiteral("Home"), QStringLiteral("https://home.example/"), QString(), QStringLiteral("home")})
        + bookmarkXml({QStringLiteral("Encoded"), QStringLiteral("https://enc.example/?q=%25s"), QString(), QStringLiteral("enc")})
        + bookmarkXml({QStringLiteral("Later"), QStringLiteral("https://later.example/"), QString(), QStringLiteral("DUP")})));
    QVERIFY(manager);
    const VelBookmarkSearch search(manager.get());
    QCOMPARE(search.resolveKeyword(typed), expected);
}

// Keywords and tags come in with an import, are saved, read back and found.
void tst_VelBookmarkSearch::keywordsRoundTrip()
{
    {
        // Starts from a file without bookmarks, so the imported one is the root's first item.
        const auto manager = load(xbel(QByteArray()));
        QVERIFY(manager);
        VelHtmlBookmarkImporter importer;
        QVERIFY(importer.importData(
            "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
            "<DT><A HREF=\"https://dict.example/?w=%s\" SHORTCUTURL=\"d\" TAGS=\"words, reference\">Dictionary</A>\n"
            "</DL>\n",
            manager->root(), VelHtmlBookmarkImporter::IntoFolder));
        VelBookmark imported = manager->root().first();
        QCOMPARE(imported.keyword(), QStringLiteral("d"));
        // The space after the comma in the imported list is not part of the second tag.
        QCOMPARE(imported.tags(), (QStringList{QStringLiteral("words"), QStringLiteral("reference")}));
        VelBookmark added = manager->root().addBookmark(QStringLiteral("Maps"), QUrl(QStringLiteral("https://maps.example/")), QString());
        added.setKeyword(QStringLiteral("m"));
        added.setTags({QStringLiteral("travel")});
        manager->emitChanged();
    }
    // A second manager on the same path, made after the first has been destroyed, can know the
    // keywords only from the file.
    VelBookmarkManager reread(m_path);
    const VelBookmarkSearch search(&reread);
    QCOMPARE(search.resolveKeyword(QStringLiteral("d tree")), QUrl(QStringLiteral("https://dict.example/?w=tree")));
    QCOMPARE(search.bookmarkForKeyword(QStringLiteral("m")).fullText(), QStringLiteral("Maps"));
    QCOMPARE(titles(search.search(QStringLiteral("reference"))), QStringLiteral("Dictionary"));
    QCOMPARE(titles(search.search(QStringLiteral("travel"))), QStringLiteral("Maps"));
    QCOMPARE(search.bookmarkForKeyword(QStringLiteral("m")).tags(), QStringList{QStringLiteral("travel")});
}

// Another program's edit and ours, in different bookmarks, both stay.
void tst_VelBookmarkSearch::keywordsSurviveAMerge()
{
    const QByteArray original = xbel(bookmarkXml({QStringLiteral("Mine"), QStringLiteral("https://mine.example/")})
                                     + bookmarkXml({QStringLiteral("Theirs"), QStringLiteral("https://theirs.example/")}));
    const auto manager = load(original);
    QVERIFY(manager);
    VelBookmarkSearch search(manager.get());
    QCOMPARE(search.count(), 2);
    QByteArray theirs = original;
    // Only the second bookmark changes in the outside copy, while the edit below touches only the
    // first, so the two can be joined without a conflict.
    theirs.replace("<title>Theirs</title>", "<title>Theirs</title><info><metadata owner=\"http://www.velbookmarks.org\"><keyword>th</keyword></metadata></info>");
    // Written behind the watcher's back so that the save, not a re-read, meets it.
    QVERIFY(writeFile(m_path, theirs));
    VelBookmark mine = manager->root().first();
    mine.setKeyword(QStringLiteral("mi"));
    manager->emitChanged();
    // Confirms that the save met the changed file and joined both sides. Without this check, the
    // keyword tests below would not show how the result came about.
    QVERIFY(manager->lastSaveMerged());
    // The search was created before either change, so it has to follow the merged tree and find
    // the keyword that came from the file as well as the one set here.
    QCOMPARE(search.bookmarkForKeyword(QStringLiteral("mi")).fullText(), QStringLiteral("Mine"));
    QCOMPARE(search.bookmarkForKeyword(QStringLiteral("th")).fullText(), QStringLiteral("Theirs"));
    // Reads the file afresh, to show that the merged state was written and does not exist in
    // memory only.
    VelBookmarkManager reread(m_path);
    QCOMPARE(reread.root().first().keyword(), QStringLiteral("mi"));
    QCOMPARE(reread.root().next(reread.root().first()).keyword(), QStringLiteral("th"));
}

// Creates an application object without a user interface. It supplies the event loop that the
// waiting in followsOutsideChanges() needs, and the tests run without a display. The include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_VelBookmarkSearch)
#include "tst_velbookmarksearch.moc"
