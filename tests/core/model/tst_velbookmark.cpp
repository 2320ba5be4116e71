/*
 * Exercises VelBookmark as a handle on a QDomElement that lives in a shared document. A test
 * typically parses a small inline document, acts through a handle, then checks the outcome through
 * the same handle, through a fresh one or straight in the DOM. Where a read or a refused write
 * must leave no trace, the serialized document is compared before and after. Slots ending in _data
 * fill a table, and QtTest runs the slot of the same name once per row. Each slot builds its own
 * documents, so what the slots share is process-wide: the standard path test mode and the
 * installed translators.
 */
#include "velbookmark.h"
#include "velbookmarkgroup.h"

#include "modeltestutil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The owner strings are taken from constants in the included headers, so fixtures and expectations
// follow a change there instead of repeating the literals.
const QString shared = QLatin1String(sharedMetadataOwner);
const QString mimeOwner = QLatin1String(mimeNamespaceUri);
const QString privateOwner = QLatin1String(privateMetadataOwner);

// Answers only the separator text in its own context and disambiguation.
class SeparatorTranslator : public QTranslator
{
public:
    // The base class reports itself empty while no translation file is loaded, and
    // installTranslator() returns false for an empty translator, which the test checks.
    bool isEmpty() const override { return false; }
    // A null string means "no answer here": Qt then asks the next translator and at last falls
    // back to the source text, so other texts stay untouched.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int) const override
    {
        // qstrcmp() accepts null pointers, and disambiguation is null for texts translated without
        // one; plain strcmp() would be undefined there.
        if (qstrcmp(context, "VelBookmark") == 0 && qstrcmp(sourceText, "--- separator ---") == 0
            && qstrcmp(disambiguation, "Bookmark separator") == 0)
            return u"--- Trennlinie ---"_s;
        return QString();
    }
};

// The items are inserted as raw XML without escaping, so callers pass whole elements. An empty
// string gives a block that has the owner but no items.
QString privateBlock(const QString &items)
{
    return u"<info><metadata owner=\""_s + privateOwner + u"\">"_s + items + u"</metadata></info>"_s;
}
}

// QtTest runs these slots in the order of declaration, with initTestCase() once at the start and
// init() before each test function, and again before each row of a table.
class tst_VelBookmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void nullHandleReadsEmpty();
    void nullHandleIgnoresWrites();
    void kinds_data();
    void kinds();
    void parentAndRoot();
    void copiesShareTheElement();
    void equality();

    void fullText_data();
    void fullText();
    void setFullText();
    void setFullTextKeepsNonTextFirstChild();
    void textIsShortened();
    void separatorText();
    void separatorTextIsTranslated();
    void description();

    void url();
    void setUrl();

    void icon_data();
    void icon();
    void iconFromMimeDatabase();
    void iconNeverChangesTheDocument();
    void setIcon();
    void setEmptyIconFallsBack();

    void mimeType();

    void showInToolbar_data();
    void showInToolbar();
    void setShowInToolbar();

    void metaDataWithoutInfo();
    void metaDataAdoptsOwnerlessBlock();
    void metaDataAdoptsLastOwnerlessBlock();
    void metaDataUsesFirstBlockOfOwner();
    void sharedAndMimeLookupsNeverAdopt();
    void setMetaDataItemModes_data();
    void setMetaDataItemModes();
    void setMetaDataItemKeepsNonTextFirstChild();
    void emptyKeyTouchesNothing();
    void keysThatAreNoElementNames_data();
    void keysThatAreNoElementNames();
    void metaDataItemKeepsLineFeeds();
    void updateAccessMetadata();
    void updateAccessMetadataRepairsCount_data();
    void updateAccessMetadataRepairsCount();
    void visits_data();
    void visits();
    void keywordAndTags_data();
    void keywordAndTags();
    void ancestors_data();
    void ancestors();

private:
    // Replaced by init() for each run, which removes the previous directory; the last one goes
    // when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VelBookmark::initTestCase()
{
    // Test mode is process-wide and moves Qt's writable standard locations away from the user's
    // own, so it has to be on before the first test asks for a path.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmark::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes QtTest leave out the test function about to run and go on to the next
    // one.
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
}

// A default handle wraps no element. Reads through it have to answer with empty values instead of
// failing, because callers get such handles from parentGroup() at the root and from
// commonAncestor() across trees.
void tst_VelBookmark::nullHandleReadsEmpty()
{
    const VelBookmark null;
    QVERIFY(null.isNull());
    QVERIFY(!null.isGroup());
    QVERIFY(!null.isSeparator());
    QVERIFY(!null.hasParent());
    QVERIFY(null.fullText().isEmpty());
    QVERIFY(null.text().isEmpty());
    QVERIFY(null.description().isEmpty());
    QVERIFY(null.mimeType().isEmpty());
    QVERIFY(null.url().isEmpty());
    QVERIFY(!null.showInToolbar());
    QVERIFY(null.parentGroup().isNull());
    QVERIFY(null.toGroup().isNull());
    QVERIFY(null.internalElement().isNull());
    // True is the form that lets a lookup write to the document, as
    // metaDataAdoptsLastOwnerlessBlock() shows. With no element to write to, it still has to give
    // a null node.
    QVERIFY(null.metaData(privateOwner, true).isNull());
    QVERIFY(null.metaDataItem(u"visit_count"_s).isEmpty());
    // The last fallback of icon() still asks the MIME database about the empty URL.
    QCOMPARE(null.icon(), QMimeDatabase().mimeTypeForUrl(QUrl()).iconName());
    // A handle built from a null element equals a default one, so code may compare with either to
    // ask for "no item".
    QVERIFY(null == VelBookmark());
    QVERIFY(null == VelBookmark(QDomElement()));
}

// The setters run one after another before anything is checked. The handle must still be null
// afterwards, which shows that no setter called here created an element for it.
void tst_VelBookmark::nullHandleIgnoresWrites()
{
    VelBookmark null;
    null.setFullText(u"title"_s);
    null.setUrl(QUrl(u"https://example.org/"_s));
    null.setIcon(u"folder"_s);
    null.setDescription(u"desc"_s);
    null.setMimeType(u"text/html"_s);
    null.setShowInToolbar(true);
    null.setMetaDataItem(u"key"_s, u"value"_s);
    null.updateAccessMetadata();
    QVERIFY(null.isNull());
    QVERIFY(null.fullText().isEmpty());
    QVERIFY(null.description().isEmpty());
    QVERIFY(null.url().isEmpty());
    QVERIFY(!null.showInToolbar());
    QVERIFY(null.metaDataItem(u"key"_s).isEmpty());
}

// The kind follows from the exact tag name. XML names are case-sensitive, so "Folder" is an
// ordinary item, while the root tag "xbel" counts as a group. An unknown tag such as "title" is
// neither kind but still a non-null item.
void tst_VelBookmark::kinds_data()
{
    QTest::addColumn<QString>("tagName");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("separator");

    QTest::newRow("folder") << u"folder"_s << true << false;
    QTest::newRow("root") << u"xbel"_s << true << false;
    QTest::newRow("separator") << u"separator"_s << false << true;
    QTest::newRow("bookmark") << u"bookmark"_s << false << false;
    QTest::newRow("other case") << u"Folder"_s << false << false;
    QTest::newRow("other case separator") << u"Separator"_s << false << false;
    QTest::newRow("unknown") << u"title"_s << false << false;
}

