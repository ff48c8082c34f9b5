import QtQuick
import Talvio

// Three dots that grow and shrink one after another.
Item {
    id: view
    objectName: "typingIndicator"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    readonly property TypingDots dots: dots

    TypingDots {
        id: dots
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: 3
            Rectangle {
                id: dot
                required property int index
                objectName: "typingDot" + index
                width: 12
                height: 12
                radius: 6
                color: [ "white", AppPalette.bgTF, AppPalette.bgYellow ][dot.index]
                scale: dots.scales[dot.index]
                Behavior on scale {
                    SequentialAnimation {
                        PauseAnimation { duration: dot.index * 150 }
                        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }

    Component.onCompleted: dots.start()
}
