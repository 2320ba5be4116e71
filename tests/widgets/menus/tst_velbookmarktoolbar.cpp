/*
 * Drives a VelBookmarkToolBar on a real, shown QToolBar and checks the entries it adds, when it
 * rebuilds, and how it reacts to clicks, context menus, drags and drops. A test typically loads
 * XBEL text through Fixture, attaches a toolbar to the fixture's manager and bar, then calls
 * ensureUpToDate() or waits for rebuilt() before it looks at entries. Edits go through the
 * manager's tree and its changed() signal, or straight into the file, and results are read back
 * from the bar, the folder menus or the saved file. Input events are sent synchronously by
 * helpers, so what happens before the next turn of the event loop can be told apart from what
 * happens after it.
 */
#include "menutesthelpers.h"

#include "velbookmarkaction.h"
#include "velbookmarkactionmenu.h"
#include "velbookmarkcontextmenu.h"
#include "velbookmarkmanager.h"
#include "velbookmarksettings.h"
#include "velbookmarktoolbar.h"
#include "velstringhandler.h"

#include <QContextMenuEvent>
#include <QDomDocument>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
// A toolbar folder below the root: /1/0 T { /1/0/0 X, /1/0/1 sep, /1/0/2 Y { Z } }
QByteArray nestedToolbarXbel()
{
    // Addresses count every item from 0, separators included, which is why Y is /1/0/2 and not
    // /1/0/1. The bookmark A at /0 lies outside the toolbar folder's path and serves as the
    // unrelated address in the rebuild tests.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE xbel>\n"
                             "<xbel>\n"
                             " <bookmark href=\"https://a.example/\"><title>A</title></bookmark>\n"
                             " <folder><title>Outer</title>\n"
                             "  <folder toolbar=\"yes\"><title>T</title>\n"
                             "   <bookmark href=\"https://x.example/\"><title>X</title></bookmark>\n"
                             "   <separator/>\n"
                             "   <folder><title>Y</title>\n"
                             "    <bookmark href=\"https://z.example/\"><title>Z</title></bookmark>\n"
                             "   </folder>\n"
                             "  </folder>\n"
                             " </folder>\n"
                             "</xbel>\n");
}

// The same toolbar folder as twelfth item of the root, at /11.
QByteArray wideToolbarXbel()
{
    // Eleven bookmarks take /0 to /10, so the folder lands on /11. Its address then starts with
    // the characters of /1 without lying below that item, which a comparison by plain string
    // prefix would get wrong.
    QByteArray xml = "<!DOCTYPE xbel><xbel>";
    for (int i = 0; i < 11; ++i) {
        xml += "<bookmark href=\"https://" + QByteArray::number(i) + ".example/\"><title>" + QByteArray::number(i)
            + "</title></bookmark>";
    }
    return xml
        + "<folder toolbar=\"yes\"><title>T</title>"
          "<bookmark href=\"https://x.example/\"><title>X</title></bookmark><separator/>"
          "<folder><title>Y</title></folder></folder></xbel>";
}

QByteArray titledXbel(const QString &title, bool folder, const QString &description)
{
    // The title and description are escaped because the rows contain ampersands: "R&D" has to be
    // written as "R&amp;D" to be read back as "R&D". An empty description leaves the desc element
    // out altogether.
    const QByteArray content = "<title>" + title.toHtmlEscaped().toUtf8() + "</title>"
        + (description.isEmpty() ? QByteArray() : "<desc>" + description.toHtmlEscaped().toUtf8() + "</desc>");
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n")
        + (folder ? "<folder>" + content + "</folder>\n"
                  : "<bookmark href=\"https://long.example/\">" + content + "</bookmark>\n")
        + "</xbel>\n";
}

// One bookmark file with its manager and the host's tool bar, wide enough
// for every entry.
class Fixture : public BookmarkFile
{
public:
    bool setUp(const QByteArray &xml = sampleXbel())
    {
        // A false result is meant to be checked with QVERIFY by the caller, since without a loaded
        // file the tests have no tree to show.
        if (!load(xml)) {
            return false;
        }
        // With text-only buttons the width of a button follows its title, and the drop tests aim
        // at fractions of that width.
        bar.setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar.resize(1200, 40);
        bar.show();
        // Waiting for exposure matters because the tests ask for button geometry and visible
        // popups, which are unreliable while the window is still being mapped.
        return QTest::qWaitForWindowExposed(&bar);
    }

    // As a member of the derived class the bar is destroyed before the BookmarkFile base and the
    // manager it holds. Tests declare their VelBookmarkToolBar after the fixture, so that object
    // goes first and can still reach both.
    QToolBar bar;
};

// One word per action of the tool bar, as describe() does for menus.
QStringList describeBar(const QToolBar *bar)
{
    QStringList words;
    const QList<QAction *> actions = bar->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            // This is a cast sideways from QAction to the interface, so it recognizes bookmark and
            // folder entries alike, whatever their concrete class. An action the host added itself
            // fails the cast and is reported as "other:".
            words << QStringLiteral("-");
        } else if (auto *iface = dynamic_cast<VelBookmarkActionInterface *>(action)) {
            // The full title is used, not the text on the button, so shortening and doubled
            // ampersands do not show up here: a bookmark titled "A" gives "bm:A".
            words << (iface->bookmark().isGroup() ? QStringLiteral("folder:") : QStringLiteral("bm:"))
                    + iface->bookmark().fullText();
        } else {
            words << QStringLiteral("other:") + action->text();
        }
    }
    return words;
}

// Finds an entry by its bookmark's unshortened title; the first match wins, and nullptr means
// none. Going through entries() has a side effect on long folders: it makes the overflow entries
// that did not exist yet.
QAction *entryNamed(const VelBookmarkToolBar &toolBar, const QString &title)
{
    const QList<QAction *> entries = toolBar.entries();
    for (QAction *entry : entries) {
        if (auto *iface = dynamic_cast<VelBookmarkActionInterface *>(entry)) {
            if (iface->bookmark().fullText() == title) {
                return entry;
            }
        }
    }
    return nullptr;
}

// A point on @p action's button, @p fraction of the way along it, in bar coordinates.
QPoint pointOn(const QToolBar *bar, QAction *action, double fraction)
{
    // With a button at left 10 and 50 wide, a fraction of 0.8 gives x = 10 + 40 = 50. Fractions
    // below one stay on the button; the drop tests use those left of the middle to mean "before"
    // and those right of it to mean "after".
    const QRect r = bar->actionGeometry(action);
    return QPoint(r.left() + int(r.width() * fraction), r.center().y());
}

// A point on the bar behind every button.
QPoint pointBehindButtons(const QToolBar *bar)
{
    const QList<QAction *> actions = bar->actions();
    // Starting from 0 means that a bar without actions still yields a usable point, at x = 40.
    int right = 0;
    for (QAction *action : actions) {
        right = std::max(right, bar->actionGeometry(action).right());
    }
    return QPoint(right + 40, bar->height() / 2);
}

// A point @p fraction of the way along the entry titled @p over ("-" for the
// first separator), or behind every button when @p over is empty.
QPoint pointFor(const VelBookmarkToolBar &toolBar, const QString &over, double fraction)
{
    // A null action selects the point behind the buttons. That covers the empty string, but also a
    // title that no entry has, so a new data row must spell its title exactly as the sample does.
    QAction *action = nullptr;
    if (over == QLatin1String("-")) {
        const QList<QAction *> entries = toolBar.entries();
        auto it = std::find_if(entries.cbegin(), entries.cend(), [](QAction *a) { return a->isSeparator(); });
        action = it == entries.cend() ? nullptr : *it;
    } else if (!over.isEmpty()) {
        action = entryNamed(toolBar, over);
    }
    return action ? pointOn(toolBar.toolBar(), action, fraction) : pointBehindButtons(toolBar.toolBar());
}