void tst_VelBookmark::kinds()
{
    QFETCH(QString, tagName);
    QFETCH(bool, group);
    QFETCH(bool, separator);

    QDomDocument doc;
    // The element is created but not inserted anywhere, so the kind has to come from the tag
    // alone, without help from a parent.
    const VelBookmark item(doc.createElement(tagName));
    QVERIFY(!item.isNull());
    QCOMPARE(item.isGroup(), group);
    QCOMPARE(item.isSeparator(), separator);
}

void tst_VelBookmark::parentAndRoot()
{
    QDomDocument doc = parseXml(u"<xbel><folder id='f'><bookmark id='b'/></folder></xbel>"_s);
    const VelBookmark root(doc.documentElement());
    const VelBookmark folder(elementWithId(doc, u"f"_s));
    const VelBookmark bookmark(elementWithId(doc, u"b"_s));

    // In the DOM the root element does have a parent, the document node. It is not an element and
    // must not be reported as a group, or a walk upwards would run one step too far.
    QVERIFY(!root.hasParent());
    QVERIFY(root.parentGroup().isNull());
    QVERIFY(folder.hasParent());
    QVERIFY(folder.parentGroup() == root);
    QVERIFY(bookmark.parentGroup() == folder);
    // toGroup() does not check the kind: for this plain bookmark it gives a handle on the same
    // element, not a null one. Callers that need a real group have to ask isGroup().
    QVERIFY(bookmark.toGroup() == bookmark);

    // An element that was created but not inserted has no parent node at all, the other way to end
    // up without a parent group.
    const VelBookmark detached(doc.createElement(u"bookmark"_s));
    QVERIFY(!detached.hasParent());
    QVERIFY(detached.parentGroup().isNull());
}

// A copy is a second handle on the same element. A write through it must show through the first
// handle and through one looked up afresh, so copying a handle does not protect an item from
// changes.
void tst_VelBookmark::copiesShareTheElement()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark id='a'/><bookmark id='b'/></xbel>"_s);
    VelBookmark a(elementWithId(doc, u"a"_s));
    VelBookmark copy = a;
    copy.setFullText(u"shared"_s);
    QCOMPARE(a.fullText(), u"shared"_s);
    QCOMPARE(VelBookmark(elementWithId(doc, u"a"_s)).fullText(), u"shared"_s);

    // Assigning another element moves this handle alone.
    copy = VelBookmark(elementWithId(doc, u"b"_s));
    copy.setFullText(u"other"_s);
    QCOMPARE(a.fullText(), u"shared"_s);
    QCOMPARE(copy.fullText(), u"other"_s);
}

// Both bookmarks have the same address and title but stand in different places. They must differ,
// because equality means the same element and not the same content.
void tst_VelBookmark::equality()
{
    QDomDocument doc = parseXml(u"<xbel>"
                                "<bookmark id='a' href='https://example.org/'><title>Same</title></bookmark>"
                                "<folder><bookmark id='b' href='https://example.org/'><title>Same</title></bookmark></folder>"
                                "</xbel>"_s);
    const QDomElement a = elementWithId(doc, u"a"_s);
    QVERIFY(VelBookmark(a) == VelBookmark(a));
    QVERIFY(!(VelBookmark(a) != VelBookmark(a)));
    QVERIFY(VelBookmark(a) != VelBookmark(elementWithId(doc, u"b"_s)));
    QVERIFY(VelBookmark(a) != VelBookmark());
}

// The rows fix which text counts as the title: the first title element among the direct children,
// wherever it stands, with the text of everything nested in it. Each line feed is read as one
// space, so three lines holding one, two and three give "one two three". The title of a nested
// bookmark must not leak into its folder.
void tst_VelBookmark::fullText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"<bookmark><title>Plain</title></bookmark>"_s << u"Plain"_s;
    QTest::newRow("line feeds") << u"<bookmark><title>one\ntwo\nthree</title></bookmark>"_s << u"one two three"_s;
    QTest::newRow("no title") << u"<bookmark><desc>d</desc></bookmark>"_s << QString();
    QTest::newRow("title after info") << u"<folder><info/><title>Late</title></folder>"_s << u"Late"_s;
    QTest::newRow("first title wins") << u"<bookmark><title>First</title><title>Second</title></bookmark>"_s << u"First"_s;
    QTest::newRow("whole text") << u"<bookmark><title>a<b>b</b>c</title></bookmark>"_s << u"abc"_s;
    QTest::newRow("nested title ignored") << u"<folder><bookmark><title>Inner</title></bookmark></folder>"_s << QString();
}

void tst_VelBookmark::fullText()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    // The item itself is the root of its document here, so reading a title must not depend on an
    // enclosing xbel element.
    QDomDocument doc = parseXml(xml);
    QCOMPARE(VelBookmark(doc.documentElement()).fullText(), expected);
}

// The bookmark has no title element and the folder has an empty one, which are the two cases where
// a text node must be created. The second write to the bookmark covers replacing text that exists.
void tst_VelBookmark::setFullText()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark id='b'><info/></bookmark><folder id='f'><title/></folder></xbel>"_s);
    const QDomElement b = elementWithId(doc, u"b"_s);
    VelBookmark bookmark(b);
    bookmark.setFullText(u"two\nlines"_s);
    // Stored unchanged, read as one line; the missing title is appended last.
    QCOMPARE(b.lastChildElement().tagName(), u"title"_s);
    // Looks at the text node itself, because fullText() would turn the line feed into a space and
    // hide what was stored.
    QCOMPARE(b.lastChildElement().firstChild().toText().data(), u"two\nlines"_s);
    QCOMPARE(bookmark.fullText(), u"two lines"_s);

    bookmark.setFullText(u"again"_s);
    // The second write has to reuse the title element. If it appended another, fullText() would go
    // on returning the old text, since the first title wins.
    QCOMPARE(b.elementsByTagName(u"title"_s).size(), 1);
    QCOMPARE(bookmark.fullText(), u"again"_s);

    // An empty title element gets a text node.
    VelBookmark folder(elementWithId(doc, u"f"_s));
    folder.setFullText(u"Folder"_s);
    QCOMPARE(folder.fullText(), u"Folder"_s);

    // Works on any kind, a separator included, though its fullText stays fixed.
    QDomElement sep = doc.createElement(u"separator"_s);
    VelBookmark(sep).setFullText(u"hidden"_s);
    // The text is read from the DOM because fullText() of a separator gives the fixed separator
    // text whatever its title holds.
    QCOMPARE(sep.firstChildElement(u"title"_s).text(), u"hidden"_s);
}

