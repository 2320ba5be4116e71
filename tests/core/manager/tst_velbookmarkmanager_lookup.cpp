/*
 * Runs the manager's lookups against a small bookmark file on disk: items by address, the toolbar
 * folder, and bookmarks by href for visit counting. A fresh folder and file are made before each
 * test and each data row, so edits made by one row cannot reach the next. Addresses are zero-based
 * child positions joined by slashes, and the tests rely on the sample having three items at the
 * root, /0 to /2, with /1 a folder. Most tests build their own manager on the shared path, edit or
 * query it in memory, and then compare the tree or the file's bytes.
 */
#include "managertestutils.h"

#include "velbookmarkmanager.h"

#include <QMetaObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ManagerTest;

// QtTest runs the private slots by name, and a slot ending in _data supplies the rows for the slot
// it is named after.
class tst_VelBookmarkManagerLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void findByAddress_data();
    void findByAddress();
    void findByAddressNotFound_data();
    void findByAddressNotFound();

    void toolbarFolder();
    void toolbarFallsBackToRoot();

    void accessMetadataUpdatesEveryMatch();
    void accessMetadataNeedsExactHref();
    void urlIndexFollowsRereadsOnly();

private:
    // Owned here and replaced for every test; deleting it removes the folder with everything the
    // manager wrote beside the bookmark file.
    QTemporaryDir *dir = nullptr;
    QString path;
};

void tst_VelBookmarkManagerLookup::initTestCase()
{
    // Redirects the standard locations to test ones, so that code asking for a default data path
    // does not reach the real files of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkManagerLookup::init()
{
    dir = new QTemporaryDir;
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    path = dir->filePath(QStringLiteral("bookmarks.xml"));
    // The file must exist before a test constructs its manager, because the constructor is given
    // the path and the tests query the tree right away.
    QVERIFY(writeFile(path, sampleXbel()));
}

void tst_VelBookmarkManagerLookup::cleanup()
{
    delete dir;
    dir = nullptr;
}

void tst_VelBookmarkManagerLookup::findByAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expectedAddress");

    QTest::newRow("empty is the root") << QString() << QString();
    QTest::newRow("slash is the root") << QStringLiteral("/") << QString();
    // A plus sign separates just like a slash, so a lone one leaves no position to follow and the
    // lookup stays at the root.
    QTest::newRow("plus alone is the root") << QStringLiteral("+") << QString();
    QTest::newRow("first item") << QStringLiteral("/0") << QStringLiteral("/0");
    QTest::newRow("in a folder") << QStringLiteral("/1/0") << QStringLiteral("/1/0");
    QTest::newRow("separator") << QStringLiteral("/1/1") << QStringLiteral("/1/1");
    QTest::newRow("nested") << QStringLiteral("/1/2/0") << QStringLiteral("/1/2/0");
    QTest::newRow("comment not counted") << QStringLiteral("/2") << QStringLiteral("/2");
    // Empty pieces between separators are dropped: //1//0/ leaves 1 and 0, which is /1/0.
    QTest::newRow("doubled slashes") << QStringLiteral("//1//0/") << QStringLiteral("/1/0");
    QTest::newRow("no leading slash") << QStringLiteral("1/0") << QStringLiteral("/1/0");
    QTest::newRow("trailing plus") << QStringLiteral("/1/0+") << QStringLiteral("/1/0");
    QTest::newRow("plus as separator") << QStringLiteral("/1+2+0") << QStringLiteral("/1/2/0");
    // A piece that does not parse as a number becomes position 0 and is not an error, so /abc
    // finds the first item.
    QTest::newRow("letters count as 0") << QStringLiteral("/abc") << QStringLiteral("/0");
    QTest::newRow("negative counts as 0") << QStringLiteral("/1/-1") << QStringLiteral("/1/0");
    QTest::newRow("hex counts as 0") << QStringLiteral("/0x1") << QStringLiteral("/0");
    // 4294967297 is 2^32 + 1. Wrapping to 32 bits would give 1 and find the folder; the expected
    // /0 shows that an overflowing number is treated as unreadable.
    QTest::newRow("above 32 bits counts as 0") << QStringLiteral("/4294967297") << QStringLiteral("/0");
    QTest::newRow("leading zeros") << QStringLiteral("/001/002") << QStringLiteral("/1/2");
}

void tst_VelBookmarkManagerLookup::findByAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, expectedAddress);

    VelBookmarkManager manager(path);
    const VelBookmark found = manager.findByAddress(address);
    QVERIFY(!found.isNull());
    QCOMPARE(found.address(), expectedAddress);
    // Equality of the two handles, not just of their address text, shows that the loose spelling
    // and the normal one lead to the same node.
    QCOMPARE(found, manager.findByAddress(expectedAddress));
}

void tst_VelBookmarkManagerLookup::findByAddressNotFound_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("past the end") << QStringLiteral("/99");
    // The root's last item is /2, so /3 is the nearest position that must fail and would expose an
    // off-by-one error.
    QTest::newRow("just past the end") << QStringLiteral("/3");
    QTest::newRow("into a bookmark") << QStringLiteral("/0/0");
    QTest::newRow("into a separator") << QStringLiteral("/2/0");
    // The first step already finds nothing; the two further steps must pass the null item on
    // without failing.
    QTest::newRow("null stays null") << QStringLiteral("/5/0/0");
    // This still fits an unsigned 32-bit number, so it is used as a real position and finds
    // nothing, unlike the value two higher that falls back to 0.
    QTest::newRow("largest number") << QStringLiteral("/4294967295");
}

