#include "htmltestutils.h"
#include "velbookmarkmanager.h"
#include "velhtmlbookmarkexporter.h"
#include "velhtmlbookmarkimporter.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace HtmlTest;

class tst_VelHtmlBookmarkExporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void format();
    void escaping_data();
    void escaping();
    void roundTrip();
    void roundTripThroughFiles();
    void deepTree();
    void xbelDates_data();
    void xbelDates();
    void untitledLinks_data();
    void untitledLinks();
    void toolbarMark_data();
    void toolbarMark();
    void failures();

private:
    static void buildRichTree(VelBookmarkGroup root);
};

void tst_VelHtmlBookmarkExporter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// The rich tree after an export and an import: its untitled bookmark carries its URL as title.
static QString afterTrip(QString dump)
{
    return dump.replace(QLatin1String("B \"\" <javascript:void(0)>"), QLatin1String("B \"javascript:void(0)\" <javascript:void(0)>"));
}

static VelBookmark addRawBookmark(VelBookmarkGroup folder, const QString &title, const QString &href)
{
    VelBookmark bookmark = folder.addBookmark(title, QUrl(), QString());
    bookmark.internalElement().setAttribute(QStringLiteral("href"), href);
    return bookmark;
}

// Every kind of item and text the file carries.
void tst_VelHtmlBookmarkExporter::buildRichTree(VelBookmarkGroup root)
{
    VelBookmarkGroup bar = root.createNewFolder(QStringLiteral("Toolbar"));
    bar.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    bar.setMetaDataItem(QStringLiteral("time_added"), QStringLiteral("1700000000"));
    bar.setDescription(QStringLiteral("Shown\non the bar"));

    VelBookmark search = addRawBookmark(bar, QStringLiteral("Search & find"), QStringLiteral("https://search.example/?q=%s&lang=de"));
    search.setMetaDataItem(QStringLiteral("time_added"), QStringLiteral("1700000100"));
    search.setMetaDataItem(QStringLiteral("time_visited"), QStringLiteral("4294967295"));
    search.setMetaDataItem(QStringLiteral("tags"), QStringLiteral("web, \"quoted\" <tag>"));
    search.setMetaDataItem(QStringLiteral("keyword"), QStringLiteral("s"));
    bar.createNewSeparator();

    VelBookmarkGroup spaced = bar.createNewFolder(QStringLiteral("  spaced  title "));
    VelBookmark markup = addRawBookmark(spaced, QStringLiteral("<b>\"quoted\" 'single'</b>"), QStringLiteral("https://x.example/a?b=1&c=2"));
    markup.setDescription(QStringLiteral("line1\nline2\n\ttabbed  "));

    root.createNewFolder(QStringLiteral("Empty"));
    addRawBookmark(root, QString(), QStringLiteral("javascript:void(0)"));
    addRawBookmark(root, QStringLiteral("日本語 😀 é"), QStringLiteral("https://例え.jp/パス"));
    addRawBookmark(root, QStringLiteral("Wrapped\ntitle"), QStringLiteral("https://wrapped.example/"));
    root.createNewSeparator();
}

