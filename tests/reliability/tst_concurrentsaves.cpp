#include "managertestutils.h"
#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ManagerTest;
using namespace ReliabilityTest;

namespace
{
// Bookmarks with these titles, each at "https://example.org/" followed by
// its entry in @p locations, or by its title.
QByteArray xbelOf(const QStringList &titles, const QStringList &locations = {})
{
    QByteArray xml = "<xbel>";
    for (qsizetype i = 0; i < titles.size(); ++i) {
        xml += "<bookmark href=\"https://example.org/" + locations.value(i, titles.at(i)).toUtf8() + "\"><title>"
               + titles.at(i).toUtf8() + "</title></bookmark>";
    }
    return xml + "</xbel>";
}

// Another program's save: a new file renamed over the old one.
bool replaceFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// As programs that open the file for writing do: the same inode, truncated.
bool rewriteInPlace(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QStringList titlesIn(const QString &path)
{
    VelBookmarkManager manager(path);
    return titlesOf(manager.root());
}

QStringList titlesOfBytes(const QByteArray &data)
{
    QDomDocument document;
    if (!document.setContent(data))
        return {QStringLiteral("<does not load>")};
    QStringList titles;
    for (QDomElement item = document.documentElement().firstChildElement(QStringLiteral("bookmark")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("bookmark")))
        titles.append(item.firstChildElement(QStringLiteral("title")).text());
    return titles;
}

void rename(VelBookmarkManager &manager, const QString &title)
{
    manager.root().first().setFullText(title);
}
}

class tst_ConcurrentSaves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void replacedBetweenLoadAndSave();
    void rewrittenInPlaceBetweenSaves();
    void handlesSurviveMergingSave();
    void conflictKeepsTheirsBeside();
    void damagedFileAtSave();
    void saveAsElsewhereDoesNotMerge();
    void unchangedFileIsNotMerged();
    void lockHeldTooLong();
};

