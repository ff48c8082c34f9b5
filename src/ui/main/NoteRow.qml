import QtQuick
import QtQuick.Controls
import Talvio

// One row of the note list: the bubble, tap to select. Pulled to the left it shows "Delete"
// (a short swipe) or deletes (a full swipe); the context menu deletes too. Every deletion can
// be undone from the undo bar.
ItemDelegate {
    id: row
    objectName: "noteRow"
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
        MenuItem {
            objectName: "contextDelete"
            text: qsTr("Delete")
            onTriggered: row.screen.deleteNote(row.noteId)
        }
    }
}