void tst_VelHtmlBookmarkExporter::format()
{
    QDomDocument doc = newDocument();
    VelBookmarkGroup root = rootOf(doc);
    VelBookmarkGroup folder = root.createNewFolder(QStringLiteral("F"));
    folder.setMetaDataItem(QStringLiteral("time_added"), QStringLiteral("10"));
    VelBookmark bookmark = folder.addBookmark(QStringLiteral("B"), QUrl(QStringLiteral("https://b.example/")), QStringLiteral("www"));
    bookmark.setMetaDataItem(QStringLiteral("time_added"), QStringLiteral("20"));
    bookmark.setMetaDataItem(QStringLiteral("time_visited"), QStringLiteral("30"));
    bookmark.setMetaDataItem(QStringLiteral("tags"), QStringLiteral("t"));
    bookmark.setMetaDataItem(QStringLiteral("keyword"), QStringLiteral("k"));
    bookmark.setMetaDataItem(QStringLiteral("visit_count"), QStringLiteral("3"));
    bookmark.setDescription(QStringLiteral("D"));
    root.createNewSeparator();

    VelHtmlBookmarkExporter exporter;
    const QByteArray expected =
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
        "<!-- This is an automatically generated file.\n"
        "     It will be read and overwritten.\n"
        "     DO NOT EDIT! -->\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
        "<TITLE>Bookmarks</TITLE>\n"
        "<H1>Bookmarks</H1>\n"
        "\n"
        "<DL><p>\n"
        "    <DT><H3 ADD_DATE=\"10\">F</H3>\n"
        "    <DL><p>\n"
        "        <DT><A HREF=\"https://b.example/\" ADD_DATE=\"20\" LAST_VISIT=\"30\" TAGS=\"t\" SHORTCUTURL=\"k\">B</A>\n"
        "        <DD>D\n"
        "    </DL><p>\n"
        "    <HR>\n"
        "</DL><p>\n";
    QCOMPARE(exporter.exportData(root), expected);
    QVERIFY(exporter.errorString().isEmpty());
    QCOMPARE(exporter.report().folders, 1);
    QCOMPARE(exporter.report().bookmarks, 1);
    QCOMPARE(exporter.report().separators, 1);

    // A folder of its own: its title is the heading, its items the entries.
    const QByteArray own = exporter.exportData(folder);
    QVERIFY(own.contains("<H1>F</H1>\n\n<DL><p>\n    <DT><A HREF=\"https://b.example/\""));
    QCOMPARE(exporter.report().folders, 0);
    QCOMPARE(exporter.report().bookmarks, 1);
    QCOMPARE(exporter.report().separators, 0);
}

void tst_VelHtmlBookmarkExporter::escaping_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("readsBack");

    QTest::newRow("ampersand") << QStringLiteral("a & b") << QByteArray("a &amp; b") << true;
    QTest::newRow("angle brackets") << QStringLiteral("<i>x</i>") << QByteArray("&lt;i&gt;x&lt;/i&gt;") << true;
    QTest::newRow("quotes") << QStringLiteral("\"q\" 'x'") << QByteArray("&quot;q&quot; &#39;x&#39;") << true;
    QTest::newRow("reference text") << QStringLiteral("&amp; &#10;") << QByteArray("&amp;amp; &amp;#10;") << true;
    QTest::newRow("line feed") << QStringLiteral("l1\nl2") << QByteArray("l1&#10;l2") << true;
    QTest::newRow("CR LF and tab") << QStringLiteral("a\r\n\tb") << QByteArray("a&#13;&#10;&#9;b") << true;
    QTest::newRow("surrounding spaces") << QStringLiteral("  pad ") << QByteArray("&#32;&#32;pad&#32;") << true;
    QTest::newRow("inner spaces") << QStringLiteral("A  B") << QByteArray("A  B") << true;
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("ä😀") << QByteArray("\xc3\xa4\xf0\x9f\x98\x80") << true;
    QTest::newRow("control character") << QStringLiteral("x\x01y") << QByteArray("x&#1;y") << false;
}

void tst_VelHtmlBookmarkExporter::escaping()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, written);
    QFETCH(bool, readsBack);

    QDomDocument doc = newDocument();
    VelBookmark bookmark = addRawBookmark(rootOf(doc), title, QStringLiteral("https://x.example/?a=\"1\"&b=<2>"));
    bookmark.setMetaDataItem(QStringLiteral("tags"), title);
    bookmark.setDescription(title);
    rootOf(doc).createNewFolder(title);

    VelHtmlBookmarkExporter exporter;
    const QByteArray data = exporter.exportData(rootOf(doc));
    QVERIFY2(data.contains("<A HREF=\"https://x.example/?a=&quot;1&quot;&amp;b=&lt;2&gt;\""), data.constData());
    QVERIFY2(data.contains("\">" + written + "</A>\n"), data.constData());
    QVERIFY2(data.contains("<DD>" + written + "\n"), data.constData());
    QVERIFY2(data.contains("<H3>" + written + "</H3>\n"), data.constData());
    // Attribute values keep their spaces without references.
    QVERIFY2(data.contains("TAGS=\"" + QByteArray(written).replace("&#32;", " ") + "\""), data.constData());

    QDomDocument again = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY(importer.importData(data, rootOf(again), VelHtmlBookmarkImporter::IntoFolder));
    if (readsBack)
        QCOMPARE(dump(rootOf(again)), dump(rootOf(doc)));
    else
        QCOMPARE(rootOf(again).first().fullText(), QString(title).replace(QChar(1), QChar(QChar::ReplacementCharacter)));
}

