import QtQuick
import QtQuick.Controls
import Talvio

// One row of the note list: the bubble, tap to select. Pulled to the left it shows "Delete"
// (a short swipe) or deletes (a full swipe); the context menu deletes too. Every deletion can
// be undone from the undo bar.
//
// Assistive technology reads the row as one item (text, time and tags) with the actions copy,
// play, open (the whole text) and delete. From the keyboard, the list's current note is the one
// Tab reaches, then its Copy, Play and Delete buttons; the arrow keys move between notes. Enter
// opens the whole text, Space selects, Delete deletes, the menu key or Shift+F10 opens the menu.
ItemDelegate {
    id: row
    objectName: "noteRow"
    required property int index
    required property string noteId
    required property var note
    required property WhisperState whisperState
    required property NoteScreen screen

    readonly property MessageBubbleView bubble: bubble
    // How far the bubble is pulled to the left (0 or less).
    property real offset: 0
    readonly property bool revealed: settled === SwipeRule.Revealed
    property int settled: SwipeRule.Closed
    property real dragStart: 0

    padding: 0
    topInset: 0
    bottomInset: 0
    leftPadding: 12
    rightPadding: 12
    background: Item {}
    hoverEnabled: true

    readonly property bool isCurrent: ListView.isCurrentItem
    // The keyboard is on the row or on one of its buttons.
    readonly property bool keyboardInside: {
        for (let up = row.Window.activeFocusItem; up; up = up.parent) {
            if (up === row)
                return true
        }
        return false
    }
    focus: isCurrent
    // (A row or button that has the keyboard keeps its place in the Tab order until it leaves.)
    focusPolicy: isCurrent || activeFocus ? Qt.TabFocus : Qt.NoFocus
    onActiveFocusChanged: {
        if (activeFocus && ListView.view)
            ListView.view.currentIndex = row.index
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: bubble.controller.spokenText
    Accessible.description: qsTr("Enter shows the whole text, Space selects, Delete deletes")
    Accessible.selectable: true
    Accessible.selected: bubble.isSelected
    Accessible.onPressAction: row.screen.toggleSelection(row.noteId)
    AccessibleActions.names: bubble.controller.hasAudio ? ["copy", "play", "open", "delete"]
                                                        : ["copy", "open", "delete"]
    AccessibleActions.labels: bubble.controller.hasAudio
        ? [qsTr("Copy"), qsTr("Play"), qsTr("Show the whole text"), qsTr("Delete")]
        : [qsTr("Copy"), qsTr("Show the whole text"), qsTr("Delete")]
    AccessibleActions.onTriggered: name => row.run(name)

    // One of the note's actions, by its accessible name.
    function run(action) {
        if (action === "copy")
            bubble.controller.copy()
        else if (action === "play")
            bubble.controller.tapPlay()
        else if (action === "open")
            bubble.isMessageExpanded = !bubble.isMessageExpanded
        else if (action === "delete")
            row.screen.deleteNote(row.noteId)
    }

    Keys.onReturnPressed: row.run("open")
    Keys.onEnterPressed: row.run("open")
    Keys.onDeletePressed: row.run("delete")
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu
                || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            contextMenu.popup(row, row.leftPadding, row.height / 2)
            event.accepted = true
        }
    }

    function settle(outcome) {
        row.settled = outcome
        if (outcome === SwipeRule.Deleted) {
            slide.to = -row.width
            slide.start()
            row.screen.deleteNote(row.noteId)
        } else {
            slide.to = outcome === SwipeRule.Revealed ? -SwipeRule.revealWidth : 0
            slide.start()
        }
    }

    NumberAnimation {
        id: slide
        target: row
        property: "offset"
        duration: 180
        easing.type: Easing.OutCubic
    }

    // Behind the bubble, only as wide as the pull: nothing red stays once the row is back.
    Rectangle {
        objectName: "swipeDelete"
        visible: row.offset < -0.5
        anchors.right: parent.right
        anchors.rightMargin: row.rightPadding
        width: -row.offset
        height: row.height
        radius: 10
        color: AppPalette.bgRed
        clip: true
        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(SwipeRule.revealWidth, parent.width)
            SymbolIcon { name: "trash"; colour: "white"; size: 22; anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: qsTr("Delete"); color: "white"; font.pixelSize: 13; anchors.horizontalCenter: parent.horizontalCenter }
        }
        TapHandler {
            objectName: "swipeDeleteTap"
            onTapped: row.settle(SwipeRule.Deleted)
        }
    }

    contentItem: MessageBubbleView {
        id: bubble
        whisperState: row.whisperState
        note: row.note
        searchText: row.screen.searchText
        isSelected: row.screen.selectedIds.indexOf(row.noteId) >= 0
        keyboardOnRow: row.Window.activeFocusItem === row
        keyboardInRow: row.keyboardInside
        tabbable: row.isCurrent || row.keyboardInside
        onDeleteRequested: row.run("delete")
        onHashtagTapped: tag => row.screen.selectedHashtag = tag
        transform: Translate { x: row.offset }
    }

    // A tap on a row showing "Delete" only closes it.
    onClicked: {
        if (row.settled !== SwipeRule.Closed)
            row.settle(SwipeRule.Closed)
        else
            row.screen.toggleSelection(row.noteId)
    }

    DragHandler {
        id: swipe
        objectName: "swipeHandler"
        target: null
        yAxis.enabled: false
        acceptedButtons: Qt.LeftButton
        // Taken away (the list scrolling) before the pointer let go: never deletes.
        property bool cancelled: false
        property bool released: false
        onActiveChanged: {
            if (active) {
                cancelled = false
                released = false
                slide.stop()
                row.dragStart = row.offset
            } else {
                // Later, so that a cancellation that ends the drag is known first.
                Qt.callLater(() => row.settle(SwipeRule.settle(-row.offset, row.width, swipe.cancelled)))
            }
        }
        onGrabChanged: (transition, point) => {
            if (transition === PointerDevice.UngrabExclusive)
                released = true
            else if (transition === PointerDevice.CancelGrabExclusive && !released)
                cancelled = true
        }
        onTranslationChanged: {
            if (active)
                row.offset = Math.min(0, Math.max(-row.width, row.dragStart + translation.x))
        }
    }

    // The right button opens the menu; it must not reach the row, which would select.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: contextMenu.popup()
    }
    Menu {
        id: contextMenu
        focus: true
        MenuItem {
            objectName: "contextCopy"
            text: qsTr("Copy")
            onTriggered: row.run("copy")
        }
        MenuItem {
            objectName: "contextPlay"
            visible: bubble.controller.hasAudio
            height: visible ? implicitHeight : 0
            text: qsTr("Play")
            onTriggered: row.run("play")
        }
        MenuItem {
            objectName: "contextOpen"
            text: bubble.isMessageExpanded ? qsTr("Show less") : qsTr("Show the whole text")
            onTriggered: row.run("open")
        }
        MenuItem {
            objectName: "contextDelete"
            text: qsTr("Delete")
            onTriggered: row.run("delete")
        }
    }
}
