import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The lab records its transfer: the transaction reference (UTR), checked when submitted.
// The reference field takes the keyboard focus as it opens; Enter submits, Esc closes. A
// tap beside it does not close it; while the payment is sent every control is disabled,
// nothing closes it and "Submit" shows "Submitting...". It closes once the payment is
// recorded; a failure leaves it open with the reference as typed, to send again.
//   controller   the settlement page's LabSettlementDetailScreenController
SheetDialog {
    id: dialog

    property LabSettlementDetailScreenController controller
    readonly property bool submitting: dialog.controller && dialog.controller.paymentForm.submitting
    readonly property var view: dialog.controller ? dialog.controller.view : ({})

    objectName: "paymentDialog"
    preferredWidth: 400 + 2 * Theme.spacingLarge
    inset: Theme.spacingMedium
    dismissable: !dialog.submitting
    closeOnPressOutside: false
    onAboutToShow: if (dialog.controller) dialog.controller.paymentForm.reset()
    onOpened: referenceField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onPaymentFinished() { dialog.close() }
    }

    contentItem: SheetFrame { // qmllint disable deferred-property-id
        objectName: "paymentDialogFrame"
        title: "Update Payment"
        acceptEnabled: !dialog.submitting
        onCloseRequested: dialog.dismiss()
        onAccepted: dialog.controller.submitPayment()
        leading: TintedIconDisc {
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            tint: Theme.colors.warning
            tintOpacity: Theme.dark ? 0.18 : 0.1
            glyph: IconHelper.getLucideIcon("credit-card")
            iconSize: 18
        }

        ColumnLayout {
            objectName: "paymentDialogBody"
            Layout.fillWidth: true
            spacing: 16
            Text {
                objectName: "paymentAmountLine"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: dialog.view.amountLine ?? ""
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 15
                color: Theme.colors.textSecondary
            }
            CustomTextFormField {
                id: referenceField
                objectName: "utrField"
                Layout.fillWidth: true
                enabled: !dialog.submitting
                label: "Transaction ID / UTR"
                helperText: "Enter payment reference number"
                showRequiredMarker: false
                form: dialog.controller ? dialog.controller.paymentForm : null
                fieldKey: "utr"
            }
        }

        footer: RowLayout {
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "paymentCancel"
                kind: "text"
                text: "Cancel"
                enabled: !dialog.submitting
                Accessible.name: text
                onClicked: dialog.close()
            }
            FilledButton {
                objectName: "paymentSubmit"
                text: "Submit"
                glyph: IconHelper.getLucideIcon("check-circle")
                fill: Theme.colors.warning
                busy: dialog.submitting
                busyText: "Submitting..."
                onClicked: dialog.controller.submitPayment()
            }
        }
    }
}
