import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// "/auth/forgot-password": pick how to receive a security code (the modes the backend
// offers), give the account's e-mail address or mobile number, and ask for the code;
// the controller then goes to the reset page of the user the backend names.
Page {
    id: screen

    property var query: ({}) // every routed page takes its location's query; this one reads none

    // Zero shows the page at once (tests and screenshots).
    property int entranceDuration: 800

    objectName: "forgotPasswordScreen"
    background: null

    // Mobile numbers take digits only.
    RegularExpressionValidator {
        id: digitsOnly
        regularExpression: /[0-9]*/
    }

    ForgotPasswordController {
        id: controller
        onSelectedModeChanged: principalFade.restart()
    }

    AuthFrame {
        id: frame
        objectName: "forgotPasswordFrame"
        // Sized by bindings, not anchors: see AuthFrame's scroller.
        width: screen.availableWidth
        height: screen.availableHeight
        entranceDuration: screen.entranceDuration
        showLogo: !controller.loadingModes

        illustration: Component {
            AuthIllustration {
                title: "Reset Password"
                subtitle: "Don't worry! It happens to the best of us."

                AuthFeatureItem {
                    title: "Secure Process"
                    description: "Your information is encrypted and secure"
                    glyph: IconHelper.getLucideIcon("shield")
                    tint: Theme.colors.primary
                    descriptionColor: Theme.withOpacity(Theme.text.bodySmall.color, 0.6)
                }
                AuthFeatureItem {
                    title: "Email Verification"
                    description: "We'll send a verification code to your email"
                    glyph: IconHelper.getLucideIcon("mail")
                    tint: Theme.colors.secondary
                    descriptionColor: Theme.withOpacity(Theme.text.bodySmall.color, 0.6)
                }
                AuthFeatureItem {
                    title: "SMS Verification"
                    description: "Or get a code on your mobile number"
                    glyph: IconHelper.getLucideIcon("smartphone")
                    tint: Theme.colors.warning
                    descriptionColor: Theme.withOpacity(Theme.text.bodySmall.color, 0.6)
                }
            }
        }

        BusyIndicator {
            objectName: "modesLoading"
            visible: controller.loadingModes
            running: controller.loadingModes
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Layout.bottomMargin: 24
        }

        ColumnLayout {
            visible: !controller.loadingModes
            Layout.fillWidth: true
            spacing: 0

            AppText {
                objectName: "forgotTitle"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.headlineMedium
                font.pixelSize: Theme.text.headlineMedium.font.pixelSize
                font.weight: Font.Bold
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
                text: "Forgot Password?"
            }
            AppText {
                Layout.fillWidth: true
                Layout.bottomMargin: 32
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.bodyMedium
                font.pixelSize: 14
                color: Theme.colors.textSecondary
                wrapMode: Text.WordWrap
                text: "Select how you want to reset your password"
            }

            Rectangle {
                objectName: "methodBox"
                Layout.fillWidth: true
                Layout.bottomMargin: 20
                implicitHeight: methodColumn.implicitHeight + 32
                radius: 16
                color: Theme.withOpacity(Theme.colors.primary, 0.03)
                border.width: 1
                border.color: Theme.withOpacity(Theme.scheme.outline, 0.1)

                ColumnLayout {
                    id: methodColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 0
                    AppText {
                        Layout.bottomMargin: 12
                        style: Theme.text.labelLarge
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.colors.textSecondary
                        text: "Verification Method"
                    }
                    Repeater {
                        model: controller.modes
                        delegate: VerificationOption {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                        // The rows follow the controller's choice and make it.
                        onItemAdded: (index, item) => {
                            const option = item as VerificationOption
                            option.selected = Qt.binding(() => controller.selectedMode === option.value)
                            option.clicked.connect(() => controller.selectMode(option.value))
                        }
                    }
                }
            }

            CustomTextFormField {
                id: principalField
                Layout.fillWidth: true
                objectName: "principalField"
                visible: controller.selectedMode.length > 0
                label: controller.principalLabel
                isRequired: true
                helperText: controller.principalHelper
                inputFilter: controller.mobileMode ? digitsOnly : null
                inputMethodHints: controller.mobileMode ? Qt.ImhDialableCharactersOnly : Qt.ImhEmailCharactersOnly
                prefixIcon: IconHelper.getLucideIcon(controller.selectedMode === "EMAIL" ? "mail" : "smartphone")
                text: controller.principal
                onTextChanged: controller.principal = principalField.text
                onAccepted: controller.submit()

                NumberAnimation on opacity {
                    id: principalFade
                    from: 0
                    to: 1
                    duration: screen.entranceDuration > 0 ? 300 : 0
                }
            }

            AuthErrorPanel {
                objectName: "forgotErrorPanel"
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: controller.errorText
            }

            AuthSubmitButton {
                objectName: "sendCodeButton"
                Layout.topMargin: 24
                enabled: controller.selectedMode.length > 0
                text: "Send Security Code"
                busy: controller.submitting
                fillColor: enabled ? Theme.colors.primary : Theme.colors.disabled
                onClicked: controller.submit()
            }

            AppButton {
                objectName: "backToLoginButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                kind: "text"
                text: "Back to Login"
                Accessible.name: text
                onClicked: Router.go("/login")

                contentItem: RowLayout {
                    spacing: 4
                    AppIcon {
                        glyph: IconHelper.getLucideIcon("chevron-left")
                        size: 16
                        color: Theme.ink.primary
                    }
                    AppText {
                        style: Theme.text.labelLarge
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: Theme.ink.primary
                        text: "Back to Login"
                    }
                }
            }
        }
    }
}
