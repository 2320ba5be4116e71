/*
 * Checks how a VelBookmarkManager reacts when its file changes on disk and what it tells its
 * listeners. For each test row init makes a new folder, the path in it and a barrier, and cleanup
 * deletes them. A typical test changes the file from outside, waits for the changed signal, passes
 * the barrier and counts again, so that a surplus signal is caught. Later tests look at the tree
 * after a re-read: which handles still belong to it, how unsaved edits are merged with the new
 * file, and what happens when the file is damaged.
 */
#include "managertestutils.h"

#include "velbookmarkmanager.h"

#include <QDir>
#include <QDomDocument>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSaveFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ManagerTest;

namespace
{
// One folder whose title tells a tree read from this text apart from the sample.
const QByteArray otherXbel = "<xbel><folder><title>From outside</title></folder></xbel>";

// A node and everything below it as text, attributes in name order: two
// trees are equal when their texts are.
QString canonical(const QDomNode &top)
{
    QString text;
    // A stack of its own instead of recursion, so deep nesting does not use up the call stack. The
    // number is the depth, printed as leading spaces; without it a child and a sibling would give
    // the same text.
    std::vector<std::pair<QDomNode, int>> stack{{top, 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        text += QString(depth, QLatin1Char(' '));
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            QStringList attributes;
            const QDomNamedNodeMap map = element.attributes();
            for (int i = 0; i < map.length(); ++i)
                attributes.append(map.item(i).toAttr().name() + QLatin1Char('=') + map.item(i).toAttr().value());
            // QDom promises no order of attributes, so two equal elements could list them
            // differently until they are sorted.
            attributes.sort();
            text += QLatin1Char('<') + element.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QLatin1Char('\n');
        } else if (node.isDocumentType()) {
            // A document type keeps its ids outside nodeValue. Without a line of its own, two
            // documents with different ids would look equal.
            const QDomDocumentType type = node.toDocumentType();
            text += QStringLiteral("!doctype %1 %2 %3 %4\n").arg(type.name(), type.publicId(), type.systemId(), type.internalSubset());
        } else {
            // Text, comments, processing instructions and the document node itself land here, told
            // apart by the number of their type.
            text += QStringLiteral("#%1 %2 %3\n").arg(int(node.nodeType())).arg(node.nodeName(), node.nodeValue());
        }
        // Children are pushed from first to last and then turned round from this mark on. For
        // children a and b the stack ends with b, a, so a is taken next and the text follows
        // document order.
        const size_t mark = stack.size();
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            stack.emplace_back(child, depth + 1);
        std::reverse(stack.begin() + qsizetype(mark), stack.end());
    }
    return text;
}

// Climbs from the item to the root shown now. The climb ends at null, and the result is false, for
// an item cut out of the tree, one in a replaced document, or a null item.
bool isAttached(const VelBookmark &item, const VelBookmarkManager &manager)
{
    QDomNode node = item.internalElement();
    while (!node.isNull() && node != manager.root().internalElement())
        node = node.parentNode();
    return !node.isNull();
}
}

// Qt Test calls init and cleanup around each test row, so no file, watcher or signal carries over
// from one row to the next.
class tst_VelBookmarkManagerWatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void metaObjectOrder();
    void emitChangedSavesAndAnnounces();
    void emitChangedAfterFailedSave();

    void outsideChange_data();
    void outsideChange();
    void outsideDeleteEmptiesTheTree();
    void outsideCreateIsRead();
    void ownSaveIsNotReread_data();
    void ownSaveIsNotReread();
    void secondManagerOnThePathIsTold();
    void otherPathsAreIgnored_data();
    void otherPathsAreIgnored();
    void handlesBeforeRereadKeepTheOldTree();
    void rereadAppliesTheFileInPlace_data();
    void rereadAppliesTheFileInPlace();
    void unsavedEditsSurviveOutsideChange_data();
    void unsavedEditsSurviveOutsideChange();
    void damagedWhileShownIsWrittenBack();

private:
    // Called once the expected signal has come, to give a surplus one time to arrive. The result
    // has to be checked, since a barrier that was not passed proves nothing about the count after
    // it.
    bool barrier() { return watcherBarrier->pass(); }

    // Owned here: made in init, deleted and set to null in cleanup, so each row gets another
    // folder.
    QTemporaryDir *dir = nullptr;
    QString path;
    // A second manager on a file of its own in the same folder.
    WatcherBarrier *watcherBarrier = nullptr;
};

