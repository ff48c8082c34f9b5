import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The back layer of the note screen: the empty-state picture, or the selection bar, the search
// bar, the tag filter and the notes newest first.
Item {
    id: column
    required property WhisperState whisperState
    required property NoteScreen screen
    readonly property bool searchFocused: searchBar.fieldFocused
    readonly property ListView list: list

    function focusSearch() { searchBar.focusField() }
    function releaseSearch() { searchBar.releaseField() }

    readonly property int pendingCount: column.whisperState.pendingRecordings.count
    // Room below the last note, so that it scrolls clear of the record control over the list.
    property real bottomClearance: 96

    Image {
        id: emptyPicture
        objectName: "emptyState"
        visible: column.whisperState.messageCount === 0 && column.pendingCount === 0
        anchors.fill: parent
        anchors.margins: 24
        anchors.bottomMargin: 140
        source: "qrc:/Talvio/images/Notes-bro.svg"
        sourceSize.width: 800
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }
    Text {
        objectName: "emptyHint"
        // While recording the meter says what is happening; the hint would only cover it.
        visible: emptyPicture.visible && !column.whisperState.isRecording
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 112
        text: qsTr("Press + or Space to record")
        color: AppPalette.textWhite
        font.pixelSize: 16
    }

    ColumnLayout {
        anchors.fill: parent
        visible: column.whisperState.messageCount > 0 || column.pendingCount > 0
        spacing: 0

        SelectionBar {
            objectName: "selectionBar"
            Layout.fillWidth: true
            visible: column.screen.hasSelection
            isProcessing: column.whisperState.isProcessing
            onBatchCopy: column.screen.batchCopy()
            onBatchDelete: column.screen.batchDelete()
        }

        SearchBar {
            id: searchBar
            objectName: "searchBar"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            // Fades and slides in and out with a 0.2 s ease-in-out; it keeps its place while it
            // fades out, so the list does not jump under it mid-way.
            readonly property bool wanted: column.screen.isSearching
            visible: wanted || opacity > 0
            opacity: wanted ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
            transform: Translate { y: (searchBar.opacity - 1) * 12 }
            whisperState: column.whisperState
            screen: column.screen
        }

        SearchFilterBar {
            objectName: "searchFilterBar"
            Layout.fillWidth: true
            visible: !column.screen.isSearching && column.screen.searchText.length > 0
            text: column.screen.searchText
            onCleared: column.screen.clearSearch()
        }

        TagFilterBar {
            objectName: "tagFilterBar"
            Layout.fillWidth: true
            visible: column.screen.selectedHashtag.length > 0
            tag: column.screen.selectedHashtag
            onCleared: column.screen.selectedHashtag = ""
        }

        // Recordings that did not become notes, above the notes, until retried or discarded.
        Column {
            objectName: "pendingList"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: column.pendingCount > 0 ? 6 : 0
            spacing: 6
            visible: column.pendingCount > 0
            Repeater {
                model: column.whisperState.pendingRecordings
                delegate: PendingRow {
                    width: parent.width
                    whisperState: column.whisperState
                }
            }
        }

        Text {
            objectName: "noMatch"
            Layout.fillWidth: true
            Layout.topMargin: 24
            horizontalAlignment: Text.AlignHCenter
            visible: list.count === 0 && column.whisperState.messageCount > 0
            text: column.screen.searchText.length > 0
                ? qsTr("No note matches \u201c%1\u201d").arg(column.screen.searchText)
                : qsTr("No note has this tag")
            textFormat: Text.PlainText
            color: AppPalette.textWhite
            wrapMode: Text.Wrap
            font.pixelSize: 15
        }

        ListView {
            id: list
            objectName: "noteList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            // Room to scroll the last note above the record control.
            footer: Item { width: 1; height: column.bottomClearance }
            reuseItems: false
            cacheBuffer: 400
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the notes")
            }
            // The keyboard moves between notes with the arrow keys (the current note is the one
            // Tab reaches).
            keyNavigationEnabled: true
            // There is always a current note while there are notes: Tab reaches it.
            onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
            model: NotesFilterModel {
                objectName: "notesFilter"
                notes: NotesModel { state: column.whisperState }
                selectedHashtag: column.screen.selectedHashtag
                searchText: column.screen.searchText
            }
            delegate: NoteRow {
                width: ListView.view.width
                whisperState: column.whisperState
                screen: column.screen
            }
        }
    }
}
