/*
 * Runs a bookmark importer over HTML input and checks the XML bookmark tree it builds. A function
 * ending in _data fills a table of rows, and the test of the same name runs once per row. The
 * usual path is raw bytes or a file in, importData() or importFile() into a fresh document, then
 * dump() of the result compared as text with the expected tree. The importer keeps the outcome of
 * its last call, so report(), importedGroup() and errorString() have to be read before the same
 * object imports again. Later tests go through a manager to disk and back, and feed very deep or
 * very large input.
 */
#include "htmltestutils.h"
#include "velbookmarkmanager.h"
#include "velhtmlbookmarkimporter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace HtmlTest;

// Qt Test calls the private slots by itself in the order declared, with initTestCase() first and
// each _data slot just before its partner. The pairing rests on the names alone, so renaming a
// test means renaming its _data slot too. The tests share no member state; documents and importers
// are locals, so one failing row cannot disturb the next.
class tst_VelHtmlBookmarkImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void browserShapes_data();
    void browserShapes();
    void tagSoup_data();
    void tagSoup();
    void text_data();
    void text();
    void characterSets_data();
    void characterSets();
    void descriptions_data();
    void descriptions();
    void notABookmarkFile_data();
    void notABookmarkFile();
    void timestamps_data();
    void timestamps();

    void placement();
    void toolbarFolder();
    void duplicates();
    void toolbarStaysWithoutDuplicates();
    void reimportWithoutDuplicates_data();
    void reimportWithoutDuplicates();
    void intoManager();

    void malformed_data();
    void malformed();
    void unreadable();
    void hostile_data();
    void hostile();
    void deepImportSavesSmall_data();
    void deepImportSavesSmall();
    void depthCountsFromTarget();

private:
    static QString importBody(const QByteArray &body);
};

void tst_VelHtmlBookmarkImporter::initTestCase()
{
    // Sends the writable standard locations to separate test directories, so that a run does not
    // touch the bookmarks or settings of the user who starts it. It has to happen before a test
    // asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
}

// The tree that @p body (entries of a top-level list) gives.
QString tst_VelHtmlBookmarkImporter::importBody(const QByteArray &body)
{
    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    // QVERIFY cannot be used here, because on failure it executes a plain return and this function
    // returns a string. A failed import is handed back as text instead, which cannot equal an
    // expected tree, so the caller's QCOMPARE fails and prints the importer's error.
    if (!importer.importData(page(body), rootOf(doc), VelHtmlBookmarkImporter::IntoFolder))
        return QLatin1String("incomplete: ") + importer.errorString();
    // The tree is turned into text while doc is still alive; the caller never sees a node of this
    // local document.
    return dump(rootOf(doc));
}

void tst_VelHtmlBookmarkImporter::browserShapes_data()
{
    // In the tree column F is a folder, B a bookmark and S a separator, with two spaces of indent
    // per level. The folders column leaves out the outermost folder, which the import makes for
    // itself: the first row shows four F lines but expects 3.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("bookmarks");
    QTest::addColumn<int>("separators");

    QTest::newRow("menu with toolbar, tags, keywords, icons")
        << "menu_toolbar_tags.html"
        << lines({
               QStringLiteral("F \"Bookmarks Menu\""),
               QStringLiteral("  F \"Bookmarks Toolbar\" toolbar time_added=1700000000 desc=\"Add bookmarks to this folder to see them on the toolbar\""),
               QStringLiteral("    B \"Nachrichten – Übersicht\" <https://www.example.org/news?id=1&lang=de> time_added=1700000100 tags=daily,german keyword=news desc=\"Täglich & aktuell\""),
               QStringLiteral("    B \"Search\" <https://search.example.com/?q=%s> time_added=1700000150 keyword=s"),
               QStringLiteral("  S"),
               QStringLiteral("  F \"Work\" time_added=1700001000"),
               QStringLiteral("    F \"Projects\" time_added=1700001100"),
               QStringLiteral("      B \"Repository\" <https://git.example.net/team/repo> time_added=1700001200 tags=code"),
               QStringLiteral("    B \"Recent Tags\" <place:type=6&sort=14&maxResults=10> time_added=1700001300"),
               QStringLiteral("  B \"日本語のブログ\" <https://blog.example.org/feed> time_added=1700002000"),
           })
        << 3 << 5 << 1;

    QTest::newRow("toolbar bar with icon data and an empty folder")
        << "toolbar_icons.html"
        << lines({
               QStringLiteral("F \"Bookmarks\""),
               QStringLiteral("  F \"Bookmarks bar\" toolbar time_added=1690000000"),
               QStringLiteral("    B \"Mail\" <https://mail.example.com/> time_added=1690000100"),
               QStringLiteral("    F \"Reading\" time_added=1690000200"),
               QStringLiteral("      B \"Docs \"A\" <B>\" <https://docs.example.com/a%20b> time_added=1690000250"),
               QStringLiteral("    F \"Empty\" time_added=1690000400"),
               QStringLiteral("  F \"Other bookmarks\" time_added=1690000500"),
               QStringLiteral("    B \"Bookmarklet\" <javascript:void(document.title)> time_added=1690000700"),
           })
        << 4 << 3 << 0;

    // The title bytes are decoded from the file's character set, while the %E9 in the URL stays as
    // written. It is a single percent-encoded byte, not valid UTF-8, so decoding it would change
    // the address.
    QTest::newRow("favorites in windows-1252 with CR LF")
        << "favorites_windows1252.html"
        << lines({
               QStringLiteral("F \"Bookmarks\""),
               QStringLiteral("  F \"Links\" time_added=1262304000"),
               QStringLiteral("    B \"Café “Central” – € 5\" <http://www.example.com/caf%E9> time_added=1262304100 time_visited=1262400000"),
               QStringLiteral("  B \"Intranet\" <http://intranet/> time_added=1262304200 time_visited=1262304300"),
               QStringLiteral("  F \"München\" time_added=1262304400"),
           })
        << 2 << 2 << 0;

    // The two entries for Jane's page share one URL and both are expected, because skipping
    // duplicates is off unless it is asked for.
    QTest::newRow("legacy: unquoted, wrapped titles, named references")
        << "legacy_multiline.html"
        << lines({
               QStringLiteral("F \"Jane's Bookmarks\""),
               QStringLiteral("  F \"Personal Toolbar Folder\" toolbar time_added=912345600 desc=\"Links shown on the toolbar\""),
               QStringLiteral("    B \"Home Page\" <http://home.example.net/> time_added=912345601 time_visited=912345700"),
               QStringLiteral("  S"),
               QStringLiteral("  B \"Jane's page\" <http://www.example.edu/~jane/> time_added=912345800 time_visited=912345900"),
               QStringLiteral("  B \"Jane's page\" <http://www.example.edu/~jane/> time_added=912345801"),
               QStringLiteral("  F \"Café & Bar\" time_added=912346000"),
               QStringLiteral("    B \"Menü\" <http://www.example.com/menu.html> time_added=912346001 desc=\"Open <daily>\""),
           })
        << 2 << 4 << 1;

    // The expected times are in whole seconds, although the file gives them in microseconds. A
    // missing date shows as no time_added at all, as with Three and Four.
    QTest::newRow("lowercase service export, microseconds, unclosed tags")
        << "service_lowercase.html"
        << lines({
               QStringLiteral("F \"Exported links\""),
               QStringLiteral("  B \"One\" <https://one.example/> time_added=1710000000 time_visited=1710000500 tags=a,b desc=\"First note\""),
               QStringLiteral("  B \"Two\" <https://two.example/?x=1&y=2> time_added=1710000001"),
               QStringLiteral("  F \"Sub\" time_added=1710000002"),
               QStringLiteral("    B \"Three\" <https://three.example/>"),
               QStringLiteral("  S"),
               QStringLiteral("  B \"Four\" <https://four.example/>"),
           })
        << 1 << 4 << 1;
}

