pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// How the lab pays what it owes: "Enter payment details" while it may record a payment,
// the payment link, the bank account and the UPI id, each when there is one.
//   view    the settlement's texts
//   paymentRequested(), linkRequested()
SettlementCard {
    id: card

    property var view: ({})

    signal paymentRequested()
    // Whether a heading comes right after "Enter payment details", nothing shown between.
    function afterEnterButton(somethingBetween: bool): bool {
        return card.view.canUpdate === true && !somethingBetween
    }

    signal linkRequested()

    objectName: "paymentSection"
    icon: IconHelper.getLucideIcon("credit-card")
    title: card.view.paymentTitle ?? ""
    subtitle: card.view.paymentSubtitle ?? ""
    tint: Theme.colors.warning

    FilledButton {
        objectName: "enterPayment"
        visible: card.view.canUpdate === true
        Layout.fillWidth: true
        // 16 px to what follows: the body's 10 px spacing and this margin (the headings
        // below drop their own top margin right after this button). The buttons here
        // take no insets, so the gaps are the ones seen.
        Layout.bottomMargin: card.view.hasTransfer === true ? 6 : 0
        topInset: 0
        bottomInset: 0
        text: "Enter payment details"
        glyph: IconHelper.getLucideIcon("receipt")
        fill: Theme.colors.warning
        onClicked: card.paymentRequested()
    }
    FilledButton {
        objectName: "payViaLink"
        visible: card.view.hasPaymentLink === true
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        text: "Pay via payment link"
        glyph: IconHelper.getLucideIcon("external-link")
        fill: Theme.colors.primary
        onClicked: card.linkRequested()
    }
    Text {
        objectName: "bankHeading"
        visible: card.view.hasBank === true
        Layout.topMargin: card.afterEnterButton(card.view.hasPaymentLink === true) ? 0 : 6
        textFormat: Text.PlainText
        text: "Bank Transfer"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.colors.textPrimary
    }
    Repeater {
        model: card.view.bankRows ?? []
        delegate: ValueRow {
            required property var modelData
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("building-2")
            label: modelData.label
            value: modelData.value
            valueName: "bank:" + modelData.label
        }
    }
    Text {
        objectName: "upiHeading"
        visible: card.view.hasUpi === true
        Layout.topMargin: card.afterEnterButton(card.view.hasPaymentLink === true || card.view.hasBank === true) ? 0 : 6
        textFormat: Text.PlainText
        text: "UPI"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.colors.textPrimary
    }
    ValueRow {
        visible: card.view.hasUpi === true
        Layout.fillWidth: true
        icon: IconHelper.getLucideIcon("wallet")
        label: "UPI ID"
        value: card.view.upiId ?? ""
        valueName: "upiId"
    }
}
