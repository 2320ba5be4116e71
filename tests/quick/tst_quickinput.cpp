/*
 * Drives a QML scene with real pointer and key events and checks which menus and dialogs open or
 * close. For each test, init() writes a sample bookmark file and loads the scene on it, and
 * cleanup() takes both down again. The tests ask functions of the scene's root window where an
 * entry lies, move the pointer there, and then poll the menus' properties, because the events
 * arrive asynchronously. A spy on the owner's activated signal shows whether a bookmark was opened
 * by mistake.
 */
#include "velxinput.h"

#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace VelXInput;

// The module's menus and bar used through the X server's pointer and keys,
// as a person uses the Qt Quick demo: right clicks on entries, the context
// menu's commands, and a click in another window. Run by
// scripts/test-x11.sh.
class tst_QuickInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void contextMenuByThePointer_data();
    void contextMenuByThePointer();
    void folderContextMenuByKeys();
    void menuClosesWhenAnotherWindowIsClicked();

private:
    QVariant call(const char *function, const QVariant &a = QVariant(), const QVariant &b = QVariant());
    QPoint point(const char *function, const QVariant &a = QVariant(), const QVariant &b = QVariant());
    QObject *menuObject(const char *function, const QVariant &a, const QVariant &b = QVariant());
    // A null menu counts as closed, so this can be polled before the menu exists. A Qt Quick popup
    // is "opened" once its enter transition has ended, not as soon as it is visible.
    bool isOpen(QObject *menu) const { return menu && menu->property("opened").toBool(); }
    void openMenuByThePointer();
    void openFolderByThePointer(QObject *menu, const QString &folder, QObject **subMenu);
    void rightClickFolderInTheMenu(QObject **context, QObject **folderMenu);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The engine owns the window, and the guarded pointer turns null when the engine deletes it.
    QPointer<QQuickWindow> m_window;
    // Belongs to the loaded scene, so it may be used between init() and cleanup() and is set anew
    // for the next test.
    QObject *m_menu = nullptr;
    std::unique_ptr<QSignalSpy> m_activated;
};

namespace
{
// The toolbar folder holds a bookmark and a folder; the folder "F" of the
// menu has entries of its own, and bookmarks below it that a context menu
// opened on it covers.
const char sample[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n"
                      " <folder toolbar=\"yes\"><title>Toolbar</title>\n"
                      "  <bookmark href=\"https://t.example/\"><title>T</title></bookmark>\n"
                      "  <folder><title>Tools</title>\n"
                      "   <bookmark href=\"https://tool.example/\"><title>Tool</title></bookmark>\n"
                      "  </folder>\n"
                      " </folder>\n"
                      " <folder><title>F</title>\n"
                      "  <bookmark href=\"https://b.example/\"><title>B</title></bookmark>\n"
                      "  <bookmark href=\"https://c.example/\"><title>C</title></bookmark>\n"
                      "  <folder><title>G</title>\n"
                      "   <bookmark href=\"https://g.example/\"><title>In G</title></bookmark>\n"
                      "  </folder>\n"
                      " </folder>\n"
                      " <bookmark href=\"https://1.example/\"><title>Below the folder 1</title></bookmark>\n"
                      " <bookmark href=\"https://2.example/\"><title>Below the folder 2</title></bookmark>\n"
                      " <bookmark href=\"https://3.example/\"><title>Below the folder 3</title></bookmark>\n"
                      "</xbel>\n";
}

void tst_QuickInput::init()
{
    // Without the means to send input the test is skipped with the reason, before a scene is
    // loaded.
    const QString why = unavailable();
    if (!why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString file = m_dir->filePath(QStringLiteral("bookmarks.xml"));
    QFile out(file);
    // The array ends in a zero byte that is not part of the document, hence the size less one. A
    // short write fails here, not later as a puzzling missing entry.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(sample) == qint64(sizeof(sample) - 1));
    out.close();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral(VEL_QML_BUILD_DIR));
    // Initial properties have to be set before load(), which creates the root object with them.
    m_engine->setInitialProperties({{QStringLiteral("bookmarkFile"), file}});
    m_engine->load(QUrl::fromLocalFile(QStringLiteral(VEL_INPUT_SCENE)));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    // A known corner leaves room to the right, where menuClosesWhenAnotherWindowIsClicked() places
    // its second window.
    m_window->setPosition(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_menu = m_window->property("menu").value<QObject *>();
    QVERIFY(m_menu);
    // The signal is named as text because the owner is known here as a plain QObject. A wrong name
    // or signature shows up at run time, through isValid() below.
    m_activated = std::make_unique<QSignalSpy>(m_window->property("owner").value<QObject *>(), SIGNAL(activated(QUrl, int)));
    QVERIFY(m_activated->isValid());
}

void tst_QuickInput::cleanup()
{
    // The spy goes first, then the engine with its scene, and last the folder, so the bookmark
    // file is still there while the scene is being torn down.
    m_activated.reset();
    m_engine.reset();
    m_dir.reset();
}

// Calls a function of the scene's root window with none, one or two arguments, depending on which
// variants are valid. An empty string is still a valid variant and is passed on. Functions written
// in QML take and return QVariant, so the arguments are wrapped as such. A failed call gives an
// invalid variant, which reads as false or as a null object.
QVariant tst_QuickInput::call(const char *function, const QVariant &a, const QVariant &b)
{
    QVariant result;
    const bool called = b.isValid() ? QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result),
                                                                Q_ARG(QVariant, a), Q_ARG(QVariant, b))
        : a.isValid()               ? QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result),
                                                                Q_ARG(QVariant, a))
                                    : QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result));
    return called ? result : QVariant();
}

