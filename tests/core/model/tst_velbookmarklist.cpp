/*
 * Checks how a list of bookmarks is written to QMimeData and read back. Writing yields two forms
 * side by side, a URL list and an XBEL fragment; reading prefers the fragment and turns to the
 * URLs when no fragment is present. The tests build lists from one shared source document by id,
 * pass them through a QMimeData object and inspect either the raw bytes or the decoded handles.
 * Decoded handles refer to DOM nodes, so several tests also look at which document owns them and
 * at what happens to the document passed in.
 */
#include "velbookmark.h"
#include "velbookmarkgroup.h"
#include "velurlmimedata.h"

#include "modeltestutil.h"

#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const QString xbelType = u"application/x-xbel"_s;

// The root declares an xmlns attribute and the items cover a bookmark with icon and description,
// an open folder with two children, and a separator. fragmentForm() relies on that root attribute
// to show that the fragment's own root carries none.
const char source[] = "<!DOCTYPE xbel><xbel xmlns:bookmark='ns'>"
                      "<bookmark id='a' href='https://a.example/p?q=1'><title>A title</title><desc>About A</desc>"
                      "<info><metadata owner='http://freedesktop.org'><bookmark:icon name='text-html'/></metadata></info></bookmark>"
                      "<folder id='f' folded='no'><title>Folder</title>"
                      "<bookmark id='f1' href='https://f1.example/'><title>One</title></bookmark>"
                      "<bookmark id='f2' href='https://f2.example/'><title>Two</title></bookmark></folder>"
                      "<separator id='s'/>"
                      "</xbel>";

VelBookmark::List listOf(const QDomDocument &doc, const QStringList &ids)
{
    VelBookmark::List list;
    // An empty id stands for a null bookmark, which lets a test place a null entry between real
    // ones without a second helper.
    for (const QString &id : ids)
        list.append(VelBookmark(id.isEmpty() ? QDomElement() : elementWithId(doc, id)));
    return list;
}

// The fragment on @p data, parsed back for inspection.
QDomDocument fragment(const QMimeData &data)
{
    // Content that fails to parse gives a warning and a null or partial document, so the caller's
    // next comparison fails instead of this helper.
    QDomDocument doc;
    if (!doc.setContent(data.data(xbelType)))
        qWarning("the fragment does not parse");
    return doc;
}
}

class tst_VelBookmarkList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void emptyList();
    void populateFolder();
    void populateKeepsOrderAndSkipsNull();
    void populateSingleItem();
    void fragmentForm();
    void canDecode();
    void mimeDataTypes();
    void roundTrip();
    void xbelWins();
    void xbelWithoutElement_data();
    void xbelWithoutElement();
    void xbelNonElementChildren();
    void urlsOnly();
    void neitherForm();
    void nullMimeData();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VelBookmarkList::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
}

void tst_VelBookmarkList::emptyList()
{
    const VelBookmark::List list;
    QVERIFY(list.isEmpty());
    QMimeData data;
    list.populateMimeData(&data);
    QVERIFY(data.urls().isEmpty());
    // Even an empty list leaves a well-formed fragment behind: a bare xbel root without children,
    // not an absent format.
    const QDomDocument doc = fragment(data);
    QCOMPARE(doc.documentElement().tagName(), u"xbel"_s);
    QVERIFY(!doc.documentElement().hasChildNodes());
}

void tst_VelBookmarkList::populateFolder()
{
    QDomDocument doc = parseXml(QString::fromLatin1(source));
    const QString before = serialized(doc);
    QMimeData data;
    listOf(doc, {u"f"_s}).populateMimeData(&data);

    // A folder has no address of its own, yet it still takes a place in the URL list as one empty
    // QUrl. Its children's addresses are not listed here; they travel inside the fragment.
    QCOMPARE(data.urls(), QList<QUrl>{QUrl()});
    const QDomDocument carried = fragment(data);
    const QDomElement root = carried.documentElement();
    QCOMPARE(root.childNodes().size(), 1);
    const QDomElement folder = root.firstChildElement();
    QCOMPARE(folder.tagName(), u"folder"_s);
    QCOMPARE(folder.attribute(u"folded"_s), u"no"_s);
    QCOMPARE(VelBookmark(folder).fullText(), u"Folder"_s);
    QCOMPARE(VelBookmarkGroup(folder).groupUrlList(),
             (QList<QUrl>{QUrl(u"https://f1.example/"_s), QUrl(u"https://f2.example/"_s)}));
    // The source is copied, not moved.
    QCOMPARE(serialized(doc), before);
}

