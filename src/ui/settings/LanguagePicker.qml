import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// A row with a title and the 22 languages to choose from, in catalogue order. A click anywhere
// on the row opens the list: wide enough for every name, the current one marked, scrollable,
// and a typed letter moves to the next name that starts with it.
Item {
    id: picker
    property string title
    // The chosen language's raw value.
    property string value
    property SettingsScreen screen
    readonly property alias control: box
    readonly property alias list: listPopup

    signal picked(string rawValue)

    width: parent ? parent.width : 0
    implicitHeight: 48

    // The widest language name in the list's font, measured once the names are known.
    TextMetrics { id: metrics; font.pixelSize: 16 }
    property real widestName: 0
    function measureNames() {
        let widest = 0
        const names = picker.screen ? picker.screen.languageNames : []
        for (let i = 0; i < names.length; ++i) {
            metrics.text = names[i]
            widest = Math.max(widest, metrics.advanceWidth)
        }
        picker.widestName = Math.ceil(widest)
    }
    onScreenChanged: measureNames()
    Component.onCompleted: measureNames()

    TapHandler {
        objectName: picker.objectName + "Row"
        onTapped: {
            box.forceActiveFocus()
            listPopup.open()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12

        Text {
            Layout.fillWidth: true
            text: picker.title
            color: AppPalette.scheme
            font.pixelSize: 16
        }
        ComboBox {
            id: box
            objectName: picker.objectName + "Box"
            flat: true
            // Clicked, it takes the keyboard too, so that its open list answers the arrows and Escape.
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("%1: %2").arg(picker.title).arg(box.displayText)
            Accessible.onPressAction: listPopup.open()
            FocusRing { shown: box.visualFocus; ground: AppPalette.bgGray }
            // Sized from the value shown: WidestText with this content resolves to 0 wide.
            implicitWidth: valueText.implicitWidth
            implicitHeight: 40
            background: Item {}
            contentItem: Text {
                id: valueText
                leftPadding: 8
                rightPadding: arrow.width + 8
                text: box.displayText
                color: AppPalette.colours.textSecondary
                font.pixelSize: 16
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
            }
            indicator: Text {
                id: arrow
                x: box.width - width - 4
                anchors.verticalCenter: parent.verticalCenter
                text: "▾"
                color: AppPalette.colours.textSecondary
                font.pixelSize: 16
            }
            model: picker.screen ? picker.screen.languageNames : []
            currentIndex: picker.screen ? picker.screen.languageIndex(picker.value) : -1
            onActivated: index => {
                picker.picked(picker.screen.languages[index])
                currentIndex = Qt.binding(() => picker.screen.languageIndex(picker.value))
            }

            delegate: ItemDelegate {
                id: entry
                required property int index
                required property string modelData
                objectName: "languageEntry"
                width: ListView.view ? ListView.view.width : implicitWidth
                height: 40
                highlighted: box.highlightedIndex === index
                contentItem: RowLayout {
                    spacing: 8
                    Text {
                        objectName: "currentMark"
                        Layout.preferredWidth: 18
                        text: "✓"
                        visible: entry.index === box.currentIndex
                        color: AppPalette.bgTF
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                    }
                    Text {
                        Layout.fillWidth: true
                        text: entry.modelData
                        color: AppPalette.textWhite
                        font.pixelSize: 16
                        font.weight: entry.index === box.currentIndex ? Font.DemiBold : Font.Normal
                    }
                }
                background: Rectangle {
                    color: entry.highlighted || entry.hovered ? AppPalette.colours.bgHighlight : "transparent"
                    radius: 6
                }
            }

            popup: Popup {
                id: listPopup
                objectName: picker.objectName + "List"
                // Right-aligned with the value; as wide as the widest name with its mark.
                width: picker.widestName + 18 + 8 + 2 * 12 + 2 * 8 + 12
                x: box.width - width
                y: box.height
                height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 400)
                // Kept inside the window, scrolled to the current language.
                margins: 8
                padding: 6
                onOpened: list.positionViewAtIndex(box.currentIndex, ListView.Center)
                contentItem: ListView {
                    id: list
                    objectName: "languageList"
                    clip: true
                    implicitHeight: contentHeight
                    model: listPopup.visible ? box.delegateModel : null
                    currentIndex: box.highlightedIndex
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                        Accessible.name: qsTr("Scroll the languages")
                    }
                }
                background: Rectangle {
                    color: AppPalette.colours.bgSurface
                    radius: 10
                    border.color: AppPalette.colours.border
                    border.width: 1
                }
            }
        }
    }
}
