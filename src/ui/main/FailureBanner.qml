import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The failure messages of the window, newest last, each with its own close button. They never
// block the screen and stay until dismissed. Each reads as an alert; the window's announcer says
// it as it comes.
Column {
    id: banner
    objectName: "failureBanner"
    required property WhisperState whisperState
    spacing: 6

    Repeater {
        model: banner.whisperState.failureNotices
        delegate: Rectangle {
            objectName: "failureNotice"
            required property int noticeId
            required property string text
            width: banner.width
            implicitHeight: noticeRow.implicitHeight + 16
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            radius: 10
            color: AppPalette.colours.bgNotice
            RowLayout {
                id: noticeRow
                anchors.fill: parent
                anchors.margins: 8
                anchors.leftMargin: 12
                spacing: 8
                Text {
                    objectName: "failureText"
                    Layout.fillWidth: true
                    text: parent.parent.text
                    textFormat: Text.PlainText
                    color: AppPalette.colours.textNotice
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                }
                IconButton {
                    objectName: "failureDismiss"
                    symbol: "xmark"
                    toolTip: qsTr("Dismiss")
                    Accessible.description: parent.parent.text
                    onClicked: banner.whisperState.failureNotices.dismiss(parent.parent.noticeId)
                }
            }
        }
    }
}