void settle()
{
    // Several rounds are run because handling one event may post another, for example a rebuild
    // scheduled by a change. Tests call this to show that nothing further happens. Deferred
    // deletions are not left to it; tests that depend on them send those events explicitly.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// Drags @p data over the bar and drops it at @p pos; returns the accepted action
// of the drop, or IgnoreAction when it was refused.
Qt::DropAction dropAt(QToolBar *bar, const QMimeData *data, const QPoint &pos,
                      Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    // The source proposes a move, as a view that drags its own rows does.
    QDragEnterEvent enter(pos, offered, data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    // The three events follow the order in which Qt delivers them to a drop target. A refusal at
    // the enter stage ends the sequence here, so the bar never sees a move or a drop for data it
    // declined.
    QApplication::sendEvent(bar, &enter);
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    QDragMoveEvent move(pos, offered, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(bar, &move);
    // The move event carries its own accepted flag, so a bar may take the data in general and
    // still refuse it at this position.
    if (!move.isAccepted()) {
        return Qt::IgnoreAction;
    }
    QDropEvent drop(pos, offered, data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(bar, &drop);
    // A move was proposed on each event, so a result of CopyAction shows that the bar itself
    // changed the action. IgnoreAction stands for refusal at any of the three stages.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Sends the event straight to the widget and returns once it is handled. @p button is the one that
// caused the event and @p buttons those held afterwards: a press passes left and left, a move none
// and left, a release left and none.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses on @p action's button and moves past the drag distance; returns the
// drag started, which Qt deletes at the next turn of the event loop.
QDrag *dragEntry(QToolBar *bar, QAction *action)
{
    QWidget *button = bar->widgetForAction(action);
    const QPoint start = button->rect().center();
    sendMouse(button, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Two pixels more than the start distance, so the move counts as a drag whether the bar
    // compares with "greater" or "greater or equal".
    const QPoint far = start + QPoint(QApplication::startDragDistance() + 2, 0);
    sendMouse(button, QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton);
    // The drag has to be looked up before control returns to the event loop, as it is gone
    // afterwards. For the same reason callers must use its mime data without processing events in
    // between. The result is null when no drag was started.
    QDrag *drag = bar->findChild<QDrag *>();
    // The release is still sent, so that the press is completed and the button is not left
    // pressed; dragOut() relies on this to show that such a release opens nothing.
    sendMouse(button, QEvent::MouseButtonRelease, far, Qt::LeftButton, Qt::NoButton);
    return drag;
}

// The returned object has no parent, so it belongs to the caller, who has to keep it alive for as
// long as events refer to it.
QMimeData *urlData(const QStringList &urls)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &url : urls) {
        list << QUrl(url);
    }
    data->setUrls(list);
    return data;
}

QMimeData *xbelData(const QByteArray &fragment, const QStringList &urls = {})
{
    QMimeData *data = urlData(urls);
    // Drops whatever setUrls() stored for an empty list, so that data made without URLs carries
    // the XBEL fragment as its one format. With URLs both formats stay, which lets a test check
    // which of them the bar prefers.
    if (urls.isEmpty()) {
        data->clear();
    }
    data->setData(QStringLiteral("application/x-xbel"), fragment);
    return data;
}

QList<VelBookmarkContextMenu *> shownContextMenus()
{
    QList<VelBookmarkContextMenu *> menus;
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *menu = qobject_cast<VelBookmarkContextMenu *>(widget)) {
            // Context menus that were closed but not yet deleted are still among the top-level
            // widgets, so visibility decides.
            if (menu->isVisible()) {
                menus << menu;
            }
        }
    }
    return menus;
}

QStringList sampleEntries()
{
    // The positions matter as well as the names: A is item 0, F is 1, the separator 2 and Empty 3.
    // Their folder menus therefore have the addresses /1 and /3, and some tests fetch the
    // separator by its index.
    return {QStringLiteral("bm:A"), QStringLiteral("folder:F"), QStringLiteral("-"), QStringLiteral("folder:Empty")};
}

// 620 items: bookmarks titled by their position, a folder "F<n>" holding
// "in F<n>" at every position n = 50, 150, ... 550.
QByteArray longXbel()
{
    QByteArray xml = "<xbel>";
    for (int i = 0; i < 620; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The remainder 50 occurs at 50, 150, 250, 350, 450 and 550, which makes six folders. Five
        // of them lie among the first 500 items and F550 lies in the overflow, so both places have
        // folder entries to check.
        xml += i % 100 == 50 ? "<folder><title>F" + n + "</title><bookmark href=\"https://in.example/\"><title>in F" + n
                + "</title></bookmark></folder>"
                             : "<bookmark href=\"https://" + n + ".example/\"><title>" + n + "</title></bookmark>";
    }
    return xml + "</xbel>";
}

// The entries the bar object has made so far, whether listed or not.
int madeEntries(const VelBookmarkToolBar &toolBar)
{
    // Counts the children directly instead of asking entries(), because that call would make the
    // overflow entries and spoil the measurement. It works since the entries are parented to the
    // VelBookmarkToolBar and not to the QToolBar.
    const QList<QAction *> children = toolBar.findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    return int(std::count_if(children.cbegin(), children.cend(),
                             [](QAction *a) { return dynamic_cast<VelBookmarkActionInterface *>(a) != nullptr; }));
}

// "More Bookmarks", the bar's last action.
QAction *moreEntry(QToolBar *bar)
{
    // This is the overflow entry just when the folder is too long for the bar; otherwise it is
    // simply the last action there, or null on an empty bar.
    const QList<QAction *> actions = bar->actions();
    return actions.isEmpty() ? nullptr : actions.last();
}

// Opens "More Bookmarks" by a click on its button as a user would, runs
// @p whileOpen in the open menu, then closes it.
bool clickMore(QToolBar *bar, const std::function<void(QMenu *)> &whileOpen)
{
    QAction *more = moreEntry(bar);
    QMenu *menu = more ? more->menu<QMenu *>() : nullptr;
    QWidget *button = more ? bar->widgetForAction(more) : nullptr;
    // False also covers a bar whose last action has no menu or no button, so callers wrap the call
    // in QVERIFY.
    if (!menu || !button) {
        return false;
    }
    // Read right after the release has been sent, so it can be true only if the click ran the
    // menu's own event loop and the callback fired inside it.
    bool shown = false;
    // The callback has to be queued before the click, because the click does not return while the
    // menu is open. Using the menu as context cancels the callback should the menu be deleted
    // first. Closing the menu at the end is what lets the click return.
    QTimer::singleShot(0, menu, [&shown, menu, whileOpen] {
        shown = menu->isVisible();
        whileOpen(menu);
        menu->close();
    });
    sendMouse(button, QEvent::MouseButtonPress, button->rect().center(), Qt::LeftButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, button->rect().center(), Qt::LeftButton, Qt::NoButton);
    return shown;
}

QStringList menuAddresses(const QList<VelBookmarkMenu *> &menus)
{
    QStringList addresses;
    for (const VelBookmarkMenu *menu : menus) {
        addresses << menu->parentAddress();
    }
    return addresses;
}
}

// The Qt Test runner calls each slot, once per row where a function with the suffix _data supplies
// rows. Every test builds its own fixture and toolbar, so they do not depend on their order. The
// settings object is shared by the whole process, so a test that changes it has to put it back.
class tst_VelBookmarkToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void entries_data();
    void entries();
    void hostActionsStay();
    void longFolder();
    void overflowOnDemand_data();
    void overflowOnDemand();
    void overflowFollowsChanges_data();
    void overflowFollowsChanges();
    void entryLooks_data();
    void entryLooks();
    void rebuildIsLazyAndCoalesced_data();
    void rebuildIsLazyAndCoalesced();
    void burstOfSavedChanges();
    void ensureUpToDate();
    void submenuMarking();
    void outsideRewrite();
    void contextMenuOverEntries_data();
    void contextMenuOverEntries();
    void contextMenuActionsOff();
    void clicks();
    void dragOut();
    void dropFromElsewhere_data();
    void dropFromElsewhere();
    void dropRefused();
    void reorderByDrag_data();
    void reorderByDrag();
    void staleDragData();
    void destroyedWithBar();
};

