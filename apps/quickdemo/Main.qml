import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VelBookmarks

// A small browser-like window: an address line, tabs of placeholder pages,
// the bookmarks menu, the bookmark bar and a drawer with the whole
// collection, renamed in place by a double click.
ApplicationWindow {
    id: window

    required property string bookmarkFile

    width: 800
    height: 560
    title: qsTr("VelBookmarks Quick Demo")

    // Each tab: { title, url }.
    property var pages: [{ title: qsTr("Start"), url: "about:start" }]
    property int currentPage: 0
    // The tab bar drops its current index while its buttons are made again.
    readonly property var page: pages[Math.max(0, Math.min(currentPage, pages.length - 1))]

    // A tab is titled after the page; the bookmark's title stands in for it here.
    function pageTitle(url, title) {
        return title || bookmarks.titleForUrl(url) || url.toString()
    }
    function openUrl(url, title) {
        let list = pages.slice()
        list[currentPage] = { title: pageTitle(url, title), url: url.toString() }
        pages = list
        bookmarks.updateAccessMetadata(url)
    }
    function openInNewTab(url, title) {
        pages = pages.concat([{ title: pageTitle(url, title), url: url.toString() }])
        currentPage = pages.length - 1
        bookmarks.updateAccessMetadata(url)
    }
    // Called by --screenshot: the bookmarks menu open with a folder.
    function showMenusForScreenshot() {
        drawer.close()
        menuBar.itemAt(0).triggered()
        for (let i = 0; i < bookmarksMenu.count; ++i) {
            const folder = bookmarksMenu.menuAt(i)
            if (folder) {
                bookmarksMenu.itemAt(i).triggered()
                break
            }
        }
    }

    BookmarkManager {
        id: bookmarks
        path: window.bookmarkFile
        onError: (message) => {
            // Each failed save reports again: telling the user once is enough.
            if (!errorDialog.shown) {
                errorDialog.shown = true
                errorDialog.text = message
                errorDialog.open()
            }
        }
        onNotice: (message) => status.text = message
    }

    BookmarkOwner {
        id: owner
        currentTitle: window.page.title
        currentUrl: window.page.url
        tabs: window.pages
        hasTabs: window.pages.length > 1
        onActivated: (url, modifiers) => {
            if (modifiers & Qt.ControlModifier)
                window.openInNewTab(url)
            else
                window.openUrl(url)
        }
        onFolderActivated: (urls) => urls.forEach(url => window.openInNewTab(url))
    }

    menuBar: MenuBar {
        id: menuBar
        BookmarkMenu {
            id: bookmarksMenu
            title: qsTr("&Bookmarks")
            manager: bookmarks
            owner: owner
        }
    }

    header: ColumnLayout {
        spacing: 0
        ToolBar {
            Layout.fillWidth: true
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    text: qsTr("Collection")
                    icon.name: "bookmarks-organize"
                    onClicked: drawer.open()
                }
                TextField {
                    id: address
                    Layout.fillWidth: true
                    text: window.page.url
                    selectByMouse: true
                    onAccepted: window.openUrl(text)
                }
            }
        }
        BookmarkBar {
            Layout.fillWidth: true
            manager: bookmarks
            owner: owner
        }
        TabBar {
            id: tabBar
            Layout.fillWidth: true
            currentIndex: window.currentPage
            onCurrentIndexChanged: if (currentIndex >= 0) window.currentPage = currentIndex
            Repeater {
                model: window.pages
                TabButton {
                    required property var modelData
                    text: modelData.title
                    width: Math.max(120, implicitWidth)
                }
            }
        }
    }

    // The demo never goes online: a page names its address.
    Pane {
        anchors.fill: parent
        Column {
            anchors.centerIn: parent
            width: parent.width * 0.8
            spacing: 12
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("This demo does not fetch pages from the network. The page at this address would be shown here:")
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                elide: Text.ElideMiddle
                text: window.page.url
            }
        }
    }

    footer: Label {
        id: status
        padding: 4
        elide: Text.ElideRight
        text: bookmarks.path
    }

    Drawer {
        id: drawer
        width: Math.min(window.width * 0.5, 420)
        height: window.height
        onOpened: tree.forceActiveFocus()

        TreeView {
            id: tree
            objectName: "collectionTree"
            anchors.fill: parent
            clip: true
            focus: true
            model: BookmarkTreeModel {
                id: treeModel
                manager: bookmarks
            }
            selectionModel: ItemSelectionModel {
                model: treeModel
            }
            // A folder opens or closes, a bookmark opens in the tab.
            function activateRow(row) {
                const delegate = itemAtCell(Qt.point(0, row))
                if (!delegate)
                    return
                selectionModel.setCurrentIndex(modelIndex(0, row), ItemSelectionModel.ClearAndSelect)
                const entry = delegate.model
                if (entry.isFolder)
                    toggleExpanded(row)
                else if (!entry.isSeparator)
                    window.openUrl(entry.url, entry.title)
            }

            Keys.onPressed: (event) => {
                const row = currentRow
                if (row < 0)
                    return
                if (event.key === Qt.Key_Right && !isExpanded(row)) {
                    expand(row)
                    event.accepted = true
                } else if (event.key === Qt.Key_Left && isExpanded(row)) {
                    collapse(row)
                    event.accepted = true
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    activateRow(row)
                    event.accepted = true
                } else if (event.key === Qt.Key_F2) {
                    const delegate = itemAtCell(Qt.point(0, row))
                    if (delegate)
                        delegate.startEditing()
                    event.accepted = true
                }
            }

            delegate: TreeViewDelegate {
                id: row
                property bool editing: false
                implicitWidth: tree.width
                contentItem.opacity: editing ? 0 : 1
                highlighted: tree.currentRow === row.row

                function startEditing() {
                    if (!row.model.isSeparator)
                        row.editing = true
                }
                function stopEditing() {
                    row.editing = false
                    // The keys go back to the tree, never to a hidden field.
                    tree.forceActiveFocus()
                }

                onClicked: tree.activateRow(row.row)
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onDoubleTapped: row.startEditing()
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: {
                        tree.selectionModel.setCurrentIndex(tree.modelIndex(0, row.row), ItemSelectionModel.ClearAndSelect)
                        if (!row.model.isSeparator)
                            collectionContext.openFor(row.model.address)
                    }
                }
                TextField {
                    id: renameField
                    objectName: "renameField"
                    visible: row.editing
                    enabled: row.editing
                    anchors.fill: parent
                    anchors.leftMargin: row.contentItem.x - leftPadding
                    onVisibleChanged: {
                        if (!visible)
                            return
                        text = row.model.title
                        selectAll()
                        forceActiveFocus()
                    }
                    onAccepted: {
                        // Space at either end is never part of a title one types.
                        const title = text.trim()
                        if (title !== row.model.title)
                            row.model.title = title
                        // After the key's delivery: the tree must not take the same Return.
                        Qt.callLater(row.stopEditing)
                    }
                    onActiveFocusChanged: if (!activeFocus && row.editing) row.editing = false
                    Keys.onEscapePressed: row.stopEditing()
                }
            }
        }
    }

    // The right-click menu on an item of the collection.
    Component {
        id: collectionContextComponent
        BookmarkContextMenu {
            manager: bookmarks
            owner: owner
        }
    }
    QtObject {
        id: collectionContext
        function openFor(address) {
            const menu = collectionContextComponent.createObject(Overlay.overlay, { address: address })
            menu.popup()
        }
    }

    Dialog {
        id: errorDialog
        property bool shown: false
        property alias text: errorText.text
        anchors.centerIn: parent
        modal: true
        standardButtons: Dialog.Ok
        Label {
            id: errorText
            width: 400
            wrapMode: Text.WordWrap
        }
    }
}
