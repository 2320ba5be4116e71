/*
 * Changes real files in a temporary folder and checks which of the watcher's dirty, created and
 * deleted signals follow, how often and for which path. A Spies object records the signals; a test
 * waits for the expected count, then often calls settle(), which pushes a change of a control file
 * through the same watcher so that surplus signals have had time to show. init() makes the folder,
 * the watcher and the registered control file for each test. New contents differ in size from the
 * old ones, so a change does not depend on timestamps.
 */
#include "veldirwatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

// Spies on the three signals of one watcher.
struct Spies {
    // Recording starts here; signals sent before construction are not counted.
    explicit Spies(VelDirWatch *watch)
        : dirty(watch, &VelDirWatch::dirty)
        , created(watch, &VelDirWatch::created)
        , deleted(watch, &VelDirWatch::deleted)
    {
    }
    int total() const { return int(dirty.count() + created.count() + deleted.count()); }
    // How many notifications named path, in all three signals.
    int countFor(const QString &path) const
    {
        int n = 0;
        for (const QSignalSpy *spy : {&dirty, &created, &deleted}) {
            for (const QList<QVariant> &args : *spy) {
                // Each signal carries the path as its first argument. The strings are compared
                // exactly, so two spellings of one file are counted apart.
                n += args.at(0).toString() == path ? 1 : 0;
            }
        }
        return n;
    }
    QSignalSpy dirty;
    QSignalSpy created;
    QSignalSpy deleted;
};

class tst_VelDirWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void selfIsSharedAndInAppThread();
    void outsideChange_data();
    void outsideChange();
    void keepsWorkingAfterReplacesAndDeletes();
    void replaceWhileOldFileIsOpen();
    void burstIsCoalesced();
    void unchangedStateIsNotReported();
    void registrationsAreCounted();
    void ownSaveIsNotReported();
    void secondRegistrantIsToldOfSave();
    void fileInFolderCreatedLater();
    void pathsAreKeptAsGiven();

private:
    // Joins the strings without tidying them, which pathsAreKeptAsGiven() needs to keep its "./"
    // part.
    QString path(const QString &name) const { return m_tmp->filePath(name); }
    // Changes a control file and waits for its notification: every event
    // caused before it has then been handled.
    bool settle(Spies &spies);

    // Declared before the watcher, so that the watcher is destroyed first even without cleanup().
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<VelDirWatch> m_watch;
    // Not reset between tests, so each control write of the run is longer than the one before.
    int m_controlRound = 0;
};

// Truncates and refills the existing file, which keeps its identity on disk, or creates it if
// missing. The data is flushed at the latest when f is closed on return.
static bool writeInPlace(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Writes a temporary file and renames it over the target on commit(), so the path then leads to a
// different file on disk. Without commit() the target would stay as it was.
static bool writeAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.commit();
}

void tst_VelDirWatch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelDirWatch::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_tmp->isValid(), qPrintable(m_tmp->errorString()));
    m_watch = std::make_unique<VelDirWatch>();
    QVERIFY(writeInPlace(path(QStringLiteral("control")), "0"));
    // settle() depends on this registration; without it no notification for the control file would
    // come and the wait would time out.
    m_watch->addFile(path(QStringLiteral("control")));
}

void tst_VelDirWatch::cleanup()
{
    // The watcher goes first, so it does not see its files vanish with the folder.
    m_watch.reset();
    m_tmp.reset();
}

bool tst_VelDirWatch::settle(Spies &spies)
{
    const QString control = path(QStringLiteral("control"));
    // Taken before the write, so that notifications from earlier rounds cannot end the wait.
    // init() writes 1 byte and the first round 2, so even the first change alters the size.
    const int before = spies.countFor(control);
    // A new size each round, so the change shows whatever the clock's grain.
    if (!writeInPlace(control, QByteArray(++m_controlRound + 1, 'c'))) {
        return false;
    }
    // Runs the event loop while waiting and returns false on timeout, so callers wrap settle() in
    // QVERIFY.
    return QTest::qWaitFor([&] {
        return spies.countFor(control) > before;
    });
}

