import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VelBookmarks

// The name, location and comment of one bookmark or folder; OK saves what changed.
Dialog {
    id: dialog

    property BookmarkManager manager
    property string address

    readonly property var item: manager ? manager.findByAddress(address) : null
    readonly property bool isFolder: item !== null && item.isFolder

    objectName: "bookmarkProperties"
    title: qsTranslate("VelBookmarkDialog", "Bookmark Properties", "@title:window")
    modal: true
    focus: true
    anchors.centerIn: parent
    standardButtons: Dialog.Ok | Dialog.Cancel
    onOpened: nameField.forceActiveFocus()

    onAccepted: {
        if (!item)
            return
        if (nameField.text !== item.title)
            manager.rename(address, nameField.text)
        if (!isFolder && urlField.text !== item.url.toString() && urlField.text !== "")
            manager.setUrl(address, urlField.text)
        if (commentField.text !== item.description)
            manager.setDescription(address, commentField.text)
    }

    GridLayout {
        columns: 2
        Label {
            text: qsTranslate("VelBookmarkDialog", "Name:", "@label:textbox")
        }
        TextField {
            id: nameField
            objectName: "nameField"
            Layout.preferredWidth: 320
            text: dialog.item ? dialog.item.title : ""
            onAccepted: dialog.accept()
        }
        Label {
            visible: !dialog.isFolder
            text: qsTranslate("VelBookmarkDialog", "Location:", "@label:textbox")
        }
        TextField {
            id: urlField
            objectName: "urlField"
            visible: !dialog.isFolder
            Layout.preferredWidth: 320
            text: dialog.item && !dialog.isFolder ? dialog.item.url.toString() : ""
            onAccepted: dialog.accept()
        }
        Label {
            text: qsTranslate("VelBookmarkDialog", "Comment:", "@label:textbox")
        }
        TextField {
            id: commentField
            objectName: "commentField"
            Layout.preferredWidth: 320
            text: dialog.item ? dialog.item.description : ""
            onAccepted: dialog.accept()
        }
    }
}
