import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The verification panel: one card per verification the backend still expects, each
// with its six-digit code, "Verify Code", the resend with its cooldown and the attempts
// left; a loading view until the first list arrives.
//   userId            the user; empty: the stored session's user
//   verificationType  "SIGNUP" or "PASSWORD_RESET"
//   success()         nothing is pending any more: the host moves on
//   tickInterval      the cooldown step in ms (one second; tests shorten it)
//   fadeDuration      the cards' fade-in (zero in tests and screenshots)
ColumnLayout {
    id: panel

    property string userId
    property string verificationType
    property int fadeDuration: 500
    readonly property alias controller: verification

    signal success()

    objectName: "userVerification"
    spacing: 0

    UserVerificationController {
        id: verification
        userId: panel.userId
        verificationType: panel.verificationType
        onSuccess: panel.success()
    }

    ColumnLayout {
        objectName: "verificationLoading"
        visible: verification.loading
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 24
        spacing: 16

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: verification.loading
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.bodyMedium
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
            text: "Loading verification..."
        }
    }

    Repeater {
        objectName: "verificationCards"
        model: verification.loading ? null : verification.cards

        delegate: VerificationCard {
            Layout.fillWidth: true
            Layout.bottomMargin: 16
        }
        // The cards act through the panel's controller; the first one takes the focus.
        onItemAdded: (index, item) => {
            const card = item as VerificationCard
            card.fadeDuration = panel.fadeDuration
            card.controller = verification
            if (index === 0)
                card.takeFocus()
        }
    }
}