void tst_VelBookmarkToolBar::cleanup()
{
    // Runs after each test function and each data row, also after a failed one, so that a popup
    // left open by an early return cannot take the input of the next test or be counted by it.
    closeMenus();
    const QList<VelBookmarkContextMenu *> menus = shownContextMenus();
    for (VelBookmarkContextMenu *menu : menus) {
        menu->close();
    }
    // Closed menus may delete themselves with deleteLater(). Sending those events here makes them
    // go now and not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_VelBookmarkToolBar::entries_data()
{
    // An empty folderAddress means the root, which serves as the toolbar when no folder is marked,
    // as in the row with the empty tree. The menuAddresses column lists the folders among the
    // expected entries, in the same order.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("folderAddress");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("menuAddresses");

    QTest::newRow("root as toolbar") << sampleXbel() << QString() << sampleEntries()
                                     << QStringList{QStringLiteral("/1"), QStringLiteral("/3")};
    QTest::newRow("marked folder") << nestedToolbarXbel() << QStringLiteral("/1/0")
                                   << QStringList{QStringLiteral("bm:X"), QStringLiteral("-"), QStringLiteral("folder:Y")}
                                   << QStringList{QStringLiteral("/1/0/2")};
    QTest::newRow("empty tree") << QByteArrayLiteral("<!DOCTYPE xbel><xbel/>") << QString() << QStringList()
                                << QStringList();
}

void tst_VelBookmarkToolBar::entries()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, folderAddress);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, menuAddresses);

    Fixture f;
    QVERIFY(f.setUp(xml));
    // Declared before the toolbar, which hands out this same pointer through owner(), so that it
    // is destroyed after it.
    TestOwner owner;
    VelBookmarkToolBar toolBar(f.manager.get(), &owner, &f.bar);
    QCOMPARE(toolBar.toolBar(), &f.bar);
    QCOMPARE(toolBar.manager(), f.manager.get());
    QCOMPARE(toolBar.owner(), &owner);
    // Connecting after the constructor is early enough, because construction only schedules the
    // first build. The lines below depend on this: the bar is still empty and dirty, and the first
    // rebuilt() arrives through the event loop.
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);

    // Nothing is built during construction.
    QVERIFY(toolBar.isDirty());
    QVERIFY(f.bar.actions().isEmpty());
    QTRY_COMPARE(rebuilt.count(), 1);
    QVERIFY(!toolBar.isDirty());

    QCOMPARE(toolBar.folderAddress(), folderAddress);
    QCOMPARE(describeBar(&f.bar), expected);
    QCOMPARE(toolBar.entries(), f.bar.actions());

    const QList<QAction *> entries = toolBar.entries();
    for (QAction *entry : entries) {
        // The entries belong to the VelBookmarkToolBar, so they disappear with it while the host's
        // bar lives on.
        QCOMPARE(entry->parent(), &toolBar);
        if (entry->isSeparator()) {
            continue;
        }
        if (entry->menu<QMenu *>()) {
            QVERIFY(qobject_cast<VelBookmarkActionMenu *>(entry));
            auto *button = qobject_cast<QToolButton *>(f.bar.widgetForAction(entry));
            QVERIFY(button);
            // The mode makes the whole button open the menu, with no separate default action to
            // trigger.
            QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        } else {
            QVERIFY(qobject_cast<VelBookmarkAction *>(entry));
        }
    }

    const QList<VelBookmarkMenu *> menus = toolBar.folderMenus();
    QStringList addresses;
    for (VelBookmarkMenu *menu : menus) {
        addresses << menu->parentAddress();
        QVERIFY(!menu->isRoot());
        QCOMPARE(menu->owner(), &owner);
        // Each fills the menu of its folder entry, at its first showing.
        QVERIFY(menu->isDirty());
    }
    QCOMPARE(addresses, menuAddresses);
    // Folder menus come in the order of the folder entries, with bookmarks and separators skipped.
    // In the sample the first pair is entry 1 with the menu for /1, the second is entry 3 with the
    // menu for /3.
    int folderIndex = 0;
    for (QAction *entry : entries) {
        if (entry->menu<QMenu *>()) {
            QCOMPARE(menus.at(folderIndex++)->parentMenu(), entry->menu<QMenu *>());
        }
    }

    // A folder entry's menu lists the folder's items.
    if (!menus.isEmpty()) {
        // The menu is filled by hand, as showing it would do. The expected title comes from a
        // second manager that reads the file itself, so a mistake in the first manager's tree
        // would not hide on both sides of the comparison.
        menus.first()->ensureUpToDate();
        const QStringList inMenu = describe(menus.first()->parentMenu(), menus.first());
        VelBookmarkManager reader(f.path);
        QVERIFY(inMenu.contains(QStringLiteral("bm:")
                                + reader.findByAddress(menuAddresses.first()).toGroup().first().text()));
    }

    // Nothing more happens by itself.
    settle();
    QCOMPARE(rebuilt.count(), 1);
}

// A folder longer than any bar: every item has its entry, the bar shows the
// first ones and its last entry's menu the others, in order; a rebuild
// replaces them all.
void tst_VelBookmarkToolBar::longFolder()
{
    constexpr int count = 620;
    QByteArray xml = "<xbel>";
    for (int i = 0; i < count; ++i) {
        xml += i % 100 == 50 ? QByteArray("<folder><title>F") + QByteArray::number(i) + "</title></folder>"
                             : "<bookmark href=\"https://" + QByteArray::number(i) + ".example/\"><title>"
                + QByteArray::number(i) + "</title></bookmark>";
    }
    Fixture f;
    QVERIFY(f.setUp(xml + "</xbel>"));
    TestOwner owner;
    VelBookmarkToolBar toolBar(f.manager.get(), &owner, &f.bar);
    toolBar.ensureUpToDate();

    const QList<QAction *> entries = toolBar.entries();
    QCOMPARE(entries.size(), count);
    // Folders stand at 50, 150 and so on up to 550, hence six menus; the one for item 550 belongs
    // to an entry that is not on the bar.
    QCOMPARE(toolBar.folderMenus().size(), 6);
    const QList<QAction *> onBar = f.bar.actions();
    QVERIFY(onBar.size() < count);
    QAction *more = onBar.last();
    // The overflow action is on the bar but is not an entry, so code that walks entries() sees the
    // folder's items and nothing else.
    QVERIFY(!entries.contains(more));
    QMenu *menu = more->menu<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(more->text(), QStringLiteral("More Bookmarks"));
    QCOMPARE(qobject_cast<QToolButton *>(f.bar.widgetForAction(more))->popupMode(), QToolButton::InstantPopup);

    // Emitting the signal fills the menu as opening it would, without a popup or its event loop.
    Q_EMIT menu->aboutToShow();
    // Taking the overflow action off the end of the bar and appending the menu's actions must give
    // entries() exactly. One comparison thus catches items that are lost, listed twice or out of
    // order at the seam.
    QCOMPARE(onBar.mid(0, onBar.size() - 1) + menu->actions(), entries);
    QCOMPARE(entries.at(count - 1)->text(), QStringLiteral("619"));

    // Triggered from the menu, an entry opens its bookmark like on the bar.
    menu->actions().last()->trigger();
    QCOMPARE(owner.activated.size(), 1);
    QCOMPARE(owner.activated.first().fullText(), QStringLiteral("619"));

    QPointer<QMenu> oldMenu(menu);
    f.manager->root().first().setFullText(QStringLiteral("renamed"));
    f.manager->emitChanged();
    toolBar.ensureUpToDate();
    // The old menu has to be gone by the time ensureUpToDate() returns, since no events are
    // processed in between. Pointers to the overflow menu or its actions must not be kept across a
    // rebuild.
    QVERIFY(oldMenu.isNull());
    QCOMPARE(toolBar.entries().size(), count);
    QCOMPARE(toolBar.entries().first()->text(), QStringLiteral("renamed"));
    QCOMPARE(f.bar.actions().size(), onBar.size());
}

// Past the bar's 500 entries, the entries are made when first needed: by the
// menu of "More Bookmarks" or by the accessors, which still list them all.
void tst_VelBookmarkToolBar::overflowOnDemand_data()
{
    QTest::addColumn<QString>("firstAsk");
    QTest::newRow("menu opened by a click") << QStringLiteral("click");
    QTest::newRow("entries()") << QStringLiteral("entries");
    QTest::newRow("folderMenus()") << QStringLiteral("folderMenus");
}