void tst_VelBookmarkManagerWatching::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkManagerWatching::init()
{
    dir = new QTemporaryDir;
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    path = dir->filePath(QStringLiteral("bookmarks.xml"));
    // Comes last because its file lies in the folder made above.
    watcherBarrier = new WatcherBarrier(dir->filePath(QStringLiteral("barrier.xml")));
}

void tst_VelBookmarkManagerWatching::cleanup()
{
    // The barrier goes before the folder, so that its manager is not watching while its file is
    // deleted. The pointers are set to null so that a delete after an init that stopped early does
    // nothing.
    delete watcherBarrier;
    watcherBarrier = nullptr;
    delete dir;
    dir = nullptr;
}

// Pins what the manager's meta-object offers: two signals and one private slot, with their order
// and the signals' parameter names. Another signal or slot in the class breaks the count of 3, and
// renaming the slot would also break the calls by name in otherPathsAreIgnored.
void tst_VelBookmarkManagerWatching::metaObjectOrder()
{
    const QMetaObject &mo = VelBookmarkManager::staticMetaObject;
    QCOMPARE(mo.className(), "VelBookmarkManager");
    QCOMPARE(mo.superClass(), &QObject::staticMetaObject);
    // methodOffset skips what QObject brings along, so the difference counts the methods of this
    // class alone.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), 3);
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 0);

    // moc lists signals before slots, whatever their order in the class, which puts the slot at
    // index 2.
    const QMetaMethod changed = mo.method(mo.methodOffset());
    const QMetaMethod error = mo.method(mo.methodOffset() + 1);
    const QMetaMethod slot = mo.method(mo.methodOffset() + 2);
    QCOMPARE(changed.methodSignature(), QByteArray("changed(QString)"));
    QCOMPARE(changed.methodType(), QMetaMethod::Signal);
    QCOMPARE(changed.parameterNames(), QList<QByteArray>{"groupAddress"});
    QCOMPARE(error.methodSignature(), QByteArray("error(QString)"));
    QCOMPARE(error.methodType(), QMetaMethod::Signal);
    QCOMPARE(error.parameterNames(), QList<QByteArray>{"errorMessage"});
    QCOMPARE(slot.methodSignature(), QByteArray("slotFileChanged(QString)"));
    QCOMPARE(slot.methodType(), QMetaMethod::Slot);
    QCOMPARE(slot.access(), QMetaMethod::Private);

    // Notices go through the companion object, which stays with its manager.
    auto *manager = new VelBookmarkManager(path);
    // A QPointer turns null when its object is destroyed. That is how the check after the delete
    // sees that the notices went with their manager.
    QPointer<VelBookmarkNotices> notices = manager->notices();
    QVERIFY(notices);
    QCOMPARE(manager->notices(), notices.data());
    delete manager;
    QVERIFY(notices.isNull());
    const QMetaObject &nmo = VelBookmarkNotices::staticMetaObject;
    QCOMPARE(nmo.methodCount() - nmo.methodOffset(), 1);
    QCOMPARE(nmo.method(nmo.methodOffset()).methodSignature(), QByteArray("notice(QString)"));
    QCOMPARE(nmo.method(nmo.methodOffset()).methodType(), QMetaMethod::Signal);
}

// emitChanged does two things: it saves the tree and then announces the folder it was given.
void tst_VelBookmarkManagerWatching::emitChangedSavesAndAnnounces()
{
    // Positions count from 0, so the three folders are /0, /1 and /2, and the third one is fetched
    // as /2.
    QVERIFY(writeFile(path, "<xbel><folder/><folder/><folder/></xbel>"));
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);

    VelBookmarkGroup third = manager.findByAddress(QStringLiteral("/2")).toGroup();
    third.createNewSeparator();
    manager.emitChanged(third);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/2"));
    QCOMPARE(readFile(path), manager.internalDocument().toString(1).toUtf8());
    // No folder is marked as the toolbar, so the cache that emitChanged writes is empty. The next
    // line is needed to tell an empty file from an absent one.
    QVERIFY(readFile(path + QLatin1String(".tbcache")).isEmpty());
    QVERIFY(QFile::exists(path + QLatin1String(".tbcache")));

    // Without a folder the signal carries an empty address.
    manager.emitChanged();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QString());
}