void tst_VelDirWatch::selfIsSharedAndInAppThread()
{
    // The first use may come from another thread; the instance still lives
    // in the application's.
    VelDirWatch *fromThread = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&fromThread] {
        fromThread = VelDirWatch::self();
    }));
    thread->start();
    // This blocks the main thread without running its event loop, so self() must not wait for that
    // loop to do something. Once the thread has ended, fromThread can be read without a lock.
    QVERIFY(thread->wait(10000));
    QVERIFY(fromThread);
    QCOMPARE(VelDirWatch::self(), fromThread);
    QCOMPARE(fromThread->thread(), QCoreApplication::instance()->thread());
    // As a child of the application object, the instance is deleted along with it.
    QCOMPARE(fromThread->parent(), QCoreApplication::instance());

    // And it works like any other instance.
    const QString file = path(QStringLiteral("shared.xml"));
    QVERIFY(writeInPlace(file, "a"));
    VelDirWatch::self()->addFile(file);
    QSignalSpy dirty(VelDirWatch::self(), &VelDirWatch::dirty);
    QVERIFY(writeAtomically(file, "bb"));
    QTRY_COMPARE(dirty.count(), 1);
    QCOMPARE(dirty.at(0).at(0).toString(), file);
    // The shared instance outlives this test, so the file is unregistered before cleanup() deletes
    // it.
    VelDirWatch::self()->removeFile(file);
    QVERIFY(!VelDirWatch::self()->contains(file));
}

enum Change { RewriteInPlace, ReplaceWithSaveFile, RenameOver, Remove, Create, RemoveThenCreate };
// Lets the enum travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(Change)

void tst_VelDirWatch::outsideChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("existsAtStart");
    QTest::addColumn<QString>("signal");

    QTest::newRow("rewrite in place") << RewriteInPlace << true << "dirty";
    QTest::newRow("replace by QSaveFile") << ReplaceWithSaveFile << true << "dirty";
    QTest::newRow("rename over") << RenameOver << true << "dirty";
    QTest::newRow("remove") << Remove << true << "deleted";
    QTest::newRow("create") << Create << false << "created";
    // No event is handled between the two steps, so the watcher compares the state before with the
    // state after and finds a changed file, not a deleted and a created one.
    QTest::newRow("remove and create at once") << RemoveThenCreate << true << "dirty";
}

void tst_VelDirWatch::outsideChange()
{
    QFETCH(Change, change);
    QFETCH(bool, existsAtStart);
    QFETCH(QString, signal);

    const QString file = path(QStringLiteral("bookmarks.xml"));
    if (existsAtStart) {
        QVERIFY(writeInPlace(file, "<xbel/>"));
    }
    // Registered after the file is written, so its existing state is the starting point. In the
    // "create" row the file is missing here, which is allowed.
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    switch (change) {
    case RewriteInPlace:
        QVERIFY(writeInPlace(file, "<xbel>changed</xbel>"));
        break;
    case ReplaceWithSaveFile:
        QVERIFY(writeAtomically(file, "<xbel>replaced</xbel>"));
        break;
    case RenameOver: {
        const QString other = path(QStringLiteral("other.xml"));
        QVERIFY(writeInPlace(other, "<xbel>renamed</xbel>"));
        // The C function is used because QFile::rename() refuses to replace an existing file.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
        break;
    }
    case Remove:
        QVERIFY(QFile::remove(file));
        break;
    case Create:
        QVERIFY(writeInPlace(file, "<xbel/>"));
        break;
    case RemoveThenCreate:
        QVERIFY(QFile::remove(file));
        QVERIFY(writeInPlace(file, "<xbel>new</xbel>"));
        break;
    }

    // Any name other than "dirty" or "created" selects the deleted spy, so a new row must use one
    // of the three names.
    QSignalSpy &expected = signal == QLatin1String("dirty") ? spies.dirty
        : signal == QLatin1String("created")               ? spies.created
                                                            : spies.deleted;
    QTRY_COMPARE(expected.count(), 1);
    QCOMPARE(expected.at(0).at(0).toString(), file);
    // Exactly once, and nothing else.
    QVERIFY(settle(spies));
    // Counts across all three signals, so an extra created or deleted for the same file would fail
    // too.
    QCOMPARE(spies.countFor(file), 1);
}