void tst_VelBookmarkToolBar::overflowOnDemand()
{
    QFETCH(QString, firstAsk);

    Fixture f;
    QVERIFY(f.setUp(longXbel()));
    TestOwner owner;
    VelBookmarkToolBar toolBar(f.manager.get(), &owner, &f.bar);
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    toolBar.ensureUpToDate();
    // Of the 620 items, 500 have an action after the rebuild and 120 wait until something asks for
    // them.
    QCOMPARE(madeEntries(toolBar), 500);

    if (firstAsk == QLatin1String("click")) {
        // Stays at -1 if the callback never runs, so the comparison with 0 below cannot pass by
        // accident.
        int rebuildsWhileOpen = -1;
        QPointer<QWidget> moreButton = f.bar.widgetForAction(moreEntry(&f.bar));
        QStringList listed;
        QVERIFY(clickMore(&f.bar, [&](QMenu *menu) {
            listed = describe(menu, nullptr);
            // A rebuild must not delete the button whose menu is open.
            Q_EMIT f.manager->changed(QString());
            settle();
            // Deferred deletions are sent too, so that a button given up with deleteLater() would
            // already be missing when moreButton is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // One is taken off for the rebuild that ensureUpToDate() did before the menu was
            // opened.
            rebuildsWhileOpen = int(rebuilt.count()) - 1;
        }));
        QCOMPARE(rebuildsWhileOpen, 0);
        QVERIFY(moreButton);
        QCOMPARE(listed.size(), 120);
        QCOMPARE(listed.first(), QStringLiteral("bm:500"));
        // The menu starts with item 500, so its index 50 is item 550, the folder; its last index,
        // 119, is item 619.
        QCOMPARE(listed.at(50), QStringLiteral("folder:F550"));
        QCOMPARE(listed.last(), QStringLiteral("bm:619"));
        // Once closed, the pending rebuild comes, once, with a lazy overflow again.
        QTRY_COMPARE(rebuilt.count(), 2);
        settle();
        QCOMPARE(rebuilt.count(), 2);
        QCOMPARE(madeEntries(toolBar), 500);
        QVERIFY(clickMore(&f.bar, [](QMenu *) {}));
        QCOMPARE(madeEntries(toolBar), 620);
    } else if (firstAsk == QLatin1String("entries")) {
        QCOMPARE(toolBar.entries().size(), 620);
    } else {
        QCOMPARE(toolBar.folderMenus().size(), 6);
    }
    // Whichever way was taken first, all entries exist from here on, and the checks below are the
    // same for the three rows.
    QCOMPARE(madeEntries(toolBar), 620);

    // Every item has its entry, in order: the bar's, then the menu's.
    const QList<QAction *> entries = toolBar.entries();
    QCOMPARE(entries.size(), 620);
    // Fetched only now, because in the click row a rebuild has replaced the overflow action and
    // its menu since the start.
    QMenu *menu = moreEntry(&f.bar)->menu<QMenu *>();
    Q_EMIT menu->aboutToShow();
    const QList<QAction *> onBar = f.bar.actions();
    QCOMPARE(onBar.mid(0, onBar.size() - 1) + menu->actions(), entries);
    // The first and last items, and the two on either side of the border between bar and menu.
    for (int i : {0, 499, 500, 619}) {
        QCOMPARE(entries.at(i)->text(), QString::number(i));
        QCOMPARE(entries.at(i)->parent(), &toolBar);
    }
    // Asking again makes nothing new.
    QCOMPARE(toolBar.entries(), entries);
    QCOMPARE(madeEntries(toolBar), 620);

    // Folder menus of the overflow know their addresses and list their folders.
    const QList<VelBookmarkMenu *> menus = toolBar.folderMenus();
    QCOMPARE(menuAddresses(menus), (QStringList{QStringLiteral("/50"), QStringLiteral("/150"), QStringLiteral("/250"),
                                                QStringLiteral("/350"), QStringLiteral("/450"), QStringLiteral("/550")}));
    // The entry at position 550 owns the menu that the last folder menu fills, so position in
    // entries() and address agree beyond the bar's end too.
    QCOMPARE(menus.last()->parentMenu(), entries.at(550)->menu<QMenu *>());
    menus.last()->ensureUpToDate();
    QCOMPARE(describe(menus.last()->parentMenu(), menus.last()).first(), QStringLiteral("bm:in F550"));

    // An entry of the menu opens its bookmark like one on the bar.
    menu->actions().at(19)->trigger();
    QCOMPARE(owner.activated.size(), 1);
    QCOMPARE(owner.activated.first().url(), QUrl(QStringLiteral("https://519.example/")));
}

// Changes reach the overflow whether its menu was shown or not.
void tst_VelBookmarkToolBar::overflowFollowsChanges_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("innerFolder");
    QTest::newRow("toolbar folder, never shown") << false << false;
    QTest::newRow("toolbar folder, shown") << true << false;
    QTest::newRow("folder inside, never shown") << false << true;
    QTest::newRow("folder inside, shown") << true << true;
}

void tst_VelBookmarkToolBar::overflowFollowsChanges()
{
    QFETCH(bool, shownBefore);
    QFETCH(bool, innerFolder);

    Fixture f;
    QVERIFY(f.setUp(longXbel()));
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    // A guarded pointer, because the outer change below is expected to delete this menu with the
    // rebuild.
    QPointer<QMenu> oldMenu = moreEntry(&f.bar)->menu<QMenu *>();
    // Remains null in the rows where the overflow was not shown, which skips the check on an
    // existing folder menu further down.
    VelBookmarkMenu *f550 = nullptr;
    if (shownBefore) {
        QVERIFY(clickMore(&f.bar, [](QMenu *) {}));
        f550 = toolBar.folderMenus().last();
        // A menu that was never filled is dirty anyway. Filling it first makes the later isDirty()
        // check prove that the change reached it.
        f550->ensureUpToDate();
    }

    VelBookmarkGroup root = f.manager->root();
    if (innerFolder) {
        VelBookmarkGroup folder = f.manager->findByAddress(QStringLiteral("/550")).toGroup();
        folder.addBookmark(QStringLiteral("added"), QUrl(QStringLiteral("https://added.example/")), QString());
        // The change is announced for /550, below the toolbar folder. The bar's own list of items
        // is unaffected, so the folder's menu is marked and the bar is not rebuilt.
        f.manager->emitChanged(folder);
        QVERIFY(!toolBar.isDirty());
        if (f550) {
            QVERIFY(f550->isDirty());
        }
    } else {
        // Two items before the bar's end go: the overflow's first items move onto the bar.
        root.deleteBookmark(root.first());
        root.deleteBookmark(root.first());
        // Two items have gone from the front, so address /600 now means the item that began as
        // 602.
        f.manager->findByAddress(QStringLiteral("/600")).setFullText(QStringLiteral("renamed"));
        f.manager->emitChanged(root);
        QVERIFY(toolBar.isDirty());
    }
    // By now a due rebuild has run, so the count separates the cases: one for a change of the
    // toolbar folder, none for a change inside one of its folders.
    settle();
    QCOMPARE(rebuilt.count(), innerFolder ? 0 : 1);
    if (!innerFolder) {
        QVERIFY(oldMenu.isNull());
        QCOMPARE(madeEntries(toolBar), 500);
    }

    QStringList listed;
    QVERIFY(clickMore(&f.bar, [&](QMenu *menu) { listed = describe(menu, nullptr); }));
    const QList<VelBookmarkMenu *> menus = toolBar.folderMenus();
    if (innerFolder) {
        QCOMPARE(listed.size(), 120);
        QCOMPARE(menus.last()->parentAddress(), QStringLiteral("/550"));
        // Opening the overflow menu lists the folder entry but does not fill that folder's own
        // menu, which stays dirty until it is needed.
        QCOMPARE(menus.last()->isDirty(), true);
        menus.last()->ensureUpToDate();
        QCOMPARE(describe(menus.last()->parentMenu(), menus.last()).mid(0, 2),
                 (QStringList{QStringLiteral("bm:in F550"), QStringLiteral("bm:added")}));
    } else {
        // The bar now holds the original items 2 to 501, so its index 498 is item 500. The menu
        // begins at 502 and has 618 - 500 = 118 actions, and its index 100 is position 600, the
        // renamed item.
        QCOMPARE(describeBar(&f.bar).at(498), QStringLiteral("bm:500"));
        QCOMPARE(listed.size(), 118);
        QCOMPARE(listed.first(), QStringLiteral("bm:502"));
        QCOMPARE(listed.at(100), QStringLiteral("bm:renamed"));
        // Addresses count from the folder as it now is.
        QCOMPARE(menuAddresses(menus).last(), QStringLiteral("/548"));
        QCOMPARE(toolBar.entries().at(600)->text(), QStringLiteral("renamed"));
    }
}