void tst_VelBookmarkManagerWatching::emitChangedAfterFailedSave()
{
    QTemporaryDir local;
    QVERIFY2(local.isValid(), qPrintable(local.errorString()));
    QVERIFY(writeFile(local.filePath(QStringLiteral("afile")), "regular"));
    // The folder in this path is a regular file, so the save inside emitChanged cannot succeed.
    VelBookmarkManager manager(local.filePath(QStringLiteral("afile/bookmarks.xml")));
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    // Both signals write into one list, because two spies tell how often each came but not which
    // came first.
    QList<QString> order;
    connect(&manager, &VelBookmarkManager::error, this, [&order] { order.append(QStringLiteral("error")); });
    connect(&manager, &VelBookmarkManager::changed, this, [&order] { order.append(QStringLiteral("changed")); });

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    manager.emitChanged();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(changed.count(), 1);
    // The error comes first, so a listener that hears of the change can already know that it is
    // not on disk.
    QCOMPARE(order, (QList<QString>{QStringLiteral("error"), QStringLiteral("changed")}));
}

// Three ways in which a program may write the file. The first keeps the inode, the other two put a
// new file under the old name, which a watch tied to the old file would lose.
void tst_VelBookmarkManagerWatching::outsideChange_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("rewrite in place") << QStringLiteral("rewrite");
    QTest::newRow("atomic replace") << QStringLiteral("savefile");
    QTest::newRow("rename over") << QStringLiteral("rename");
}

void tst_VelBookmarkManagerWatching::outsideChange()
{
    QFETCH(QString, how);

    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);

    // Twice, so a watcher that loses the file after a replace is caught.
    for (int round = 1; round <= 2; ++round) {
        // The number in the title shows which round was read, so a tree left from the first round
        // cannot pass for the second.
        const QByteArray content = "<xbel><folder><title>Round " + QByteArray::number(round) + "</title></folder></xbel>";
        if (how == QLatin1String("rewrite")) {
            QVERIFY(writeFile(path, content));
        } else if (how == QLatin1String("savefile")) {
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
            QVERIFY(file.commit());
        } else {
            const QString temporary = dir->filePath(QStringLiteral("bookmarks.xml.new"));
            QVERIFY(writeFile(temporary, content));
            // rename(2) replaces the file in one step, as editors do.
            QCOMPARE(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
        }
        // The count follows the round, one signal per outside write.
        QTRY_COMPARE(changed.count(), round);
        QCOMPARE(changed.last().at(0).toString(), QString());
        QCOMPARE(manager.root().first().fullText(), QStringLiteral("Round %1").arg(round));
        // After the barrier the same count must still hold. It would be higher if one write were
        // reported twice, once for the file and once for its folder.
        QVERIFY(barrier());
        QCOMPARE(changed.count(), round);
    }
}

// A deleted file empties the tree and is announced once. The file must stay away until someone
// calls save.
void tst_VelBookmarkManagerWatching::outsideDeleteEmptiesTheTree()
{
    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);

    // The re-read finds no file and warns. This is registered before the removal because the
    // warning comes later, from the event loop.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Can't open \"%1\"").arg(path)));
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());
    QVERIFY(manager.root().first().isNull());
    QVERIFY(!QFile::exists(path));
    QVERIFY(barrier());
    QCOMPARE(changed.count(), 1);

    // Saves the empty tree and reads it back, to show that the removed items do not return with
    // the next save.
    QVERIFY(manager.save(false));
    VelBookmarkManager reread(path);
    QVERIFY(reread.root().first().isNull());
}

// The manager is built while no file exists, so it has to notice the name appearing and not just a
// change to a known file.
void tst_VelBookmarkManagerWatching::outsideCreateIsRead()
{
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);

    QVERIFY(writeFile(path, otherXbel));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());
    QCOMPARE(manager.root().first().fullText(), QStringLiteral("From outside"));
    QVERIFY(barrier());
    QCOMPARE(changed.count(), 1);
}

void tst_VelBookmarkManagerWatching::ownSaveIsNotReread_data()
{
    QTest::addColumn<bool>("otherManagerCameAndWent");
    QTest::newRow("only manager") << false;
    // A manager that is gone must not leave its registration behind.
    QTest::newRow("after another manager on the path") << true;
}

