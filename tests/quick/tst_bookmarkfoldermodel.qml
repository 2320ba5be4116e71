import QtQuick
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkFolderModel"

    readonly property string sample: fixture.xbel(
        '<bookmark href="https://a.example/"><title>A &amp; B</title><desc>About A</desc></bookmark>'
        + '<folder><title>F</title>'
        + '<bookmark href="https://b.example/"><title>B</title></bookmark>'
        + '<separator/>'
        + '<folder><title>G</title></folder>'
        + '</folder>')

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    // The shape a bar or a drawer uses: a Repeater whose delegates take the roles.
    Component {
        id: viewComponent
        Item {
            property alias model: folderModel
            property alias repeater: repeater
            BookmarkFolderModel { id: folderModel }
            Repeater {
                id: repeater
                model: folderModel
                delegate: Item {
                    required property string title
                    required property url url
                    required property string address
                    required property string iconName
                    required property bool isFolder
                    required property bool isSeparator
                    required property string description
                    required property int visitCount
                }
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function makeView(manager, address) {
        const view = createTemporaryObject(viewComponent, testCase)
        view.model.manager = manager
        view.model.folderAddress = address
        return view
    }
    function rowsOf(view) {
        let rows = []
        for (let i = 0; i < view.repeater.count; ++i) {
            const d = view.repeater.itemAt(i)
            rows.push(d.isSeparator ? "|" : d.title + (d.isFolder ? "/" : ""))
        }
        return rows.join(", ")
    }

    function test_rowsAndRoles_data() {
        return [
            { tag: "root", address: "", rows: "A & B, F/", valid: true },
            { tag: "folder", address: "/1", rows: "B, |, G/", valid: true },
            { tag: "empty folder", address: "/1/2", rows: "", valid: true },
            { tag: "a bookmark", address: "/0", rows: "", valid: false },
            { tag: "unknown address", address: "/5", rows: "", valid: false },
            { tag: "malformed address", address: "/a", rows: "", valid: false },
        ]
    }

    function test_rowsAndRoles(data) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, data.address)
        compare(view.model.valid, data.valid)
        compare(rowsOf(view), data.rows)
        compare(view.model.count, view.repeater.count)
    }

    function test_roleValues() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "")
        const a = view.repeater.itemAt(0)
        compare(a.url, "https://a.example/")
        compare(a.address, "/0")
        compare(a.description, "About A")
        compare(a.visitCount, 0)
        // A bookmark whose icon the library has no picture for shows the picture of its kind.
        compare(view.model.get(0).iconSource.toString().split("/").pop(), "text-html.svg")
        const f = view.repeater.itemAt(1)
        compare(f.address, "/1")
        compare(f.iconName, "folder-bookmarks")
        compare(f.url, "")
        compare(view.model.get(1).title, "F")
        compare(view.model.get(1).isFolder, true)
        compare(Object.keys(view.model.get(2)).length, 0)
    }

    // A site icon handed in by the host is the entry's picture, from the icon cache.
    function test_siteIcon() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "")
        compare(view.model.get(0).siteIcon.toString(), "")
        const iconName = view.model.get(0).iconName
        verify(fixture.setIconData(manager, "https://a.example/", "red"))
        tryVerify(() => view.model.get(0).siteIcon.toString() !== "")
        const site = view.model.get(0).siteIcon.toString()
        verify(site.startsWith("file:///"))
        verify(/\/[0-9a-f]{64}\.png$/.test(site), site)
        compare(view.model.get(0).iconSource.toString(), site)
        compare(view.model.get(0).iconName, iconName) // the theme name stays as it was
        compare(view.model.get(1).siteIcon.toString(), "")
        verify(view.model.get(1).iconSource.toString().endsWith("folder-bookmarks.svg"))
    }

    // Edits through the QML manager, through the C++ manager and by another
    // manager on the same file all reach the rows; rows that stay keep their delegates.
    function test_follows_data() {
        return [
            { tag: "QML manager", edit: (m, other) => m.addBookmark("N", "https://n.example/", "/1", 1) },
            { tag: "C++ manager", edit: (m, other) => fixture.addFromCpp(m, "/1", "N", "https://n.example/") },
            { tag: "another manager", edit: (m, other) => other.addBookmark("N", "https://n.example/", "/1", 1) },
        ]
    }

    function test_follows(data) {
        const path = fixture.newFile(sample)
        const manager = createTemporaryObject(managerComponent, testCase, { path: path })
        const other = createTemporaryObject(managerComponent, testCase, { path: path })
        const view = makeView(manager, "/1")
        const first = view.repeater.itemAt(0)
        data.edit(manager, other)
        const position = data.tag === "C++ manager" ? 3 : 1
        tryCompare(view.model, "count", 4, 5000)
        compare(view.repeater.itemAt(position).title, "N")
        // A re-read of the file replaces every element; edits in the process do not.
        if (data.tag !== "another manager")
            verify(view.repeater.itemAt(0) === first)
    }

    // A burst of edits from elsewhere is applied once, with row insertions, not a reset.
    function test_burst() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "")
        const refreshed = spyOn(view.model, "refreshed")
        const resets = spyOn(view.model, "modelReset")
        const inserted = spyOn(view.model, "rowsInserted")
        for (let i = 0; i < 5; ++i)
            fixture.addFromCpp(manager, "", "N" + i, "https://n.example/" + i)
        compare(view.model.count, 2)
        tryCompare(view.model, "count", 7)
        compare(refreshed.count, 1)
        compare(resets.count, 0)
        compare(inserted.count, 5)
        compare(rowsOf(view), "A & B, F/, N0, N1, N2, N3, N4")
    }

    // An edit through the model's own manager is there when the call returns,
    // as a QML author reads it on the next line.
    function test_ownEditShownAtOnce_data() {
        return [
            { tag: "add", edit: m => m.addBookmark("N", "https://n.example/", "/1", 0), rows: "N, B, |, G/" },
            { tag: "add folder", edit: m => m.addFolder("H", "/1"), rows: "B, |, G/, H/" },
            { tag: "add separator", edit: m => m.addSeparator("/1", 1), rows: "B, |, |, G/" },
            { tag: "rename", edit: m => m.rename("/1/0", "B2"), rows: "B2, |, G/" },
            { tag: "remove", edit: m => m.remove("/1/1"), rows: "B, G/" },
            { tag: "move within", edit: m => m.move("/1/0", "/1"), rows: "|, G/, B" },
            { tag: "move out", edit: m => m.move("/1/2", ""), rows: "B, |" },
            { tag: "tabs as folder", edit: m => m.addTabsAsFolder("T", [{ title: "t", url: "https://t.example/" }], "/1"),
              rows: "B, |, G/, T/" },
        ]
    }

    function test_ownEditShownAtOnce(data) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "/1")
        const refreshed = spyOn(view.model, "refreshed")
        verify(data.edit(manager))
        compare(refreshed.count, 1)
        compare(rowsOf(view), data.rows)
        compare(view.model.count, view.repeater.count)
    }

    function test_ensureUpToDate() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "/1")
        manager.remove("/1/1")
        manager.rename("/1/0", "B2")
        view.model.ensureUpToDate()
        compare(rowsOf(view), "B2, G/")
    }

    // Changes of other folders are not this folder's; changes above it are.
    function test_scope_data() {
        return [
            { tag: "sibling folder", edit: m => m.addFolder("H", "/1/2"), refreshes: 0, rows: "B, |, G/" },
            { tag: "parent folder", edit: m => m.addBookmark("N", "https://n.example/"), refreshes: 1,
              rows: "B, |, G/" },
            { tag: "item moved to the parent", edit: m => m.move("/1/0", "", -1), refreshes: 1, rows: "|, G/" },
            { tag: "the folder removed", edit: m => m.remove("/1"), refreshes: 1, rows: "" },
        ]
    }

    function test_scope(data) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "/1")
        const refreshed = spyOn(view.model, "refreshed")
        data.edit(manager)
        wait(0)
        view.model.ensureUpToDate()
        compare(refreshed.count, data.refreshes)
        compare(rowsOf(view), data.rows)
    }

    function test_moveKeepsRows() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "/1")
        const b = view.repeater.itemAt(0)
        const moved = spyOn(view.model, "rowsMoved")
        compare(manager.move("/1/0", "/1"), "/1/2")
        view.model.ensureUpToDate()
        compare(rowsOf(view), "|, G/, B")
        compare(moved.count, 1)
        verify(view.repeater.itemAt(2) === b)
    }

    function test_otherFileAndFolder() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const view = makeView(manager, "/1")
        view.model.folderAddress = ""
        compare(rowsOf(view), "A & B, F/")
        manager.path = fixture.newFile(fixture.xbel('<bookmark href="https://o.example/"><title>O</title></bookmark>'))
        compare(rowsOf(view), "O")
    }
}