void tst_VelBookmarkToolBar::hostActionsStay()
{
    Fixture f;
    QVERIFY(f.setUp());
    // Added before the toolbar exists, so the expected order has the host's action in front, both
    // after the first build and after a rebuild.
    QAction *hostAction = f.bar.addAction(QStringLiteral("Host"));
    {
        VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
        toolBar.ensureUpToDate();
        QCOMPARE(describeBar(&f.bar), QStringList{QStringLiteral("other:Host")} + sampleEntries());
        Q_EMIT f.manager->changed(QString());
        // The spy can be created after the signal was emitted because the rebuild waits for the
        // event loop.
        QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
        QTRY_COMPARE(rebuilt.count(), 1);
        QCOMPARE(describeBar(&f.bar), QStringList{QStringLiteral("other:Host")} + sampleEntries());
    }
    // Going, it takes its entries with it and nothing else.
    QCOMPARE(f.bar.actions(), QList<QAction *>{hostAction});
}

void tst_VelBookmarkToolBar::entryLooks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QString>("toolTip");

    const QString url = QStringLiteral("https://long.example/");
    const QString longTitle = QStringLiteral("The quick brown fox jumps over the lazy dog");
    // The shortened form keeps the first 14 characters and the last 13, with the ellipsis between
    // them: 14 + 1 + 13 = 28. In the row with "Development" the escape takes exactly four hex
    // digits, so the "e" that follows it is an ordinary letter.
    const QString shortened = QStringLiteral("The quick brow\u2026 the lazy dog");

    const QString desc = QStringLiteral("About it");
    const QString none;

    // The tool tip adds what the button does not show. A shortened title comes first, on its own
    // line; then the description, or, for a bookmark without one, its URL. A long folder title
    // without a description therefore stands alone.
    QTest::newRow("short title") << QStringLiteral("Short") << false << none << QStringLiteral("Short") << url;
    QTest::newRow("28 characters kept") << QStringLiteral("abcdefghijklmnopqrstuvwxyz01") << false << none
                                        << QStringLiteral("abcdefghijklmnopqrstuvwxyz01") << url;
    QTest::newRow("long title") << longTitle << false << none << shortened << longTitle + QLatin1Char('\n') + url;
    QTest::newRow("long title, description") << longTitle << false << desc << shortened
                                             << longTitle + QLatin1Char('\n') + desc;
    QTest::newRow("short title, description") << QStringLiteral("Short") << false << desc << QStringLiteral("Short")
                                               << desc;
    QTest::newRow("ampersand") << QStringLiteral("R&D") << false << none << QStringLiteral("R&D") << url;
    QTest::newRow("long title with ampersand")
        << QStringLiteral("Research & Development of Things") << false << none
        << QStringLiteral("Research & Dev\u2026ent of Things")
        << QStringLiteral("Research & Development of Things\nhttps://long.example/");
    QTest::newRow("long folder title") << longTitle << true << none << shortened << longTitle;
    QTest::newRow("long folder title, description") << longTitle << true << desc << shortened
                                                    << longTitle + QLatin1Char('\n') + desc;
}

void tst_VelBookmarkToolBar::entryLooks()
{
    QFETCH(QString, title);
    QFETCH(bool, folder);
    QFETCH(QString, description);
    QFETCH(QString, iconText);
    QFETCH(QString, toolTip);

    Fixture f;
    QVERIFY(f.setUp(titledXbel(title, folder, description)));
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QCOMPARE(toolBar.entries().size(), 1);
    QAction *entry = toolBar.entries().first();

    // Shortened to 28 characters; ampersands doubled so that none is a mnemonic.
    QVERIFY(iconText.size() <= 28);
    const QString doubled = QString(iconText).replace(QLatin1Char('&'), QStringLiteral("&&"));
    QCOMPARE(entry->iconText(), doubled);
    auto *button = qobject_cast<QToolButton *>(f.bar.widgetForAction(entry));
    QVERIFY(button);
    QCOMPARE(button->text(), doubled);
    QCOMPARE(entry->toolTip(), toolTip);
    QCOMPARE(button->toolTip(), toolTip);
    // The action's text is left alone: the overflow menu shows it.
    QCOMPARE(entry->text(), VelStringHandler::csqueeze(title, 40).replace(QLatin1Char('&'), QStringLiteral("&&")));
    if (!folder) {
        QCOMPARE(entry->statusTip(), QStringLiteral("https://long.example/"));
    }
}

void tst_VelBookmarkToolBar::rebuildIsLazyAndCoalesced_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("rebuilds");

    // The toolbar folder is /1/0; its folder entry Y shows /1/0/2.
    const QByteArray nested = nestedToolbarXbel();
    // The bar must rebuild when the changed address is its own folder or an ancestor of it. The
    // empty address is the root and so an ancestor of everything.
    QTest::newRow("whole tree") << nested << QString() << 1 << true;
    QTest::newRow("whole tree, burst") << nested << QString() << 7 << true;
    QTest::newRow("toolbar folder") << nested << QStringLiteral("/1/0") << 1 << true;
    QTest::newRow("toolbar folder, burst") << nested << QStringLiteral("/1/0") << 5 << true;
    QTest::newRow("ancestor") << nested << QStringLiteral("/1") << 3 << true;
    // A change inside Y leaves the bar's items as they are; at most Y's own menu has to be filled
    // again.
    QTest::newRow("folder in the bar") << nested << QStringLiteral("/1/0/2") << 4 << false;
    QTest::newRow("unrelated") << nested << QStringLiteral("/0") << 2 << false;
    // As a string "/1/01" starts with "/1/0", and in the next row "/10" starts with "/1". Neither
    // is the toolbar folder nor an ancestor of it, so addresses have to be compared by whole
    // components.
    QTest::newRow("sibling sharing a prefix") << nested << QStringLiteral("/1/01") << 1 << false;
    QTest::newRow("prefix of an ancestor") << nested << QStringLiteral("/10") << 1 << false;
    // The toolbar folder is /11 here.
    QTest::newRow("prefix of the folder") << wideToolbarXbel() << QStringLiteral("/1") << 1 << false;
    QTest::newRow("the folder at /11") << wideToolbarXbel() << QStringLiteral("/11") << 2 << true;
}

void tst_VelBookmarkToolBar::rebuildIsLazyAndCoalesced()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, address);
    QFETCH(int, times);
    QFETCH(bool, rebuilds);

    Fixture f;
    QVERIFY(f.setUp(xml));
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    // Kept to compare pointers later: equal lists mean that the very same actions are still there,
    // not just similar new ones.
    const QList<QAction *> before = toolBar.entries();

    for (int i = 0; i < times; ++i) {
        // The signal is emitted without any edit to the tree, so after a rebuild the bar must show
        // the same items as before.
        Q_EMIT f.manager->changed(address);
    }
    // Never at once: the change may come from one of our own entries.
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(toolBar.entries(), before);
    // The mark is set at once while the rebuild waits, so a caller who needs the new state can see
    // it and call ensureUpToDate().
    QCOMPARE(toolBar.isDirty(), rebuilds);

    if (rebuilds) {
        QTRY_COMPARE(rebuilt.count(), 1);
        QVERIFY(!toolBar.isDirty());
        QCOMPARE(describeBar(&f.bar),
                 (QStringList{QStringLiteral("bm:X"), QStringLiteral("-"), QStringLiteral("folder:Y")}));
    }
    // Gives a second rebuild the chance to appear, so that a burst of changes is known to cause a
    // single one.
    settle();
    QCOMPARE(rebuilt.count(), rebuilds ? 1 : 0);
    if (!rebuilds) {
        QCOMPARE(toolBar.entries(), before);
    }
}