void tst_VelBookmarkList::populateKeepsOrderAndSkipsNull()
{
    QDomDocument doc = parseXml(QString::fromLatin1(source));
    QMimeData data;
    listOf(doc, {u"s"_s, QString(), u"f1"_s, u"a"_s}).populateMimeData(&data);

    // The two forms treat a null entry differently. The URL list keeps one place per list entry,
    // so separator, null, f1 and a give four URLs with the first two empty, while the fragment
    // drops the null and holds three elements.
    QCOMPARE(data.urls(), (QList<QUrl>{QUrl(), QUrl(), QUrl(u"https://f1.example/"_s), QUrl(u"https://a.example/p?q=1"_s)}));
    const QDomDocument carried = fragment(data);
    QStringList ids;
    for (QDomElement e = carried.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ids.append(e.attribute(u"id"_s));
    QCOMPARE(ids, (QStringList{u"s"_s, u"f1"_s, u"a"_s}));
}

void tst_VelBookmarkList::populateSingleItem()
{
    QDomDocument doc = parseXml(QString::fromLatin1(source));
    const VelBookmark a(elementWithId(doc, u"a"_s));
    QMimeData single;
    a.populateMimeData(&single);
    QMimeData listed;
    listOf(doc, {u"a"_s}).populateMimeData(&listed);

    QCOMPARE(single.urls(), QList<QUrl>{a.url()});
    // Byte equality ties the single-item method to the list method: a bookmark on its own must
    // produce the same fragment as a list of one.
    QCOMPARE(single.data(xbelType), listed.data(xbelType));
    QCOMPARE(fragment(single).documentElement().childNodes().size(), 1);
}

void tst_VelBookmarkList::fragmentForm()
{
    QDomDocument doc = parseXml(QString::fromLatin1(source));
    QMimeData data;
    listOf(doc, {u"f"_s}).populateMimeData(&data);

    // URLs first, then the fragment.
    const QStringList formats = data.formats();
    QVERIFY2(formats.indexOf(u"text/uri-list"_s) >= 0, qPrintable(formats.join(u' ')));
    // The order of formats() follows the order in which the data was set, so this fixes that the
    // URLs are stored before the fragment.
    QVERIFY(formats.indexOf(u"text/uri-list"_s) < formats.indexOf(xbelType));

    const QString text = QString::fromUtf8(data.data(xbelType));
    QVERIFY2(!text.contains(u"<?xml"_s), qPrintable(text));
    QVERIFY2(text.startsWith(u"<!DOCTYPE xbel>\n<xbel>\n"_s), qPrintable(text));
    // Nesting is shown by one space per level: the folder below the root gets one space, the
    // bookmarks inside it two.
    QVERIFY2(text.contains(u"\n <folder"_s), qPrintable(text));
    QVERIFY2(text.contains(u"\n  <bookmark"_s), qPrintable(text));

    const QDomDocument carried = fragment(data);
    QCOMPARE(carried.doctype().name(), u"xbel"_s);
    QVERIFY(carried.doctype().publicId().isEmpty());
    QVERIFY(carried.doctype().systemId().isEmpty());
    QVERIFY(!carried.documentElement().hasAttributes());

    // Non-ASCII titles travel as UTF-8.
    VelBookmark(elementWithId(doc, u"a"_s)).setFullText(u"Grüße"_s);
    QMimeData utf8;
    listOf(doc, {u"a"_s}).populateMimeData(&utf8);
    // The literal is split before the last letter because a hex escape takes in as many hex digits
    // as follow, and "e" is one. Unsplit, \x9fe would be read as a single escape.
    QVERIFY(utf8.data(xbelType).contains("Gr\xc3\xbc\xc3\x9f" "e"));
}

void tst_VelBookmarkList::canDecode()
{
    QMimeData urls;
    urls.setUrls({QUrl(u"https://example.org/"_s)});
    QVERIFY(VelBookmark::List::canDecode(&urls));

    QMimeData xbel;
    xbel.setData(xbelType, "<xbel/>");
    QVERIFY(VelBookmark::List::canDecode(&xbel));

    QMimeData text;
    text.setText(u"https://example.org/"_s);
    // Plain text is refused even though it reads like an address; the decision depends on the
    // format offered, not on what the text says.
    QVERIFY(!VelBookmark::List::canDecode(&text));

    QMimeData empty;
    QVERIFY(!VelBookmark::List::canDecode(&empty));
    QVERIFY(!VelBookmark::List::canDecode(nullptr));
}

void tst_VelBookmarkList::mimeDataTypes()
{
    const QList<QString> types = VelBookmark::List::mimeDataTypes();
    QVERIFY(!types.isEmpty());
    QCOMPARE(types.constFirst(), xbelType);
    // The fragment type comes first and the URL types follow in the order the URL helper gives
    // them, which matches the preference used when decoding.
    QCOMPARE(types.mid(1), VelUrlMimeData::mimeDataTypes());
}

void tst_VelBookmarkList::roundTrip()
{
    QDomDocument doc = parseXml(QString::fromLatin1(source));
    // f2 is listed on its own and also lies inside f, so it is carried twice: once within the
    // folder's content and once as a separate item.
    const VelBookmark::List original = listOf(doc, {u"f"_s, u"a"_s, u"s"_s, u"f2"_s});
    QMimeData data;
    original.populateMimeData(&data);

    QDomDocument target;
    const VelBookmark::List decoded = VelBookmark::List::fromMimeData(&data, target);
    QCOMPARE(decoded.size(), original.size());
    for (int i = 0; i < original.size(); ++i) {
        const VelBookmark &o = original.at(i);
        const VelBookmark &d = decoded.at(i);
        // The handles must live in the document the caller passed in. That document has to be kept
        // for as long as its items are to be regarded as part of it.
        QVERIFY(d.internalElement().ownerDocument() == target);
        QCOMPARE(d.internalElement().tagName(), o.internalElement().tagName());
        QCOMPARE(d.fullText(), o.fullText());
        QCOMPARE(d.url(), o.url());
        QCOMPARE(d.icon(), o.icon());
        QCOMPARE(d.description(), o.description());
    }
    // A folder arrives with its whole content.
    QCOMPARE(decoded.constFirst().toGroup().groupUrlList(), original.constFirst().toGroup().groupUrlList());
    QCOMPARE(decoded.at(1).icon(), u"text-html"_s);
    QCOMPARE(decoded.at(1).description(), u"About A"_s);

    // Decoded items can be taken into a managed folder.
    QDomDocument managed = parseXml(u"<xbel/>"_s);
    VelBookmarkGroup root(managed.documentElement());
    for (const VelBookmark &item : decoded)
        root.addBookmark(item);
    QCOMPARE(VelBookmark(managed.documentElement().firstChildElement().firstChildElement(u"bookmark"_s)).fullText(), u"One"_s);
    // groupUrlList() covers the direct bookmarks of a group. Of the four added items, folder f
    // with its inner addresses and the separator contribute nothing, which leaves a and the
    // separately listed f2.
    QCOMPARE(root.groupUrlList(), (QList<QUrl>{QUrl(u"https://a.example/p?q=1"_s), QUrl(u"https://f2.example/"_s)}));
}

void tst_VelBookmarkList::xbelWins()
{
    QMimeData data;
    data.setUrls({QUrl(u"https://url.example/"_s), QUrl(u"https://url2.example/"_s)});
    data.setData(xbelType, "<!DOCTYPE xbel><xbel><bookmark href='https://xbel.example/'><title>X</title></bookmark></xbel>");

    // Whatever the document held before is replaced.
    QDomDocument doc = parseXml(u"<previous><content/></previous>"_s);
    const VelBookmark::List list = VelBookmark::List::fromMimeData(&data, doc);
    // Two URLs and one XBEL bookmark are offered, and exactly one item comes back. The forms are
    // alternatives and are not merged.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.constFirst().url(), QUrl(u"https://xbel.example/"_s));
    QCOMPARE(list.constFirst().fullText(), u"X"_s);
    QCOMPARE(doc.documentElement().tagName(), u"xbel"_s);
    QVERIFY(doc.elementsByTagName(u"previous"_s).isEmpty());
}

void tst_VelBookmarkList::xbelWithoutElement_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not xml") << QByteArray("not xml at all");
    QTest::newRow("only a comment") << QByteArray("<!-- nothing -->");
    QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>");
    QTest::newRow("broken element") << QByteArray("<xbel><bookmark");
}