void tst_VelBookmarkManagerWatching::ownSaveIsNotReread()
{
    QFETCH(bool, otherManagerCameAndWent);
    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    // This second manager lives for one statement, after which the first is alone on the path
    // again. secondManagerOnThePathIsTold covers one that stays.
    if (otherManagerCameAndWent)
        VelBookmarkManager(path).root();
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);

    // Equal handles stand for the same DOM node, so an item that was rebuilt would differ even
    // with the same text.
    const VelBookmark kept = manager.findByAddress(QStringLiteral("/0"));
    manager.root().createNewSeparator();
    manager.emitChanged();
    // A plain save writes the file but announces nothing, so the count stays at the 1 that came
    // from emitChanged.
    QVERIFY(manager.save(true));
    QCOMPARE(changed.count(), 1);
    // Gives the watcher time to report the two writes. If either were taken for an outside change,
    // the count would pass 1.
    QVERIFY(barrier());
    QCOMPARE(changed.count(), 1);
    // Still the same document: no re-read replaced it.
    QCOMPARE(manager.findByAddress(QStringLiteral("/0")), kept);

    // And the file is still watched afterwards.
    QVERIFY(writeFile(path, otherXbel));
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(manager.root().first().fullText(), QStringLiteral("From outside"));
}

void tst_VelBookmarkManagerWatching::secondManagerOnThePathIsTold()
{
    QVERIFY(writeFile(path, sampleXbel()));
    // Both managers watch one path in the same process. What one saves has to reach the other in
    // the same way as a change by another program.
    VelBookmarkManager editor(path);
    VelBookmarkManager viewer(path);
    QSignalSpy editorChanged(&editor, &VelBookmarkManager::changed);
    QSignalSpy viewerChanged(&viewer, &VelBookmarkManager::changed);

    editor.root().createNewFolder(QStringLiteral("Shared"));
    editor.emitChanged();
    QTRY_COMPARE(viewerChanged.count(), 1);
    QCOMPARE(viewerChanged.at(0).at(0).toString(), QString());
    // The sample fills /0 to /2, so the new folder is appended as /3.
    QCOMPARE(viewer.findByAddress(QStringLiteral("/3")).fullText(), QStringLiteral("Shared"));
    QVERIFY(barrier());
    QCOMPARE(viewerChanged.count(), 1);
    // The watcher cannot single out the saver while another registrant
    // shares the path, so the editor may read its own file back; its tree
    // must come out the same.
    QVERIFY(editorChanged.count() >= 1);
    QCOMPARE(editor.findByAddress(QStringLiteral("/3")).fullText(), QStringLiteral("Shared"));
}

// The slot goes by the exact text of the path. Even ./bookmarks.xml, which leads to the same file,
// must be ignored.
void tst_VelBookmarkManagerWatching::otherPathsAreIgnored_data()
{
    QTest::addColumn<QString>("notified");
    QTest::newRow("another file") << QStringLiteral("other.xml");
    QTest::newRow("letter case") << QStringLiteral("Bookmarks.xml");
    QTest::newRow("different spelling") << QStringLiteral("./bookmarks.xml");
    QTest::newRow("empty") << QString();
}