// If the first child of the title is an element and not text, the write is dropped and markup
// inside the title survives. The caller gets no sign of this: setFullText() reports nothing, and
// the document stays the same.
void tst_VelBookmark::setFullTextKeepsNonTextFirstChild()
{
    QDomDocument doc = parseXml(u"<bookmark><title><b>bold</b></title></bookmark>"_s);
    // serialized() saves with an indent of -1, which adds no white space, so equal strings mean
    // that the content did not change.
    const QString before = serialized(doc);
    VelBookmark(doc.documentElement()).setFullText(u"new"_s);
    QCOMPARE(serialized(doc), before);
}

// The long title has 63 characters and the limit checked is 40. Since the result must keep both
// the first and the last seven characters, the omission has to fall in between; where exactly, and
// what marks it, is left open.
void tst_VelBookmark::textIsShortened()
{
    const QString longTitle = u"The beginning of a long title that goes on and on until the end"_s;
    QDomDocument doc = parseXml(u"<bookmark><title>"_s + longTitle + u"</title></bookmark>"_s);
    const VelBookmark bookmark(doc.documentElement());
    QCOMPARE(bookmark.fullText(), longTitle);
    const QString text = bookmark.text();
    QVERIFY2(text.size() <= 40, qPrintable(text));
    QVERIFY(text != longTitle);
    QVERIFY(text.startsWith(u"The beg"_s));
    QVERIFY(text.endsWith(u"the end"_s));

    QDomDocument shortDoc = parseXml(u"<bookmark><title>Short\ntitle</title></bookmark>"_s);
    // Eleven characters are below the limit, so nothing is cut, but the line feed is still read as
    // a space as in fullText().
    QCOMPARE(VelBookmark(shortDoc.documentElement()).text(), u"Short title"_s);
}

// The fixed text passes through translation, so the English literal can be expected only where the
// system language is English or the C locale.
void tst_VelBookmark::separatorText()
{
    if (QLocale::system().language() != QLocale::English && QLocale::system().language() != QLocale::C)
        QSKIP("The system language may translate the separator text");
    // A title and a description are present on purpose: neither may show through on a separator.
    QDomDocument doc = parseXml(u"<separator><title>Ignored</title><desc>Ignored too</desc></separator>"_s);
    const VelBookmark separator(doc.documentElement());
    QCOMPARE(separator.fullText(), u"--- separator ---"_s);
    QVERIFY(separator.description().isEmpty());
}

// Shows that the text is looked up at the time of the call. A text cached at first use would fail
// here once separatorText() had read the untranslated one.
void tst_VelBookmark::separatorTextIsTranslated()
{
    SeparatorTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QDomDocument doc;
    const VelBookmark separator(doc.createElement(u"separator"_s));
    // A failing QCOMPARE returns from the slot at once. The text is therefore fetched first and
    // the translator removed before the comparison, so that later tests run without it.
    const QString translated = separator.fullText();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, u"--- Trennlinie ---"_s);
}

// The description follows the rules of the title: a missing element is appended last, line feeds
// are stored unchanged and read as spaces.
void tst_VelBookmark::description()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark id='a'><desc>first\nsecond</desc></bookmark>"
                                "<bookmark id='b'><title>T</title></bookmark></xbel>"_s);
    QCOMPARE(VelBookmark(elementWithId(doc, u"a"_s)).description(), u"first second"_s);

    const QDomElement b = elementWithId(doc, u"b"_s);
    VelBookmark bookmark(b);
    QVERIFY(bookmark.description().isEmpty());
    bookmark.setDescription(u"line\nbreak"_s);
    QCOMPARE(b.lastChildElement().tagName(), u"desc"_s);
    QCOMPARE(b.lastChildElement().text(), u"line\nbreak"_s);
    QCOMPARE(bookmark.description(), u"line break"_s);
    // Writing the description must leave the title next to it alone.
    QCOMPARE(bookmark.fullText(), u"T"_s);
}

// A missing href reads as an empty URL. The second address holds a raw space, which strict parsing
// would reject; tolerant parsing accepts it and encodes it as %20, so hand-written files keep
// working.
void tst_VelBookmark::url()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark id='none'/>"
                                "<bookmark id='tolerant' href='https://example.org/a b?q=1'/></xbel>"_s);
    QVERIFY(VelBookmark(elementWithId(doc, u"none"_s)).url().isEmpty());
    const QUrl tolerant = VelBookmark(elementWithId(doc, u"tolerant"_s)).url();
    QVERIFY(tolerant.isValid());
    QCOMPARE(tolerant.toString(QUrl::FullyEncoded), u"https://example.org/a%20b?q=1"_s);
}

// The address holds %C3%A4, the UTF-8 form of ä, and %20 for a space. Both are stored decoded.
void tst_VelBookmark::setUrl()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark/><folder/></xbel>"_s);
    const QDomElement b = doc.documentElement().firstChildElement();
    VelBookmark(b).setUrl(QUrl(u"https://example.org/%C3%A4%20b"_s));
    // Qt's default form is the decoded one.
    QCOMPARE(b.attribute(u"href"_s), u"https://example.org/ä b"_s);
    // The stored text has a raw space, so getting an equal URL back relies on url() parsing
    // tolerantly.
    QCOMPARE(VelBookmark(b).url(), QUrl(u"https://example.org/%C3%A4%20b"_s));

    const QDomElement f = doc.documentElement().lastChildElement();
    // Folders accept an address too; the setter is not limited to bookmarks.
    VelBookmark(f).setUrl(QUrl(u"https://example.org/"_s));
    QCOMPARE(f.attribute(u"href"_s), u"https://example.org/"_s);
}

