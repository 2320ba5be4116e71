/*
 * Checks folder operations on XBEL trees: stepping through items, creating, moving, inserting and
 * deleting them, resolving addresses and searching for the toolbar folder. The tests parse short
 * XML strings, look elements up by id and wrap them in handles that refer to the live DOM nodes,
 * so a change made through a group shows up in the handle, in the parent folder and in the
 * serialized document. Refused operations are checked by comparing the serialized text before and
 * after. Documents are parsed anew inside the test functions, so no test depends on what another
 * did to a tree.
 */
#include "velbookmark.h"
#include "velbookmarkgroup.h"

#include "modeltestutil.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Collects ids by walking first() and next() until a null item, so it exercises navigation as
// well. Elements that are not items are left out, and an item without an id yields an empty
// string.
QStringList itemIds(const VelBookmarkGroup &group)
{
    QStringList ids;
    for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item))
        ids.append(item.internalElement().attribute(u"id"_s));
    return ids;
}

// Tag names and ids of all child elements, to show where non-items stand.
QStringList childNames(const QDomElement &element)
{
    // The id takes the place of the tag name where there is one, so a plain title shows as "title"
    // and a bookmark with id a as "a". Comments and text nodes do not appear, because the loop
    // steps from element to element.
    QStringList result;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString id = e.attribute(u"id"_s);
        result.append(id.isEmpty() ? e.tagName() : id);
    }
    return result;
}

// Folder f has two items, b and s, mixed with a title, info, an unknown element and a comment that
// navigation has to step over. Folder g holds the single item x and serves as the other folder in
// moves.
const char mixedFolder[] = "<xbel><folder id='f'><title>F</title><info/><bookmark id='b'/><other id='o'/>"
                           "<!-- note --><separator id='s'/></folder><folder id='g'><bookmark id='x'/></folder></xbel>";
}

class tst_VelBookmarkGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void navigation();
    void navigationWorksFromCurrentAlone();
    void nullGroup();
    void nextKnownTag();
    void isOpen_data();
    void isOpen();
    void isToolbarGroup_data();
    void isToolbarGroup();

    void createNewFolder();
    void createNewSeparator();
    void addNewBookmark();
    void addBookmarkMovesItem();
    void addBookmarkRefusesCycles();

    void moveToFront_data();
    void moveToFront();
    void moveAfter();
    void moveBetweenFolders();
    void moveRefused_data();
    void moveRefused();

    void insertAt_data();
    void insertAt();
    void itemAt_data();
    void itemAt();

    void deleteBookmark();

    void findToolbar_data();
    void findToolbar();
    void findToolbarStaysInsideItsFolder();
    void findToolbarInDeepChain();

    void groupUrlList();

    void standaloneBookmark();

private:
    // Replaced before each test function and each data row; letting go of the old object also
    // deletes its directory from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VelBookmarkGroup::initTestCase()
{
    // Makes QStandardPaths return test locations from here on, so paths looked up later do not
    // point at the user's own data. Runs once, before the first init().
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkGroup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init() keeps Qt Test from running the test function that follows.
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
}

void tst_VelBookmarkGroup::navigation()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    const VelBookmarkGroup folder(elementWithId(doc, u"f"_s));
    const VelBookmark b(elementWithId(doc, u"b"_s));
    const VelBookmark s(elementWithId(doc, u"s"_s));

    QVERIFY(folder.first() == b);
    QVERIFY(folder.next(b) == s);
    QVERIFY(folder.next(s).isNull());
    QVERIFY(folder.previous(b).isNull());
    QVERIFY(folder.previous(s) == b);
    // Indexes count items and not child nodes: s gets 1 although title, info, the unknown element
    // and a comment also precede it.
    QCOMPARE(folder.indexOf(b), 0);
    QCOMPARE(folder.indexOf(s), 1);
    // o is a child of the folder but no item, the title likewise, and x is an item but in another
    // folder. An index needs both: being an item and being a direct child.
    QCOMPARE(folder.indexOf(VelBookmark(elementWithId(doc, u"o"_s))), -1);
    QCOMPARE(folder.indexOf(VelBookmark(folder.internalElement().firstChildElement(u"title"_s))), -1);
    QCOMPARE(folder.indexOf(VelBookmark(elementWithId(doc, u"x"_s))), -1);
    QCOMPARE(folder.indexOf(VelBookmark()), -1);
    QCOMPARE(folder.indexOf(folder), -1);

    // Folders count as items of the root.
    const VelBookmarkGroup root(doc.documentElement());
    QCOMPARE(itemIds(root), (QStringList{u"f"_s, u"g"_s}));
    QCOMPARE(root.indexOf(VelBookmark(elementWithId(doc, u"g"_s))), 1);

    // Another document's element is never found, even in the same place.
    QDomDocument other = parseXml(QString::fromLatin1(mixedFolder));
    QCOMPARE(folder.indexOf(VelBookmark(elementWithId(other, u"b"_s))), -1);
}

// The steps read the siblings of the item passed in and take no notice of the group they are
// called on: g holds only x, yet it leads from b to s inside f. A result from next() or previous()
// therefore says nothing about membership in the group; indexOf() does.
void tst_VelBookmarkGroup::navigationWorksFromCurrentAlone()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    const VelBookmarkGroup g(elementWithId(doc, u"g"_s));
    const VelBookmark b(elementWithId(doc, u"b"_s));
    QVERIFY(g.next(b) == VelBookmark(elementWithId(doc, u"s"_s)));
    QVERIFY(VelBookmarkGroup().previous(VelBookmark(elementWithId(doc, u"s"_s))) == b);
    QVERIFY(g.next(VelBookmark()).isNull());
    QVERIFY(g.previous(VelBookmark()).isNull());
}

