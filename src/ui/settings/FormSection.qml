import QtQuick
import Talvio

// One group of the settings form: an optional header above rows on a rounded background.
Column {
    id: section
    property string header
    default property alias rows: box.data

    width: parent ? parent.width : 0
    spacing: 6

    Text {
        visible: section.header.length > 0
        x: 16
        text: section.header
        color: "gray"
        font.pixelSize: 13
        font.capitalization: Font.AllUppercase
    }

    Rectangle {
        width: section.width
        height: box.implicitHeight
        radius: 10
        color: AppPalette.bgGray

        Column {
            id: box
            width: parent.width
        }
    }
}