// The rows fix the order of the sources: a non-empty name in the shared block, then the older icon
// attribute, then a default for the kind. The old names "www" and "bookmark_folder" are replaced
// by current ones whichever of the two places they come from.
void tst_VelBookmark::icon_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    // The bookmark prefix is not declared in these fixtures. parseXml() does no namespace
    // processing, so the prefix simply stays part of the tag name.
    const QString block = u"<info><metadata owner=\""_s + shared + u"\"><bookmark:icon name=\"%1\"/></metadata></info>"_s;

    QTest::newRow("block") << u"<bookmark>"_s + block.arg(u"text-html"_s) + u"</bookmark>"_s << u"text-html"_s;
    QTest::newRow("old www") << u"<bookmark>"_s + block.arg(u"www"_s) + u"</bookmark>"_s << u"internet-web-browser"_s;
    QTest::newRow("old folder name") << u"<bookmark>"_s + block.arg(u"bookmark_folder"_s) + u"</bookmark>"_s
                                     << u"folder-bookmarks"_s;
    QTest::newRow("older attribute") << u"<bookmark icon='bookmark_folder'/>"_s << u"folder-bookmarks"_s;
    QTest::newRow("older attribute www") << u"<bookmark icon='www'/>"_s << u"internet-web-browser"_s;
    QTest::newRow("block wins over attribute") << u"<bookmark icon='attr'>"_s + block.arg(u"blockname"_s) + u"</bookmark>"_s
                                               << u"blockname"_s;
    // An empty name counts as no name, so the lookup goes on to the attribute instead of answering
    // with an empty string.
    QTest::newRow("empty block name uses attribute") << u"<bookmark icon='attr'>"_s + block.arg(QString()) + u"</bookmark>"_s
                                                     << u"attr"_s;
    QTest::newRow("folder default") << u"<folder><title>F</title></folder>"_s << u"folder-bookmarks"_s;
    QTest::newRow("root default") << u"<xbel/>"_s << u"folder-bookmarks"_s;
    QTest::newRow("separator default") << u"<separator/>"_s << u"edit-clear"_s;
    QTest::newRow("folder with icon") << u"<folder>"_s + block.arg(u"go-home"_s) + u"</folder>"_s << u"go-home"_s;
    // The first block with the shared owner has no icon and the second one does. The lookup stops
    // at the first block, so the folder gets its default and the name "second" is not seen.
    QTest::newRow("only the first block of the owner")
        << u"<folder><info><metadata owner=\""_s + shared + u"\"/>"_s
               + u"<metadata owner=\""_s + shared + u"\"><bookmark:icon name='second'/></metadata></info></folder>"_s
        << u"folder-bookmarks"_s;
    // The owner decides, not the tag: the same icon element under the private owner has no effect.
    QTest::newRow("icon in the private block is ignored")
        << u"<folder><info><metadata owner=\""_s + privateOwner + u"\"><bookmark:icon name='priv'/></metadata></info></folder>"_s
        << u"folder-bookmarks"_s;
    // Unlike the private lookup, a search for the shared block does not accept a block without an
    // owner.
    QTest::newRow("ownerless block is not the shared one")
        << u"<folder><info><metadata><bookmark:icon name='nobody'/></metadata></info></folder>"_s << u"folder-bookmarks"_s;
}

void tst_VelBookmark::icon()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    QDomDocument doc = parseXml(xml);
    QCOMPARE(VelBookmark(doc.documentElement()).icon(), expected);
}

// A bookmark with no icon of its own gets the icon of its MIME type. Expected names are taken from
// the database of the running system, since they may differ between systems.
void tst_VelBookmark::iconFromMimeDatabase()
{
    const QMimeDatabase db;
    const QMimeType pdf = db.mimeTypeForName(u"application/pdf"_s);
    if (!pdf.isValid())
        QSKIP("The MIME database knows no application/pdf");

    // The first address uses ftp because Qt does not derive a type from the file name of an http
    // or https address. With https, paper.pdf would give the generic type and the comparison with
    // the PDF icon would fail.
    QDomDocument doc = parseXml(u"<xbel><bookmark id='url' href='ftp://example.org/paper.pdf'/>"
                                "<bookmark id='type' href='https://example.org/page.html'/>"
                                "<bookmark id='unknown'/></xbel>"_s);
    const VelBookmark byUrl(elementWithId(doc, u"url"_s));
    QCOMPARE(byUrl.icon(), db.mimeTypeForUrl(byUrl.url()).iconName());
    // The comparison before this one would also hold if both sides fell back to the generic type;
    // this one makes sure that the PDF type was found.
    QCOMPARE(byUrl.icon(), pdf.iconName());

    // The stored MIME type wins over the URL.
    VelBookmark byType(elementWithId(doc, u"type"_s));
    byType.setMimeType(u"application/pdf"_s);
    QCOMPARE(byType.icon(), pdf.iconName());

    VelBookmark unknown(elementWithId(doc, u"unknown"_s));
    // A stored type that the database does not know leads to an empty icon name. There is no
    // second attempt with the URL.
    unknown.setMimeType(u"no-such/type-at-all"_s);
    QCOMPARE(unknown.icon(), QString());

    // NUL characters in the name, as pasted data may carry: the generic
    // type's icon, where Qt's lookup by name would crash.
    VelBookmark nul(elementWithId(doc, u"unknown"_s));
    // The handle is on the same element as the previous check, so the unknown type has to be
    // emptied first, or it would still win over the URL.
    nul.setMimeType(QString());
    nul.setUrl(QUrl::fromEncoded("f%00%00%00%00%00%00%00%00%00%00%00%00%00%00%00%00%00%00A%00%00%00.o"));
    QCOMPARE(nul.icon(), db.mimeTypeForName(u"application/octet-stream"_s).iconName());
}

// Displaying an icon must not modify the document. The three items cover an ownerless block, which
// a private lookup would adopt by writing an owner, the older attribute holding an old name, and a
// folder with nothing stored.
void tst_VelBookmark::iconNeverChangesTheDocument()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark href='https://example.org/'><info><metadata><x>1</x></metadata></info></bookmark>"
                                "<bookmark icon='www'/><folder/></xbel>"_s);
    const QString before = serialized(doc);
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        VelBookmark(e).icon();
    QCOMPARE(serialized(doc), before);
}

void tst_VelBookmark::setIcon()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark icon='old'><title>T</title></bookmark></xbel>"_s);
    const QDomElement b = doc.documentElement().firstChildElement();
    VelBookmark bookmark(b);
    bookmark.setIcon(u"new-icon"_s);
    // The older attribute must go when the icon is set. Were it kept, it would reappear as soon as
    // the name in the block became empty.
    QVERIFY(!b.hasAttribute(u"icon"_s));
    QCOMPARE(bookmark.icon(), u"new-icon"_s);

    // The first write builds the whole path below the bookmark: info after the existing title, in
    // it a metadata block with the shared owner, in that the icon element.
    const QDomElement info = b.lastChildElement();
    QCOMPARE(info.tagName(), u"info"_s);
    const QDomElement block = info.firstChildElement();
    QCOMPARE(block.tagName(), u"metadata"_s);
    QCOMPARE(block.attribute(u"owner"_s), shared);
    QCOMPARE(block.firstChildElement().tagName(), u"bookmark:icon"_s);
    QCOMPARE(block.firstChildElement().attribute(u"name"_s), u"new-icon"_s);

    // A second write reuses the block and its element.
    bookmark.setIcon(u"www"_s);
    // Counts all descendants, so a second block or icon element anywhere below the bookmark would
    // show.
    QCOMPARE(b.elementsByTagName(u"metadata"_s).size(), 1);
    QCOMPARE(b.elementsByTagName(u"bookmark:icon"_s).size(), 1);
    QCOMPARE(bookmark.icon(), u"internet-web-browser"_s);
}

// Setting an empty icon is the way back to the default. The folder starts with the attribute
// "stale", which would be returned in place of the default if setIcon() left it there.
void tst_VelBookmark::setEmptyIconFallsBack()
{
    QDomDocument doc = parseXml(u"<xbel><folder icon='stale'/><separator/></xbel>"_s);
    VelBookmark folder(doc.documentElement().firstChildElement());
    folder.setIcon(QString());
    const QDomElement iconElement = folder.internalElement().firstChildElement(u"info"_s).firstChildElement().firstChildElement();
    QCOMPARE(iconElement.tagName(), u"bookmark:icon"_s);
    // attribute() gives an empty string for a missing attribute too, so its presence is checked
    // separately: the element is written with an empty name.
    QVERIFY(iconElement.hasAttribute(u"name"_s));
    QVERIFY(iconElement.attribute(u"name"_s).isEmpty());
    QCOMPARE(folder.icon(), u"folder-bookmarks"_s);

    VelBookmark separator(doc.documentElement().lastChildElement());
    separator.setIcon(QString());
    QCOMPARE(separator.icon(), u"edit-clear"_s);
}

