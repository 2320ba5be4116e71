import QtQuick
import QtQuick.Controls

// Asks for the name of a new folder; accepted() with the name in #name.
Dialog {
    id: dialog

    property alias name: field.text

    modal: true
    focus: true
    anchors.centerIn: parent
    standardButtons: Dialog.Ok | Dialog.Cancel
    onOpened: field.forceActiveFocus()

    Column {
        spacing: 6
        Label {
            text: qsTranslate("VelBookmarkDialog", "Name:", "@label:textbox")
        }
        TextField {
            id: field
            objectName: "nameField"
            width: Math.max(implicitWidth, 240)
            onAccepted: dialog.accept()
        }
    }
}
