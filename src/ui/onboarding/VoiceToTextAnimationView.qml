import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// Types a transcript one character at a time above three sliding sound waves. Starts when it
// comes on screen; everything stops when it leaves.
Item {
    id: view
    objectName: "voiceToTextAnimation"
    // Readable on the page's gradient behind it (the page sets it).
    property color textColour: "white"
    property real waveOffset: 0
    property bool showText: false
    property string transcribedText: ""
    readonly property string finalText: qsTr("I need to pick up groceries and drop off the dry cleaning before dinner tonight.")
    // Milliseconds between two typed characters, and for one slide of the waves.
    property int characterInterval: 50
    property int waveSlideDuration: 2000
    readonly property bool onScreen: visible && width > 0

    property int typedCount: 0

    function start() {
        showText = true
        typedCount = 0
        transcribedText = ""
        typing.restart()
    }

    onOnScreenChanged: onScreen ? start() : typing.stop()
    Component.onCompleted: if (onScreen) start()

    Timer {
        id: typing
        interval: view.characterInterval
        repeat: true
        onTriggered: {
            view.typedCount += 1
            view.transcribedText = view.finalText.substring(0, view.typedCount)
            if (view.typedCount >= view.finalText.length)
                stop()
        }
    }

    NumberAnimation {
        target: view
        property: "waveOffset"
        from: 0
        to: -100
        duration: view.waveSlideDuration
        loops: Animation.Infinite
        running: view.onScreen
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            // Part of the picture: the page's title and text say what it shows.
            ScrollBar.vertical.Accessible.ignored: true
            ScrollBar.horizontal.Accessible.ignored: true
            contentWidth: availableWidth

            Text {
                objectName: "transcribedText"
                width: parent.width
                height: Math.max(100, implicitHeight)
                padding: 16
                text: view.transcribedText
                opacity: view.showText ? 1 : 0
                color: view.textColour
                font.pixelSize: 24
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            clip: true

            Repeater {
                model: 3
                SineWave {
                    required property int index
                    x: view.waveOffset
                    width: parent.width
                    height: 60
                    frequency: (index + 1) * 2
                    amplitude: 10
                    color: Qt.rgba(view.textColour.r, view.textColour.g, view.textColour.b, 0.7)
                    lineWidth: 3
                }
            }
        }
    }
}