// On a null group, queries give null, false, -1 or an empty list, and creating calls give a null
// item. The serialized text at the end shows that no call touched the document that b belongs to.
void tst_VelBookmarkGroup::nullGroup()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    const QString before = serialized(doc);
    VelBookmarkGroup null;
    const VelBookmark b(elementWithId(doc, u"b"_s));

    QVERIFY(null.first().isNull());
    QCOMPARE(null.indexOf(b), -1);
    QVERIFY(!null.isOpen());
    QVERIFY(!null.isToolbarGroup());
    QVERIFY(null.findToolbar().isNull());
    QVERIFY(null.groupUrlList().isEmpty());
    QVERIFY(null.createNewFolder(u"F"_s).isNull());
    QVERIFY(null.createNewSeparator().isNull());
    QVERIFY(null.addBookmark(u"T"_s, QUrl(u"https://example.org/"_s), u"icon"_s).isNull());
    // The item comes back although nothing was moved, so the return value of addBookmark() is no
    // sign of success. moveBookmark() reports the refusal with false.
    QVERIFY(null.addBookmark(b) == b);
    QVERIFY(!null.moveBookmark(b, VelBookmark()));
    null.deleteBookmark(b);
    // A detached element has a null parent, which looks like the null group if just the two are
    // compared; the call has to cope with that.
    null.deleteBookmark(VelBookmark(doc.createElement(u"bookmark"_s)));
    QCOMPARE(serialized(doc), before);

    // A group on an element without items behaves like an empty folder.
    const VelBookmarkGroup bookmarkAsGroup = b.toGroup();
    QVERIFY(bookmarkAsGroup.first().isNull());
}

// The search begins with the given element itself and runs over its siblings, forward for true and
// backward for false, until it meets an item. From o it finds s going forward, past the comment,
// and b going backward, past nothing but o itself.
void tst_VelBookmarkGroup::nextKnownTag()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    const VelBookmarkGroup unrelated(elementWithId(doc, u"g"_s));
    const QDomElement title = elementWithId(doc, u"f"_s).firstChildElement(u"title"_s);
    const QDomElement other = elementWithId(doc, u"o"_s);

    QVERIFY(unrelated.nextKnownTag(title, true) == elementWithId(doc, u"b"_s));
    QVERIFY(unrelated.nextKnownTag(other, true) == elementWithId(doc, u"s"_s));
    QVERIFY(unrelated.nextKnownTag(other, false) == elementWithId(doc, u"b"_s));
    QVERIFY(unrelated.nextKnownTag(title, false).isNull());
    // An element that is already an item is returned unchanged. Code that wants the following item
    // must step to the sibling before calling, or it stays where it is.
    QVERIFY(unrelated.nextKnownTag(elementWithId(doc, u"s"_s), true) == elementWithId(doc, u"s"_s));
    QVERIFY(VelBookmarkGroup().nextKnownTag(QDomElement(), true).isNull());
}

// The attribute states the opposite of the result: exactly "no" in lower case means open. Any
// other value in the table, and a missing attribute, means closed.
void tst_VelBookmarkGroup::isOpen_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("open");
    QTest::newRow("no attribute") << u"<folder/>"_s << false;
    QTest::newRow("no") << u"<folder folded='no'/>"_s << true;
    QTest::newRow("No") << u"<folder folded='No'/>"_s << false;
    QTest::newRow("yes") << u"<folder folded='yes'/>"_s << false;
    QTest::newRow("empty") << u"<folder folded=''/>"_s << false;
    QTest::newRow("padded") << u"<folder folded=' no'/>"_s << false;
    QTest::newRow("root") << u"<xbel folded='no'/>"_s << true;
}

void tst_VelBookmarkGroup::isOpen()
{
    QFETCH(QString, xml);
    QFETCH(bool, open);
    QDomDocument doc = parseXml(xml);
    // The parsed element is the document element here, so a folder needs no surrounding xbel to be
    // asked for its state.
    QCOMPARE(VelBookmarkGroup(doc.documentElement()).isOpen(), open);
}

// Mirrors the folded rule with the opposite word: exactly "yes" marks a toolbar, and "Yes" does
// not. The root can carry the mark as well as a folder.
void tst_VelBookmarkGroup::isToolbarGroup_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("no attribute") << u"<folder/>"_s << false;
    QTest::newRow("yes") << u"<folder toolbar='yes'/>"_s << true;
    QTest::newRow("Yes") << u"<folder toolbar='Yes'/>"_s << false;
    QTest::newRow("no") << u"<folder toolbar='no'/>"_s << false;
    QTest::newRow("root") << u"<xbel toolbar='yes'/>"_s << true;
}

void tst_VelBookmarkGroup::isToolbarGroup()
{
    QFETCH(QString, xml);
    QFETCH(bool, toolbar);
    QDomDocument doc = parseXml(xml);
    QCOMPARE(VelBookmarkGroup(doc.documentElement()).isToolbarGroup(), toolbar);
}

