/*
 * Checks reading within a size limit and writing of side files against the things that can stand
 * at a path: regular and empty files, links, a folder, a pipe and a device. init() builds these
 * afresh in a temporary folder before each test function and data row, so a row may replace or
 * delete them without affecting the next. read() runs one table through reading, copying, probing
 * and the question whether a save may replace the path, and compares the answers. The side-file
 * tests then look at what is left in the folder, above all at "hundred", the target of "link",
 * which must not change when only the link is dealt with.
 */
#include "file/velfilereader_p.h"
#include "file/velsidefile_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using VelFileReader::Status;

namespace
{
// False also when fewer bytes than asked were taken, so a caller can wrap the whole call in
// QVERIFY.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Yields an empty array for a file that cannot be opened as well as for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat() looks at the name itself without following it, so a dangling link counts too, where
// QFileInfo::exists() would say false.
bool isLink(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}
}

class tst_VelFileReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void read_data();
    void read();
    void readHead_data();
    void readHead();
    void sideFileWrite_data();
    void sideFileWrite();
    void keepCopy();
    void clearNonRegular_data();
    void clearNonRegular();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VelFileReader::initTestCase()
{
    // Points QStandardPaths at test locations instead of the user's real ones for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelFileReader::init()
{
    // Replacing the pointer deletes the previous row's folder with whatever that row left in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("hundred")), QByteArray(100, 'x')));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("empty")), QByteArray()));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    // Nobody opens this pipe for writing, so a plain blocking open for reading would hang on it.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir->filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("hundred")), m_dir->filePath(QStringLiteral("link"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_dir->filePath(QStringLiteral("zero"))));
    // No test creates "nowhere", so the link exists while what it names does not.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), m_dir->filePath(QStringLiteral("dangling"))));
}

void tst_VelFileReader::read_data()
{
    QTest::addColumn<QString>("path"); // relative to the folder, or absolute
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<Status>("status");
    // -1 marks a size not known in advance; read() then asks only for more than 16 bytes.
    QTest::addColumn<qint64>("size"); // of the data read

    QTest::newRow("regular file") << QStringLiteral("hundred") << qint64(1000) << Status::Read << qint64(100);
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99, and a refused
    // file hands over no data.
    QTest::newRow("exactly the limit") << QStringLiteral("hundred") << qint64(100) << Status::Read << qint64(100);
    QTest::newRow("one byte above the limit") << QStringLiteral("hundred") << qint64(99) << Status::TooLarge << qint64(0);
    QTest::newRow("empty file") << QStringLiteral("empty") << qint64(10) << Status::Read << qint64(0);
    QTest::newRow("link to a file") << QStringLiteral("link") << qint64(1000) << Status::Read << qint64(100);
    QTest::newRow("missing") << QStringLiteral("missing") << qint64(10) << Status::Missing << qint64(0);
    QTest::newRow("below a regular file") << QStringLiteral("hundred/x") << qint64(10) << Status::Missing << qint64(0);
    QTest::newRow("dangling link") << QStringLiteral("dangling") << qint64(10) << Status::Missing << qint64(0);
    QTest::newRow("folder") << QStringLiteral("folder") << qint64(10) << Status::Directory << qint64(0);
    QTest::newRow("pipe without a writer") << QStringLiteral("pipe") << qint64(10) << Status::NotRegular << qint64(0);
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << qint64(10) << Status::NotRegular << qint64(0);
    // Regular, but its size says 0 whatever it holds: read to its end, and
    // cut off at the limit all the same.
    QTest::newRow("size unknown beforehand") << QStringLiteral("/proc/self/maps") << qint64(1 << 24) << Status::Read << qint64(-1);
    // The same file with room for 16 bytes: with a stated size of 0, the excess shows only while
    // reading.
    QTest::newRow("size unknown, above the limit") << QStringLiteral("/proc/self/maps") << qint64(16) << Status::TooLarge << qint64(0);
}

void tst_VelFileReader::read()
{
    QFETCH(QString, path);
    QFETCH(qint64, limit);
    QFETCH(Status, status);
    QFETCH(qint64, size);
    if (!QDir::isAbsolutePath(path))
        path = m_dir->filePath(path);

    const VelFileReader::Result result = VelFileReader::read(path, limit);
    QCOMPARE(result.status, status);
    if (size >= 0)
        QCOMPARE(result.data.size(), size);
    else
        QVERIFY(result.data.size() > 16);
    if (status == Status::Read && size >= 0)
        QCOMPARE(result.data, readFile(path));
    // There is a description exactly when the status is something other than Read.
    QCOMPARE(VelFileReader::describe(result, limit).isEmpty(), status == Status::Read);

    // A copy in pieces finds the same and hands over the same bytes.
    QByteArray copied;
    // The callback gets the bytes and the result itself must stay without data. What arrived is
    // compared only when the status is Read.
    const VelFileReader::Result copy = VelFileReader::copy(path, limit, [&copied](const char *data, qint64 n) {
        copied.append(data, qsizetype(n));
        return true;
    });
    QCOMPARE(copy.status, status);
    QVERIFY(copy.data.isEmpty());
    if (status == Status::Read && size >= 0)
        QCOMPARE(copied, readFile(path));
    else if (status == Status::Read)
        QVERIFY(copied.size() > 16);
    // A writer that gives up stops the copy.
    if (status == Status::Read && size > 0)
        QCOMPARE(VelFileReader::copy(path, limit, [](const char *, qint64) { return false; }).status, Status::ReadFailed);

    // Without reading, a size the file does not state is not seen.
    // (Under qemu-user an opened /proc/self/maps is a copy that states its
    // size; its name still does not.)
    const bool statesSize = !path.startsWith(QLatin1String("/proc/"));
    // Paths outside /proc are not opened here, since the || stops at statesSize. That matters for
    // the pipe, where QFile would block until a writer came.
    QFile opened(path);
    const bool openedStatesSize = statesSize || (opened.open(QIODevice::ReadOnly) && opened.size() > 0);
    const VelFileReader::Result probed = VelFileReader::probe(path, limit);
    // For example, /proc/self/maps with a limit of 16 is TooLarge when read, but if its size is
    // stated as 0, probe() must report Read.
    QCOMPARE(probed.status, openedStatesSize ? status : Status::Read);
    QVERIFY(probed.data.isEmpty());

    // A save may replace nothing or a regular file within the limit.
    Status found;
    // found receives the status even when the answer is no. For example, "hundred" with a limit of
    // 99 gives TooLarge and false, while "dangling" gives Missing and true.
    const bool replaceable = VelFileReader::mayReplace(path, &found, limit);
    // Where the name states no size, as is usual under /proc, the answer may differ from what
    // reading found, so it is not compared.
    if (statesSize || QFileInfo(path).size() > 0) {
        QCOMPARE(found, status);
        QCOMPARE(replaceable, status == Status::Read || status == Status::Missing);
    }
}

void tst_VelFileReader::readHead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QByteArray>("head");

    // The number is how much to fetch, not a ceiling for the file: 10 of 100 bytes is Read here,
    // where read() with a limit of 10 would say TooLarge.
    QTest::newRow("the start of a file") << QStringLiteral("hundred") << qint64(10) << Status::Read << QByteArray(10, 'x');
    // Getting fewer bytes than asked for is no failure: 500 are requested and all 100 come back.
    QTest::newRow("shorter than asked") << QStringLiteral("hundred") << qint64(500) << Status::Read << QByteArray(100, 'x');
    QTest::newRow("empty file") << QStringLiteral("empty") << qint64(10) << Status::Read << QByteArray();
    QTest::newRow("pipe without a writer") << QStringLiteral("pipe") << qint64(10) << Status::NotRegular << QByteArray();
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << qint64(10) << Status::NotRegular << QByteArray();
    QTest::newRow("missing") << QStringLiteral("missing") << qint64(10) << Status::Missing << QByteArray();
}

