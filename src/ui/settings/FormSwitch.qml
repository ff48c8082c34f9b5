import QtQuick
import QtQuick.Controls
import Talvio

// The form's on/off switch: a rounded track, green while on, with a white knob. Its row gives it
// its accessible name.
Switch {
    id: control
    padding: 0
    focusPolicy: Qt.TabFocus
    // Assistive technology's toggle and press flip it as a click does (Qt Quick's switch does
    // not answer them by itself).
    function flip() {
        toggle()
        toggled()
        clicked()
    }
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()
    Keys.onSpacePressed: flip()
    implicitWidth: 52
    implicitHeight: 32

    indicator: Rectangle {
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 51
        height: 31
        radius: height / 2
        color: control.checked ? "#34C759" : Qt.rgba(0.47, 0.47, 0.5, 0.32)
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 27
            height: 27
            radius: width / 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Item {}
    FocusRing {
        shown: control.visualFocus
        anchors.fill: control.indicator
        radius: height / 2
        ground: AppPalette.bgGray
    }
}
