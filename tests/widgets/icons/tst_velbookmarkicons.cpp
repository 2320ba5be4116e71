/*
 * Checks which icon a bookmark item gets and that menus, tool bar, context menu and dialog really
 * show one. Each test row starts from init(), which takes away the icon theme, and then builds a
 * theme, a bookmark file or an icon cache in a temporary folder. Icons are compared as rendered
 * images: one-colour PNGs are told apart by their centre pixel, the library's SVGs by the whole
 * picture. The order pinned down is the site's icon, the theme icon named in the file, the theme's
 * icon for the kind, then the library's own. Theme settings and the cache instance are
 * process-wide, so a test sets them before it asks for icons.
 */
#include "velbookmarkicons.h"

#include "velbookmark.h"
#include "velbookmarkcontextmenu.h"
#include "velbookmarkdialog.h"
#include "velbookmarkgroup.h"
#include "velbookmarkiconcache.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"
#include "velbookmarkowner.h"
#include "velbookmarktoolbar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include "core/icons/icontestdata.h"

// The library's own icons stand in whenever the theme has none, and the
// theme (and the icon a bookmark file names) still comes first.
class tst_VelBookmarkIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void ownIconsDraw_data();
    void ownIconsDraw();
    void widgetsShowIconsWithoutTheme();
    void themeAndFileComeFirst_data();
    void themeAndFileComeFirst();
    void chooseInstalledTheme_data();
    void chooseInstalledTheme();
    void siteIconComesFirst_data();
    void siteIconComesFirst();
    void widgetsShowSiteIcons();
};

namespace
{
// /0 bookmark naming "go-home", /1 folder { /1/0 bookmark }, /2 separator,
// /3 bookmark naming an icon no one has.
const char xbel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xbel>
<xbel xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks">
 <bookmark href="https://home.example/"><title>Home</title><info><metadata owner="http://freedesktop.org"><bookmark:icon name="go-home"/></metadata></info></bookmark>
 <folder><title>Folder</title><bookmark href="https://inner.example/"><title>Inner</title></bookmark></folder>
 <separator/>
 <bookmark href="https://odd.example/" icon="no-such-icon-anywhere"><title>Odd</title></bookmark>
</xbel>
)";

// Reports tabs as supported, since widgetsShowIconsWithoutTheme() expects "Open Folder in Tabs"
// among the entries of the context menu.
class Owner : public VelBookmarkOwner
{
public:
    QString activeTitle() const override { return QStringLiteral("Page"); }
    QUrl activeUrl() const override { return QUrl(QStringLiteral("https://page.example/")); }
    bool hasTabs() const override { return true; }
    void activateBookmark(const VelBookmark &, Qt::MouseButtons, Qt::KeyboardModifiers) override {}
};

// Opaque pixels of the icon drawn at @p size.
int opaquePixels(const QIcon &icon, int size = 16)
{
    // A fixed 32-bit format gives every pixel an alpha value to read. The loops below use the size
    // of the image, not the size asked for, because QIcon may return a smaller pixmap; a null icon
    // gives an empty image and so a count of 0.
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 0 or 1. Faint antialiased edge pixels, with an alpha of 128 or
            // less, do not count as drawn.
            count += qAlpha(image.pixel(x, y)) > 128;
        }
    }
    return count;
}