void tst_VelHtmlBookmarkImporter::browserShapes()
{
    QFETCH(QString, file);
    QFETCH(QString, tree);
    QFETCH(int, folders);
    QFETCH(int, bookmarks);
    QFETCH(int, separators);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    // No placement is passed, so the entries go into a new folder. The importer's own error text
    // becomes the failure message, which tells an unreadable test file from a parsing fault.
    QVERIFY2(importer.importFile(QStringLiteral(VEL_HTML_TESTDATA "/") + file, rootOf(doc)),
             qPrintable(importer.errorString()));
    QCOMPARE(dump(rootOf(doc)), tree);
    // The document started empty, so the folder reported as imported must be the first child of
    // the root.
    QCOMPARE(importer.importedGroup().internalElement(), rootOf(doc).first().internalElement());
    QVERIFY(importer.errorString().isEmpty());

    const VelHtmlBookmarkImporter::Report report = importer.report();
    QVERIFY(report.complete);
    QCOMPARE(report.folders, folders);
    QCOMPARE(report.bookmarks, bookmarks);
    QCOMPARE(report.separators, separators);
    QCOMPARE(report.skippedDuplicates, 0);
    // Zero means that reading did not stop early. Real stop positions count from 1, as the rows of
    // malformed_data() show.
    QCOMPARE(report.stopLine, 0);

    // Icons and unknown attributes leave no trace.
    const QString xml = doc.toString();
    // Searches the whole serialised document, so a leftover is found whether it became an element,
    // an attribute or text. The search is case-sensitive, which is why LAST_MODIFIED is listed in
    // both spellings. The word itself serves as the failure message.
    for (const char *dropped : {"base64", "favicon", "LAST_MODIFIED", "last_modified", "ALIAS", "private", "FOLDED"})
        QVERIFY2(!xml.contains(QLatin1String(dropped), Qt::CaseSensitive), dropped);
}

void tst_VelHtmlBookmarkImporter::tagSoup_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("tree");

    // The text from dump() ends its last line with a newline as well, so an expected tree written
    // by hand needs the closing \n.
    const QString one = QStringLiteral("B \"One\" <https://one.example/>\n");
    QTest::newRow("uppercase") << QByteArray("<DT><A HREF=\"https://one.example/\">One</A>") << one;
    QTest::newRow("lowercase") << QByteArray("<dt><a href=\"https://one.example/\">One</a>") << one;
    QTest::newRow("mixed case") << QByteArray("<Dt><a HrEf=\"https://one.example/\">One</A>") << one;
    QTest::newRow("single quotes") << QByteArray("<DT><A HREF='https://one.example/'>One</A>") << one;
    // Without quotes the value runs up to the closing bracket. The slash in front of it belongs to
    // the URL and must not be taken for the end of a self-closing tag.
    QTest::newRow("unquoted") << QByteArray("<DT><A HREF=https://one.example/>One</A>") << one;
    QTest::newRow("space around =") << QByteArray("<DT><A HREF = \"https://one.example/\" >One</A>") << one;
    // A CR LF separates attributes like any other white space. The empty ADD_DATE must leave no
    // time behind, since the expected tree is the same as for an entry without a date.
    QTest::newRow("attributes over lines") << QByteArray("<DT><A\r\n   HREF=\"https://one.example/\"\r\n   ADD_DATE=\"\">One</A>") << one;
    // Attribute names are matched without regard to case, so HREF and href are the same attribute
    // given twice and the second value is ignored.
    QTest::newRow("first attribute wins") << QByteArray("<DT><A HREF=\"https://one.example/\" href=\"https://two.example/\">One</A>") << one;
    QTest::newRow("quote of the other kind inside")
        << QByteArray("<DT><A HREF=\"https://one.example/?q='x'\">One</A>")
        << QStringLiteral("B \"One\" <https://one.example/?q='x'>\n");
    // With no end tags, the next structural tag has to close what is open: DD ends the title One,
    // DT ends the description Note, and DL ends the folder title F. The list then still belongs to
    // F, so Two lands inside it.
    QTest::newRow("no closing tags")
        << QByteArray("<DT><A HREF=\"https://one.example/\">One\n<DD>Note\n<DT><H3>F\n<DL><p>\n<DT><A HREF=\"https://two.example/\">Two\n</DL>")
        << lines({QStringLiteral("B \"One\" <https://one.example/> desc=\"Note\""), QStringLiteral("F \"F\""),
                  QStringLiteral("  B \"Two\" <https://two.example/>")});
    // The end tag of DT must not make the importer forget the last item. Note still describes One,
    // although an end tag stands between them, and the list after F still opens F rather than a
    // nameless list.
    QTest::newRow("closing tags everywhere")
        << QByteArray("<DT><A HREF=\"https://one.example/\">One</A></DT><DD>Note</DD><DT><H3>F</H3></DT><DL><p></p></DL>")
        << lines({QStringLiteral("B \"One\" <https://one.example/> desc=\"Note\""), QStringLiteral("F \"F\"")});
    QTest::newRow("unordered and menu lists")
        << QByteArray("<LI><H3>U</H3><UL><LI><A HREF=\"https://u.example/\">U1</A></UL>"
                      "<LI><H3>M</H3><MENU><LI><A HREF=\"https://m.example/\">M1</A></MENU>")
        << lines({QStringLiteral("F \"U\""), QStringLiteral("  B \"U1\" <https://u.example/>"), QStringLiteral("F \"M\""),
                  QStringLiteral("  B \"M1\" <https://m.example/>")});
    // An H1 names the import's own folder when it stands before the lists, as placement() checks.
    // Inside a list the same tag is an ordinary folder title.
    QTest::newRow("H2 to H6 and H1 inside lists are folder titles")
        << QByteArray("<DT><H2>Two</H2><DL></DL><DT><h6>Six</h6><DL></DL><DT><H1>One</H1><DL></DL>")
        << lines({QStringLiteral("F \"Two\""), QStringLiteral("F \"Six\""), QStringLiteral("F \"One\"")});
    // A list with no folder title in front of it makes no folder. Its items go to the current
    // folder, and closing it leaves that folder current, so Two ends up beside One.
    QTest::newRow("stray lists keep their items in the folder")
        << QByteArray("<DL><p><DT><A HREF=\"https://one.example/\">One</A></DL><p><DT><A HREF=\"https://two.example/\">Two</A>")
        << lines({QStringLiteral("B \"One\" <https://one.example/>"), QStringLiteral("B \"Two\" <https://two.example/>")});
    // There are more closing tags here than open lists. The surplus must not move the position
    // above the target folder, or One would be lost or land outside it.
    QTest::newRow("stray closing lists are ignored")
        << QByteArray("</DL></DL></UL><DT><A HREF=\"https://one.example/\">One</A>")
        << one;
    // A folder title waits for a list. When another entry comes first, the folder stays empty and
    // the entry becomes its sibling, not its child.
    QTest::newRow("folder without list is empty")
        << QByteArray("<DT><H3>Empty</H3><DT><A HREF=\"https://one.example/\">One</A>")
        << lines({QStringLiteral("F \"Empty\""), QStringLiteral("B \"One\" <https://one.example/>")});
    QTest::newRow("separators with and without DT")
        << QByteArray("<HR><DT><HR><hr/>")
        << lines({QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S")});
    // A missing HREF and an empty one are different cases. Top has none and vanishes; Empty has
    // one with no text and becomes a bookmark with an empty URL.
    QTest::newRow("anchor without HREF is no bookmark")
        << QByteArray("<DT><A NAME=\"top\">Top</A><DT><A HREF=\"\">Empty</A>")
        << QStringLiteral("B \"Empty\" <>\n");
    // Tags inside a title disappear without leaving a space, so the pieces O, n and e join to One.
    QTest::newRow("markup inside a title")
        << QByteArray("<DT><A HREF=\"https://one.example/\"><B>O</B>n<img src=x>e</A>")
        << one;
    // The comment and the script both hold a complete entry that must not be imported, so their
    // content has to be passed over up to their own end mark. The bracket inside the style text
    // must not be taken for the end of a tag.
    QTest::newRow("comments, declarations and scripts are skipped")
        << QByteArray("<!-- <DT><A HREF=\"https://no.example/\">No</A> --><!ELEMENT x><?php x ?>"
                      "<script><DT><A HREF=\"https://no.example/\">No</A></script>"
                      "<style>a > b {}</style>"
                      "<DT><A HREF=\"https://one.example/\">One</A>")
        << one;
    // A bracket followed by a space or a digit cannot start a tag, and an ampersand followed by a
    // space cannot start a reference. Both stay in the title as typed.
    QTest::newRow("a lone < is text")
        << QByteArray("<DT><A HREF=\"https://one.example/\">1 < 2 <3 & 4</A>")
        << QStringLiteral("B \"1 < 2 <3 & 4\" <https://one.example/>\n");
    // The line break with its indentation shrinks to one space, while BR gives a real line break,
    // which dump() shows as a backslash and n. The description comes before the list here and
    // still belongs to F.
    QTest::newRow("description of a folder and multi-line description")
        << QByteArray("<DT><H3>F</H3>\n<DD>About\n   the folder<BR>second line\n<DL><p></DL>")
        << QStringLiteral("F \"F\" desc=\"About the folder\\nsecond line\"\n");
    // A description needs a bookmark or folder in front of it. Orphan comes before any item and
    // the other one follows a separator, which cannot carry a description, so both texts are
    // dropped.
    QTest::newRow("description without an item is dropped")
        << QByteArray("<DD>Orphan<DT><HR><DD>After a separator")
        << QStringLiteral("S\n");
    // The tags are stored exactly as written, inner space included, while the keyword loses the
    // blanks around it.
    QTest::newRow("tags and keyword")
        << QByteArray("<DT><A HREF=\"https://one.example/\" TAGS=\"a, b,c\" SHORTCUTURL=\" kw \">One</A>")
        << QStringLiteral("B \"One\" <https://one.example/> tags=a, b,c keyword=kw\n");
    // Blanks at the ends of the URL are cut, and the line break and tab within it are removed, not
    // turned into a space or %20. A URL wrapped over two lines thus becomes whole again.
    QTest::newRow("URL white space")
        << QByteArray("<DT><A HREF=\"  https://one.example/\n\tpath \">One</A>")
        << QStringLiteral("B \"One\" <https://one.example/path>\n");
}

void tst_VelHtmlBookmarkImporter::tagSoup()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, tree);
    QCOMPARE(importBody(body), tree);
}

