import QtQuick
import QtQuick.Controls
import Talvio

// A flat button showing a symbol and, optionally, a text, with a tooltip.
ToolButton {
    id: button
    property string symbol
    property real symbolSize: 22
    property color colour: AppPalette.scheme
    property string toolTip

    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 600
    display: text.length > 0 ? AbstractButton.TextBesideIcon : AbstractButton.IconOnly
    background: Item {}
    contentItem: Row {
        spacing: 4
        SymbolIcon {
            name: button.symbol
            size: button.symbolSize
            colour: button.colour
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: button.text.length > 0
            text: button.text
            color: button.colour
            font.pixelSize: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
