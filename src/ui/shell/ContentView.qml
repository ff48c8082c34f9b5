import QtQuick
import QtQuick.Controls
import Talvio

// The root of the main screen: holds the note screen over the app's one WhisperState in a
// navigation stack, at a readable width in the middle of a wide window.
Rectangle {
    id: root
    objectName: "contentView"
    color: AppPalette.bgBlack

    readonly property WhisperState whisperState: Services.whisperState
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

    // Over every page: a deletion can be undone from the note screen and from the settings.
    UndoBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Clear of the record control and its tip.
        anchors.bottomMargin: 112
        width: Math.min(parent.width, 560) - 32
        z: 3
        whisperState: root.whisperState
    }

    Component {
        id: settingsPage
        SettingsView {}
    }

    // Undo from the keyboard, wherever it is, except in a text field (which undoes its typing).
    Shortcut {
        sequences: [ StandardKey.Undo ]
        enabled: root.whisperState.deletions.canUndo
            && !(root.Window.activeFocusItem instanceof TextInput)
            && !(root.Window.activeFocusItem instanceof TextEdit)
        onActivated: root.whisperState.undoDeletion()
    }

    // What the window says to a screen reader by itself (Announcements): a notification whose
    // name is the text, shown again with each one, as screen readers speak a notification when
    // it shows.
    Announcements {
        id: announcements
        state: root.whisperState
    }
    Item {
        id: announcer
        objectName: "announcer"
        width: 1
        height: 1
        Accessible.role: Accessible.Notification
        Accessible.name: announcements.text
        Connections {
            target: announcements
            function onAnnounced() {
                announcer.visible = false
                announcer.visible = true
            }
        }
    }

    Component.onCompleted: {
        Services.interpreter.mainScreenShown()
        if (openSettingsAtStart)
            openSettings()
    }
}