void tst_VelDirWatch::keepsWorkingAfterReplacesAndDeletes()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    int dirty = 0;
    int created = 0;
    int deleted = 0;
    for (int round = 0; round < 8; ++round) {
        // Round 0 writes 10 bytes and round 7 writes 17, and the in-place write doubles that, so
        // no step leaves the size as it was.
        const QByteArray content(round + 10, char('a' + round));
        QVERIFY(writeAtomically(file, content));
        ++dirty;
        QTRY_COMPARE(spies.dirty.count(), dirty);

        QVERIFY(QFile::remove(file));
        ++deleted;
        // Waiting after each step keeps the steps apart; otherwise the removal and the next write
        // could merge into a single dirty.
        QTRY_COMPARE(spies.deleted.count(), deleted);

        QVERIFY(writeAtomically(file, content));
        ++created;
        QTRY_COMPARE(spies.created.count(), created);

        // In-place writes after a replace reach the new file's watch.
        QVERIFY(writeInPlace(file, content + content));
        ++dirty;
        QTRY_COMPARE(spies.dirty.count(), dirty);
    }
    QVERIFY(settle(spies));
    // Eight rounds give 16 dirty, 8 deleted and 8 created, 32 in all, with nothing extra.
    QCOMPARE(spies.countFor(file), dirty + created + deleted);
}

void tst_VelDirWatch::replaceWhileOldFileIsOpen()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    // A reader keeps the replaced file alive, so its inode lingers.
    QFile reader(file);
    // Opened before the replacement, so this handle stays on the old file while the path moves to
    // the new one.
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY(writeAtomically(file, "replaced"));
    QTRY_COMPARE(spies.dirty.count(), 1);

    // The watch must now be on the new file.
    QVERIFY(writeInPlace(file, "rewritten in place"));
    QTRY_COMPARE(spies.dirty.count(), 2);
    // The reader still gets the old text, which proves that the file was replaced and not
    // rewritten.
    QCOMPARE(reader.readAll(), QByteArray("start"));
}

void tst_VelDirWatch::burstIsCoalesced()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    // No event is handled between the writes.
    for (int i = 0; i < 10; ++i) {
        // The sizes run from 20 to 29 here and from 40 to 49 below, so the final state of 49 bytes
        // differs from the 5 at the start, and 20 writes end in one dirty.
        QVERIFY(writeInPlace(file, QByteArray(20 + i, 'x')));
        QVERIFY(writeAtomically(file, QByteArray(40 + i, 'y')));
    }
    QTRY_COMPARE(spies.dirty.count(), 1);
    QVERIFY(settle(spies));
    QCOMPARE(spies.countFor(file), 1);
}

void tst_VelDirWatch::unchangedStateIsNotReported()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    // Attribute changes and sibling files make events but leave the state.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeInPlace(path(QStringLiteral("sibling")), "s"));
    QVERIFY(QFile::remove(path(QStringLiteral("sibling"))));
    QVERIFY(settle(spies));
    // Events alone must not cause a signal; only a difference from the last known state does.
    QCOMPARE(spies.countFor(file), 0);

    // Deleting twice reports once; a missing file that stays missing is quiet.
    QVERIFY(QFile::remove(file));
    QTRY_COMPARE(spies.deleted.count(), 1);
    // Makes the watcher look at the folder again while the file is still missing.
    QVERIFY(writeInPlace(path(QStringLiteral("sibling")), "s"));
    QVERIFY(settle(spies));
    // The one notification is the deletion above.
    QCOMPARE(spies.countFor(file), 1);
}

void tst_VelDirWatch::registrationsAreCounted()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    Spies spies(m_watch.get());

    m_watch->addFile(file);
    m_watch->addFile(file);
    // Two registrations less one leave one, so the path is still watched.
    m_watch->removeFile(file);
    QVERIFY(m_watch->contains(file));
    QVERIFY(writeAtomically(file, "changed once"));
    QTRY_COMPARE(spies.dirty.count(), 1);

    m_watch->removeFile(file);
    QVERIFY(!m_watch->contains(file));
    QVERIFY(writeAtomically(file, "changed twice"));
    QVERIFY(QFile::remove(file));
    QVERIFY(settle(spies));
    // Still the one from the first change: after the last removal, neither the write nor the
    // deletion is reported.
    QCOMPARE(spies.countFor(file), 1);

    // Removing what is not registered is harmless; registering anew works.
    m_watch->removeFile(file);
    m_watch->removeFile(path(QStringLiteral("never.xml")));
    // An empty path is ignored and does not become a registration.
    m_watch->addFile(QString());
    QVERIFY(!m_watch->contains(QString()));
    // The file was deleted above, so it is registered as missing and the next write counts as
    // created, not dirty.
    m_watch->addFile(file);
    QVERIFY(writeInPlace(file, "back"));
    QTRY_COMPARE(spies.created.count(), 1);
}

