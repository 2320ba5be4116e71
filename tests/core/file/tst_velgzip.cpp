/*
 * Checks that VelGzip turns data into a standard gzip member and gives it back only when the input
 * is whole and the content fits the caller's limit. Round trips prove the content and the exact
 * limit; the refused rows take a good member and cut, damage or extend it, and expect failure with
 * an emptied output. The last test has zlib's own file functions read the result, so a mistake
 * made alike in both directions would still show.
 */
#include "file/velgzip_p.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <zlib.h>

class tst_VelGzip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void readableByZlibsOwnFileReader();
};

namespace
{
// A fixed seed gives the same bytes in every run, so a failure can be repeated.
QByteArray noise(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}
}

void tst_VelGzip::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("small") << QByteArrayLiteral("<xbel><bookmark href=\"https://a.example/\"/></xbel>\n");
    // Larger than the 1 MiB pieces both directions work in, and incompressible.
    QTest::newRow("noise over several pieces") << noise(3 * 1024 * 1024 + 17);
    // Shrinks to a small fraction, so little input has to produce several pieces of output.
    QTest::newRow("repetitive over several pieces") << QByteArray(5 * 1024 * 1024, 'x');
}

void tst_VelGzip::roundTrip()
{
    QFETCH(QByteArray, data);
    const QByteArray compressed = VelGzip::compress(data);
    // The gzip header takes at least 10 bytes and the trailer 8; the two bytes checked next
    // identify the format.
    QVERIFY(compressed.size() >= 18); // header and trailer at least
    QCOMPARE(quint8(compressed.at(0)), quint8(0x1f));
    QCOMPARE(quint8(compressed.at(1)), quint8(0x8b));
    QByteArray out;
    // The limit equals the content size. For the empty row that is 0, which must still succeed.
    QVERIFY(VelGzip::decompress(compressed, data.size(), &out));
    QCOMPARE(out, data);
    // The limit is the largest content accepted, not one byte less.
    if (!data.isEmpty())
        QVERIFY(!VelGzip::decompress(compressed, data.size() - 1, &out));
    // A failed call must clear the earlier result; for the empty row, out is still empty from the
    // first call.
    QVERIFY(out.isEmpty());
}

void tst_VelGzip::refused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("limit");
    // Holds 101000 bytes of content, well below the limit of 1048576, so the altered versions
    // cannot be refused for their size.
    const QByteArray good = VelGzip::compress(QByteArray(100000, 'a') + noise(1000));
    QTest::newRow("not gzip") << QByteArrayLiteral("<xbel/>") << qint64(1 << 20);
    QTest::newRow("empty input") << QByteArray() << qint64(1 << 20);
    QTest::newRow("truncated") << good.left(good.size() / 2) << qint64(1 << 20);
    // The trailer ends with the 4-byte content length, so the data and the checksum are still
    // complete here.
    QTest::newRow("trailer cut") << good.left(good.size() - 4) << qint64(1 << 20);
    QByteArray flipped = good;
    // XOR with a nonzero value is certain to change the byte.
    flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x55);
    QTest::newRow("damaged inside") << flipped << qint64(1 << 20);
    QTest::newRow("something after the member") << good + QByteArrayLiteral("garbage") << qint64(1 << 20);
    // 64 MiB of zeros compress to some 64 KiB: stopped at the limit.
    QTest::newRow("expands beyond the limit") << VelGzip::compress(QByteArray(64 * 1024 * 1024, '\0'), 9) << qint64(1 << 20);
}

void tst_VelGzip::refused()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, limit);
    // Filled beforehand, so a refusal has to clear it and not just leave it alone.
    QByteArray out("stale");
    QVERIFY(!VelGzip::decompress(data, limit, &out));
    QVERIFY(out.isEmpty());
}

void tst_VelGzip::readableByZlibsOwnFileReader()
{
    // What users open with the usual tools: a real gzip file.
    const QByteArray data = noise(200000) + QByteArray(200000, 'b');
    const QByteArray compressed = VelGzip::compress(data);
    const QString path = QDir::tempPath() + QLatin1String("/tst_velgzip.gz");
    {
        // The inner scope closes the file, and so flushes it, before zlib opens it by name.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(compressed), qint64(compressed.size()));
    }
    gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
    QVERIFY(in);
    // Ten bytes more than expected, so surplus output shows as a larger count instead of being cut
    // off.
    QByteArray read(data.size() + 10, '\0');
    const int n = gzread(in, read.data(), unsigned(read.size()));
    gzclose(in);
    QFile::remove(path);
    // gzread() returns -1 on error and passes a file without a gzip header through unchanged; the
    // count and the comparison below catch both.
    QCOMPARE(n, int(data.size()));
    read.resize(n);
    QCOMPARE(read, data);
}

QTEST_GUILESS_MAIN(tst_VelGzip)
#include "tst_velgzip.moc"