void tst_VelBookmarkManagerWatching::otherPathsAreIgnored()
{
    QFETCH(QString, notified);

    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    const VelBookmark before = manager.root().first();
    // A real outside change comes first, so that before is a handle from the old content and
    // current one from the tree shown now.
    QVERIFY(writeFile(path, otherXbel));
    QTRY_COMPARE(changed.count(), 1);
    // Counting starts at 0 again, so the calls below are judged by themselves.
    changed.clear();
    const VelBookmark current = manager.root().first();

    // An empty name has its own case because QDir::filePath would return the folder's path for it
    // instead of an empty string.
    const QString notifiedPath = notified.isEmpty() ? QString() : dir->filePath(notified);
    // The slot is private and therefore called by name. The manager lives in this thread, so the
    // call is direct and its effect can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(&manager, "slotFileChanged", Q_ARG(QString, notifiedPath)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(manager.root().first(), current);

    // The exact path re-reads, whether or not the file changed; the items
    // that are still there keep their handles.
    QVERIFY(QMetaObject::invokeMethod(&manager, "slotFileChanged", Q_ARG(QString, path)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager.root().first(), current);
    // The sample's first item has no counterpart in the other file, so its handle was not carried
    // over.
    QVERIFY(before != current);
}

// An item missing from the new file leaves the tree, but a handle to it can still be read and
// changed. Such a change works on a node outside the tree and must not get into the file.
void tst_VelBookmarkManagerWatching::handlesBeforeRereadKeepTheOldTree()
{
    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    VelBookmark old = manager.findByAddress(QStringLiteral("/0"));

    QVERIFY(writeFile(path, otherXbel));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(old.fullText(), QStringLiteral("A"));
    old.setFullText(QStringLiteral("Edited in the old tree"));
    // Saves after the edit through the old handle, so the checks below would find that text if the
    // node were still part of the tree.
    QVERIFY(manager.save(false));
    QVERIFY(!readFile(path).contains("Edited in the old tree"));
    QVERIFY(readFile(path).contains("From outside"));
}

void tst_VelBookmarkManagerWatching::rereadAppliesTheFileInPlace_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file at first
    QTest::addColumn<QByteArray>("after");
    // "old=new": the item at the old address is the item at the new one afterwards.
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("markToolbar"); // toolbar() called before the change

    // A, B and C are /0, /1 and /2. The root's own title is not counted as an item.
    const QByteArray abc = "<xbel><title>R</title>"
                           "<bookmark href=\"https://a/\"><title>A</title></bookmark>"
                           "<bookmark href=\"https://b/\"><title>B</title></bookmark>"
                           "<bookmark href=\"https://c/\"><title>C</title></bookmark></xbel>";
    // F is /0 with A at /0/0 and B at /0/1, G is /1 with C at /1/0, and the separator is /2.
    const QByteArray folders = "<xbel>"
                               "<folder><title>F</title><bookmark href=\"https://a/\"><title>A</title></bookmark>"
                               "<bookmark href=\"https://b/\"><title>B</title></bookmark></folder>"
                               "<folder><title>G</title><bookmark href=\"https://c/\"><title>C</title></bookmark></folder>"
                               "<separator/></xbel>";
    // Line breaks between elements change the bytes of the file but not its items, so each handle
    // stays at its address.
    QTest::newRow("same tree, other layout")
        << abc << QByteArray(abc).replace("<bookmark", "\n  <bookmark").replace("</xbel>", "\n</xbel>\n")
        << QStringList{"/0=/0", "/1=/1", "/2=/2"} << false;
    QTest::newRow("renamed") << abc << QByteArray(abc).replace("<title>B</title>", "<title>B2</title>")
                             << QStringList{"/0=/0", "/1=/1", "/2=/2"} << false;
    // The searched text occurs once, after the root's title, because further on a </bookmark>
    // stands between. N thus goes in at the front and the others move up by one.
    QTest::newRow("added at the front")
        << abc << QByteArray(abc).replace("</title><bookmark", "</title><bookmark href=\"https://n/\"><title>N</title></bookmark><bookmark")
        << QStringList{"/0=/1", "/1=/2", "/2=/3"} << false;
    // The separator and the folder take /2 and /3, so C moves from /2 to /4.
    QTest::newRow("added between")
        << abc << QByteArray(abc).replace("<title>B</title></bookmark>", "<title>B</title></bookmark><separator/><folder><title>N</title><bookmark href=\"https://n/\"/></folder>")
        << QStringList{"/0=/0", "/1=/1", "/2=/4"} << false;
    // B is gone and has no pair in the list. C closes the gap and moves from /2 to /1.
    QTest::newRow("removed") << abc << QByteArray(abc).replace("<bookmark href=\"https://b/\"><title>B</title></bookmark>", "")
                             << QStringList{"/0=/0", "/2=/1"} << false;
    // C comes to the front, and A and B move back by one. Matching by position would pair each
    // handle with the wrong bookmark.
    QTest::newRow("reordered")
        << abc
        << QByteArray("<xbel><title>R</title><bookmark href=\"https://c/\"><title>C</title></bookmark>"
           "<bookmark href=\"https://a/\"><title>A</title></bookmark><bookmark href=\"https://b/\"><title>B</title></bookmark></xbel>"
        )<< QStringList{"/0=/1", "/1=/2", "/2=/0"} << false;
    // B moves from /0/1 to /1/1 while G turns into G2, so neither the place of an item nor the
    // title of a folder is enough to recognise it.
    QTest::newRow("moved to another folder, folder renamed")
        << folders
        << QByteArray("<xbel><folder><title>F</title><bookmark href=\"https://a/\"><title>A</title></bookmark></folder>"
           "<folder><title>G2</title><bookmark href=\"https://c/\"><title>C</title></bookmark>"
           "<bookmark href=\"https://b/\"><title>B</title></bookmark></folder><separator/></xbel>"
        )<< QStringList{"/0=/0", "/0/0=/0/0", "/0/1=/1/1", "/1=/1", "/1/0=/1/0", "/2=/2"} << false;
    // F goes together with A and B. G becomes /0, and C follows it from /1/0 to /0/0.
    QTest::newRow("folder removed with its items")
        << folders << QByteArray("<xbel><folder><title>G</title><bookmark href=\"https://c/\"><title>C</title></bookmark></folder><separator/></xbel>"
        )<< QStringList{"/1=/0", "/1/0=/0/0", "/2=/1"} << false;
    // G becomes the third item in F: its address goes from /1 to /0/2 and that of C from /1/0 to
    // /0/2/0, while the separator moves up to /1.
    QTest::newRow("folder moved into another")
        << folders
        << QByteArray("<xbel><folder><title>F</title><bookmark href=\"https://a/\"><title>A</title></bookmark>"
           "<bookmark href=\"https://b/\"><title>B</title></bookmark>"
           "<folder><title>G</title><bookmark href=\"https://c/\"><title>C</title></bookmark></folder></folder>"
           "<separator/></xbel>"
        )<< QStringList{"/0=/0", "/0/1=/0/1", "/1=/0/2", "/1/0=/0/2/0", "/2=/1"} << false;
    // Nothing tells the two equal bookmarks apart, so the row leaves open which handle stays and
    // just follows B from /2 to /1.
    QTest::newRow("the same bookmark twice, one removed")
        << QByteArray("<xbel><bookmark href=\"https://a/\"><title>A</title></bookmark><bookmark href=\"https://a/\"><title>A</title></bookmark>"
           "<bookmark href=\"https://b/\"><title>B</title></bookmark></xbel>"
        )<< QByteArray("<xbel><bookmark href=\"https://a/\"><title>A</title></bookmark><bookmark href=\"https://b/\"><title>B</title></bookmark></xbel>"
        )<< QStringList{"/2=/1"} << false;
    // The address is the same while an attribute, the description and the metadata differ. The
    // file's values must win, here 7 visits over 1, and the handle must stay.
    QTest::newRow("metadata and visits changed")
        << QByteArray("<xbel><bookmark href=\"https://a/\"><title>A</title><info><metadata owner=\"http://www.velbookmarks.org\">"
           "<visit_count>1</visit_count></metadata></info></bookmark></xbel>"
        )<< QByteArray("<xbel><bookmark href=\"https://a/\" added=\"x\"><title>A</title><desc>D</desc><info><metadata owner=\"http://www.velbookmarks.org\">"
           "<visit_count>7</visit_count><time_visited>9</time_visited></metadata><metadata owner=\"o\"/></info></bookmark></xbel>"
        )<< QStringList{"/0=/0"} << false;
    // Comments and processing instructions are not items and do not shift addresses, yet they
    // belong to the document, even outside the root. canonical prints them, so they have to match
    // too.
    QTest::newRow("nodes between items and beside the root")
        << QByteArray("<!-- one --><xbel><title>R</title><bookmark href=\"https://a/\"/><!-- x --><bookmark href=\"https://b/\"/></xbel>"
        )<< QByteArray("<?pi data?><xbel><!-- y --><bookmark href=\"https://a/\"/><title>R2</title><bookmark href=\"https://b/\"/><!-- x --></xbel><!-- two -->"
        )<< QStringList{"/0=/0", "/1=/1"} << false;
    // The separator takes B's place at /1. Another kind of item is not the same item, so B has no
    // pair.
    QTest::newRow("a bookmark becomes a separator")
        << abc << QByteArray(abc).replace("<bookmark href=\"https://b/\"><title>B</title></bookmark>", "<separator/>")
        << QStringList{"/0=/0", "/2=/2"} << false;
    // toolbar() runs on the tree shown before the file changes. The tree must still end up equal
    // to a fresh load, on which it was not called.
    QTest::newRow("the toolbar mark gives way to the file's folder")
        << abc << QByteArray(abc).replace("</xbel>", "<folder toolbar=\"yes\"><title>T</title></folder></xbel>")
        << QStringList{"/0=/0", "/1=/1", "/2=/2"} << true;
    // Not one byte differs, and a changed signal is awaited all the same.
    QTest::newRow("the same bytes again") << abc << abc << QStringList{"/0=/0", "/1=/1", "/2=/2"} << false;
    QTest::newRow("the toolbar mark gives way to the same bytes") << abc << abc << QStringList{"/0=/0", "/1=/1", "/2=/2"} << true;
    QTest::newRow("the toolbar mark gives way to an unchanged tree")
        << abc << QByteArray(abc).replace("<bookmark", "\n<bookmark") << QStringList{"/0=/0", "/1=/1", "/2=/2"} << true;
    // One attribute goes, one changes from 2 to 3 and two are new, all on the root element, which
    // itself has to stay for the separator to keep its handle.
    QTest::newRow("root attributes") << QByteArray("<xbel a=\"1\" b=\"2\"><separator/></xbel>")
                                     << QByteArray("<xbel b=\"3\" c=\"4\" xmlns:bookmark=\"http://www.velbookmarks.org\"><separator/></xbel>")
                                     << QStringList{"/0=/0"} << false;
    // The null array means that no file is written at first; an empty array would mean an empty
    // file.
    QTest::newRow("no file at first") << QByteArray() << abc << QStringList() << false;
    QTest::newRow("no file at first, toolbar marked") << QByteArray() << abc << QStringList() << true;
    // Another root or document type cannot be had in place: the tree is
    // replaced, and equal to the file all the same.
    QTest::newRow("root renamed") << abc << QByteArray(abc).replace("xbel>", "XBEL>") << QStringList() << false;
    QTest::newRow("document type") << abc << "<!DOCTYPE xbel PUBLIC \"p\" \"s\">" + abc << QStringList() << false;
}