QRgb centre(const QIcon &icon)
{
    // One pixel is enough because the icons tested this way are filled with a single opaque
    // colour. (8, 8) lies inside a 16x16 image, whose coordinates run from 0 to 15.
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // The folder has to come first, as QFile::open() does not create missing ones. The file is
    // closed when the local object goes away, so the content is on disk once the caller continues.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

bool writeIcon(const QString &path, const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    // The image format follows from the suffix of the path, so callers pass a name ending in
    // ".png".
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

QByteArray indexTheme(const QByteArray &body)
{
    // The body lands inside the "[Icon Theme]" group, one key per line, such as
    // "Directories=16x16/places\nInherits=hicolor". The folder section at the end describes
    // "16x16/places" only, so a body naming another folder would need a section of its own.
    return "[Icon Theme]\nName=Test\n" + body + "\n\n[16x16/places]\nSize=16\nType=Fixed\n";
}
}

void tst_VelBookmarkIcons::initTestCase()
{
    // Test mode redirects the writable standard locations to separate test folders, which keeps
    // the user's own settings and data out of the run.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before each data row too, so a theme selected by one row cannot supply icons to the next.
void tst_VelBookmarkIcons::init()
{
    // No theme at all, as on a plain window manager: only the library's own icons.
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QString());
}

void tst_VelBookmarkIcons::ownIconsDraw_data()
{
    QTest::addColumn<QString>("name");
    // Every name the menus, the toolbar, the dialog, the context menu and the
    // editor ask for, and the default of each kind of item.
    for (const char *name :
         {"folder", "folder-open", "folder-bookmarks", "folder-new", "bookmarks", "bookmark-new", "bookmark-new-list",
          "bookmarks-organize", "text-html", "edit-clear", "tab-new", "edit-delete", "edit-undo", "edit-redo",
          "edit-cut", "edit-copy", "edit-paste", "edit-rename", "edit-find", "view-sort-ascending", "tag",
          "insert-horizontal-rule", "document-import", "document-export", "application-exit"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void tst_VelBookmarkIcons::ownIconsDraw()
{
    QFETCH(QString, name);
    QVERIFY(VelBookmarkIcons::hasOwnIcon(name));
    QVERIFY(VelBookmarkIcons::names().contains(name));
    // With no theme set by init(), whatever is drawn here has to come from the library itself.
    const QIcon icon = VelBookmarkIcons::icon(name);
    QVERIFY(!icon.isNull());
    // Drawn, not blank, at the sizes of menus and toolbars.
    QVERIFY2(opaquePixels(icon, 16) > 12, qPrintable(QString::number(opaquePixels(icon, 16))));
    // Twice the edge length means four times the pixels, so the threshold of 12 out of 256 becomes
    // 48 out of 1024.
    QVERIFY(opaquePixels(icon, 32) > 4 * 12);
}

// Each widget's entries are run through one check that collects the entries without a visible
// icon, so a single failure names all of them instead of stopping at the first.
void tst_VelBookmarkIcons::widgetsShowIconsWithoutTheme()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbel));
    VelBookmarkManager manager(path);
    Owner owner;

    QMenu menu;
    VelBookmarkMenu bookmarkMenu(&manager, &owner, &menu);
    // Fills the menu without showing it, so no window is needed.
    bookmarkMenu.ensureUpToDate();
    QStringList missing;
    // Separators are passed over because they carry no picture. An icon that exists but renders
    // fully transparent is reported just like a missing one.
    const auto check = [&missing](const QList<QAction *> &actions, const QString &where) {
        for (const QAction *action : actions) {
            if (!action->isSeparator() && opaquePixels(action->icon()) == 0) {
                missing << where + QLatin1Char(':') + action->text();
            }
        }
    };
    check(menu.actions(), QStringLiteral("menu"));
    // Counts from the end, where the last three entries are the folder, the separator and "Odd".
    // Adding an item to the sample file after the folder would shift this index.
    QAction *folder = menu.actions().at(menu.actions().size() - 3);
    QVERIFY(folder->menu());
    // A folder's menu is filled only when it is about to show. Emitting the signal by hand
    // triggers that without opening a popup.
    Q_EMIT folder->menu()->aboutToShow();
    check(folder->menu()->actions(), QStringLiteral("folder menu"));

    QToolBar bar;
    // Marks the root itself as the tool bar folder, so the bar shows the top level of the file.
    manager.root().internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    VelBookmarkToolBar toolBar(&manager, &owner, &bar);
    toolBar.ensureUpToDate();
    // Home, the folder, the separator and "Odd" make four.
    QCOMPARE(bar.actions().size(), 4);
    check(bar.actions(), QStringLiteral("toolbar"));

    VelBookmarkContextMenu context(manager.findByAddress(QStringLiteral("/1")), &manager, &owner, nullptr);
    Q_EMIT context.aboutToShow();
    // Entries that name no theme icon stay without one.
    QList<QAction *> withIcons;
    for (QAction *action : context.actions()) {
        if (action->text() == QLatin1String("Open Folder in Tabs") || action->text() == QLatin1String("Add Bookmark Here")
            || action->text() == QLatin1String("Delete Folder")) {
            withIcons << action;
        }
    }
    // Without this count, a changed entry text would leave the list short and the icon check would
    // pass on nothing.
    QCOMPARE(withIcons.size(), 3);
    check(withIcons, QStringLiteral("context menu"));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));

    // The dialog's folder tree.
    VelBookmarkDialog dialog(&manager);
    // The shot has to be armed before selectFolder(), which keeps the dialog running until the
    // lambda rejects it. It fires from the dialog's own event loop, when the tree is already
    // built.
    QTimer::singleShot(0, &dialog, [&dialog]() {
        auto *tree = dialog.findChild<QTreeWidget *>();
        QVERIFY(tree);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        // The tree lists folders alone: of the four items at the top level only "/1" appears below
        // the root.
        QVERIFY(root && root->childCount() == 1);
        QVERIFY(opaquePixels(root->icon(0)) > 0);
        QVERIFY(opaquePixels(root->child(0)->icon(0)) > 0);
        dialog.reject();
    });
    dialog.selectFolder(manager.root());
}