// The fixture holds a type element inside the shared block. It must be ignored, because the type
// is looked up under its own owner.
void tst_VelBookmark::mimeType()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark><info><metadata owner=\""_s + shared
                                + u"\"><mime:mime-type type='wrong/owner'/></metadata></info></bookmark></xbel>"_s);
    const QDomElement b = doc.documentElement().firstChildElement();
    VelBookmark bookmark(b);
    QVERIFY(bookmark.mimeType().isEmpty());

    bookmark.setMimeType(u"text/html"_s);
    QCOMPARE(bookmark.mimeType(), u"text/html"_s);
    // The new block is appended behind the shared one, hence the last child.
    const QDomElement block = b.firstChildElement(u"info"_s).lastChildElement();
    QCOMPARE(block.attribute(u"owner"_s), mimeOwner);
    QCOMPARE(block.firstChildElement().tagName(), u"mime:mime-type"_s);
    QCOMPARE(block.firstChildElement().attribute(u"type"_s), u"text/html"_s);

    bookmark.setMimeType(u"application/pdf"_s);
    // Two elements are right here: the one under the wrong owner, left as it was, and the one from
    // the first write, which the second write reused.
    QCOMPARE(b.elementsByTagName(u"mime:mime-type"_s).size(), 2);
    QCOMPARE(bookmark.mimeType(), u"application/pdf"_s);
}

// The item column is what the private item must hold after the read, since reading moves the older
// attribute there. The attribute value YES is not exactly "yes", so it answers false and is stored
// as "no". An item spelled "Yes" answers false as well but stays as written, because only the
// attribute is converted.
void tst_VelBookmark::showInToolbar_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("item");

    QTest::newRow("older yes") << u"<bookmark showintoolbar='yes'/>"_s << true << u"yes"_s;
    QTest::newRow("older no") << u"<bookmark showintoolbar='no'/>"_s << false << u"no"_s;
    QTest::newRow("older other case") << u"<bookmark showintoolbar='YES'/>"_s << false << u"no"_s;
    // The attribute wins over an existing item and overwrites it: the item changes from "yes" to
    // "no".
    QTest::newRow("older attribute wins over item")
        << u"<bookmark showintoolbar='no'>"_s + privateBlock(u"<showintoolbar>yes</showintoolbar>"_s) + u"</bookmark>"_s << false
        << u"no"_s;
    QTest::newRow("item yes") << u"<bookmark>"_s + privateBlock(u"<showintoolbar>yes</showintoolbar>"_s) + u"</bookmark>"_s << true
                              << u"yes"_s;
    QTest::newRow("item other case") << u"<bookmark>"_s + privateBlock(u"<showintoolbar>Yes</showintoolbar>"_s) + u"</bookmark>"_s
                                     << false << u"Yes"_s;
    // With neither attribute nor item the answer is false and no item is created.
    QTest::newRow("nothing") << u"<bookmark><title>T</title></bookmark>"_s << false << QString();
}

// The read can change the document even through a const handle, because the handle points to
// shared data. For showintoolbar='yes' the first call removes the attribute, stores "yes" as an
// item and answers true; the second call finds the item and answers the same.
void tst_VelBookmark::showInToolbar()
{
    QFETCH(QString, xml);
    QFETCH(bool, expected);
    QFETCH(QString, item);

    QDomDocument doc = parseXml(xml);
    const VelBookmark bookmark(doc.documentElement());
    // Has to be noted before the call, which removes the attribute. Rows without the attribute
    // must leave the document unchanged.
    const bool hadAttribute = doc.documentElement().hasAttribute(u"showintoolbar"_s);
    const QString before = serialized(doc);
    QCOMPARE(bookmark.showInToolbar(), expected);
    QVERIFY(!doc.documentElement().hasAttribute(u"showintoolbar"_s));
    QCOMPARE(bookmark.metaDataItem(u"showintoolbar"_s), item);
    if (!hadAttribute)
        QCOMPARE(serialized(doc), before);
    // The migration happens once; the answer stays.
    QCOMPARE(bookmark.showInToolbar(), expected);
}

// False is stored as an explicit "no" and not by removing the item, and both writes use the same
// element.
void tst_VelBookmark::setShowInToolbar()
{
    QDomDocument doc = parseXml(u"<bookmark/>"_s);
    VelBookmark bookmark(doc.documentElement());
    bookmark.setShowInToolbar(true);
    QCOMPARE(bookmark.metaDataItem(u"showintoolbar"_s), u"yes"_s);
    QVERIFY(bookmark.showInToolbar());
    bookmark.setShowInToolbar(false);
    QCOMPARE(bookmark.metaDataItem(u"showintoolbar"_s), u"no"_s);
    QVERIFY(!bookmark.showInToolbar());
    QCOMPARE(doc.documentElement().elementsByTagName(u"showintoolbar"_s).size(), 1);
}

// Lookups in a bookmark without info must find nothing and add nothing. The first write then
// creates info as the last child, the block with the private owner and the item.
void tst_VelBookmark::metaDataWithoutInfo()
{
    QDomDocument doc = parseXml(u"<bookmark><title>T</title></bookmark>"_s);
    VelBookmark bookmark(doc.documentElement());
    const QString before = serialized(doc);
    QVERIFY(bookmark.metaDataItem(u"visit_count"_s).isEmpty());
    QVERIFY(bookmark.metaData(privateOwner, false).isNull());
    QVERIFY(bookmark.metaData(shared, false).isNull());
    QCOMPARE(serialized(doc), before);

    bookmark.setMetaDataItem(u"color"_s, u"blue"_s);
    const QDomElement info = doc.documentElement().lastChildElement();
    QCOMPARE(info.tagName(), u"info"_s);
    const QDomElement block = info.firstChildElement();
    QCOMPARE(block.tagName(), u"metadata"_s);
    QCOMPARE(block.attribute(u"owner"_s), privateOwner);
    QCOMPARE(block.firstChildElement().tagName(), u"color"_s);
    QCOMPARE(block.firstChildElement().firstChild().toText().data(), u"blue"_s);
    QCOMPARE(bookmark.metaDataItem(u"color"_s), u"blue"_s);
    // Node comparison is by identity, so the lookup has to return the block just created and not
    // merely an equal one.
    QVERIFY(bookmark.metaData(privateOwner, false) == block);
}

// Even reading an item through a const handle may write: a block without an owner is taken over by
// giving it the private owner. Its items become readable and no second block is created.
void tst_VelBookmark::metaDataAdoptsOwnerlessBlock()
{
    QDomDocument doc = parseXml(u"<bookmark><info><metadata><visit_count>7</visit_count></metadata></info></bookmark>"_s);
    const VelBookmark bookmark(doc.documentElement());
    QCOMPARE(bookmark.metaDataItem(u"visit_count"_s), u"7"_s);
    const QDomElement block = doc.documentElement().firstChildElement().firstChildElement();
    QCOMPARE(block.attribute(u"owner"_s), privateOwner);
    QCOMPARE(doc.elementsByTagName(u"metadata"_s).size(), 1);
}

