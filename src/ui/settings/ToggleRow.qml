import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// A switch with an icon and a title. The switch shows `value`; a tap reports the wanted value
// through toggledTo and the row goes on showing `value`, whatever the owner made of it.
Item {
    id: row
    property string title
    property string symbol
    property color iconColour: AppPalette.scheme
    // The title takes the icon's colour too.
    property bool labelColoured: false
    property bool value
    readonly property alias control: toggle

    signal toggledTo(bool value)

    width: parent ? parent.width : 0
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        SymbolIcon {
            visible: row.symbol.length > 0
            name: row.symbol
            size: 22
            colour: row.iconColour
        }
        Text {
            Layout.fillWidth: true
            text: row.title
            color: row.labelColoured ? row.iconColour : AppPalette.scheme
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        FormSwitch {
            id: toggle
            objectName: row.objectName + "Switch"
            checked: row.value
            onToggled: {
                row.toggledTo(checked)
                checked = Qt.binding(() => row.value)
            }
        }
    }
}
