import QtQuick
import Talvio

// The ring around the control that has the keyboard, just outside its edges, in a colour that
// stands out from what lies around it (3:1 or more).
Rectangle {
    id: ring
    objectName: "focusRing"
    // Whether the owner has the keyboard: a control's visualFocus, an item's activeFocus.
    property bool shown: parent ? parent.activeFocus : false
    // What lies around the owner.
    property color ground: AppPalette.bgBlack
    property real gap: 2

    visible: shown
    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: {
        // Followed again when the scheme changes.
        AppPalette.dark
        return AppPalette.focusRingOn(ring.ground)
    }
    z: 100
}
