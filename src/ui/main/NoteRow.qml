import QtQuick
import QtQuick.Controls
import Talvio

// One row of the note list: the bubble, tap to select, swipe left (or the context menu) to
// delete.
SwipeDelegate {
    id: row
    objectName: "noteRow"
    required property string noteId
    required property var note
    required property WhisperState whisperState
    required property NoteScreen screen

    readonly property MessageBubbleView bubble: bubble

    padding: 0
    topInset: 0
    bottomInset: 0
    leftPadding: 12
    rightPadding: 12
    background: Item {}
    hoverEnabled: true

    contentItem: MessageBubbleView {
        id: bubble
        whisperState: row.whisperState
        note: row.note
        searchText: row.screen.searchText
        isSelected: row.screen.selectedIds.indexOf(row.noteId) >= 0
        onHashtagTapped: tag => row.screen.selectedHashtag = tag
    }

    onClicked: row.screen.toggleSelection(row.noteId)

    swipe.right: Rectangle {
        objectName: "swipeDelete"
        width: 88
        height: row.height
        anchors.right: parent.right
        radius: 10
        color: "red"
        Column {
            anchors.centerIn: parent
            SymbolIcon { name: "trash"; colour: "white"; size: 22; anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: qsTr("Delete"); color: "white"; font.pixelSize: 13 }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: row.screen.deleteNote(row.noteId)
        }
    }
    // A full swipe deletes at once.
    swipe.onCompleted: row.screen.deleteNote(row.noteId)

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