void tst_VelBookmarkIcons::themeAndFileComeFirst_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("themeHasFolders");
    QTest::addColumn<QString>("expected"); // "red", "blue" (the theme's) or the library's own icon name

    // "/0" names "go-home", which the theme draws red. Red therefore shows that the name in the
    // file beats the default of the bookmark kind, "text-html".
    QTest::newRow("file names a theme icon") << "/0" << true << "red";
    QTest::newRow("theme icon of the kind") << "/1" << true << "blue";
    // The same theme without its blue picture: the lookup falls through to the library's icon
    // although a theme is active.
    QTest::newRow("theme without that icon") << "/1" << false << "folder-bookmarks";
    QTest::newRow("bookmark with the kind's icon") << "/1/0" << true << "text-html";
    // A name found nowhere must not leave the entry blank; the default of the kind takes over.
    QTest::newRow("file names an icon no one has") << "/3" << true << "text-html";
    QTest::newRow("separator") << "/2" << true << "edit-clear";
}

void tst_VelBookmarkIcons::themeAndFileComeFirst()
{
    QFETCH(QString, address);
    QFETCH(bool, themeHasFolders);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString theme = dir.filePath(QStringLiteral("icons/testtheme"));
    QVERIFY(writeFile(theme + QLatin1String("/index.theme"), indexTheme("Directories=16x16/places")));
    // The picture goes into the one folder the index declares. In any other folder the theme
    // lookup would not find it.
    QVERIFY(writeIcon(theme + QLatin1String("/16x16/places/go-home.png"), Qt::red));
    if (themeHasFolders) {
        QVERIFY(writeIcon(theme + QLatin1String("/16x16/places/folder-bookmarks.png"), Qt::blue));
    }
    // All theme files are in place before Qt is pointed at them, so no lookup can see half a
    // theme.
    QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("testtheme"));

    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbel));
    VelBookmarkManager manager(path);
    const QIcon icon = VelBookmarkIcons::forBookmark(manager.findByAddress(address));
    QVERIFY(!icon.isNull());
    if (expected == QLatin1String("red")) {
        QCOMPARE(centre(icon), QColor(Qt::red).rgba());
    } else if (expected == QLatin1String("blue")) {
        QCOMPARE(centre(icon), QColor(Qt::blue).rgba());
    } else {
        // The library's icons have more than one colour, so the whole image is compared with the
        // resource rendered at the same size, for example ":/velbookmarks/icons/text-html.svg".
        QCOMPARE(icon.pixmap(16, 16).toImage(), QIcon(QStringLiteral(":/velbookmarks/icons/%1.svg").arg(expected)).pixmap(16, 16).toImage());
    }
}

