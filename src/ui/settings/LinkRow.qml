import QtQuick
import QtQuick.Layouts
import Talvio

// A row that opens an address: a picture, a name and, in gray, the address's short form. An
// address that cannot be opened leaves the row disabled.
Item {
    id: row
    property string address
    property string name
    property string shortForm
    default property alias picture: pictureSlot.data

    readonly property bool enabledLink: AppLinks.canOpen(address)

    width: parent ? parent.width : 0
    implicitHeight: 60
    opacity: enabledLink ? 1 : 0.5

    function open() {
        if (row.enabledLink)
            Qt.openUrlExternally(row.address)
    }
    activeFocusOnTab: row.enabledLink
    Accessible.role: Accessible.Link
    Accessible.name: row.name
    Accessible.description: row.shortForm
    Accessible.onPressAction: row.open()
    Keys.onReturnPressed: row.open()
    Keys.onEnterPressed: row.open()
    Keys.onSpacePressed: row.open()
    FocusRing { anchors.margins: 2; ground: AppPalette.bgGray }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Item {
            id: pictureSlot
            implicitWidth: 40
            implicitHeight: 40
        }
        Text {
            text: row.name
            color: "white"
            font.pixelSize: 16
        }
        Text {
            Layout.fillWidth: true
            text: row.shortForm
            color: "gray"
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }
    TapHandler {
        enabled: row.enabledLink
        onTapped: Qt.openUrlExternally(row.address)
    }
}
