import QtQuick
import Talvio

// Shows the introduction page of the onboarding screens, or a plain placeholder while that
// page is not part of the app. The page ends the introduction by setting
// Services.interpreter.isFirstLaunch to false.
Item {
    id: host
    objectName: "introductionHost"

    Loader {
        anchors.fill: parent
        sourceComponent: Services.page(host, "OnboardingView", "IntroductionPlaceholder")
    }
}
