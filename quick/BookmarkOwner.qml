import QtQml

// What the bookmark menu and bar ask of the host, and how they hand a chosen
// bookmark back to it. Any object with these properties and signals will do.
QtObject {
    // The page that "Add Bookmark" stores.
    property string currentTitle
    property url currentUrl
    // The open tabs, as objects with "title" and "url", for "Bookmark Tabs as Folder".
    property var tabs: []
    // Offers "Bookmark Tabs as Folder" and "Open Folder in Tabs".
    property bool hasTabs: tabs.length > 0
    // Add bookmark, bookmark tabs as folder, new folder.
    property bool offerAddBookmark: true
    // The command that starts the bookmark editor.
    property bool offerEditBookmark: true

    // A bookmark was chosen; modifiers are the Qt.KeyboardModifiers held.
    signal activated(url url, int modifiers)
    // "Open Folder in Tabs": the URLs of the folder's bookmarks, in order.
    signal folderActivated(var urls)
}