// A re-read without edits gives the tree a fresh load of the file gives,
// made of the tree shown: the items still there keep their handles.
void tst_VelBookmarkManagerWatching::rereadAppliesTheFileInPlace()
{
    // Handles are collected while the old tree is shown, the file is replaced, and then the tree
    // is compared with a fresh load and each handle with its new address.
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, kept);
    QFETCH(bool, markToolbar);

    if (!before.isNull())
        QVERIFY(writeFile(path, before));
    VelBookmarkManager manager(path);
    if (markToolbar)
        manager.toolbar();
    QList<std::pair<VelBookmark, QString>> handles;
    for (const QString &pair : std::as_const(kept)) {
        // The pair /2=/4 reads: take the item at /2 now and expect it at /4 after the change.
        const QStringList addresses = pair.split(QLatin1Char('='));
        const VelBookmark item = manager.findByAddress(addresses.at(0));
        QVERIFY2(!item.isNull(), qPrintable(pair));
        handles.append({item, addresses.at(1)});
    }
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);

    if (after.contains("<XBEL")) {
        // The re-read's and the fresh load's.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown main tag")));
    }
    // QSaveFile swaps the whole file in one step, so the manager cannot read a half-written one.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(after), after.size());
    QVERIFY(file.commit());
    // At least one signal is enough here; outsideChange is the test that counts them.
    QTRY_VERIFY(changed.count() >= 1);
    QVERIFY(barrier());
    for (const QList<QVariant> &arguments : std::as_const(changed))
        QCOMPARE(arguments.at(0).toString(), QString());

    // Loaded without any history, so it gives the measure for the tree that was updated in place.
    const VelBookmarkManager fresh(path);
    QCOMPARE(canonical(manager.internalDocument()), canonical(fresh.internalDocument()));
    for (const auto &[item, address] : std::as_const(handles)) {
        // Checks both directions: the address leads to the kept handle, and the climb from the
        // handle reaches the root shown.
        QCOMPARE(manager.findByAddress(address), item);
        QVERIFY(isAttached(item, manager));
    }
    // Taking over the file leaves tree and file in agreement, so there must be nothing to save.
    QVERIFY(!manager.hasUnsavedChanges());

    // Edits through a kept handle are saved.
    if (!handles.isEmpty()) {
        // Shows that the handle is more than readable: a change made through it has to arrive in
        // the file.
        VelBookmark item = handles.first().first;
        item.setDescription(QStringLiteral("edited through the old handle"));
        QVERIFY(manager.save(false));
        QVERIFY(readFile(path).contains("edited through the old handle"));
    }
}