void tst_VelBookmarkGroup::createNewFolder()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    VelBookmarkGroup folder(elementWithId(doc, u"f"_s));
    // The line break in the name is deliberate input: it has to end up unchanged in a single text
    // node of the title.
    const VelBookmarkGroup created = folder.createNewFolder(u"New\nfolder"_s);
    QVERIFY(!created.isNull());
    QVERIFY(created.isGroup());
    // No folded attribute is written, and a missing one reads as closed, so a new folder starts
    // out closed.
    QVERIFY(!created.isOpen());
    QVERIFY(!created.internalElement().hasAttribute(u"folded"_s));
    QVERIFY(folder.internalElement().lastChild() == created.internalElement());
    QVERIFY(created.parentGroup() == folder);
    // Appended behind b (0) and s (1), which makes its index 2.
    QCOMPARE(folder.indexOf(created), 2);

    const QDomElement e = created.internalElement();
    QCOMPARE(e.childNodes().size(), 1);
    const QDomElement title = e.firstChildElement();
    QCOMPARE(title.tagName(), u"title"_s);
    QCOMPARE(title.childNodes().size(), 1);
    QCOMPARE(title.firstChild().toText().data(), u"New\nfolder"_s);
    // The title is a child element but not an item, so the new folder counts as empty.
    QVERIFY(created.first().isNull());
}

void tst_VelBookmarkGroup::createNewSeparator()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark/></xbel>"_s);
    VelBookmarkGroup root(doc.documentElement());
    const VelBookmark separator = root.createNewSeparator();
    QVERIFY(separator.isSeparator());
    // A separator is a bare element with neither children nor attributes, and it goes behind the
    // existing bookmark, at index 1.
    QVERIFY(!separator.internalElement().hasChildNodes());
    QVERIFY(!separator.internalElement().hasAttributes());
    QVERIFY(doc.documentElement().lastChild() == separator.internalElement());
    QCOMPARE(root.indexOf(separator), 1);
}

void tst_VelBookmarkGroup::addNewBookmark()
{
    QDomDocument doc = parseXml(u"<xbel><folder id='f'><title>F</title><bookmark id='old'/></folder></xbel>"_s);
    VelBookmarkGroup folder(elementWithId(doc, u"f"_s));
    // A space and two non-ASCII letters, so that the stored form must differ from the one written
    // here.
    const QUrl url(u"https://example.org/ä b?q=ü"_s);
    const VelBookmark b = folder.addBookmark(u"Title"_s, url, QString());

    QVERIFY(folder.internalElement().lastChild() == b.internalElement());
    QCOMPARE(itemIds(folder).size(), 2);
    const QDomElement e = b.internalElement();
    QCOMPARE(e.tagName(), u"bookmark"_s);
    QCOMPARE(e.attribute(u"href"_s), url.toString(QUrl::FullyEncoded));
    // The literal pins the encoding independently of QUrl::toString(): ä becomes %C3%A4, the space
    // %20 and ü %C3%BC, each letter as its UTF-8 bytes.
    QCOMPARE(e.attribute(u"href"_s), u"https://example.org/%C3%A4%20b?q=%C3%BC"_s);
    // The order matters: the title stands before info, and info holds one metadata block that is
    // recognized by its owner attribute.
    QCOMPARE(childNames(e), (QStringList{u"title"_s, u"info"_s}));
    QCOMPARE(e.firstChildElement().text(), u"Title"_s);
    const QDomElement info = e.lastChildElement();
    QCOMPARE(info.childNodes().size(), 1);
    const QDomElement block = info.firstChildElement();
    QCOMPARE(block.tagName(), u"metadata"_s);
    QCOMPARE(block.attribute(u"owner"_s), QLatin1String(sharedMetadataOwner));
    QCOMPARE(block.childNodes().size(), 1);
    const QDomElement icon = block.firstChildElement();
    QCOMPARE(icon.tagName(), u"bookmark:icon"_s);
    // An empty icon name still produces the icon element with its name attribute. attribute()
    // returns an empty string for a missing attribute too, so hasAttribute() is needed to tell the
    // two apart.
    QVERIFY(icon.hasAttribute(u"name"_s));
    QVERIFY(icon.attribute(u"name"_s).isEmpty());

    QCOMPARE(b.fullText(), u"Title"_s);
    // Reading decodes what was stored, so the url compares equal to the one passed in despite the
    // encoded href.
    QCOMPARE(b.url(), url);

    const VelBookmark withIcon = folder.addBookmark(u"T2"_s, url, u"www"_s);
    // The name read back need not be the one passed in: "www" comes out as "internet-web-browser".
    QCOMPARE(withIcon.icon(), u"internet-web-browser"_s);
}