void tst_VelHtmlBookmarkImporter::text_data()
{
    // text() puts the title bytes into the file twice, once as a title and once as a description,
    // so a row here covers both.
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("expected");

    // A line break together with the blanks around it becomes one space, so the indentation of the
    // second line does not show up in the title.
    QTest::newRow("wrapped over lines") << QByteArray("Home\n        Page") << QStringLiteral("Home Page");
    QTest::newRow("CR LF and tabs") << QByteArray("A\r\n\tB\rC") << QStringLiteral("A B C");
    // Plain spaces are not collapsed; it takes a line break in the run of blanks to shrink it to
    // one space.
    QTest::newRow("runs of spaces stay") << QByteArray("A  B") << QStringLiteral("A  B");
    QTest::newRow("ends trimmed") << QByteArray("  \n A \n ") << QStringLiteral("A");
    QTest::newRow("markup characters") << QByteArray("&amp; &lt;b&gt; &quot;q&quot; &apos;") << QStringLiteral("& <b> \"q\" '");
    QTest::newRow("Latin-1 names") << QByteArray("&eacute;&Eacute;&szlig;&yuml;&nbsp;&copy;") << QStringLiteral("éÉßÿ\u00a0©");
    QTest::newRow("special names") << QByteArray("&euro;&ndash;&hellip;&OElig;&rsquo;&lrm;") << QStringLiteral("€–…Œ’\u200e");
    QTest::newRow("symbol names") << QByteArray("&alpha;&Omega;&thetasym;&rArr;&forall;&diams;&loz;")
                                  << QStringLiteral("αΩϑ⇒∀♦◊");
    // A name that differs in case from a known one counts as unknown, and unknown references are
    // left as written, so no text is lost.
    QTest::newRow("names are case-sensitive") << QByteArray("&AMP; &Euro;") << QStringLiteral("&AMP; &Euro;");
    QTest::newRow("unknown names stay") << QByteArray("&bogus; &;") << QStringLiteral("&bogus; &;");
    // The names of the Latin-1 set are accepted without a semicolon. The space that ends the name
    // is kept, giving "© 2020". The next row shows that euro and hellip, which lie outside that
    // set, are left alone without their semicolon.
    QTest::newRow("Latin-1 names without semicolon") << QByteArray("&copy 2020 &amp more") << QStringLiteral("© 2020 & more");
    QTest::newRow("other names need the semicolon") << QByteArray("&euro 5 &hellip") << QStringLiteral("&euro 5 &hellip");
    // T is no known name, so the ampersand has to stay. Dropping or escaping it would damage
    // ordinary titles.
    QTest::newRow("AT&T") << QByteArray("AT&T") << QStringLiteral("AT&T");
    // Decimal and hexadecimal forms with either case of x and of the digits are equal. The code
    // 1F600 lies above U+FFFF and becomes two UTF-16 units, and the last reference is accepted
    // without a semicolon.
    QTest::newRow("decimal and hex") << QByteArray("&#233;&#xe9;&#XE9;&#x1F600;&#65") << QStringLiteral("ééé😀A");
    // Codes 128 to 159 are control characters in Unicode, but old files mean the windows-1252
    // character of that byte. So 150, which is hex 96, gives an en dash and 128 gives the euro
    // sign.
    QTest::newRow("numeric C1 read as windows-1252") << QByteArray("&#150;&#128;&#x93;") << QStringLiteral("–€“");
    // Five references, five replacement characters: zero, a lone surrogate, 1114112 (one past the
    // last code point, U+10FFFF), a number too large for 32 bits, and a control character that XML
    // 1.0 does not allow.
    QTest::newRow("numeric out of range") << QByteArray("&#0;&#xD800;&#1114112;&#99999999999999;&#x1;")
                                          << QStringLiteral("\ufffd\ufffd\ufffd\ufffd\ufffd");
    QTest::newRow("no digits") << QByteArray("&#; &#x;") << QStringLiteral("&#; &#x;");
    // Trimming and joining of lines apply to blanks typed in the file, not to those written as
    // references. A leading &#32; therefore survives, and &#10; stays a line break even in a
    // title.
    QTest::newRow("references survive trimming") << QByteArray("&#32;A&#10;B&#32;") << QStringLiteral(" A\nB ");
    QTest::newRow("line break in title") << QByteArray("A<BR>B") << QStringLiteral("A B");
    // Such characters are not allowed in XML 1.0, and text() reads the saved document back. The
    // literal is split because B is a hexadecimal digit and would otherwise be taken into the
    // escape before it.
    QTest::newRow("control characters replaced") << QByteArray("A\x01" "B\x1f") << QStringLiteral("A\ufffdB\ufffd");
}

void tst_VelHtmlBookmarkImporter::text()
{
    QFETCH(QByteArray, title);
    QFETCH(QString, expected);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY(importer.importData(page("<DT><A HREF=\"https://x.example/\">" + title + "</A><DD>" + title),
                                rootOf(doc), VelHtmlBookmarkImporter::IntoFolder));
    const VelBookmark bookmark = rootOf(doc).first();
    // Reads the element straight from the DOM, because dump() writes a line break in an escaped
    // form and the comparison here is about the exact characters.
    QCOMPARE(bookmark.internalElement().namedItem(QStringLiteral("title")).toElement().text(), expected);
    // Descriptions follow the same rules, except that <BR> is a line break there.
    QString description = expected;
    if (title.contains("<BR>"))
        description = QStringLiteral("A\nB");
    QCOMPARE(bookmark.internalElement().namedItem(QStringLiteral("desc")).toElement().text(), description);

    // Whatever the file holds, the document can be saved and read back.
    QDomDocument again;
    QVERIFY(again.setContent(doc.toString()));
}