void tst_VelBookmarkManagerWatching::unsavedEditsSurviveOutsideChange_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("bookmark added without emitChanged") << QStringLiteral("add");
    QTest::newRow("visit recorded, not saved yet") << QStringLiteral("visit");
}

// Edits not on disk are merged with the file another program wrote, with the
// last bytes read as the base, instead of being replaced by it.
void tst_VelBookmarkManagerWatching::unsavedEditsSurviveOutsideChange()
{
    QFETCH(QString, edit);
    const QByteArray original = "<xbel>\n <bookmark href=\"https://a.example/\">\n  <title>A</title>\n </bookmark>\n</xbel>\n";
    QVERIFY(writeFile(path, original));
    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    // Stays null in the row about the visit, which adds no bookmark.
    VelBookmark mine;
    if (edit == QLatin1String("add")) {
        mine = manager.root().addBookmark(QStringLiteral("Mine"), QUrl(QStringLiteral("https://mine.example/")), QString());
    } else {
        // Raises the visit count from none to 1 in the tree. Nothing is saved at this point, so
        // the file does not have it yet.
        QVERIFY(manager.updateAccessMetadata(QStringLiteral("https://a.example/")));
        QCOMPARE(manager.root().first().metaDataItem(QStringLiteral("visit_count")), QStringLiteral("1"));
    }

    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The original plus one bookmark before the end tag, and without the local edit. Measured
    // against the original, each side has added something, so neither has to give way.
    const QByteArray theirs = QByteArray(original).replace("</xbel>", " <bookmark href=\"https://theirs.example/\">\n  <title>Theirs</title>\n </bookmark>\n</xbel>");
    QCOMPARE(file.write(theirs), theirs.size());
    QVERIFY(file.commit());
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());

    // Titles are gathered and looked up with contains, which leaves open in what order the merged
    // items stand.
    QStringList titles;
    for (VelBookmark item = manager.root().first(); !item.isNull(); item = manager.root().next(item))
        titles.append(item.fullText());
    if (edit == QLatin1String("add")) {
        QVERIFY(titles.contains(QStringLiteral("Mine")));
        // The handle is one on the tree shown, and edits through it are saved.
        QCOMPARE(mine.internalElement().ownerDocument(), manager.internalDocument());
        mine.setFullText(QStringLiteral("Mine, renamed"));
    } else {
        // Still 1: the visit was neither lost to the other file nor counted twice in the merge.
        QCOMPARE(manager.root().first().metaDataItem(QStringLiteral("visit_count")), QStringLiteral("1"));
    }
    QVERIFY(titles.contains(QStringLiteral("Theirs")));
    QVERIFY(titles.contains(QStringLiteral("A")));

    QVERIFY(manager.save(false));
    const QByteArray saved = readFile(path);
    QVERIFY(saved.contains("<title>Theirs</title>"));
    // Each of these two lines tests one row. For the other row its first half is true, and the
    // saved text is not asked.
    QVERIFY(edit != QLatin1String("add") || saved.contains("<title>Mine, renamed</title>"));
    QVERIFY(edit != QLatin1String("visit") || saved.contains("visit_count>1<"));
}

