import QtQuick
import QtQuick.Controls
import Talvio

// The root of the main screen: creates the app's one WhisperState and holds the note screen in
// a navigation stack, at a readable width in the middle of a wide window.
Rectangle {
    id: root
    objectName: "contentView"
    color: AppPalette.bgBlack

    readonly property WhisperState whisperState: Services.createWhisperState(root)
    property bool openSettingsAtStart: false
    readonly property StackView stack: stack

    function openSettings() {
        stack.push(settingsPage, { whisperState: root.whisperState })
    }

    StackView {
        id: stack
        objectName: "navigationStack"
        width: Math.min(parent.width, 560)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        initialItem: MemosView {
            whisperState: root.whisperState
            onSettingsRequested: root.openSettings()
        }
    }

    Component {
        id: settingsPage
        SettingsView {}
    }

    Component.onCompleted: {
        Services.interpreter.mainScreenShown()
        if (openSettingsAtStart)
            openSettings()
    }
}
