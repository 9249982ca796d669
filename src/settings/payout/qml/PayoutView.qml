import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The saved destination: its method, its rows (label column 110 px), the verification
// message tinted with the status colour (its words in statusInk), and Edit / Delete.
Rectangle {
    id: card

    required property LabPayoutConfigSettingsController controller
    property color statusColour: Theme.colors.textMuted
    property color statusInk: Theme.colors.textMuted // the glyph and words on its tint
    readonly property var view: card.controller.view

    signal deleteRequested()

    objectName: "payoutView"
    implicitHeight: content.implicitHeight + 32
    radius: 12
    color: "transparent"
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            spacing: 10
            AppIcon {
                glyph: card.view.methodGlyph != null ? IconHelper.lucide(card.view.methodGlyph) : IconHelper.getLucideIcon("wallet")
                size: 22
                color: Theme.ink.primary
            }
            AppText {
                objectName: "payoutMethodTitle"
                style: Theme.text.titleMedium
                text: card.view.methodTitle ?? ""
            }
        }

        Repeater {
            model: card.view.rows ?? []
            // Sized by plain positioning: a label or value that wraps makes its row taller
            // instead of running into the next one.
            Column {
                id: line
                required property var modelData
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    width: line.width
                    height: 1
                    visible: line.modelData.divider
                    color: Theme.colors.divider
                }
                Item {
                    objectName: "payoutRow:" + line.modelData.label
                    width: line.width
                    height: Math.max(rowLabel.height, rowValue.height)
                    AppText {
                        id: rowLabel
                        width: 110
                        wrapMode: Text.Wrap
                        color: Theme.colors.textMuted
                        text: line.modelData.label
                    }
                    AppText {
                        id: rowValue
                        objectName: "payoutRowValue"
                        x: 118
                        width: parent.width - 118
                        font.weight: Font.Medium
                        wrapMode: Text.WrapAnywhere
                        text: line.modelData.value
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: (card.view.message ?? "").length > 0
            color: Theme.colors.divider
        }
        Rectangle {
            Layout.fillWidth: true
            visible: (card.view.message ?? "").length > 0
            implicitHeight: messageRow.implicitHeight + 20
            radius: 8
            color: Theme.withOpacity(card.statusColour, 0.1)
            RowLayout {
                id: messageRow
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                AppIcon {
                    glyph: card.view.statusGlyph != null ? IconHelper.lucide(card.view.statusGlyph) : IconHelper.getLucideIcon("help-circle")
                    size: 16
                    color: card.statusInk
                }
                AppText {
                    objectName: "payoutMessage"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: card.statusInk
                    text: card.view.message ?? ""
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 12
            ToneOutlinedButton {
                objectName: "payoutEdit"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Edit"
                glyph: IconHelper.getLucideIcon("edit").codePoint
                onClicked: card.controller.startEditing()
            }
            ToneOutlinedButton {
                objectName: "payoutDelete"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Delete"
                glyph: IconHelper.getLucideIcon("trash-2").codePoint
                tone: Theme.colors.error
                enabled: !card.controller.saving
                onClicked: card.deleteRequested()
            }
        }
    }
}
