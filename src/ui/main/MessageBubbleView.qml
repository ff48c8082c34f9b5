import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// One note: timestamp and copy button, its text in one or two parts, the play control and its
// tags.
Rectangle {
    id: bubble
    objectName: "messageBubble"
    required property WhisperState whisperState
    property var note
    property bool isSelected: false
    property bool isMessageExpanded: false
    // Matches of it are marked in the text.
    property string searchText
    readonly property NoteBubble controller: controller
    // The keyboard is on the note's row itself (its ring shows), or on one of its buttons.
    property bool keyboardOnRow: false
    property bool keyboardInRow: false
    // Tab reaches the buttons (the list's current note).
    property bool tabbable: false
    signal hashtagTapped(string tag)
    signal deleteRequested()

    implicitHeight: content.implicitHeight + 2 * padding
    readonly property real padding: 12
    radius: 10
    color: isSelected ? Qt.rgba(0, 0, 1, 0.2) : AppPalette.bgGray

    NoteBubble {
        id: controller
        state: bubble.whisperState
        note: bubble.note
        searchText: bubble.searchText
    }

    Component.onCompleted: controller.appeared()

    FocusRing {
        shown: bubble.keyboardOnRow
        radius: bubble.radius + 2
        gap: 1
    }

    // A text that works as a button from the keyboard and for assistive technology.
    component TextAction: Text {
        id: action
        signal activated()
        activeFocusOnTab: bubble.tabbable
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: action.activated()
        Keys.onReturnPressed: action.activated()
        Keys.onEnterPressed: action.activated()
        Keys.onSpacePressed: action.activated()
        FocusRing { gap: 4 }
    }

    ColumnLayout {
        id: content
        x: bubble.padding
        y: bubble.padding
        width: bubble.width - 2 * bubble.padding
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Row {
                spacing: 6
                Layout.alignment: Qt.AlignVCenter
                Text {
                    objectName: "timestamp"
                    anchors.verticalCenter: parent.verticalCenter
                    text: controller.timestamp
                    textFormat: Text.PlainText
                    color: "gray"
                    font.family: AppFonts.family
                    font.weight: Font.Light
                    font.pixelSize: 12
                }
                SymbolIcon {
                    objectName: "selectedMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: bubble.isSelected
                    name: "checkmark.circle.fill"
                    colour: AppPalette.bgTF
                    size: 16
                }
            }
            Item { Layout.fillWidth: true }
            // Shown while the keyboard is on the note: the swipe's Delete, for those who do not
            // swipe.
            IconButton {
                objectName: "deleteButton"
                visible: bubble.keyboardInRow
                focusPolicy: bubble.tabbable ? Qt.TabFocus : Qt.NoFocus
                padding: 0
                symbol: "trash"
                symbolSize: 16
                colour: "gray"
                toolTip: qsTr("Delete")
                onClicked: bubble.deleteRequested()
            }
            TextAction {
                objectName: "copyButton"
                Accessible.name: controller.isCopied ? qsTr("Copied") : qsTr("Copy")
                Accessible.description: qsTr("Copies the note's text")
                onActivated: controller.copy()
                text: controller.isCopied ? qsTr("✔️ Copied") : qsTr("Copy")
                color: controller.isCopied ? AppPalette.bgTF : "gray"
                font.family: AppFonts.family
                font.weight: controller.isCopied ? Font.Normal : Font.Light
                font.pixelSize: 12
                // The label pops in and out at each change.
                NumberAnimation on scale {
                    id: copiedPop
                    from: 0.5
                    to: 1
                    duration: 180
                    easing.type: Easing.OutBack
                    running: false
                }
                Connections {
                    target: controller
                    function onIsCopiedChanged() { copiedPop.restart() }
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: controller.copy()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // Two parts: the transcript in gray above the result.
            ColumnLayout {
                visible: controller.hasTwoParts
                Layout.fillWidth: true
                Layout.margins: 5
                spacing: 6
                Text {
                    objectName: "firstPart"
                    Layout.fillWidth: true
                    text: controller.firstPartMarked || controller.firstPart
                    textFormat: controller.firstPartMarked ? Text.RichText : Text.PlainText
                    color: "gray"
                    wrapMode: Text.Wrap
                    font.family: AppFonts.familyFor(controller.firstPart)
                    font.pixelSize: 16
                }
                Rectangle {
                    objectName: "partDivider"
                    Layout.fillWidth: true
                    height: 1
                    color: Qt.rgba(0.5, 0.5, 0.5, 0.4)
                }
                Text {
                    objectName: "secondPart"
                    Layout.fillWidth: true
                    text: controller.secondPartMarked || controller.secondPart
                    textFormat: controller.secondPartMarked ? Text.RichText : Text.PlainText
                    color: AppPalette.textWhite
                    wrapMode: Text.Wrap
                    maximumLineCount: bubble.isMessageExpanded ? 100000 : 10
                    elide: Text.ElideRight
                    font.family: AppFonts.familyFor(controller.secondPart)
                    font.pixelSize: 16
                    MouseArea {
                        anchors.fill: parent
                        onClicked: bubble.isMessageExpanded = !bubble.isMessageExpanded
                    }
                }
            }

            Text {
                objectName: "wholeText"
                visible: !controller.hasTwoParts
                Layout.fillWidth: true
                Layout.margins: 2
                text: controller.firstPartMarked || controller.firstPart
                textFormat: controller.firstPartMarked ? Text.RichText : Text.PlainText
                color: AppPalette.textWhite
                wrapMode: Text.Wrap
                maximumLineCount: bubble.isMessageExpanded ? 100000 : 10
                elide: Text.ElideRight
                font.family: AppFonts.familyFor(controller.firstPart)
                font.pixelSize: 16
                MouseArea {
                    anchors.fill: parent
                    onClicked: bubble.isMessageExpanded = !bubble.isMessageExpanded
                }
            }

            SymbolIcon {
                id: playControl
                objectName: "playControl"
                visible: controller.hasAudio
                Layout.alignment: Qt.AlignVCenter
                activeFocusOnTab: bubble.tabbable
                Accessible.ignored: false
                Accessible.role: Accessible.Button
                Accessible.name: ToolTip.text
                Accessible.onPressAction: controller.tapPlay()
                Keys.onReturnPressed: controller.tapPlay()
                Keys.onEnterPressed: controller.tapPlay()
                Keys.onSpacePressed: controller.tapPlay()
                FocusRing { radius: width / 2 }
                name: controller.playSymbol
                colour: controller.playColourName === "bgYellow" ? AppPalette.bgYellow : AppPalette.bgTF
                size: 22
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: controller.tapPlay()
                }
                ToolTip.visible: playHover.hovered || playControl.activeFocus
                ToolTip.text: controller.isAudioPlaying && !controller.isAudioPaused ? qsTr("Pause") : qsTr("Play")
                ToolTip.delay: 600
                HoverHandler { id: playHover }
            }
        }

        Flow {
            objectName: "tagRow"
            visible: controller.shownHashtags !== undefined && controller.shownHashtags !== null
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: controller.shownHashtags || []
                Text {
                    id: tagText
                    required property string modelData
                    objectName: "tag"
                    text: "#" + modelData
                    textFormat: Text.PlainText
                    color: AppPalette.bgYellow
                    font.family: AppFonts.familyFor(text)
                    font.weight: Font.Light
                    font.pixelSize: 13
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: bubble.hashtagTapped(tagText.modelData)
                    }
                }
            }
        }
    }
}
