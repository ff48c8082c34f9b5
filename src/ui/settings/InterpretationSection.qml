import QtQuick
import QtQuick.Controls
import Talvio

// The untitled group: Q&A Mode with its example (not in a Chinese locale), Simultaneous
// Interpretation with its note and block, and the spoken sample.
FormSection {
    id: group
    required property WhisperState whisperState
    required property SettingsScreen screen
    // A chat mode's note asked for the chat service's rows.
    signal chatServiceRequested()

    ToggleRow {
        objectName: "answerModeToggle"
        note: group.whisperState.relayStatus.chatNote
        onNoteLinkActivated: group.chatServiceRequested()
        visible: !group.screen.isChineseLocale
        title: qsTr("Q&A Mode")
        symbol: "questionmark.circle"
        iconColour: AppPalette.bgBlue
        labelColoured: true
        value: group.whisperState.answerMode
        onToggledTo: value => group.screen.change(SettingsScreen.AnswerMode, value)
    }
    ExampleBlock {
        objectName: "answerExample"
        visible: !group.screen.isChineseLocale
        spoken: qsTr("What was the Woodstock music festival in 1969 all about?")
        result: group.screen.woodstockDescription
        resultMaximumLines: group.screen.isQAMessageExpanded ? 0 : 4
        resultPressable: true
        onResultTapped: group.screen.toggleQAMessage()
    }
    ToggleRow {
        objectName: "interpretationToggle"
        note: group.whisperState.relayStatus.chatNote
        onNoteLinkActivated: group.chatServiceRequested()
        title: qsTr("Simultaneous Interpretation")
        symbol: value ? "flag.checkered" : "flag"
        iconColour: AppPalette.bgRed
        labelColoured: true
        value: group.whisperState.voiceInterpretation
        onToggledTo: value => group.screen.change(SettingsScreen.SimultaneousInterpretation, value)
    }
    Text {
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 16
        bottomPadding: 12
        text: qsTr("Turn on for auto-translation between selected languages and read aloud.")
        color: "gray"
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
    Column {
        objectName: "interpretationBlock"
        visible: group.whisperState.voiceInterpretation
        width: parent ? parent.width : 0

        LanguagePicker {
            objectName: "interpretationLanguagePicker"
            title: qsTr("Target Language")
            screen: group.screen
            value: group.whisperState.foreignLanguage
            onPicked: rawValue => group.whisperState.foreignLanguage = rawValue
        }
        VoiceToggle {
            objectName: "interpretationVoiceToggle"
            whisperState: group.whisperState
        }
    }
    ExampleBlock {
        objectName: "sampleRow"
        spoken: qsTr("Where is the restroom?")
        result: qsTr("¿Dónde está el baño?")

        ToolButton {
            id: sampleSpeaker
            objectName: "sampleSpeaker"
            implicitWidth: 40
            implicitHeight: 40
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Play the spoken sample")
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            FocusRing { shown: sampleSpeaker.visualFocus; ground: AppPalette.bgGray }
            background: Item {}
            contentItem: SymbolIcon {
                objectName: "sampleSpeakerIcon"
                name: group.screen.tapToPlaySound ? "speaker.wave.2.fill" : "speaker.wave.2"
                colour: "gray"
                size: 24
            }
            onClicked: group.screen.playSample()
        }
    }
}
