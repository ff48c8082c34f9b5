import QtQuick
import QtQuick.Controls
import Talvio

// The settings screen: languages, modes and sound options of the shared WhisperState, Clear
// All, the spoken sample and the feedback links. Pushed by the note screen's "Config".
Page {
    id: page
    objectName: "settingsPage"
    // Its name for assistive technology (the page shows no title of its own).
    title: qsTr("Settings")
    property WhisperState whisperState
    readonly property SettingsScreen screen: screen

    palette.highlight: AppPalette.scheme

    SettingsScreen {
        id: screen
        state: page.whisperState
    }
    // What the relay offers is asked again whenever settings open.
    Component.onCompleted: if (page.whisperState) page.whisperState.relayStatus.refresh()

    // Escape goes back, whoever has the keyboard, unless a list or dialog is open: then
    // Escape closes that first.
    function keyboardOutsideOpenPopups(item) {
        // Open lists and dialogs live in the window's overlay, outside this page.
        if (!item || item === page.Window.contentItem || !page.Window.contentItem)
            return true
        for (let up = item; up; up = up.parent) {
            if (up === page)
                return true
            if (up === page.Overlay.overlay)
                return false
        }
        return true
    }
    Shortcut {
        sequences: [ "Escape" ]
        enabled: page.StackView.status === StackView.Active
            && page.keyboardOutsideOpenPopups(page.Window.activeFocusItem)
        onActivated: page.StackView.view.pop()
    }

    // The form follows the keyboard: a row that Tab reaches scrolls into view.
    readonly property Item keyboardItem: page.Window.activeFocusItem
    onKeyboardItemChanged: {
        let inForm = false
        for (let up = keyboardItem; up && !inForm; up = up.parent)
            inForm = up === sections
        if (!inForm)
            return
        const top = keyboardItem.mapToItem(form.contentItem, 0, 0).y - 8
        const bottom = top + keyboardItem.height + 16
        if (top < form.contentY)
            form.contentY = Math.max(0, top)
        else if (bottom > form.contentY + form.height)
            form.contentY = Math.min(bottom - form.height, form.contentHeight - form.height)
    }

    // Scrolls the chat service's rows into view (from a chat mode's note).
    function showChatService() {
        form.contentY = Math.max(0, Math.min(sections.y + chatService.y - 8,
                                             form.contentHeight - form.height))
    }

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

    Flickable {
        id: form
        objectName: "settingsForm"
        anchors.fill: parent
        contentHeight: sections.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: sections
            x: 16
            y: 8
            width: form.width - 32
            spacing: 24

            GeneralSection {
                whisperState: page.whisperState
                screen: screen
                onClearAllRequested: {
                    screen.clearAllTapped()
                    clearAll.open()
                }
            }
            AdvancedSection {
                whisperState: page.whisperState
                screen: screen
                onChatServiceRequested: page.showChatService()
            }
            InterpretationSection {
                whisperState: page.whisperState
                screen: screen
                onChatServiceRequested: page.showChatService()
            }
            ChatServiceSection {
                id: chatService
                whisperState: page.whisperState
            }
            DesktopSection { whisperState: page.whisperState }
            FeedbackSection { screen: screen }
            MoreAppsSection {}
            LegalLinksRow {}
        }
    }

    ClearAllDialog {
        id: clearAll
        objectName: "clearAllDialog"
        parent: Overlay.overlay
        onConfirmed: screen.confirmClearAll()
    }
}