void tst_VelBookmarkManagerLookup::findByAddressNotFound()
{
    QFETCH(QString, address);

    VelBookmarkManager manager(path);
    // The expected message must match in full, including the double space and the quotes. A
    // message that never arrives fails the test, so this also proves that the failed lookup warns.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmarkManager::findByAddress: couldn't find item  \"%1\"").arg(address)));
    QVERIFY(manager.findByAddress(address).isNull());
}

void tst_VelBookmarkManagerLookup::toolbarFolder()
{
    VelBookmarkManager manager(path);
    const VelBookmarkGroup toolbar = manager.toolbar();
    QCOMPARE(toolbar.address(), QStringLiteral("/1/2"));
    // Finding a marked folder must leave the root unmarked; marking it is the fallback for files
    // without a toolbar folder.
    QVERIFY(!manager.root().internalElement().hasAttribute(QStringLiteral("toolbar")));
}

void tst_VelBookmarkManagerLookup::toolbarFallsBackToRoot()
{
    // The attribute value is compared exactly, so YES does not count and the file has no toolbar
    // folder as far as the manager is concerned.
    QVERIFY(writeFile(path, "<xbel><folder toolbar=\"YES\"><title>Not exact</title></folder></xbel>"));
    VelBookmarkManager manager(path);
    const QByteArray before = readFile(path);

    const VelBookmarkGroup toolbar = manager.toolbar();
    QCOMPARE(toolbar, manager.root());
    QCOMPARE(manager.root().internalElement().attribute(QStringLiteral("toolbar")), QStringLiteral("yes"));
    QVERIFY(manager.root().isToolbarGroup());
    // Marking the root is saved with the next save, not by toolbar() itself.
    QCOMPARE(readFile(path), before);
    QVERIFY(manager.save(false));
    QVERIFY(readFile(path).contains("<xbel toolbar=\"yes\">"));
}

void tst_VelBookmarkManagerLookup::accessMetadataUpdatesEveryMatch()
{
    VelBookmarkManager manager(path);
    const QByteArray before = readFile(path);

    QVERIFY(manager.updateAccessMetadata(QStringLiteral("https://a.example/")));
    // The same href occurs at the root and two folders deep, and one call has to count the visit
    // on both.
    for (const QString &address : {QStringLiteral("/0"), QStringLiteral("/1/2/0")}) {
        const VelBookmark bookmark = manager.findByAddress(address);
        QCOMPARE(bookmark.metaDataItem(QStringLiteral("visit_count")), QStringLiteral("1"));
        QVERIFY(!bookmark.metaDataItem(QStringLiteral("time_visited")).isEmpty());
    }
    QVERIFY(manager.findByAddress(QStringLiteral("/1/0")).metaDataItem(QStringLiteral("visit_count")).isEmpty());

    QVERIFY(manager.updateAccessMetadata(QStringLiteral("https://a.example/")));
    QCOMPARE(manager.findByAddress(QStringLiteral("/0")).metaDataItem(QStringLiteral("visit_count")), QStringLiteral("2"));
    // Neither saved nor announced.
    QCOMPARE(readFile(path), before);
}

void tst_VelBookmarkManagerLookup::accessMetadataNeedsExactHref()
{
    VelBookmarkManager manager(path);
    // The href is compared as plain text: a missing final slash or different letter case is
    // another address, and an empty one matches nothing.
    QVERIFY(!manager.updateAccessMetadata(QStringLiteral("https://a.example")));
    QVERIFY(!manager.updateAccessMetadata(QStringLiteral("HTTPS://A.EXAMPLE/")));
    QVERIFY(!manager.updateAccessMetadata(QString()));
    QVERIFY(manager.findByAddress(QStringLiteral("/0")).metaDataItem(QStringLiteral("visit_count")).isEmpty());
    // A second manager reads the untouched file, so equal text shows that the failed calls left no
    // empty metadata elements behind in the tree.
    QCOMPARE(manager.internalDocument().toString(1), VelBookmarkManager(path).internalDocument().toString(1));
}

void tst_VelBookmarkManagerLookup::urlIndexFollowsRereadsOnly()
{
    VelBookmarkManager manager(path);
    // This first lookup is what builds the index, so it has to come before the new bookmark is
    // added.
    QVERIFY(manager.updateAccessMetadata(QStringLiteral("https://b.example/")));

    // Built once: a bookmark added afterwards in the process is not indexed...
    manager.root().addBookmark(QStringLiteral("C"), QUrl(QStringLiteral("https://c.example/")), QString());
    QVERIFY(!manager.updateAccessMetadata(QStringLiteral("https://c.example/")));
    // The new bookmark must be on disk first, or the re-read below would throw it away together
    // with the old tree.
    QVERIFY(manager.save(false));

    // ...until the file is read again.
    QVERIFY(QMetaObject::invokeMethod(&manager, "slotFileChanged", Q_ARG(QString, path)));
    QVERIFY(manager.updateAccessMetadata(QStringLiteral("https://c.example/")));
    // The sample fills /0 to /2, so the added bookmark is /3. Its count is 1 because the earlier
    // failed call did not touch it.
    QCOMPARE(manager.findByAddress(QStringLiteral("/3")).metaDataItem(QStringLiteral("visit_count")), QStringLiteral("1"));
}

// Needs an event loop but no display, so the tests also run on machines without a screen.
QTEST_GUILESS_MAIN(tst_VelBookmarkManagerLookup)
#include "tst_velbookmarkmanager_lookup.moc"