void tst_VelBookmarkGroup::addBookmarkMovesItem()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    VelBookmarkGroup f(elementWithId(doc, u"f"_s));
    VelBookmarkGroup g(elementWithId(doc, u"g"_s));
    const VelBookmark b(elementWithId(doc, u"b"_s));

    // An element that already has a place is moved and not copied. b leaves f, goes behind x in g,
    // and the handle taken before the move keeps working.
    QVERIFY(g.addBookmark(b) == b);
    QCOMPARE(itemIds(f), QStringList{u"s"_s});
    QCOMPARE(itemIds(g), (QStringList{u"x"_s, u"b"_s}));
    QVERIFY(b.parentGroup() == g);

    // A detached element and an element of another document are taken in too.
    const VelBookmark detached(doc.createElement(u"separator"_s));
    g.addBookmark(detached);
    QDomDocument other = parseXml(u"<xbel><bookmark id='foreign' href='https://example.org/'/></xbel>"_s);
    const VelBookmark foreign(elementWithId(other, u"foreign"_s));
    g.addBookmark(foreign);
    // The empty string stands for the detached separator, which has no id. The order shows that
    // each call appends at the end.
    QCOMPARE(itemIds(g), (QStringList{u"x"_s, u"b"_s, QString(), u"foreign"_s}));
    // The foreign bookmark has left its old document, so taking it in is a move across documents
    // as well.
    QVERIFY(VelBookmarkGroup(other.documentElement()).first().isNull());
}

// A folder placed into itself or into one of its own subfolders would form a ring cut off from the
// root. Such calls return the item as usual, so the unchanged text is what proves the refusal.
void tst_VelBookmarkGroup::addBookmarkRefusesCycles()
{
    QDomDocument doc = parseXml(u"<xbel><folder id='outer'><folder id='inner'/></folder></xbel>"_s);
    const QString before = serialized(doc);
    VelBookmarkGroup outer(elementWithId(doc, u"outer"_s));
    VelBookmarkGroup inner(elementWithId(doc, u"inner"_s));

    QVERIFY(outer.addBookmark(outer) == outer);
    QVERIFY(inner.addBookmark(outer) == outer);
    VelBookmarkGroup(doc.documentElement()).toGroup();
    // The root is an ancestor of every folder, so it can never be placed into one.
    inner.addBookmark(VelBookmark(doc.documentElement()));
    QCOMPARE(serialized(doc), before);
    QVERIFY(outer.parentGroup() == VelBookmarkGroup(doc.documentElement()));
}

// The front of a folder is the place before its first item, not before its first child. Elements
// that are no items keep their place ahead of the moved bookmark, and in a folder without items it
// goes behind them.
void tst_VelBookmarkGroup::moveToFront_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");

    // The moved bookmark is "m", which starts in the root.
    QTest::newRow("empty folder") << u"<folder id='f'/>"_s << QStringList{u"m"_s};
    QTest::newRow("only a title") << u"<folder id='f'><title>T</title></folder>"_s << QStringList{u"title"_s, u"m"_s};
    // Title, desc and info stay in front; m goes between info and a, the first item.
    QTest::newRow("behind title, desc and info")
        << u"<folder id='f'><title>T</title><desc>D</desc><info/><bookmark id='a'/><separator id='s'/></folder>"_s
        << QStringList{u"title"_s, u"desc"_s, u"info"_s, u"m"_s, u"a"_s, u"s"_s};
    QTest::newRow("unknown element first")
        << u"<folder id='f'><other id='o'/><bookmark id='a'/></folder>"_s << QStringList{u"o"_s, u"m"_s, u"a"_s};
    // childNames() skips comments and text, so this row and the two below fix the order among
    // elements and leave open on which side of the comment or text m ends up.
    QTest::newRow("comment first") << u"<folder id='f'><!-- c --><bookmark id='a'/></folder>"_s
                                   << QStringList{u"m"_s, u"a"_s};
    QTest::newRow("text first") << u"<folder id='f'>text<title>T</title><bookmark id='a'/></folder>"_s
                                << QStringList{u"title"_s, u"m"_s, u"a"_s};
    QTest::newRow("only a comment") << u"<folder id='f'><!-- c --></folder>"_s << QStringList{u"m"_s};
}

void tst_VelBookmarkGroup::moveToFront()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);

    QDomDocument doc = parseXml(u"<xbel>"_s + folder + u"<bookmark id='m'/></xbel>"_s);
    VelBookmarkGroup f(elementWithId(doc, u"f"_s));
    const VelBookmark m(elementWithId(doc, u"m"_s));
    // A null second argument means the front of the folder.
    QVERIFY(f.moveBookmark(m, VelBookmark()));
    QCOMPARE(childNames(f.internalElement()), expected);
    QVERIFY(f.first() == m);
    // m started as the root's second item; just f being left shows that it was moved, not copied.
    QCOMPARE(itemIds(VelBookmarkGroup(doc.documentElement())), QStringList{u"f"_s});

    // Moving the first item to the front again changes nothing.
    const QString before = serialized(doc);
    // m is now the very item it would be placed in front of, a case that must neither fail nor
    // drop it.
    QVERIFY(f.moveBookmark(m, VelBookmark()));
    QCOMPARE(serialized(doc), before);
}

