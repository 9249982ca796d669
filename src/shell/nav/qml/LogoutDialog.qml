import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The sign-out confirmation: "Cancel" closes it; "Logout" closes it and then emits
// confirmed(). The drawer and the account menu each give their own `text`.
ConfirmDialog {
    id: dialog

    property bool confirming: false

    signal confirmed()

    parent: Overlay.overlay
    rejectText: "Cancel"
    acceptText: "Logout"
    rejectName: "logoutCancel"
    acceptName: "logoutConfirm"
    rejectColour: Theme.colors.primary
    acceptColour: Theme.scheme.error
    acceptFilled: true
    // The dialog goes first; the sign-out then runs on its own.
    onAnswered: yes => dialog.confirming = yes
    onClosed: {
        if (!dialog.confirming)
            return
        dialog.confirming = false
        dialog.confirmed()
    }

    header: RowLayout {
        spacing: 12
        AppIcon {
            Layout.leftMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            glyph: IconHelper.getLucideIcon("log-out")
            size: 24
            color: Theme.scheme.error
        }
        Text {
            textFormat: Text.PlainText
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
}
