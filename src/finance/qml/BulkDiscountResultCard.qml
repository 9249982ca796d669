import QtQuick
import QtQuick.Layouts
import Velto.Kit

// What the last application did: a success panel with the counts of mappings in scope,
// updated and skipped, and the backend's errors one per line.
//   result ({total, updated, skipped, errors})
Rectangle {
    id: card

    property var result: ({})

    objectName: "discountResult"
    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: Theme.withOpacity(Theme.colors.success, 0.1)
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.success, 0.3)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            spacing: 8
            AppIcon {
                glyph: IconHelper.getLucideIcon("circle-check-big")
                size: 20
                color: Theme.ink.success
            }
            AppText {
                style: Theme.text.titleSmall
                font.weight: Font.Bold
                text: "Discount applied"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            BulkDiscountMetric {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Total"
                value: card.result.total ?? 0
            }
            BulkDiscountMetric {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Updated"
                value: card.result.updated ?? 0
            }
            BulkDiscountMetric {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Skipped"
                value: card.result.skipped ?? 0
            }
        }
        AppText {
            objectName: "resultErrors"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            style: Theme.text.bodySmall
            color: Theme.ink.error
            text: card.result.errors ?? ""
        }
    }
}
