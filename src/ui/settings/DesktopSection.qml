import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Talvio

// "Desktop": the microphone, the tray, typing into the active window, the global shortcut and
// exporting the notes.
FormSection {
    id: desktop
    objectName: "desktopSection"
    required property WhisperState whisperState

    header: qsTr("Desktop")

    DesktopSettings {
        id: settings
        state: desktop.whisperState
    }

    // A switch whose title wraps instead of being cut: these titles are longer than a narrow
    // window leaves beside the switch.
    component WrappingToggle: Item {
        id: row
        property string title
        property bool value
        property string note
        signal toggledTo(bool value)

        width: parent ? parent.width : 0
        implicitHeight: Math.max(48, titleText.implicitHeight + 16)
            + (noteText.visible ? noteText.implicitHeight + 6 : 0)

        Text {
            id: titleText
            objectName: row.objectName + "Title"
            x: 16
            y: (Math.max(48, implicitHeight + 16) - implicitHeight) / 2
            width: row.width - x - 12 - toggle.width - 12
            text: row.title
            wrapMode: Text.Wrap
            color: AppPalette.scheme
            font.pixelSize: 16
        }
        FormSwitch {
            id: toggle
            objectName: row.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: titleText.verticalCenter
            checked: row.value
            Accessible.name: row.title
            Accessible.description: row.note
            onToggled: {
                row.toggledTo(checked)
                checked = Qt.binding(() => row.value)
            }
        }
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
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: AppPalette.colours.textSecondary
        }
    }

    Item {
        objectName: "microphoneRow"
        width: parent ? parent.width : 0
        implicitHeight: 48
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: qsTr("Microphone")
            color: AppPalette.scheme
            font.pixelSize: 16
        }
        ComboBox {
            id: microphonePicker
            objectName: "microphonePicker"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 12
            width: Math.min(260, parent.width * 0.55)
            model: settings.microphones
            currentIndex: settings.microphoneIndex
            // Clicked, it takes the keyboard too, so that its open list answers the arrows and Escape.
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("Microphone: %1").arg(displayText)
            Accessible.onPressAction: popup.open()
            // The chosen input's name, read as the box's own (the box's name says it).
            contentItem: Text {
                leftPadding: 8
                rightPadding: microphonePicker.indicator.width + 8
                text: microphonePicker.displayText
                color: microphonePicker.palette.text
                font: microphonePicker.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            onActivated: index => settings.microphoneIndex = index
        }
    }
    WrappingToggle {
        objectName: "keepInTrayToggle"
        title: qsTr("Keep running in the tray when the window is closed")
        value: settings.keepInTray
        note: settings.abilities && settings.abilities.tray ? ""
            : qsTr("No tray on this desktop: closing the window quits.")
        onToggledTo: value => settings.keepInTray = value
    }
    WrappingToggle {
        objectName: "typeIntoActiveWindowToggle"
        title: qsTr("Type new notes into the active window")
        value: settings.typeIntoActiveWindow
        note: settings.typingNote
        onToggledTo: value => settings.typeIntoActiveWindow = value
    }
    Text {
        objectName: "shortcutNote"
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 12
        topPadding: 8
        bottomPadding: 8
        text: settings.shortcutNote
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: AppPalette.colours.textSecondary
    }
    Item {
        objectName: "exportNotesRow"
        width: parent ? parent.width : 0
        implicitHeight: 48
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Export notes…")
        Accessible.onPressAction: exportDialog.open()
        Keys.onReturnPressed: exportDialog.open()
        Keys.onEnterPressed: exportDialog.open()
        Keys.onSpacePressed: exportDialog.open()
        FocusRing { anchors.margins: 2; ground: AppPalette.bgGray }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            spacing: 12
            SymbolIcon {
                name: "square.and.arrow.down"
                size: 22
            }
            Text {
                text: qsTr("Export notes…")
                color: AppPalette.scheme
                font.pixelSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        TapHandler { onTapped: exportDialog.open() }
    }
    // What became of the last export: where the file went (a tap shows its folder), or why not.
    Text {
        id: exportResult
        objectName: "exportResult"
        property url folder
        visible: text.length > 0
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 12
        bottomPadding: 8
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.underline: folder.toString().length > 0
        color: AppPalette.colours.textSecondary
        // A link to the folder, for the keyboard and assistive technology too.
        Loader {
            anchors.fill: parent
            active: exportResult.folder.toString().length > 0
            sourceComponent: Item {
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: exportResult.text
                Accessible.onPressAction: Qt.openUrlExternally(exportResult.folder)
                Keys.onReturnPressed: Qt.openUrlExternally(exportResult.folder)
                Keys.onEnterPressed: Qt.openUrlExternally(exportResult.folder)
                Keys.onSpacePressed: Qt.openUrlExternally(exportResult.folder)
                FocusRing { anchors.margins: 2; ground: AppPalette.bgGray }
            }
        }
        TapHandler {
            enabled: exportResult.folder.toString().length > 0
            onTapped: Qt.openUrlExternally(exportResult.folder)
        }
        HoverHandler {
            enabled: exportResult.folder.toString().length > 0
            cursorShape: Qt.PointingHandCursor
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Export notes")
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        defaultSuffix: "md"
        nameFilters: [qsTr("Markdown (*.md)"), qsTr("JSON (*.json)"), qsTr("Plain text (*.txt)")]
        onAccepted: {
            const target = settings.exportTarget(selectedFile, selectedNameFilter.index)
            const problem = settings.exportNotes(target)
            exportResult.folder = problem.length > 0 ? "" : settings.folderOf(target)
            exportResult.text = problem.length > 0
                ? problem
                : qsTr("Exported to %1. Click to show the folder.").arg(
                      settings.localPath(target))
        }
    }
}
