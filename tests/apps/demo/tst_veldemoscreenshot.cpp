/*
 * Takes demo screenshots inside the test process and compares the saved picture with the live
 * window and menus. Each test opens a session on a file in its own temporary directory, asks it
 * for a window and saves a picture of that window. One test uses the sample collection, where a
 * folder's submenu opens too, and the other a file that does not exist.
 */
#include "demotesthelpers.h"
#include "veldemoscreenshot.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_VelDemoScreenshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void picturesWindowAndOpenMenus();
    void emptyCollectionShowsTheMenuAlone();
};

void tst_VelDemoScreenshot::initTestCase()
{
    // Sends Qt's standard locations to separate test folders, so the user's own settings and data
    // are left alone.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelDemoScreenshot::picturesWindowAndOpenMenus()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(copySample(file));
    // Declared after the directory and so destroyed before it, which means the files are removed
    // only once the session is gone.
    VelDemoSession session(file);
    VelDemoWindow *window = session.newWindow();

    VelDemoScreenshot screenshot(window);
    const QString picture = dir.filePath(QStringLiteral("demo.png"));
    QString error;
    QVERIFY2(screenshot.save(picture, &error), qPrintable(error));

    // The bookmarks menu and the first folder that is not the toolbar's.
    const QList<QMenu *> menus = screenshot.menus();
    // The order matters below: the bookmarks menu comes first, then the submenu opened from it.
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0), window->bookmarksMenu());
    QCOMPARE(menus.at(1)->menuAction()->text(), QStringLiteral("Reference"));
    QVERIFY(entryNamed(menus.at(1), QStringLiteral("C++ Reference")));

    QImageReader reader(picture);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The menus open inside the window, so the picture is the window's size.
    QCOMPARE(window->size(), VelDemoScreenshot::windowSize());
    QCOMPARE(screenshot.bounds().size(), VelDemoScreenshot::windowSize());
    QCOMPARE(image.size(), VelDemoScreenshot::windowSize());

    // Each menu is drawn where it is on screen, over the window.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (QMenu *menu : menus) {
        // Turns screen coordinates into picture coordinates. With bounds starting at (100, 50), a
        // menu at (110, 80) is expected at (10, 30).
        const QRect place(menu->geometry().topLeft() - screenshot.bounds().topLeft(), menu->size());
        // Checked before copying, because QImage::copy() fills any area outside the image with
        // blank pixels instead of failing.
        QVERIFY(QRect(QPoint(0, 0), image.size()).contains(place));
        // The menu is rendered afresh here and compared pixel by pixel, so it must still look as
        // it did when the picture was saved. Converting both sides to one format leaves only the
        // colours to differ.
        const QImage drawn = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rgb.copy(place), drawn);
    }
    // Something was drawn: text, frames, highlight.
    QSet<QRgb> colours;
    // Sampling every third pixel in both directions is enough here, as a blank picture would yield
    // a single colour.
    for (int y = 0; y < rgb.height(); y += 3) {
        for (int x = 0; x < rgb.width(); x += 3) {
            colours.insert(rgb.pixel(x, y));
        }
    }
    QVERIFY(colours.size() > 10);
}

void tst_VelDemoScreenshot::emptyCollectionShowsTheMenuAlone()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The file is never created, so the session starts without a collection and no folder is there
    // to open.
    VelDemoSession session(dir.filePath(QStringLiteral("missing.xml")));
    VelDemoWindow *window = session.newWindow();
    VelDemoScreenshot screenshot(window);
    const QString picture = dir.filePath(QStringLiteral("demo.png"));
    QString error;
    QVERIFY2(screenshot.save(picture, &error), qPrintable(error));
    QCOMPARE(screenshot.menus(), QList<QMenu *>{window->bookmarksMenu()});
    // The picture keeps the full window size even with just one menu open.
    QCOMPARE(QImageReader(picture).read().size(), VelDemoScreenshot::windowSize());
}

// Widgets and menus are created in this process, so it needs a full QApplication.
QTEST_MAIN(tst_VelDemoScreenshot)
#include "tst_veldemoscreenshot.moc"
