import QtQuick
import QtQuick.Window
import Talvio

// The one window: the introduction while isFirstLaunch is true, then the main screen in the
// dark scheme.
Window {
    id: window
    objectName: "window"
    // Fits a 1366x768 laptop screen under its panels.
    width: 430
    height: 680
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: qsTr("Talvio")
    color: AppPalette.bgBlack

    readonly property bool showsIntroduction: Services.forcedScreen === "onboarding"
        || (Services.forcedScreen === "" && Services.interpreter.isFirstLaunch)

    SystemPalette { id: system }

    Binding {
        target: AppPalette
        property: "dark"
        // The main screen is always dark; the introduction follows the system.
        value: window.showsIntroduction ? system.window.hslLightness < 0.5 : true
    }

    // The controls' own palette follows the app's, so that dialogs, menus and tooltips read in
    // both appearances.
    palette {
        window: AppPalette.colours.bgSurface
        windowText: AppPalette.textWhite
        base: AppPalette.colours.bgSurface
        text: AppPalette.textWhite
        button: AppPalette.colours.bgHighlight
        buttonText: AppPalette.textWhite
        highlight: AppPalette.bgTF
        highlightedText: AppPalette.readableOn(AppPalette.bgTF)
        light: AppPalette.colours.bgHighlight
        midlight: AppPalette.colours.bgHighlight
        toolTipBase: AppPalette.colours.bgSurface
        toolTipText: AppPalette.textWhite
        placeholderText: AppPalette.colours.textSecondary
    }

    Loader {
        id: screen
        objectName: "screenLoader"
        anchors.fill: parent
        sourceComponent: window.showsIntroduction ? introduction : mainScreen
    }

    Component {
        id: mainScreen
        ContentView {
            openSettingsAtStart: Services.forcedScreen === "settings"
        }
    }

    Component {
        id: introduction
        IntroductionHost {}
    }
}
