import QtQuick
import QtQuick.Controls
import VelBookmarks

// The right-click menu on one bookmark or folder, as the widgets' context
// menu has it. Folder: [Open Folder in Tabs], [Add Bookmark Here], Open
// Folder in Bookmark Editor, Properties, Delete Folder. Bookmark: [Add
// Bookmark Here], Copy Link Address, Properties, Delete Bookmark. Bracketed
// entries need an owner that offers them.
//
// Made for one showing: it destroys itself when it has closed and nothing it
// opened is still open.
Menu {
    id: itemMenu

    property BookmarkManager manager
    property var owner: null
    // The item the menu acts on.
    property string address
    // The menu it was opened from, closed with it once a command ran; may be null.
    property Menu sourceMenu: null
    // The dialog it opened while that is open, else null.
    readonly property Dialog dialog: _dialog

    readonly property var item: manager ? manager.findByAddress(address) : null
    readonly property bool isFolder: item !== null && item.isFolder

    property Dialog _dialog: null

    // Over the menu it was opened from and that menu's submenus.
    z: 1000
    // Wide enough for its longest entry.
    width: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }

    function _parentAddress() {
        return address.substring(0, address.lastIndexOf("/"))
    }

    function addBookmarkHere() {
        if (!owner || !manager)
            return ""
        const url = owner.currentUrl
        if (url.toString() === "")
            return ""
        const title = owner.currentTitle !== "" ? owner.currentTitle : url.toString()
        if (isFolder)
            return manager.addBookmark(title, url, address)
        // Just before the item.
        return manager.addBookmark(title, url, _parentAddress(),
                                   parseInt(address.substring(address.lastIndexOf("/") + 1)))
    }

    function _finished() {
        if (sourceMenu)
            sourceMenu.dismiss()
    }

    function _openDialog(component, properties) {
        const dialog = component.createObject(Overlay.overlay, properties)
        dialog.closed.connect(function() {
            if (itemMenu._dialog === dialog)
                itemMenu._dialog = null
            dialog.destroy()
            itemMenu._destroyWhenDone()
        })
        _dialog = dialog
        dialog.open()
    }

    function _destroyWhenDone() {
        if (!itemMenu.visible && !itemMenu._dialog)
            itemMenu.destroy()
    }

    // Closes with its window's activation, as BookmarkMenu does.
    Connections {
        target: itemMenu.visible ? itemMenu.contentItem.Window.window : null
        function onActiveChanged() {
            if (!itemMenu.contentItem.Window.window.active)
                itemMenu.close()
        }
    }

    // Destroyed after the signal's delivery, never inside it.
    onClosed: destroyTimer.start()
    Timer {
        id: destroyTimer
        interval: 0
        onTriggered: itemMenu._destroyWhenDone()
    }

    MenuItem {
        objectName: "openFolderInTabs"
        text: qsTranslate("VelBookmarkContextMenu", "Open Folder in Tabs", "@action:inmenu")
        icon.name: "tab-new"
        icon.source: itemMenu.manager ? itemMenu.manager.fallbackIcon("tab-new") : ""
        visible: itemMenu.isFolder && itemMenu.owner !== null && itemMenu.owner.hasTabs
        height: visible ? implicitHeight : 0
        onTriggered: {
            itemMenu.owner.folderActivated(itemMenu.manager.folderUrls(itemMenu.address))
            itemMenu._finished()
        }
    }
    MenuItem {
        objectName: "addBookmarkHere"
        text: qsTranslate("VelBookmarkContextMenu", "Add Bookmark Here", "@action:inmenu")
        icon.name: "bookmark-new"
        icon.source: itemMenu.manager ? itemMenu.manager.fallbackIcon("bookmark-new") : ""
        visible: itemMenu.owner !== null && itemMenu.owner.offerAddBookmark
        height: visible ? implicitHeight : 0
        onTriggered: {
            itemMenu.addBookmarkHere()
            itemMenu._finished()
        }
    }
    MenuItem {
        objectName: "openInEditor"
        text: qsTranslate("VelBookmarkContextMenu", "Open Folder in Bookmark Editor", "@action:inmenu")
        visible: itemMenu.isFolder
        height: visible ? implicitHeight : 0
        onTriggered: {
            itemMenu.manager.editBookmarksAt(itemMenu.address)
            itemMenu._finished()
        }
    }
    MenuItem {
        objectName: "copyLink"
        text: qsTranslate("VelBookmarkContextMenu", "Copy Link Address", "@action:inmenu")
        visible: !itemMenu.isFolder
        height: visible ? implicitHeight : 0
        onTriggered: {
            itemMenu.manager.copyLink(itemMenu.address)
            itemMenu._finished()
        }
    }
    MenuItem {
        objectName: "properties"
        text: qsTranslate("VelBookmarkContextMenu", "Properties", "@action:inmenu")
        onTriggered: {
            itemMenu._finished()
            itemMenu._openDialog(propertiesComponent, { manager: itemMenu.manager, address: itemMenu.address })
        }
    }
    MenuSeparator {}
    MenuItem {
        objectName: "remove"
        text: itemMenu.isFolder ? qsTranslate("VelBookmarkContextMenu", "Delete Folder", "@action:inmenu")
                            : qsTranslate("VelBookmarkContextMenu", "Delete Bookmark", "@action:inmenu")
        icon.name: "edit-delete"
        icon.source: itemMenu.manager ? itemMenu.manager.fallbackIcon("edit-delete") : ""
        onTriggered: {
            itemMenu._finished()
            const title = itemMenu.item ? itemMenu.item.title : ""
            itemMenu._openDialog(confirmComponent, {
                title: itemMenu.isFolder ? qsTranslate("VelBookmarkContextMenu", "Bookmark Folder Deletion", "@title:window")
                                     : qsTranslate("VelBookmarkContextMenu", "Bookmark Deletion", "@title:window"),
                question: itemMenu.isFolder
                    ? qsTranslate("VelBookmarkContextMenu", "Are you sure you wish to remove the bookmark folder\n\"%1\"?").arg(title)
                    : qsTranslate("VelBookmarkContextMenu", "Are you sure you wish to remove the bookmark\n\"%1\"?").arg(title)
            })
        }
    }

    Component {
        id: propertiesComponent
        BookmarkPropertiesDialog {}
    }
    Component {
        id: confirmComponent
        Dialog {
            id: confirm
            property alias question: questionLabel.text
            objectName: "confirmRemove"
            modal: true
            anchors.centerIn: parent
            standardButtons: Dialog.Yes | Dialog.Cancel
            onAccepted: itemMenu.manager.remove(itemMenu.address)
            Label {
                id: questionLabel
                wrapMode: Text.WordWrap
            }
        }
    }
}
