import QtQuick
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkSearchModel"

    function privateItems(items) {
        return '<info><metadata owner="http://www.velbookmarks.org">' + items + '</metadata></info>'
    }
    readonly property string sample: fixture.xbel(
        '<bookmark href="https://docs.example/"><title>Docs home</title></bookmark>'
        + '<folder><title>Docs folder</title>'
        + '<bookmark href="https://wiki.example/?q=%s"><title>Wiki</title><desc>Team docs</desc>'
        + privateItems('<keyword>w</keyword><tags>reference,team</tags>') + '</bookmark>'
        + '<bookmark href="https://café.example/"><title>Café Docs</title></bookmark>'
        + '</folder>'
        + '<separator/>')

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    // The shape of a completion list: a Repeater whose delegates take the roles.
    Component {
        id: viewComponent
        Item {
            property alias model: searchModel
            property alias repeater: repeater
            BookmarkSearchModel { id: searchModel }
            Repeater {
                id: repeater
                model: searchModel
                delegate: Item {
                    required property string title
                    required property url url
                    required property string address
                    required property string keyword
                    required property var tags
                    required property bool isFolder
                }
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function makeView(path, query) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: path })
        const view = createTemporaryObject(viewComponent, testCase)
        view.model.manager = manager
        view.model.query = query
        return view
    }
    function titlesOf(view) {
        let titles = []
        for (let i = 0; i < view.repeater.count; ++i)
            titles.push(view.repeater.itemAt(i).title)
        return titles.join(", ")
    }

    function test_rows_data() {
        return [
            { tag: "title start before title word before description", query: "docs", rows: "Docs home, Café Docs, Wiki" },
            { tag: "every word", query: "docs team", rows: "Wiki" },
            { tag: "accents and case", query: "CAFE", rows: "Café Docs" },
            { tag: "a tag", query: "reference", rows: "Wiki" },
            { tag: "the keyword", query: "w", rows: "Wiki" },
            { tag: "folders are not found", query: "folder", rows: "" },
            { tag: "no words", query: "  ", rows: "" },
        ]
    }

    function test_rows(data) {
        const view = makeView(fixture.newFile(sample), data.query)
        compare(titlesOf(view), data.rows)
        compare(view.model.count, view.repeater.count)
    }

    function test_roles() {
        const view = makeView(fixture.newFile(sample), "wiki")
        compare(view.repeater.count, 1)
        const row = view.repeater.itemAt(0)
        compare(row.address, "/1/0")
        compare(row.keyword, "w")
        compare(row.tags, ["reference", "team"])
        compare(row.isFolder, false)
        compare(view.model.get(0).description, "Team docs")
        compare(view.model.get(0).tags, ["reference", "team"])
        compare(Object.keys(view.model.get(1)).length, 0)
        view.model.query = "home"
        compare(view.repeater.itemAt(0).url, "https://docs.example/")
        compare(view.repeater.itemAt(0).address, "/0")
    }

    function test_limit() {
        const view = makeView(fixture.newFile(sample), "docs")
        view.model.limit = 1
        compare(titlesOf(view), "Docs home")
        view.model.limit = -1
        compare(view.model.count, 3)
    }

    // Edits through the manager, from elsewhere, and another file all reach the rows.
    function test_follows() {
        const path = fixture.newFile(sample)
        const view = makeView(path, "news")
        const refreshed = createTemporaryObject(spyComponent, testCase, { target: view.model, signalName: "refreshed" })
        compare(view.model.count, 0)
        view.model.manager.addBookmark("News", "https://news.example/", "/1", 0)
        tryCompare(view.model, "count", 1)
        verify(refreshed.count > 0)
        compare(view.repeater.itemAt(0).address, "/1/0")
        fixture.addFromCpp(view.model.manager, "", "More news", "https://more.example/")
        view.model.ensureUpToDate()
        compare(titlesOf(view), "News, More news")
        view.model.manager.path = fixture.newFile(fixture.xbel('<bookmark href="https://x.example/"><title>Other news</title></bookmark>'))
        compare(titlesOf(view), "Other news")
    }

    function test_resolveKeyword_data() {
        return [
            { tag: "keyword and words", text: "w qt quick", url: "https://wiki.example/?q=qt%20quick" },
            { tag: "no keyword", text: "wiki qt", url: "" },
        ]
    }

    function test_resolveKeyword(data) {
        const view = makeView(fixture.newFile(sample), "")
        compare(view.model.resolveKeyword(data.text).toString(), Qt.url(data.url).toString())
    }
}
