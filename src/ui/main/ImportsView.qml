import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Talvio

// Audio files brought in: dropped anywhere on the screen or picked with "Import audio…"; one
// row each with a progress bar and Cancel while it becomes a note.
// A Column rather than a ColumnLayout: Qt 6.4's layouts keep a Repeater's removed row in their
// layout engine until their next polish, and a resize before that (the window's teardown
// resizes the page) reads the freed row.
Column {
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
        currentFolder: importsModel.startFolder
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
            x: 12
            width: imports.width - 24
            implicitHeight: rowLayout.implicitHeight + 16
            radius: 10
            color: AppPalette.bgGray

            // Plain anchors rather than nested layouts: the row's height follows its texts (a
            // reason wraps onto more lines), and nothing of that feeds back into their width.
            Item {
                id: rowLayout
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                implicitHeight: Math.max(texts.implicitHeight, cancelButton.implicitHeight)
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: cancelButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        width: parent.width
                        text: fileName
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: AppPalette.textWhite
                        font.pixelSize: 14
                    }
                    ProgressBar {
                        objectName: "importProgress"
                        width: parent.width
                        visible: !failed
                        value: progress
                    }
                    Text {
                        objectName: "importStatus"
                        width: parent.width
                        text: status
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: failed ? "#ff6b6b" : "gray"
                        font.pixelSize: 12
                    }
                }
                Button {
                    id: cancelButton
                    objectName: "importCancel"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: failed ? qsTr("Dismiss") : qsTr("Cancel")
                    Accessible.onPressAction: clicked()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onSpacePressed: clicked()
                    onClicked: importsModel.cancel(index)
                }
            }
        }
    }
}
