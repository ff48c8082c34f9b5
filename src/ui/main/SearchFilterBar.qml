import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The typed search that still filters the notes after the search bar closed, with the button
// that clears it: without it the notes it hides would look deleted.
Item {
    id: bar
    property string text
    signal cleared()
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 16
        Text {
            objectName: "searchFilterText"
            Layout.fillWidth: true
            text: qsTr("Showing notes with \u201c%1\u201d").arg(bar.text)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: AppPalette.bgYellow
            font.pixelSize: 15
            font.family: AppFonts.family
            font.weight: Font.Light
        }
        IconButton {
            objectName: "clearSearchFilterButton"
            padding: 0
            symbol: "xmark"
            symbolSize: 18
            colour: AppPalette.bgTF
            toolTip: qsTr("Show all notes")
            Accessible.description: qsTr("Showing notes with \u201c%1\u201d").arg(bar.text)
            onClicked: bar.cleared()
        }
    }
}