// With several candidates the last block without an owner is adopted. Block b gets the private
// owner, while a is left as it was and the block of another owner does not count.
void tst_VelBookmark::metaDataAdoptsLastOwnerlessBlock()
{
    QDomDocument doc = parseXml(u"<bookmark><info><metadata id='a' owner=''/><metadata owner='other'/>"
                                "<metadata id='b'><k>v</k></metadata></info></bookmark>"_s);
    const VelBookmark bookmark(doc.documentElement());
    const QDomNode block = bookmark.metaData(privateOwner, true);
    QVERIFY(block == elementWithId(doc, u"b"_s));
    QCOMPARE(elementWithId(doc, u"b"_s).attribute(u"owner"_s), privateOwner);
    QVERIFY(elementWithId(doc, u"a"_s).attribute(u"owner"_s).isEmpty());
    // Still three blocks: adopting changes an existing block and adds none.
    QCOMPARE(doc.elementsByTagName(u"metadata"_s).size(), 3);
    QCOMPARE(bookmark.metaDataItem(u"k"_s), u"v"_s);
}

// When two blocks have the private owner, both reading and writing use the first. Item b exists in
// the second block only, so it reads as empty; writing it creates a new b in the first block.
void tst_VelBookmark::metaDataUsesFirstBlockOfOwner()
{
    QDomDocument doc = parseXml(u"<bookmark><info>"_s + u"<metadata owner=\""_s + privateOwner + u"\"><a>1</a></metadata>"_s
                                + u"<metadata owner=\""_s + privateOwner + u"\"><a>2</a><b>3</b></metadata>"_s
                                + u"</info></bookmark>"_s);
    VelBookmark bookmark(doc.documentElement());
    QCOMPARE(bookmark.metaDataItem(u"a"_s), u"1"_s);
    QVERIFY(bookmark.metaDataItem(u"b"_s).isEmpty());
    bookmark.setMetaDataItem(u"b"_s, u"new"_s);
    QCOMPARE(bookmark.metaDataItem(u"b"_s), u"new"_s);
    QCOMPARE(doc.documentElement().firstChildElement().firstChildElement().elementsByTagName(u"b"_s).size(), 1);
    // The value in the second block must survive the write, which shows that blocks are neither
    // merged nor searched in turn.
    QCOMPARE(doc.documentElement().firstChildElement().lastChildElement().firstChildElement(u"b"_s).text(), u"3"_s);
}

// Taking over an ownerless block is limited to the private owner. The shared and MIME lookups
// leave it alone, and their setters each add a block of their own.
void tst_VelBookmark::sharedAndMimeLookupsNeverAdopt()
{
    QDomDocument doc = parseXml(u"<bookmark><info><metadata id='ownerless'/></info></bookmark>"_s);
    VelBookmark bookmark(doc.documentElement());
    QVERIFY(bookmark.metaData(shared, false).isNull());
    QVERIFY(bookmark.metaData(mimeOwner, false).isNull());
    QVERIFY(!elementWithId(doc, u"ownerless"_s).hasAttribute(u"owner"_s));

    bookmark.setIcon(u"icon"_s);
    bookmark.setMimeType(u"text/plain"_s);
    QVERIFY(!elementWithId(doc, u"ownerless"_s).hasAttribute(u"owner"_s));
    // The untouched ownerless block plus one each for the icon and the MIME type.
    QCOMPARE(doc.elementsByTagName(u"metadata"_s).size(), 3);
    QCOMPARE(bookmark.metaData(shared, false).toElement().attribute(u"owner"_s), shared);
    QCOMPARE(bookmark.metaData(mimeOwner, false).toElement().attribute(u"owner"_s), mimeOwner);
}

// KeepExisting protects text that is not empty. An item that is missing or has no text is filled
// in either mode.
void tst_VelBookmark::setMetaDataItemModes_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");

    const int keep = VelBookmark::KeepExisting;
    const int overwrite = VelBookmark::OverwriteExisting;
    QTest::newRow("keep existing text") << u"<k>old</k>"_s << keep << u"old"_s;
    QTest::newRow("keep fills empty item") << u"<k/>"_s << keep << u"new"_s;
    QTest::newRow("keep fills empty text") << u"<k></k>"_s << keep << u"new"_s;
    QTest::newRow("keep fills missing item") << QString() << keep << u"new"_s;
    QTest::newRow("overwrite existing") << u"<k>old</k>"_s << overwrite << u"new"_s;
    QTest::newRow("overwrite missing") << u"<other>x</other>"_s << overwrite << u"new"_s;
}

void tst_VelBookmark::setMetaDataItemModes()
{
    QFETCH(QString, items);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    // The tables pass the mode as a plain int, and these checks pin the values, so a reordered
    // enum shows up here.
    QCOMPARE(int(VelBookmark::OverwriteExisting), 0);
    QCOMPARE(int(VelBookmark::KeepExisting), 1);

    QDomDocument doc = parseXml(u"<bookmark>"_s + privateBlock(items) + u"</bookmark>"_s);
    VelBookmark bookmark(doc.documentElement());
    bookmark.setMetaDataItem(u"k"_s, u"new"_s, VelBookmark::MetaDataOverwriteMode(mode));
    QCOMPARE(bookmark.metaDataItem(u"k"_s), expected);
    // Whatever the mode, the item must exist exactly once afterwards, so no write may append a
    // second element.
    QCOMPARE(doc.elementsByTagName(u"k"_s).size(), 1);
}

// The same rule as for titles: if the item starts with an element and not with text, the value is
// dropped and the content kept.
void tst_VelBookmark::setMetaDataItemKeepsNonTextFirstChild()
{
    QDomDocument doc = parseXml(u"<bookmark>"_s + privateBlock(u"<k><sub>x</sub></k>"_s) + u"</bookmark>"_s);
    const QString before = serialized(doc);
    VelBookmark(doc.documentElement()).setMetaDataItem(u"k"_s, u"new"_s);
    QCOMPARE(serialized(doc), before);
}

// QDomNode::firstChildElement() matches any element when the name is empty. Without a check of the
// key, a read would return the value of the item "first" and a write would overwrite it.
void tst_VelBookmark::emptyKeyTouchesNothing()
{
    // No element has an empty name: an empty key names no item.
    QDomDocument doc = parseXml(u"<bookmark>"_s + privateBlock(u"<first>1</first><second>2</second>"_s) + u"</bookmark>"_s);
    VelBookmark bookmark(doc.documentElement());
    QVERIFY(bookmark.metaDataItem(QString()).isEmpty());
    const QString before = serialized(doc);
    bookmark.setMetaDataItem(QString(), u"x"_s);
    QCOMPARE(serialized(doc), before);
    QCOMPARE(bookmark.metaDataItem(u"first"_s), u"1"_s);
}

