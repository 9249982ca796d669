import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// "/signup": a provider registers with name, e-mail, phone, company and password; the
// new account is then signed in and goes on to "/auth/verification".
Page {
    id: screen

    property var query: ({}) // every routed page takes its location's query; this one reads none

    // Zero shows the page at once (tests and screenshots).
    property int entranceDuration: 800
    // The view's own state: whether each password entry is shown in the clear.
    property bool passwordHidden: true
    property bool confirmHidden: true

    objectName: "signupScreen"
    background: null

    SignupController {
        id: controller
    }

    // The first name takes the focus once the page is up.
    Timer {
        running: true
        interval: 0
        onTriggered: firstNameField.input.forceActiveFocus()
    }

    AuthFrame {
        id: frame
        objectName: "signupFrame"
        // Sized by bindings, not anchors: see AuthFrame's scroller.
        width: screen.availableWidth
        height: screen.availableHeight
        entranceDuration: screen.entranceDuration

        illustration: Component {
            AuthIllustration {
                title: "Join Velto Provider"
                subtitle: "Create your account to start managing your healthcare business"

                AuthFeatureItem {
                    title: "Quick Setup"
                    description: "Get started in minutes with our streamlined onboarding"
                    glyph: IconHelper.getLucideIcon("zap")
                    tint: Theme.colors.primary
                }
                AuthFeatureItem {
                    title: "Secure Platform"
                    description: "Your data is protected with enterprise-grade security"
                    glyph: IconHelper.getLucideIcon("shield")
                    tint: Theme.colors.secondary
                }
                AuthFeatureItem {
                    title: "24/7 Support"
                    description: "Our team is always here to help you succeed"
                    glyph: IconHelper.getLucideIcon("headphones")
                    tint: Theme.colors.warning
                }
            }
        }

        AppText {
            objectName: "signupTitle"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.headlineMedium
            font.pixelSize: Theme.text.headlineMedium.font.pixelSize
            font.weight: Font.Bold
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
            text: "Create Account"
        }
        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 32
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.bodyMedium
            font.pixelSize: 14
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
            text: "Fill in your details to get started"
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            spacing: 12

            CustomTextFormField {
                id: firstNameField
                Layout.fillWidth: true
                objectName: "firstNameField"
                Layout.preferredWidth: 1
                label: "First Name"
                isRequired: true
                prefixIcon: IconHelper.getLucideIcon("user-round")
                form: controller.form
                fieldKey: "firstName"
                onAccepted: controller.signup()
            }
            CustomTextFormField {
                id: lastNameField
                Layout.fillWidth: true
                objectName: "lastNameField"
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                label: "Last Name"
                prefixIcon: IconHelper.getLucideIcon("user")
                form: controller.form
                fieldKey: "lastName"
                onAccepted: controller.signup()
            }
        }
        CustomTextFormField {
            id: emailField
            Layout.fillWidth: true
            objectName: "emailField"
            Layout.bottomMargin: 16
            label: "Email"
            isRequired: true
            inputMethodHints: Qt.ImhEmailCharactersOnly
            prefixIcon: IconHelper.getLucideIcon("mail")
            form: controller.form
            fieldKey: "email"
            onAccepted: controller.signup()
        }
        CustomTextFormField {
            id: phoneField
            Layout.fillWidth: true
            objectName: "phoneField"
            Layout.bottomMargin: 16
            label: "Phone"
            isRequired: true
            inputMethodHints: Qt.ImhDialableCharactersOnly
            prefixIcon: IconHelper.getLucideIcon("phone")
            form: controller.form
            fieldKey: "phone"
            onAccepted: controller.signup()
        }
        CustomTextFormField {
            id: companyField
            Layout.fillWidth: true
            objectName: "companyField"
            Layout.bottomMargin: 16
            label: "Company Name"
            prefixIcon: IconHelper.getLucideIcon("building-2")
            form: controller.form
            fieldKey: "companyName"
            onAccepted: controller.signup()
        }
        CustomTextFormField {
            id: passwordField
            Layout.fillWidth: true
            objectName: "signupPasswordField"
            Layout.bottomMargin: 16
            label: "Password"
            isRequired: true
            helperText: "At least 8 chars, 1 uppercase, 1 number, 1 special"
            prefixIcon: IconHelper.getLucideIcon("lock")
            hasSuffix: true
            suffixIcon: IconHelper.getLucideIcon(screen.passwordHidden ? "eye-off" : "eye")
            suffixAccessibleName: screen.passwordHidden ? "Show password" : "Hide password"
            obscureText: screen.passwordHidden
            form: controller.form
            fieldKey: "password"
            onSuffixTapped: screen.passwordHidden = !screen.passwordHidden
            onAccepted: controller.signup()
        }
        CustomTextFormField {
            id: confirmField
            Layout.fillWidth: true
            objectName: "signupConfirmField"
            Layout.bottomMargin: 24
            label: "Confirm Password"
            isRequired: true
            prefixIcon: IconHelper.getLucideIcon("lock")
            hasSuffix: true
            suffixIcon: IconHelper.getLucideIcon(screen.confirmHidden ? "eye-off" : "eye")
            suffixAccessibleName: screen.confirmHidden ? "Show password" : "Hide password"
            obscureText: screen.confirmHidden
            form: controller.form
            fieldKey: "confirmPassword"
            onSuffixTapped: screen.confirmHidden = !screen.confirmHidden
            onAccepted: controller.signup()
        }

        AuthSubmitButton {
            objectName: "createAccountButton"
            text: "Create Account"
            busy: controller.busy
            fillColor: Theme.colors.primary
            onClicked: controller.signup()
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            spacing: 0
            AppText {
                style: Theme.text.bodyMedium
                color: Theme.colors.textSecondary
                text: "Already have an account? "
            }
            AbstractButton {
                id: signInLink
                objectName: "signInLink"
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.Link
                Accessible.name: "Sign In"
                onClicked: Router.push("/login")
                Keys.onReturnPressed: Router.push("/login")

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                contentItem: AppText {
                    style: Theme.text.bodyMedium
                    font.pixelSize: Theme.text.bodyMedium.font.pixelSize
                    font.weight: Font.DemiBold
                    font.underline: signInLink.hovered || signInLink.visualFocus
                    color: Theme.ink.primary
                    text: "Sign In"
                }
            }
        }
        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 16
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.bodySmall
            font.pixelSize: 11
            color: Theme.withOpacity(Theme.colors.textSecondary, 0.5)
            wrapMode: Text.WordWrap
            text: "By creating an account, you agree to our Terms of Service and Privacy Policy"
        }
    }
}
