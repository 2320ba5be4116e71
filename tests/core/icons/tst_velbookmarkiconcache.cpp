/*
 * Tests the bookmark icon cache from outside: image bytes go in through `store()`, an address
 * comes back, and the tests resolve that address to a file, an image and an icon. Most tests come
 * in pairs, where the `_data` slot fills a table and the slot it is named after runs once per row.
 * Every test that uses a cache makes its own temporary folder, so rows share no files and may run
 * alone or in any order. Expected names, sizes and counts are worked out from the input data and
 * compared with both the cache's answers and the folder's real contents.
 */
#include "velbookmarkiconcache.h"

#include "velbookmark.h"
#include "velbookmarkgroup.h"

#include "icontestdata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class tst_VelBookmarkIconCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before any other slot.
    void initTestCase();

    void storesAcceptedImages_data();
    void storesAcceptedImages();
    void refusesBadData_data();
    void refusesBadData();
    void sameDataIsStoredOnce();
    void failsWhereNoFolderCanBeMade();
    void evictsLeastRecentlyStored_data();
    void evictsLeastRecentlyStored();
    void boundsHoldForAnotherProcess();
    void readsOnlyItsOwnFiles_data();
    void readsOnlyItsOwnFiles();
    void ignoresChangedAndLinkedFiles();
    void decodesDataAddresses_data();
    void decodesDataAddresses();
    void bookmarkSiteIcon();

private:
    // Hidden files are listed too, so a dot file left behind by a store would show up in the
    // counts. Sorting makes the result comparable with a fixed list whatever order the file system
    // gives.
    static QStringList names(const QString &directory)
    {
        QStringList files = QDir(directory).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }
};

void tst_VelBookmarkIconCache::initTestCase()
{
    // Test mode points the standard writable locations at separate test folders, so nothing
    // resolved through QStandardPaths lands in the user's real data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkIconCache::storesAcceptedImages_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("size");

    // For raster formats the expected size is that of the source image, hence the same colour at
    // two sides.
    QTest::newRow("png") << IconTest::png(qRgb(1, 2, 3), 16) << u"png"_s << QSize(16, 16);
    QTest::newRow("png 32") << IconTest::png(qRgb(1, 2, 3), 32) << u"png"_s << QSize(32, 32);
    QTest::newRow("ico") << IconTest::ico() << u"ico"_s << QSize(16, 16);
    // The SVG declares 16 by 16 but is expected at 64 by 64: a vector image is rendered at a size
    // of the cache's choosing, not at the document's own.
    QTest::newRow("svg") << IconTest::svg() << u"svg"_s << QSize(64, 64);
    // Two things must not cause a refusal here: the byte order mark before the XML declaration,
    // and an embedded image whose data is carried in the document itself. The rows that refuse SVG
    // images all point outside the document instead.
    QTest::newRow("svg with bom and inline image")
        << (QByteArrayLiteral("\xEF\xBB\xBF")
            + IconTest::svg("<image width='4' height='4' xlink:href='data:image/png;base64,"
                            + IconTest::png(qRgb(9, 9, 9), 4).toBase64() + "'/>"))
        << u"svg"_s << QSize(64, 64);
}

void tst_VelBookmarkIconCache::storesAcceptedImages()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, suffix);
    QFETCH(QSize, size);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The folder "icons" does not exist yet, so this also checks that the cache makes it.
    VelBookmarkIconCache cache(dir.filePath(u"icons"_s));
    const QString href = cache.store(data);
    QVERIFY2(!href.isEmpty(), qPrintable(cache.errorString()));

    // Named by the content's hash, in the folder, as a file address.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex())
        + u'.' + suffix;
    // The address is turned back into a local path before comparing, so any escaping in the URL
    // does not matter.
    QCOMPARE(QUrl(href).toLocalFile(), QDir(cache.directory()).filePath(name));
    // Exactly one file may exist afterwards, with no temporary file beside it.
    QCOMPARE(names(cache.directory()), QStringList{name});
    QFile file(cache.filePath(href));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are kept as given, not encoded anew; otherwise the hash in the name would no
    // longer match the content.
    QCOMPARE(file.readAll(), data);

    QCOMPARE(cache.image(href).size(), size);
    QVERIFY(!cache.icon(href).isNull());
    QCOMPARE(cache.count(), 1);
    QCOMPARE(cache.totalSize(), qint64(data.size()));
}