// Names may contain dots, dashes, colons and non-ASCII letters, but no spaces, slashes or markup
// characters. A digit is refused as the first character, as in "1st". Keys with written set to
// false must not reach the document.
void tst_VelBookmark::keysThatAreNoElementNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("written");
    QTest::newRow("plain") << u"visit_count"_s << true;
    QTest::newRow("dotted and dashed") << u"app.last-seen"_s << true;
    QTest::newRow("prefixed") << u"app:rating"_s << true;
    QTest::newRow("non-ASCII letters") << u"clé_été"_s << true;
    QTest::newRow("space") << u"my key"_s << false;
    QTest::newRow("leading digit") << u"1st"_s << false;
    QTest::newRow("markup") << u"a><b"_s << false;
    QTest::newRow("ampersand") << u"a&b"_s << false;
    QTest::newRow("slash") << u"a/b"_s << false;
}

// A key is written as a tag name, so one that XML cannot hold is refused
// rather than making the saved document unreadable.
void tst_VelBookmark::keysThatAreNoElementNames()
{
    QFETCH(QString, key);
    QFETCH(bool, written);
    QDomDocument doc = parseXml(u"<xbel><bookmark/></xbel>"_s);
    VelBookmark bookmark(doc.documentElement().firstChildElement());
    const QString before = serialized(doc);
    bookmark.setMetaDataItem(key, u"value"_s);
    // A refused key also reads back as empty, so the caller can find out that nothing was stored.
    QCOMPARE(bookmark.metaDataItem(key), written ? u"value"_s : QString());
    if (!written)
        QCOMPARE(serialized(doc), before);

    // Saves the document to text and parses it again. Building an element in memory proves little,
    // since a bad name would show only when the text is read back.
    QDomDocument reread;
    QVERIFY(reread.setContent(doc.toString(1)));
    QCOMPARE(VelBookmark(reread.documentElement().firstChildElement()).metaDataItem(key),
             written ? u"value"_s : QString());
}

// Item values come back exactly as stored, unlike fullText() and description(), which turn line
// feeds into spaces.
void tst_VelBookmark::metaDataItemKeepsLineFeeds()
{
    QDomDocument doc = parseXml(u"<bookmark/>"_s);
    VelBookmark bookmark(doc.documentElement());
    bookmark.setMetaDataItem(u"note"_s, u"a\nb"_s);
    QCOMPARE(bookmark.metaDataItem(u"note"_s), u"a\nb"_s);
}

void tst_VelBookmark::updateAccessMetadata()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark id='fresh'/><bookmark id='preset'/></xbel>"_s);
    VelBookmark fresh(elementWithId(doc, u"fresh"_s));

    // The clock may move on during the call, so the recorded time is only required to lie between
    // two readings taken around it.
    const quint32 before = quint32(QDateTime::currentSecsSinceEpoch());
    fresh.updateAccessMetadata();
    const quint32 after = quint32(QDateTime::currentSecsSinceEpoch());

    const QString added = fresh.metaDataItem(u"time_added"_s);
    // On a first visit both times come from the same moment and must be equal as text.
    QCOMPARE(fresh.metaDataItem(u"time_visited"_s), added);
    QCOMPARE(fresh.metaDataItem(u"visit_count"_s), u"1"_s);
    bool ok = false;
    const quint32 seconds = added.toUInt(&ok);
    QVERIFY(ok);
    // Turning the number back into text rules out other spellings that toUInt() accepts, such as
    // surrounding white space.
    QCOMPARE(QString::number(seconds), added);
    QVERIFY(seconds >= before && seconds <= after);

    // Pretend the first visit was long ago: only "time_visited" moves on.
    fresh.setMetaDataItem(u"time_added"_s, u"5"_s);
    // A value far in the past, so that a fresh time can be told from one that was left in place.
    // Calling the setter without a mode overwrites, which this step depends on.
    fresh.setMetaDataItem(u"time_visited"_s, u"6"_s);
    fresh.updateAccessMetadata();
    QCOMPARE(fresh.metaDataItem(u"time_added"_s), u"5"_s);
    QVERIFY(fresh.metaDataItem(u"time_visited"_s).toUInt() >= before);
    QCOMPARE(fresh.metaDataItem(u"visit_count"_s), u"2"_s);

    // A time written by the application itself is kept.
    VelBookmark preset(elementWithId(doc, u"preset"_s));
    preset.setMetaDataItem(u"time_added"_s, u"100"_s);
    preset.updateAccessMetadata();
    // The time is kept although no visit was recorded before, and the missing count starts at 1.
    QCOMPARE(preset.metaDataItem(u"time_added"_s), u"100"_s);
    QCOMPARE(preset.metaDataItem(u"visit_count"_s), u"1"_s);
}

// A count that cannot be read is taken as 0, so the visit makes it 1; 99999999999 falls under this
// because it does not fit. A negative count is readable and simply goes up, from -5 to -4. At
// 2147483647 the sum must be formed in a type wider than a 32-bit int to give 2147483648.
void tst_VelBookmark::updateAccessMetadataRepairsCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("abc") << u"abc"_s << u"1"_s;
    QTest::newRow("empty") << QString() << u"1"_s;
    QTest::newRow("out of range") << u"99999999999"_s << u"1"_s;
    QTest::newRow("negative") << u"-5"_s << u"-4"_s;
    QTest::newRow("largest") << u"2147483647"_s << u"2147483648"_s;
}

void tst_VelBookmark::updateAccessMetadataRepairsCount()
{
    QFETCH(QString, count);
    QFETCH(QString, expected);
    QDomDocument doc = parseXml(u"<bookmark/>"_s);
    VelBookmark bookmark(doc.documentElement());
    bookmark.setMetaDataItem(u"visit_count"_s, count);
    bookmark.updateAccessMetadata();
    QCOMPARE(bookmark.metaDataItem(u"visit_count"_s), expected);
}

// The two flags tell a recorded zero from nothing recorded. A count of 0 and the time 0, the start
// of the epoch, are real values, while text that is no number and a count beyond int are reported
// as absent with a result of 0.
void tst_VelBookmark::visits_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("none recorded") << QString() << false << 0 << false << qint64(0);
    QTest::newRow("both recorded") << u"<visit_count>7</visit_count><time_visited>1700000000</time_visited>"_s << true << 7
                                   << true << qint64(1700000000);
    QTest::newRow("zero visits, epoch") << u"<visit_count>0</visit_count><time_visited>0</time_visited>"_s << true << 0 << true
                                        << qint64(0);
    QTest::newRow("not numbers") << u"<visit_count>many</visit_count><time_visited>yesterday</time_visited>"_s << false << 0
                                 << false << qint64(0);
    QTest::newRow("count beyond int") << u"<visit_count>99999999999</visit_count>"_s << false << 0 << false << qint64(0);
    // 4102444800 exceeds the signed 32-bit limit of 2147483647, so seconds must be read in a wider
    // or unsigned type.
    QTest::newRow("time beyond 2038") << u"<time_visited>4102444800</time_visited>"_s << false << 0 << true
                                      << qint64(4102444800);
}