void tst_VelBookmarkGroup::moveAfter()
{
    QDomDocument doc = parseXml(u"<xbel><title>R</title><bookmark id='a'/><bookmark id='b'/><separator id='c'/></xbel>"_s);
    VelBookmarkGroup root(doc.documentElement());
    const VelBookmark a(elementWithId(doc, u"a"_s));
    const VelBookmark b(elementWithId(doc, u"b"_s));
    const VelBookmark c(elementWithId(doc, u"c"_s));

    // Moving behind the last item: a, b, c becomes b, c, a.
    QVERIFY(root.moveBookmark(a, c));
    QCOMPARE(itemIds(root), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
    // The context menu's way to insert in front of an item: after its previous one.
    QVERIFY(root.moveBookmark(a, root.previous(b)));
    // b was the first item, so previous(b) gave a null item, which moveBookmark() takes as the
    // front. That is why "after the previous one" needs no special case for the first item.
    QCOMPARE(itemIds(root), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(childNames(root.internalElement()).constFirst(), u"title"_s);
    QVERIFY(root.moveBookmark(c, a));
    QCOMPARE(itemIds(root), (QStringList{u"a"_s, u"c"_s, u"b"_s}));
    // Directly after a non-item child of the folder.
    QVERIFY(root.moveBookmark(b, VelBookmark(root.internalElement().firstChildElement(u"title"_s))));
    // The anchor has to be a child of the folder, but it need not be an item: b lands between the
    // title and a.
    QCOMPARE(childNames(root.internalElement()), (QStringList{u"title"_s, u"b"_s, u"a"_s, u"c"_s}));
}

void tst_VelBookmarkGroup::moveBetweenFolders()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    VelBookmarkGroup f(elementWithId(doc, u"f"_s));
    VelBookmarkGroup g(elementWithId(doc, u"g"_s));
    const VelBookmark b(elementWithId(doc, u"b"_s));
    const VelBookmark x(elementWithId(doc, u"x"_s));

    QVERIFY(g.moveBookmark(b, x));
    QCOMPARE(itemIds(f), QStringList{u"s"_s});
    QCOMPARE(itemIds(g), (QStringList{u"x"_s, u"b"_s}));

    // A whole folder moves with its content.
    VelBookmarkGroup root(doc.documentElement());
    // g was a sibling of f and becomes its first item. x and b go along because they hang below g,
    // and the root is left with f alone.
    QVERIFY(f.moveBookmark(g, VelBookmark()));
    QCOMPARE(itemIds(root), QStringList{u"f"_s});
    QCOMPARE(itemIds(f), (QStringList{u"g"_s, u"s"_s}));
    QCOMPARE(itemIds(g), (QStringList{u"x"_s, u"b"_s}));
    // Read level by level: f is item 0 of the root, g is item 0 of f, and b is item 1 of g. The
    // address follows the new place although the handle is older than both moves.
    QCOMPARE(b.address(), u"/0/0/1"_s);
}

// Cells are ids, and an empty cell becomes a null handle. A null "after" is valid by itself and
// means the front, so rows that leave it empty must be refused because of the group or the
// bookmark.
void tst_VelBookmarkGroup::moveRefused_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("bookmark");
    QTest::addColumn<QString>("after");

    // Refused even though the result would be no change, unlike moving the first item to the
    // front, which succeeds.
    QTest::newRow("after itself") << u"f"_s << u"b"_s << u"b"_s;
    QTest::newRow("after an item of another folder") << u"g"_s << u"b"_s << u"s"_s;
    QTest::newRow("after the group itself") << u"g"_s << u"b"_s << u"g"_s;
    // x lies below the root but is not its direct child, and the anchor has to be one.
    QTest::newRow("after a grandchild") << u"root"_s << u"b"_s << u"x"_s;
    QTest::newRow("null bookmark") << u"g"_s << QString() << u"x"_s;
    QTest::newRow("null bookmark to front") << u"g"_s << QString() << QString();
    QTest::newRow("null group") << QString() << u"b"_s << QString();
    QTest::newRow("folder into itself") << u"f"_s << u"f"_s << QString();
    QTest::newRow("folder into itself after item") << u"f"_s << u"f"_s << u"b"_s;
    QTest::newRow("folder into its child") << u"g"_s << u"outer"_s << QString();
    // The check has to climb the whole way up: h lies in g, and g lies in outer.
    QTest::newRow("folder into its grandchild") << u"h"_s << u"outer"_s << u"y"_s;
    QTest::newRow("root into a folder") << u"f"_s << u"root"_s << QString();
    QTest::newRow("after an element of another document") << u"f"_s << u"b"_s << u"foreign"_s;
}

void tst_VelBookmarkGroup::moveRefused()
{
    QFETCH(QString, group);
    QFETCH(QString, bookmark);
    QFETCH(QString, after);

    // The root has an id here so that a row can name it as the item to move. f holds b and s;
    // outer holds g with x and h, and h holds y.
    QDomDocument doc = parseXml(u"<xbel id='root'><folder id='f'><bookmark id='b'/><separator id='s'/></folder>"
                                "<folder id='outer'><folder id='g'><bookmark id='x'/><folder id='h'><bookmark id='y'/></folder>"
                                "</folder></folder></xbel>"_s);
    QDomDocument other = parseXml(u"<xbel><bookmark id='foreign'/></xbel>"_s);
    // Looks in the main document first and then in the other one, so that "foreign" can be named
    // like any other id.
    const auto find = [&](const QString &id) {
        const QDomElement e = elementWithId(doc, id);
        return e.isNull() ? elementWithId(other, id) : e;
    };
    const QString before = serialized(doc);
    const QString otherBefore = serialized(other);

    VelBookmarkGroup g(group.isEmpty() ? QDomElement() : find(group));
    const VelBookmark b(bookmark.isEmpty() ? QDomElement() : find(bookmark));
    const VelBookmark a(after.isEmpty() ? QDomElement() : find(after));
    QVERIFY(!g.moveBookmark(b, a));
    // Refusal has to be decided before anything is detached; an item taken out and not put back
    // would show up here or in the other document.
    QCOMPARE(serialized(doc), before);
    QCOMPARE(serialized(other), otherBefore);
}

