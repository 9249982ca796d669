import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// "/auth/verification": the signed-in account's pending sign-up verifications. When
// nothing is left to verify, or when the user picks another account, the user is signed
// out completely and lands on "/login" to sign in again.
Page {
    id: screen

    property var query: ({}) // every routed page takes its location's query; this one reads none

    // Zero shows the page at once (tests and screenshots).
    property int entranceDuration: 500

    objectName: "userVerificationScreen"
    background: null

    UserVerificationScreenController {
        id: controller
    }

    AccountStepFrame {
        anchors.fill: parent
        entranceDuration: screen.entranceDuration
        glyph: IconHelper.getLucideIcon("shield")
        title: "Verify Your Identity"
        subtitle: "We need to verify your identity to complete the process"
        backText: "Login with another account"
        backGlyph: IconHelper.getLucideIcon("log-in")
        backFullWidth: true
        backName: "anotherAccountButton"
        onBack: controller.safeLogin()

        UserVerification {
            Layout.fillWidth: true
            verificationType: "SIGNUP"
            fadeDuration: screen.entranceDuration
            onSuccess: controller.onVerificationSuccess()
        }
    }
}
