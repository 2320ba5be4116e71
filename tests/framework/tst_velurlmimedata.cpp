/*
 * Checks reading URLs back from clipboard or drag data in the text/uri-list format. One case
 * stores URLs through QMimeData and expects the same list, others feed raw bytes to cover line
 * endings, blank lines and comments, and the last covers data without a URL list and a null
 * pointer. The optional metadata map is an output: whatever the caller left in it must be gone
 * afterwards.
 */
#include "velurlmimedata.h"

#include <QMimeData>
#include <QTest>

class tst_VelUrlMimeData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mimeDataTypes();
    void roundTrip();
    void rawUriList_data();
    void rawUriList();
    void nothingToRead();
};

void tst_VelUrlMimeData::mimeDataTypes()
{
    QCOMPARE(VelUrlMimeData::mimeDataTypes(), QList<QString>{QStringLiteral("text/uri-list")});
}

void tst_VelUrlMimeData::roundTrip()
{
    const QList<QUrl> urls{QUrl(QStringLiteral("https://example.org/a?b=c#d")),
                           QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt")),
                           QUrl(QStringLiteral("https://example.org/%C3%A4"))};
    QMimeData data;
    data.setUrls(urls);
    QVERIFY(data.hasFormat(VelUrlMimeData::mimeDataTypes().constFirst()));

    // Filled beforehand so that the isEmpty() check below proves the call clears the map, not just
    // that it adds nothing.
    VelUrlMimeData::MetaDataMap meta{{QStringLiteral("stale"), QStringLiteral("value")}};
    QCOMPARE(VelUrlMimeData::urlsFromMimeData(&data, 0, &meta), urls);
    QVERIFY(meta.isEmpty());
    QCOMPARE(VelUrlMimeData::urlsFromMimeData(&data), urls);
}

void tst_VelUrlMimeData::rawUriList_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<QUrl>>("expected");

    const QUrl a(QStringLiteral("https://example.org/a"));
    const QUrl b(QStringLiteral("file:///tmp/b"));
    QTest::newRow("crlf") << QByteArray("https://example.org/a\r\nfile:///tmp/b\r\n") << QList<QUrl>{a, b};
    QTest::newRow("lf, no final newline") << QByteArray("https://example.org/a\nfile:///tmp/b") << QList<QUrl>{a, b};
    QTest::newRow("blank lines") << QByteArray("\r\nhttps://example.org/a\r\n\r\n") << QList<QUrl>{a};
    // In a URI list, a line starting with # is a comment and must not turn into a URL.
    QTest::newRow("comment lines") << QByteArray("# dragged from a list\r\nhttps://example.org/a\r\n") << QList<QUrl>{a};
    QTest::newRow("empty") << QByteArray() << QList<QUrl>{};
}

void tst_VelUrlMimeData::rawUriList()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<QUrl>, expected);

    QMimeData data;
    // Setting the raw bytes bypasses the encoding done by setUrls(), so these exact separators
    // reach the reader.
    data.setData(QStringLiteral("text/uri-list"), payload);
    QCOMPARE(VelUrlMimeData::urlsFromMimeData(&data), expected);
}

void tst_VelUrlMimeData::nothingToRead()
{
    QMimeData textOnly;
    // Plain text that happens to look like a URL does not count as a URL list.
    textOnly.setText(QStringLiteral("https://example.org/"));
    QVERIFY(VelUrlMimeData::urlsFromMimeData(&textOnly).isEmpty());

    VelUrlMimeData::MetaDataMap meta{{QStringLiteral("k"), QStringLiteral("v")}};
    // Even with no data to read, the map has to be emptied.
    QVERIFY(VelUrlMimeData::urlsFromMimeData(nullptr, 0, &meta).isEmpty());
    QVERIFY(meta.isEmpty());
}

QTEST_GUILESS_MAIN(tst_VelUrlMimeData)
#include "tst_velurlmimedata.moc"