// Folder "t" holds a, b, c; folder "o" holds d, and folder "n" inside "t"'s
// sibling.
static const char positionsFixture[] = "<xbel><folder id='t'><bookmark id='a'/><bookmark id='b'/><bookmark id='c'/></folder>"
                                       "<folder id='o'><bookmark id='d'/><folder id='n'/></folder></xbel>";

// A position counts the items as they stand before the move and names the item to insert in front
// of. Positions beyond the end and negative ones mean the last place.
void tst_VelBookmarkGroup::insertAt_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("own item to the front") << u"t"_s << u"c"_s << 0 << true << QStringList{u"c"_s, u"a"_s, u"b"_s};
    // Position 2 is c in a, b, c, so a goes in front of c and ends up at index 1, because its own
    // old place closes up.
    QTest::newRow("own item before the next but one") << u"t"_s << u"a"_s << 2 << true << QStringList{u"b"_s, u"a"_s, u"c"_s};
    QTest::newRow("own item at its own place") << u"t"_s << u"b"_s << 1 << true << abc;
    // Position 2 is in front of c, where b already stands. Positions 1 and 2 thus both leave b in
    // place, and both count as success.
    QTest::newRow("own item after its own place stays") << u"t"_s << u"b"_s << 2 << true << abc;
    QTest::newRow("own item past the end goes last") << u"t"_s << u"a"_s << 7 << true << QStringList{u"b"_s, u"c"_s, u"a"_s};
    QTest::newRow("own item, negative, goes last") << u"t"_s << u"a"_s << -1 << true << QStringList{u"b"_s, u"c"_s, u"a"_s};
    QTest::newRow("other folder's item into the middle") << u"t"_s << u"d"_s << 1 << true << QStringList{u"a"_s, u"d"_s, u"b"_s, u"c"_s};
    // An item from elsewhere may use position 3, one past the last index, to be appended.
    QTest::newRow("other folder's item at the end") << u"t"_s << u"d"_s << 3 << true << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // n lies in o, so o cannot go into n. n had no items and keeps none, hence the empty list.
    QTest::newRow("folder into its own subfolder refused") << u"n"_s << u"o"_s << 0 << false << QStringList();
    QTest::newRow("folder into itself refused") << u"o"_s << u"o"_s << 0 << false << QStringList{u"d"_s, u"n"_s};
}

void tst_VelBookmarkGroup::insertAt()
{
    QFETCH(QString, folder);
    QFETCH(QString, item);
    QFETCH(int, position);
    QFETCH(bool, moved);
    QFETCH(QStringList, expected);

    QDomDocument doc = parseXml(QString::fromLatin1(positionsFixture));
    VelBookmarkGroup group(elementWithId(doc, folder));
    const VelBookmark bookmark(elementWithId(doc, item));
    QCOMPARE(group.insertAt(bookmark, position), moved);
    // Compared for refused moves as well, where the expected list is the folder's old content.
    QCOMPARE(itemIds(group), expected);
    if (moved)
        QCOMPARE(bookmark.parentGroup(), group);
}

// An address is a chain of a slash and an item index for each level, resolved from the folder it
// is asked of. A malformed address and one that leads nowhere both give a null item; the
// wellFormed column tells them apart.
void tst_VelBookmarkGroup::itemAt_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty: the folder itself") << u"root"_s << QString() << true << u"root"_s;
    QTest::newRow("first item") << u"root"_s << u"/0"_s << true << u"t"_s;
    // Item 1 of the root is o, and item 1 of o is n.
    QTest::newRow("inside a folder") << u"root"_s << u"/1/1"_s << true << u"n"_s;
    QTest::newRow("relative to a folder") << u"o"_s << u"/0"_s << true << u"d"_s;
    QTest::newRow("leading zeros") << u"root"_s << u"/0/002"_s << true << u"c"_s;
    // Nine digits pass and ten do not, although both rows spell the number 1. The length counts,
    // not the value: 999999999 still fits a 32-bit int, while a ten-digit number may not.
    QTest::newRow("nine digits") << u"root"_s << u"/000000001"_s << true << u"o"_s;
    // The root has items 0 and 1, so 2 is well formed but finds nothing.
    QTest::newRow("past the last item") << u"root"_s << u"/2"_s << true << QString();
    // /0/0 is bookmark a, which has no items to descend into.
    QTest::newRow("into a bookmark") << u"root"_s << u"/0/0/0"_s << true << QString();
    QTest::newRow("ten digits") << u"root"_s << u"/0000000001"_s << false << QString();
    QTest::newRow("no leading slash") << u"root"_s << u"0"_s << false << QString();
    QTest::newRow("trailing slash") << u"root"_s << u"/0/"_s << false << QString();
    QTest::newRow("double slash") << u"root"_s << u"//0"_s << false << QString();
    // A regular expression that ends in $ would accept a line break at the very end, so this needs
    // its own row.
    QTest::newRow("final newline") << u"root"_s << u"/0\n"_s << false << QString();
    QTest::newRow("negative") << u"root"_s << u"/-1"_s << false << QString();
    QTest::newRow("plus as separator") << u"root"_s << u"/0+1"_s << false << QString();
}