void tst_VelBookmarkIconCache::refusesBadData_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray png = IconTest::png();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html page") << QByteArrayLiteral("<!DOCTYPE html><html><body>Not found</body></html>");
    QTest::newRow("jpeg") << IconTest::encoded(QImage(8, 8, QImage::Format_RGB32), "jpeg");
    QTest::newRow("png signature only") << png.left(8);
    QTest::newRow("truncated png") << png.left(png.size() / 2);
    // A complete PNG followed by filler: the image at the front is intact, and the total is the
    // limit plus the PNG's own length, so it is over whatever that length is.
    QTest::newRow("png above the size limit")
        << (png + QByteArray(int(VelBookmarkIconCache::MaximumIconSize), 'x'));
    // One pixel over the limit on each side. A single colour compresses well, so the data stays
    // small for its dimensions.
    QTest::newRow("png too many pixels a side")
        << IconTest::png(qRgb(0, 0, 0), VelBookmarkIconCache::MaximumDimension + 1);
    // The length has to be given: the text starts with a zero byte, so without it the array would
    // end there and the row would repeat "empty".
    QTest::newRow("ico header only") << QByteArray("\0\0\1\0\1\0", 6);
    QTest::newRow("svg not well-formed") << IconTest::svg("<rect width='16'");
    // This row and the next four each reach outside the document by another route: `xlink:href`,
    // plain `href` with a relative path, a web address, a style sheet import and a `url()` inside
    // a style attribute.
    QTest::newRow("svg image from a file") << IconTest::svg("<image width='4' height='4' xlink:href='file:///etc/hostname'/>");
    QTest::newRow("svg image by relative path") << IconTest::svg("<image width='4' height='4' href='../../secret.png'/>");
    QTest::newRow("svg image from the web") << IconTest::svg("<image width='4' height='4' href='https://example.org/a.png'/>");
    QTest::newRow("svg style sheet import") << IconTest::svg("<style>@import 'https://example.org/a.css';</style>");
    QTest::newRow("svg fill from a file") << IconTest::svg("<rect width='4' height='4' style='fill:url(/tmp/p.svg#g)'/>");
    // The outside reference sits in the document type here, and the body only names the entity.
    QTest::newRow("svg entity")
        << QByteArrayLiteral("<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY e SYSTEM 'file:///etc/hostname'>]>"
                             "<svg xmlns='http://www.w3.org/2000/svg'><text>&e;</text></svg>");
    // Well-formed XML that contains an SVG element, but not as its root.
    QTest::newRow("svg root elsewhere") << QByteArrayLiteral("<html><svg xmlns='http://www.w3.org/2000/svg'/></html>");
}

void tst_VelBookmarkIconCache::refusesBadData()
{
    QFETCH(QByteArray, data);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkIconCache cache(dir.path());
    // A good icon goes in first, so the test can show that a refusal leaves earlier icons alone
    // and that the error text, empty after a success, is set by the failure.
    QVERIFY(cache.store(IconTest::png(qRgb(5, 5, 5))).size() > 0);
    QVERIFY(cache.errorString().isEmpty());

    QCOMPARE(cache.store(data), QString());
    QVERIFY(!cache.errorString().isEmpty());
    QCOMPARE(names(dir.path()).size(), 1);
    QCOMPARE(cache.count(), 1);

    // Not taken inline either.
    QVERIFY(cache.image(u"data:image/png;base64,"_s + QString::fromLatin1(data.toBase64())).isNull());
}

void tst_VelBookmarkIconCache::sameDataIsStoredOnce()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkIconCache cache(dir.path());
    const QString red = cache.store(IconTest::png(qRgb(255, 0, 0)));
    const QString again = cache.store(IconTest::png(qRgb(255, 0, 0)));
    const QString green = cache.store(IconTest::png(qRgb(0, 255, 0)));
    QVERIFY(!red.isEmpty());
    // The name comes from the content, so equal bytes lead to the same address and add no second
    // file.
    QCOMPARE(again, red);
    QVERIFY(green != red);
    QCOMPARE(cache.count(), 2);
    QCOMPARE(names(dir.path()).size(), 2);
    QCOMPARE(cache.image(red).pixel(3, 3), qRgb(255, 0, 0));
    QCOMPARE(cache.image(green).pixel(3, 3), qRgb(0, 255, 0));
}