void tst_VelDirWatch::ownSaveIsNotReported()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    // The manager's save: unregister, write, register again.
    for (int i = 0; i < 3; ++i) {
        m_watch->removeFile(file);
        QVERIFY(writeAtomically(file, QByteArray(30 + i, 's')));
        // Events of the save may still be waiting when the file is registered again. They cause no
        // signal because addFile() takes the saved file as the new known state.
        m_watch->addFile(file);
    }
    QVERIFY(settle(spies));
    QCOMPARE(spies.countFor(file), 0);

    // The state taken at the new registration is what later changes meet.
    QVERIFY(writeInPlace(file, "outside"));
    QTRY_COMPARE(spies.dirty.count(), 1);
}

void tst_VelDirWatch::secondRegistrantIsToldOfSave()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file); // first manager
    m_watch->addFile(file); // second manager
    Spies spies(m_watch.get());

    // The first one saves.
    m_watch->removeFile(file);
    QVERIFY(writeAtomically(file, "saved by the first"));
    m_watch->addFile(file);

    // One signal for the path, not one per registration.
    QTRY_COMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.dirty.at(0).at(0).toString(), file);
    QVERIFY(settle(spies));
    QCOMPARE(spies.countFor(file), 1);
}

void tst_VelDirWatch::fileInFolderCreatedLater()
{
    const QString file = path(QStringLiteral("new/deeper/bookmarks.xml"));
    // Neither "new" nor "deeper" exists yet, so the watcher has to notice the parent folders
    // appearing as well.
    m_watch->addFile(file);
    Spies spies(m_watch.get());

    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    // Written before the events of the new folders are handled, so the file must be found even
    // though it was already there when they are.
    QVERIFY(writeAtomically(file, "<xbel/>"));
    QTRY_COMPARE(spies.created.count(), 1);
    QCOMPARE(spies.created.at(0).at(0).toString(), file);

    QVERIFY(writeInPlace(file, "<xbel>more</xbel>"));
    QTRY_COMPARE(spies.dirty.count(), 1);

    // The folder goes away with the file, then comes back.
    QVERIFY(QDir(path(QStringLiteral("new"))).removeRecursively());
    // Losing the folder counts as losing the file, and the registration survives it, as the second
    // created below shows.
    QTRY_COMPARE(spies.deleted.count(), 1);
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(writeInPlace(file, "<xbel/>"));
    QTRY_COMPARE(spies.created.count(), 2);
}

void tst_VelDirWatch::pathsAreKeptAsGiven()
{
    const QString file = path(QStringLiteral("bookmarks.xml"));
    const QString dotted = path(QStringLiteral("./bookmarks.xml"));
    QVERIFY(writeInPlace(file, "start"));
    m_watch->addFile(file);
    m_watch->addFile(dotted);
    Spies spies(m_watch.get());

    // Two strings, two registrations: dropping one keeps the other.
    QVERIFY(writeAtomically(file, "changed"));
    // One change on disk gives two signals, one for each registered spelling.
    QTRY_COMPARE(spies.dirty.count(), 2);
    QCOMPARE(spies.countFor(file), 1);
    QCOMPARE(spies.countFor(dotted), 1);

    m_watch->removeFile(file);
    QVERIFY(writeInPlace(file, "changed again"));
    QTRY_COMPARE(spies.dirty.count(), 3);
    // Index 2 is the third signal; it names the spelling that is still registered.
    QCOMPARE(spies.dirty.at(2).at(0).toString(), dotted);
}

// Provides the QCoreApplication that selfIsSharedAndInAppThread() compares against and the event
// loop support that the waits need.
QTEST_GUILESS_MAIN(tst_VelDirWatch)
#include "tst_veldirwatch.moc"
