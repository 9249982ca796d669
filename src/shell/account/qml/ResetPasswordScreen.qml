import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// "/auth/reset-password/:userId": first the PASSWORD_RESET verification of the user,
// then the new password; "/login" after it, or at any time by "Back to Login".
//   userId   the route's user id
Page {
    id: screen

    property var query: ({}) // every routed page takes its location's query; this one reads none

    property string userId
    // Zero shows the page and its steps at once (tests and screenshots).
    property int entranceDuration: 800

    objectName: "resetPasswordScreen"
    background: null

    ResetPasswordScreenController {
        id: controller
        userId: screen.userId
        onVerifiedChanged: {
            frame.restartEntrance()
            stepIn.restart()
            newPassword.focusFirst()
        }
    }

    AccountStepFrame {
        id: frame
        anchors.fill: parent
        entranceDuration: screen.entranceDuration
        slide: true
        glyph: IconHelper.getLucideIcon(controller.verified ? "lock" : "shield")
        title: controller.verified ? "Reset Password" : "Verify Identity"
        subtitle: controller.verified ? "Create a new password for your account"
                                      : "Enter the verification code sent to your email/phone"
        backText: "Back to Login"
        backGlyph: IconHelper.getLucideIcon("chevron-left")
        backName: "backToLoginButton"
        onBack: Router.go("/login")

        Item {
            // The step panel: the new one fades in while sliding from 10 % of its width.
            id: step

            property real progress: 1

            Layout.fillWidth: true
            implicitHeight: controller.verified ? newPasswordStep.implicitHeight : verification.implicitHeight

            UserVerification {
                id: verification
                width: step.width
                visible: !controller.verified
                userId: screen.userId
                verificationType: "PASSWORD_RESET"
                fadeDuration: screen.entranceDuration > 0 ? 500 : 0
                onSuccess: controller.onVerificationSuccess()
            }
            Item {
                id: newPasswordStep
                width: step.width
                implicitHeight: newPassword.implicitHeight
                visible: controller.verified
                opacity: step.progress
                transform: Translate {
                    x: (1 - step.progress) * 0.1 * step.width
                }

                ResetPassword {
                    id: newPassword
                    width: parent.width
                    userId: screen.userId
                    fadeDuration: 0 // the step's own transition shows it
                    onSuccess: controller.onResetSuccess()
                }
            }

            NumberAnimation {
                id: stepIn
                target: step
                property: "progress"
                from: 0
                to: 1
                duration: screen.entranceDuration > 0 ? 500 : 0
                easing.type: Easing.OutQuad
            }
        }
    }
}
