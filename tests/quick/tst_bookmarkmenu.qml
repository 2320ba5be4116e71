import QtQuick
import QtQuick.Controls
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkMenu"
    width: 600
    height: 500
    visible: true
    when: windowShown

    readonly property string sample: fixture.xbel(
        '<bookmark href="https://a.example/"><title>A &amp; B</title></bookmark>'
        + '<folder><title>F</title>'
        + '<bookmark href="https://b.example/"><title>B</title></bookmark>'
        + '<separator/>'
        + '<bookmark href="https://c.example/"><title>C</title></bookmark>'
        + '<folder><title>Empty</title></folder>'
        + '</folder>'
        + '<separator/>'
        + '<bookmark href="https://d.example/"><title>D</title></bookmark>')

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    Component {
        id: ownerComponent
        BookmarkOwner {
            currentTitle: "Page"
            currentUrl: "https://page.example/"
            tabs: [{ title: "T1", url: "https://t1.example/" }, { title: "T2", url: "https://t2.example/" }]
        }
    }
    Component {
        id: menuComponent
        BookmarkMenu {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function makeMenu(path, owner, address) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: path })
        const menu = createTemporaryObject(menuComponent, testCase, {
            manager: manager, owner: owner, folderAddress: address, topLevel: address === ""
        })
        menu.ensureUpToDate()
        // Entries must outlive a collection of the engine's garbage.
        gc()
        return menu
    }
    // The entries as a user reads them: "-" a separator, "name>" a submenu.
    function entries(menu) {
        let texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            const submenu = menu.menuAt(i)
            if (submenu)
                texts.push(submenu.title + ">")
            else if (item.text === undefined)
                texts.push("-")
            else
                texts.push(item.text)
        }
        return texts.join(", ")
    }
    function findEntry(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === text)
                return menu.itemAt(i)
        }
        return null
    }
    function cleanup() {
        fixture.setEditorOnPath(false)
    }

    function test_entries_data() {
        const all = {}
        const noAdd = { offerAddBookmark: false }
        const noEdit = { offerEditBookmark: false }
        const noTabs = { tabs: [] }
        return [
            { tag: "root with an owner", owner: all, editor: true, address: "",
              entries: "&Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…, &Edit Bookmarks…, -, A && B, F>, -, D" },
            { tag: "folder with an owner", owner: all, editor: true, address: "/1",
              entries: "B, -, C, Empty>, -, Open Folder in Tabs, &Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…" },
            { tag: "empty folder", owner: all, editor: true, address: "/1/3",
              entries: "Open Folder in Tabs, &Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…" },
            { tag: "root without an owner", owner: null, editor: true, address: "",
              entries: "&Edit Bookmarks…, -, A && B, F>, -, D" },
            { tag: "folder without an owner", owner: null, editor: true, address: "/1", entries: "B, -, C, Empty>, -" },
            { tag: "without the editor", owner: all, editor: false, address: "",
              entries: "&Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…, -, A && B, F>, -, D" },
            { tag: "owner without adding", owner: noAdd, editor: true, address: "/1",
              entries: "B, -, C, Empty>, -, Open Folder in Tabs" },
            { tag: "owner without editing", owner: noEdit, editor: true, address: "",
              entries: "&Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…, -, A && B, F>, -, D" },
            { tag: "owner without tabs", owner: noTabs, editor: true, address: "/1",
              entries: "B, -, C, Empty>, -, &Add Bookmark, New Bookmark Folder…" },
            { tag: "folder that is gone", owner: all, editor: true, address: "/7",
              entries: "Open Folder in Tabs, &Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…" },
        ]
    }

    function test_entries(data) {
        verify(fixture.setEditorOnPath(data.editor))
        const owner = data.owner ? createTemporaryObject(ownerComponent, testCase, data.owner) : null
        const menu = makeMenu(fixture.newFile(sample), owner, data.address)
        compare(entries(menu), data.entries)
        // The command names a host looks for are on the top-level menu's commands only.
        const add = findEntry(menu, "&Add Bookmark")
        if (add)
            compare(add.objectName, data.address === "" ? "add_bookmark" : "")
    }

    // An entry with a site icon shows it, not the theme's icon of its kind.
    function test_siteIcon() {
        const path = fixture.newFile(sample)
        const menu = makeMenu(path, null, "")
        verify(fixture.setIconData(menu.manager, "https://d.example/", "green"))
        menu.ensureUpToDate()
        const d = findEntry(menu, "D")
        verify(d)
        compare(d.icon.name, "")
        verify(/\/[0-9a-f]{64}\.png$/.test(d.icon.source.toString()), d.icon.source.toString())
        const a = findEntry(menu, "A && B")
        verify(a)
        verify(a.icon.name !== "")
        verify(!/[0-9a-f]{64}/.test(a.icon.source.toString()))
    }

    // Folders are filled when they open, and each menu rebuilds only after
    // a change of its own folder.
    function test_lazyAndDirty() {
        const path = fixture.newFile(sample)
        const owner = createTemporaryObject(ownerComponent, testCase)
        const menu = makeMenu(path, owner, "")
        const folder = menu.menuAt(5)
        compare(folder.title, "F")
        compare(folder.count, 0)
        verify(folder.dirty)
        folder.ensureUpToDate()
        compare(entries(folder).split(", ")[0], "B")
        verify(!menu.dirty)

        menu.manager.addBookmark("N", "https://n.example/", "/1", 0)
        tryCompare(folder, "dirty", true)
        compare(menu.dirty, false)
        folder.ensureUpToDate()
        compare(entries(folder).split(", ").slice(0, 2).join(", "), "N, B")

        menu.manager.addBookmark("M", "https://m.example/")
        tryCompare(menu, "dirty", true)
        menu.ensureUpToDate()
        compare(entries(menu), "&Add Bookmark, Bookmark Tabs as Folder…, New Bookmark Folder…, -, A && B, F>, -, D, M")
    }

    function test_opensBuilt() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(sample) })
        const menu = createTemporaryObject(menuComponent, testCase, { manager: manager, owner: owner })
        verify(menu.dirty)
        menu.open()
        tryCompare(menu, "opened", true)
        verify(!menu.dirty)
        verify(findEntry(menu, "D") !== null)
        menu.close()
    }

    function test_activate() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        const activated = spyOn(owner, "activated")
        const menu = makeMenu(fixture.newFile(sample), owner, "")
        findEntry(menu, "D").triggered()
        compare(activated.count, 1)
        compare(activated.signalArguments[0][0], "https://d.example/")
        compare(activated.signalArguments[0][1], Qt.NoModifier)
    }

    function test_addBookmark_data() {
        return [
            { tag: "root", address: "", title: "Page", url: "https://page.example/",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[]], |, D<https://d.example/>, Page<https://page.example/>" },
            { tag: "folder", address: "/1/3", title: "Page", url: "https://page.example/",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[Page<https://page.example/>]], |, D<https://d.example/>" },
            { tag: "no title", address: "", title: "", url: "https://page.example/",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[]], |, D<https://d.example/>, <https://page.example/>" },
        ]
    }

    function test_addBookmark(data) {
        const path = fixture.newFile(sample)
        const owner = createTemporaryObject(ownerComponent, testCase, { currentTitle: data.title, currentUrl: data.url })
        const menu = makeMenu(path, owner, data.address)
        findEntry(menu, "&Add Bookmark").triggered()
        compare(fixture.tree(path), data.tree)
    }

    // Only the top-level menu's command has the shortcut.
    function test_addBookmarkShortcut_data() {
        return [
            { tag: "top-level menu", address: "", added: true },
            { tag: "folder menu", address: "/1", added: false },
        ]
    }

    function test_addBookmarkShortcut(data) {
        const path = fixture.newFile(sample)
        const before = fixture.tree(path)
        const owner = createTemporaryObject(ownerComponent, testCase)
        makeMenu(path, owner, data.address)
        keyClick(Qt.Key_B, Qt.ControlModifier)
        compare(fixture.tree(path), data.added ? before + ", Page<https://page.example/>" : before)
    }

    function test_addNothing() {
        const path = fixture.newFile(sample)
        const before = fixture.read(path)
        const owner = createTemporaryObject(ownerComponent, testCase, { currentTitle: "", currentUrl: "" })
        const menu = makeMenu(path, owner, "")
        findEntry(menu, "&Add Bookmark").triggered()
        compare(fixture.read(path), before)
    }

    // The folder commands ask for a name; cancelling changes nothing.
    function test_namedCommands_data() {
        return [
            { tag: "new folder", command: "New Bookmark Folder…", accept: true,
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[], Named[]], |, D<https://d.example/>" },
            { tag: "tabs as folder", command: "Bookmark Tabs as Folder…", accept: true,
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[], Named[T1<https://t1.example/>, T2<https://t2.example/>]], |, D<https://d.example/>" },
            { tag: "cancelled", command: "New Bookmark Folder…", accept: false, tree: "" },
        ]
    }

    function test_namedCommands(data) {
        const path = fixture.newFile(sample)
        const before = fixture.tree(path)
        const owner = createTemporaryObject(ownerComponent, testCase)
        const menu = makeMenu(path, owner, "/1")
        findEntry(menu, data.command).triggered()
        const dialog = menu.nameDialog
        verify(dialog !== null)
        tryCompare(dialog, "opened", true)
        dialog.name = "Named"
        if (data.accept)
            dialog.accept()
        else
            dialog.reject()
        tryCompare(menu, "nameDialog", null)
        compare(fixture.tree(path), data.accept ? data.tree : before)
    }

    function test_openFolderInTabs() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        const opened = spyOn(owner, "folderActivated")
        const menu = makeMenu(fixture.newFile(sample), owner, "/1")
        findEntry(menu, "Open Folder in Tabs").triggered()
        compare(opened.count, 1)
        compare(opened.signalArguments[0][0].map(u => u.toString()), ["https://b.example/", "https://c.example/"])
    }

    function test_editBookmarks() {
        verify(fixture.setEditorOnPath(true))
        const path = fixture.newFile(sample)
        const menu = makeMenu(path, null, "")
        const edit = findEntry(menu, "&Edit Bookmarks…")
        compare(edit.objectName, "edit_bookmarks")
        edit.triggered()
        tryVerify(() => fixture.editorArguments().indexOf(path) >= 0, 5000)
    }

    function entryIndex(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            const submenu = menu.menuAt(i)
            if ((submenu ? submenu.title : menu.itemAt(i).text) === text)
                return i
        }
        return -1
    }
    // The visible entries of a context menu, by object name.
    function contextEntries(context) {
        let names = []
        for (let i = 0; i < context.count; ++i) {
            const item = context.itemAt(i)
            if (item.visible)
                names.push(item.objectName === "" ? "-" : item.objectName)
        }
        return names.join(", ")
    }

    // A right click on an entry of the open menu opens the item's context
    // menu over the menu, with the folder's submenu closed; its commands act
    // on that item and close the whole chain.
    function test_contextMenu_data() {
        return [
            { tag: "bookmark", menuAddress: "", entry: "D", owner: true,
              entries: "addBookmarkHere, copyLink, properties, -, remove",
              command: "addBookmarkHere",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[]], |, Page<https://page.example/>, D<https://d.example/>" },
            { tag: "folder", menuAddress: "", entry: "F", owner: true,
              entries: "openFolderInTabs, addBookmarkHere, openInEditor, properties, -, remove",
              command: "addBookmarkHere",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>, Empty[], Page<https://page.example/>], |, D<https://d.example/>" },
            { tag: "bookmark without owner", menuAddress: "/1", entry: "C", owner: false,
              entries: "copyLink, properties, -, remove", command: "remove",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, Empty[]], |, D<https://d.example/>" },
            { tag: "folder in a folder", menuAddress: "/1", entry: "Empty", owner: false,
              entries: "openInEditor, properties, -, remove", command: "remove",
              tree: "A & B<https://a.example/>, F[B<https://b.example/>, |, C<https://c.example/>], |, D<https://d.example/>" },
        ]
    }

    function test_contextMenu(data) {
        const path = fixture.newFile(sample)
        const owner = data.owner ? createTemporaryObject(ownerComponent, testCase) : null
        const menu = makeMenu(path, owner, data.menuAddress)
        menu.popup(testCase, 0, 0)
        tryCompare(menu, "opened", true)
        const index = entryIndex(menu, data.entry)
        verify(index >= 0)
        const entry = menu.itemAt(index)
        // Clicked where the entry is drawn once the menu is laid out.
        waitForRendering(menu.contentItem)
        mouseClick(entry, 10, entry.height / 2, Qt.RightButton)
        tryVerify(() => menu.contextMenu !== null && menu.contextMenu.opened)
        const context = menu.contextMenu
        compare(contextEntries(context), data.entries)
        verify(context.z > menu.z)
        if (menu.menuAt(index))
            verify(!menu.menuAt(index).visible)
        let target = null
        for (let i = 0; i < context.count; ++i) {
            if (context.itemAt(i).objectName === data.command)
                target = context.itemAt(i)
        }
        waitForRendering(context.contentItem)
        mouseClick(target)
        if (data.command === "remove") {
            const confirm = context.dialog
            verify(confirm !== null)
            tryCompare(confirm, "opened", true)
            confirm.accept()
        }
        tryCompare(menu, "visible", false)
        compare(fixture.tree(path), data.tree)
    }

    function test_contextMenuProperties() {
        const path = fixture.newFile(sample)
        const menu = makeMenu(path, null, "")
        const context = menu.openContextMenu("/3")
        tryCompare(context, "opened", true)
        for (let i = 0; i < context.count; ++i) {
            if (context.itemAt(i).objectName === "properties")
                context.itemAt(i).triggered()
        }
        const dialog = context.dialog
        verify(dialog !== null)
        tryCompare(dialog, "opened", true)
        const name = findChild(dialog.contentItem, "nameField")
        compare(name.text, "D")
        name.text = "D2"
        findChild(dialog.contentItem, "urlField").text = "https://d2.example/"
        findChild(dialog.contentItem, "commentField").text = "About D"
        dialog.accept()
        compare(fixture.tree(path).split(", ").pop(), "D2<https://d2.example/>{About D}")
    }

    // The root's add command shows the key that runs it; a folder's add command has none.
    function test_shortcutHint_data() {
        return [
            { tag: "root", address: "", hint: "Ctrl+B" },
            { tag: "folder", address: "/1", hint: "" },
        ]
    }

    function test_shortcutHint(data) {
        const owner = createTemporaryObject(ownerComponent, testCase)
        const menu = makeMenu(fixture.newFile(sample), owner, data.address)
        const add = findEntry(menu, "&Add Bookmark")
        const hint = findChild(add, "shortcutHint")
        compare(hint.text, data.hint)
    }

    // A long folder lists a bounded number of items and the rest in "More
    // Bookmarks", page by page, each item once and in order.
    function test_longFolder_data() {
        return [
            { tag: "top level", address: "", bound: 4, items: 10 },
            { tag: "folder", address: "/0", bound: 3, items: 7 },
            { tag: "exactly the bound", address: "/0", bound: 5, items: 5 },
            { tag: "unbounded", address: "/0", bound: 0, items: 12 },
        ]
    }

    function test_longFolder(data) {
        let items = ""
        for (let i = 0; i < data.items; ++i)
            items += '<bookmark href="https://n' + i + '.example/"><title>N' + i + '</title></bookmark>'
        const xbel = data.address === "" ? fixture.xbel(items) : fixture.xbel("<folder><title>L</title>" + items + "</folder>")
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(xbel) })
        const menu = createTemporaryObject(menuComponent, testCase, {
            manager: manager, owner: null, folderAddress: data.address, topLevel: data.address === "",
            maximumEntries: data.bound
        })
        let titles = []
        let pages = 0
        for (let page = menu; page !== null; ++pages) {
            page.ensureUpToDate()
            let next = null
            for (let i = 0; i < page.count; ++i) {
                const submenu = page.menuAt(i)
                const item = page.itemAt(i)
                if (submenu && submenu.objectName === "moreBookmarks")
                    next = submenu
                else if (item.text && item.text.startsWith("N"))
                    titles.push(item.text)
            }
            if (data.bound > 0)
                verify(titles.length <= (pages + 1) * data.bound)
            page = next
        }
        let expected = []
        for (let i = 0; i < data.items; ++i)
            expected.push("N" + i)
        compare(titles.join(","), expected.join(","))
        compare(pages, data.bound > 0 ? Math.max(1, Math.ceil(data.items / data.bound)) : 1)
    }
}
