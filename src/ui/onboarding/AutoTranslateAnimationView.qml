import QtQuick
import QtQuick.Layouts
import Talvio

// Cycles one phrase through English, Spanish and Japanese: every three seconds, half a second
// after the tick, the translation moves up and the next language comes in below.
Item {
    id: view
    objectName: "autoTranslateAnimation"
    // Readable on the page's gradient behind it (the page sets it).
    property color textColour: "white"
    property int currentLanguage: 0
    property int nextLanguage: 1
    readonly property list<string> languages: [qsTr("🇬🇧English"), qsTr("🇪🇸Spanish"), qsTr("🇯🇵Japanese")]
    readonly property list<string> phrases: [
        qsTr("I'd like a coffee with milk, please."),
        qsTr("Me gustaría un café con leche, por favor."),
        qsTr("ミルク入りのコーヒーをお願いします。")
    ]
    // Milliseconds between two ticks, and from a tick to the step it schedules.
    property int cycleInterval: 3000
    property int stepDelay: 500
    readonly property bool onScreen: visible && width > 0

    Timer {
        interval: view.cycleInterval
        repeat: true
        running: view.onScreen
        onTriggered: step.restart()
        onRunningChanged: if (!running) step.stop()
    }
    Timer {
        id: step
        interval: view.stepDelay
        onTriggered: {
            view.currentLanguage = view.nextLanguage
            view.nextLanguage = (view.nextLanguage + 1) % view.languages.length
        }
    }

    component DemoText: Text {
        Layout.fillWidth: true
        color: view.textColour
        font.family: AppFonts.familyFor(text) || AppFonts.family
        font.pixelSize: 24
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    // A phrase that fades in whenever it changes.
    component Phrase: DemoText {
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        onTextChanged: fadeIn.restart()
        NumberAnimation on opacity { id: fadeIn; from: 0; to: 1; duration: 300 }
    }

    // A flexible spacer first: the demonstration sits at the foot of its frame.
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Item { objectName: "topSpacer"; Layout.fillHeight: true }
        DemoText { objectName: "sourceLanguage"; text: view.languages[view.currentLanguage] }
        Phrase { objectName: "sourcePhrase"; text: view.phrases[view.currentLanguage] }
        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "arrow.right"
            size: 30
            colour: view.textColour
        }
        DemoText { objectName: "targetLanguage"; text: view.languages[view.nextLanguage] }
        Phrase { objectName: "targetPhrase"; text: view.phrases[view.nextLanguage] }
    }
}
