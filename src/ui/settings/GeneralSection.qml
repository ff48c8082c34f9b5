import QtQuick
import Talvio

// "General": the user's language, Clear All, the two sound options and copying new notes.
FormSection {
    id: general
    required property WhisperState whisperState
    required property SettingsScreen screen

    signal clearAllRequested()

    header: qsTr("General")

    LanguagePicker {
        objectName: "nativeLanguagePicker"
        title: qsTr("Language")
        screen: general.screen
        value: general.whisperState.nativeLanguage
        onPicked: rawValue => general.whisperState.nativeLanguage = rawValue
    }
    // The user's spoken languages the relay's recogniser does not know, in one line.
    Text {
        objectName: "recognitionNote"
        readonly property var spoken: general.whisperState.autoTranslate
            || general.whisperState.voiceInterpretation
            ? [general.whisperState.nativeLanguage, general.whisperState.foreignLanguage]
            : [general.whisperState.nativeLanguage]
        // Read again whenever the relay's answer changes (revision).
        text: general.whisperState.relayStatus.revision >= 0
            ? general.whisperState.relayStatus.languageNote(spoken) : ""
        visible: text.length > 0
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 12
        bottomPadding: 6
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: AppPalette.colours.textSecondary
    }
    Item {
        objectName: "clearAllRow"
        width: parent ? parent.width : 0
        implicitHeight: 48
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Clear All")
        Accessible.description: qsTr("Deletes every note, after a confirmation")
        Accessible.onPressAction: general.clearAllRequested()
        Keys.onReturnPressed: general.clearAllRequested()
        Keys.onEnterPressed: general.clearAllRequested()
        Keys.onSpacePressed: general.clearAllRequested()
        FocusRing { anchors.margins: 2; ground: AppPalette.bgGray }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            spacing: 12
            SymbolIcon {
                objectName: "clearAllIcon"
                name: general.screen.trashIcon
                size: 22
            }
            Text {
                text: qsTr("Clear All")
                color: AppPalette.scheme
                font.pixelSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        TapHandler { onTapped: general.clearAllRequested() }
    }
    ToggleRow {
        objectName: "playSoundToggle"
        title: qsTr("Play Sound")
        symbol: value ? "speaker.fill" : "speaker.slash.fill"
        iconColour: AppPalette.bgPink
        value: general.whisperState.playSound
        onToggledTo: value => general.screen.change(SettingsScreen.PlaySound, value)
    }
    ToggleRow {
        objectName: "archiveSoundToggle"
        title: qsTr("Archive Sound")
        symbol: value ? "archivebox.fill" : "archivebox"
        iconColour: AppPalette.bgBlue
        value: general.whisperState.archiveSound
        onToggledTo: value => general.screen.change(SettingsScreen.ArchiveSound, value)
    }
    ToggleRow {
        objectName: "copyNewNotesToggle"
        title: qsTr("Copy new notes to the clipboard")
        symbol: "doc.on.clipboard.fill"
        iconColour: AppPalette.bgYellow
        // Notes made from imported files are never copied.
        value: general.whisperState.copyNewNotes
        onToggledTo: value => general.whisperState.copyNewNotes = value
    }
}