void tst_VelHtmlBookmarkExporter::roundTrip()
{
    QDomDocument doc = newDocument();
    buildRichTree(rootOf(doc));

    VelHtmlBookmarkExporter exporter;
    const QByteArray data = exporter.exportData(rootOf(doc));
    QCOMPARE(exporter.report().folders, 3);
    QCOMPARE(exporter.report().bookmarks, 5);
    QCOMPARE(exporter.report().separators, 2);

    // The whole tree, into an empty document: equal, toolbar folder included.
    QDomDocument again = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY2(importer.importData(data, rootOf(again), VelHtmlBookmarkImporter::IntoFolder), qPrintable(importer.errorString()));
    // The untitled bookmark comes back named after its URL, as browsers show it.
    QCOMPARE(dump(rootOf(again)), afterTrip(dump(rootOf(doc))));
    QCOMPARE(importer.report().folders, 3);
    QCOMPARE(importer.report().bookmarks, 5);
    QCOMPARE(importer.report().separators, 2);

    // One folder, into a document that has its own toolbar: a new folder named
    // after it, and the mark kept privately, so a second trip writes it again.
    const VelBookmarkGroup bar = rootOf(doc).first().toGroup();
    QDomDocument other = newDocument();
    VelBookmarkGroup mine = rootOf(other).createNewFolder(QStringLiteral("Mine"));
    mine.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    VelHtmlBookmarkImporter intoOther;
    QVERIFY(intoOther.importData(data, rootOf(other)));
    const VelBookmarkGroup firstImport = intoOther.importedGroup();
    QCOMPARE(rootOf(other).findToolbar(), mine.internalElement());
    QVERIFY(intoOther.importData(exporter.exportData(bar), rootOf(other)));
    QCOMPARE(intoOther.importedGroup().fullText(), bar.fullText());
    QCOMPARE(dump(intoOther.importedGroup()), dump(bar));

    const QByteArray secondTrip = exporter.exportData(firstImport);
    QCOMPARE(secondTrip.count("PERSONAL_TOOLBAR_FOLDER=\"true\">Toolbar</H3>"), 1);
    QDomDocument third = newDocument();
    QVERIFY(importer.importData(secondTrip, rootOf(third), VelHtmlBookmarkImporter::IntoFolder));
    QCOMPARE(dump(rootOf(third)), afterTrip(dump(rootOf(doc))));
}

void tst_VelHtmlBookmarkExporter::roundTripThroughFiles()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString html = dir.filePath(QStringLiteral("bookmarks.html"));

    VelBookmarkManager source(dir.filePath(QStringLiteral("source.xml")));
    buildRichTree(source.root());
    source.emitChanged();
    VelHtmlBookmarkExporter exporter;
    QVERIFY2(exporter.exportFile(source.root(), html), qPrintable(exporter.errorString()));
    // Overwriting works too.
    QVERIFY2(exporter.exportFile(source.root(), html), qPrintable(exporter.errorString()));

    const QString targetPath = dir.filePath(QStringLiteral("target.xml"));
    {
        VelBookmarkManager target(targetPath);
        VelHtmlBookmarkImporter importer;
        QVERIFY2(importer.importFile(html, target.root(), VelHtmlBookmarkImporter::IntoFolder), qPrintable(importer.errorString()));
        target.emitChanged();
    }
    VelBookmarkManager reloadedSource(dir.filePath(QStringLiteral("source.xml")));
    VelBookmarkManager reloadedTarget(targetPath);
    QCOMPARE(dump(reloadedTarget.root()), afterTrip(dump(reloadedSource.root())));
    QCOMPARE(reloadedTarget.toolbar().fullText(), QStringLiteral("Toolbar"));
}

