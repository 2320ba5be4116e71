/*
 * Measures how long two demo programs take to show a window, an overflow popup and a large submenu
 * on one generated collection, and how much memory they hold. In the parent, each sample starts
 * the running executable again with --demo-child, so that application start-up is part of the
 * figure. The child builds its window, times the steps in order, prints one line of name=value
 * fields and exits. The parent parses that line, returns the window time as the sample and passes
 * the other figures on through record(), some of them to a second case for memory.
 */
#include "cases.h"

#include "harness.h"

#include "veldemosession.h"
#include "veldemowindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <memory>

namespace Bench
{
namespace
{
// The notes in registerDemos() spell this number out as 3,000, so a change here has to be made
// there too.
const int bigFolder = 3000;

// Takes the size from the VmRSS line of Linux's /proc, and gives -1 if the file can't be opened or
// has no such line.
qint64 residentBytes()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:")) {
            // A line "VmRSS:   12345 kB" loses its first six characters and the padding, is cut at
            // the space before the unit, and gives 12345 * 1024 = 12641280 bytes.
            const QByteArray value = line.mid(6).trimmed();
            return value.left(value.indexOf(' ')).toLongLong() * 1024;
        }
    }
    return -1;
}

// Runs the event loop until @p done, at most 60 s.
bool until(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without an
    // event being processed.
    while (!done()) {
        if (timer.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A collection as a heavy user has it: a toolbar folder and one more folder
// of 3,000 bookmarks each, and a few hundred more around them.
QByteArray bigCollection()
{
    QByteArray xbel("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n");
    const auto bookmarks = [&xbel](const char *prefix, int count) {
        for (int i = 0; i < count; ++i) {
            const QByteArray n = QByteArray::number(i);
            xbel += "  <bookmark href=\"https://" + QByteArray(prefix) + n + ".example/page\"><title>" + prefix
                + " bookmark " + n + "</title></bookmark>\n";
        }
    };
    xbel += " <folder toolbar=\"yes\"><title>Bookmarks Toolbar</title>\n";
    bookmarks("bar", bigFolder);
    // Both demo functions find the large submenu by the exact title "Big"; under another title
    // they would fail instead of timing it.
    xbel += " </folder>\n <folder><title>Big</title>\n";
    bookmarks("big", bigFolder);
    xbel += " </folder>\n";
    // Ten folders of 30 and the 100 loose bookmarks below add 400 to the two large folders, 6,400
    // in all.
    for (int f = 0; f < 10; ++f) {
        xbel += " <folder><title>Folder " + QByteArray::number(f) + "</title>\n";
        bookmarks(QByteArray("f" + QByteArray::number(f)).constData(), 30);
        xbel += " </folder>\n";
    }
    bookmarks("root", 100);
    xbel += "</xbel>\n";
    return xbel;
}

// Half a second of the event loop, as the window sits before a person's
// first click: what a program does while idle is done by then.
void firstLook()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// What one child reports: times in seconds, sizes in bytes. A value of -1 means that no figure was
// given.
struct DemoFigures {
    double window = -1;
    double overflow = -1;
    double submenu = -1;
    // Starts at 0 rather than -1 because only the Qt Quick demo measures it.
    double frame = 0;
    double startBytes = -1;
    double afterBytes = -1;
};

// Blocks until a fresh process of this executable has run one demo, then reads its figures from
// standard output. Its error output goes straight through to the parent's, so messages there can't
// mix with the figures. A failed child ends the whole run through qFatal.
DemoFigures runDemoChild(const QString &kind, const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--demo-child"), kind, path});
    // The limit is ten minutes. A crash and a nonzero exit code, which the demo functions return
    // when a step fails, count as failure alike.
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("demo child %s failed", qPrintable(kind));
    DemoFigures figures;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    for (const QByteArray &field : fields) {
        // For "window=0.250000" the sign is at index 6, so the name is "window" and the value
        // 0.25. A name not listed below is ignored.
        const int eq = field.indexOf('=');
        const QByteArray name = field.left(eq);
        const double value = field.mid(eq + 1).toDouble();
        if (name == "window")
            figures.window = value;
        else if (name == "overflow")
            figures.overflow = value;
        else if (name == "submenu")
            figures.submenu = value;
        else if (name == "frame")
            figures.frame = value;
        else if (name == "start")
            figures.startBytes = value;
        else if (name == "after")
            figures.afterBytes = value;
    }
    if (figures.window < 0 || figures.overflow < 0 || figures.submenu < 0 || figures.afterBytes < 0)
        qFatal("demo child %s gave no figures", qPrintable(kind));
    return figures;
}

// Registers a timed case and a memory case that share their child processes: only the timed one
// has sides to run, and these record the memory figures under the other's id.
void registerDemos()
{
    const QString id = QStringLiteral("demos/big/%1").arg(bigFolder);
    const QString quick = QStringLiteral("Qt Quick demo");
    const QString widgets = QStringLiteral("widgets demo");
    Case c;
    c.id = id;
    c.group = QStringLiteral("demos");
    c.shape = QStringLiteral("big");
    c.n = bigFolder;
    const QString floor = QStringLiteral("Qt Quick floor");
    // The labels here are built from the same strings as those of the sides and the record() calls
    // below; a change to one has to be made in the other.
    c.comparisons = {{quick + QStringLiteral(": window"), widgets + QStringLiteral(": window"), Goal::atMost(1.5)},
                     {quick + QStringLiteral(": overflow"), widgets + QStringLiteral(": overflow"), Goal::atMost(1.5)},
                     {quick + QStringLiteral(": submenu"), widgets + QStringLiteral(": submenu"), Goal::atMost(1.5)},
                     {quick + QStringLiteral(": one frame"), widgets + QStringLiteral(": overflow"), Goal::none()},
                     // How much of the Qt Quick demo's start is Qt Quick's own.
                     {floor + QStringLiteral(": window"), widgets + QStringLiteral(": window"), Goal::none()},
                     {quick + QStringLiteral(": window"), floor + QStringLiteral(": window"), Goal::none()}};
    c.note = QStringLiteral(
        "demos: the two demo programs' windows on one collection with a toolbar folder and a folder of 3,000 "
        "bookmarks each, each sample a fresh child process: the time from the start of the application object to "
        "the window drawn with its bar filled (\"Qt Quick floor\": a Qt Quick Controls window of the same parts without the bookmark types); then, after half a second of the event loop, as before a person's first click, the bar's overflow popup opened and drawn; then the bookmarks "
        "menu opened and the 3,000-bookmark folder's submenu opened and drawn. The \"demos memory\" case has the "
        "resident sizes of the same processes.");
    // The memory figures of the same processes, a case of their own for the unit.
    Case m;
    m.id = QStringLiteral("demos memory/big/%1").arg(bigFolder);
    m.group = QStringLiteral("demos memory");
    m.shape = c.shape;
    m.n = bigFolder;
    m.unit = Unit::Bytes;
    m.comparisons = {{quick + QStringLiteral(": at start"), widgets + QStringLiteral(": at start"), Goal::atMost(1.5)},
                     {quick + QStringLiteral(": after the submenu"), widgets + QStringLiteral(": after the submenu"),
                      Goal::atMost(1.5)},
                     {floor + QStringLiteral(": at start"), widgets + QStringLiteral(": at start"), Goal::none()}};
    m.note = QStringLiteral("demos memory: the resident size (VmRSS) of the \"demos\" case's processes once their "
                            "window is drawn and half a second of its event loop has run, and after the 3,000-bookmark submenu was opened.");
    const QString memoryId = m.id;
    // No sides here: the figures arrive through record() with memoryId while the timed case's
    // sides run.
    addCase(m, minimumSamples, [] { return std::vector<Side>(); });
    addCase(c, minimumSamples, [id, memoryId, quick, widgets, floor] {
        // The collection is written when the sides are made, not at registration, and all three
        // sides are given the same path.
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), bigCollection());
        std::vector<Side> sides;
        sides.push_back({floor + QStringLiteral(": window"), [memoryId, floor, path] {
                             const DemoFigures figures = runDemoChild(QStringLiteral("quick-floor"), path);
                             // The floor opens no popup, so its size at start is the only figure
                             // recorded beside the window time.
                             record(memoryId, floor + QStringLiteral(": at start"), figures.startBytes);
                             return figures.window;
                         }});
        for (const QString &label : {widgets, quick}) {
            // One child gives all the figures of a sample, so the popup times and sizes belong to
            // the same process as the window time returned at the end.
            sides.push_back({label + QStringLiteral(": window"), [id, memoryId, label, widgets, path] {
                                 const DemoFigures figures = runDemoChild(
                                     label == widgets ? QStringLiteral("widgets") : QStringLiteral("quick"), path);
                                 record(id, label + QStringLiteral(": overflow"), figures.overflow);
                                 record(id, label + QStringLiteral(": submenu"), figures.submenu);
                                 if (label != widgets)
                                     record(id, label + QStringLiteral(": one frame"), figures.frame);
                                 record(memoryId, label + QStringLiteral(": at start"), figures.startBytes);
                                 record(memoryId, label + QStringLiteral(": after the submenu"), figures.afterBytes);
                                 return figures.window;
                             }});
        }
        return sides;
    });
}

// The field names have to match those runDemoChild() looks for, and the spaces separate the
// fields. Times keep six decimals, that is microseconds.
void print(const DemoFigures &f)
{
    std::printf("window=%.6f overflow=%.6f submenu=%.6f frame=%.6f start=%.0f after=%.0f\n", f.window, f.overflow,
                f.submenu, f.frame, f.startBytes, f.afterBytes);
    // The demos leave through std::_Exit, which need not flush stdio buffers; without this the
    // line could be lost on its way to the parent.
    std::fflush(stdout);
}

// Runs the widgets demo's steps and returns nonzero if one can't be done: 1 for the window, 2 for
// the overflow popup, 3 for the "Big" submenu. On success it prints the figures and ends the
// process without returning.
int widgetsDemo(QApplication &, QElapsedTimer &sinceStart, const QString &path)
{
    DemoFigures f;
    VelDemoSession session(path);
    VelDemoWindow *window = session.newWindow();
    window->show();
    QToolBar *bar = window->bookmarksToolBar();
    // The window handle is tested first because a widget has none until its native window is made.
    // More than one action on the bar is taken as the sign that it has been filled.
    if (!until([window, bar] { return window->windowHandle() && window->windowHandle()->isExposed() && bar->actions().size() > 1; }))
        return 1;
    // Grabbing paints the window at once, so the time read next includes the drawing. The idle
    // half second and the memory reading come after it and stay out of the figure.
    window->grab();
    f.window = double(sinceStart.nsecsElapsed()) * 1e-9;
    firstLook();
    settleHeap();
    f.startBytes = double(residentBytes());

    // Qt's own object name for the button a QToolBar shows when its actions don't fit, so the wait
    // also proves that the bar overflows.
    QToolButton *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (!more || !until([more] { return more->isVisible(); })) {
        std::fprintf(stderr, "no overflow button on the bar\n");
        return 2;
    }
    // Its menu, as the button's click pops it up (without the click's own
    // event loop).
    QMenu *overflow = more->menu();
    if (!overflow)
        return 2;
    f.overflow = timeOnce([&] {
        overflow->popup(more->mapToGlobal(more->rect().bottomLeft()));
        until([overflow] { return overflow->isVisible(); });
        overflow->grab();
    });
    // Fewer than two entries would mean that a nearly empty popup was timed, so the figure is
    // given up.
    if (overflow->actions().size() < 2)
        return 2;
    overflow->close();
    // The next menu is opened only after the popup has gone, to keep the two measurements apart.
    until([] { return QApplication::activePopupWidget() == nullptr; });

    QMenu *root = window->bookmarksMenu();
    // Opened outside the timing, so that the submenu figure covers the large folder's menu alone.
    root->popup(QPoint(0, 0));
    until([root] { return root->isVisible(); });
    QMenu *big = nullptr;
    const QList<QAction *> actions = root->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->text() == QLatin1String("Big"))
            big = action->menu();
    }
    if (!big)
        return 3;
    f.submenu = timeOnce([&] {
        big->popup(QPoint(200, 0));
        until([big] { return big->isVisible(); });
        big->grab();
    });
    settleHeap();
    f.afterBytes = double(residentBytes());
    print(f);
    // Ends the process without destroying the session, window and menus, so their teardown adds
    // nothing to the run.
    std::_Exit(0);
}

