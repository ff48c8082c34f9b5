import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The confirmation before every note is removed.
Dialog {
    id: dialog
    signal confirmed()

    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 300, 320)
    title: qsTr("Clear All Messages?")
    background: Rectangle { color: AppPalette.colours.bgSurface; radius: 14; border.color: AppPalette.colours.border }

    Label {
        width: dialog.availableWidth
        text: qsTr("This will permanently remove all messages. Are you sure you want to continue?")
        color: AppPalette.textWhite
        wrapMode: Text.Wrap
    }

    footer: RowLayout {
        spacing: 0
        Button {
            objectName: "clearAllCancelButton"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Cancel")
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            onClicked: dialog.reject()
        }
        Button {
            objectName: "clearAllConfirmButton"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Clear All")
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            palette.buttonText: AppPalette.bgRed
            palette.windowText: AppPalette.bgRed
            onClicked: {
                dialog.confirmed()
                dialog.accept()
            }
        }
    }
}