void tst_VelBookmarkGroup::itemAt()
{
    QFETCH(QString, from);
    QFETCH(QString, address);
    QFETCH(bool, wellFormed);
    QFETCH(QString, expected);

    QCOMPARE(VelBookmark::isWellFormedAddress(address), wellFormed);
    QDomDocument doc = parseXml(QString::fromLatin1(positionsFixture));
    // The root has no id in this fixture, so the word "root" is translated to the document element
    // here and for the expected item below.
    const VelBookmarkGroup group(from == u"root"_s ? doc.documentElement() : elementWithId(doc, from));
    const VelBookmark found = group.itemAt(address);
    if (expected.isEmpty())
        QVERIFY(found.isNull());
    else
        QCOMPARE(found, VelBookmark(expected == u"root"_s ? doc.documentElement() : elementWithId(doc, expected)));
}

void tst_VelBookmarkGroup::deleteBookmark()
{
    QDomDocument doc = parseXml(QString::fromLatin1(mixedFolder));
    VelBookmarkGroup root(doc.documentElement());
    VelBookmarkGroup f(elementWithId(doc, u"f"_s));
    const VelBookmark b(elementWithId(doc, u"b"_s));
    const VelBookmark x(elementWithId(doc, u"x"_s));

    const QString before = serialized(doc);
    // A group deletes its direct children and nothing else. x belongs to g, f is not its own
    // child, and b is a grandchild of the root, so these calls and the null item leave the text as
    // it was.
    f.deleteBookmark(x);
    f.deleteBookmark(VelBookmark());
    f.deleteBookmark(f);
    root.deleteBookmark(b);
    QCOMPARE(serialized(doc), before);

    f.deleteBookmark(b);
    QCOMPARE(itemIds(f), QStringList{u"s"_s});
    QVERIFY(!b.hasParent());
    // A stale handle still reads its old content.
    QCOMPARE(b.internalElement().attribute(u"id"_s), u"b"_s);

    root.deleteBookmark(VelBookmark(elementWithId(doc, u"g"_s)));
    QCOMPARE(itemIds(root), QStringList{u"f"_s});
    // Deleting a folder takes its content out of the document too, so x can no longer be found.
    QVERIFY(elementWithId(doc, u"x"_s).isNull());
}

// The search visits the folder itself first, then its subfolders depth first in document order,
// and stops at the first mark.
void tst_VelBookmarkGroup::findToolbar_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    // The mark on a bookmark does not count.
    QTest::newRow("none") << u"<xbel><folder><folder/></folder><bookmark toolbar='yes'/></xbel>"_s << QString();
    QTest::newRow("root wins") << u"<xbel id='root' toolbar='yes'><folder id='a' toolbar='yes'/></xbel>"_s << u"root"_s;
    // a11 is two levels deeper than b but comes earlier in the document, and document order wins
    // over depth.
    QTest::newRow("nested in earlier folder wins")
        << u"<xbel><folder id='a'><folder id='a1'><folder id='a11' toolbar='yes'/></folder></folder>"
           "<folder id='b' toolbar='yes'/></xbel>"_s
        << u"a11"_s;
    QTest::newRow("parent before its child")
        << u"<xbel><folder id='a' toolbar='yes'><folder id='a1' toolbar='yes'/></folder></xbel>"_s << u"a"_s;
    // Having found nothing below a, the search has to return to the root level, pass the separator
    // and go down into b.
    QTest::newRow("after a deep unmarked subtree")
        << u"<xbel><folder id='a'><folder><folder/><folder/></folder><bookmark/></folder>"
           "<separator/><folder id='b'><folder id='b1' toolbar='yes'/></folder></xbel>"_s
        << u"b1"_s;
    QTest::newRow("exact value only") << u"<xbel><folder toolbar='Yes'/><folder id='c' toolbar='yes'/></xbel>"_s << u"c"_s;
    // Marked folders below an unknown element or a bookmark are never reached, because the search
    // descends through folders alone.
    QTest::newRow("only folder children are searched")
        << u"<xbel><other><folder toolbar='yes'/></other><bookmark><folder toolbar='yes'/></bookmark></xbel>"_s << QString();
}

void tst_VelBookmarkGroup::findToolbar()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    QDomDocument doc = parseXml(xml);
    const QDomElement found = VelBookmarkGroup(doc.documentElement()).findToolbar();
    if (expected.isEmpty())
        QVERIFY(found.isNull());
    else
        QCOMPARE(found.attribute(u"id"_s), expected);
}

void tst_VelBookmarkGroup::findToolbarStaysInsideItsFolder()
{
    QDomDocument doc = parseXml(u"<xbel><folder id='a'><folder id='a1'/></folder><folder id='b' toolbar='yes'/>"
                                "<folder id='c'><folder id='c1' toolbar='yes'/></folder></xbel>"_s);
    // b, the next sibling of a, is marked. A search that climbs out of a subtree must stop at its
    // starting folder, otherwise it would run on into b and return it.
    QVERIFY(VelBookmarkGroup(elementWithId(doc, u"a"_s)).findToolbar().isNull());
    // The same limit for a folder without children, where there is nothing to descend into before
    // the climb.
    QVERIFY(VelBookmarkGroup(elementWithId(doc, u"a1"_s)).findToolbar().isNull());
    QVERIFY(VelBookmarkGroup(elementWithId(doc, u"c"_s)).findToolbar() == elementWithId(doc, u"c1"_s));
}