void tst_VelBookmarkToolBar::burstOfSavedChanges()
{
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);

    // Ten edits in one go, each saved and announced.
    VelBookmarkGroup root = f.manager->root();
    for (int i = 0; i < 10; ++i) {
        root.addBookmark(QStringLiteral("N%1").arg(i), QUrl(QStringLiteral("https://n.example/%1").arg(i)), QString());
        // Each round announces a change of the root, which is the toolbar folder here, so without
        // merging there would be ten rebuilds.
        f.manager->emitChanged(root);
    }
    QCOMPARE(rebuilt.count(), 0);
    QTRY_COMPARE(rebuilt.count(), 1);
    settle();
    QCOMPARE(rebuilt.count(), 1);
    // The sample's four items and the ten new ones, the newest at the end.
    QCOMPARE(toolBar.entries().size(), 14);
    QCOMPARE(describeBar(&f.bar).last(), QStringLiteral("bm:N9"));
}

void tst_VelBookmarkToolBar::ensureUpToDate()
{
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    toolBar.ensureUpToDate();
    // Compared without turning the event loop: the call rebuilds directly and does not merely
    // schedule.
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(describeBar(&f.bar), sampleEntries());

    // Clean: nothing to do, and the scheduled rebuild was taken along.
    toolBar.ensureUpToDate();
    settle();
    QCOMPARE(rebuilt.count(), 1);

    // Pending: done now, and only once.
    VelBookmarkGroup root = f.manager->root();
    root.deleteBookmark(root.first());
    f.manager->emitChanged(root);
    toolBar.ensureUpToDate();
    QCOMPARE(rebuilt.count(), 2);
    // A was the first item, so the sample without its first word is what remains.
    QCOMPARE(describeBar(&f.bar), sampleEntries().mid(1));
    settle();
    QCOMPARE(rebuilt.count(), 2);
}

void tst_VelBookmarkToolBar::submenuMarking()
{
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    const QList<QAction *> entries = toolBar.entries();
    const QList<VelBookmarkMenu *> menus = toolBar.folderMenus();
    QCOMPARE(menus.size(), 2);
    // The menus are filled first because an unfilled menu is already dirty, and the checks that
    // follow would then say nothing.
    VelBookmarkMenu *fMenu = menus.at(0);
    VelBookmarkMenu *emptyMenu = menus.at(1);
    fMenu->ensureUpToDate();
    emptyMenu->ensureUpToDate();
    const QList<VelBookmarkMenu *> fSubs = MenuAccess::subMenusOf(fMenu);
    QCOMPARE(fSubs.size(), 1);
    VelBookmarkMenu *gMenu = fSubs.at(0);
    // G is the second item of F, which is itself at /1.
    QCOMPARE(gMenu->parentAddress(), QStringLiteral("/1/1"));
    gMenu->ensureUpToDate();

    // A change of F marks F's menu only.
    VelBookmarkGroup fFolder = f.manager->findByAddress(QStringLiteral("/1")).toGroup();
    fFolder.addBookmark(QStringLiteral("New in F"), QUrl(QStringLiteral("https://new.example/")), QString());
    f.manager->emitChanged(fFolder);
    QVERIFY(fMenu->isDirty());
    QVERIFY(!emptyMenu->isDirty());
    QVERIFY(!gMenu->isDirty());
    QVERIFY(!toolBar.isDirty());
    fMenu->ensureUpToDate();
    QVERIFY(describe(fMenu->parentMenu(), fMenu).contains(QStringLiteral("bm:New in F")));

    // A change of G, two levels down, goes through F's menu to G's.
    gMenu = MenuAccess::subMenusOf(fMenu).value(0);
    QVERIFY(gMenu);
    gMenu->ensureUpToDate();
    // Just the signal, with no edit: marking depends on the address alone. F's own list does not
    // change, so F's menu must pass the mark on and stay up to date itself.
    Q_EMIT f.manager->changed(QStringLiteral("/1/1"));
    QVERIFY(gMenu->isDirty());
    QVERIFY(!fMenu->isDirty());
    QVERIFY(!emptyMenu->isDirty());

    settle();
    QCOMPARE(rebuilt.count(), 0);
    // The same entries and menus as at the start, so neither change cost the bar a rebuild.
    QCOMPARE(toolBar.entries(), entries);
    QCOMPARE(toolBar.folderMenus(), menus);
}

void tst_VelBookmarkToolBar::outsideRewrite()
{
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);

    // Written behind the manager's back, so the rebuild can come only from the manager noticing
    // the file. That takes its own time, hence the long timeout on the next line.
    QVERIFY(writeFile(f.path, nestedToolbarXbel()));
    QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, 10000);
    // The toolbar folder was the root before, so the bar must ask for its folder again at the
    // rebuild and not keep the old one.
    QCOMPARE(toolBar.folderAddress(), QStringLiteral("/1/0"));
    QCOMPARE(describeBar(&f.bar), (QStringList{QStringLiteral("bm:X"), QStringLiteral("-"), QStringLiteral("folder:Y")}));
}

void tst_VelBookmarkToolBar::contextMenuOverEntries_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bookmark") << "A" << "A";
    QTest::newRow("folder") << "F" << "F";
    QTest::newRow("separator") << "-" << "";
    QTest::newRow("host action") << "Host" << "";
    QTest::newRow("empty bar") << "" << "";
}

void tst_VelBookmarkToolBar::contextMenuOverEntries()
{
    QFETCH(QString, over);
    QFETCH(QString, expected);

    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    QAction *host = f.bar.addAction(QStringLiteral("Host"));
    VelBookmarkToolBar toolBar(f.manager.get(), &owner, &f.bar);
    toolBar.ensureUpToDate();
    // Lets the bar lay out the buttons it has just received; without this their rectangles may not
    // be valid yet.
    QCoreApplication::processEvents();

    QWidget *target = &f.bar;
    QPoint pos = pointBehindButtons(&f.bar);
    if (over == QLatin1String("-")) {
        // The separator has no title to search for, so it is taken by its position in the sample.
        target = f.bar.widgetForAction(toolBar.entries().at(2));
        pos = target->rect().center();
    } else if (over == QLatin1String("Host")) {
        target = f.bar.widgetForAction(host);
        pos = target->rect().center();
    } else if (!over.isEmpty()) {
        target = f.bar.widgetForAction(entryNamed(toolBar, over));
        pos = target->rect().center();
    }
    QVERIFY(target);
    // Sent to the button, as a right click is; the bar gets it from there.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);

    const QList<VelBookmarkContextMenu *> menus = shownContextMenus();
    // No menu may open here for separators, the host's own actions or the empty part of the bar.
    if (expected.isEmpty()) {
        QVERIFY(menus.isEmpty());
        return;
    }
    QCOMPARE(menus.size(), 1);
    // Guarded because the menu is expected to delete itself some time after it is closed, which
    // the last check waits for.
    QPointer<VelBookmarkContextMenu> menu = menus.first();
    QCOMPARE(menu->bookmark().fullText(), expected);
    QCOMPARE(menu->manager(), f.manager.get());
    QCOMPARE(menu->owner(), &owner);
    QVERIFY(findByText(menu, expected == QLatin1String("F") ? QStringLiteral("Delete Folder")
                                                             : QStringLiteral("Delete Bookmark")));
    menu->close();
    QTRY_VERIFY(menu.isNull());
}