// Telling formats apart reads a few bytes, from regular files only.
void tst_VelFileReader::readHead()
{
    QFETCH(QString, path);
    QFETCH(qint64, bytes);
    QFETCH(Status, status);
    QFETCH(QByteArray, head);

    const VelFileReader::Result result = VelFileReader::readHead(m_dir->filePath(path), bytes);
    QCOMPARE(result.status, status);
    QCOMPARE(result.data, head);
}

void tst_VelFileReader::sideFileWrite_data()
{
    // Names an entry made by init(), or "missing" for a free path.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing there") << QStringLiteral("missing") << true;
    QTest::newRow("a regular file") << QStringLiteral("hundred") << true;
    QTest::newRow("a link to a file") << QStringLiteral("link") << true;
    QTest::newRow("a pipe") << QStringLiteral("pipe") << true;
    QTest::newRow("a link to a device") << QStringLiteral("zero") << true;
    QTest::newRow("a folder") << QStringLiteral("folder") << false;
}

// Written in one step; what stood there is replaced as a name, never written
// through, and a folder is not replaced at all.
void tst_VelFileReader::sideFileWrite()
{
    QFETCH(QString, existing);
    QFETCH(bool, written);
    const QString path = m_dir->filePath(existing);
    QString error;
    // Read and write for the owner and read for the group, 0640 in octal. The comparison below is
    // exact, so a bit too many fails as well as one too few.
    const QFileDevice::Permissions bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QCOMPARE(VelSideFile::write(path, "side", bits, &error), written);
    // A message is expected on failure, and none on success.
    QCOMPARE(error.isEmpty(), written);
    // Only the row that names "hundred" itself may change it. In the "link" row it must still hold
    // its 100 bytes, which shows that the write did not go through the link.
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("hundred"))), existing == QLatin1String("hundred") ? QByteArray("side") : QByteArray(100, 'x'));
    if (written) {
        // In the "link" and "zero" rows the name must now belong to a file of its own.
        QVERIFY(!isLink(path));
        QCOMPARE(readFile(path), QByteArray("side"));
        // Qt also reports separate bits for the current user, such as ReadUser; the mask leaves
        // the nine for owner, group and others.
        const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(path).permissions() & all, bits);
    }
    // No temporary file left.
    const QStringList names = QDir(m_dir->path()).entryList({existing + QLatin1String(".*")}, QDir::AllEntries | QDir::System);
    QVERIFY2(names.isEmpty(), qPrintable(names.join(QLatin1Char(' '))));
}

