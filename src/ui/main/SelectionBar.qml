import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// Shown while notes are selected, in place of the navigation bar. The navigation bar's
// processing indicator moves here meanwhile, so work in progress never looks finished.
Rectangle {
    id: bar
    property bool isProcessing: false
    signal batchCopy()
    signal batchDelete()
    implicitHeight: 48
    color: AppPalette.bgBlack

    RowLayout {
        anchors.fill: parent
        TypingIndicatorView {
            objectName: "selectionProcessing"
            visible: bar.isProcessing
            scale: 0.75
            Layout.leftMargin: 8
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "batchCopyButton"
            symbol: "doc.on.clipboard.fill"
            colour: AppPalette.bgTF
            text: qsTr("Batch Copy")
            toolTip: qsTr("Copy the selected notes (Ctrl+C)")
            contentItem: Row {
                spacing: 6
                SymbolIcon { name: "doc.on.clipboard.fill"; colour: AppPalette.bgTF; size: 20; anchors.verticalCenter: parent.verticalCenter }
                Text { text: qsTr("Batch Copy"); color: AppPalette.scheme; font.pixelSize: 16; font.family: AppFonts.family; font.weight: Font.Light; anchors.verticalCenter: parent.verticalCenter }
            }
            onClicked: bar.batchCopy()
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "batchDeleteButton"
            symbol: "trash.fill"
            text: qsTr("Batch Delete")
            toolTip: qsTr("Delete the selected notes (Delete)")
            contentItem: Row {
                spacing: 6
                SymbolIcon { name: "trash.fill"; colour: "red"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                Text { text: qsTr("Batch Delete"); color: AppPalette.scheme; font.pixelSize: 16; font.family: AppFonts.family; font.weight: Font.Light; anchors.verticalCenter: parent.verticalCenter }
            }
            onClicked: bar.batchDelete()
        }
        Item { Layout.fillWidth: true }
    }
}
