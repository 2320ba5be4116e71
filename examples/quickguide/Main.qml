//! [imports]
import QtQuick
import QtQuick.Controls
import VelBookmarks
//! [imports]

ApplicationWindow {
    id: window
    width: 800
    height: 560
    visible: true

    property string pageTitle: "Start"
    property url pageUrl: "about:start"

    //! [manager]
    // One manager per bookmark file; by default "bookmarks.xml" in the
    // application's data folder, as for a widgets host.
    BookmarkManager {
        id: bookmarks
        // Each failed save reports again: telling the user once is enough.
        onError: (message) => console.warn(message)
    }
    //! [manager]

    //! [owner]
    // Answers for the window: the page "Add Bookmark" stores, and how a
    // chosen bookmark is opened.
    BookmarkOwner {
        id: owner
        currentTitle: window.pageTitle
        currentUrl: window.pageUrl
        onActivated: (url, modifiers) => {
            if (modifiers & Qt.ControlModifier)
                Qt.openUrlExternally(url)
            else
                window.pageUrl = url
        }
    }
    //! [owner]

    //! [menu]
    menuBar: MenuBar {
        // Built when it opens, rebuilt after a change of its folder.
        BookmarkMenu {
            title: qsTr("&Bookmarks")
            manager: bookmarks
            owner: owner
        }
    }
    //! [menu]

    //! [bar]
    header: BookmarkBar {
        manager: bookmarks
        owner: owner
    }
    //! [bar]

    //! [tree]
    // The whole collection; rows follow the manager's changes, and writing a
    // role edits the item and saves it.
    TreeView {
        anchors.fill: parent
        model: BookmarkTreeModel {
            manager: bookmarks
        }
        delegate: TreeViewDelegate {
            onDoubleClicked: model.title = model.title.toUpperCase()
        }
    }
    //! [tree]

    //! [edit]
    function keepPage() {
        // Edits by address: "" is the root, "/0" its first item. A refused
        // edit changes nothing and says why in errorString.
        const folder = bookmarks.addFolder(qsTr("Kept pages"), bookmarks.toolbarAddress)
        if (folder === "" || bookmarks.addBookmark(pageTitle, pageUrl, folder) === "")
            console.warn(bookmarks.errorString)
    }
    //! [edit]
}