void tst_VelBookmarkList::xbelWithoutElement()
{
    QFETCH(QByteArray, bytes);
    QMimeData data;
    data.setUrls({QUrl(u"https://url.example/"_s)});
    data.setData(xbelType, bytes);
    // canDecode() looks at the formats present and does not parse, so it accepts data that
    // fromMimeData() then turns into an empty list. Callers have to handle an empty result after a
    // positive answer.
    QVERIFY(VelBookmark::List::canDecode(&data));
    QDomDocument doc;
    const VelBookmark::List list = VelBookmark::List::fromMimeData(&data, doc);
    // The URLs are no fallback for a broken fragment.
    QVERIFY(list.isEmpty());
}

void tst_VelBookmarkList::xbelNonElementChildren()
{
    QMimeData data;
    data.setData(xbelType, "<xbel><!-- c --><bookmark href='https://a.example/'/>text<separator/></xbel>");
    QDomDocument doc;
    const VelBookmark::List list = VelBookmark::List::fromMimeData(&data, doc);
    // Each child node of the root takes a place in the list. Comment, bookmark, text and separator
    // give four entries, and the two nodes that are not elements become null handles, so callers
    // must check isNull().
    QCOMPARE(list.size(), 4);
    QVERIFY(list.at(0).isNull());
    QCOMPARE(list.at(1).url(), QUrl(u"https://a.example/"_s));
    QVERIFY(list.at(2).isNull());
    QVERIFY(list.at(3).isSeparator());
}

