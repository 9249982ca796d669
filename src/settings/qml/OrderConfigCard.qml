import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// One order setting: its label and description, and the editor of its value type: a
// switch, a number field (digits only, or with one point), or a text field. A field is
// filled once from the loaded value; every change goes to the controller, which answers
// what the field keeps.
Rectangle {
    id: card

    required property var config
    required property LabOrderSettingsController controller
    readonly property string editor: card.config.editor
    readonly property bool hasDescription: (card.config.description || "").length > 0

    objectName: "orderConfig:" + card.config.key
    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.2)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    color: Theme.withOpacity(Theme.scheme.onSurface, 0.8)
                    wrapMode: Text.Wrap
                    text: card.config.label
                }
                Text {
                    Layout.fillWidth: true
                    visible: card.hasDescription
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.italic: true
                    color: Theme.withOpacity(Theme.scheme.onSurface, 0.5)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: card.config.description || ""
                }
            }
            Switch {
                id: toggle
                objectName: "configSwitch"
                visible: card.editor === "switch"
                Accessible.name: card.config.label
                checked: card.config.on
                onToggled: card.controller.setFlag(card.config.key, toggle.checked)
            }
        }

        AppTextField {
            id: field
            objectName: "configField"
            Layout.fillWidth: true
            visible: card.editor !== "switch"
            topPadding: 10
            bottomPadding: 10
            Accessible.name: card.config.label
            placeholderText: card.config.description || ""
            placeholderTextColor: Theme.withOpacity(Theme.scheme.onSurface, 0.3)
            inputMethodHints: card.editor === "number" ? Qt.ImhDigitsOnly
                            : card.editor === "decimal" ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            Component.onCompleted: field.text = card.config.text
            onTextEdited: {
                const kept = card.controller.setText(card.config.key, field.text)
                if (kept !== field.text)
                    field.text = kept
            }
        }
        Item { Layout.fillHeight: true }
    }
}
