import QtQuick
import QtQuick.Layouts
import Talvio

// An example of a mode: what was said, in gray, over a divider and what it becomes.
Item {
    id: block
    property string spoken
    property string result
    property color resultColour: AppPalette.textWhite
    property font resultFont: Qt.font({ pixelSize: 16 })
    // 0: as many lines as the result needs.
    property int resultMaximumLines: 0
    // A tap on the result does something (resultTapped): the keyboard reaches it too.
    property bool resultPressable: false
    readonly property alias resultItem: resultText
    // Shown after the texts, centred vertically (the sample's speaker).
    default property alias trailing: trailingSlot.data

    signal resultTapped()

    width: parent ? parent.width : 0
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 16
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: block.spoken
                color: "gray"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 16
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Qt.rgba(0.5, 0.5, 0.5, 0.4)
            }
            Text {
                id: resultText
                Layout.fillWidth: true
                text: block.result
                color: block.resultColour
                font: block.resultFont
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: block.resultMaximumLines > 0 ? block.resultMaximumLines : 100000
                elide: Text.ElideRight

                TapHandler { onTapped: block.resultTapped() }

                // The keyboard's and assistive technology's way to the tap, where it does
                // something.
                Loader {
                    anchors.fill: parent
                    active: block.resultPressable
                    sourceComponent: Item {
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: resultText.text
                        Accessible.description: qsTr("Shows more or less of it")
                        Accessible.onPressAction: block.resultTapped()
                        Keys.onReturnPressed: block.resultTapped()
                        Keys.onEnterPressed: block.resultTapped()
                        Keys.onSpacePressed: block.resultTapped()
                        FocusRing { anchors.margins: 0; ground: AppPalette.bgGray }
                    }
                }
            }
        }
        Item {
            id: trailingSlot
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
