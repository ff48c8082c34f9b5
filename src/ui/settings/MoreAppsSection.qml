import QtQuick
import Talvio

// "More App by This Developer": the maker's other apps, from the link configuration.
FormSection {
    header: qsTr("More App by This Developer")
    visible: AppLinks.moreApps.length > 0

    Repeater {
        model: AppLinks.moreApps
        LinkRow {
            id: app
            required property var modelData
            address: modelData.address
            name: modelData.name
            SymbolIcon {
                anchors.centerIn: parent
                name: app.modelData.symbol
                size: 30
                colour: AppPalette.bgTF
            }
        }
    }
}