void tst_VelBookmark::visits()
{
    QFETCH(QString, items);
    QFETCH(bool, counted);
    QFETCH(int, count);
    QFETCH(bool, visited);
    QFETCH(qint64, seconds);

    // The row without items gets no info element at all, instead of an empty private block.
    QDomDocument doc = parseXml(u"<bookmark>"_s + (items.isEmpty() ? QString() : privateBlock(items)) + u"</bookmark>"_s);
    const VelBookmark bookmark(doc.documentElement());
    // The flag starts as the opposite of what is expected, so a call that forgets to set it fails
    // the check.
    bool ok = !counted;
    QCOMPARE(bookmark.visitCount(&ok), count);
    QCOMPARE(ok, counted);
    ok = !visited;
    const QDateTime last = bookmark.lastVisited(&ok);
    QCOMPARE(ok, visited);
    QCOMPARE(last.isValid(), visited);
    if (visited)
        QCOMPARE(last.toSecsSinceEpoch(), seconds);
    // What updateAccessMetadata() records reads back.
    VelBookmark edited(doc.documentElement());
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    edited.updateAccessMetadata();
    // A readable count goes up by one, so 7 becomes 8. An unreadable one starts again at 1. The
    // flag argument may be left out, as here.
    QCOMPARE(edited.visitCount(), counted ? count + 1 : 1);
    QVERIFY(edited.lastVisited().toSecsSinceEpoch() >= before);
}

// The column storedItems is the exact XML expected inside the private block, so it also fixes the
// order of the items and the form of the tag list.
void tst_VelBookmark::keywordAndTags_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("storedItems");
    QTest::addColumn<QString>("readKeyword");
    QTest::addColumn<QStringList>("readTags");

    QTest::newRow("plain") << u"w"_s << QStringList{u"news"_s, u"daily"_s}
                           << u"<keyword>w</keyword><tags>news,daily</tags>"_s << u"w"_s
                           << QStringList{u"news"_s, u"daily"_s};
    // The keyword is trimmed and ends at the first space, giving "wiki". Each tag is trimmed, then
    // the empty one and the second "a" are dropped, leaving a and b.
    QTest::newRow("trimmed, first word only, repeats dropped")
        << u"  wiki search "_s << QStringList{u" a "_s, u""_s, u"a"_s, u"b"_s} << u"<keyword>wiki</keyword><tags>a,b</tags>"_s
        << u"wiki"_s << QStringList{u"a"_s, u"b"_s};
    // Tags are stored as one list joined by commas, so a comma inside a tag cannot be kept. It
    // splits the tag, and the empty part between two commas disappears.
    QTest::newRow("a tag with commas is several") << u"k"_s << QStringList{u"x, y,,z"_s}
                                                  << u"<keyword>k</keyword><tags>x,y,z</tags>"_s << u"k"_s
                                                  << QStringList{u"x"_s, u"y"_s, u"z"_s};
    // Input that is empty after trimming removes the items, but the block and its owner remain.
    QTest::newRow("empty removes the items") << u" "_s << QStringList{u" , "_s} << QString() << QString() << QStringList();
}

// Both live in the private block, written over what was there before.
void tst_VelBookmark::keywordAndTags()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, tags);
    QFETCH(QString, storedItems);
    QFETCH(QString, readKeyword);
    QFETCH(QStringList, readTags);

    QDomDocument doc = parseXml(u"<bookmark>"_s + privateBlock(u"<keyword>old</keyword><tags>x,old</tags>"_s) + u"</bookmark>"_s);
    VelBookmark bookmark(doc.documentElement());
    QCOMPARE(bookmark.keyword(), u"old"_s);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(bookmark.tags(), (QStringList{u"x"_s, u"old"_s}));
    bookmark.setKeyword(keyword);
    bookmark.setTags(tags);
    QCOMPARE(bookmark.keyword(), readKeyword);
    QCOMPARE(bookmark.tags(), readTags);
    // The start tag is left open on purpose: the next statement ends it as an empty element or
    // continues with the items.
    const QString block = u"<metadata owner=\""_s + privateOwner + u"\""_s;
    const QString expected = u"<bookmark><info>"_s + block + (storedItems.isEmpty() ? u"/>"_s : u">"_s + storedItems + u"</metadata>"_s)
        + u"</info></bookmark>"_s;
    QCOMPARE(serialized(doc.documentElement()), expected);
}

// The tree: root holds f and h, f holds x and g, g holds y, and h holds z. For y and z the ways up
// are g, f, root and h, root, so they first meet at root.
void tst_VelBookmark::ancestors_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("aHoldsB");
    QTest::addColumn<QString>("common");

    // An item counts as its own ancestor. In the same way the common ancestor of a folder and its
    // child is the folder itself and not the one above.
    QTest::newRow("itself") << u"x"_s << u"x"_s << true << u"x"_s;
    QTest::newRow("folder and its child") << u"f"_s << u"x"_s << true << u"f"_s;
    QTest::newRow("child and its folder") << u"x"_s << u"f"_s << false << u"f"_s;
    QTest::newRow("grandparent") << u"root"_s << u"y"_s << true << u"root"_s;
    QTest::newRow("siblings") << u"x"_s << u"g"_s << false << u"f"_s;
    QTest::newRow("cousins") << u"y"_s << u"z"_s << false << u"root"_s;
    QTest::newRow("null and an item") << QString() << u"x"_s << false << QString();
    QTest::newRow("an item and null") << u"x"_s << QString() << false << QString();
    // Items from different documents share no ancestor, so the result is a null handle.
    QTest::newRow("another tree") << u"x"_s << u"other"_s << false << QString();
}

void tst_VelBookmark::ancestors()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aHoldsB);
    QFETCH(QString, common);

    QDomDocument doc = parseXml(u"<xbel id='root'><folder id='f'><bookmark id='x'/><folder id='g'><bookmark id='y'/>"
                                "</folder></folder><folder id='h'><bookmark id='z'/></folder></xbel>"_s);
    QDomDocument other = parseXml(u"<xbel><bookmark id='other'/></xbel>"_s);
    const auto item = [&](const QString &id) {
        // Must come before the lookup. A missing id attribute reads as an empty string, so
        // searching for an empty id would return the root of the other document, which has no id,
        // instead of a null handle.
        if (id.isEmpty())
            return VelBookmark();
        const QDomElement element = elementWithId(doc, id);
        // Searches the second document only when the first has no such id; just the id "other"
        // gets that far.
        return VelBookmark(element.isNull() ? elementWithId(other, id) : element);
    };
    QCOMPARE(item(a).isAncestorOf(item(b)), aHoldsB);
    QCOMPARE(VelBookmark::commonAncestor(item(a), item(b)), item(common));
    // The arguments are swapped, since the result must not depend on their order. isAncestorOf()
    // has a direction and gets separate rows for it.
    QCOMPARE(VelBookmark::commonAncestor(item(b), item(a)), item(common));
}

// A QCoreApplication is enough: icons are handled as names and not as images, and installing a
// translator needs an application object but no display.
QTEST_GUILESS_MAIN(tst_VelBookmark)
#include "tst_velbookmark.moc"