void tst_VelBookmarkIconCache::failsWhereNoFolderCanBeMade()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // A regular file stands where the parent folder would have to be. Making a folder below it
    // fails even for a user whom permissions would not stop.
    QFile blocker(dir.filePath(u"file"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    VelBookmarkIconCache cache(dir.filePath(u"file/icons"_s));
    QCOMPARE(cache.store(IconTest::png()), QString());
    // The message is expected to show the path with the platform's own separators.
    QVERIFY(cache.errorString().contains(QDir::toNativeSeparators(dir.filePath(u"file/icons"_s))));
    QCOMPARE(cache.count(), 0);
}

void tst_VelBookmarkIconCache::evictsLeastRecentlyStored_data()
{
    // Icons are stored in the order of the letters; letters name their colours.
    QTest::addColumn<int>("maximumCount");
    QTest::addColumn<int>("maximumSizeInIcons"); // bound of the total size, in icons of one size
    QTest::addColumn<QString>("stores");
    QTest::addColumn<QString>("kept");

    // The bounds are inclusive: three icons under a limit of three, with a total equal to the size
    // limit, all stay.
    QTest::newRow("within the bounds") << 3 << 3 << u"abc"_s << u"abc"_s;
    QTest::newRow("count: oldest goes") << 3 << 100 << u"abcd"_s << u"bcd"_s;
    // After "abca" the order from oldest is b, c, a, because storing a again moved it to the end.
    // Storing d makes four, so b goes and a, c, d remain.
    QTest::newRow("count: storing again renews") << 3 << 100 << u"abcad"_s << u"acd"_s;
    QTest::newRow("count: one") << 1 << 100 << u"abc"_s << u"c"_s;
    QTest::newRow("size: oldest goes") << 100 << 2 << u"abc"_s << u"bc"_s;
    // The same by size, with room for two icons: after "aba" the oldest is b, so storing c pushes
    // b out and leaves a and c.
    QTest::newRow("size: storing again renews") << 100 << 2 << u"abac"_s << u"ac"_s;
    // A limit of zero bytes still keeps the icon just stored; only the older one goes.
    QTest::newRow("size below one icon keeps the new one") << 100 << 0 << u"ab"_s << u"b"_s;
}

void tst_VelBookmarkIconCache::evictsLeastRecentlyStored()
{
    QFETCH(int, maximumCount);
    QFETCH(int, maximumSizeInIcons);
    QFETCH(QString, stores);
    QFETCH(QString, kept);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkIconCache cache(dir.path());
    // The letter's character code is the red value, so a gives 97 and b gives 98: different data
    // for each letter.
    const auto data = [](QChar letter) { return IconTest::png(qRgb(letter.unicode(), 0, 0)); };
    const qint64 iconSize = data(u'a').size();
    // The size rows count in whole icons, which only works if every letter's PNG has the same
    // length. This stops the test early if an encoder breaks that.
    for (QChar letter : stores)
        QCOMPARE(data(letter).size(), iconSize);
    cache.setMaximumCount(maximumCount);
    cache.setMaximumTotalSize(iconSize * maximumSizeInIcons);

    QHash<QChar, QString> hrefs;
    for (QChar letter : stores) {
        hrefs.insert(letter, cache.store(data(letter)));
        QVERIFY2(!hrefs.value(letter).isEmpty(), qPrintable(cache.errorString()));
        QVERIFY(!cache.filePath(hrefs.value(letter)).isEmpty()); // the newest always stays
    }
    QString present;
    // A letter stored twice is counted once.
    for (QChar letter : stores) {
        if (!present.contains(letter) && !cache.filePath(hrefs.value(letter)).isEmpty())
            present += letter;
    }
    // The table writes the kept letters in alphabetical order.
    std::sort(present.begin(), present.end());
    QCOMPARE(present, kept);
    QCOMPARE(cache.count(), int(kept.size()));
    QCOMPARE(names(dir.path()).size(), int(kept.size()));
    QCOMPARE(cache.totalSize(), iconSize * kept.size());
}

void tst_VelBookmarkIconCache::boundsHoldForAnotherProcess()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QStringList hrefs;
    {
        // The first cache is gone before the second is made, so the second can learn of the icons
        // only from the folder.
        VelBookmarkIconCache first(dir.path());
        for (int i = 0; i < 3; ++i)
            hrefs.append(first.store(IconTest::png(qRgb(0, i, 0))));
    }
    // A fresh cache on the folder orders what it finds by the files' times.
    VelBookmarkIconCache second(dir.path());
    QCOMPARE(second.count(), 3);
    second.setMaximumCount(2);
    // Four icons meet a limit of two, which leaves the new one and icon 2. That outcome needs icon
    // 2 to rank as newer than 0 and 1 by the files' times.
    hrefs.append(second.store(IconTest::png(qRgb(0, 99, 0))));
    QCOMPARE(second.filePath(hrefs.at(0)), QString());
    QCOMPARE(second.filePath(hrefs.at(1)), QString());
    QVERIFY(!second.filePath(hrefs.at(2)).isEmpty());
    QVERIFY(!second.filePath(hrefs.at(3)).isEmpty());
    QCOMPARE(names(dir.path()).size(), 2);
}

