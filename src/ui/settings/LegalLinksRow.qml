import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// The last row: privacy policy, terms of use and credits, spread out evenly.
RowLayout {
    width: parent ? parent.width : 0
    spacing: 0

    component LegalLink: Button {
        id: link
        property string address
        flat: true
        focusPolicy: Qt.TabFocus
        enabled: AppLinks.canOpen(link.address)
        Accessible.role: Accessible.Link
        Accessible.onPressAction: if (enabled) clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onSpacePressed: clicked()
        background: Item {}
        FocusRing { shown: link.visualFocus }
        contentItem: Text {
            text: link.text
            color: AppPalette.textWhite
            font.pixelSize: 14
            font.family: AppFonts.family
            font.weight: Font.Light
        }
        onClicked: Qt.openUrlExternally(link.address)
    }

    Item { Layout.fillWidth: true }
    LegalLink { text: qsTr("Privacy Policy"); address: AppLinks.privacyPolicyAddress }
    Item { Layout.fillWidth: true }
    LegalLink { text: qsTr("Terms of Use"); address: AppLinks.termsOfUseAddress }
    Item { Layout.fillWidth: true }
    LegalLink { text: qsTr("Credits"); address: AppLinks.creditsAddress }
    Item { Layout.fillWidth: true }
}
