pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// What one discount log did: the type chip and the date (with `trailing` after it), the
// counts of mappings in scope, updated and skipped, and the applied values as chips.
//   log (discount_text::summary's map), trailing (an item placed at the line's end)
ColumnLayout {
    id: block

    property var log: ({})
    default property alias trailing: trailingSlot.data

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            implicitWidth: typeText.implicitWidth + 16
            implicitHeight: typeText.implicitHeight + 6
            radius: 6
            color: Theme.withOpacity(Theme.scheme.primaryContainer, 0.5)
            AppText {
                id: typeText
                objectName: "logType"
                anchors.centerIn: parent
                style: Theme.text.labelMedium
                font.weight: Font.DemiBold
                color: Theme.scheme.onPrimaryContainer
                text: block.log.typeTitle ?? ""
            }
        }
        Item { Layout.fillWidth: true }
        AppText {
            objectName: "logDate"
            visible: text.length > 0
            style: Theme.text.bodySmall
            color: Theme.colors.textSecondary
            text: block.log.date ?? ""
        }
        Row { id: trailingSlot }
    }

    RowLayout {
        Layout.fillWidth: true
        BulkDiscountMetric {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Total"
            value: block.log.total ?? 0
        }
        BulkDiscountMetric {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Updated"
            value: block.log.updated ?? 0
        }
        BulkDiscountMetric {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Skipped"
            value: block.log.skipped ?? 0
        }
    }

    Flow {
        objectName: "appliedDiscounts"
        visible: (block.log.chips ?? []).length > 0
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: block.log.chips ?? []
            delegate: Rectangle {
                id: chip
                required property string modelData
                objectName: "applied:" + chip.modelData
                implicitWidth: chipText.implicitWidth + 16
                implicitHeight: chipText.implicitHeight + 6
                radius: 6
                color: Theme.withOpacity(Theme.colors.secondary, 0.12)
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.ink.secondary
                    text: chip.modelData
                }
            }
        }
    }
}
