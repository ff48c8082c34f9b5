import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// A switch with an icon and a title. The switch shows `value`; a tap reports the wanted value
// through toggledTo and the row goes on showing `value`, whatever the owner made of it.
Item {
    id: row
    property string title
    property string symbol
    property color iconColour: AppPalette.scheme
    // The title takes the icon's colour too.
    property bool labelColoured: false
    property bool value
    // One line under the row (what the mode needs and is missing), or empty.
    property string note
    readonly property alias control: toggle

    signal toggledTo(bool value)
    // A link in the note was followed.
    signal noteLinkActivated(string link)

    width: parent ? parent.width : 0
    implicitHeight: 48 + (noteText.visible ? noteText.implicitHeight + 6 : 0)

    Text {
        id: noteText
        objectName: row.objectName + "Note"
        visible: row.note.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.bottomMargin: 6
        text: row.note
        // The note is the app's own text; it may link to another part of the screen.
        textFormat: Text.StyledText
        linkColor: AppPalette.scheme
        onLinkActivated: link => row.noteLinkActivated(link)
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: AppPalette.colours.textSecondary
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 48
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        SymbolIcon {
            visible: row.symbol.length > 0
            name: row.symbol
            size: 22
            colour: row.iconColour
        }
        Text {
            Layout.fillWidth: true
            text: row.title
            color: row.labelColoured ? row.iconColour : AppPalette.scheme
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        FormSwitch {
            id: toggle
            objectName: row.objectName + "Switch"
            checked: row.value
            Accessible.name: row.title
            // The note's own words, without its link's markup.
            Accessible.description: row.note.replace(/<[^>]*>/g, "")
            onToggled: {
                row.toggledTo(checked)
                checked = Qt.binding(() => row.value)
            }
        }
    }
}
