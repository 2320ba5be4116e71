/*
 * Loads each row twice with VelXmlLoader::load, once into a QDomDocument and once into a
 * VelXmlTree, and holds the two results against each other. The verdict and the success flag are
 * also checked against the row, so that both ways cannot be wrong together unnoticed.
 */
#include "xml/velxmlloader_p.h"
#include "xml/velxmltree_p.h"

#include <QDomDocument>
#include <QTest>

// The two ways of loading bytes, into a document and into a light tree,
// take the same path: the guard first, then the fast reader, then Qt's
// parser. They must agree on every input.
class tst_VelXmlLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void treeAsDocument_data();
    void treeAsDocument();
};

void tst_VelXmlLoader::treeAsDocument_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<VelXmlGuard::Result>("guard");

    QTest::newRow("fast reader") << QByteArray("<?xml version=\"1.0\"?><xbel><bookmark href=\"a\"><title>A</title></bookmark></xbel>")
                                 << true << VelXmlGuard::Result::Accepted;
    QTest::newRow("declined, read by Qt") << QByteArray("<!DOCTYPE xbel [ <!ENTITY e \"x\"> ]><xbel><title>&e;&e;</title></xbel>")
                                          << true << VelXmlGuard::Result::Accepted;
    QTest::newRow("malformed") << QByteArray("<xbel><title>A</xbel>") << false << VelXmlGuard::Result::Accepted;
    QByteArray deep;
    // Adds one folder more than the limit, and the root comes on top. No folder is closed, so the
    // input is malformed as well; the expected TooDeep shows that the guard decides first.
    for (int i = 0; i <= VelXmlGuard::DefaultMaxDepth; ++i)
        deep += "<folder>";
    QTest::newRow("too deep") << QByteArray("<xbel>" + deep) << false << VelXmlGuard::Result::TooDeep;
    QByteArray references;
    // 2,000 references to a value of 1,000 bytes would expand to 2,000,000 bytes.
    for (int i = 0; i < 2000; ++i)
        references += "&e;";
    QTest::newRow("entity expansion")
        << QByteArray("<!DOCTYPE xbel [ <!ENTITY e \"" + QByteArray(1000, 'x') + "\"> ]><xbel>" + references + "</xbel>") << false
        << VelXmlGuard::Result::EntityExpansion;
    QTest::newRow("external entity") << QByteArray("<!DOCTYPE xbel [ <!ENTITY e SYSTEM \"file:///etc/passwd\"> ]><xbel>&e;</xbel>")
                                     << false << VelXmlGuard::Result::EntityDeclaration;
}

void tst_VelXmlLoader::treeAsDocument()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(VelXmlGuard::Result, guard);

    QDomDocument document;
    const VelXmlLoader::Result asDocument = VelXmlLoader::load(data, &document);
    VelXmlTree tree;
    // A leftover node shows that loading starts afresh: success must replace it, and failure must
    // leave the tree empty rather than as it was.
    tree.append(-1, QDomNode::ElementNode, QStringLiteral("stale"));
    const VelXmlLoader::Result asTree = VelXmlLoader::load(data, &tree);

    QCOMPARE(asTree.ok, ok);
    QCOMPARE(asTree.guard, guard);
    QCOMPARE(asDocument.ok, asTree.ok);
    QCOMPARE(asDocument.guard, asTree.guard);
    QCOMPARE(asTree.message, asDocument.message);
    QCOMPARE(asTree.line, asDocument.line);
    if (ok)
        QVERIFY(tree == VelXmlTree::fromDom(document));
    else
        QVERIFY(tree.isEmpty());
}

QTEST_GUILESS_MAIN(tst_VelXmlLoader)
#include "tst_velxmlloader.moc"
