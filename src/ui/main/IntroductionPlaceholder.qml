import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// Stands in for the introduction until the onboarding screens exist.
Rectangle {
    objectName: "introductionPlaceholder"
    color: AppPalette.bgBlack

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 24

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Welcome to Talvio")
            color: AppPalette.textWhite
            font.pixelSize: 26
        }
        Button {
            objectName: "introductionDoneButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Get Started")
            onClicked: Services.interpreter.isFirstLaunch = false
        }
    }
}
