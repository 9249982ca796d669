import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// One slab of the editor: "Slab <position>" with its Active / Inactive pill, the name
// (applied on Enter or the check button), start and end, the fee, and the buttons that
// switch it off or on and remove it. The start, end and fee apply on every change; the
// fields show the row's texts, which a refused edit leaves as typed. The border marks a
// slab changed since the last load or save.
Rectangle {
    id: card

    required property int index
    required property int position
    required property string nameText
    required property string fromText
    required property string toText
    required property string feeText
    required property bool active
    required property bool changed
    required property SlabEditorController controller
    property int glyph
    property string nameHint
    property string fromLabel
    property string toLabel
    property string feeLabel
    property bool rupeeBands
    property bool canRemove

    function edit(field: string, entry: AppTextField) {
        const kept = card.controller.editText(card.index, field, entry.text)
        if (kept !== entry.text)
            entry.text = kept
    }

    objectName: "slabCard:" + card.position
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.colors.surface
    border.width: card.changed ? 2 : 1
    border.color: card.changed ? Theme.withOpacity(Theme.colors.primary, 0.3)
                               : Theme.withOpacity(Theme.scheme.outline, 0.1)

    component FieldLabel: AppText {
        style: Theme.text.labelMedium
        color: Theme.colors.textSecondary
    }
    component NumberField: AppTextField {
        id: numberField
        property bool rupee
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        leftPadding: numberField.rupee ? 34 : 16
        Text {
            visible: numberField.rupee
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: numberField.font
            color: Theme.colors.textSecondary
            text: "₹"
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            TintedIconDisc {
                implicitWidth: 32
                implicitHeight: 32
                radius: 8
                glyph: IconHelper.lucide(card.glyph)
                tint: Theme.colors.primary
                iconSize: 16
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                text: "Slab " + card.position
            }
            Rectangle {
                objectName: "slabState"
                readonly property color tone: card.active ? Theme.colors.success : Theme.colors.error
                implicitWidth: pill.implicitWidth + 20
                implicitHeight: pill.implicitHeight + 8
                radius: height / 2
                color: Theme.withOpacity(tone, 0.12)
                AppText {
                    id: pill
                    anchors.centerIn: parent
                    style: Theme.text.labelSmall
                    color: parent.tone
                    text: card.active ? "Active" : "Inactive"
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            FieldLabel { text: "Slab Name" }
            AppTextField {
                id: nameField
                objectName: "slabName"
                Layout.fillWidth: true
                rightPadding: 48
                placeholderText: card.nameHint
                Accessible.name: "Slab Name"
                text: card.nameText
                onTextEdited: card.controller.editText(card.index, "name", nameField.text)
                onAccepted: card.controller.submitName(card.index)
                ToolIconButton {
                    objectName: "slabNameConfirm"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("check")
                    label: "Apply name"
                    color: Theme.colors.primary
                    onClicked: card.controller.submitName(card.index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 4
                FieldLabel { text: card.fromLabel }
                NumberField {
                    id: fromField
                    objectName: "slabFrom"
                    Layout.fillWidth: true
                    rupee: card.rupeeBands
                    Accessible.name: card.fromLabel
                    text: card.fromText
                    onTextEdited: card.edit("from", fromField)
                }
            }
            AppIcon {
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 14
                glyph: IconHelper.getLucideIcon("arrow-right")
                size: 18
                color: Theme.colors.textSecondary
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 4
                FieldLabel { text: card.toLabel }
                NumberField {
                    id: toField
                    objectName: "slabTo"
                    Layout.fillWidth: true
                    rupee: card.rupeeBands
                    Accessible.name: card.toLabel
                    text: card.toText
                    onTextEdited: card.edit("to", toField)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            FieldLabel { text: card.feeLabel }
            NumberField {
                id: feeField
                objectName: "slabFee"
                Layout.fillWidth: true
                rupee: true
                Accessible.name: card.feeLabel
                text: card.feeText
                onTextEdited: card.edit("fee", feeField)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppButton {
                id: toggle
                objectName: "slabToggle"
                readonly property color tone: card.active ? Theme.colors.error : Theme.colors.success
                Layout.fillWidth: true
                kind: "outlined"
                text: card.active ? "Deactivate" : "Activate"
                contentItem: AppText {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: toggle.font
                    color: toggle.tone
                    text: toggle.text
                }
                onClicked: card.controller.toggleActive(card.index)
            }
            ToolIconButton {
                objectName: "slabRemove"
                enabled: card.canRemove
                opacity: enabled ? 1 : 0.4
                glyph: IconHelper.getLucideIcon("trash-2")
                label: "Remove slab"
                color: Theme.colors.error
                onClicked: card.controller.removeSlab(card.index)
            }
        }
    }
}
