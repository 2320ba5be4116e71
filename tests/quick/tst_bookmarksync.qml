import QtQuick
import QtTest
import VelBookmarks

TestCase {
    id: testCase
    name: "BookmarkSync"

    property string serverProblem: ""

    Component {
        id: managerComponent
        BookmarkManager {}
    }
    Component {
        id: syncComponent
        BookmarkSync { autoSyncDelay: 0; timeout: 10000 }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        serverProblem = davServer.start()
    }
    function cleanupTestCase() {
        davServer.stop()
    }
    function init() {
        if (serverProblem !== "")
            skip("no WebDAV server: " + serverProblem)
    }

    function bookmark(title, url) {
        return '<bookmark href="' + url + '"><title>' + title + '</title></bookmark>'
    }
    function makeManager(items) {
        const manager = createTemporaryObject(managerComponent, testCase, { path: fixture.newFile(fixture.xbel(items)) })
        verify(manager)
        return manager
    }
    // An account of the test server's user for @p manager.
    function makeAccount(manager, remote, extra) {
        const properties = { manager: manager, url: davServer.url(remote), userName: davServer.user,
                             dataDirectory: davServer.newStateFolder() }
        for (const key in extra)
            properties[key] = extra[key]
        const account = createTemporaryObject(syncComponent, testCase, properties)
        verify(account)
        account.setPassword(davServer.password)
        return account
    }
    // Runs one sync to its end and returns whether it completed.
    function syncNow(account) {
        const spy = createTemporaryObject(spyComponent, testCase, { target: account, signalName: "finished" })
        account.sync()
        tryCompare(spy, "count", 1, 20000)
        return spy.signalArguments[0][0]
    }

    // Two hosts share one remote file: what one adds reaches the other,
    // through an explicit sync and through the sync after a local change.
    function test_twoHosts() {
        const first = makeManager(bookmark("A", "https://a.example/"))
        const second = makeManager("")
        const one = makeAccount(first, "shared.xbel")
        const two = makeAccount(second, "shared.xbel", { autoSyncDelay: 50 })

        verify(syncNow(one), one.errorString)
        compare(one.state, BookmarkSync.Idle)
        compare(one.errorString, "")
        verify(davServer.read("shared.xbel").indexOf("https://a.example/") >= 0)

        verify(syncNow(two), two.errorString)
        compare(fixture.tree(second.path), "A<https://a.example/>")
        compare(two.itemsReceived, 1)

        // A local edit syncs by itself after the delay.
        const done = createTemporaryObject(spyComponent, testCase, { target: two, signalName: "finished" })
        second.addBookmark("B", "https://b.example/")
        tryCompare(done, "count", 1, 20000)
        verify(done.signalArguments[0][0], two.errorString)
        verify(davServer.read("shared.xbel").indexOf("https://b.example/") >= 0)

        verify(syncNow(one), one.errorString)
        compare(fixture.tree(first.path), "A<https://a.example/>, B<https://b.example/>")
        compare(one.itemsReceived, 1)
    }

    // A sync that cannot be done says why, in the state the host shows,
    // and leaves the local file as it was.
    function test_refused_data() {
        return [
            { tag: "wrong password", remote: () => davServer.url("refused.xbel"), password: "wrong",
              state: BookmarkSync.Error },
            { tag: "plain HTTP to another host", remote: () => "http://bookmarks.example/b.xbel",
              state: BookmarkSync.Error },
            { tag: "nothing listening", remote: () => "http://127.0.0.1:1/b.xbel",
              state: BookmarkSync.Offline },
            { tag: "not a web address", remote: () => "ftp://127.0.0.1/b.xbel",
              state: BookmarkSync.Error },
        ]
    }
    function test_refused(data) {
        const manager = makeManager(bookmark("A", "https://a.example/"))
        const before = fixture.read(manager.path)
        const account = makeAccount(manager, "unused.xbel")
        account.url = data.remote()
        if (data.password !== undefined)
            account.setPassword(data.password)
        const states = createTemporaryObject(spyComponent, testCase, { target: account, signalName: "stateChanged" })

        verify(!syncNow(account))
        compare(account.state, data.state)
        verify(account.errorString.length > 0)
        verify(states.count > 0)
        compare(fixture.read(manager.path), before)
        compare(davServer.read("refused.xbel"), "")
    }

    // Without a manager there is nothing to sync; the failure is reported.
    function test_noManager() {
        const account = createTemporaryObject(syncComponent, testCase, { url: davServer.url("none.xbel") })
        verify(!syncNow(account))
        compare(account.state, BookmarkSync.Error)
        verify(account.errorString.length > 0)
        compare(davServer.read("none.xbel"), "")
    }

    // A new path is a new file behind the same BookmarkManager: the account
    // syncs that file, and the one before is left alone.
    function test_followsManagerPath() {
        const manager = makeManager(bookmark("A", "https://a.example/"))
        const oldPath = manager.path
        const account = makeAccount(manager, "moving.xbel")
        verify(syncNow(account), account.errorString)
        const oldContent = fixture.read(oldPath)

        manager.path = fixture.newFile(fixture.xbel(bookmark("C", "https://c.example/")))
        verify(syncNow(account), account.errorString)
        compare(fixture.read(oldPath), oldContent)
        const remote = davServer.read("moving.xbel")
        verify(remote.indexOf("https://c.example/") >= 0, remote)
        // The new file joined the remote one, which kept A: nothing is lost.
        verify(remote.indexOf("https://a.example/") >= 0, remote)
        verify(fixture.tree(manager.path).indexOf("A<https://a.example/>") >= 0, fixture.tree(manager.path))

        // And a later manager replaced by another one.
        const other = makeManager(bookmark("D", "https://d.example/"))
        account.manager = other
        verify(syncNow(account), account.errorString)
        verify(davServer.read("moving.xbel").indexOf("https://d.example/") >= 0)
        verify(fixture.tree(other.path).indexOf("C<https://c.example/>") >= 0, fixture.tree(other.path))
    }

    // One folder mapped to the remote file: only its items go out, and it
    // stays mapped when it moves.
    function test_folderAddress() {
        const manager = makeManager(bookmark("Out", "https://out.example/")
                                    + '<folder><title>F</title>' + bookmark("In", "https://in.example/") + '</folder>')
        const account = makeAccount(manager, "folder.xbel", { folderAddress: "/1" })
        verify(syncNow(account), account.errorString)
        compare(account.folderAddress, "/1")
        const remote = davServer.read("folder.xbel")
        verify(remote.indexOf("https://in.example/") >= 0, remote)
        verify(remote.indexOf("https://out.example/") < 0, remote)

        compare(manager.move("/1", "", 0), "/0")
        compare(account.folderAddress, "/0")
        manager.addBookmark("New", "https://new.example/", "/0")
        verify(syncNow(account), account.errorString)
        verify(davServer.read("folder.xbel").indexOf("https://new.example/") >= 0)
        // An address that names no folder leaves the mapping.
        account.folderAddress = "/7"
        compare(account.folderAddress, "/0")
    }
}
