import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// A recording or imported file that did not become a note: what it is, when it was made, why,
// how far a long file's pieces got, and what can be done.
Rectangle {
    id: row
    objectName: "pendingRow"
    required property string pendingId
    required property string timestamp
    required property string reason
    required property bool retrying
    required property string source
    required property string pieceProgress
    required property string retryPiece
    required property WhisperState whisperState

    // What a screen reader says of the row, and with each of its buttons.
    readonly property string spokenText: pendingTime.text + ". " + pendingReason.text

    implicitHeight: layout.implicitHeight + 16
    Accessible.role: Accessible.Grouping
    Accessible.name: spokenText
    radius: 10
    color: AppPalette.bgGray
    border.color: AppPalette.bgYellow
    border.width: 1

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        spacing: 8

        SymbolIcon {
            name: "exclamationmark.triangle"
            colour: AppPalette.bgYellow
            size: 20
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                id: pendingTime
                objectName: "pendingTime"
                text: row.source.length > 0 ? qsTr("%1, imported %2").arg(row.source).arg(row.timestamp)
                                            : qsTr("Recording of %1").arg(row.timestamp)
                textFormat: Text.PlainText
                color: AppPalette.textWhite
                font.pixelSize: 13
                Layout.fillWidth: true
                // A file's name may be long: two lines, then shortened at its end.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                id: pendingReason
                objectName: "pendingReason"
                text: row.retrying ? (row.retryPiece.length > 0 ? qsTr("Sending again… %1").arg(row.retryPiece)
                                                                : qsTr("Sending again…"))
                                   : row.pieceProgress.length > 0 ? qsTr("%1 (%2)").arg(row.reason).arg(row.pieceProgress)
                                                                  : row.reason
                textFormat: Text.PlainText
                color: AppPalette.textWhite
                opacity: 0.85
                font.pixelSize: 12
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
        component RowAction: ToolButton {
            id: action
            font.pixelSize: 14
            // From the keyboard only: a click leaves the keyboard where it was.
            focusPolicy: Qt.TabFocus
            Accessible.description: row.spokenText
            Accessible.onPressAction: if (enabled) clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            FocusRing { shown: action.visualFocus; ground: AppPalette.bgGray }
            contentItem: Text {
                text: action.text
                font: action.font
                color: AppPalette.scheme
                opacity: action.enabled ? 1 : 0.5
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 8
                color: action.down || action.hovered ? AppPalette.systemGray6 : "transparent"
                border.color: AppPalette.colours.textSecondary
                border.width: 1
            }
        }
        RowAction {
            objectName: "pendingRetry"
            text: qsTr("Retry")
            enabled: !row.retrying
            onClicked: row.whisperState.retryPending(row.pendingId)
        }
        RowAction {
            objectName: "pendingDiscard"
            text: qsTr("Discard")
            onClicked: row.whisperState.discardPending(row.pendingId)
        }
    }
}
