import QtQuick
import QtQuick.Controls
import Talvio

// Stands in for the settings screen until it exists.
Page {
    id: page
    objectName: "settingsPlaceholder"
    property WhisperState whisperState

    background: Rectangle { color: AppPalette.bgBlack }
    header: ToolBar {
        background: Rectangle { color: AppPalette.bgBlack }
        IconButton {
            objectName: "settingsBackButton"
            symbol: "arrow.right"
            rotation: 180
            toolTip: qsTr("Back")
            onClicked: page.StackView.view.pop()
        }
    }
}
