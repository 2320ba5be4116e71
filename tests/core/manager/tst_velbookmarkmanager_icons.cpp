/*
 * Checks that an icon handed to VelBookmarkManager for a page address reaches the bookmarks of
 * that page, is saved with them and is stored once in the icon cache. Data that is no image, or an
 * empty address, must leave the tree, the file and the cache as they were. The cache is one shared
 * instance, so it is pointed at a new directory before each test and data row, and the counts
 * depend on that. The tests write their own bookmark files and compare the signals with what is
 * then on disk.
 */
#include "velbookmarkiconcache.h"
#include "velbookmarkmanager.h"

#include "core/icons/icontestdata.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_VelBookmarkManagerIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void iconReachesEveryBookmarkOfThePage_data();
    void iconReachesEveryBookmarkOfThePage();
    void refusedDataChangesNothing();

private:
    QTemporaryDir m_icons;
};

namespace
{
// The bookmarks all sit in one folder, whose address is therefore /0. The hrefs go in unescaped,
// so they must not contain quotes or ampersands.
QByteArray fileWith(const QStringList &hrefs)
{
    QByteArray xbel = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel><folder><title>F</title>";
    for (const QString &href : hrefs)
        xbel += "<bookmark href=\"" + href.toUtf8() + "\"><title>t</title><info><metadata owner=\"http://freedesktop.org\">"
                "<bookmark:icon name=\"www\"/></metadata></info></bookmark>";
    return xbel + "</folder></xbel>\n";
}
}

void tst_VelBookmarkManagerIcons::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_icons.isValid(), qPrintable(m_icons.errorString()));
}

void tst_VelBookmarkManagerIcons::init()
{
    // Gives directories such as "exact-icons". A test without data rows has no tag, and its
    // directory is just "-icons".
    VelBookmarkIconCache::instance()->setDirectory(m_icons.filePath(QString::fromLatin1(QTest::currentDataTag()) + u"-icons"_s));
}

// "given" runs parallel to "hrefs". A trailing slash and the case of scheme and host make no
// difference, so entries 0, 2 and 3 are one page, but a query makes entry 4 a page of its own.
void tst_VelBookmarkManagerIcons::iconReachesEveryBookmarkOfThePage_data()
{
    QTest::addColumn<QStringList>("hrefs");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<bool>>("given");

    const QStringList hrefs{u"https://a.example/x"_s, u"https://b.example/"_s, u"https://a.example/x/"_s,
                            u"HTTPS://A.example/x"_s, u"https://a.example/x?q=1"_s};
    QTest::newRow("exact") << hrefs << u"https://a.example/x"_s << QList<bool>{true, false, true, true, false};
    QTest::newRow("trailing slash") << hrefs << u"https://a.example/x/"_s << QList<bool>{true, false, true, true, false};
    QTest::newRow("query") << hrefs << u"https://a.example/x?q=1"_s << QList<bool>{false, false, false, false, true};
    QTest::newRow("no bookmark") << hrefs << u"https://c.example/"_s << QList<bool>{false, false, false, false, false};
}

void tst_VelBookmarkManagerIcons::iconReachesEveryBookmarkOfThePage()
{
    QFETCH(QStringList, hrefs);
    QFETCH(QString, page);
    QFETCH(QList<bool>, given);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"bookmarks.xml"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileWith(hrefs));
    // Closing flushes the buffered data, so the manager below reads the whole file.
    file.close();

    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    // Succeeds even if no bookmark matches, as in the last row.
    QVERIFY2(manager.setIconData(QUrl(page), IconTest::png()), qPrintable(manager.iconErrorString()));
    const bool any = given.contains(true);
    // One signal for the folder, however many bookmarks in it changed: three in the "exact" row,
    // still one signal.
    QCOMPARE(changed.size(), any ? 1 : 0);
    if (any)
        QCOMPARE(changed.at(0).at(0).toString(), u"/0"_s);

    // Saved, and read back by a second manager.
    VelBookmarkManager reread(path);
    VelBookmarkGroup folder = reread.root().first().toGroup();
    int i = 0;
    QString href;
    for (VelBookmark b = folder.first(); !b.isNull(); b = folder.next(b), ++i) {
        QCOMPARE(!b.siteIcon().isEmpty(), given.at(i));
        QCOMPARE(b.icon(), u"internet-web-browser"_s); // the theme name stays
        if (given.at(i)) {
            // The matching bookmarks must all refer to the same stored icon, so each one is
            // compared with the one before it.
            QVERIFY(href.isEmpty() || b.siteIcon() == href);
            href = b.siteIcon();
            QVERIFY(!VelBookmarkIconCache::instance()->icon(b).isNull());
        }
    }
    // Without this, a folder read back empty or too short would pass the loop unnoticed.
    QCOMPARE(i, hrefs.size());
    QCOMPARE(VelBookmarkIconCache::instance()->count(), 1); // stored even when no bookmark has it yet

    // Handing the same icon in again changes nothing.
    changed.clear();
    QVERIFY(manager.setIconData(QUrl(page), IconTest::png()));
    QCOMPARE(changed.size(), 0);
}

void tst_VelBookmarkManagerIcons::refusedDataChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"bookmarks.xml"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileWith({u"https://a.example/"_s}));
    file.close();

    VelBookmarkManager manager(path);
    QSignalSpy changed(&manager, &VelBookmarkManager::changed);
    // An error page in place of an image, as a server might send it.
    QVERIFY(!manager.setIconData(QUrl(u"https://a.example/"_s), QByteArrayLiteral("<html>404</html>")));
    QVERIFY(!manager.iconErrorString().isEmpty());
    // Here the image is good and only the address is empty, so this must be refused for its own
    // reason.
    QVERIFY(!manager.setIconData(QUrl(), IconTest::png()));
    QVERIFY(!manager.iconErrorString().isEmpty());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(manager.root().first().toGroup().first().siteIcon(), QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte for byte the text written above, so the refused calls did not alter the file.
    QCOMPARE(file.readAll(), fileWith({u"https://a.example/"_s}));
    QCOMPARE(VelBookmarkIconCache::instance()->count(), 0);

    QVERIFY(manager.setIconData(QUrl(u"https://a.example/"_s), IconTest::png()));
    // A success clears the message left by the refusals before it.
    QVERIFY(manager.iconErrorString().isEmpty());
}

QTEST_MAIN(tst_VelBookmarkManagerIcons)
#include "tst_velbookmarkmanager_icons.moc"
