import QtQuick
import Talvio

// Shows the introduction of the onboarding screens. The introduction ends by setting
// Services.interpreter.isFirstLaunch to false.
Item {
    id: host
    objectName: "introductionHost"

    OnboardingView {
        anchors.fill: parent
    }
}