void tst_VelBookmarkIconCache::readsOnlyItsOwnFiles_data()
{
    QTest::addColumn<QString>("href"); // %1 stands for the stored icon's file name
    QTest::addColumn<bool>("found");

    QTest::newRow("as stored") << QString() << true;
    // Only the last part of the path counts. The folder in the address need not exist, and the
    // answer is a file of the cache's own folder.
    QTest::newRow("file address of another folder") << u"file:///elsewhere/icons/%1"_s << true;
    QTest::newRow("plain path") << u"/some/folder/%1"_s << true;
    QTest::newRow("bare name") << u"%1"_s << true;
    // The file name is right, but a web address is never matched to a stored file.
    QTest::newRow("web address") << u"https://example.org/%1"_s << false;
    QTest::newRow("other name in the folder") << u"file:///x/%1.bak"_s << false;
    QTest::newRow("upper-case name") << u"UPPER"_s << false;
    QTest::newRow("system file") << u"file:///etc/hostname"_s << false;
    QTest::newRow("favicon of a site") << u"https://example.org/favicon.ico"_s << false;
    QTest::newRow("empty") << u"EMPTY"_s << false;
}

void tst_VelBookmarkIconCache::readsOnlyItsOwnFiles()
{
    QFETCH(QString, href);
    QFETCH(bool, found);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkIconCache cache(dir.path());
    const QString stored = cache.store(IconTest::png());
    const QString name = QUrl(stored).fileName();
    // The icon's name is known only after storing, so the table holds markers: an empty text for
    // the stored address, UPPER and EMPTY for those cases, and %1 for the name. Rows without a
    // marker are used as written.
    if (href.isEmpty())
        href = stored;
    else if (href == u"UPPER"_s)
        href = name.toUpper();
    else if (href == u"EMPTY"_s)
        href.clear();
    else if (href.contains(u"%1"_s))
        href = href.arg(name);

    QCOMPARE(cache.filePath(href).isEmpty(), !found);
    if (found)
        QCOMPARE(cache.filePath(href), QDir(dir.path()).filePath(name));
    QCOMPARE(cache.image(href).isNull(), !found);
    QCOMPARE(cache.icon(href).isNull(), !found);
}

void tst_VelBookmarkIconCache::ignoresChangedAndLinkedFiles()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QTemporaryDir outside;
    QVERIFY2(outside.isValid(), qPrintable(outside.errorString()));
    VelBookmarkIconCache cache(dir.path());

    // A file whose content no longer matches its name is not the icon.
    const QString changed = cache.store(IconTest::png(qRgb(1, 1, 1)));
    {
        // The inner block closes the file, so the new bytes are on disk before the cache reads it.
        QFile file(QUrl(changed).toLocalFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(IconTest::png(qRgb(2, 2, 2)));
    }
    // The replacement is itself a valid PNG, so only the mismatch between content and name can
    // make this null.
    QVERIFY(cache.image(changed).isNull());
    QVERIFY(cache.icon(changed).isNull());

    // A link named like an icon is not followed out of the folder.
    const QByteArray data = IconTest::png(qRgb(3, 3, 3));
    // The link gets the correct hash as its name and leads to matching content, so being a link is
    // the only reason left to refuse it.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()) + u".png"_s;
    QFile target(outside.filePath(name));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(data);
    target.close();
    QVERIFY(QFile::link(target.fileName(), dir.filePath(name)));
    QCOMPARE(cache.filePath(name), QString());
    QVERIFY(cache.image(name).isNull());
    // Storing it replaces the link by a file of the folder.
    QCOMPARE(cache.store(data), QUrl::fromLocalFile(dir.filePath(name)).toString(QUrl::FullyEncoded));
    QVERIFY(!QFileInfo(dir.filePath(name)).isSymLink());
    QVERIFY(!cache.image(name).isNull());
}