QPoint tst_QuickInput::point(const char *function, const QVariant &a, const QVariant &b)
{
    // The scene works in fractions and the pointer in whole pixels, so the point is rounded:
    // (10.6, 20.4) becomes (11, 20).
    return call(function, a, b).toPointF().toPoint();
}

QObject *tst_QuickInput::menuObject(const char *function, const QVariant &a, const QVariant &b)
{
    return call(function, a, b).value<QObject *>();
}

// Bookmarks in the menu bar, clicked.
void tst_QuickInput::openMenuByThePointer()
{
    QVERIFY(glideTo(point("titlePoint")));
    QVERIFY(click(1));
    QTRY_VERIFY(isOpen(m_menu));
}

// The folder's entry hovered until its submenu is open.
void tst_QuickInput::openFolderByThePointer(QObject *menu, const QString &folder, QObject **subMenu)
{
    const QVariant menuValue = QVariant::fromValue(menu);
    *subMenu = menuObject("subMenu", menuValue, folder);
    // The submenu is looked up by its folder's title before the pointer moves, and a null result
    // names the folder that was not found.
    QVERIFY2(*subMenu, qPrintable(folder));
    // A negative x means the entry has no usable place yet. The point is asked for again once it
    // has one, so the pointer goes to the current position.
    QTRY_VERIFY(point("entryPoint", menuValue, folder).x() >= 0);
    QVERIFY(glideTo(point("entryPoint", menuValue, folder)));
    QTRY_VERIFY(isOpen(*subMenu));
}

// Bookmarks → hover "F" until its submenu is open → right click on "F".
void tst_QuickInput::rightClickFolderInTheMenu(QObject **context, QObject **folderMenu)
{
    openMenuByThePointer();
    openFolderByThePointer(m_menu, QStringLiteral("F"), folderMenu);
    // A failed QVERIFY in a helper returns from that helper alone. Callers have to ask whether the
    // test has failed, or they would carry on with menus that did not open.
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(pressAndRelease(Qt::RightButton, 3));
    // The property is read again at each attempt, so a context menu created by the right click is
    // found as well. The caller's pointer is set after it has opened.
    QTRY_VERIFY(isOpen(m_menu->property("contextMenu").value<QObject *>()));
    *context = m_menu->property("contextMenu").value<QObject *>();
}

void tst_QuickInput::contextMenuByThePointer_data()
{
    // The place selects menu or bar, and an empty folder means the entry lies in the top menu. In
    // the second row, "F" and "B" make the test open F's submenu and right click the bookmark B
    // inside it.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("isFolder");

    QTest::newRow("folder in the menu, its submenu open") << "menu" << QString() << "F" << true;
    QTest::newRow("bookmark in a folder's menu") << "menu" << "F" << "B" << false;
    QTest::newRow("bookmark on the bar") << "bar" << QString() << "T" << false;
    QTest::newRow("folder on the bar") << "bar" << QString() << "Tools" << true;
}