void tst_ConcurrentSaves::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Another program replaces the file after this manager loaded it, and the
// manager saves before its event loop ran: both programs' bookmarks end up
// in the file, and a later save still has them.
void tst_ConcurrentSaves::replacedBetweenLoadAndSave()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbelOf({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")})));

    VelBookmarkManager manager(path);
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    const QStringList theirs{QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3"), QStringLiteral("O4")};
    QVERIFY(replaceFile(path, xbelOf(theirs)));

    manager.root().addBookmark(QStringLiteral("Mine 1"), QUrl(QStringLiteral("https://example.org/Mine1")), QString());
    manager.emitChanged();
    // The merge announced the whole tree once; the old handles are stale.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QString());
    QCOMPARE(notices.count(), 0);
    QCOMPARE(titlesIn(path), theirs + QStringList{QStringLiteral("Mine 1")});
    QCOMPARE(titlesOf(manager.root()), titlesIn(path));
    QCOMPARE(titlesOfBytes(readFile(path + QLatin1String(".bak"))), theirs);

    // The watcher's news of the other program's save, if any, changes nothing now.
    WatcherBarrier barrier(dir.filePath(QStringLiteral("barrier.xml")));
    QVERIFY(barrier.pass());
    manager.root().addBookmark(QStringLiteral("Mine 2"), QUrl(QStringLiteral("https://example.org/Mine2")), QString());
    manager.emitChanged();
    QCOMPARE(titlesIn(path), (theirs + QStringList({QStringLiteral("Mine 1"), QStringLiteral("Mine 2")})));
    QCOMPARE(titlesOfBytes(readFile(path + QLatin1String(".bak"))), theirs + QStringList{QStringLiteral("Mine 1")});
    QCOMPARE(notices.count(), 0);
}

// A save that merges another program's change works on the manager's own
// tree: handles taken before it still read and edit the same items, which
// stand where the merge put them, and the next save writes those edits.
// The base of a merge (what this manager last read or wrote) is not kept
// in memory, nor read back from the bookmark file: a program that rewrites
// the file in place takes those bytes away there. Each merge takes both
// sides' changes, the other program's removals too, whether the manager's
// event loop ran (the base moved out of memory) or not.
void tst_ConcurrentSaves::rewrittenInPlaceBetweenSaves()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbelOf({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")})));
    VelBookmarkManager manager(path);
    QStringList expected{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")};

    for (int round = 1; round <= 3; ++round) {
        if (round > 1)
            QCoreApplication::processEvents();
        // They remove the first item and add one.
        QStringList theirs = expected.mid(1);
        theirs.append(QStringLiteral("O%1").arg(round));
        QVERIFY(rewriteInPlace(path, xbelOf(theirs)));
        const QString mine = QStringLiteral("Mine %1").arg(round);
        manager.root().addBookmark(mine, QUrl(QStringLiteral("https://example.org/Mine%1").arg(round)), QString());
        manager.emitChanged();
        QVERIFY(manager.lastSaveMerged());
        expected = theirs + QStringList{mine};
        QCOMPARE(titlesIn(path), expected);
        QCOMPARE(titlesOf(manager.root()), expected);
    }
}

void tst_ConcurrentSaves::handlesSurviveMergingSave()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QByteArray start = "<xbel><folder><title>F</title>"
                             "<bookmark href=\"https://example.org/A\"><title>A</title></bookmark>"
                             "<bookmark href=\"https://example.org/B\"><title>B</title></bookmark></folder>"
                             "<bookmark href=\"https://example.org/C\"><title>C</title></bookmark></xbel>";
    QVERIFY(writeFile(path, start));
    VelBookmarkManager manager(path);
    VelBookmarkGroup folder = manager.root().first().toGroup();
    VelBookmark b = folder.next(folder.first());
    QCOMPARE(b.fullText(), QStringLiteral("B"));
    VelBookmark mine = manager.root().addBookmark(QStringLiteral("Mine"), QUrl(QStringLiteral("https://example.org/Mine")), QString());
    b.setFullText(QStringLiteral("B ours"));

    // Theirs renames A, adds T into F and moves C into F.
    QVERIFY(replaceFile(path, "<xbel><folder><title>F</title>"
                              "<bookmark href=\"https://example.org/A\"><title>A theirs</title></bookmark>"
                              "<bookmark href=\"https://example.org/B\"><title>B</title></bookmark>"
                              "<bookmark href=\"https://example.org/T\"><title>T</title></bookmark>"
                              "<bookmark href=\"https://example.org/C\"><title>C</title></bookmark></folder></xbel>"));
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    manager.emitChanged();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(titlesIn(path), QStringList({QStringLiteral("F"), QStringLiteral("Mine")}));
    QCOMPARE(titlesOf(manager.root().first().toGroup()),
             QStringList({QStringLiteral("A theirs"), QStringLiteral("B ours"), QStringLiteral("T"), QStringLiteral("C")}));

    // The handles are the tree's own items, where the merge left them.
    QVERIFY(folder.internalElement() == manager.root().first().internalElement());
    QCOMPARE(b.fullText(), QStringLiteral("B ours"));
    QVERIFY(manager.findByAddress(b.address()).internalElement() == b.internalElement());
    QVERIFY(b.parentGroup().internalElement() == folder.internalElement());
    QVERIFY(manager.findByAddress(mine.address()).internalElement() == mine.internalElement());
    QCOMPARE(titlesOf(folder).size(), 4);

    b.setFullText(QStringLiteral("B later"));
    mine.setFullText(QStringLiteral("Mine later"));
    folder.addBookmark(QStringLiteral("Added later"), QUrl(QStringLiteral("https://example.org/later")), QString());
    manager.emitChanged();
    VelBookmarkManager reread(path);
    QCOMPARE(titlesOf(reread.root()), QStringList({QStringLiteral("F"), QStringLiteral("Mine later")}));
    QCOMPARE(titlesOf(reread.root().first().toGroup()),
             QStringList({QStringLiteral("A theirs"), QStringLiteral("B later"), QStringLiteral("T"), QStringLiteral("C"),
                          QStringLiteral("Added later")}));
}

// Both programs renamed the same bookmark: ours wins, theirs is kept whole as
// "<file>.conflict" (then ".conflict.1"), an identical version only once, and
// the host is told where.
void tst_ConcurrentSaves::conflictKeepsTheirsBeside()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString conflict = path + QLatin1String(".conflict");
    QVERIFY(writeFile(path, xbelOf({QStringLiteral("A"), QStringLiteral("B")})));
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(path, ownerOnly));

    VelBookmarkManager manager(path);
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    QSignalSpy errors(&manager, &VelBookmarkManager::error);

    struct Round {
        QString ours;
        QString theirs;
        QString copy;
    };
    const QList<Round> rounds{
        {QStringLiteral("Ours 1"), QStringLiteral("Theirs 1"), conflict},
        // The same version of theirs again: the copy already holds it.
        {QStringLiteral("Ours 2"), QStringLiteral("Theirs 1"), conflict},
        {QStringLiteral("Ours 3"), QStringLiteral("Theirs 3"), conflict + QLatin1String(".1")},
    };
    for (const Round &round : rounds) {
        const QByteArray theirs =
            xbelOf({round.theirs, QStringLiteral("B"), QStringLiteral("C ") + round.theirs}, {QStringLiteral("A")});
        QVERIFY(replaceFile(path, theirs));
        rename(manager, round.ours);
        QVERIFY(manager.save());
        QCOMPARE(titlesIn(path), QStringList({round.ours, QStringLiteral("B"), QStringLiteral("C ") + round.theirs}));
        QCOMPARE(readFile(round.copy), theirs);
        // As private as the bookmark file.
        QVERIFY(!(QFileInfo(round.copy).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        QCOMPARE(notices.count(), 1);
        const QString message = notices.takeFirst().at(0).toString();
        QVERIFY2(message.contains(round.copy) && message.contains(path), qPrintable(message));
    }
    QVERIFY(!QFile::exists(conflict + QLatin1String(".2")));
    QCOMPARE(errors.count(), 0);
}

// A file another program left unreadable is kept aside as a damaged file is
// on loading; ours is written and the last good ".bak" stays.
void tst_ConcurrentSaves::damagedFileAtSave()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QByteArray good = xbelOf({QStringLiteral("A")});
    QVERIFY(writeFile(path, good));
    VelBookmarkManager manager(path);
    QVERIFY(manager.save());
    const QByteArray backup = readFile(path + QLatin1String(".bak"));

    const QByteArray damaged = "<xbel><bookmark href=\"https://example.org/B\"><title>B</ti";
    QVERIFY(replaceFile(path, damaged));
    QSignalSpy notices(manager.notices(), &VelBookmarkNotices::notice);
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    manager.root().addBookmark(QStringLiteral("Mine"), QUrl(QStringLiteral("https://example.org/Mine")), QString());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot merge")));
    manager.emitChanged();

    QCOMPARE(titlesIn(path), QStringList({QStringLiteral("A"), QStringLiteral("Mine")}));
    QCOMPARE(readFile(path + QLatin1String(".corrupt")), damaged);
    QCOMPARE(readFile(path + QLatin1String(".bak")), backup);
    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.at(0).at(0).toString().contains(path + QLatin1String(".corrupt")));
    // Not a merge: the tree stayed, and the change is the one made here.
    QCOMPARE(changes.count(), 1);
}

// saveAs() to another file writes this manager's tree as it is; the own file
// is merged by the next save to it.
void tst_ConcurrentSaves::saveAsElsewhereDoesNotMerge()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QString other = dir.filePath(QStringLiteral("export.xml"));
    QVERIFY(writeFile(path, xbelOf({QStringLiteral("A")})));
    VelBookmarkManager manager(path);
    manager.root().addBookmark(QStringLiteral("Mine"), QUrl(QStringLiteral("https://example.org/Mine")), QString());
    QVERIFY(replaceFile(path, xbelOf({QStringLiteral("A"), QStringLiteral("Theirs")})));

    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    const QString before = manager.internalDocument().toString(1);
    QVERIFY(manager.saveAs(other, false));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(manager.internalDocument().toString(1), before);
    QCOMPARE(titlesIn(other), QStringList({QStringLiteral("A"), QStringLiteral("Mine")}));
    QCOMPARE(titlesIn(path), QStringList({QStringLiteral("A"), QStringLiteral("Theirs")}));

    QVERIFY(manager.save(false));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(titlesIn(path), QStringList({QStringLiteral("A"), QStringLiteral("Theirs"), QStringLiteral("Mine")}));
}

