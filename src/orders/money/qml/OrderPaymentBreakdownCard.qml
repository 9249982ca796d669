import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's payment card.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   isLight            the page's light flag
//   updated(order)     the order a collection returned (undefined: load it again)
// The "Financial Summary" and "Commission" shortcuts open the matching sheet.
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool isLight: !Theme.dark

    // The payout's colour: the primary navy is too dark to read on the dark theme's card.
    readonly property color payoutColor: Theme.dark ? Theme.colors.secondary : Theme.colors.primary

    signal updated(var order)

    objectName: "OrderPaymentBreakdownCard"

    OrderPaymentBreakdownCardController {
        id: controller
        order: card.order
        onUpdated: order => card.updated(order)
        onSheetRequested: sheet => cardSheets.present(
                              sheet === "FinancialSummaryBottomSheet" ? financialSheet : commissionSheet,
                              { heightFactor: 1 }, null)
    }
    // The sheets are made by the widget host, outside this file's context (a bound component
    // cannot be made there: the sheet would open empty): they reach its ids the unbound way.
    // qmllint disable unqualified
    Component {
        id: financialSheet
        FinancialSummaryBottomSheet {
            id: s
            order: card.order
            orderData: card.orderData
            onClose: SheetPresenter.close(s)
        }
    }
    Component {
        id: commissionSheet
        CommissionDetailsBottomSheet {
            id: s
            order: card.order
            orderData: card.orderData
            onClose: SheetPresenter.close(s)
        }
    }
    // qmllint enable unqualified

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            spacing: Theme.spacingSmall
            TintedIconDisc {
                implicitWidth: 32
                implicitHeight: 32
                radius: Theme.radiusSmall
                tint: Theme.colors.accent
                tintOpacity: card.isLight ? 0.1 : 0.2
                glyph: IconHelper.getLucideIcon("credit-card")
                iconSize: 18
            }
            Text {
                text: "Payment Breakdown"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
        }
        Item { implicitHeight: 16 }

        Repeater {
            model: controller.rows
            delegate: OrderBreakdownRow {
                required property var modelData
                objectName: "breakdownRow"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                label: modelData.label
                amount: modelData.amount
                bold: modelData.bold
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 12
            implicitHeight: 1
            color: Theme.colors.divider
        }
        OrderBreakdownRow {
            objectName: "platformDiscountRow"
            visible: controller.platformDiscount !== undefined
            Layout.fillWidth: true
            label: "Platform Discount"
            amount: controller.platformDiscount !== undefined ? controller.platformDiscount : 0
            bold: true
        }
        Rectangle {
            visible: controller.platformDiscount !== undefined
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitHeight: 1
            color: Theme.colors.divider
        }

        // The lab's payout.
        Rectangle {
            objectName: "payoutBlock"
            Layout.fillWidth: true
            implicitHeight: payout.implicitHeight + 2 * 12
            radius: Theme.radiusMedium
            color: Theme.withOpacity(card.payoutColor, 0.1)
            ColumnLayout {
                id: payout
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                RowLayout {
                    spacing: 6
                    AppIcon { glyph: IconHelper.getLucideIcon("coins"); size: 16; color: card.payoutColor }
                    Text {
                        text: "Your Payout"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: card.payoutColor
                    }
                }
                RowLayout {
                    Rectangle {
                        visible: controller.commissionText.length > 0
                        implicitWidth: commission.implicitWidth + 16
                        implicitHeight: commission.implicitHeight + 6
                        radius: height / 2
                        color: Theme.withOpacity(Theme.colors.info, 0.12)
                        Text {
                            id: commission
                            objectName: "commissionPill"
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: controller.commissionText
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            color: Theme.ink.info
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        objectName: "payoutAmount"
                        textFormat: Text.PlainText
                        text: controller.payoutText
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                        font.bold: true
                        color: card.payoutColor
                    }
                }
            }
        }
        Item { implicitHeight: 12 }

        // What the customer paid and owes.
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            AppIcon { glyph: IconHelper.getLucideIcon("indian-rupee"); size: 16; color: Theme.colors.textPrimary }
            Text {
                Layout.fillWidth: true
                text: "Customer Paid"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "customerTotal"
                textFormat: Text.PlainText
                text: controller.totalText
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                color: Theme.colors.textPrimary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            OrderPaymentStatusChip {
                objectName: "paidChip"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Paid"
                amount: controller.paid
                tone: Theme.colors.success
            }
            OrderPaymentStatusChip {
                objectName: "balanceChip"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Balance"
                amount: controller.balance
                tone: controller.balance > 0 ? Theme.colors.warning : Theme.colors.success
            }
        }

        RowLayout {
            visible: controller.paymentText.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 6
            AppIcon { glyph: IconHelper.getLucideIcon("credit-card"); size: 14; color: Theme.colors.textSecondary }
            Text {
                objectName: "paymentOption"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: controller.paymentText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.colors.textSecondary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Rectangle {
            visible: controller.refundedText.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: refund.implicitHeight + 2 * 10
            radius: Theme.radiusSmall
            color: Theme.withOpacity(Theme.colors.error, 0.1)
            RowLayout {
                id: refund
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                AppIcon { glyph: IconHelper.getLucideIcon("rotate-ccw"); size: 14; color: Theme.ink.error }
                Text {
                    objectName: "refundedText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: controller.refundedText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.ink.error
                }
            }
        }

        Flow {
            objectName: "moneyShortcuts"
            visible: controller.showShortcuts
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 8
            OrderMoneyShortcut {
                objectName: "financialShortcut"
                visible: controller.canViewFinancial
                text: "Financial Summary"
                glyph: IconHelper.getLucideIcon("indian-rupee")
                onClicked: controller.openFinancial()
            }
            OrderMoneyShortcut {
                objectName: "commissionShortcut"
                visible: controller.canViewCommission
                text: "Commission"
                glyph: IconHelper.getLucideIcon("percent")
                onClicked: controller.openCommission()
            }
            OrderMoneyShortcut {
                objectName: "invoiceShortcut"
                text: "Generate Invoice"
                glyph: IconHelper.getLucideIcon("file-text")
                onClicked: controller.generateInvoice()
            }
            OrderMoneyShortcut {
                objectName: "receiptShortcut"
                text: "Generate Receipt"
                glyph: IconHelper.getLucideIcon("file")
                onClicked: controller.generateReceipt()
            }
        }

        FilledButton {
            objectName: "collectButton"
            visible: controller.canCollectPayment
            Layout.fillWidth: true
            Layout.topMargin: 16
            fill: Theme.colors.warning
            glyph: IconHelper.getLucideIcon("banknote")
            text: controller.collectText
            busy: controller.collecting
            busyText: "Processing…"
            onClicked: controller.collect()
        }
    }

    // Sheets by the window's width, as tall as the window allows; a child of the card
    // itself, not of its content, which sizes itself by its one child.
    SheetLayer {
        id: cardSheets
        parent: card
        availableWidth: cardSheets.Window.width
    }
}
