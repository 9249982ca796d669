import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// Confirms that the lab received a payment (the COLLECT_PAYMENT action).
//   order, orderData, payload   the order (opaque), as a map, and the action's payload
//   host                        the actions card that opened it: takes the answer of a
//                               payment still running when the sheet is closed
//   done(order)                 after a success, with the returned order
//   close()                     the close button, "Cancel" or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload
    property OrderActionsCardController host

    signal done(var order)
    signal close()

    objectName: "CollectPaymentBottomSheet"
    implicitWidth: 480
    title: "Confirm Payment Collection"
    showHandle: true
    handleWidth: 40
    margins: Theme.spacingMedium
    onCloseRequested: controller.resetAndClose()
    onAccepted: if (!controller.submitting) controller.submit()

    CollectPaymentSheetController {
        id: controller
        order: sheet.order
        payload: sheet.payload
        host: sheet.host
        onDone: order => sheet.done(order)
        onClose: sheet.close()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Please verify and confirm the payment"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.colors.textSecondary
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: amountColumn.implicitHeight + 2 * 20
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.success, 0.1)
            ColumnLayout {
                id: amountColumn
                anchors.centerIn: parent
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: "Amount Received"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.colors.textSecondary
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "amountReceived"
                    Layout.alignment: Qt.AlignHCenter
                    text: controller.amountText
                    font.family: Theme.fontFamily
                    font.pixelSize: 32
                    font.bold: true
                    color: Theme.ink.success
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: details.implicitHeight + 2 * 12
            radius: Theme.radiusMedium
            color: "transparent"
            border.color: Theme.colors.border
            ColumnLayout {
                id: details
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                MoneyDetailRow {
                    Layout.fillWidth: true
                    glyph: IconHelper.getLucideIcon("receipt")
                    label: "Order ID"
                    value: controller.orderId
                }
                MoneyDetailRow {
                    objectName: "dueAmount"
                    Layout.fillWidth: true
                    glyph: IconHelper.getLucideIcon("credit-card")
                    label: "Due Amount"
                    value: controller.dueText
                    highlight: true
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: notice.implicitHeight + 2 * 12
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.warning, 0.1)
            RowLayout {
                id: notice
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    glyph: IconHelper.getLucideIcon("info")
                    size: 16
                    color: Theme.ink.warning
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "collectNotice"
                    Layout.fillWidth: true
                    text: controller.noticeText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.colors.textPrimary
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    footer: RowLayout {
        Layout.fillWidth: true
        spacing: 12
        AppButton {
            objectName: "collectCancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: "outlined"
            text: "Cancel"
            Accessible.name: "Cancel"
            enabled: !controller.submitting
            onClicked: controller.resetAndClose()
        }
        FilledButton {
            objectName: "collectConfirm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            fill: Theme.colors.success
            glyph: IconHelper.getLucideIcon("check")
            text: "Confirm"
            busy: controller.submitting
            onClicked: controller.submit()
        }
    }
}
