import QtQuick
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkManager"

    readonly property string sample: fixture.xbel(
        '<bookmark href="https://a.example/"><title>A</title></bookmark>'
        + '<folder><title>F</title>'
        + '<bookmark href="https://b.example/"><title>B</title></bookmark>'
        + '<folder><title>G</title><bookmark href="https://c.example/"><title>C</title></bookmark></folder>'
        + '</folder>'
        + '<separator/>')
    readonly property string sampleTree: "A<https://a.example/>, F[B<https://b.example/>, G[C<https://c.example/>]], |"

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function makeManager(path) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: path })
        verify(manager)
        return manager
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_defaultPath() {
        const manager = createTemporaryObject(managerComponent, testCase)
        compare(manager.path, fixture.standardBookmarksFile())
        // Loading does not write: the file appears with the first save.
        compare(manager.findByAddress("").isFolder, true)
        verify(!fixture.exists(manager.path))
    }

    // Each edit returns the item's new address, is saved at once and
    // announced once, for the folder it changed.
    function test_edit_data() {
        return [
            { tag: "bookmark appended to the root", edit: m => m.addBookmark("N", "https://n.example/"),
              result: "/3", announced: "",
              tree: "A<https://a.example/>, F[B<https://b.example/>, G[C<https://c.example/>]], |, N<https://n.example/>" },
            { tag: "bookmark first", edit: m => m.addBookmark("N", "https://n.example/", "", 0),
              result: "/0", announced: "",
              tree: "N<https://n.example/>, A<https://a.example/>, F[B<https://b.example/>, G[C<https://c.example/>]], |" },
            { tag: "bookmark into a folder", edit: m => m.addBookmark("N", "https://n.example/", "/1", 1),
              result: "/1/1", announced: "/1",
              tree: "A<https://a.example/>, F[B<https://b.example/>, N<https://n.example/>, G[C<https://c.example/>]], |" },
            { tag: "position past the end", edit: m => m.addBookmark("N", "https://n.example/", "/1/1", 9),
              result: "/1/1/1", announced: "/1/1",
              tree: "A<https://a.example/>, F[B<https://b.example/>, G[C<https://c.example/>, N<https://n.example/>]], |" },
            { tag: "folder", edit: m => m.addFolder("H", "", 1), result: "/1", announced: "",
              tree: "A<https://a.example/>, H[], F[B<https://b.example/>, G[C<https://c.example/>]], |" },
            { tag: "separator", edit: m => m.addSeparator("/1", 0), result: "/1/0", announced: "/1",
              tree: "A<https://a.example/>, F[|, B<https://b.example/>, G[C<https://c.example/>]], |" },
            { tag: "tabs as folder",
              edit: m => m.addTabsAsFolder("T", [{ title: "X", url: "https://x.example/" },
                                                 { title: "Empty tab", url: "" },
                                                 { title: "Y", url: "https://y.example/" }], "/1"),
              result: "/1/2", announced: "/1",
              tree: "A<https://a.example/>, F[B<https://b.example/>, G[C<https://c.example/>], T[X<https://x.example/>, Y<https://y.example/>]], |" },
            { tag: "rename", edit: m => m.rename("/1/1", "Renamed"), result: true, announced: "/1",
              tree: "A<https://a.example/>, F[B<https://b.example/>, Renamed[C<https://c.example/>]], |" },
            { tag: "url", edit: m => m.setUrl("/0", "https://z.example/"), result: true, announced: "",
              tree: "A<https://z.example/>, F[B<https://b.example/>, G[C<https://c.example/>]], |" },
            { tag: "description", edit: m => m.setDescription("/1/0", "Note"), result: true, announced: "/1",
              tree: "A<https://a.example/>, F[B<https://b.example/>{Note}, G[C<https://c.example/>]], |" },
            { tag: "move into a folder", edit: m => m.move("/0", "/1/1", 0), result: "/0/1/0", announced: "",
              tree: "F[B<https://b.example/>, G[A<https://a.example/>, C<https://c.example/>]], |" },
            { tag: "move forward in its folder", edit: m => m.move("/0", "", 2), result: "/1", announced: "",
              tree: "F[B<https://b.example/>, G[C<https://c.example/>]], A<https://a.example/>, |" },
            { tag: "move to its own place", edit: m => m.move("/0", "", 1), result: "/0", announced: "",
              tree: sampleTree },
            { tag: "move last", edit: m => m.move("/1/0", "/1"), result: "/1/1", announced: "/1",
              tree: "A<https://a.example/>, F[G[C<https://c.example/>], B<https://b.example/>], |" },
            { tag: "move out of nested folders", edit: m => m.move("/1/1/0", "", 0), result: "/0", announced: "",
              tree: "C<https://c.example/>, A<https://a.example/>, F[B<https://b.example/>, G[]], |" },
            { tag: "remove a folder with its items", edit: m => m.remove("/1"), result: true, announced: "",
              tree: "A<https://a.example/>, |" },
            { tag: "remove a separator", edit: m => m.remove("/2"), result: true, announced: "",
              tree: "A<https://a.example/>, F[B<https://b.example/>, G[C<https://c.example/>]]" },
        ]
    }

    function test_edit(data) {
        const path = fixture.newFile(sample)
        const manager = makeManager(path)
        const changed = spyOn(manager, "changed")
        compare(data.edit(manager), data.result)
        compare(manager.errorString, "")
        compare(changed.count, 1)
        compare(changed.signalArguments[0][0], data.announced)
        compare(fixture.tree(path), data.tree)
        if (typeof data.result === "string")
            verify(manager.findByAddress(data.result) !== null)
        verify(fixture.exists(path + ".bak"))
    }

    // Refused input leaves the tree and the file as they were and says why.
    function test_refused_data() {
        return [
            { tag: "unknown folder", edit: m => m.addBookmark("N", "https://n.example/", "/9"), result: "" },
            { tag: "folder address naming a bookmark", edit: m => m.addFolder("N", "/0"), result: "" },
            { tag: "malformed address", edit: m => m.rename("/x", "N"), result: false },
            { tag: "address with a plus", edit: m => m.remove("/1+"), result: false },
            // A final newline is not an address's end.
            { tag: "item address with a final newline", edit: m => m.remove("/0\n"), result: false },
            { tag: "root address as a newline", edit: m => m.addFolder("N", "\n"), result: "" },
            { tag: "move to a newline", edit: m => m.move("/0", "\n"), result: "" },
            { tag: "bookmark without URL", edit: m => m.addBookmark("N", ""), result: "" },
            { tag: "empty URL set", edit: m => m.setUrl("/0", ""), result: false },
            { tag: "URL of a folder", edit: m => m.setUrl("/1", "https://n.example/"), result: false },
            { tag: "title of a separator", edit: m => m.rename("/2", "N"), result: false },
            { tag: "folder into itself", edit: m => m.move("/1", "/1"), result: "" },
            { tag: "folder into its subfolder", edit: m => m.move("/1", "/1/1"), result: "" },
            { tag: "move to a bookmark", edit: m => m.move("/2", "/0"), result: "" },
            { tag: "move of an unknown item", edit: m => m.move("/7", ""), result: "" },
            { tag: "the root removed", edit: m => m.remove(""), result: false },
            { tag: "unknown item removed", edit: m => m.remove("/1/5"), result: false },
        ]
    }

    function test_refused(data) {
        const path = fixture.newFile(sample)
        const before = fixture.read(path)
        const manager = makeManager(path)
        const changed = spyOn(manager, "changed")
        compare(data.edit(manager), data.result)
        verify(manager.errorString !== "")
        compare(changed.count, 0)
        compare(fixture.read(path), before)
        verify(!fixture.exists(path + ".bak"))
        // The next edit that works clears the reason.
        verify(manager.rename("/0", "A2"))
        compare(manager.errorString, "")
    }

    function test_findByAddress() {
        const manager = makeManager(fixture.newFile(sample))
        const bookmark = manager.findByAddress("/1/0")
        compare(bookmark.title, "B")
        compare(bookmark.url, "https://b.example/")
        compare(bookmark.address, "/1/0")
        compare(bookmark.isFolder, false)
        compare(bookmark.isSeparator, false)
        compare(bookmark.visitCount, 0)
        const folder = manager.findByAddress("/1/1")
        compare(folder.title, "G")
        compare(folder.isFolder, true)
        compare(folder.iconName, "folder-bookmarks")
        compare(manager.findByAddress("/2").isSeparator, true)
        compare(manager.findByAddress("").isFolder, true)
        compare(manager.findByAddress("/9"), null)
        compare(manager.findByAddress("/0/0"), null)
        compare(manager.findByAddress("0"), null)
        compare(manager.findByAddress("\n"), null)
        compare(manager.findByAddress("/1/0\n"), null)
    }

    // Visits are recorded in the tree at once and written with the next save.
    function test_updateAccessMetadata() {
        const path = fixture.newFile(sample)
        const manager = makeManager(path)
        const before = fixture.read(path)
        verify(manager.updateAccessMetadata("https://b.example/"))
        verify(!manager.updateAccessMetadata("https://b.example"))
        verify(!manager.updateAccessMetadata("https://unknown.example/"))
        compare(manager.findByAddress("/1/0").visitCount, 1)
        compare(manager.findByAddress("/1/0").lastVisit.getTime() > 0, true)
        compare(fixture.read(path), before)
        verify(manager.save())
        compare(fixture.savedVisitCount(path, "/1/0"), 1)
        compare(fixture.savedVisitCount(path, "/0"), 0)
    }

    function test_toolbarAddress() {
        const path = fixture.newFile(fixture.xbel(
            '<folder><title>F</title></folder><folder toolbar="yes"><title>Bar</title></folder>'))
        const manager = makeManager(path)
        compare(manager.toolbarAddress, "/1")
        const spy = spyOn(manager, "toolbarAddressChanged")
        verify(manager.move("/1", "", 0) !== "")
        compare(manager.toolbarAddress, "/0")
        compare(spy.count, 1)
        verify(manager.remove("/0"))
        // No folder is marked: the root is the bar, and looking does not mark it.
        compare(manager.toolbarAddress, "")
        verify(fixture.read(path).indexOf('toolbar="yes"') < 0)
    }

    // Loading another file replaces the tree.
    function test_pathChange() {
        const manager = makeManager(fixture.newFile(sample))
        const other = fixture.newFile(fixture.xbel('<bookmark href="https://o.example/"><title>O</title></bookmark>'))
        const changed = spyOn(manager, "pathChanged")
        manager.path = other
        compare(changed.count, 1)
        compare(manager.findByAddress("/0").title, "O")
        compare(manager.findByAddress("/1"), null)
    }

    // The widgets' icons serve QML as fallbacks, by theme name.
    function test_fallbackIcons() {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile() })
        compare(manager.fallbackIcon("no-such-icon-name"), "")
        compare(manager.fallbackIcon(""), "")
        const names = fixture.fallbackIconNames()
        for (const name of names)
            compare(manager.fallbackIcon(name), "qrc:/velbookmarksquick/icons/" + name + ".svg")
    }

    // Another program wrote the file since it was read, and the watcher has
    // not told yet: the save merges, and the address returned is the one of
    // the added item in the merged tree.
    function test_addressAfterMergingSave_data() {
        return [
            { tag: "item added before the folder", outside: '<bookmark href="https://o.example/"><title>O</title></bookmark>' + sample.slice(sample.indexOf("<bookmark"), sample.lastIndexOf("</xbel>")),
              address: "/2/0" },
            { tag: "folder moved to the end", outside: '<bookmark href="https://a.example/"><title>A</title></bookmark><separator/>'
                  + '<folder><title>F</title><bookmark href="https://b.example/"><title>B</title></bookmark>'
                  + '<folder><title>G</title><bookmark href="https://c.example/"><title>C</title></bookmark></folder></folder>',
              address: "/2/0" },
        ]
    }

    function test_addressAfterMergingSave(data) {
        const path = fixture.newFile(sample)
        const manager = makeManager(path)
        compare(manager.findByAddress("/1").title, "F")
        verify(fixture.rewrite(path, fixture.xbel(data.outside)))
        const address = manager.addBookmark("N", "https://n.example/", "/1", 0)
        compare(address, data.address)
        compare(manager.findByAddress(address).title, "N")
        compare(manager.errorString, "")
        verify(fixture.tree(path).indexOf("N<https://n.example/>") >= 0)
    }

    function test_saveErrorAndNotice() {
        const manager = makeManager(fixture.unwritablePath())
        const errors = spyOn(manager, "error")
        const notices = spyOn(manager, "notice")
        // The edit is made and kept; saving it fails and says so, and no
        // address is given for an item that is not saved.
        compare(manager.addBookmark("N", "https://n.example/"), "")
        compare(errors.count, 1)
        verify(errors.signalArguments[0][0].indexOf(manager.path) >= 0)
        compare(manager.errorString, errors.signalArguments[0][0])
        compare(manager.findByAddress("/0").title, "N")
        fixture.emitNotice(manager, "Kept aside")
        compare(notices.count, 1)
        compare(notices.signalArguments[0][0], "Kept aside")
    }

    // "Copy Link Address": the bookmark as a dragged one; nothing for a folder.
    function test_copyLink() {
        const manager = makeManager(fixture.newFile(sample))
        verify(manager.copyLink("/1/0"))
        compare(fixture.clipboardUrls(), "https://b.example/")
        verify(!manager.copyLink("/1"))
        verify(manager.errorString !== "")
        compare(fixture.clipboardUrls(), "https://b.example/")
        verify(manager.copyLink("/0"))
        compare(fixture.clipboardUrls(), "https://a.example/")
    }

    function test_titleForUrl_data() {
        return [
            { tag: "top level", url: "https://a.example/", title: "A" },
            { tag: "in a subfolder", url: "https://c.example/", title: "C" },
            { tag: "none", url: "https://none.example/", title: "" },
        ]
    }

    function test_titleForUrl(data) {
        const manager = makeManager(fixture.newFile(sample))
        compare(manager.titleForUrl(data.url), data.title)
    }
}
