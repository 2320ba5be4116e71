import QtQuick
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkTreeModel"
    width: 400
    height: 400
    when: windowShown

    readonly property string sample: fixture.xbel(
        '<bookmark href="https://a.example/"><title>A</title></bookmark>'
        + '<folder><title>F</title>'
        + '<bookmark href="https://b.example/"><title>B</title><desc>About B</desc></bookmark>'
        + '<separator/>'
        + '</folder>'
        + '<bookmark href="https://c.example/"><title>C</title></bookmark>')

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    Component {
        id: viewComponent
        TreeView {
            width: 400
            height: 400
            delegate: Item {
                implicitWidth: 300
                implicitHeight: 20
                required property var model
                required property string title
                required property url url
                required property string address
                required property bool isFolder
                required property bool isSeparator
                required property string description
                required property int visitCount
            }
        }
    }
    Component {
        id: modelComponent
        BookmarkTreeModel {}
    }

    function setUp(path) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: path })
        const model = createTemporaryObject(modelComponent, testCase, { manager: manager })
        const view = createTemporaryObject(viewComponent, testCase, { model: model })
        waitForRendering(view)
        return { manager: manager, model: model, view: view }
    }
    function cell(view, row) {
        return view.itemAtCell(Qt.point(0, row))
    }
    // The shown rows, indented by depth.
    function shown(view) {
        view.forceLayout()
        let rows = []
        for (let row = 0; row < view.rows; ++row) {
            const item = cell(view, row)
            const text = item.isSeparator ? "|" : item.title + (item.isFolder ? "/" : "")
            rows.push(" ".repeat(view.depth(row)) + text)
        }
        return rows.join(",")
    }

    function test_rowsAndRoles() {
        const t = setUp(fixture.newFile(sample))
        compare(t.view.columns, 1)
        compare(shown(t.view), "A,F/,C")
        t.view.expand(1)
        compare(shown(t.view), "A,F/, B, |,C")
        const b = cell(t.view, 2)
        compare(b.url, "https://b.example/")
        compare(b.address, "/1/0")
        compare(b.description, "About B")
        compare(b.visitCount, 0)
        compare(cell(t.view, 1).address, "/1")
        compare(cell(t.view, 1).url, "")
        compare(t.model.indexForAddress("/1/1").row, 1)
        verify(!t.model.indexForAddress("/1/9").valid)
        verify(!t.model.indexForAddress("/x").valid)
        verify(!t.model.indexForAddress("/1/1\n").valid)
    }

    // Writing a role from a delegate edits the item and saves it.
    function test_editInPlace_data() {
        return [
            { tag: "title", row: 0, role: "title", value: "A2",
              tree: "A2<https://a.example/>, F[B<https://b.example/>{About B}, |], C<https://c.example/>" },
            { tag: "url", row: 2, role: "url", value: "https://z.example/",
              tree: "A<https://a.example/>, F[B<https://b.example/>{About B}, |], C<https://z.example/>" },
            { tag: "description", row: 0, role: "description", value: "Note",
              tree: "A<https://a.example/>{Note}, F[B<https://b.example/>{About B}, |], C<https://c.example/>" },
            { tag: "folder title", row: 1, role: "title", value: "G",
              tree: "A<https://a.example/>, G[B<https://b.example/>{About B}, |], C<https://c.example/>" },
        ]
    }

    function test_editInPlace(data) {
        const path = fixture.newFile(sample)
        const t = setUp(path)
        cell(t.view, data.row).model[data.role] = data.value
        compare(fixture.tree(path), data.tree)
        tryCompare(cell(t.view, data.row), data.role, data.value)
    }

    // Refused edits change nothing: a folder has no URL, a bookmark needs one.
    function test_refusedEdits() {
        const path = fixture.newFile(sample)
        const before = fixture.read(path)
        const t = setUp(path)
        cell(t.view, 1).model.url = "https://z.example/"
        cell(t.view, 0).model.url = ""
        compare(fixture.read(path), before)
        compare(cell(t.view, 0).url, "https://a.example/")
    }

    // Changes from the QML manager, from C++ and from another manager on the
    // file; a change inside an open folder keeps it open, also when it comes
    // through a re-read of the file, which changes the tree in place.
    function test_follows_data() {
        return [
            { tag: "QML manager", edit: (m, o) => m.addBookmark("N", "https://n.example/", "/1", 0),
              rows: "A,F/, N, B, |,C", later: false },
            { tag: "C++ manager", edit: (m, o) => fixture.addFromCpp(m, "/1", "N", "https://n.example/"),
              rows: "A,F/, B, |, N,C", later: false },
            { tag: "removal in QML", edit: (m, o) => m.remove("/0"), rows: "F/, B, |,C", later: false },
            { tag: "another manager", edit: (m, o) => o.addBookmark("N", "https://n.example/", "/1", 0),
              rows: "A,F/, N, B, |,C", later: true },
        ]
    }

    function test_follows(data) {
        const path = fixture.newFile(sample)
        const t = setUp(path)
        const other = createTemporaryObject(managerComponent, testCase, { path: path })
        t.view.expand(1)
        data.edit(t.manager, other)
        if (data.later)
            tryVerify(() => shown(t.view) === data.rows, 5000)
        else
            compare(shown(t.view), data.rows)
    }

    function test_managerPathChange() {
        const t = setUp(fixture.newFile(sample))
        t.manager.path = fixture.newFile(fixture.xbel('<bookmark href="https://o.example/"><title>O</title></bookmark>'))
        compare(shown(t.view), "O")
    }
}
