import QtQuick
import Talvio

// The title of the main screen: the product name, or the typing indicator while a recording is
// being processed.
Row {
    id: view
    objectName: "processingView"
    property bool isProcessing: false
    spacing: 8

    Loader {
        objectName: "processingContent"
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: view.isProcessing ? indicator : title
    }

    Component {
        id: indicator
        TypingIndicatorView {
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTr("Transcribing…")
        }
    }

    Component {
        id: title
        // Three runs, coloured on their own whatever the foreground colour.
        Row {
            objectName: "productName"
            // Read as one word.
            Accessible.role: Accessible.Heading
            Accessible.name: "Talvio"
            // In the default font, as any title of the bar.
            Text { text: "Tal"; color: "white"; Accessible.ignored: true }
            Text { text: "vi"; color: AppPalette.bgTF; Accessible.ignored: true }
            Text { text: "o"; color: AppPalette.bgYellow; Accessible.ignored: true }
        }
    }
}
