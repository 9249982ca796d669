pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The lab's settlement configuration: one row per setting, the label in a 150 px column
// and the value at the right, and "Close". Esc, Enter or a press beside it close it.
//   rows   [{label, value, icon}]
SheetDialog {
    id: dialog

    property var rows: []

    objectName: "settlementConfigDialog"
    preferredWidth: 480 + 2 * Theme.spacingLarge
    inset: Theme.spacingMedium

    contentItem: SheetFrame {
        objectName: "settlementConfigFrame"
        title: "Settlement Configuration"
        onCloseRequested: dialog.dismiss()
        onAccepted: dialog.dismiss()
        leading: AppIcon {
            glyph: IconHelper.getLucideIcon("settings")
            size: 20
            color: Theme.ink.primary
        }

        ColumnLayout {
            objectName: "settlementConfigBody"
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: dialog.rows
                delegate: ValueRow {
                    required property var modelData
                    Layout.fillWidth: true
                    icon: IconHelper.getLucideIcon(modelData.icon)
                    label: modelData.label
                    value: modelData.value
                    labelWidth: 150
                    valueName: "configValue:" + modelData.label
                    labelName: "configLabel:" + modelData.label
                }
            }
        }

        footer: RowLayout {
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "configClose"
                kind: "text"
                text: "Close"
                Accessible.name: text
                onClicked: dialog.close()
            }
        }
    }
}