void tst_VelFileReader::keepCopy()
{
    const QString base = m_dir->filePath(QStringLiteral("copy"));
    // Other files of these names are not copies, and are left alone.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("hundred")), base));
    bool written = false;
    // At most 3 copies are to be kept. The first gets the suffix .1, and written tells that a file
    // was made.
    QCOMPARE(VelSideFile::keepCopy(base, "one", {}, 3, &written), base + QLatin1String(".1"));
    QVERIFY(written);
    // These bytes are already kept, so the existing copy is named and nothing is written.
    QCOMPARE(VelSideFile::keepCopy(base, "one", {}, 3, &written), base + QLatin1String(".1"));
    QVERIFY(!written);
    QCOMPARE(VelSideFile::keepCopy(base, "two", {}, 3), base + QLatin1String(".2"));
    QCOMPARE(VelSideFile::keepCopy(base, "three", {}, 3), base + QLatin1String(".3"));
    // An older copy is recognised too, not just the newest, .3.
    QCOMPARE(VelSideFile::keepCopy(base, "one", {}, 3), base + QLatin1String(".1"));
    // A fourth content exceeds the three to keep: .4 is made and .1 goes, leaving .2, .3 and .4.
    // Asking for "one" just before did not make .1 count as newer. The number freed is not used
    // again, as the .5 below shows.
    QCOMPARE(VelSideFile::keepCopy(base, "four", {}, 3), base + QLatin1String(".4"));
    QVERIFY(!QFileInfo::exists(base + QLatin1String(".1")));
    QCOMPARE(readFile(base + QLatin1String(".2")), QByteArray("two"));
    QVERIFY(isLink(base));
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("hundred"))), QByteArray(100, 'x'));
    // Same size, other bytes: a new copy.
    QCOMPARE(VelSideFile::keepCopy(base, "fout", {}, 3), base + QLatin1String(".5"));
}

void tst_VelFileReader::clearNonRegular_data()
{
    QTest::addColumn<QString>("name");
    // The expected return value: true when the path is free or holds a regular file afterwards.
    // removed says whether something had to be deleted for that.
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("removed");
    QTest::newRow("nothing") << QStringLiteral("missing") << true << false;
    QTest::newRow("regular file") << QStringLiteral("hundred") << true << false;
    QTest::newRow("link") << QStringLiteral("link") << true << true;
    QTest::newRow("pipe") << QStringLiteral("pipe") << true << true;
    // A folder is neither removed nor accepted, even though this one is empty.
    QTest::newRow("folder") << QStringLiteral("folder") << false << false;
}

void tst_VelFileReader::clearNonRegular()
{
    QFETCH(QString, name);
    QFETCH(bool, clear);
    QFETCH(bool, removed);
    const QString path = m_dir->filePath(name);
    // exists() follows links and would report a dangling one as absent; isLink() covers that case.
    const bool existed = QFileInfo(path).exists() || isLink(path);
    // Both a removal and a refusal must warn, and ignoreMessage() fails the test if no such
    // message comes. It has to be set up before the call.
    if (removed || !clear)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stands where")));
    QCOMPARE(VelSideFile::clearNonRegular(path), clear);
    // Gone only where a removal was due: "link" goes from true to false, "folder" stays true and
    // "missing" stays false.
    QCOMPARE(QFileInfo(path).exists() || isLink(path), existed && !removed);
    // Removing the link must leave the file it points to.
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("hundred"))), QByteArray(100, 'x'));
}

QTEST_GUILESS_MAIN(tst_VelFileReader)
#include "tst_velfilereader.moc"
