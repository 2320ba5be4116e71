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
    readonly property var page: pages[currentPage]

    function openUrl(url, title) {
        let list = pages.slice()
        list[currentPage] = { title: title || url.toString(), url: url.toString() }
        pages = list
        bookmarks.updateAccessMetadata(url)
    }
    function openInNewTab(url, title) {
        pages = pages.concat([{ title: title || url.toString(), url: url.toString() }])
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
            onCurrentIndexChanged: window.currentPage = currentIndex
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

        TreeView {
            id: tree
            anchors.fill: parent
            clip: true
            model: BookmarkTreeModel {
                id: treeModel
                manager: bookmarks
            }
            delegate: TreeViewDelegate {
                id: row
                property bool editing: false
                implicitWidth: tree.width
                contentItem.opacity: editing ? 0 : 1
                onClicked: {
                    if (!model.isFolder && !model.isSeparator)
                        window.openUrl(model.url, model.title)
                }
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onDoubleTapped: row.editing = !row.model.isSeparator
                }
                TextField {
                    visible: row.editing
                    anchors.fill: parent
                    anchors.leftMargin: row.contentItem.x - leftPadding
                    text: row.model.title
                    onVisibleChanged: if (visible) { selectAll(); forceActiveFocus() }
                    onAccepted: {
                        row.model.title = text
                        row.editing = false
                    }
                    onActiveFocusChanged: if (!activeFocus) row.editing = false
                    Keys.onEscapePressed: row.editing = false
                }
            }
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
