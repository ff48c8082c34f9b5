import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// Voice search, the search field (typed text followed by the last spoken search), clear and
// "Cancel".
Rectangle {
    id: bar
    required property WhisperState whisperState
    required property NoteScreen screen
    readonly property bool fieldFocused: field.activeFocus

    function focusField() { field.forceActiveFocus() }
    // The field gives up the keyboard for good: closed with the bar, it must not take it back
    // when its scope gets focus again.
    function releaseField() { field.focus = false }
    function cancel() {
        bar.screen.cancelSearch()
        field.focus = false
    }

    implicitHeight: row.implicitHeight + 20
    radius: 8
    color: AppPalette.systemGray6

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        // 10 on every side, then 16 more at the sides.
        anchors.leftMargin: 26
        anchors.rightMargin: 26
        spacing: 8

        IconButton {
            objectName: "voiceSearchButton"
            padding: 0
            symbol: bar.whisperState.isRecording ? "pause.circle.fill" : "waveform.path.ecg"
            colour: bar.whisperState.isRecording ? AppPalette.bgYellow : AppPalette.bgTF
            toolTip: qsTr("Search by voice")
            onClicked: {
                bar.screen.prepareVoiceSearch()
                Qt.callLater(() => bar.whisperState.toggleRecord())
            }
        }

        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: qsTr("Search")
            Accessible.name: qsTr("Search notes")
            placeholderTextColor: "gray"
            font.family: AppFonts.family
            font.weight: Font.Light
            font.pixelSize: 16
            color: AppPalette.textWhite
            background: Item {}
            text: bar.screen.shownSearchText
            onTextEdited: bar.screen.shownSearchText = text
            Keys.onEscapePressed: event => { event.accepted = false; focus = false }
        }

        IconButton {
            objectName: "clearSearchButton"
            padding: 0
            visible: bar.screen.searchText.length > 0
            symbol: "xmark"
            symbolSize: 18
            toolTip: qsTr("Clear")
            onClicked: bar.screen.clearSearch()
        }

        Text {
            id: cancelButton
            objectName: "cancelSearchButton"
            text: qsTr("Cancel")
            color: "gray"
            font.pixelSize: 15
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: qsTr("Closes the search and shows every note")
            Accessible.onPressAction: bar.cancel()
            Keys.onReturnPressed: bar.cancel()
            Keys.onEnterPressed: bar.cancel()
            Keys.onSpacePressed: bar.cancel()
            FocusRing { gap: 4; ground: AppPalette.systemGray6 }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.cancel()
            }
        }
    }
}