void tst_VelHtmlBookmarkExporter::deepTree()
{
    QDomDocument doc = newDocument();
    VelBookmarkGroup folder = rootOf(doc);
    for (int i = 0; i < 400; ++i) {
        folder = folder.createNewFolder(QString::number(i));
        folder.addBookmark(QStringLiteral("b"), QUrl(QStringLiteral("https://b.example/")), QString());
    }

    VelHtmlBookmarkExporter exporter;
    const QByteArray data = exporter.exportData(rootOf(doc));
    QCOMPARE(exporter.report().folders, 400);
    // Indentation stops growing, so the file grows with the number of items only.
    int widest = 0;
    for (const QByteArray &line : data.split('\n')) {
        int spaces = 0;
        while (spaces < line.size() && line.at(spaces) == ' ')
            ++spaces;
        widest = qMax(widest, spaces);
    }
    QCOMPARE(widest, 4 * 32);

    QDomDocument again = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY(importer.importData(data, rootOf(again), VelHtmlBookmarkImporter::IntoFolder));
    QCOMPARE(dump(rootOf(again)), dump(rootOf(doc)));
}

void tst_VelHtmlBookmarkExporter::xbelDates_data()
{
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("visited");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QString>("privateAdded");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("attributes of another XBEL program")
        << "2019-06-18T22:08:22Z" << "2019-06-19T08:00:00Z" << "2020-01-01T00:00:00Z" << ""
        << QByteArray(" ADD_DATE=\"1560895702\" LAST_VISIT=\"1560931200\" LAST_MODIFIED=\"1577836800\">");
    QTest::newRow("with milliseconds and an offset") << "2019-06-18T22:08:22.250Z" << "2019-06-19T10:00:00+02:00" << "" << ""
                                                     << QByteArray(" ADD_DATE=\"1560895702\" LAST_VISIT=\"1560931200\">");
    QTest::newRow("without a zone, read as UTC") << "2019-06-18T22:08:22" << "" << "" << ""
                                                 << QByteArray(" ADD_DATE=\"1560895702\">");
    QTest::newRow("the private item wins") << "2019-06-18T22:08:22Z" << "" << "" << "1700000000"
                                           << QByteArray(" ADD_DATE=\"1700000000\">");
    QTest::newRow("not a date") << "yesterday" << "" << "" << "" << QByteArray(">");
}

// Dates that only the XBEL attributes hold are written too.
void tst_VelHtmlBookmarkExporter::xbelDates()
{
    QFETCH(QString, added);
    QFETCH(QString, visited);
    QFETCH(QString, modified);
    QFETCH(QString, privateAdded);
    QFETCH(QByteArray, written);

    QDomDocument doc = newDocument();
    VelBookmarkGroup folder = rootOf(doc).createNewFolder(QStringLiteral("F"));
    VelBookmark bookmark = addRawBookmark(folder, QStringLiteral("B"), QStringLiteral("https://b.example/"));
    for (VelBookmark item : {VelBookmark(folder), bookmark}) {
        QDomElement e = item.internalElement();
        e.setAttribute(QStringLiteral("added"), added);
        if (!visited.isEmpty())
            e.setAttribute(QStringLiteral("visited"), visited);
        if (!modified.isEmpty())
            e.setAttribute(QStringLiteral("modified"), modified);
        if (!privateAdded.isEmpty())
            item.setMetaDataItem(QStringLiteral("time_added"), privateAdded);
    }
    VelHtmlBookmarkExporter exporter;
    const QByteArray data = exporter.exportData(rootOf(doc));
    QVERIFY2(data.contains("<H3" + written + "F</H3>"), data.constData());
    QVERIFY2(data.contains("<A HREF=\"https://b.example/\"" + written + "B</A>"), data.constData());

    // And read back into the private items.
    QDomDocument again = newDocument();
    VelHtmlBookmarkImporter importer;
    QVERIFY(importer.importData(data, rootOf(again), VelHtmlBookmarkImporter::IntoFolder));
    const QByteArray addDate = written.contains("ADD_DATE") ? written.mid(11, written.indexOf('"', 11) - 11) : QByteArray();
    QCOMPARE(rootOf(again).first().toGroup().first().metaDataItem(QStringLiteral("time_added")), QString::fromLatin1(addDate));
}

void tst_VelHtmlBookmarkExporter::untitledLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("local file") << "file:///home/user/Documents/report%20final.ps" << QByteArray("report final.ps");
    QTest::newRow("local folder") << "file:///home/user/Music/" << QByteArray("file:///home/user/Music/");
    QTest::newRow("web page") << "https://example.org/a%20b?q=%C3%A4" << QByteArray("https://example.org/a b?q=\xc3\xa4");
    QTest::newRow("no URL") << "" << QByteArray();
}

