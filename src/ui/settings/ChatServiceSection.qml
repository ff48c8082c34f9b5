import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvio

// "Chat service": where the app's own relay sends polish, translation, interpretation, answers
// and hashtags. An OpenAI-compatible chat address, the models, an optional key, and a test.
FormSection {
    id: chat
    objectName: "chatServiceSection"
    required property WhisperState whisperState

    header: qsTr("Chat service")

    ChatServiceSettings {
        id: service
        state: chat.whisperState
    }

    component Field: ColumnLayout {
        id: field
        property string label
        property alias input: input
        property string problem
        width: parent ? parent.width : 0
        spacing: 4
        Label {
            Layout.topMargin: 10
            Layout.leftMargin: 16
            text: field.label
            color: AppPalette.scheme
            font.pixelSize: 14
        }
        TextField {
            id: input
            objectName: field.objectName + "Input"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 12
            selectByMouse: true
            Accessible.name: field.label
        }
        Text {
            objectName: field.objectName + "Problem"
            visible: field.problem.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 12
            text: field.problem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: AppPalette.colours.textNotice
        }
    }

    Text {
        objectName: "chatServiceIntro"
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 12
        topPadding: 10
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: AppPalette.colours.textSecondary
        text: qsTr("Polish, translation, interpretation, answers and hashtags need a chat service. "
                   + "Give an OpenAI-compatible chat address: Ollama's is "
                   + "http://127.0.0.1:11434/v1/chat/completions, llama.cpp's server's "
                   + "http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for "
                   + "itself uses it at once; a relay you run yourself takes its own options "
                   + "(\"Chat\" in its README).")
    }
    Field {
        id: urlField
        objectName: "chatServiceUrl"
        label: qsTr("Address")
        input.text: service.url
        input.placeholderText: "http://127.0.0.1:11434/v1/chat/completions"
        input.inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        input.onEditingFinished: urlField.problem = service.setUrl(input.text)
    }
    Field {
        id: modelField
        objectName: "chatServiceModel"
        label: qsTr("Model")
        input.text: service.model
        input.placeholderText: qsTr("for example llama3.2")
        input.onEditingFinished: service.model = input.text
    }
    Field {
        id: betterModelField
        objectName: "chatServiceModelForGpt4"
        label: qsTr("Model when \"GPT-4\" is chosen (optional)")
        input.text: service.modelForGpt4
        input.placeholderText: qsTr("the same as above")
        input.onEditingFinished: service.modelForGpt4 = input.text
    }
    Field {
        id: keyField
        objectName: "chatServiceKey"
        label: service.hasKey ? qsTr("Key (kept: %1)").arg(service.maskedKey)
                              : qsTr("Key (optional)")
        input.echoMode: TextInput.Password
        input.placeholderText: service.hasKey ? qsTr("type a new key to replace it")
                                              : qsTr("none needed for a local server")
        input.onAccepted: {
            keyField.problem = service.setKey(input.text)
            if (keyField.problem.length === 0)
                input.clear()
        }
    }
    RowLayout {
        width: parent ? parent.width : 0
        spacing: 8
        Item { Layout.preferredWidth: 8 }
        Button {
            objectName: "chatServiceKeepKey"
            text: qsTr("Keep key")
            Accessible.onPressAction: if (enabled) clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            enabled: keyField.input.text.length > 0
            onClicked: {
                keyField.problem = service.setKey(keyField.input.text)
                if (keyField.problem.length === 0)
                    keyField.input.clear()
            }
        }
        Button {
            objectName: "chatServiceRemoveKey"
            visible: service.hasKey
            text: qsTr("Remove key")
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            onClicked: keyField.problem = service.removeKey()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "chatServiceTest"
            text: qsTr("Test")
            Accessible.onPressAction: if (enabled) clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            enabled: !service.testing
            onClicked: {
                // What is typed counts, even before the field is left.
                urlField.problem = service.setUrl(urlField.input.text)
                service.model = modelField.input.text
                service.modelForGpt4 = betterModelField.input.text
                if (urlField.problem.length === 0)
                    service.test()
            }
        }
        Item { Layout.preferredWidth: 4 }
    }
    Text {
        objectName: "chatServiceTestResult"
        visible: text.length > 0
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 12
        topPadding: 6
        bottomPadding: 10
        text: service.testResult
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: service.testPassed ? AppPalette.scheme : AppPalette.colours.textNotice
    }
    Item { width: 1; height: 8 }
}
