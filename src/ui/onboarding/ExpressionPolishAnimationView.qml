import QtQuick
import QtQuick.Layouts
import Talvio

// Fades in a clumsy sentence, then its polished form below an arrow. Runs once each time it
// comes on screen.
Item {
    id: view
    objectName: "expressionPolishAnimation"
    // Readable on the page's gradient behind it (the page sets it).
    property color textColour: "white"
    property bool showOriginal: false
    property bool showPolished: false
    readonly property string originalText: qsTr("Me and my friend was gonna go to the movies, but they was all sold out.")
    readonly property string polishedText: qsTr("My friend and I were going to go to the movies, but they were all sold out.")
    // Milliseconds from coming on screen to each fade, and of one fade.
    property int originalDelay: 500
    property int polishedDelay: 1500
    property int fadeDuration: 1000
    readonly property bool onScreen: visible && width > 0

    function start() {
        showOriginalTimer.restart()
        showPolishedTimer.restart()
    }

    onOnScreenChanged: {
        if (onScreen) {
            start()
        } else {
            showOriginalTimer.stop()
            showPolishedTimer.stop()
        }
    }
    Component.onCompleted: if (onScreen) start()

    Timer {
        id: showOriginalTimer
        interval: view.originalDelay
        onTriggered: view.showOriginal = true
    }
    Timer {
        id: showPolishedTimer
        interval: view.polishedDelay
        onTriggered: view.showPolished = true
    }

    component Sentence: Text {
        id: sentence
        property int fadeDuration
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        color: view.textColour
        font.pixelSize: 24
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Behavior on opacity {
            NumberAnimation { duration: sentence.fadeDuration; easing.type: Easing.InQuad }
        }
    }

    // Centred on the frame; a text taller than the frame spills over both edges alike.
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 20

        Sentence {
            objectName: "originalText"
            text: view.originalText
            fadeDuration: view.fadeDuration
            opacity: view.showOriginal ? 1 : 0
        }
        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "arrow.down"
            size: 30
            colour: view.textColour
        }
        Sentence {
            objectName: "polishedText"
            text: view.polishedText
            fadeDuration: view.fadeDuration
            opacity: view.showPolished ? 1 : 0
        }
    }
}
