import QtQuick
import QtQuick.Controls

// A problem found while starting (a refused relay address, a relay that would not start), in a
// banner across the top of the window until it is dismissed.
Rectangle {
    id: banner
    property alias text: label.text
    objectName: "startupProblem"
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: row.implicitHeight + 16
    z: 1000
    color: "#7a2e14"
    Row {
        id: row
        x: 12; y: 8
        width: parent.width - 24
        spacing: 8
        Label {
            id: label
            width: parent.width - close.width - 8
            wrapMode: Text.Wrap
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Button {
            id: close
            objectName: "startupProblemClose"
            text: qsTr("Dismiss")
            onClicked: banner.visible = false
        }
    }
}
