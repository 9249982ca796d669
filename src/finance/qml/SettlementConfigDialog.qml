pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Shell

// The lab's settlement configuration: one row per setting, the label in a 150 px column
// and the value at the right, and "Close".
//   rows   [{label, value, icon}]
AppDialog {
    id: dialog

    property var rows: []

    objectName: "settlementConfigDialog"
    width: Math.min(480 + 2 * Theme.spacingLarge, (parent ? parent.width : 520) - 2 * Theme.spacingMedium)

    header: RowLayout {
        spacing: 10
        AppIcon {
            Layout.leftMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            glyph: IconHelper.getLucideIcon("settings")
            size: 20
            color: Theme.ink.primary
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            Layout.rightMargin: Theme.spacingLarge
            textFormat: Text.PlainText
            text: "Settlement Configuration"
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
    }

    contentItem: ColumnLayout {
        objectName: "settlementConfigBody"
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
            }
        }
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: Theme.spacingMedium
        AppButton {
            objectName: "configClose"
            kind: "text"
            text: "Close"
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}