void tst_VelHtmlBookmarkImporter::characterSets_data()
{
    // These rows are whole files and do not go through page(), since the position of the META tag
    // and the very first bytes decide how the data is read.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("title");

    const QByteArray entry = "<DL><DT><A HREF=\"https://x.example/\">";
    const QByteArray end = "</A></DL>";
    // These bytes tell windows-1252 from true ISO-8859-1, where 80 to 9F are control characters.
    // Byte 93 is an opening quotation mark and 80 the euro sign. Byte 81 has no character assigned
    // in windows-1252 and is expected to come through as U+0081.
    const QByteArray cp1252Bytes = "Caf\xe9 \x93q\x94 \x96 \x80 \x9f \x81";
    const QString cp1252Text = QStringLiteral("Café “q” – € Ÿ \u0081");

    QTest::newRow("UTF-8 without META") << QByteArray(entry + "Caf\xc3\xa9 \xe2\x82\xac" + end) << QStringLiteral("Café €");
    QTest::newRow("UTF-8 META")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">" + entry + "\xc3\xa9" + end)
        << QStringLiteral("é");
    QTest::newRow("windows-1252 META")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">" + entry + cp1252Bytes + end)
        << cp1252Text;
    // Expects the same text as the windows-1252 row, so a file labelled ISO-8859-1 is read as
    // windows-1252. The label also has to be found in lower case, without a space before it and
    // inside a second pair of quotes.
    QTest::newRow("ISO-8859-1 META, lowercase and quoted charset")
        << QByteArray("<meta http-equiv=content-type content='text/html;charset=\"iso-8859-1\"'>" + entry + cp1252Bytes + end)
        << cp1252Text;
    QTest::newRow("charset attribute")
        << QByteArray("<meta charset=\"Windows-1252\">" + entry + "\xe9" + end) << QStringLiteral("é");
    // characterSets() picks out this row by a name that begins with "unknown" and then expects the
    // label x-unknown in the report. Another row with such a name would need the same label, and a
    // row with a different name must not use an unknown one.
    QTest::newRow("unknown charset read as UTF-8")
        << QByteArray("<META CONTENT=\"text/html; charset=x-unknown\">" + entry + "\xc3\xa9" + end) << QStringLiteral("é");
    // If the late META counted, the bytes C3 A9 would be read as the two windows-1252 characters Ã
    // and © in place of é.
    QTest::newRow("META after the entries is not looked at")
        << QByteArray(entry + "\xc3\xa9" + end + "<META CONTENT=\"text/html; charset=windows-1252\">") << QStringLiteral("é");
    // The byte FF cannot occur in UTF-8. It costs one replacement character, and reading goes on
    // with the b behind it.
    QTest::newRow("invalid UTF-8 replaced") << QByteArray(entry + "a\xff" "b" + end) << QStringLiteral("a\ufffdb");
    // The byte order mark outranks the META tag. Were it the other way round, é would come out as
    // two characters.
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xef\xbb\xbf" "<META CONTENT=\"text/html; charset=windows-1252\">" + entry + "\xc3\xa9" + end)
        << QStringLiteral("é");

    const QString utf16 = QStringLiteral("<DL><DT><A HREF=\"https://x.example/\">Ωé😀</A></DL>");
    QByteArray le("\xff\xfe", 2);
    QByteArray be("\xfe\xff", 2);
    // Goes through UTF-16 units, not characters, so the emoji gives two surrogates that are
    // written one after the other. Little endian puts the low byte first: Ω is U+03A9 and becomes
    // A9 03 in le and 03 A9 in be.
    for (const QChar c : utf16) {
        const char16_t u = c.unicode();
        le += char(u & 0xff);
        le += char(u >> 8);
        be += char(u >> 8);
        be += char(u & 0xff);
    }
    QTest::newRow("UTF-16 LE") << le << QStringLiteral("Ωé😀");
    QTest::newRow("UTF-16 BE") << be << QStringLiteral("Ωé😀");

    // Legacy sets through Qt's decoder.
    QTest::newRow("Mac Roman") << QByteArray("<META CONTENT=\"text/html; charset=x-mac-roman\">" + entry + "W\x9Arterbuch \x8A\xA5" + end)
                               << QStringLiteral("Wörterbuch ä•");
    QTest::newRow("Mac Roman, other label") << QByteArray("<meta charset=macintosh>" + entry + "\x8E" + end) << QStringLiteral("é");
    QTest::newRow("Mac Roman, system label of old exports")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=x-mac-system\">" + entry + "Caf\x8E \xD2Zitat\xD3" + end)
        << QStringLiteral("Café “Zitat”");
    // A set with two bytes per character: 93 FA is 日 and 96 7B is 本. The byte 7B alone would be an
    // ASCII brace, so the bytes cannot be decoded one at a time.
    QTest::newRow("Shift_JIS") << QByteArray("<META CONTENT=\"text/html; charset=Shift_JIS\">" + entry + "\x93\xfa\x96\x7b" + end)
                               << QStringLiteral("日本");
    QTest::newRow("KOI8-R") << QByteArray("<meta charset=\"koi8-r\">" + entry + "\xf0\xd2\xc9\xd7\xc5\xd4" + end)
                            << QStringLiteral("Привет");
}

void tst_VelHtmlBookmarkImporter::characterSets()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, title);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY2(importer.importData(data, rootOf(doc), VelHtmlBookmarkImporter::IntoFolder), qPrintable(importer.errorString()));
    QCOMPARE(rootOf(doc).first().fullText(), title);
    // Only a label that no decoder knows is reported, as written.
    QCOMPARE(importer.report().unknownCharset,
             QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("unknown")) ? QStringLiteral("x-unknown") : QString());
}

void tst_VelHtmlBookmarkImporter::descriptions_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("tree");

    // An li with plain text inside a description counts as inline markup here: its text x is kept
    // and it neither ends the description nor starts an item.
    QTest::newRow("inline markup keeps its text")
        << QByteArray("<DT><A HREF=\"https://a.example/\">A</A><DD>Text <li>x</li> and <b>bold</b> <i>more</i>\n"
                      "<DT><A HREF=\"https://b.example/\">B</A>")
        << lines({QStringLiteral("B \"A\" <https://a.example/> desc=\"Text x and bold more\""),
                  QStringLiteral("B \"B\" <https://b.example/>")});
    // The list after One ends the description, and its text "two" belongs to no item and is
    // dropped. Three stops at the DL, which still opens folder F, and Four stops at the separator,
    // which lands in F next to C.
    QTest::newRow("ends at the next folder, list or separator")
        << QByteArray("<DT><A HREF=\"https://a.example/\">A</A><DD>One <ul><li>two</ul>\n<DT><H3>F</H3><DD>Three<DL><p>"
                      "<DT><A HREF=\"https://c.example/\">C</A><DD>Four<HR></DL>")
        << lines({QStringLiteral("B \"A\" <https://a.example/> desc=\"One\""), QStringLiteral("F \"F\" desc=\"Three\""),
                  QStringLiteral("  B \"C\" <https://c.example/> desc=\"Four\""), QStringLiteral("  S")});
    // In contrast to the first row, the LI that follows "About a" does end the description,
    // because here it brings the next bookmark.
    QTest::newRow("lists of LI items still read")
        << QByteArray("<UL><LI><A HREF=\"https://a.example/\">A</A><DD>About a<LI><A HREF=\"https://b.example/\">B</A></UL>")
        << lines({QStringLiteral("B \"A\" <https://a.example/> desc=\"About a\""), QStringLiteral("B \"B\" <https://b.example/>")});
}

void tst_VelHtmlBookmarkImporter::descriptions()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, tree);
    QCOMPARE(importBody(entries), tree);
}

void tst_VelHtmlBookmarkImporter::notABookmarkFile_data()
{
    QTest::addColumn<QByteArray>("data");
    // Tells both whether the import succeeds and whether a folder is made; the test expects the
    // two to go together.
    QTest::addColumn<bool>("bookmarkFile");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a lone <DT>") << QByteArray("<DT>\n") << false;
    QTest::newRow("text") << QByteArray("just some words\n") << false;
    // A title and a heading are not enough. Any web page has them, so there must be a list, a
    // folder, a separator or an anchor with HREF.
    QTest::newRow("a page without bookmarks") << QByteArray("<html><head><TITLE>T</TITLE></head><body><H1>Hi</H1><p>x</body></html>") << false;
    QTest::newRow("an anchor without HREF") << QByteArray("<A NAME=\"top\">Top</A>") << false;
    // An empty list is still a bookmark file. This keeps the export of an empty collection apart
    // from a file of the wrong kind.
    QTest::newRow("an empty list") << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<H1>Bookmarks</H1>\n<DL><p>\n</DL><p>\n") << true;
    QTest::newRow("one bookmark") << QByteArray("<A HREF=\"https://x.example/\">X</A>") << true;
    QTest::newRow("one folder") << QByteArray("<H3>F</H3>") << true;
    QTest::newRow("one separator") << QByteArray("<HR>") << true;
}

// A file with no bookmark structure is refused and adds nothing.
void tst_VelHtmlBookmarkImporter::notABookmarkFile()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, bookmarkFile);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    QCOMPARE(importer.importData(data, rootOf(doc)), bookmarkFile);
    QCOMPARE(rootOf(doc).first().isNull(), !bookmarkFile);
    QCOMPARE(importer.importedGroup().isNull(), !bookmarkFile);
    if (!bookmarkFile) {
        QVERIFY2(importer.errorString().contains(QLatin1String("not a bookmark file")), qPrintable(importer.errorString()));
        QVERIFY(!importer.report().complete);
        QCOMPARE(importer.report().stopLine, 0);
        // Into a folder itself, likewise.
        QVERIFY(!importer.importData(data, rootOf(doc), VelHtmlBookmarkImporter::IntoFolder));
        // With IntoFolder a successful import reports the target itself, so a null group also
        // shows that nothing counts as imported when the target is refused.
        QVERIFY(importer.importedGroup().isNull());
        QVERIFY(rootOf(doc).first().isNull());
    }
}

