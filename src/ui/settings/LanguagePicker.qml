import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// A row with a title and the 22 languages to choose from, in catalogue order.
Item {
    id: picker
    property string title
    // The chosen language's raw value.
    property string value
    property SettingsScreen screen
    readonly property alias control: box

    signal picked(string rawValue)

    width: parent ? parent.width : 0
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12

        Text {
            Layout.fillWidth: true
            text: picker.title
            color: AppPalette.scheme
            font.pixelSize: 16
        }
        ComboBox {
            id: box
            objectName: picker.objectName + "Box"
            implicitContentWidthPolicy: ComboBox.WidestText
            flat: true
            background: Item {}
            contentItem: Text {
                leftPadding: 8
                rightPadding: box.indicator.width + 4
                text: box.displayText
                color: "gray"
                font.pixelSize: 16
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
            }
            indicator: Text {
                x: box.width - width - 4
                anchors.verticalCenter: parent.verticalCenter
                text: "▾"
                color: "gray"
                font.pixelSize: 16
            }
            model: picker.screen ? picker.screen.languageNames : []
            currentIndex: picker.screen ? picker.screen.languageIndex(picker.value) : -1
            onActivated: index => {
                picker.picked(picker.screen.languages[index])
                currentIndex = Qt.binding(() => picker.screen.languageIndex(picker.value))
            }
        }
    }
}