void tst_VelBookmarkGroup::findToolbarInDeepChain()
{
    // Deep enough that a recursive search would run out of stack.
    const int depth = 100000;
    QDomDocument doc = parseXml(u"<xbel/>"_s);
    QDomElement root = doc.documentElement();
    // Builds the nested folders below the root and returns the deepest one, so no walk down is
    // needed to mark it.
    const QDomElement innermost = appendFolderChain(root, depth);
    QDomElement marked = doc.createElement(u"folder"_s);
    root.appendChild(marked);

    // The only mark lies behind the whole chain: the search must climb back out.
    marked.setAttribute(u"toolbar"_s, u"yes"_s);
    QVERIFY(VelBookmarkGroup(root).findToolbar() == marked);

    // A copied QDomElement refers to the same node, so the non-const copy can set the attribute
    // that innermost then shows.
    QDomElement inner = innermost;
    inner.setAttribute(u"toolbar"_s, u"yes"_s);
    // Both folders are marked now; the innermost one comes first in document order although it
    // lies 100000 levels down.
    QVERIFY(VelBookmarkGroup(root).findToolbar() == innermost);

    inner.removeAttribute(u"toolbar"_s);
    root.removeChild(marked);
    // With no mark left, the search goes all the way down and back up and must end at the root
    // with a null element.
    QVERIFY(VelBookmarkGroup(root).findToolbar().isNull());

    // DOM nodes free their children recursively, so a chain this deep has to be taken apart before
    // the document goes out of scope.
    dismantleChain(root);
}

// Lists one url for each bookmark directly in the folder. A bookmark without href still
// contributes an empty QUrl, while separators, unknown elements and the content of subfolders
// contribute nothing. Positions in the list are therefore not item indexes: b.example is entry 2
// here but item 4.
void tst_VelBookmarkGroup::groupUrlList()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark href='https://a.example/'/><separator/>"
                                "<folder><bookmark href='https://inner.example/'/></folder>"
                                "<bookmark/><other href='https://other.example/'/><bookmark href='https://b.example/'/></xbel>"_s);
    const QList<QUrl> expected{QUrl(u"https://a.example/"_s), QUrl(), QUrl(u"https://b.example/"_s)};
    QCOMPARE(VelBookmarkGroup(doc.documentElement()).groupUrlList(), expected);
    QVERIFY(VelBookmarkGroup(doc.documentElement().firstChildElement(u"folder"_s)).groupUrlList()
            == QList<QUrl>{QUrl(u"https://inner.example/"_s)});
}

void tst_VelBookmarkGroup::standaloneBookmark()
{
    const QUrl url(u"https://example.org/ä"_s);
    VelBookmark standalone = VelBookmark::standaloneBookmark(u"Standalone"_s, url, u"www"_s);
    // The scratch document is gone by now; the handle must still be sound.
    QVERIFY(!standalone.isNull());
    QVERIFY(!standalone.isGroup());
    QVERIFY(!standalone.isSeparator());
    QCOMPARE(standalone.internalElement().tagName(), u"bookmark"_s);
    QCOMPARE(standalone.fullText(), u"Standalone"_s);
    QCOMPARE(standalone.url(), url);
    QCOMPARE(standalone.icon(), u"internet-web-browser"_s);
    QCOMPARE(standalone.internalElement().attribute(u"href"_s), url.toString(QUrl::FullyEncoded));
    // The results are dropped on purpose: what counts is that both calls return for an element
    // that has not been put into a folder yet.
    standalone.address();
    standalone.parentGroup();

    VelBookmark second = VelBookmark::standaloneBookmark(u"Second"_s, QUrl(u"https://example.org/2"_s), QString());

    QDomDocument doc = parseXml(u"<xbel><folder id='f'><bookmark id='a'/></folder></xbel>"_s);
    VelBookmarkGroup f(elementWithId(doc, u"f"_s));
    // Appending puts standalone behind a, and the move to the front then puts second before it,
    // giving second, a, standalone. Hence the addresses /0/0 and /0/2 below.
    QVERIFY(f.addBookmark(standalone) == standalone);
    QVERIFY(f.moveBookmark(second, VelBookmark()));
    QCOMPARE(itemIds(f).size(), 3);
    QVERIFY(f.first() == second);
    QVERIFY(f.next(VelBookmark(elementWithId(doc, u"a"_s))) == standalone);
    QCOMPARE(standalone.address(), u"/0/2"_s);
    QCOMPARE(second.address(), u"/0/0"_s);

    // Once moved, the element belongs to the managed document and takes writes.
    standalone.setDescription(u"described"_s);
    standalone.setMimeType(u"text/html"_s);
    second.setIcon(u"go-home"_s);
    QCOMPARE(standalone.description(), u"described"_s);
    QCOMPARE(standalone.mimeType(), u"text/html"_s);
    QCOMPARE(second.icon(), u"go-home"_s);
    // The element has changed its owner, so the setters above worked on the tree that is
    // serialized next and not on a leftover copy.
    QVERIFY(standalone.internalElement().ownerDocument() == doc);
    const QString xml = doc.toString();
    QVERIFY(xml.contains(u"Standalone"_s));
    QVERIFY(xml.contains(u"described"_s));
    QVERIFY(xml.contains(u"go-home"_s));
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_VelBookmarkGroup)
#include "tst_velbookmarkgroup.moc"
