import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Finance

// The lab records its transfer: the transaction reference (UTR), checked when submitted.
// A tap beside it does not close it; while the payment is sent every control is disabled
// and "Submit" shows "Submitting...". It closes once the payment is recorded; a failure
// leaves it open with the reference as typed, to send again.
//   controller   the settlement page's LabSettlementDetailScreenController
AppDialog {
    id: dialog

    property LabSettlementDetailScreenController controller
    readonly property bool submitting: dialog.controller && dialog.controller.paymentForm.submitting
    readonly property var view: dialog.controller ? dialog.controller.view : ({})
    // The reference field, which takes the focus as the dialog opens.
    property Item referenceField: null

    objectName: "paymentDialog"
    width: Math.min(400 + 2 * Theme.spacingLarge, (parent ? parent.width : 460) - 2 * Theme.spacingMedium)
    closePolicy: dialog.submitting ? Popup.NoAutoClose : Popup.CloseOnEscape
    onAboutToShow: if (dialog.controller) dialog.controller.paymentForm.reset()
    onOpened: if (dialog.referenceField) dialog.referenceField.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onPaymentFinished() { dialog.close() }
    }

    header: RowLayout {
        spacing: 10
        TintedIconDisc {
            Layout.leftMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            tint: Theme.colors.warning
            tintOpacity: Theme.dark ? 0.18 : 0.1
            glyph: IconHelper.getLucideIcon("credit-card")
            iconSize: 18
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            Layout.rightMargin: Theme.spacingLarge
            textFormat: Text.PlainText
            text: "Update Payment"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
    }

    contentItem: ColumnLayout {
        objectName: "paymentDialogBody"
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
            objectName: "utrField"
            Component.onCompleted: dialog.referenceField = this
            Layout.fillWidth: true
            enabled: !dialog.submitting
            label: "Transaction ID / UTR"
            helperText: "Enter payment reference number"
            showRequiredMarker: false
            form: dialog.controller ? dialog.controller.paymentForm : null
            fieldKey: "utr"
            onAccepted: dialog.controller.submitPayment()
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
            Layout.rightMargin: Theme.spacingLarge
            Layout.bottomMargin: Theme.spacingMedium
            text: "Submit"
            glyph: IconHelper.getLucideIcon("check-circle")
            fill: Theme.colors.warning
            busy: dialog.submitting
            busyText: "Submitting..."
            onClicked: dialog.controller.submitPayment()
        }
    }
}
