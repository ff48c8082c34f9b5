import QtQuick
import Talvio

// The introduction of the first launch: three pages, one at a time. The first asks for the
// microphone, the last clears isFirstLaunch, upon which the window shows the main screen.
Item {
    id: view
    objectName: "onboardingView"
    readonly property Onboarding flow: flow

    function faded(colour, opacity) {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity)
    }

    Onboarding {
        id: flow
        app: Services.interpreter
    }

    Loader {
        id: page
        objectName: "onboardingPage"
        anchors.fill: parent
        sourceComponent: [voiceToText, expressionPolish, autoTranslate][flow.currentPage] ?? null
    }

    Component {
        id: voiceToText
        OnboardingPageView {
            objectName: "onboardingPage0"
            title: qsTr("Voice to Text", "title")
            subTitle: qsTr("Easily transcribe your voice notes with our advanced speech recognition.", "subTitle")
            buttonText: qsTr("Enable Microphone", "buttonText")
            gradientColors: [AppPalette.bgTF, view.faded(AppPalette.bgTF, 0.7),
                             Qt.rgba(0, 0, 0, 0.7), "black"]
            animationView: Component { VoiceToTextAnimationView {} }
            onAction: view.flow.requestMicrophone()
        }
    }
    Component {
        id: expressionPolish
        OnboardingPageView {
            objectName: "onboardingPage1"
            title: qsTr("Expression Polish", "title")
            subTitle: qsTr("Transform your spoken language into elegant, grammatically correct written content.", "subTitle")
            buttonText: qsTr("Next", "buttonText")
            gradientColors: [AppPalette.bgPurple, view.faded(AppPalette.bgPurple, 0.7),
                             view.faded(AppPalette.bgPurple, 0.3), Qt.rgba(1, 1, 1, 0.7)]
            animationView: Component { ExpressionPolishAnimationView {} }
            onAction: view.flow.advance()
        }
    }
    Component {
        id: autoTranslate
        OnboardingPageView {
            objectName: "onboardingPage2"
            title: qsTr("Auto Translate", "title")
            subTitle: qsTr("Translate your speech into another language and speak it out.", "subTitle")
            buttonText: qsTr("Get Started", "buttonText")
            gradientColors: [AppPalette.bgYellow, view.faded(AppPalette.bgYellow, 0.7),
                             Qt.rgba(0, 0, 0, 0.7), "black"]
            animationView: Component { AutoTranslateAnimationView {} }
            onAction: view.flow.finish()
        }
    }
}
