import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The sign-out confirmation: "Cancel" closes it; "Logout" closes it and then emits
// confirmed(). The drawer and the account menu each give their own `text`.
AppDialog {
    id: dialog

    signal confirmed()

    parent: Overlay.overlay

    header: RowLayout {
        spacing: 12
        AppIcon {
            Layout.leftMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            glyph: IconHelper.lucide(0xE10E) // log-out
            size: 24
            color: Theme.scheme.error
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            Layout.rightMargin: Theme.spacingLarge
            text: "Confirm Logout"
            color: Theme.colors.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: null
        AppButton {
            objectName: "logoutCancel"
            kind: "text"
            text: "Cancel"
            Accessible.name: "Cancel"
            onClicked: dialog.close()
        }
        Button {
            id: logoutButton
            objectName: "logoutConfirm"
            text: "Logout"
            Accessible.name: "Logout"
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
            font.capitalization: Font.MixedCase
            leftPadding: 24
            rightPadding: 24
            onClicked: {
                // The dialog goes first; the sign-out then runs on its own.
                dialog.close()
                dialog.confirmed()
            }
            contentItem: Text {
                textFormat: Text.PlainText
                text: logoutButton.text
                font: logoutButton.font
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 44
                radius: Theme.radiusMedium
                color: logoutButton.down ? Qt.darker(Theme.scheme.error, 1.15)
                     : logoutButton.hovered ? Qt.lighter(Theme.scheme.error, 1.08) : Theme.scheme.error
            }
        }
    }
}