// The same steps as widgetsDemo() on a QML window, with the same success exit; here 4 means that
// the "Big" submenu was not found or did not open.
int quickDemo(QApplication &, QElapsedTimer &sinceStart, const QString &path)
{
    DemoFigures f;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VEL_BENCH_QML_DIR));
    // Has to come before load(), since initial properties are applied while the root object is
    // created.
    engine.setInitialProperties({{QStringLiteral("bookmarkFile"), path}});
    engine.load(QUrl::fromLocalFile(QStringLiteral(VEL_BENCH_QUICKDEMO_QML)));
    // A file that fails to load leaves no root object, and a root that is not a window gives null
    // as well; both end in the check below.
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    window->show();
    QObject *overflowMenu = window->findChild<QObject *>(QStringLiteral("overflowMenu"));
    if (!overflowMenu)
        return 2;
    if (!until([window] { return window->isExposed(); }))
        return 1;
    window->grabWindow();
    f.window = double(sinceStart.nsecsElapsed()) * 1e-9;
    firstLook();
    settleHeap();
    f.startBytes = double(residentBytes());

    // A picture of the unchanged window: the share of grabbing the whole
    // window (the widgets' figures grab the popup alone) in the figures below.
    f.frame = timeOnce([&] { window->grabWindow(); });
    // The grab draws the whole window with the menu over it, so this time includes about one
    // f.frame of plain drawing.
    f.overflow = timeOnce([&] {
        QMetaObject::invokeMethod(overflowMenu, "open");
        window->grabWindow();
    });
    QMetaObject::invokeMethod(overflowMenu, "close");
    until([overflowMenu] { return !overflowMenu->property("visible").toBool(); });

    // The ids of the window's file, as its own functions reach them.
    QQmlContext *context = qmlContext(window);
    QQmlExpression(context, window, QStringLiteral("menuBar.itemAt(0).triggered()")).evaluate();
    QObject *root = QQmlExpression(context, window, QStringLiteral("bookmarksMenu")).evaluate().value<QObject *>();
    // In Qt Quick Controls "opened" becomes true only once the enter transition has ended, so the
    // menu's animation can't run on into the submenu's time.
    if (!root || !until([root] { return root->property("opened").toBool(); }))
        return 3;
    // Emits triggered() on the entry whose submenu is titled "Big" and returns that submenu, or
    // null if there is none. menuAt() gives null for entries that are not menus, hence the test of
    // sub. The search runs inside the timing below.
    QQmlExpression open(context, window,
                        QStringLiteral("(function() { for (let i = 0; i < bookmarksMenu.count; ++i) {"
                                       " const sub = bookmarksMenu.menuAt(i);"
                                       " if (sub && sub.title === \"Big\") { bookmarksMenu.itemAt(i).triggered(); return sub } }"
                                       " return null })()"));
    QObject *big = nullptr;
    f.submenu = timeOnce([&] {
        big = open.evaluate().value<QObject *>();
        window->grabWindow();
    });
    if (!big || !big->property("visible").toBool())
        return 4;
    settleHeap();
    f.afterBytes = double(residentBytes());
    print(f);
    std::_Exit(0);
}
// What any Qt Quick Controls window with a menu bar, a tool bar and tabs
// costs, with no bookmark type in it: the floor under the Qt Quick demo.
int quickFloor(QApplication &, QElapsedTimer &sinceStart)
{
    DemoFigures f;
    QQmlApplicationEngine engine;
    // The window is declared visible, so no show() is needed, and the QML is inline, so the floor
    // takes no collection path.
    engine.loadData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                                      "ApplicationWindow {\n width: 800; height: 560; visible: true\n"
                                      " menuBar: MenuBar { Menu { title: \"Bookmarks\"; MenuItem { text: \"Entry\" } } }\n"
                                      " header: ColumnLayout { spacing: 0\n"
                                      "  ToolBar { Layout.fillWidth: true; RowLayout { anchors.fill: parent\n"
                                      "   ToolButton { text: \"Collection\" } TextField { Layout.fillWidth: true } } }\n"
                                      "  ToolBar { Layout.fillWidth: true; Row { ToolButton { text: \"Entry\" } } }\n"
                                      "  TabBar { Layout.fillWidth: true; TabButton { text: \"Start\" } } }\n"
                                      " Label { anchors.centerIn: parent; text: \"Page\" }\n"
                                      " footer: Label { text: \"Status\" }\n"
                                      "}\n"));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window || !until([window] { return window->isExposed(); }))
        return 1;
    window->grabWindow();
    f.window = double(sinceStart.nsecsElapsed()) * 1e-9;
    firstLook();
    settleHeap();
    f.startBytes = double(residentBytes());
    // Nothing is opened here, but runDemoChild() rejects negative figures, so the times are set to
    // 0 and the later size repeats the first.
    f.overflow = f.submenu = 0;
    f.afterBytes = f.startBytes;
    print(f);
    std::_Exit(0);
}
}

void registerDemoCases()
{
    registerDemos();
}

// Runs one demo in the child process and returns its failure code; a demo that succeeds ends the
// process itself.
int demoChild(int argc, char **argv, const QString &kind, const QString &path)
{
    QElapsedTimer sinceStart;
    // Started before the QApplication is made, so that its construction counts in the window
    // figure.
    sinceStart.start();
    // As the programs start, with the Qt Quick demo's renderer of a display-less run.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    if (kind == QLatin1String("quick-floor"))
        return quickFloor(app, sinceStart);
    // Any kind other than "quick-floor" and "quick" runs the widgets demo.
    return kind == QLatin1String("quick") ? quickDemo(app, sinceStart, path) : widgetsDemo(app, sinceStart, path);
}
}
