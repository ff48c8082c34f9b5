import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The active tag filter, with the button that clears it.
Item {
    id: bar
    property string tag
    signal cleared()
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 16
        Text {
            text: "#" + bar.tag
            textFormat: Text.PlainText
            color: AppPalette.bgYellow
            font.pixelSize: 15
            font.family: AppFonts.family
            font.weight: Font.Light
        }
        IconButton {
            objectName: "clearTagButton"
            padding: 0
            symbol: "xmark"
            symbolSize: 18
            colour: AppPalette.bgTF
            toolTip: qsTr("Show all notes")
            Accessible.description: "#" + bar.tag
            onClicked: bar.cleared()
        }
        Item { Layout.fillWidth: true }
    }
}