void tst_VelHtmlBookmarkImporter::timestamps_data()
{
    QTest::addColumn<QByteArray>("value");
    // The expected value in seconds; an empty string means that no time may be stored.
    QTest::addColumn<QString>("seconds");

    QTest::newRow("seconds") << QByteArray("1456433741") << QStringLiteral("1456433741");
    QTest::newRow("early seconds") << QByteArray("86400") << QStringLiteral("86400");
    // This is 2^32 - 1, the largest number still taken as seconds.
    QTest::newRow("last 32-bit second") << QByteArray("4294967295") << QStringLiteral("4294967295");
    // The unit is judged by the size of the number. 1456433741123 is far above 32 bits and is
    // divided by 1000, and the next row, three digits longer, by 1000000. The remainder is cut
    // off, not rounded into the seconds.
    QTest::newRow("milliseconds") << QByteArray("1456433741123") << QStringLiteral("1456433741");
    QTest::newRow("microseconds") << QByteArray("1456433741123456") << QStringLiteral("1456433741");
    // Read as milliseconds this would give 157766400000 seconds, again beyond 32 bits, so it has
    // to be taken as microseconds.
    QTest::newRow("microseconds of 1975") << QByteArray("157766400000000") << QStringLiteral("157766400");
    QTest::newRow("surrounding spaces") << QByteArray(" 1456433741 ") << QStringLiteral("1456433741");
    QTest::newRow("zero") << QByteArray("0") << QString();
    // Too large for seconds in 32 bits, and not accepted as milliseconds either, although that
    // would be a date in 1973. Such a value is dropped and not guessed at.
    QTest::newRow("beyond 32 bits in seconds") << QByteArray("99999999999") << QString();
    QTest::newRow("negative") << QByteArray("-1456433741") << QString();
    QTest::newRow("fraction") << QByteArray("1456433741.5") << QString();
    QTest::newRow("words") << QByteArray("yesterday") << QString();
    // Thirty digits do not fit into 64 bits. The conversion must fail and not wrap around to some
    // believable date.
    QTest::newRow("too long") << QByteArray("145643374112345678901234567890") << QString();
}

void tst_VelHtmlBookmarkImporter::timestamps()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, seconds);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    // The same value stands in three places, so the folder's date and both dates of the bookmark
    // have to follow the same rules.
    QVERIFY(importer.importData(page("<DT><H3 ADD_DATE=\"" + value + "\">F</H3><DL><DT><A HREF=\"https://x.example/\" ADD_DATE=\""
                                     + value + "\" LAST_VISIT=\"" + value + "\">B</A></DL>"),
                                rootOf(doc), VelHtmlBookmarkImporter::IntoFolder));
    const VelBookmarkGroup folder = rootOf(doc).first().toGroup();
    const VelBookmark bookmark = folder.first();
    QCOMPARE(folder.metaDataItem(QStringLiteral("time_added")), seconds);
    QCOMPARE(bookmark.metaDataItem(QStringLiteral("time_added")), seconds);
    QCOMPARE(bookmark.metaDataItem(QStringLiteral("time_visited")), seconds);

    // The same dates as XBEL attributes, for other XBEL readers.
    const QString iso = seconds.isEmpty() ? QString()
                                          : QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), Qt::UTC).toString(Qt::ISODate);
    QCOMPARE(folder.internalElement().attribute(QStringLiteral("added")), iso);
    QCOMPARE(bookmark.internalElement().attribute(QStringLiteral("added")), iso);
    QCOMPARE(bookmark.internalElement().attribute(QStringLiteral("visited")), iso);
    // The first file has no LAST_MODIFIED, so the attribute must not appear, not even filled from
    // one of the other dates.
    QVERIFY(!bookmark.internalElement().hasAttribute(QStringLiteral("modified")));
    QVERIFY(importer.importData(page("<DT><A HREF=\"https://x.example/\" LAST_MODIFIED=\"" + value + "\">B</A>"),
                                rootOf(doc), VelHtmlBookmarkImporter::IntoFolder));
    // The second import appended its bookmark to the same root, so it is found as the item after
    // the folder from the first import.
    QCOMPARE(VelBookmarkGroup(rootOf(doc)).next(folder).internalElement().attribute(QStringLiteral("modified")), iso);
}

void tst_VelHtmlBookmarkImporter::placement()
{
    QDomDocument doc = newDocument();
    VelBookmarkGroup root = rootOf(doc);
    // An item that is there before the imports shows in the final dump that they append and
    // replace nothing.
    root.addBookmark(QStringLiteral("Existing"), QUrl(QStringLiteral("https://existing.example/")), QString());
    VelHtmlBookmarkImporter importer;
    const QByteArray entry = "<DL><DT><A HREF=\"https://x.example/\">X</A></DL>";

    // A new folder after the existing items, titled after <H1>, else <TITLE>, else the default.
    QVERIFY(importer.importData("<TITLE>T</TITLE><H1>Heading &amp; more</H1>" + entry, root));
    // The imports share one root and one importer, so the later calls also show that a title from
    // an earlier file is not carried over: the third file has none and gets the default.
    QVERIFY(importer.importData("<TITLE>Only title</TITLE>" + entry, root));
    QVERIFY(importer.importData(entry, root));
    QCOMPARE(importer.importedGroup().fullText(), QStringLiteral("Imported Bookmarks"));
    // A bookmark file without entries still gives its folder; a complete read is what counts.
    QVERIFY(importer.importData("<H1>Empty</H1><DL><p>\n</DL><p>", root));
    QCOMPARE(importer.importedGroup().fullText(), QStringLiteral("Empty"));
    QCOMPARE(importer.report().bookmarks, 0);

    // Into the folder itself: appended after what it holds.
    VelBookmarkGroup target = root.createNewFolder(QStringLiteral("Target"));
    // The separator gives the target some content of its own, so the dump can show that X comes
    // after it.
    target.createNewSeparator();
    // The H1 has nothing to name in this placement. The target keeps its title and no folder is
    // put in between.
    QVERIFY(importer.importData("<H1>Ignored</H1>" + entry, target, VelHtmlBookmarkImporter::IntoFolder));
    QCOMPARE(importer.importedGroup().internalElement(), target.internalElement());

    // The order follows the calls: the existing item, the four import folders, then Target, which
    // was created last.
    QCOMPARE(dump(root), lines({
                             QStringLiteral("B \"Existing\" <https://existing.example/>"),
                             QStringLiteral("F \"Heading & more\""),
                             QStringLiteral("  B \"X\" <https://x.example/>"),
                             QStringLiteral("F \"Only title\""),
                             QStringLiteral("  B \"X\" <https://x.example/>"),
                             QStringLiteral("F \"Imported Bookmarks\""),
                             QStringLiteral("  B \"X\" <https://x.example/>"),
                             QStringLiteral("F \"Empty\""),
                             QStringLiteral("F \"Target\""),
                             QStringLiteral("  S"),
                             QStringLiteral("  B \"X\" <https://x.example/>"),
                         }));

    // A null folder is refused and nothing is made.
    QVERIFY(!importer.importData(entry, VelBookmarkGroup()));
    QVERIFY(!importer.errorString().isEmpty());
    QVERIFY(importer.importedGroup().isNull());
}

void tst_VelHtmlBookmarkImporter::toolbarFolder()
{
    // The second mark is in lower case, unquoted and has TRUE in capitals, and must still count.
    // The third has the value false, so having the attribute is not enough.
    const QByteArray file = page("<DT><H3 PERSONAL_TOOLBAR_FOLDER=\"true\">Bar</H3><DL></DL>"
                                 "<DT><H3 personal_toolbar_folder=TRUE>Second bar</H3><DL></DL>"
                                 "<DT><H3 PERSONAL_TOOLBAR_FOLDER=\"false\">Not a bar</H3><DL></DL>");
    VelHtmlBookmarkImporter importer;

    // Without a toolbar folder the first mark makes one; later marks are kept privately.
    QDomDocument doc = newDocument();
    QVERIFY(importer.importData(file, rootOf(doc), VelHtmlBookmarkImporter::IntoFolder));
    QCOMPARE(dump(rootOf(doc)), lines({QStringLiteral("F \"Bar\" toolbar"),
                                       QStringLiteral("F \"Second bar\" personal_toolbar_folder=true"),
                                       QStringLiteral("F \"Not a bar\"")}));
    // findToolbar() gives an element, which is wrapped in a group to read its title. It must be
    // the first marked folder, not the last.
    QCOMPARE(VelBookmarkGroup(rootOf(doc).findToolbar()).fullText(), QStringLiteral("Bar"));

    // A document with a toolbar folder keeps it.
    QDomDocument withToolbar = newDocument();
    VelBookmarkGroup existing = rootOf(withToolbar).createNewFolder(QStringLiteral("Mine"));
    existing.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    // The document now has a toolbar already, so even the first mark in the file turns into the
    // private attribute and the existing folder keeps its role.
    QVERIFY(importer.importData(file, rootOf(withToolbar)));
    QCOMPARE(rootOf(withToolbar).findToolbar(), existing.internalElement());
    QCOMPARE(dump(importer.importedGroup()), lines({QStringLiteral("F \"Bar\" personal_toolbar_folder=true"),
                                                    QStringLiteral("F \"Second bar\" personal_toolbar_folder=true"),
                                                    QStringLiteral("F \"Not a bar\"")}));

    // A root marked as toolbar (as the manager marks it when nothing else is) counts as one.
    QDomDocument markedRoot = newDocument();
    markedRoot.documentElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    QVERIFY(importer.importData(file, rootOf(markedRoot)));
    QVERIFY(!markedRoot.toString().contains(QLatin1String("<folder toolbar")));
    QCOMPARE(rootOf(markedRoot).findToolbar(), markedRoot.documentElement());
}