void tst_VelBookmarkIcons::chooseInstalledTheme_data()
{
    QTest::addColumn<QString>("platformTheme");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none named") << "" << "Picked";
    // "hicolor" is the fallback that other themes build on, so having only that counts as having
    // no theme chosen.
    QTest::newRow("only the base") << "hicolor" << "Picked";
    // No folder called "Named" is created by the test, so the name is kept without its theme being
    // installed.
    QTest::newRow("one named is kept") << "Named" << "Named";
}

void tst_VelBookmarkIcons::chooseInstalledTheme()
{
    QFETCH(QString, platformTheme);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Sorted before the one to pick: a cursor theme (no icon folders), a
    // hidden theme, one not built on "hicolor", and the base itself.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Acursors/index.theme")), "[Icon Theme]\nName=Cursors\nInherits=Picked\n"));
    // Meets every condition except that it is hidden, so picking it would show that the flag is
    // ignored.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Bhidden/index.theme")),
                      indexTheme("Directories=16x16/places\nInherits=hicolor\nHidden=true")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Cother/index.theme")), indexTheme("Directories=16x16/places\nInherits=other")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("hicolor/index.theme")), indexTheme("Directories=16x16/places")));
    // "hicolor" stands second in the list here, so the whole list of inherited themes has to be
    // searched, not just its first name.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Picked/index.theme")),
                      indexTheme("Directories=16x16/places\nInherits=base,hicolor")));
    // Qualifies as well as "Picked" does, which shows that the first match in name order wins.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Zlater/index.theme")),
                      indexTheme("Directories=16x16/places\nInherits=hicolor")));
    // The temporary folder is the only search path, so themes installed on the machine cannot
    // change the result.
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(platformTheme);

    // The function both returns the name and makes it the current theme; the two checks cover one
    // each.
    QCOMPARE(VelBookmarkIcons::chooseInstalledTheme(), expected);
    QCOMPARE(QIcon::themeName(), expected);
}

void tst_VelBookmarkIcons::siteIconComesFirst_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("href"); // "stored": the green icon as the cache stored it
    QTest::addColumn<QString>("expected"); // "green" (the site's), "red" (the theme's) or the library's own icon name

    QTest::newRow("site icon before the named theme icon") << "/0" << "stored" << "green";
    QTest::newRow("site icon of a folder") << "/1" << "stored" << "green";
    QTest::newRow("site icon before the kind's") << "/3" << "stored" << "green";
    // The separator is given a stored, valid icon and still shows its own, so the kind is decisive
    // here and not a failed lookup.
    QTest::newRow("separator never") << "/2" << "stored" << "edit-clear";
    QTest::newRow("icon gone from the cache") << "/0" << "gone" << "red";
    QTest::newRow("web address is not fetched") << "/0" << "https://home.example/favicon.ico" << "red";
    // "/3" names an icon that does not exist, so once the address is refused only the default of
    // the kind is left.
    QTest::newRow("file elsewhere is not read") << "/3" << "file:///usr/share/pixmaps/debian-logo.png" << "text-html";
}

