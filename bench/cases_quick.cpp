/*
 * Compares the Qt Quick front end of the bookmarks with the widgets one, for a menu and for a
 * toolbar, each brought up and drawn once per sample. A case writes its bookmarks to a file that
 * is then loaded twice: by a C++ manager for the widgets side and by a QML manager inside a host
 * window for the other. The QML objects are reached through property and method names given as
 * strings, so a renamed one shows at run time and not when compiling.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"
#include "velbookmarktoolbar.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QToolBar>

#include <memory>

namespace Bench
{
namespace
{
// A window holding the QML module's manager on @p path; menus are made in it.
struct QuickHost {
    // Members are destroyed in reverse order, so the component and the window go before the engine
    // they were made with. The engine has to stay the first member.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Not owned here: it is the object in the window's manager property and is gone once the
    // window is.
    QObject *manager = nullptr;
    std::unique_ptr<QQmlComponent> menuComponent;
};

std::shared_ptr<QuickHost> makeHost(const QString &path)
{
    auto host = std::make_shared<QuickHost>();
    // Has to come before the first component that imports VelBookmarks, so that the engine can
    // find the module there.
    host->engine.addImportPath(QStringLiteral(VEL_BENCH_QML_DIR));
    QQmlComponent window(&host->engine);
    window.setData(QByteArrayLiteral("import QtQuick\n"
                                     "import QtQuick.Controls\n"
                                     "import VelBookmarks\n"
                                     "ApplicationWindow {\n"
                                     "    width: 800; height: 600; visible: true\n"
                                     "    property BookmarkManager manager: BookmarkManager {}\n"
                                     "}\n"),
                   QUrl());
    // create() hands the object over to the caller. The cast gives null both when the QML failed
    // and when its root is no QQuickWindow, and the check below ends the program in either case.
    host->window.reset(qobject_cast<QQuickWindow *>(window.create()));
    if (!host->window)
        qFatal("the Qt Quick window was not made: %s", qPrintable(window.errorString()));
    host->manager = host->window->property("manager").value<QObject *>();
    host->manager->setProperty("path", path);
    // Set up once per host, so a sample only instantiates it. An error in this QML surfaces later,
    // when a side asks for a menu and gets null.
    host->menuComponent = std::make_unique<QQmlComponent>(&host->engine);
    host->menuComponent->setData(QByteArrayLiteral("import VelBookmarks\nBookmarkMenu {}\n"), QUrl());
    return host;
}

// Both sides show the menu and draw it once: Qt Quick lays out and draws
// at the next frame, so a showing alone would leave its work out.
void registerQuickMenu(int n)
{
    const QString id = QStringLiteral("quick menu/flat/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("quick menu");
    c.shape = QStringLiteral("flat");
    c.n = n;
    c.comparisons = {{QStringLiteral("Qt Quick menu"), QStringLiteral("widgets menu"), Goal::atMost(1.5)}};
    c.note = QStringLiteral("quick menu: the root menu of a flat collection, first showing and first picture: the "
                            "QML module's BookmarkMenu opened in a window and the window grabbed, against the "
                            "widgets' VelBookmarkMenu popped up and grabbed. The QML menu lists its first 30 "
                            "items and the rest in \"More Bookmarks\"; the widgets menu lists them all.");
    addCase(c, 7, [id, n] {
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), collection(n, Shape::Flat).xbel);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        std::shared_ptr<QuickHost> host = makeHost(path);
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("Qt Quick menu"), [host] {
                             // Making the menu stays outside the timing, as it does on the widgets
                             // side; only the opening and the grab are measured.
                             QObject *menu = host->menuComponent->createWithInitialProperties(
                                 {{QStringLiteral("manager"), QVariant::fromValue(host->manager)}});
                             if (!menu)
                                 qFatal("no menu: %s", qPrintable(host->menuComponent->errorString()));
                             menu->setParent(host->window->contentItem());
                             // Two different parents: setParent() sets the QObject owner, while
                             // this property names the item the popup is shown in.
                             menu->setProperty("parent", QVariant::fromValue(host->window->contentItem()));
                             const double t = timeOnce([&] {
                                 QMetaObject::invokeMethod(menu, "open");
                                 host->window->grabWindow();
                             });
                             // An unfilled menu would give a time far too good, so a sample with
                             // fewer than two entries ends the run.
                             if (menu->property("count").toInt() < 2)
                                 qFatal("the menu was not filled");
                             QMetaObject::invokeMethod(menu, "close");
                             delete menu;
                             // Works off the events that closing left behind, so that they do not
                             // run inside a later measurement.
                             QCoreApplication::processEvents();
                             return t;
                         }});
        sides.push_back({QStringLiteral("widgets menu"), [manager] {
                             auto menu = std::make_unique<QMenu>();
                             auto bookmarks = std::make_unique<VelBookmarkMenu>(manager.get(), nullptr, menu.get());
                             const double t = timeOnce([&] {
                                 menu->popup(QPoint(0, 0));
                                 menu->grab();
                             });
                             if (menu->actions().size() < 2)
                                 qFatal("the menu was not filled");
                             menu->hide();
                             // The VelBookmarkMenu was given a bare pointer to the QMenu, so it
                             // goes first.
                             bookmarks.reset();
                             return t;
                         }});
        return sides;
    });
}

// A root of @p n bookmarks and no toolbar mark: the root is the toolbar folder of both bars.
QString writeBarCollection(const QString &id, int n)
{
    const QList<Entry> &source = collection(n, Shape::Flat).entries;
    const QString buildPath = workFile(id + QStringLiteral(".source.xml"));
    const QString path = workFile(id + QStringLiteral(".xml"));
    // The manager below would load a file left by an earlier run, and its bookmarks would come on
    // top of the n added here.
    QFile::remove(buildPath);
    VelBookmarkManager manager(buildPath);
    VelBookmarkGroup root = manager.root();
    for (int i = 0; i < n; ++i) {
        // Takes the last n entries in their own order: with 3,010 entries and n = 3,000, i = 0
        // reads entry 10 and i = 2,999 reads entry 3,009. The collection must hold at least n
        // entries, or the index turns negative.
        const Entry &e = source.at(source.size() - n + i);
        root.addBookmark(e.title, QUrl(e.url), e.icon).setDescription(e.description);
    }
    if (!manager.saveAs(path, false))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void registerQuickBar(int n)
{
    const QString id = QStringLiteral("quick bar/flat/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("quick bar");
    c.shape = QStringLiteral("flat");
    c.n = n;
    c.comparisons = {{QStringLiteral("Qt Quick bar"), QStringLiteral("widgets bar"), Goal::atMost(1.5)}};
    c.note = QStringLiteral("quick bar: a toolbar folder of n bookmarks, made and drawn once at 1200 pixels: the "
                            "QML module's BookmarkBar in a window and the window grabbed, against a QToolBar "
                            "filled by VelBookmarkToolBar and grabbed.");
    addCase(c, 7, [id, n] {
        const QString path = writeBarCollection(id, n);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        std::shared_ptr<QuickHost> host = makeHost(path);
        auto barComponent = std::make_shared<QQmlComponent>(&host->engine);
        barComponent->setData(QByteArrayLiteral("import VelBookmarks\nBookmarkBar { width: 1200 }\n"), QUrl());
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("Qt Quick bar"), [host, barComponent] {
                             QObject *bar = nullptr;
                             const double t = timeOnce([&] {
                                 // Unlike in the menu case, creation is timed here, on both sides.
                                 // The parent item puts the bar into the window's scene; without
                                 // it grabWindow() would draw the window with no bar in it.
                                 bar = barComponent->createWithInitialProperties(
                                     {{QStringLiteral("manager"), QVariant::fromValue(host->manager)},
                                      {QStringLiteral("parent"), QVariant::fromValue(host->window->contentItem())}});
                                 host->window->grabWindow();
                             });
                             // Null is tested first, since a failed creation leaves no object to
                             // read from. An overflow count of at least 1 shows that the bar was
                             // given more bookmarks than fit into its 1200 pixels.
                             if (!bar || bar->property("overflowCount").toInt() < 1)
                                 qFatal("the bar did not fill: %s", qPrintable(barComponent->errorString()));
                             delete bar;
                             QCoreApplication::processEvents();
                             return t;
                         }});
        sides.push_back({QStringLiteral("widgets bar"), [manager] {
                             auto bar = std::make_unique<QToolBar>();
                             bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                             // The same width as the BookmarkBar in the QML above, so that both
                             // bars have equal room to fill.
                             bar->resize(1200, 40);
                             std::unique_ptr<VelBookmarkToolBar> bookmarks;
                             const double t = timeOnce([&] {
                                 bookmarks = std::make_unique<VelBookmarkToolBar>(manager.get(), nullptr, bar.get());
                                 bar->show();
                                 // It fills itself from the event loop.
                                 while (bar->actions().size() < 2)
                                     QCoreApplication::processEvents();
                                 bar->grab();
                             });
                             // The filler goes before the bar it holds a bare pointer to.
                             bookmarks.reset();
                             return t;
                         }});
        return sides;
    });
}
}

// Qt wants the graphics API chosen before the first QQuickWindow is constructed, so this comes
// ahead of both registrations, whose setups make windows through makeHost().
void registerQuickCases()
{
    // The software renderer: the offscreen platform draws no other way.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    registerQuickMenu(3000);
    registerQuickBar(3000);
}
}