void tst_VelHtmlBookmarkImporter::duplicates()
{
    QDomDocument doc = newDocument();
    VelBookmarkGroup root = rootOf(doc);
    // The known bookmark lies two folders below the root, so the search for duplicates has to go
    // down the whole tree and not just look at direct children.
    VelBookmarkGroup deep = root.createNewFolder(QStringLiteral("A")).createNewFolder(QStringLiteral("B"));
    VelBookmark stored = deep.addBookmark(QStringLiteral("Known"), QUrl(QStringLiteral("https://known.example/")), QString());
    // Stored in decoded form; the file writes it encoded.
    stored.setUrl(QUrl(QStringLiteral("https://known.example/ä b")));

    // Of six anchors two are dropped: "Known again", which matches the stored URL once both are
    // compared in one form, and "New again", which repeats an entry of this same file. A slash at
    // the end makes a different URL, and empty URLs never count as duplicates. That leaves four
    // bookmarks.
    const QByteArray file = page("<DT><A HREF=\"https://known.example/%C3%A4%20b\">Known again</A>"
                                 "<DT><A HREF=\"https://new.example/\">New</A>"
                                 "<DT><H3>F</H3><DL><DT><A HREF=\"https://new.example/\">New again</A>"
                                 "<DD>Dropped with its bookmark"
                                 "<DT><A HREF=\"https://known.example/%C3%A4%20b/\">Differs by a slash</A></DL>"
                                 "<DT><A HREF=\"\">No URL</A><DT><A HREF=\"\">No URL either</A>");

    VelHtmlBookmarkImporter importer;
    // Skipping must be asked for. Were it on by default, imports elsewhere in these tests would
    // lose repeated entries.
    QVERIFY(!importer.skipDuplicates());
    importer.setSkipDuplicates(true);
    QVERIFY(importer.skipDuplicates());
    QVERIFY(importer.importData(file, root));
    QCOMPARE(dump(importer.importedGroup()), lines({
                                                 QStringLiteral("B \"New\" <https://new.example/>"),
                                                 QStringLiteral("F \"F\""),
                                                 QStringLiteral("  B \"Differs by a slash\" <https://known.example/%C3%A4%20b/>"),
                                                 QStringLiteral("B \"No URL\" <>"),
                                                 QStringLiteral("B \"No URL either\" <>"),
                                             }));
    VelHtmlBookmarkImporter::Report report = importer.report();
    QCOMPARE(report.bookmarks, 4);
    QCOMPARE(report.skippedDuplicates, 2);
    QCOMPARE(report.folders, 1);

    // Off: everything comes in.
    importer.setSkipDuplicates(false);
    // The same file again into a root that already holds the first import. With skipping off
    // neither the document nor the file itself is compared, so all six anchors come in.
    QVERIFY(importer.importData(file, root));
    report = importer.report();
    QCOMPARE(report.bookmarks, 6);
    QCOMPARE(report.skippedDuplicates, 0);
}

// An empty folder that took the toolbar mark is not left out with the
// empty folders: the later folder that asked for the mark never gets it.
void tst_VelHtmlBookmarkImporter::toolbarStaysWithoutDuplicates()
{
    const QByteArray file = page("<DT><H3 PERSONAL_TOOLBAR_FOLDER=\"true\">Bar</H3><DL><p></DL><p>"
                                 "<DT><H3 PERSONAL_TOOLBAR_FOLDER=\"true\">Old bar</H3>"
                                 "<DL><p><DT><A HREF=\"https://one.example/\">One</A></DL><p>"
                                 "<DT><H3>Empty</H3><DL><p></DL><p>");
    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    importer.setSkipDuplicates(true);
    QVERIFY2(importer.importData(file, rootOf(doc)), qPrintable(importer.errorString()));
    // Bar is empty but stays, since it holds the toolbar mark. The folder named Empty has no such
    // role and is left out.
    QCOMPARE(dump(importer.importedGroup()), lines({QStringLiteral("F \"Bar\" toolbar"), QStringLiteral("F \"Old bar\" personal_toolbar_folder=true"),
                                                    QStringLiteral("  B \"One\" <https://one.example/>")}));
    QCOMPARE(VelBookmarkGroup(rootOf(doc).findToolbar()).fullText(), QStringLiteral("Bar"));

    const QString before = doc.toString();
    // On the second run the Bar in the document holds the mark, so the Bar in the file cannot take
    // it and is just an empty folder. One is a duplicate, which empties Old bar as well. Nothing
    // is left to add, so not even an import folder may appear.
    QVERIFY2(importer.importData(file, rootOf(doc)), qPrintable(importer.errorString()));
    QCOMPARE(doc.toString(), before);
}

void tst_VelHtmlBookmarkImporter::reimportWithoutDuplicates_data()
{
    QTest::addColumn<VelHtmlBookmarkImporter::Placement>("placement");
    QTest::newRow("into a new folder") << VelHtmlBookmarkImporter::NewFolder;
    QTest::newRow("into the folder given") << VelHtmlBookmarkImporter::IntoFolder;
}

// Without duplicates, folders that would hold nothing are left out, so a second import of a file makes nothing.
void tst_VelHtmlBookmarkImporter::reimportWithoutDuplicates()
{
    QFETCH(VelHtmlBookmarkImporter::Placement, placement);
    // Covers an entry at the top, a folder within a folder and a folder that is empty from the
    // start. The first import makes F1 and F2 but not Empty, hence 2 folders in the report.
    const QByteArray file = page("<DT><H3>F1</H3><DL><p><DT><A HREF=\"https://one.example/\">One</A>"
                                 "<DT><H3>F2</H3><DL><p><DT><A HREF=\"https://two.example/\">Two</A></DL><p>"
                                 "<DT><H3>Empty</H3><DL><p></DL><p></DL><p>"
                                 "<DT><A HREF=\"https://three.example/\">Three</A>");
    QDomDocument doc = newDocument();
    const VelBookmarkGroup target = rootOf(doc).createNewFolder(QStringLiteral("Target"));
    VelHtmlBookmarkImporter importer;
    importer.setSkipDuplicates(true);
    QVERIFY2(importer.importData(file, target, placement), qPrintable(importer.errorString()));
    const QString made = lines({QStringLiteral("F \"F1\""), QStringLiteral("  B \"One\" <https://one.example/>"),
                                QStringLiteral("  F \"F2\""), QStringLiteral("    B \"Two\" <https://two.example/>"),
                                QStringLiteral("B \"Three\" <https://three.example/>")});
    QCOMPARE(dump(importer.importedGroup()), made);
    QCOMPARE(importer.report().folders, 2);

    const QString before = doc.toString();
    QVERIFY2(importer.importData(file, target, placement), qPrintable(importer.errorString()));
    QVERIFY(importer.report().complete);
    // The duplicates are One, Two and Three. With them gone F2 is empty, which in turn leaves F1
    // empty, so dropping folders has to work from the inside out.
    QCOMPARE(importer.report().skippedDuplicates, 3);
    QCOMPARE(importer.report().folders, 0);
    QCOMPARE(importer.report().bookmarks, 0);
    // Comparing the whole serialised document also catches leftovers that dump() might not show,
    // such as an added attribute.
    QCOMPARE(doc.toString(), before);
    // With nothing to put in it, the new folder is not made and there is no group to report. With
    // IntoFolder the target exists anyway and is reported even though it gained nothing.
    if (placement == VelHtmlBookmarkImporter::NewFolder)
        QVERIFY(importer.importedGroup().isNull());
    else
        QCOMPARE(importer.importedGroup().internalElement(), target.internalElement());
}

