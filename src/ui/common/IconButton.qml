import QtQuick
import QtQuick.Controls
import Talvio

// A flat button showing a symbol and, optionally, a text, with a tooltip. Assistive technology
// reads its text, or its tooltip when it shows a symbol alone. The keyboard reaches it with Tab
// (a mouse click leaves the keyboard where it was, so that Space still records).
ToolButton {
    id: button
    property string symbol
    property real symbolSize: 22
    property color colour: AppPalette.scheme
    property string toolTip

    focusPolicy: Qt.TabFocus
    ToolTip.visible: (hovered || visualFocus) && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 600
    Accessible.name: text.length > 0 ? text : toolTip
    Accessible.description: text.length > 0 && toolTip !== text ? toolTip : ""
    // Qt Quick's buttons do not answer assistive technology's press by themselves.
    Accessible.onPressAction: clicked()
    // Enter and Space press it when it has the keyboard.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()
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
    FocusRing { shown: button.visualFocus }
}