void tst_VelBookmarkToolBar::contextMenuActionsOff()
{
    // The setting is read when the bar is made.
    VelBookmarkSettings::self()->contextMenuActions = false;
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    // Switched back before the event is sent. This proves that the bar keeps the value it read
    // when it was made, and it restores the shared settings for the other tests.
    VelBookmarkSettings::self()->contextMenuActions = true;
    toolBar.ensureUpToDate();
    QCoreApplication::processEvents();

    QWidget *button = f.bar.widgetForAction(entryNamed(toolBar, QStringLiteral("A")));
    QContextMenuEvent event(QContextMenuEvent::Mouse, button->rect().center(),
                            button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &event);
    QVERIFY(shownContextMenus().isEmpty());
}

void tst_VelBookmarkToolBar::clicks()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkToolBar toolBar(f.manager.get(), &owner, &f.bar);
    toolBar.ensureUpToDate();
    QCoreApplication::processEvents();

    // A click on a bookmark opens it through the owner.
    QWidget *a = f.bar.widgetForAction(entryNamed(toolBar, QStringLiteral("A")));
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->rect().center());
    QCOMPARE(owner.activated.size(), 1);
    QCOMPARE(owner.activated.first().url(), QUrl(QStringLiteral("https://a.example/")));

    // A press on a folder does not open it yet (it may become a drag); the release does.
    QAction *fEntry = entryNamed(toolBar, QStringLiteral("F"));
    QWidget *fButton = f.bar.widgetForAction(fEntry);
    QMenu *fMenu = fEntry->menu<QMenu *>();
    sendMouse(fButton, QEvent::MouseButtonPress, fButton->rect().center(), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!fMenu->isVisible());
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    bool shown = false;
    QStringList listed;
    int rebuildsWhileOpen = -1;
    QPointer<QWidget> buttonWhileOpen;
    // Queued before the release is sent, because the release does not return until the menu is
    // closed, and the callback is what closes it.
    QTimer::singleShot(0, fMenu, [&] {
        shown = fMenu->isVisible();
        listed = describe(fMenu, toolBar.folderMenus().first());
        // A change while the menu is open must not delete the entry under it.
        Q_EMIT f.manager->changed(QString());
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rebuildsWhileOpen = int(rebuilt.count());
        buttonWhileOpen = fButton;
        fMenu->close();
    });
    sendMouse(fButton, QEvent::MouseButtonRelease, fButton->rect().center(), Qt::LeftButton, Qt::NoButton);
    QVERIFY(shown);
    // Just the first two are compared, as the menu may hold further actions after the folder's
    // items.
    QCOMPARE(listed.mid(0, 2), (QStringList{QStringLiteral("bm:B"), QStringLiteral("folder:G")}));
    // Still the one activation from the click on A: opening a folder activates nothing at the
    // owner.
    QCOMPARE(owner.activated.size(), 1);
    QCOMPARE(rebuildsWhileOpen, 0);
    QVERIFY(buttonWhileOpen);
    // Once it is closed, the bar catches up, once.
    QTRY_COMPARE(rebuilt.count(), 1);
    settle();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(describeBar(&f.bar), sampleEntries());
}

void tst_VelBookmarkToolBar::dragOut()
{
    Fixture f;
    QVERIFY(f.setUp());
    TestOwner owner;
    VelBookmarkToolBar toolBar(f.manager.get(), &owner, &f.bar);
    toolBar.ensureUpToDate();
    QCoreApplication::processEvents();

    // A press and a move shorter than the drag distance start nothing.
    QWidget *a = f.bar.widgetForAction(entryNamed(toolBar, QStringLiteral("A")));
    const QPoint start = a->rect().center();
    sendMouse(a, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(a, QEvent::MouseMove, start + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!f.bar.findChild<QDrag *>());
    sendMouse(a, QEvent::MouseButtonRelease, start + QPoint(1, 0), Qt::LeftButton, Qt::NoButton);
    // Because no drag began, the press and release still count as a click and open A. The list is
    // cleared so that the check at the end sees activations from the drags alone.
    QCOMPARE(owner.activated.size(), 1);
    owner.activated.clear();

    for (const QString &title : {QStringLiteral("A"), QStringLiteral("F")}) {
        QDrag *drag = dragEntry(&f.bar, entryNamed(toolBar, title));
        QVERIFY2(drag, qPrintable(title));
        const QMimeData *data = drag->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("application/x-xbel")));
        QDomDocument doc;
        const VelBookmark::List items = VelBookmark::List::fromMimeData(data, doc);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().fullText(), title);
        if (title == QLatin1String("A")) {
            QCOMPARE(data->urls(), QList<QUrl>{QUrl(QStringLiteral("https://a.example/"))});
        } else {
            // The whole folder travels.
            QCOMPARE(items.first().toGroup().first().fullText(), QStringLiteral("B"));
        }
        // The first drag has to be gone before the next title is dragged, or the search by type
        // could return the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.bar.findChild<QDrag *>());
    }
    // The release that ended a drag opens nothing.
    QVERIFY(owner.activated.isEmpty());
    // F's button opens its menu on release, so a release that ends a drag must be told apart from
    // a click there as well.
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_VelBookmarkToolBar::dropFromElsewhere_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("over");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QStringList>("expected");

    const QString a = QStringLiteral("A");
    const QString f = QStringLiteral("F");
    const QString sep = QStringLiteral("-");
    const QString empty = QStringLiteral("Empty");
    const QString u1 = QStringLiteral("https://one.example/");
    const QString u2 = QStringLiteral("https://two.example/");
    const QString n = QStringLiteral("N");
    const QString g = QStringLiteral("Folder in data");

    // The expected lists show the root after the drop. A dropped URL serves as its own title, and
    // several items stay in the order in which the data lists them.
    QTest::newRow("urls before the first") << "urls" << a << 0.2 << QStringList{u1, u2, a, f, sep, empty};
    QTest::newRow("urls after the first") << "urls" << a << 0.8 << QStringList{a, u1, u2, f, sep, empty};
    QTest::newRow("urls before a separator") << "urls" << sep << 0.1 << QStringList{a, f, u1, u2, sep, empty};
    QTest::newRow("urls after the last") << "urls" << empty << 0.9 << QStringList{a, f, sep, empty, u1, u2};
    QTest::newRow("urls behind the buttons") << "urls" << QString() << 0.0 << QStringList{a, f, sep, empty, u1, u2};
    QTest::newRow("xbel before a folder") << "xbel" << f << 0.3 << QStringList{a, n, g, f, sep, empty};
    QTest::newRow("xbel with urls: xbel wins") << "both" << empty << 0.2 << QStringList{a, f, sep, n, g, empty};
}

void tst_VelBookmarkToolBar::dropFromElsewhere()
{
    QFETCH(QString, data);
    QFETCH(QString, over);
    QFETCH(double, fraction);
    QFETCH(QStringList, expected);

    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QCoreApplication::processEvents();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    QSignalSpy changed(f.manager.get(), &VelBookmarkManager::changed);

    const QByteArray fragment = "<!DOCTYPE xbel><xbel>"
                                "<bookmark href=\"https://n.example/\"><title>N</title></bookmark>"
                                "<folder><title>Folder in data</title>"
                                "<bookmark href=\"https://inner.example/\"><title>Inner</title></bookmark></folder>"
                                "</xbel>";
    const QStringList urls{QStringLiteral("https://one.example/"), QStringLiteral("https://two.example/")};
    // The data is owned here and outlives the events, which hold just a pointer to it. In the
    // "both" case the URLs must leave no trace, since the expected list has only N and the folder.
    std::unique_ptr<QMimeData> mime(data == QLatin1String("urls") ? urlData(urls)
                                    : data == QLatin1String("xbel") ? xbelData(fragment)
                                                                      : xbelData(fragment, urls));

    const QPoint pos = pointFor(toolBar, over, fraction);
    // A copy: a source that offers a move must keep its original.
    QCOMPARE(dropAt(&f.bar, mime.get(), pos), Qt::CopyAction);

    // Read from the saved file, so the drop must have been written by the time it returns, before
    // any rebuild.
    QCOMPARE(f.savedTitles(QString()), expected);
    // Two dropped items still make a single announcement, for the folder that received them; here
    // that is the root, with the empty address.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QString());
    if (data != QLatin1String("urls")) {
        // The folder's position in the expected list is also its address: index 2 in the row "xbel
        // before a folder" gives /2, whose content must have come along.
        const int at = int(expected.indexOf(QStringLiteral("Folder in data")));
        QCOMPARE(f.savedTitles(QLatin1Char('/') + QString::number(at)), QStringList{QStringLiteral("Inner")});
    }

    QTRY_COMPARE(rebuilt.count(), 1);
    QStringList shown;
    for (const QString &word : describeBar(&f.bar)) {
        shown << (word == QLatin1String("-") ? word : word.section(QLatin1Char(':'), 1));
    }
    QCOMPARE(shown, expected);
}