void tst_VelHtmlBookmarkImporter::intoManager()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));

    {
        // The block ends the manager's life before the file is opened again. By then the import
        // has to be on disk, since the second manager gets nothing but the path.
        VelBookmarkManager manager(path);
        VelHtmlBookmarkImporter importer;
        QVERIFY(importer.importFile(QStringLiteral(VEL_HTML_TESTDATA "/menu_toolbar_tags.html"), manager.root()));
        manager.emitChanged(manager.root());
        QCOMPARE(manager.toolbar().fullText(), QStringLiteral("Bookmarks Toolbar"));
    }
    VelBookmarkManager reloaded(path);
    QDomDocument direct = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY(importer.importFile(QStringLiteral(VEL_HTML_TESTDATA "/menu_toolbar_tags.html"), rootOf(direct)));
    // A direct import into a bare document is the reference, so the trip through the manager and
    // the file must neither lose nor alter an item.
    QCOMPARE(dump(reloaded.root()), dump(rootOf(direct)));

    // Nesting cut at the limit is what the manager still reads back.
    const int n = VelHtmlBookmarkImporter::MaxNestingDepth;
    // Has n folders inside one outer list, hence n + 1 closing tags. With as many folders as the
    // limit allows element levels, some must be cut.
    const QByteArray deep = "<DL>" + QByteArray("<DT><H3 ADD_DATE=\"1\">x</H3><DL>").repeated(n)
        + "<DT><A HREF=\"https://deep.example/\" ADD_DATE=\"1\" TAGS=\"t\">Deep</A>" + QByteArray("</DL>").repeated(n + 1);
    const QString deepPath = dir.filePath(QStringLiteral("deep.xml"));
    // The chain of first folders down to the bookmark; dump() would take
    // time with the square of the depth.
    const auto chain = [](const VelBookmarkGroup &root) {
        QStringList titles;
        VelBookmark item = root.first();
        while (item.isGroup()) {
            titles.append(item.fullText());
            item = item.toGroup().first();
        }
        titles.append(item.fullText());
        return titles;
    };
    QStringList imported;
    {
        VelBookmarkManager manager(deepPath);
        QVERIFY(importer.importData(deep, manager.root()));
        // Makes sure that the limit was really reached; otherwise the comparison below would prove
        // nothing about cut nesting.
        QVERIFY(importer.report().foldersBeyondDepth > 0);
        QVERIFY(manager.save());
        imported = chain(manager.root());
    }
    VelBookmarkManager deepReloaded(deepPath);
    QCOMPARE(chain(deepReloaded.root()), imported);
    // The deepest folder sits at level MaxNestingDepth - 4 with the root as level 1. Leaving out
    // the root makes one title fewer, and the bookmark at the end adds one again.
    QCOMPARE(imported.size(), VelHtmlBookmarkImporter::MaxNestingDepth - 4);
    QCOMPARE(imported.constLast(), QStringLiteral("Deep"));
}

void tst_VelHtmlBookmarkImporter::malformed_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    const QByteArray head = "<H1>H</H1>\n<DL><p>\n<DT><A HREF=\"https://one.example/\">One</A>\n";
    const QString one = QStringLiteral("F \"H\"\n  B \"One\" <https://one.example/>\n");

    // The position is where the broken tag begins, not where the data ends: DT with its brackets
    // fills columns 1 to 4, so the anchor starts at 5. In the next row two leading blanks move
    // this to 7.
    QTest::newRow("ends inside a tag") << QByteArray(head + "<DT><A HREF=\"https://two.example/\" ADD") << one << 4 << 5;
    QTest::newRow("ends inside a quoted value") << QByteArray(head + "  <DT><A HREF=\"https://two.exa") << one << 4 << 7;
    QTest::newRow("ends inside an end tag") << QByteArray(head + "</DL") << one << 4 << 1;
    // The entry inside the open comment must not be imported, although it is complete in itself.
    QTest::newRow("ends inside a comment") << QByteArray(head + "<!-- <DT><A HREF=x>X</A>") << one << 4 << 1;
    // The tag itself is whole and takes seven columns. The fault is the text without an end, which
    // starts at column 8.
    QTest::newRow("ends inside a title element") << QByteArray(head + "<TITLE>never closed") << one << 4 << 8;
    // Here the tag is complete, so the bookmark is kept with as much of its title as was read. The
    // stop is the end of the data: 37 characters stand on the line, which makes it column 38.
    QTest::newRow("ends inside a title") << QByteArray(head + "<DT><A HREF=\"https://two.example/\">Tw")
                                         << QStringLiteral("F \"H\"\n  B \"One\" <https://one.example/>\n  B \"Tw\" <https://two.example/>\n")
                                         << 4 << 38;
    QTest::newRow("lists left open") << QByteArray(head + "<DT><H3>F</H3>\n<DL><p>\n")
                                     << QStringLiteral("F \"H\"\n  B \"One\" <https://one.example/>\n  F \"F\"\n") << 6 << 1;
    QTest::newRow("binary after entries") << QByteArray(head + "<DT>\x89PNG\r\n\x1a\n" + QByteArray(8, '\0') + "<DT><A HREF=x>X</A>")
                                          << one << 6 << 1;
    QTest::newRow("CR line ends count") << QByteArray("<H1>H</H1>\r<DL>\r\n<DT><A HREF=\"https://one.example/\">One</A>\r<A")
                                        << one << 4 << 1;
    // The fourth byte is the first zero, hence column 4. No entry came before it, so the tree is
    // empty and no folder may be made, even though an anchor follows.
    QTest::newRow("binary from the start") << QByteArray(QByteArray::fromHex("1f8b080000000000000003") + "<DT><A HREF=x>X</A>")
                                           << QString() << 1 << 4;
    QTest::newRow("tag from the start") << QByteArray("<A HREF=\"x") << QString() << 1 << 1;
}

void tst_VelHtmlBookmarkImporter::malformed()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, tree);
    QFETCH(int, line);
    QFETCH(int, column);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY(!importer.importData(data, rootOf(doc)));
    // What came before the fault is kept; when nothing did, no folder is made.
    QCOMPARE(dump(rootOf(doc)), tree);
    QCOMPARE(importer.importedGroup().isNull(), tree.isEmpty());
    const VelHtmlBookmarkImporter::Report report = importer.report();
    QVERIFY(!report.complete);
    QCOMPARE(report.stopLine, line);
    QCOMPARE(report.stopColumn, column);
    // The message has to name the line, so that a user can find the place in the file.
    QVERIFY2(importer.errorString().contains(QString::number(line)), qPrintable(importer.errorString()));
}

void tst_VelHtmlBookmarkImporter::unreadable()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    const QString missing = dir.filePath(QStringLiteral("missing.html"));
    QVERIFY(!importer.importFile(missing, rootOf(doc)));
    // The message has to name the path, since a user choosing among several files cannot tell
    // otherwise which one failed.
    QVERIFY2(importer.errorString().contains(missing), qPrintable(importer.errorString()));
    QVERIFY(importer.importedGroup().isNull());
    QVERIFY(rootOf(doc).first().isNull());

    // A directory cannot be read as a file either.
    QVERIFY(!importer.importFile(dir.path(), rootOf(doc)));
    QVERIFY(rootOf(doc).first().isNull());
}

