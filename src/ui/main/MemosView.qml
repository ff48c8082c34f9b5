import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The note screen: navigation bar (title, search toggle, "Config"), the note column, and the
// record control over it at the bottom.
Page {
    id: memos
    objectName: "memosView"
    // Its name for assistive technology (the page shows no title of its own).
    title: qsTr("Notes")

    required property WhisperState whisperState
    readonly property NoteScreen screen: screen
    readonly property bool isSearchFocused: column.searchFocused

    signal settingsRequested()

    function recordTapped() {
        screen.prepareRecordingNote()
        Qt.callLater(() => memos.whisperState.toggleRecord())
    }

    function openSearch() {
        screen.isSearching = true
        Qt.callLater(column.focusSearch)
    }

    NoteScreen {
        id: screen
        state: memos.whisperState
    }

    ReviewRequester {
        objectName: "reviewRequester"
        state: memos.whisperState
    }

    StoredFlag {
        id: hasTappedHidTips
        key: "hasTappedHidTips"
        defaultValue: false
    }

    background: Rectangle { color: AppPalette.bgBlack }

    header: ToolBar {
        objectName: "navigationBar"
        visible: !screen.hasSelection
        implicitHeight: 52
        height: visible ? implicitHeight : 0
        background: Rectangle { color: AppPalette.bgBlack }

        // Centred, unless that would run into the trailing items: then it moves left to stay
        // clear of them.
        ProcessingView {
            objectName: "titleView"
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(0, Math.min((parent.width - width) / 2, trailingItems.x - width - 12))
            isProcessing: memos.whisperState.isProcessing
        }

        RowLayout {
            id: trailingItems
            objectName: "trailingItems"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            IconButton {
                objectName: "searchToggle"
                symbol: "magnifyingglass"
                toolTip: qsTr("Search (Ctrl+F)")
                Accessible.name: qsTr("Search")
                Accessible.description: qsTr("Shows the search field (Ctrl+F)")
                onClicked: screen.isSearching = !screen.isSearching
            }
            IconButton {
                objectName: "importButton"
                symbol: "square.and.arrow.down"
                toolTip: qsTr("Import audio…")
                onClicked: importsView.pickFiles()
            }
            IconButton {
                objectName: "configButton"
                symbol: "gearshape"
                text: qsTr("Config")
                toolTip: qsTr("Settings")
                Accessible.name: qsTr("Settings")
                onClicked: memos.settingsRequested()
            }
        }
    }

    // Imports in progress sit above the notes and push them down, so that they never cover the
    // search field or the kept recordings.
    ImportsView {
        id: importsView
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: implicitHeight > 0 ? 4 : 0
        whisperState: memos.whisperState
    }

    // Failure messages take their own place between the imports and the notes: they push the
    // search field and the kept recordings down instead of covering them.
    FailureBanner {
        id: failureBanner
        objectName: "failureBanner"
        anchors.top: importsView.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: height > 0 ? 6 : 0
        whisperState: memos.whisperState
    }

    NoteColumn {
        id: column
        objectName: "noteColumn"
        anchors.top: failureBanner.bottom
        anchors.topMargin: failureBanner.height > 0 ? 6 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        whisperState: memos.whisperState
        screen: screen
        bottomClearance: recordControl.height + recordControl.anchors.bottomMargin + 12
    }

    DropArea {
        objectName: "importDropArea"
        anchors.fill: parent
        onDropped: drop => {
            if (drop.hasUrls) {
                importsView.model.addFiles(drop.urls)
                drop.accept()
            }
        }
    }

    RecordControl {
        id: recordControl
        objectName: "recordControl"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        present: !memos.isSearchFocused
        isRecording: memos.whisperState.isRecording
        elapsedText: memos.whisperState.recordingMeter.elapsedText
        level: memos.whisperState.recordingMeter.level
        showTip: memos.whisperState.showTimeLimitTips && !hasTappedHidTips.value
        onTapped: memos.recordTapped()
        onHideTipTapped: {
            memos.whisperState.showTimeLimitTips = false
            hasTappedHidTips.value = true
        }
    }

    Dialog {
        id: deleteConfirm
        objectName: "deleteConfirmDialog"
        anchors.centerIn: parent
        modal: true
        focus: true
        title: qsTr("Delete the selected notes?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: screen.batchDelete()
    }

    // Desktop keys. Space and Ctrl+R only when no text field has the keyboard; Space also not
    // while a button or a list has it (Space presses that).
    readonly property bool textFieldFocused: memos.Window.activeFocusItem instanceof TextInput
        || memos.Window.activeFocusItem instanceof TextEdit
    readonly property bool controlFocused: memos.Window.activeFocusItem instanceof AbstractButton
        || memos.Window.activeFocusItem instanceof ComboBox
    Shortcut {
        sequences: [ "Space" ]
        enabled: !memos.textFieldFocused && !memos.controlFocused
            && memos.StackView.status === StackView.Active
        onActivated: memos.recordTapped()
    }
    Shortcut {
        sequences: [ "Ctrl+R" ]
        enabled: !memos.textFieldFocused && memos.StackView.status === StackView.Active
        onActivated: memos.recordTapped()
    }
    Shortcut {
        sequences: [ "Ctrl+F" ]
        onActivated: memos.openSearch()
    }
    Shortcut {
        sequences: [ "Escape" ]
        // Only while this screen is on top: Settings above it takes Escape to go back.
        enabled: memos.StackView.status === StackView.Active
        onActivated: {
            if (screen.isSearching) {
                column.releaseSearch()
                screen.cancelSearch()
                memos.forceActiveFocus()
            } else {
                screen.clearSelection()
            }
        }
    }
    Shortcut {
        sequences: [ "Ctrl+C" ]
        enabled: screen.hasSelection && !memos.textFieldFocused
        onActivated: screen.batchCopy()
    }
    Shortcut {
        sequences: [ "Delete" ]
        enabled: screen.hasSelection && !memos.textFieldFocused
        onActivated: deleteConfirm.open()
    }
}