void tst_VelBookmarkToolBar::dropRefused()
{
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QCoreApplication::processEvents();
    const QByteArray before = f.fileContent();
    QSignalSpy changed(f.manager.get(), &VelBookmarkManager::changed);

    QMimeData text;
    // The text looks like an address, but it is offered as plain text, without the URL or XBEL
    // format.
    text.setText(QStringLiteral("https://text.example/"));
    QCOMPARE(dropAt(&f.bar, &text, pointOn(&f.bar, toolBar.entries().first(), 0.5)), Qt::IgnoreAction);

    // XBEL bytes without an element decode to nothing, even with URLs.
    std::unique_ptr<QMimeData> broken(xbelData("not xml", {QStringLiteral("https://one.example/")}));
    // Sent on its own, without the enter and move events, to reach the drop handler directly: that
    // the data is unusable shows only when it is decoded.
    QDropEvent drop(pointOn(&f.bar, toolBar.entries().first(), 0.5), Qt::CopyAction, broken.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&f.bar, &drop);
    QVERIFY(!drop.isAccepted());

    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.fileContent(), before);
}

void tst_VelBookmarkToolBar::reorderByDrag_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("over");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QStringList>("expected");

    const QString a = QStringLiteral("A");
    const QString f = QStringLiteral("F");
    const QString sep = QStringLiteral("-");
    const QString empty = QStringLiteral("Empty");

    // An empty expected list marks a drop that leaves the order as it is. Dropping A just before F
    // is one, since A already stands there, and so is dropping the last item behind the buttons.
    QTest::newRow("first to the end") << a << empty << 0.8 << QStringList{f, sep, empty, a};
    QTest::newRow("first behind the buttons") << a << QString() << 0.0 << QStringList{f, sep, empty, a};
    QTest::newRow("last to the front") << empty << a << 0.2 << QStringList{empty, a, f, sep};
    QTest::newRow("folder after the separator") << f << sep << 0.9 << QStringList{a, sep, f, empty};
    QTest::newRow("onto itself") << a << a << 0.7 << QStringList();
    QTest::newRow("just before its follower") << a << f << 0.2 << QStringList();
    QTest::newRow("last behind the buttons") << empty << QString() << 0.0 << QStringList();
}

void tst_VelBookmarkToolBar::reorderByDrag()
{
    QFETCH(QString, dragged);
    QFETCH(QString, over);
    QFETCH(double, fraction);
    QFETCH(QStringList, expected);

    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    // The root's toolbar mark is in the file from here on.
    f.manager->save();
    QCoreApplication::processEvents();
    // Taken after the save, so that a later difference in the file can come only from the drop.
    const QByteArray before = f.fileContent();
    QSignalSpy rebuilt(&toolBar, &VelBookmarkToolBar::rebuilt);
    QSignalSpy changed(f.manager.get(), &VelBookmarkManager::changed);

    QDrag *drag = dragEntry(&f.bar, entryNamed(toolBar, dragged));
    QVERIFY(drag);
    // No events may be processed between starting the drag and the drop below, because the drag
    // and its mime data are deleted at the next turn of the event loop.
    const QPoint pos = pointFor(toolBar, over, fraction);
    // The drag's own data, dropped back on the bar, as a drag inside the bar would.
    QCOMPARE(dropAt(&f.bar, drag->mimeData(), pos), Qt::MoveAction);

    // A drop without effect is still answered with a move, as checked above, but it neither writes
    // the file nor announces a change.
    if (expected.isEmpty()) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.fileContent(), before);
        settle();
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(describeBar(&f.bar), sampleEntries());
        return;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.savedTitles(QString()), expected);
    // Moved, not copied: the folder keeps its content.
    const int fAt = int(expected.indexOf(QStringLiteral("F")));
    // The address follows from the new order: in the row "last to the front" F stands at index 2,
    // so its content is read from /2.
    QCOMPARE(f.savedTitles(QLatin1Char('/') + QString::number(fAt)), (QStringList{QStringLiteral("B"), QStringLiteral("G")}));
    QTRY_COMPARE(rebuilt.count(), 1);
    // Four as before, so the item was taken from its old place and not duplicated.
    QCOMPARE(toolBar.entries().size(), 4);
}

void tst_VelBookmarkToolBar::staleDragData()
{
    Fixture f;
    QVERIFY(f.setUp());
    VelBookmarkToolBar toolBar(f.manager.get(), nullptr, &f.bar);
    toolBar.ensureUpToDate();
    QCoreApplication::processEvents();

    QDrag *drag = dragEntry(&f.bar, entryNamed(toolBar, QStringLiteral("A")));
    QVERIFY(drag);
    // Another process replaces the file before the drop: the dragged item is
    // not in the new tree, so the drop adds a copy of it.
    QVERIFY(writeFile(f.path, nestedToolbarXbel()));
    // Tells the manager at once instead of waiting for the file to be noticed, which would need
    // the event loop and so cost the drag its life.
    QVERIFY(QMetaObject::invokeMethod(f.manager.get(), "slotFileChanged", Q_ARG(QString, f.path)));
    QCOMPARE(f.manager->toolbar().address(), QStringLiteral("/1/0"));

    // A copy and not a move, although the data came from this very bar, because there is no longer
    // an original to take away.
    QCOMPARE(dropAt(&f.bar, drag->mimeData(), pointBehindButtons(&f.bar)), Qt::CopyAction);
    QCOMPARE(f.savedTitles(QStringLiteral("/1/0")),
             (QStringList{QStringLiteral("X"), QStringLiteral("-"), QStringLiteral("Y"), QStringLiteral("A")}));
    // The new file has an A of its own at the root. It must still be there, untouched by the drop.
    QCOMPARE(f.savedTitles(QString()), (QStringList{QStringLiteral("A"), QStringLiteral("Outer")}));
}

void tst_VelBookmarkToolBar::destroyedWithBar()
{
    Fixture f;
    QVERIFY(f.setUp());
    // A bar on the heap and not the fixture's member, because this test deletes it.
    auto *bar = new QToolBar;
    bar->show();
    // The last argument makes the bar the parent, so the toolbar object is deleted among the bar's
    // children. By then the QToolBar part of the bar has already been destroyed, which the
    // toolbar's own destructor has to cope with.
    QPointer<VelBookmarkToolBar> toolBar = new VelBookmarkToolBar(f.manager.get(), nullptr, bar, bar);
    toolBar->ensureUpToDate();
    QPointer<QAction> entry = toolBar->entries().first();
    delete bar;
    QVERIFY(toolBar.isNull());
    // The entries are children of the toolbar object and go with it.
    QVERIFY(entry.isNull());
    // The manager outlives it and announces changes to nobody.
    f.manager->emitChanged();
    // Lets a rebuild that was still scheduled run, which would touch deleted objects if the
    // connection had survived.
    QCoreApplication::processEvents();
}

int main(int argc, char **argv)
{
    // A home of our own, so no other configuration is read.
    QTemporaryDir home;
    if (!home.isValid()) {
        return 1;
    }
    // The environment is set before the application object exists, as paths and locale may be read
    // while it starts. That is why main() is written out here.
    qputenv("HOME", QFile::encodeName(home.path()));
    // The tests compare visible texts such as "More Bookmarks" and "Delete Folder", so the
    // language must not depend on the machine.
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "en");
    QStandardPaths::setTestModeEnabled(true);
    // Created after the temporary directory and so destroyed before it, which keeps the home
    // directory in place for as long as the application runs.
    QApplication app(argc, argv);
    tst_VelBookmarkToolBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velbookmarktoolbar.moc"