void tst_VelHtmlBookmarkImporter::hostile_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("bookmarks");

    // Large enough to expose bad growth: one call per level would mean 200000 nested stack frames,
    // and work that grows with the square of n would take some 40 billion steps.
    const int n = 200000;
    const QByteArray bookmark = "<DT><A HREF=\"https://deep.example/\">Deep</A>";

    QTest::newRow("deep folders") << QByteArray("<DL>" + QByteArray("<DT><H3>x</H3><DL>").repeated(n) + bookmark
                                                + QByteArray("</DL>").repeated(n + 1))
                                  << true << 1;
    // The lists left open make the import incomplete, yet the bookmark at the bottom must still be
    // kept.
    QTest::newRow("deep folders never closed") << QByteArray("<DL>" + QByteArray("<DT><H3>x</H3><DL><p>").repeated(n) + bookmark)
                                               << false << 1;
    // Lists without a folder title add no level to the tree, so this nesting must not use up the
    // depth limit.
    QTest::newRow("deep anonymous lists") << QByteArray(QByteArray("<DL>").repeated(n) + bookmark + QByteArray("</DL>").repeated(n))
                                          << true << 1;
    QTest::newRow("huge attribute") << QByteArray("<DL><DT><A HREF=\"https://x.example/\" ICON=\"data:image/png;base64,"
                                                  + QByteArray(16 * 1024 * 1024, 'A') + "\">X</A></DL>")
                                    << true << 1;
    // HREF comes after 200000 other attributes and must still be found, so the number of
    // attributes cannot be cut off early.
    QTest::newRow("many attributes") << QByteArray("<DL><DT><A " + QByteArray("a=b ").repeated(n) + "HREF=\"https://x.example/\">X</A></DL>")
                                     << true << 1;
    QTest::newRow("many closing tags") << QByteArray(QByteArray("</DL></A></H3></DD>").repeated(n) + "<DL>" + bookmark + "</DL>")
                                       << true << 1;
    QTest::newRow("many lone <") << QByteArray("<DL>" + bookmark + QByteArray("< <").repeated(n) + "</DL>") << true << 1;
    QTest::newRow("many comments") << QByteArray("<DL>" + QByteArray("<!---->").repeated(n) + bookmark + "</DL>") << true << 1;
    // Mixes a number too large for 32 bits, a known name without a semicolon and an unknown name,
    // so each way of ending a reference is run many times over.
    QTest::newRow("many references") << QByteArray("<DL><DT><A HREF=\"https://x.example/\">" + QByteArray("&#9999999999;&amp&bogus;").repeated(n)
                                                   + "</A></DL>")
                                     << true << 1;
    QTest::newRow("many separators") << QByteArray("<DL>" + QByteArray("<HR>").repeated(n) + "</DL>") << true << 0;
    // The end tag is cut short each time, so the first script never ends and swallows the rest.
    // The search for its end must not start over at every near match. The bookmark before it is
    // kept.
    QTest::newRow("many open raw texts") << QByteArray("<DL>" + bookmark + QByteArray("<script></scrip").repeated(n)) << false << 1;
    // A reference without digits is plain text, so this long value is still a URL and the entry
    // counts as the second bookmark.
    QTest::newRow("many unfinished references") << QByteArray("<DL>" + bookmark + "<DT><A HREF=\"" + QByteArray("&#x").repeated(n) + "\">T</A></DL>")
                                                << true << 2;
    // The name starts with the letter of the anchor tag but is a different tag. It must be skipped
    // as a whole, leaving one bookmark.
    QTest::newRow("long tag name") << QByteArray("<DL><" + QByteArray(n, 'A') + " x=y>" + bookmark + "</DL>") << true << 1;
}

void tst_VelHtmlBookmarkImporter::hostile()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, complete);
    QFETCH(int, bookmarks);

    QDomDocument doc = newDocument();
    VelHtmlBookmarkImporter importer;
    QCOMPARE(importer.importData(data, rootOf(doc)), complete);
    const VelHtmlBookmarkImporter::Report report = importer.report();
    QCOMPARE(report.bookmarks, bookmarks);
    // The limit holds for every row, since the saved document must stay readable whatever the
    // input was.
    QVERIFY(maxElementDepth(doc.documentElement()) <= VelHtmlBookmarkImporter::MaxNestingDepth);

    // Matches the closed and the unclosed folder rows by the start of their names. "deep anonymous
    // lists" makes no folders and must not match, so take care when renaming rows.
    if (QByteArray(QTest::currentDataTag()).startsWith("deep folders")) {
        // Folders stop at the limit and the bookmark lands in the deepest one.
        QCOMPARE(report.folders + report.foldersBeyondDepth, 200000);
        QVERIFY(report.foldersBeyondDepth > 0);
        VelBookmarkGroup folder = importer.importedGroup();
        int depth = 2; // the root and the new folder
        while (folder.first().isGroup()) {
            folder = folder.first().toGroup();
            ++depth;
        }
        // Four levels below the deepest folder are kept free for the bookmark and the elements
        // nested in it. The last check of this block shows that they are used up exactly: the
        // deepest element lies on the limit.
        QCOMPARE(depth, VelHtmlBookmarkImporter::MaxNestingDepth - 4);
        QCOMPARE(folder.first().fullText(), QStringLiteral("Deep"));
        QCOMPARE(maxElementDepth(doc.documentElement()), VelHtmlBookmarkImporter::MaxNestingDepth);
    }
}

void tst_VelHtmlBookmarkImporter::deepImportSavesSmall_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray bookmark = "<DT><A HREF=\"https://deep.example/\" ADD_DATE=\"1\">Deep</A>\n";
    // Every level with a bookmark; beyond the depth limit the bookmarks all
    // land in the deepest folder.
    QTest::newRow("folders never closed") << QByteArray("<DL><p>\n" + QByteArray("<DT><H3 ADD_DATE=\"1\">F</H3>\n<DL><p>\n" + bookmark).repeated(6000));
    // The same nesting without folder titles, where 6000 bookmarks share one folder and depth must
    // not add to the size at all.
    QTest::newRow("lists never closed") << QByteArray(QByteArray("<DL><p>\n" + bookmark).repeated(6000));
}

namespace {
// Elements with their attributes in name order and their text: the DOM
// hands out attributes in an order that differs from process to process.
QString canonical(const QDomNode &node)
{
    QString out;
    // Walks the children in document order, so a change in the order of items still shows up as a
    // difference. Node types other than elements and text are passed over. The recursion goes as
    // deep as the tree, which the importer's depth limit keeps bounded for these documents.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            const QDomNamedNodeMap attributes = child.attributes();
            QStringList pairs;
            for (int i = 0; i < attributes.count(); ++i) {
                const QDomAttr attribute = attributes.item(i).toAttr();
                pairs.append(attribute.name() + QLatin1Char('=') + attribute.value());
            }
            // Sorting takes the unstable attribute order out of the comparison, so that two
            // documents with equal content give equal strings.
            pairs.sort();
            // The end mark carries no name but is still needed: without it, a child element and a
            // following sibling would give the same string.
            out += QLatin1Char('<') + child.nodeName() + QLatin1Char(' ') + pairs.join(QLatin1Char(' ')) + QLatin1Char('>')
                + canonical(child) + QLatin1String("</>");
        } else if (child.isText()) {
            out += child.nodeValue();
        }
    }
    return out;
}
}

// A saved import stays within a few times the size of its input, however
// deep the input nests, and reads back as the same tree.
void tst_VelHtmlBookmarkImporter::deepImportSavesSmall()
{
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QString before;
    {
        VelBookmarkManager manager(path);
        VelHtmlBookmarkImporter importer;
        // The result is not checked because the lists in both rows stay open and the import
        // therefore reports itself as incomplete. The next line makes sure that bookmarks came in
        // all the same.
        importer.importData(data, manager.root());
        QVERIFY(importer.report().bookmarks > 0);
        QVERIFY(manager.save(false));
        // Taken from the live document, to be held against what a second manager reads from the
        // file.
        before = canonical(manager.internalDocument());
    }
    const qint64 saved = QFileInfo(path).size();
    // Guards against output that grows with depth times entries. The bookmarks beyond the limit
    // all sit in the deepest folder, so if each line were indented by its level, every one of them
    // would carry the full indentation. The message gives both sizes.
    QVERIFY2(saved < 16 * data.size(), qPrintable(QStringLiteral("%1 bytes saved from %2").arg(saved).arg(data.size())));
    VelBookmarkManager reloaded(path);
    QCOMPARE(canonical(reloaded.internalDocument()), before);
}

void tst_VelHtmlBookmarkImporter::depthCountsFromTarget()
{
    QDomDocument doc = newDocument();
    VelBookmarkGroup target = rootOf(doc);
    for (int i = 0; i < 100; ++i)
        target = target.createNewFolder(QStringLiteral("level"));
    const int n = VelHtmlBookmarkImporter::MaxNestingDepth;
    const QByteArray data = "<DL>" + QByteArray("<DT><H3 ADD_DATE=\"1\">x</H3><DL>").repeated(n)
        + "<DT><A HREF=\"https://deep.example/\" ADD_DATE=\"1\">Deep</A>" + QByteArray("</DL>").repeated(n + 1);

    VelHtmlBookmarkImporter importer;
    // IntoFolder adds no folder of its own, so the levels in use before the first imported folder
    // are exactly those 101.
    QVERIFY(importer.importData(data, target, VelHtmlBookmarkImporter::IntoFolder));
    // The saved document stays within the limit, so it can be read again.
    QCOMPARE(maxElementDepth(doc.documentElement()), VelHtmlBookmarkImporter::MaxNestingDepth);
    // MaxNestingDepth - 4 is the level of the deepest folder allowed, and 101 levels are taken
    // already. If depth were counted from the target and not from the root, this number would be
    // larger and the document would pass the limit.
    QCOMPARE(importer.report().folders, VelHtmlBookmarkImporter::MaxNestingDepth - 4 - 101);
    // The folders that did not fit are counted, not silently lost; together with those made they
    // add up to the n in the data.
    QCOMPARE(importer.report().foldersBeyondDepth, n - importer.report().folders);
}

// Builds a main() with a core application and no GUI, so the tests run without a display. The
// generated moc file has to be included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_VelHtmlBookmarkImporter)
#include "tst_velhtmlbookmarkimporter.moc"
