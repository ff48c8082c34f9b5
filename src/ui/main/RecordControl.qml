import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Talvio

// The record button: "plus.circle.fill" while idle, "pause.circle.fill" while recording, with
// the recording-time tip above it and, while recording, the time recorded and the input level.
// Scales in and out as it comes and goes.
// The meter is drawn for the eye only: a screen reader hears the recording start and stop.
Item {
    id: control
    property bool present: true
    property bool isRecording: false
    property bool showTip: false
    // From the recording meter: "m:ss" and 0..1.
    property string elapsedText: "0:00"
    property real level: 0
    signal tapped()
    signal hideTipTapped()

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    width: implicitWidth
    height: implicitHeight
    scale: present ? 1 : 0
    visible: scale > 0
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    Column {
        id: face
        spacing: 6

        Row {
            id: tip
            objectName: "timeLimitTip"
            visible: control.showTip
            spacing: 6
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                objectName: "timeLimitTipText"
                text: qsTr("3-minute recording limit due to file size")
                color: AppPalette.textWhite
                font.pixelSize: 14
                font.family: AppFonts.family
                font.weight: Font.Light
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: hideTip
                objectName: "hideTipButton"
                text: qsTr("Hide")
                color: "white"
                font.pixelSize: 14
                font.family: AppFonts.family
                font.weight: Font.Light
                anchors.verticalCenter: parent.verticalCenter
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Hide the recording limit tip")
                Accessible.onPressAction: control.hideTipTapped()
                Keys.onReturnPressed: control.hideTipTapped()
                Keys.onEnterPressed: control.hideTipTapped()
                Keys.onSpacePressed: control.hideTipTapped()
                FocusRing { gap: 4 }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: control.hideTipTapped()
                }
            }
        }

        // Time recorded and a live level bar, on a pill that reads over any note.
        Rectangle {
            id: meter
            objectName: "recordingMeter"
            visible: control.isRecording
            anchors.horizontalCenter: parent.horizontalCenter
            width: meterRow.implicitWidth + 20
            height: meterRow.implicitHeight + 8
            radius: height / 2
            color: AppPalette.systemGray6
            border.color: AppPalette.bgYellow
            border.width: 1

            Row {
                id: meterRow
                anchors.centerIn: parent
                spacing: 8
                Text {
                    objectName: "elapsedTime"
                    text: control.elapsedText
                    color: AppPalette.textWhite
                    font.pixelSize: 14
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    objectName: "levelTrack"
                    width: 64
                    height: 6
                    radius: 3
                    color: AppPalette.bgBlack
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        objectName: "levelBar"
                        height: parent.height
                        radius: parent.radius
                        width: parent.width * Math.max(0, Math.min(1, control.level))
                        color: AppPalette.bgYellow
                        Behavior on width { NumberAnimation { duration: 50 } }
                    }
                }
            }
        }

        // A button whose name says what a press does now, "pressed" while recording. Space and
        // Enter press it when it has the keyboard (Space records from anywhere anyway).
        Item {
            id: button
            objectName: "recordButton"
            width: 54
            height: 54
            anchors.horizontalCenter: parent.horizontalCenter
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: control.isRecording ? qsTr("Stop recording") : qsTr("Record")
            Accessible.description: control.isRecording
                ? qsTr("Recording. Press to stop and transcribe.")
                : qsTr("Starts a recording of up to 3 minutes; it becomes a note.")
            Accessible.checkable: true
            Accessible.checked: control.isRecording
            Accessible.pressed: control.isRecording
            Accessible.onPressAction: control.tapped()
            Accessible.onToggleAction: control.tapped()
            Keys.onReturnPressed: control.tapped()
            Keys.onEnterPressed: control.tapped()
            FocusRing {
                radius: width / 2
                gap: 3
            }

            // Black shadow, 10 points soft, 5 points down.
            Shape {
                x: -10
                y: -5
                width: 74
                height: 74
                opacity: 0.8
                ShapePath {
                    strokeWidth: -1
                    fillGradient: RadialGradient {
                        centerX: 37; centerY: 37; centerRadius: 37
                        focalX: 37; focalY: 37
                        GradientStop { position: 0.55; color: "#cc000000" }
                        GradientStop { position: 1.0; color: "#00000000" }
                    }
                    PathAngleArc { centerX: 37; centerY: 37; radiusX: 37; radiusY: 37; sweepAngle: 360 }
                }
            }

            SymbolIcon {
                id: symbol
                objectName: "recordSymbol"
                anchors.centerIn: parent
                // The glyph's circle fills 20 of its 24 units; draw it so the circle is 54.
                size: 54 * 24 / 20
                font.weight: Font.Light
                name: control.isRecording ? "pause.circle.fill" : "plus.circle.fill"
                colour: control.isRecording ? AppPalette.bgYellow : AppPalette.bgTF
                // A near-critically damped spring carries every change of look: the new symbol
                // grows into place and the colour follows, with no visible overshoot.
                Behavior on colour {
                    ColorAnimation {
                        duration: Motion.recordSpringDuration
                        easing: Motion.recordSpring
                    }
                }
                NumberAnimation on scale {
                    id: settle
                    running: false
                    from: 0.8
                    to: 1
                    duration: Motion.recordSpringDuration
                    easing: Motion.recordSpring
                }
            }
            Connections {
                target: control
                function onIsRecordingChanged() { settle.restart() }
            }

            MouseArea {
                id: buttonArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: control.tapped()
            }
            // Beside the button, never over the meter and the tip above it.
            ToolTip {
                objectName: "recordButtonTip"
                parent: button
                visible: buttonArea.containsMouse
                delay: 600
                text: control.toolTipText
                x: button.width + 12
                y: (button.height - height) / 2
            }
        }
    }

    readonly property string toolTipText: isRecording ? qsTr("Stop and transcribe (Space)")
                                                       : qsTr("Record (Space)")
}
