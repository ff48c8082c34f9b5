import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The bar at the bottom after a deletion: what was deleted and "Undo", for as long as the
// deletion is held (NoteDeletions). A thin line shows the time left.
Rectangle {
    id: bar
    objectName: "undoBar"
    required property WhisperState whisperState
    readonly property NoteDeletions deletions: whisperState.deletions

    visible: deletions.canUndo
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.AlertMessage
    Accessible.name: undoText.text
    radius: 12
    color: AppPalette.colours.bgSurface
    border.color: AppPalette.colours.textSecondary
    border.width: 0.5

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8
        SymbolIcon {
            name: "trash"
            size: 18
            colour: AppPalette.colours.textSecondary
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            id: undoText
            objectName: "undoText"
            Layout.fillWidth: true
            text: bar.deletions.latestCount === 1 ? qsTr("Note deleted")
                                                  : qsTr("%1 notes deleted").arg(bar.deletions.latestCount)
            color: AppPalette.textWhite
            font.pixelSize: 15
            elide: Text.ElideRight
        }
        Button {
            id: undoButton
            objectName: "undoButton"
            flat: true
            focusPolicy: Qt.TabFocus
            text: qsTr("Undo")
            Accessible.description: qsTr("Brings back what was deleted (Ctrl+Z)")
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            onClicked: bar.whisperState.undoDeletion()
            FocusRing { shown: undoButton.visualFocus; ground: AppPalette.colours.bgSurface }
            contentItem: Text {
                text: undoButton.text
                color: AppPalette.bgTF
                font.pixelSize: 15
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: undoButton.hovered ? AppPalette.colours.bgBlack : "transparent"
                radius: 8
            }
        }
    }

    Rectangle {
        id: timeLeft
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: bar.radius / 2
        height: 2
        radius: 1
        color: AppPalette.bgTF
        NumberAnimation on width {
            id: countdown
            running: false
        }
    }
    // Every new deletion shows its full time again.
    property int shownSerial: 0
    Connections {
        target: bar.deletions
        function onChanged() {
            if (!bar.deletions.canUndo || bar.deletions.serial === bar.shownSerial)
                return
            bar.shownSerial = bar.deletions.serial
            countdown.stop()
            countdown.from = bar.width - bar.radius
            countdown.to = 0
            countdown.duration = 8000
            countdown.start()
        }
    }
}