// A file only touched (same bytes, new time) or rewritten by this manager
// itself is written over as before: same document, no merge.
void tst_ConcurrentSaves::unchangedFileIsNotMerged()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbelOf({QStringLiteral("A")})));
    VelBookmarkManager manager(path);
    const QDomDocument document = manager.internalDocument();
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    QVERIFY(manager.save());
    QVERIFY(replaceFile(path, readFile(path)));
    QVERIFY(manager.save());
    QVERIFY(manager.internalDocument() == document);
    QCOMPARE(changes.count(), 0);
}

// Another process holding the lock past the bound: the save gives up,
// reports it through error() and leaves the file alone.
void tst_ConcurrentSaves::lockHeldTooLong()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QByteArray original = xbelOf({QStringLiteral("A")});
    QVERIFY(writeFile(path, original));
    VelBookmarkManager manager(path);
    manager.root().addBookmark(QStringLiteral("Mine"), QUrl(QStringLiteral("https://example.org/Mine")), QString());
    // The holder of the lock saved before: its change is merged while the
    // save waits, so that the lock, once had, is held only for the write.
    const QByteArray theirs = xbelOf({QStringLiteral("A"), QStringLiteral("Theirs")});
    QVERIFY(replaceFile(path, theirs));

    QLockFile held(path + QLatin1String(".lock"));
    QVERIFY(held.lock());
    QSignalSpy errors(&manager, &VelBookmarkManager::error);
    QSignalSpy changes(&manager, &VelBookmarkManager::changed);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in .*: locked by another process")));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!manager.save());
    qInfo("gave up after %lld ms", qlonglong(timer.elapsed()));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("Unable to save bookmarks in %1: another program has been saving this file for too long. "
                            "Try again in a moment.")
                 .arg(path));
    QCOMPARE(readFile(path), theirs);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(titlesOf(manager.root()), QStringList({QStringLiteral("A"), QStringLiteral("Theirs"), QStringLiteral("Mine")}));

    held.unlock();
    QVERIFY(manager.save());
    QCOMPARE(titlesIn(path), QStringList({QStringLiteral("A"), QStringLiteral("Theirs"), QStringLiteral("Mine")}));
}

QTEST_GUILESS_MAIN(tst_ConcurrentSaves)
#include "tst_concurrentsaves.moc"
