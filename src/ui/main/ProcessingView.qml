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
        TypingIndicatorView {}
    }

    Component {
        id: title
        // Three runs, coloured on their own whatever the foreground colour.
        Row {
            objectName: "productName"
            // In the default font, as any title of the bar.
            Text { text: "Tal"; color: "white" }
            Text { text: "vi"; color: AppPalette.bgTF }
            Text { text: "o"; color: AppPalette.bgYellow }
        }
    }
}