// A right click (press and release) on an entry opens its context menu
// alone: a folder's own menu neither comes back over it nor takes the
// pointer, and a click on "Properties" opens the dialog without opening
// any bookmark.
void tst_QuickInput::contextMenuByThePointer()
{
    QFETCH(QString, place);
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(bool, isFolder);

    // The holder is the menu or bar whose context menu should open. The entry menu is the submenu
    // of the clicked folder and is set in the first row alone, so for the other rows its check
    // below is skipped.
    QObject *holder = nullptr;
    QObject *entryMenu = nullptr;
    if (place == QLatin1String("menu")) {
        openMenuByThePointer();
        holder = m_menu;
        if (!folder.isEmpty()) {
            openFolderByThePointer(m_menu, folder, &holder);
        }
        if (isFolder) {
            openFolderByThePointer(holder, entry, &entryMenu);
        } else {
            // A bookmark has no submenu to wait for, so its highlight is the sign that the pointer
            // has arrived.
            QTRY_VERIFY(point("entryPoint", QVariant::fromValue(holder), entry).x() >= 0);
            QVERIFY(glideTo(point("entryPoint", QVariant::fromValue(holder), entry)));
            QTRY_VERIFY(call("isHighlighted", QVariant::fromValue(holder), entry).toBool());
        }
    } else {
        holder = m_window->property("bar").value<QObject *>();
        QTRY_VERIFY(point("barPoint", entry).x() >= 0);
        QVERIFY(glideTo(point("barPoint", entry)));
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(pressAndRelease(Qt::RightButton, 3));
    QTRY_VERIFY(isOpen(holder->property("contextMenu").value<QObject *>()));
    // Guarded because the context menu may be deleted while the test still waits for its dialog.
    QPointer<QObject> context = holder->property("contextMenu").value<QObject *>();
    QCOMPARE(context->property("isFolder").toBool(), isFolder);
    QCOMPARE(context->property("item").toMap().value(QStringLiteral("title")).toString(), entry);

    // A hand takes a moment before it moves on.
    QVERIFY(pastSubMenuDelay());
    // A hover timer started before the right click could still open the folder's menu, so this is
    // checked after the delay has passed.
    if (entryMenu) {
        QVERIFY(!isOpen(entryMenu));
    }
    QVERIFY(isOpen(context));
    const QVariant contextValue = QVariant::fromValue(context.data());
    QVERIFY(glideTo(point("entryPoint", contextValue, QStringLiteral("Properties"))));
    // The click waits for the highlight, otherwise it could land before the menu has noticed the
    // pointer.
    QTRY_VERIFY(call("isHighlighted", contextValue, QStringLiteral("Properties")).toBool());
    QVERIFY(click(1));
    QTRY_VERIFY(context && context->property("dialog").value<QObject *>());
    QPointer<QObject> dialog = context->property("dialog").value<QObject *>();
    QTRY_VERIFY(dialog->property("opened").toBool());
    // Counted once the dialog is open, so it covers both the right click and the click on
    // "Properties".
    QCOMPARE(m_activated->count(), 0);
    QVERIFY(key(QStringLiteral("Escape")));
    // The dialog must be destroyed after Escape, not just hidden: the guarded pointer turns null
    // on deletion.
    QTRY_VERIFY(!dialog);
}

// Keys only after the right click: once the menus' delays have passed, the
// keys walk the context menu and Return runs "Properties".
void tst_QuickInput::folderContextMenuByKeys()
{
    QObject *context = nullptr;
    QObject *folderMenu = nullptr;
    rightClickFolderInTheMenu(&context, &folderMenu);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The raw pointer serves while the menu is open. After Return the menu may be deleted, so the
    // guard is used from there on.
    QPointer<QObject> guard = context;
    QVERIFY(pastSubMenuDelay());
    QVERIFY(!isOpen(folderMenu));
    QVERIFY(isOpen(context));

    const QVariant contextValue = QVariant::fromValue(context);
    // Presses Down until "Properties" is highlighted, so the test does not depend on the order of
    // the commands. The count is checked before each press: eight presses are allowed, and if the
    // entry is still not reached the test fails.
    for (int presses = 0; !call("isHighlighted", contextValue, QStringLiteral("Properties")).toBool(); ++presses) {
        QVERIFY2(presses < 8, "Down never reached \"Properties\"");
        const int before = context->property("currentIndex").toInt();
        QVERIFY(key(QStringLiteral("Down")));
        // Waiting for the index to change keeps presses and steps in line; otherwise the loop
        // could press again before the menu had moved.
        QTRY_VERIFY(context->property("currentIndex").toInt() != before);
    }
    QVERIFY(key(QStringLiteral("Return")));
    QTRY_VERIFY(guard && guard->property("dialog").value<QObject *>());
    QPointer<QObject> dialog = guard->property("dialog").value<QObject *>();
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(m_activated->count(), 0);
    QVERIFY(key(QStringLiteral("Escape")));
    QTRY_VERIFY(!dialog);
}

// A click in another window closes the open menu, as the platform's menus
// close, so that the next click on the menu's title opens it again instead
// of closing a menu left open behind that window.
void tst_QuickInput::menuClosesWhenAnotherWindowIsClicked()
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    // The scene's window starts at the left edge, so this one lies beside it: with a width of 600
    // it begins at x = 620.
    other.setGeometry(m_window->width() + 20, 40, 120, 120);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // The second round is the real proof: its click on the title has to open the menu again after
    // the first round closed it from outside.
    for (int round = 0; round < 2; ++round) {
        openMenuByThePointer();
        // The centre is converted at run time, so the click still hits if the window manager has
        // moved the window.
        QVERIFY(glideTo(other.mapToGlobal(other.rect().center())));
        QVERIFY(click(1));
        QTRY_VERIFY(!isOpen(m_menu));
    }
}

// The second window is a QWidget, which needs the full widget application this macro sets up.
QTEST_MAIN(tst_QuickInput)
#include "tst_quickinput.moc"
