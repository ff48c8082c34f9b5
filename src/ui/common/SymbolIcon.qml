import QtQuick
import Talvio

// A platform symbol by name, drawn with the Material Icons font, fitted into size × size. Its
// glyph means nothing read aloud: assistive technology passes over it (its control is named).
Text {
    property string name
    property real size: 24
    property color colour: AppPalette.scheme

    text: Symbols.glyph(name)
    color: colour
    font.family: Symbols.fontFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
