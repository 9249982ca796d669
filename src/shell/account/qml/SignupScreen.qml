import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// "/signup": a provider registers with name, e-mail, phone, company and password; the
// new account is then signed in and goes on to "/auth/verification".
Page {
    id: screen

    // Zero shows the page at once (tests and screenshots).
    property int entranceDuration: 800
    // The view's own state: whether each password entry is shown in the clear.
    property bool passwordHidden: true
    property bool confirmHidden: true

    objectName: "signupScreen"
    background: null

    SignupController {
        id: controller
        onMessage: (kind, text) => WidgetHelper.showToast(text, kind)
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
        anchors.fill: parent
        entranceDuration: screen.entranceDuration

        illustration: Component {
            AuthIllustration {
                title: "Join Velto Provider"
                subtitle: "Create your account to start managing your healthcare business"

                AuthFeatureItem {
                    title: "Quick Setup"
                    description: "Get started in minutes with our streamlined onboarding"
                    glyph: IconHelper.lucide(57780)
                    tint: Theme.colors.primary
                }
                AuthFeatureItem {
                    title: "Secure Platform"
                    description: "Your data is protected with enterprise-grade security"
                    glyph: IconHelper.lucide(57688) // shield
                    tint: Theme.colors.secondary
                }
                AuthFeatureItem {
                    title: "24/7 Support"
                    description: "Our team is always here to help you succeed"
                    glyph: IconHelper.lucide(57585) // headphones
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

            AuthTextField {
                id: firstNameField
                objectName: "firstNameField"
                Layout.preferredWidth: 1
                label: "First Name"
                required: true
                errorText: controller.firstNameError
                prefixGlyph: IconHelper.lucide(57759) // user-round
                inputName: "firstNameInput"
                text: controller.firstName
                onEdited: controller.firstName = firstNameField.text
                onSubmitted: controller.signup()
            }
            AuthTextField {
                id: lastNameField
                objectName: "lastNameField"
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                label: "Last Name"
                prefixGlyph: IconHelper.lucide(57759)
                inputName: "lastNameInput"
                text: controller.lastName
                onEdited: controller.lastName = lastNameField.text
                onSubmitted: controller.signup()
            }
        }
        AuthTextField {
            id: emailField
            objectName: "emailField"
            Layout.bottomMargin: 16
            label: "Email"
            required: true
            errorText: controller.emailError
            inputMethodHints: Qt.ImhEmailCharactersOnly
            prefixGlyph: IconHelper.lucide(57615) // mail
            inputName: "emailInput"
            text: controller.email
            onEdited: controller.email = emailField.text
            onSubmitted: controller.signup()
        }
        AuthTextField {
            id: phoneField
            objectName: "phoneField"
            Layout.bottomMargin: 16
            label: "Phone"
            required: true
            errorText: controller.phoneError
            inputMethodHints: Qt.ImhDialableCharactersOnly
            prefixGlyph: IconHelper.lucide(57651) // phone
            inputName: "phoneInput"
            text: controller.phone
            onEdited: controller.phone = phoneField.text
            onSubmitted: controller.signup()
        }
        AuthTextField {
            id: companyField
            objectName: "companyField"
            Layout.bottomMargin: 16
            label: "Company Name"
            prefixGlyph: IconHelper.lucide(58000) // building-2
            inputName: "companyInput"
            text: controller.companyName
            onEdited: controller.companyName = companyField.text
            onSubmitted: controller.signup()
        }
        AuthTextField {
            id: passwordField
            objectName: "signupPasswordField"
            Layout.bottomMargin: 16
            label: "Password"
            required: true
            helperText: "At least 8 chars, 1 uppercase, 1 number, 1 special"
            errorText: controller.passwordError
            prefixGlyph: IconHelper.lucide(57611) // lock
            hasSuffix: true
            suffixGlyph: IconHelper.lucide(screen.passwordHidden ? 57531 : 57530) // eye-off, eye
            suffixName: "signupPasswordVisibility"
            suffixAccessibleName: screen.passwordHidden ? "Show password" : "Hide password"
            echoMode: screen.passwordHidden ? TextInput.Password : TextInput.Normal
            inputName: "signupPasswordInput"
            text: controller.password
            onEdited: controller.password = passwordField.text
            onSuffixTapped: screen.passwordHidden = !screen.passwordHidden
            onSubmitted: controller.signup()
        }
        AuthTextField {
            id: confirmField
            objectName: "signupConfirmField"
            Layout.bottomMargin: 24
            label: "Confirm Password"
            required: true
            errorText: controller.confirmPasswordError
            prefixGlyph: IconHelper.lucide(57611)
            hasSuffix: true
            suffixGlyph: IconHelper.lucide(screen.confirmHidden ? 57531 : 57530)
            suffixName: "signupConfirmVisibility"
            suffixAccessibleName: screen.confirmHidden ? "Show password" : "Hide password"
            echoMode: screen.confirmHidden ? TextInput.Password : TextInput.Normal
            inputName: "signupConfirmInput"
            text: controller.confirmPassword
            onEdited: controller.confirmPassword = confirmField.text
            onSuffixTapped: screen.confirmHidden = !screen.confirmHidden
            onSubmitted: controller.signup()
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
            AppText {
                objectName: "signInLink"
                style: Theme.text.bodyMedium
                font.pixelSize: Theme.text.bodyMedium.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.colors.primary
                text: "Sign In"
                Accessible.role: Accessible.Link
                Accessible.name: "Sign In"
                Accessible.onPressAction: Router.push("/login")

                TapHandler {
                    onTapped: Router.push("/login")
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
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