// A file damaged by another program while it is shown never takes the tree
// back to an older state: the tree stays, is written back, and the damaged
// bytes are kept aside once.
void tst_VelBookmarkManagerWatching::damagedWhileShownIsWrittenBack()
{
    // Three states are kept distinct here: the backup with the old title, the tree with the new
    // one, and the damaged file.
    QVERIFY(writeFile(path, sampleXbel()));
    VelBookmarkManager manager(path);
    manager.root().first().setFullText(QStringLiteral("Renamed last"));
    manager.emitChanged();
    // The backup holds the state before the rename.
    QVERIFY(!readFile(path + QLatin1String(".bak")).contains("Renamed last"));
    // These are the bytes that must return. The backup has the old title, so the look for "Renamed
    // last" below tells the tree that stayed from one restored out of the backup.
    const QByteArray shown = readFile(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);

    // Half the file has no end tag for the root, so it cannot be parsed as XML.
    const QByteArray truncated = shown.left(shown.size() / 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : cannot read ")));
    QVERIFY(writeFile(path, truncated));
    QTRY_COMPARE(notices.count(), 1);
    QVERIFY2(notices.at(0).at(0).toString().contains(path + QLatin1String(".corrupt")), qPrintable(notices.at(0).at(0).toString()));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(manager.root().first().fullText(), QStringLiteral("Renamed last"));
    // The file is whole again, byte for byte as before the damage, without a call to save in this
    // test.
    QCOMPARE(readFile(path), shown);
    QCOMPARE(readFile(path + QLatin1String(".corrupt")), truncated);
    // A second copy would bear this name. Its absence shows that the damaged bytes were set aside
    // once.
    QVERIFY(!QFile::exists(path + QLatin1String(".corrupt.1")));
    // The manager's own writing must not start another round, which would show as a second notice.
    QVERIFY(barrier());
    QCOMPARE(notices.count(), 1);
}

// Watching files and waiting for signals both depend on an event loop, and the QCoreApplication
// that this macro creates provides it.
QTEST_GUILESS_MAIN(tst_VelBookmarkManagerWatching)
#include "tst_velbookmarkmanager_watching.moc"