void tst_VelBookmarkList::urlsOnly()
{
    const QList<QUrl> urls{QUrl(u"https://example.org/%C3%A4?x=1"_s), QUrl::fromLocalFile(u"/tmp/some file.txt"_s)};
    QMimeData data;
    data.setUrls(urls);

    QDomDocument doc = parseXml(u"<untouched/>"_s);
    const QString before = serialized(doc);
    const VelBookmark::List list = VelBookmark::List::fromMimeData(&data, doc);
    // Unlike the XBEL path, which replaces the content of the document, decoding URLs leaves it as
    // it was. The new elements therefore do not hang in the caller's tree.
    QCOMPARE(serialized(doc), before);

    QCOMPARE(list.size(), 2);
    for (int i = 0; i < urls.size(); ++i) {
        const VelBookmark &b = list.at(i);
        QCOMPARE(b.internalElement().tagName(), u"bookmark"_s);
        QCOMPARE(b.url(), urls.at(i));
        // Lacking a title, a URL serves as its own title in display form, so %C3%A4 appears as ä.
        QCOMPARE(b.fullText(), urls.at(i).toDisplayString());
        const QDomElement icon = b.metaData(QLatin1String(sharedMetadataOwner), false).firstChildElement(u"bookmark:icon"_s);
        QVERIFY(!icon.isNull());
        QVERIFY(icon.hasAttribute(u"name"_s));
        // The icon element exists and has a name attribute, but its value is empty. A missing
        // element, a missing attribute and an empty value are three states, checked one by one.
        QVERIFY(icon.attribute(u"name"_s).isEmpty());
    }
    QCOMPARE(list.at(0).fullText(), u"https://example.org/ä?x=1"_s);

    // They stay sound after the call and move into a managed folder.
    QDomDocument managed = parseXml(u"<xbel><bookmark/></xbel>"_s);
    VelBookmarkGroup root(managed.documentElement());
    QVERIFY(root.moveBookmark(list.at(1), VelBookmark()));
    root.addBookmark(list.at(0));
    // Moving after a null bookmark puts the second URL in front, and adding puts the first at the
    // end. The bookmark that was there before has no href and shows up between them as an empty
    // URL.
    QCOMPARE(root.groupUrlList(), (QList<QUrl>{urls.at(1), QUrl(), urls.at(0)}));
}

void tst_VelBookmarkList::neitherForm()
{
    QMimeData data;
    data.setText(u"https://example.org/"_s);
    QDomDocument doc = parseXml(u"<untouched/>"_s);
    QVERIFY(VelBookmark::List::fromMimeData(&data, doc).isEmpty());
    QCOMPARE(doc.documentElement().tagName(), u"untouched"_s);
}

void tst_VelBookmarkList::nullMimeData()
{
    QDomDocument doc = parseXml(QString::fromLatin1(source));
    listOf(doc, {u"a"_s}).populateMimeData(nullptr);
    VelBookmark(elementWithId(doc, u"a"_s)).populateMimeData(nullptr);
    // A null data pointer is accepted in both directions: writing does nothing, reading gives an
    // empty list, and the document passed along keeps its root.
    QVERIFY(VelBookmark::List::fromMimeData(nullptr, doc).isEmpty());
    QCOMPARE(doc.documentElement().tagName(), u"xbel"_s);
}

QTEST_GUILESS_MAIN(tst_VelBookmarkList)
#include "tst_velbookmarklist.moc"
