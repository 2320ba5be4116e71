import QtQuick
import QtQuick.Controls
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkBar"
    width: 800
    height: 400
    // Visible, so that the bar takes clicks.
    visible: true
    when: windowShown

    readonly property string sample: fixture.xbel(
        '<bookmark href="https://outside.example/"><title>Outside</title></bookmark>'
        + '<folder toolbar="yes"><title>Toolbar</title>'
        + '<bookmark href="https://a.example/"><title>A</title></bookmark>'
        + '<folder><title>F</title><bookmark href="https://b.example/"><title>B</title></bookmark></folder>'
        + '<separator/>'
        + '<bookmark href="https://c.example/"><title>C</title></bookmark>'
        + '</folder>')

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    Component {
        id: ownerComponent
        BookmarkOwner {}
    }
    Component {
        id: barComponent
        BookmarkBar {
            width: 800
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function makeBar(path, properties) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: path })
        let all = { manager: manager, owner: createTemporaryObject(ownerComponent, testCase) }
        for (const key in properties)
            all[key] = properties[key]
        const bar = createTemporaryObject(barComponent, testCase, all)
        waitForRendering(bar)
        return bar
    }
    function buttons(bar) {
        let texts = []
        for (let row = 0; row < bar.model.count; ++row) {
            const entry = bar.entryAt(row)
            texts.push(entry.text === undefined ? "|" : entry.text)
        }
        return texts.join(", ")
    }

    function test_entries() {
        const bar = makeBar(fixture.newFile(sample))
        compare(bar.folderAddress, "/1")
        compare(buttons(bar), "A, F, |, C")
        compare(bar.overflowCount, 0)
        verify(!findChild(bar, "overflowButton").visible)
        compare(bar.entryAt(1).icon.name, "folder-bookmarks")
    }

    function test_activate() {
        const bar = makeBar(fixture.newFile(sample))
        const activated = spyOn(bar.owner, "activated")
        mouseClick(bar.entryAt(3))
        compare(activated.count, 1)
        compare(activated.signalArguments[0][0], "https://c.example/")
    }

    function test_folderMenu() {
        const bar = makeBar(fixture.newFile(sample))
        const folder = bar.entryAt(1)
        mouseClick(folder)
        const opened = bar.openedMenu
        verify(opened !== null)
        compare(opened.folderAddress, "/1/1")
        tryCompare(opened, "opened", true)
        compare(opened.itemAt(0).text, "B")
        opened.close()
        tryCompare(bar, "openedMenu", null)
    }

    // A burst of edits from elsewhere rebuilds the bar once, and buttons of entries that stay are kept.
    function test_burst() {
        const bar = makeBar(fixture.newFile(sample))
        const refreshed = spyOn(bar.model, "refreshed")
        const first = bar.entryAt(0)
        for (let i = 0; i < 4; ++i)
            fixture.addFromCpp(bar.manager, "/1", "N" + i, "https://n.example/" + i)
        tryCompare(bar.model, "count", 8)
        compare(refreshed.count, 1)
        compare(buttons(bar), "A, F, |, C, N0, N1, N2, N3")
        verify(bar.entryAt(0) === first)
        // Changes elsewhere leave the bar alone.
        bar.manager.addBookmark("Elsewhere", "https://e.example/", "/1/1")
        wait(0)
        compare(refreshed.count, 1)
    }

    // What does not fit goes to the overflow menu, in order.
    function test_overflow() {
        const bar = makeBar(fixture.newFile(sample), { width: 120 })
        verify(bar.overflowCount > 0)
        verify(bar.overflowCount < bar.model.count)
        const overflowButton = findChild(bar, "overflowButton")
        verify(overflowButton.visible)
        mouseClick(overflowButton)
        const menu = findChild(bar, "overflowMenu")
        tryCompare(menu, "opened", true)
        compare(menu.count, bar.overflowCount)
        compare(menu.itemAt(menu.count - 1).text, "C")
        menu.close()
        bar.width = 800
        tryCompare(bar, "overflowCount", 0)
    }

    // The overflow menu's entries are made while the bar is idle, before its
    // button is clicked, and made again when the bar's room changes.
    function test_overflowMadeAhead() {
        const bar = makeBar(fixture.newFile(sample), { width: 120 })
        verify(bar.overflowCount > 0)
        const menu = findChild(bar, "overflowMenu")
        tryCompare(menu, "dirty", false)
        verify(!menu.visible)
        compare(menu.count, bar.overflowCount)
        compare(menu.itemAt(menu.count - 1).text, "C")
        const before = bar.overflowCount
        bar.width = 60
        tryVerify(() => bar.overflowCount > before)
        tryCompare(menu, "dirty", false)
        compare(menu.count, bar.overflowCount)
    }

    // Dragging an entry along the bar moves the bookmark and saves the order.
    function test_dragToReorder() {
        const path = fixture.newFile(sample)
        const bar = makeBar(path)
        const a = bar.entryAt(0)
        const c = bar.entryAt(3)
        const target = c.mapToItem(a, c.width - 2, c.height / 2)
        mouseDrag(a, a.width / 2, a.height / 2, target.x - a.width / 2, 0)
        tryCompare(bar.model, "count", 4)
        tryVerify(() => buttons(bar) === "F, |, C, A")
        compare(fixture.tree(path),
                "Outside<https://outside.example/>, Toolbar[F[B<https://b.example/>], |, C<https://c.example/>, A<https://a.example/>]")
    }

    // A drag that ends where it started saves nothing.
    function test_dragBack() {
        const path = fixture.newFile(sample)
        const before = fixture.read(path)
        const bar = makeBar(path)
        const f = bar.entryAt(1)
        mouseDrag(f, f.width / 2, f.height / 2, 15, 0)
        compare(bar.openedMenu, null)
        compare(buttons(bar), "A, F, |, C")
        compare(fixture.read(path), before)
    }

    function test_otherFolder() {
        const bar = makeBar(fixture.newFile(sample), { folderAddress: "" })
        compare(buttons(bar), "Outside, Toolbar")
    }

    // While dragged, an entry is drawn over the ones it passes.
    function test_dragDrawnOnTop() {
        const bar = makeBar(fixture.newFile(sample))
        const a = bar.entryAt(0)
        const f = bar.entryAt(1)
        mousePress(a, a.width / 2, a.height / 2)
        for (let step = 1; step <= 6; ++step)
            mouseMove(a, a.width / 2 + step * 6, a.height / 2)
        tryVerify(() => a.parent.x > 0)
        verify(a.parent.z > f.parent.z)
        mouseRelease(a, a.width / 2, a.height / 2)
        // Dropped, no entry stays above the others.
        tryVerify(() => {
            for (let r = 0; r < bar.model.count; ++r) {
                const entry = bar.entryAt(r)
                if (entry && entry.parent.z !== 0)
                    return false
            }
            return true
        })
    }

    // A right click on an entry opens that item's context menu, whose commands act on it.
    function test_contextMenu_data() {
        return [
            { tag: "bookmark", row: 0, entries: "addBookmarkHere, copyLink, properties, -, remove",
              tree: "Outside<https://outside.example/>, Toolbar[F[B<https://b.example/>], |, C<https://c.example/>]" },
            { tag: "folder", row: 1, entries: "addBookmarkHere, openInEditor, properties, -, remove",
              tree: "Outside<https://outside.example/>, Toolbar[A<https://a.example/>, |, C<https://c.example/>]" },
        ]
    }

    function test_contextMenu(data) {
        const path = fixture.newFile(sample)
        const bar = makeBar(path)
        const button = bar.entryAt(data.row)
        mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
        tryVerify(() => bar.contextMenu !== null && bar.contextMenu.opened)
        const context = bar.contextMenu
        compare(bar.openedMenu, null)
        let names = []
        let remove = null
        for (let i = 0; i < context.count; ++i) {
            const item = context.itemAt(i)
            if (item.visible)
                names.push(item.objectName === "" ? "-" : item.objectName)
            if (item.objectName === "remove")
                remove = item
        }
        compare(names.join(", "), data.entries)
        waitForRendering(context.contentItem)
        mouseClick(remove)
        tryVerify(() => context.dialog !== null && context.dialog.opened)
        context.dialog.accept()
        compare(fixture.tree(path), data.tree)
        tryCompare(bar.model, "count", 3)
    }

    // A toolbar folder of thousands: the buttons that cannot fit on any
    // screen are never made, and the overflow menu starts where the bar ends.
    function test_longFolder() {
        let items = ""
        for (let i = 0; i < 3000; ++i)
            items += '<bookmark href="https://n' + i + '.example/"><title>N' + i + '</title></bookmark>'
        const bar = makeBar(fixture.newFile(fixture.xbel('<folder toolbar="yes"><title>T</title>' + items + '</folder>')),
                            { width: 400 })
        compare(bar.model.count, 3000)
        tryVerify(() => bar.overflowCount > 0)
        verify(bar.entryAt(0) !== null)
        compare(bar.entryAt(2999), null)
        const shown = bar.model.count - bar.overflowCount
        verify(bar.entryAt(shown - 1) !== null)
        const menu = findChild(bar, "overflowMenu")
        menu.ensureUpToDate()
        compare(menu.itemAt(0).text, "N" + shown)
    }
}
