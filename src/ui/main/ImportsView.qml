import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Talvio

// Audio files brought in: dropped anywhere on the screen or picked with "Import audio…"; one
// row each with a progress bar and Cancel while it becomes a note.
ColumnLayout {
    id: imports
    objectName: "importsView"
    required property WhisperState whisperState
    readonly property ImportsModel model: importsModel

    function pickFiles() { fileDialog.open() }

    spacing: 4

    ImportsModel {
        id: importsModel
        state: imports.whisperState
    }

    FileDialog {
        id: fileDialog
        objectName: "importDialog"
        title: qsTr("Import audio…")
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)"),
                      qsTr("All files (*)")]
        onAccepted: importsModel.addFiles(selectedFiles)
    }

    Repeater {
        model: importsModel
        delegate: Rectangle {
            objectName: "importRow"
            required property int index
            required property string fileName
            required property real progress
            required property string status
            required property bool failed
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            implicitHeight: rowLayout.implicitHeight + 16
            radius: 10
            color: AppPalette.bgGray

            RowLayout {
                id: rowLayout
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        text: fileName
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: AppPalette.textWhite
                        font.pixelSize: 14
                    }
                    ProgressBar {
                        objectName: "importProgress"
                        Layout.fillWidth: true
                        visible: !failed
                        value: progress
                    }
                    Text {
                        objectName: "importStatus"
                        Layout.fillWidth: true
                        text: status
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: failed ? "#ff6b6b" : "gray"
                        font.pixelSize: 12
                    }
                }
                Button {
                    objectName: "importCancel"
                    text: failed ? qsTr("Dismiss") : qsTr("Cancel")
                    onClicked: importsModel.cancel(index)
                }
            }
        }
    }
}
