pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The platform's commission on the order and what it rests on.
//   order, orderData   the order (opaque) and, for display, as a map
//   close()            the close button or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})

    signal close()

    objectName: "CommissionDetailsBottomSheet"
    implicitWidth: 480
    title: "Commission Details"
    showHandle: true
    margins: Theme.spacingMedium
    acceptEnabled: false
    onCloseRequested: sheet.close()

    CommissionDetailsController {
        id: controller
        order: sheet.order
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12
        MoneyTotalPanel {
            objectName: "commissionTotal"
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("wallet")
            label: "Velto Commission"
            value: controller.commissionText
            valueSize: 16
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight + 2 * 4
            radius: Theme.radiusMedium
            color: Theme.colors.card
            border.color: Theme.colors.border
            ColumnLayout {
                id: rows
                anchors.fill: parent
                anchors.margins: 4
                spacing: 0
                Repeater {
                    model: controller.rows
                    delegate: ColumnLayout {
                        id: line
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        Rectangle {
                            visible: line.index > 0
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.colors.divider
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 10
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
                                objectName: "commissionValue"
                                text: line.modelData.value
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: Theme.colors.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
