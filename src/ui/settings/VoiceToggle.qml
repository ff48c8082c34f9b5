import QtQuick
import QtQuick.Layouts
import Talvio

// The voice the replies are spoken in: "Female Voice" in pink or "Male Voice" in blue.
Item {
    id: row
    required property WhisperState whisperState
    readonly property alias control: toggle
    readonly property alias label: label

    width: parent ? parent.width : 0
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12

        Text {
            id: label
            Layout.fillWidth: true
            text: row.whisperState.voiceFromFemale ? qsTr("Female Voice") : qsTr("Male Voice")
            color: row.whisperState.voiceFromFemale ? AppPalette.bgPink : AppPalette.bgBlue
            font.pixelSize: 16
        }
        FormSwitch {
            id: toggle
            objectName: row.objectName + "Switch"
            checked: row.whisperState.voiceFromFemale
            Accessible.name: qsTr("Female voice")
            Accessible.description: qsTr("Off: male voice")
            onToggled: {
                row.whisperState.voiceFromFemale = checked
                checked = Qt.binding(() => row.whisperState.voiceFromFemale)
            }
        }
    }
}
