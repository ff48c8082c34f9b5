import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// One page of the introduction: the demonstration, title, subtitle and one button, on a
// gradient from the top edge to the bottom edge.
Item {
    id: page
    property string title
    property string subTitle
    property string buttonText
    // Four colours, the first at the top.
    property list<color> gradientColors: ["black", "black", "black", "black"]
    // The feature's demonstration.
    property Component animationView

    signal action()

    // A page of its own for assistive technology: its title, then the texts and the button.
    Accessible.role: Accessible.Pane
    Accessible.name: title
    Accessible.description: subTitle

    // What lies under a point of the page at this height: the gradient over the window. Texts
    // take the light or the dark colour, whichever reads on it, so that a light appearance (a
    // light window under the translucent stops) stays readable.
    function groundAt(item) {
        const centre = content.y + item.y + item.height / 2
        return AppPalette.gradientAt(page.gradientColors, page.height > 0 ? centre / page.height : 0,
                                     AppPalette.bgBlack)
    }
    readonly property color buttonFill: Qt.rgba(1, 1, 1, 0.2)
    // The text colour that reads over the whole height of an item (a text of several lines, a
    // demonstration), widened by margin on both sides.
    function textColourOver(item, margin) {
        if (page.height <= 0)
            return AppPalette.textWhite
        const top = content.y + item.y - margin
        return AppPalette.readableOver(page.gradientColors, top / page.height,
                                       (top + item.height + 2 * margin) / page.height,
                                       AppPalette.bgBlack)
    }
    // The demonstration's texts run over the middle tones of the gradient: a veil behind them
    // where no text colour would read on its own.
    readonly property var demonstrationText: {
        if (page.height <= 0)
            return { text: AppPalette.textWhite, veil: "transparent" }
        return AppPalette.textOver(page.gradientColors, 0,
                                   demonstrationBand.height / page.height, AppPalette.bgBlack)
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: page.gradientColors[0] }
            GradientStop { position: 1 / 3; color: page.gradientColors[1] }
            GradientStop { position: 2 / 3; color: page.gradientColors[2] }
            GradientStop { position: 1; color: page.gradientColors[3] }
        }
    }

    // Across the page from its top to the title: behind the demonstration and whatever of it
    // spills out of its frame.
    Rectangle {
        id: demonstrationBand
        objectName: "demonstrationVeil"
        width: page.width
        height: Math.max(0, content.y + titleText.y - 4)
        color: page.demonstrationText.veil
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Item { Layout.fillHeight: true }
        Loader {
            id: demonstration
            objectName: "demonstration"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            sourceComponent: page.animationView
            // Its texts overflow the frame a little.
            onLoaded: item.textColour = Qt.binding(() => page.demonstrationText.text)
        }
        Item { Layout.fillHeight: true }
        Text {
            id: titleText
            objectName: "onboardingTitle"
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: page.title
            color: page.textColourOver(titleText, 0)
            font.pixelSize: 28
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            id: subtitleText
            objectName: "onboardingSubtitle"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            text: page.subTitle
            color: page.textColourOver(subtitleText, 0)
            font.pixelSize: 17
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
        Button {
            id: button
            objectName: "onboardingButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            padding: 16
            text: page.buttonText
            // The page's one action has the keyboard from the start: Enter or Space presses it.
            focus: true
            Component.onCompleted: forceActiveFocus()
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            FocusRing {
                shown: button.activeFocus
                radius: 14
                ground: page.groundAt(button)
            }
            contentItem: Text {
                objectName: "onboardingButtonText"
                text: page.buttonText
                color: AppPalette.readableOn(AppPalette.over(page.buttonFill, page.groundAt(button)))
                font.pixelSize: 17
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: 12
                color: page.buttonFill
            }
            onClicked: page.action()
        }
        Item { Layout.fillHeight: true }
    }
}