void tst_VelBookmarkIconCache::decodesDataAddresses_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("valid");

    const QByteArray png = IconTest::png(qRgb(7, 7, 7));
    QTest::newRow("png base64") << u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64()) << true;
    // Data without the base64 marker is percent-encoded text.
    QTest::newRow("svg percent-encoded")
        << u"data:image/svg+xml,"_s + QString::fromLatin1(IconTest::svg().toPercentEncoding()) << true;
    // Inline SVG is held to the same rule on outside references as stored SVG.
    QTest::newRow("svg with a file reference")
        << u"data:image/svg+xml,"_s
            + QString::fromLatin1(IconTest::svg("<image width='1' height='1' href='file:///etc/hostname'/>").toPercentEncoding())
        << false;
    QTest::newRow("broken base64") << u"data:image/png;base64,@@@@"_s << false;
    QTest::newRow("no comma") << u"data:image/png;base64"_s << false;
    // Base64 turns four characters into three bytes, so twice the limit in characters still
    // decodes to one and a half times the limit in bytes.
    QTest::newRow("too long")
        << u"data:image/png;base64,"_s + QString(int(VelBookmarkIconCache::MaximumIconSize) * 2, u'A') << false;
}

void tst_VelBookmarkIconCache::decodesDataAddresses()
{
    QFETCH(QString, href);
    QFETCH(bool, valid);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The cache starts empty, so a valid row can be answered only from the address itself.
    VelBookmarkIconCache cache(dir.path());
    QCOMPARE(!cache.image(href).isNull(), valid);
    QCOMPARE(!cache.icon(href).isNull(), valid);
    QCOMPARE(names(dir.path()), QStringList()); // nothing is stored for reading
}

void tst_VelBookmarkIconCache::bookmarkSiteIcon()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(u"<xbel><bookmark href='https://a.example/'><title>A</title><info>"
                           "<metadata owner='http://freedesktop.org'><bookmark:icon name='www'"
                           " href='https://a.example/favicon.ico'/></metadata></info></bookmark>"
                           "<bookmark href='https://b.example/'/></xbel>"_s));
    VelBookmarkGroup root(doc.documentElement());
    VelBookmark a = root.first();
    VelBookmark b = root.next(a);

    // What another program wrote is read as it stands, and "name" stays the icon name.
    QCOMPARE(a.siteIcon(), u"https://a.example/favicon.ico"_s);
    // The stored name "www" is not handed out as it is; `icon()` gives a theme icon name for it.
    QCOMPARE(a.icon(), u"internet-web-browser"_s);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkIconCache cache(dir.path());
    QVERIFY(cache.icon(a).isNull()); // never fetched

    const QString href = cache.store(IconTest::png());
    a.setSiteIcon(href);
    QCOMPARE(a.siteIcon(), href);
    QCOMPARE(a.icon(), u"internet-web-browser"_s);
    // Given a bookmark, the cache looks up the address held as its site icon.
    QVERIFY(!cache.icon(a).isNull());
    a.setSiteIcon(QString());
    QCOMPARE(a.siteIcon(), QString());
    // Clearing the site icon must leave the element and its name in place, since `icon()` reads
    // from the same block.
    QVERIFY(a.internalElement().elementsByTagName(u"bookmark:icon"_s).item(0).toElement().hasAttribute(u"name"_s));

    // A bookmark without an icon block gets one that names no theme icon.
    const QString iconBefore = b.icon();
    b.setSiteIcon(href);
    QCOMPARE(b.siteIcon(), href);
    QCOMPARE(b.icon(), iconBefore);
    // The new block is added once, not beside another.
    QCOMPARE(b.internalElement().elementsByTagName(u"bookmark:icon"_s).size(), 1);

    // Setting a site icon on a null bookmark has no effect and must not crash.
    VelBookmark null;
    null.setSiteIcon(href);
    QCOMPARE(null.siteIcon(), QString());
}

// Supplies `main()` with an application object, which icons and pixmaps need. The moc output is
// included below because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(tst_VelBookmarkIconCache)
#include "tst_velbookmarkiconcache.moc"