void tst_VelBookmarkIcons::siteIconComesFirst()
{
    QFETCH(QString, address);
    QFETCH(QString, href);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString theme = dir.filePath(QStringLiteral("icons/testtheme"));
    QVERIFY(writeFile(theme + QLatin1String("/index.theme"), indexTheme("Directories=16x16/places")));
    QVERIFY(writeIcon(theme + QLatin1String("/16x16/places/go-home.png"), Qt::red));
    QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("testtheme"));
    VelBookmarkIconCache::instance()->setDirectory(dir.filePath(QStringLiteral("cache")));
    // store() returns the reference that setSiteIcon() takes further down; an empty one would mean
    // that nothing was stored.
    const QString stored = VelBookmarkIconCache::instance()->store(IconTest::png(QColor(Qt::green).rgb()));
    QVERIFY(!stored.isEmpty());
    if (href == QLatin1String("stored")) {
        href = stored;
    } else if (href == QLatin1String("gone")) {
        href = stored;
        // The picture stays on disk under "cache", but the cache now works in "other". A reference
        // from the former folder has to count as gone, and the red theme icon shows instead.
        VelBookmarkIconCache::instance()->setDirectory(dir.filePath(QStringLiteral("other")));
    }

    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbel));
    VelBookmarkManager manager(path);
    VelBookmark item = manager.findByAddress(address);
    item.setSiteIcon(href);
    const QIcon icon = VelBookmarkIcons::forBookmark(item);
    QVERIFY(!icon.isNull());
    if (expected == QLatin1String("green")) {
        QCOMPARE(centre(icon), QColor(Qt::green).rgba());
    } else if (expected == QLatin1String("red")) {
        QCOMPARE(centre(icon), QColor(Qt::red).rgba());
    } else {
        QCOMPARE(icon.pixmap(16, 16).toImage(), QIcon(QStringLiteral(":/velbookmarks/icons/%1.svg").arg(expected)).pixmap(16, 16).toImage());
    }
}

// The menus, the toolbar and the dialog's folder tree show what the host handed in.
void tst_VelBookmarkIcons::widgetsShowSiteIcons()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    VelBookmarkIconCache::instance()->setDirectory(dir.filePath(QStringLiteral("cache")));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, xbel));
    VelBookmarkManager manager(path);
    Owner owner;
    // A bookmark receives its icon by page address, here the one of "Inner". A folder has no
    // address, so its icon is stored and set on the item directly below.
    QVERIFY(manager.setIconData(QUrl(QStringLiteral("https://inner.example/")), IconTest::png(QColor(Qt::green).rgb())));
    const QString folderIcon = VelBookmarkIconCache::instance()->store(IconTest::png(QColor(Qt::blue).rgb()));
    VelBookmark folder = manager.findByAddress(QStringLiteral("/1"));
    folder.setSiteIcon(folderIcon);
    manager.emitChanged(manager.root());

    QMenu menu;
    VelBookmarkMenu bookmarkMenu(&manager, &owner, &menu);
    bookmarkMenu.ensureUpToDate();
    QAction *folderEntry = nullptr;
    for (QAction *action : menu.actions()) {
        if (action->menu())
            folderEntry = action;
    }
    QVERIFY(folderEntry);
    QCOMPARE(centre(folderEntry->icon()), QColor(Qt::blue).rgba());
    Q_EMIT folderEntry->menu()->aboutToShow();
    QCOMPARE(folderEntry->menu()->actions().isEmpty(), false);
    QAction *inner = nullptr;
    for (QAction *action : folderEntry->menu()->actions()) {
        if (action->text() == QLatin1String("Inner"))
            inner = action;
    }
    QVERIFY(inner);
    QCOMPARE(centre(inner->icon()), QColor(Qt::green).rgba());

    QToolBar bar;
    // This time the folder "/1" becomes the tool bar folder, so the bar holds its single child
    // "Inner" with the green icon.
    folder.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    VelBookmarkToolBar toolBar(&manager, &owner, &bar);
    toolBar.ensureUpToDate();
    QCOMPARE(bar.actions().size(), 1);
    QCOMPARE(centre(bar.actions().at(0)->icon()), QColor(Qt::green).rgba());

    VelBookmarkDialog dialog(&manager);
    QTimer::singleShot(0, &dialog, [&dialog]() {
        auto *tree = dialog.findChild<QTreeWidget *>();
        QVERIFY(tree);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QVERIFY(root && root->childCount() == 1);
        QCOMPARE(centre(root->child(0)->icon(0)), QColor(Qt::blue).rgba());
        dialog.reject();
    });
    dialog.selectFolder(manager.root());
}

// The test class is declared in a source file, so the moc output has to be included below for its
// slots to be known.
QTEST_MAIN(tst_VelBookmarkIcons)
#include "tst_velbookmarkicons.moc"
