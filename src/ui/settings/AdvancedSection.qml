import QtQuick
import Talvio

// "Advanced": the length note, Hashtag, Expression Polish and Auto Translate, each with its
// example while it is on.
FormSection {
    id: advanced
    required property WhisperState whisperState
    required property SettingsScreen screen
    // A chat mode's note asked for the chat service's rows.
    signal chatServiceRequested()

    header: qsTr("Advanced")

    Text {
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 16
        topPadding: 12
        bottomPadding: 12
        text: qsTr("* Each recording should be no more than 3 minutes.")
        color: "gray"
        font: AppFonts.named("AppleSDGothicNeo-Light", 13)
        wrapMode: Text.Wrap
    }
    ToggleRow {
        objectName: "hashtagToggle"
        note: advanced.whisperState.relayStatus.chatNote
        onNoteLinkActivated: advanced.chatServiceRequested()
        title: qsTr("Hashtag")
        symbol: "number"
        iconColour: AppPalette.bgYellow
        labelColoured: true
        value: advanced.whisperState.noteHashTag
        onToggledTo: value => advanced.screen.change(SettingsScreen.Hashtag, value)
    }
    ExampleBlock {
        objectName: "hashtagExample"
        visible: advanced.whisperState.noteHashTag
        spoken: qsTr("We choose to go to the moon because it's hard.")
        result: qsTr("#Challenge")
        resultColour: AppPalette.bgYellow
        resultFont: AppFonts.named("AppleSDGothicNeo-Light", 13)
    }
    ToggleRow {
        objectName: "expressionPolishToggle"
        note: advanced.whisperState.relayStatus.chatNote
        onNoteLinkActivated: advanced.chatServiceRequested()
        title: qsTr("Expression Polish")
        symbol: value ? "wand.and.stars" : "wand.and.stars.inverse"
        iconColour: AppPalette.bgPurple
        labelColoured: true
        value: advanced.whisperState.improveExpression
        onToggledTo: value => advanced.screen.change(SettingsScreen.ExpressionPolish, value)
    }
    ExampleBlock {
        objectName: "expressionPolishExample"
        visible: advanced.whisperState.improveExpression
        spoken: qsTr("Me and John was gonna go to the store, but it's closed now.")
        result: qsTr("John and I were going to go to the store, but it's closed now.")
    }
    ToggleRow {
        objectName: "autoTranslateToggle"
        note: advanced.whisperState.relayStatus.chatNote
        onNoteLinkActivated: advanced.chatServiceRequested()
        title: qsTr("Auto Translate")
        symbol: value ? "character.book.closed.fill" : "character.book.closed"
        iconColour: AppPalette.bgTF
        labelColoured: true
        value: advanced.whisperState.autoTranslate
        onToggledTo: value => advanced.screen.change(SettingsScreen.AutoTranslate, value)
    }
    Column {
        objectName: "autoTranslateBlock"
        visible: advanced.whisperState.autoTranslate
        width: parent ? parent.width : 0

        // The screen's own binding to the stored target language.
        LanguagePicker {
            objectName: "autoTranslateLanguagePicker"
            title: qsTr("Target Language")
            screen: advanced.screen
            value: advanced.screen.foreignLanguage
            onPicked: rawValue => advanced.screen.foreignLanguage = rawValue
        }
        VoiceToggle {
            objectName: "autoTranslateVoiceToggle"
            visible: advanced.whisperState.archiveSound
            whisperState: advanced.whisperState
        }
        ExampleBlock {
            objectName: "autoTranslateExample"
            spoken: qsTr("Where is the restroom?")
            result: qsTr("¿Dónde está el baño?")
        }
    }
}
