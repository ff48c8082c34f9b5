import QtQuick
import Talvio

// "Feedback": the maker's profile and community links, the review request and the privacy note.
FormSection {
    id: feedback
    required property SettingsScreen screen

    header: qsTr("Feedback")

    LinkRow {
        objectName: "twitterLink"
        address: AppLinks.twitterAddress
        name: qsTr("Twitter")
        shortForm: AppLinks.twitterShortForm

        // A soft shadow, the round picture and its thin gray outline.
        Rectangle {
            x: 1; y: 2
            width: 40; height: 40; radius: 20
            color: Qt.rgba(0, 0, 0, 0.33)
        }
        Image {
            width: 40; height: 40
            source: "qrc:/resources/images/TwitterAvatar.svg"
            sourceSize.width: 80
            sourceSize.height: 80
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            width: 40; height: 40; radius: 20
            color: "transparent"
            border.color: "gray"
            border.width: 0.3
        }
    }
    LinkRow {
        objectName: "discordLink"
        address: AppLinks.discordAddress
        name: qsTr("Discord")
        shortForm: AppLinks.discordShortForm

        Image {
            x: 2; y: 2
            width: 36; height: 36
            source: "qrc:/resources/images/DiscordIcon.svg"
            sourceSize.width: 72
            sourceSize.height: 72
            fillMode: Image.PreserveAspectFit
        }
    }
    Item {
        objectName: "reviewRow"
        width: parent ? parent.width : 0
        implicitHeight: 48
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Review This App")
        Accessible.onPressAction: feedback.screen.requestReview()
        Keys.onReturnPressed: feedback.screen.requestReview()
        Keys.onEnterPressed: feedback.screen.requestReview()
        Keys.onSpacePressed: feedback.screen.requestReview()
        FocusRing { anchors.margins: 2; ground: AppPalette.bgGray }

        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            SymbolIcon { name: "star.fill"; size: 22; colour: AppPalette.bgYellow }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Review This App")
                color: AppPalette.scheme
                font.pixelSize: 16
            }
        }
        TapHandler { onTapped: feedback.screen.requestReview() }
    }
    Text {
        width: parent ? parent.width : 0
        padding: 16
        text: qsTr("We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.")
        color: AppPalette.textWhite
        opacity: 0.8
        font.pixelSize: 14
        font.family: AppFonts.family
        font.weight: Font.Light
        wrapMode: Text.Wrap
    }
}
