/*
 * Feeds small XML trees to a traverser and compares the order of its callbacks with a written
 * list. One recording subclass turns callbacks into strings such as "enter f", a second keeps a
 * running depth, and the base class runs unmodified to show that a walk leaves the document as it
 * was. The root handed to traverse() is not reported itself, just what lies below it. Trees come
 * from the helpers in modeltestutil.h, and the walk reads live DOM elements rather than a copy.
 */
#include "velbookmark.h"
#include "velbookmarkgroup.h"
#include "velbookmarkgrouptraverser.h"

#include "modeltestutil.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Records each call with the item's "id" attribute.
class Recorder : public VelBookmarkGroupTraverser
{
public:
    QStringList calls;

    void visit(const VelBookmark &bookmark) override { calls.append(u"visit "_s + id(bookmark)); }
    void visitEnter(const VelBookmarkGroup &group) override { calls.append(u"enter "_s + id(group)); }
    void visitLeave(const VelBookmarkGroup &group) override { calls.append(u"leave "_s + id(group)); }

private:
    static QString id(const VelBookmark &item) { return item.internalElement().attribute(u"id"_s); }
};

// Counts the depth reached, to walk chains too deep for recursion.
class DepthCounter : public VelBookmarkGroupTraverser
{
public:
    int depth = 0;
    int deepest = 0;
    int visits = 0;

    void visit(const VelBookmark &) override { ++visits; }
    // The increment comes before the comparison, so a first-level folder counts as depth 1 and a
    // chain of n folders gives a deepest value of n. visitLeave() takes the step back, which
    // returns depth to 0 when enters and leaves balance.
    void visitEnter(const VelBookmarkGroup &) override { deepest = qMax(deepest, ++depth); }
    void visitLeave(const VelBookmarkGroup &) override { --depth; }
};
}

class tst_VelBookmarkGroupTraverser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void traverse_data();
    void traverse();
    void nullRoot();
    void staysInsideItsRoot();
    void defaultVisitsChangeNothing();
    void deepChain();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VelBookmarkGroupTraverser::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkGroupTraverser::init()
{
    // Qt Test runs init() before every data row, so each row starts with its own folder. The new
    // one exists before the assignment deletes its predecessor.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
}

void tst_VelBookmarkGroupTraverser::traverse_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("empty root") << u"<xbel><title>Only a title</title></xbel>"_s << QStringList();
    QTest::newRow("empty folder") << u"<xbel><folder id='f'/></xbel>"_s << QStringList{u"enter f"_s, u"leave f"_s};
    QTest::newRow("bookmark, folder, separator")
        << u"<xbel><bookmark id='a'/><folder id='f'><bookmark id='b'/></folder><separator id='s'/></xbel>"_s
        << QStringList{u"visit a"_s, u"enter f"_s, u"visit b"_s, u"leave f"_s, u"visit s"_s};
    QTest::newRow("three levels")
        << u"<xbel><folder id='1'><folder id='2'><folder id='3'><bookmark id='deep'/></folder>"
           "<bookmark id='in2'/></folder></folder><bookmark id='after'/></xbel>"_s
        << QStringList{u"enter 1"_s, u"enter 2"_s, u"enter 3"_s, u"visit deep"_s, u"leave 3"_s,
                       u"visit in2"_s, u"leave 2"_s, u"leave 1"_s, u"visit after"_s};
    // Elements with other tags are skipped together with their content: the bookmarks "hidden" and
    // "x" sit inside info and other, so neither shows up, although both carry the right tag.
    QTest::newRow("non-items are never reported")
        << u"<xbel><title/><info><metadata><bookmark id='hidden'/></metadata></info><other id='o'><bookmark id='x'/></other>"
           "<!-- c --><folder id='f'><title>F</title><desc/><bookmark id='b'/></folder>text<separator id='s'/></xbel>"_s
        << QStringList{u"enter f"_s, u"visit b"_s, u"leave f"_s, u"visit s"_s};
    QTest::newRow("consecutive folders")
        << u"<xbel><folder id='a'/><folder id='b'><folder id='c'/></folder></xbel>"_s
        << QStringList{u"enter a"_s, u"leave a"_s, u"enter b"_s, u"enter c"_s, u"leave c"_s, u"leave b"_s};
}

void tst_VelBookmarkGroupTraverser::traverse()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, calls);
    QDomDocument doc = parseXml(xml);
    Recorder recorder;
    recorder.traverse(VelBookmarkGroup(doc.documentElement()));
    QCOMPARE(recorder.calls, calls);
}

void tst_VelBookmarkGroupTraverser::nullRoot()
{
    Recorder recorder;
    recorder.traverse(VelBookmarkGroup());
    QVERIFY(recorder.calls.isEmpty());
}

void tst_VelBookmarkGroupTraverser::staysInsideItsRoot()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark id='before'/><folder id='f'><folder id='g'><bookmark id='b'/></folder>"
                                "<separator id='s'/></folder><bookmark id='after'/></xbel>"_s);
    Recorder recorder;
    // The walk starts at f, which has a sibling on either side. Leaving g must continue with s and
    // then stop at f; climbing one level too far would add "visit after".
    recorder.traverse(VelBookmarkGroup(elementWithId(doc, u"f"_s)));
    QCOMPARE(recorder.calls, (QStringList{u"enter g"_s, u"visit b"_s, u"leave g"_s, u"visit s"_s}));
}

void tst_VelBookmarkGroupTraverser::defaultVisitsChangeNothing()
{
    QDomDocument doc = parseXml(u"<xbel><bookmark showintoolbar='yes'/><folder><info><metadata/></info>"
                                "<bookmark/></folder><separator/></xbel>"_s);
    const QString before = serialized(doc);
    VelBookmarkGroupTraverser plain;
    plain.traverse(VelBookmarkGroup(doc.documentElement()));
    QCOMPARE(serialized(doc), before);
}

void tst_VelBookmarkGroupTraverser::deepChain()
{
    // A recursive walk would need a stack frame for each of these 100000 levels, so the traverser
    // has to find its way back up by other means.
    const int depth = 100000;
    QDomDocument doc = parseXml(u"<xbel/>"_s);
    QDomElement root = doc.documentElement();
    QDomElement innermost = appendFolderChain(root, depth);
    innermost.appendChild(doc.createElement(u"bookmark"_s));
    // The separator follows the whole chain at root level. It is reached after all folders have
    // been left again, and together with the innermost bookmark it makes the two expected visits.
    root.appendChild(doc.createElement(u"separator"_s));

    DepthCounter counter;
    counter.traverse(VelBookmarkGroup(root));
    QCOMPARE(counter.deepest, depth);
    QCOMPARE(counter.depth, 0);
    QCOMPARE(counter.visits, 2);
    dismantleChain(root);
}

QTEST_GUILESS_MAIN(tst_VelBookmarkGroupTraverser)
#include "tst_velbookmarkgrouptraverser.moc"
