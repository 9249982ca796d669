pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// The order's charges, discounts and payment, each figure as the backend sent it.
//   order, orderData   the order (opaque) and, for display, as a map
//   close()            the close button
Item {
    id: sheet

    property var order
    property var orderData: ({})

    signal close()

    objectName: "FinancialSummaryBottomSheet"
    implicitWidth: 480
    implicitHeight: top.implicitHeight + list.contentHeight + 12 + 20 + 12
    Keys.onEscapePressed: sheet.close()

    FinancialSummaryController {
        id: controller
        order: sheet.order
    }

    ColumnLayout {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors { leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium; topMargin: 12 }
        spacing: 12
        SheetTitleBar {
            Layout.fillWidth: true
            title: "Financial Summary"
            onClose: sheet.close()
        }
        MoneyTotalPanel {
            objectName: "grandTotal"
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("receipt")
            label: "Grand Total"
            value: controller.grandTotalText
        }
    }
    ListView {
        id: list
        objectName: "summarySections"
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium; topMargin: 12; bottomMargin: 20 }
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        model: controller.sections
        delegate: Rectangle {
            id: section
            required property var modelData
            width: ListView.view.width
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
                            objectName: "summaryValue"
                            textFormat: Text.PlainText
                            text: line.modelData.value
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: line.modelData.tone.length > 0 ? Font.DemiBold : Font.Normal
                            color: line.modelData.tone === "accent" ? Theme.colors.accent
                                 : line.modelData.tone === "danger" ? Theme.colors.error
                                 : Theme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }
}
