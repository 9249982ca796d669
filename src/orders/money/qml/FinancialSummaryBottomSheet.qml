pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order's charges, discounts and payment, each figure as the backend sent it.
//   order, orderData   the order (opaque) and, for display, as a map
//   close()            the close button or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})

    signal close()

    objectName: "FinancialSummaryBottomSheet"
    implicitWidth: 480
    title: "Financial Summary"
    showHandle: true
    margins: Theme.spacingMedium
    acceptEnabled: false
    onCloseRequested: sheet.close()

    FinancialSummaryController {
        id: controller
        order: sheet.order
    }

    pinned: MoneyTotalPanel {
        objectName: "grandTotal"
        Layout.fillWidth: true
        glyph: IconHelper.getLucideIcon("receipt")
        label: "Grand Total"
        value: controller.grandTotalText
    }
    Repeater {
        objectName: "summarySections"
        model: controller.sections
        delegate: Rectangle {
            id: section
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight + 2 * 14
            radius: Theme.radiusMedium
            color: Theme.colors.card
            border.color: Theme.colors.border
            ColumnLayout {
                id: rows
                anchors.fill: parent
                anchors.margins: 14
                spacing: 8
                Text {
                    textFormat: Text.PlainText
                    text: section.modelData.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Repeater {
                    model: section.modelData.rows
                    delegate: RowLayout {
                        id: line
                        required property var modelData
                        Layout.fillWidth: true
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: line.modelData.label
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.colors.textSecondary
                        }
                        Text {
                            textFormat: Text.PlainText
                            objectName: "summaryValue"
                            text: line.modelData.value
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: line.modelData.tone.length > 0 ? Font.DemiBold : Font.Normal
                            color: line.modelData.tone === "success" ? Theme.ink.success
                                 : line.modelData.tone === "danger" ? Theme.ink.error
                                 : Theme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }
}
