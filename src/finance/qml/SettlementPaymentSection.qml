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
        Layout.bottomMargin: card.view.hasTransfer === true ? 6 : 0
        text: "Enter payment details"
        glyph: IconHelper.getLucideIcon("receipt")
        fill: Theme.colors.warning
        onClicked: card.paymentRequested()
    }
    FilledButton {
        objectName: "payViaLink"
        visible: card.view.hasPaymentLink === true
        Layout.fillWidth: true
        text: "Pay via payment link"
        glyph: IconHelper.getLucideIcon("external-link")
        fill: Theme.colors.primary
        onClicked: card.linkRequested()
    }
    Text {
        visible: card.view.hasBank === true
        Layout.topMargin: 6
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
        visible: card.view.hasUpi === true
        Layout.topMargin: 6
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