// Browsers show an empty link as a blank entry: untitled bookmarks get their URL's display form.
void tst_VelHtmlBookmarkExporter::untitledLinks()
{
    QFETCH(QString, href);
    QFETCH(QByteArray, text);

    QDomDocument doc = newDocument();
    addRawBookmark(rootOf(doc), QString(), href);
    VelHtmlBookmarkExporter exporter;
    const QByteArray data = exporter.exportData(rootOf(doc));
    QVERIFY2(data.contains("\">" + text + "</A>\n"), data.constData());
}

void tst_VelHtmlBookmarkExporter::toolbarMark_data()
{
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QStringList>("marked");

    // The tree: root { Bar(toolbar) { Inner(private) }, Other { First(private), Second(private) } }
    QTest::newRow("whole tree: the toolbar folder only") << QString() << QStringList{QStringLiteral("Bar")};
    QTest::newRow("toolbar outside: the first private mark") << QStringLiteral("/1")
                                                             << QStringList{QStringLiteral("First")};
    QTest::newRow("the toolbar itself exported: its private mark") << QStringLiteral("/0")
                                                                   << QStringList{QStringLiteral("Inner")};
}

void tst_VelHtmlBookmarkExporter::toolbarMark()
{
    QFETCH(QString, exported);
    QFETCH(QStringList, marked);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkManager manager(dir.filePath(QStringLiteral("bookmarks.xml")));
    VelBookmarkGroup root = manager.root();
    VelBookmarkGroup bar = root.createNewFolder(QStringLiteral("Bar"));
    bar.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    bar.createNewFolder(QStringLiteral("Inner")).setMetaDataItem(QStringLiteral("personal_toolbar_folder"), QStringLiteral("true"));
    VelBookmarkGroup other = root.createNewFolder(QStringLiteral("Other"));
    other.createNewFolder(QStringLiteral("First")).setMetaDataItem(QStringLiteral("personal_toolbar_folder"), QStringLiteral("true"));
    other.createNewFolder(QStringLiteral("Second")).setMetaDataItem(QStringLiteral("personal_toolbar_folder"), QStringLiteral("true"));

    VelHtmlBookmarkExporter exporter;
    const QByteArray data = exporter.exportData(manager.findByAddress(exported).toGroup());
    QStringList found;
    for (qsizetype at = data.indexOf("PERSONAL_TOOLBAR_FOLDER=\"true\">"); at >= 0;
         at = data.indexOf("PERSONAL_TOOLBAR_FOLDER=\"true\">", at + 1)) {
        const qsizetype start = data.indexOf('>', at) + 1;
        found << QString::fromUtf8(data.mid(start, data.indexOf('<', start) - start));
    }
    QCOMPARE(found, marked);
}

void tst_VelHtmlBookmarkExporter::failures()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QDomDocument doc = newDocument();
    rootOf(doc).createNewSeparator();
    VelHtmlBookmarkExporter exporter;

    QVERIFY(exporter.exportData(VelBookmarkGroup()).isEmpty());
    QVERIFY(!exporter.errorString().isEmpty());
    QVERIFY(!exporter.exportFile(VelBookmarkGroup(), dir.filePath(QStringLiteral("null.html"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("null.html"))));

    const QString blocker = dir.filePath(QStringLiteral("afile"));
    QVERIFY(writeFile(blocker, "x"));
    const QString below = blocker + QStringLiteral("/bookmarks.html");
    QVERIFY(!exporter.exportFile(rootOf(doc), below));
    QVERIFY2(exporter.errorString().contains(below), qPrintable(exporter.errorString()));

    // A success clears the message.
    QVERIFY(exporter.exportFile(rootOf(doc), dir.filePath(QStringLiteral("ok.html"))));
    QVERIFY(exporter.errorString().isEmpty());
    QVERIFY(readFile(dir.filePath(QStringLiteral("ok.html"))).contains("<HR>"));
}

QTEST_GUILESS_MAIN(tst_VelHtmlBookmarkExporter)
#include "tst_velhtmlbookmarkexporter.moc"
