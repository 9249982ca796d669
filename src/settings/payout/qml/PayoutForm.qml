import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The payout form: the method tiles, the bank or UPI details (each method's fields keep
// their text while the other is shown), the consent and Cancel / Save. The controller
// checks the fields when Save is pressed and keeps what each field may hold.
ColumnLayout {
    id: form

    required property LabPayoutConfigSettingsController controller
    readonly property bool bank: form.controller.method === "BANK"

    objectName: "payoutForm"
    spacing: 16

    component Box: Rectangle {
        id: box
        default property alias content: boxColumn.data
        property string heading
        Layout.fillWidth: true
        implicitHeight: boxColumn.implicitHeight + 32
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)
        ColumnLayout {
            id: boxColumn
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            AppText {
                visible: text.length > 0
                style: Theme.text.titleSmall
                text: box.heading
            }
        }
    }

    component MethodTile: Rectangle {
        id: tile
        required property LabPayoutConfigSettingsController controller
        property string method
        property string label
        property int glyph
        readonly property bool chosen: tile.controller.method === tile.method
        Layout.fillWidth: true
        implicitHeight: 72
        radius: 12
        color: tile.chosen ? Theme.withOpacity(Theme.colors.primary, 0.1) : Theme.colors.surface
        border.width: tile.chosen || tileMouse.activeFocus ? 2 : 1
        border.color: tile.chosen || tileMouse.activeFocus ? Theme.colors.primary
                                                           : Theme.withOpacity(Theme.scheme.outline, 0.3)
        Accessible.role: Accessible.RadioButton
        Accessible.name: tile.label
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 4
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                glyph: IconHelper.lucide(tile.glyph)
                size: 22
                color: tile.chosen ? Theme.ink.primary : Theme.colors.textMuted
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                font.weight: tile.chosen ? Font.DemiBold : Font.Normal
                color: tile.chosen ? Theme.ink.primary : Theme.colors.textMuted
                text: tile.label
            }
        }
        MouseArea {
            id: tileMouse
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            activeFocusOnTab: true
            onClicked: tile.controller.setMethod(tile.method)
            Keys.onSpacePressed: tile.controller.setMethod(tile.method)
        }
    }

    Box {
        heading: "Payout Method"
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            MethodTile {
                objectName: "payoutMethod:BANK"
                controller: form.controller
                method: "BANK"
                label: "Bank Account"
                glyph: IconHelper.getLucideIcon("landmark").codePoint
            }
            MethodTile {
                objectName: "payoutMethod:UPI"
                controller: form.controller
                method: "UPI"
                label: "UPI"
                glyph: IconHelper.getLucideIcon("wallet").codePoint
            }
        }
    }

    Box {
        heading: form.bank ? "Bank Account Details" : "UPI Details"
        CustomTextFormField {
            id: accountNumber
            objectName: "payoutAccountNumber"
            Layout.fillWidth: true
            visible: form.bank
            label: "Account Number"
            inputMethodHints: Qt.ImhDigitsOnly
            text: form.controller.accountNumber
            onTextChanged: {
                if (accountNumber.text !== form.controller.accountNumber)
                    accountNumber.text = form.controller.setAccountNumber(accountNumber.text)
            }
        }
        CustomTextFormField {
            id: ifsc
            objectName: "payoutIfsc"
            Layout.fillWidth: true
            visible: form.bank
            label: "IFSC Code"
            helperText: "e.g., HDFC0001234"
            inputMethodHints: Qt.ImhPreferUppercase
            text: form.controller.ifscCode
            onTextChanged: {
                if (ifsc.text !== form.controller.ifscCode)
                    ifsc.text = form.controller.setIfscCode(ifsc.text)
            }
        }
        CustomTextFormField {
            id: holder
            objectName: "payoutHolder"
            Layout.fillWidth: true
            visible: form.bank
            label: "Account Holder Name"
            text: form.controller.holderName
            onTextChanged: {
                if (holder.text !== form.controller.holderName)
                    form.controller.setHolderName(holder.text)
            }
        }
        AppText {
            visible: form.bank
            style: Theme.text.labelMedium
            color: Theme.ink.primary
            text: "Account Type"
        }
        OutlinedDropdown {
            id: accountType
            objectName: "payoutAccountType"
            Layout.fillWidth: true
            Layout.topMargin: -8
            visible: form.bank
            Accessible.name: "Account Type"
            textRole: "label"
            valueRole: "value"
            model: [{ label: "Current Account", value: "CURRENT" }, { label: "Savings Account", value: "SAVINGS" }]
            currentIndex: form.controller.accountType === "SAVINGS" ? 1 : 0
            onActivated: index => form.controller.setAccountType(index === 1 ? "SAVINGS" : "CURRENT")
        }
        CustomTextFormField {
            id: upi
            objectName: "payoutUpi"
            Layout.fillWidth: true
            visible: !form.bank
            label: "UPI ID"
            helperText: "e.g., veltolabs@okhdfc"
            text: form.controller.upiId
            onTextChanged: {
                if (upi.text !== form.controller.upiId)
                    form.controller.setUpiId(upi.text)
            }
        }
        AppText {
            Layout.fillWidth: true
            visible: !form.bank
            wrapMode: Text.Wrap
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
            text: "Enter UPI ID (e.g., veltolabs@okhdfc, 9876543210@ybl)"
        }
    }

    Box {
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            CheckBox {
                id: consent
                objectName: "payoutConsent"
                Accessible.name: "Consent to a verification transaction"
                checked: form.controller.consent
                onToggled: form.controller.setConsent(consent.checked)
            }
            AppText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "I confirm that the above details are correct and consent to a ₹1 verification transaction"
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        ToneOutlinedButton {
            objectName: "payoutCancel"
            Layout.fillWidth: true
            text: "Cancel"
            onClicked: form.controller.cancelEditing()
        }
        FilledButton {
            objectName: "payoutSave"
            Layout.fillWidth: true
            text: "Save"
            busy: form.controller.saving
            onClicked: form.controller.save()
        }
    }
}
