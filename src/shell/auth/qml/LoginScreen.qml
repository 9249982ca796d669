import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The sign-in page ("/login"): the form card with the user name and the password, and on
// wide windows the illustration panel. The controller validates, signs in and lands.
Page {
    id: screen

    // Zero shows the page at once (tests and screenshots).
    property int entranceDuration: 800

    objectName: "loginScreen"
    background: null

    LoginScreenController {
        id: controller
    }

    // The user name takes the focus once the page is up.
    Timer {
        running: true
        interval: 0
        onTriggered: usernameField.input.forceActiveFocus()
    }

    // A text field of the form: the label inside the outline (above it once focused or
    // filled), a leading glyph, an optional trailing glyph button and the field's message.
    component LoginField: ColumnLayout {
        id: field

        property string label
        property string errorText
        property iconGlyph prefixGlyph
        property iconGlyph suffixGlyph
        property bool hasSuffix: false
        property string suffixAccessibleName
        property string inputName
        property string suffixName
        property alias text: input.text
        property alias echoMode: input.echoMode
        property alias input: input

        signal edited()
        signal suffixTapped()
        signal submitted()

        Layout.fillWidth: true
        spacing: 4

        AppTextField {
            id: input
            Layout.fillWidth: true
            leftPadding: 48
            rightPadding: field.hasSuffix ? 48 : 16
            hasError: field.errorText.length > 0
            placeholderText: input.activeFocus ? "" : field.label
            objectName: field.inputName
            Accessible.name: field.label
            onTextEdited: field.edited()
            onAccepted: field.submitted()

            AppIcon {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                glyph: field.prefixGlyph
                size: 20
                color: Theme.colors.primary
            }
            Rectangle {
                // The label on the outline while the entry is focused or filled.
                visible: input.activeFocus || input.text.length > 0
                x: 12
                y: -floating.implicitHeight / 2
                width: floating.implicitWidth + 8
                height: floating.implicitHeight
                color: Theme.colors.surface
                AppText {
                    id: floating
                    x: 4
                    style: Theme.text.labelMedium
                    color: field.errorText.length > 0 ? Theme.colors.error
                         : input.activeFocus ? Theme.colors.accent : Theme.colors.primary
                    text: field.label
                }
            }
            ToolButton {
                objectName: field.suffixName
                visible: field.hasSuffix
                Accessible.name: field.suffixAccessibleName
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.TabFocus
                contentItem: AppIcon {
                    glyph: field.suffixGlyph
                    size: 20
                    color: Theme.colors.primary
                }
                onClicked: field.suffixTapped()
            }
        }
        AppText {
            visible: field.errorText.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            style: Theme.text.bodySmall
            color: Theme.colors.error
            text: field.errorText
        }
    }

    AuthFrame {
        id: frame
        objectName: "loginFrame"
        anchors.fill: parent
        entranceDuration: screen.entranceDuration

        illustration: Component {
            AuthIllustration {
                greeting: "Welcome to"
                title: "Velto Provider"
                subtitle: "Manage your laboratories, orders, and reports all in one place"

                AuthFeatureItem {
                    title: "Easy Management"
                    description: "Manage all your labs from a single dashboard"
                    glyph: IconHelper.lucide(57468) // check-circle
                    tint: Theme.colors.primary
                }
                AuthFeatureItem {
                    title: "Real-time Tracking"
                    description: "Track orders and phlebotomists in real-time"
                    glyph: IconHelper.lucide(57745)
                    tint: Theme.colors.secondary
                }
                AuthFeatureItem {
                    title: "Report Uploads"
                    description: "Upload and manage test reports seamlessly"
                    glyph: IconHelper.lucide(57548) // file-text
                    tint: Theme.colors.warning
                }
            }
        }

        AppText {
            objectName: "loginTitle"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.headlineMedium
            font.pixelSize: Theme.text.headlineMedium.font.pixelSize
            font.weight: Font.Bold
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
            text: "Welcome Back!"
        }
        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 32
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.bodyMedium
            font.pixelSize: 14
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
            text: "Please sign in to continue"
        }

        LoginField {
            id: usernameField
            objectName: "usernameField"
            Layout.bottomMargin: 16
            label: "Username or Email"
            errorText: controller.usernameError
            prefixGlyph: IconHelper.lucide(57759) // user-round
            text: controller.username
            inputName: "usernameInput"
            onEdited: controller.username = usernameField.text
            onSubmitted: controller.login()
        }
        LoginField {
            id: passwordField
            objectName: "passwordField"
            label: "Password"
            errorText: controller.passwordError
            prefixGlyph: IconHelper.lucide(57611) // lock
            hasSuffix: true
            suffixGlyph: IconHelper.lucide(controller.passwordHidden ? 57531 : 57530) // eye-off, eye
            suffixName: "passwordVisibilityButton"
            suffixAccessibleName: controller.passwordHidden ? "Show password" : "Hide password"
            echoMode: controller.passwordHidden ? TextInput.Password : TextInput.Normal
            text: controller.password
            inputName: "passwordInput"
            onEdited: controller.password = passwordField.text
            onSuffixTapped: controller.togglePasswordHidden()
            onSubmitted: controller.login()
        }

        AppButton {
            objectName: "forgotPasswordButton"
            Layout.alignment: Qt.AlignRight
            Layout.bottomMargin: 24
            kind: "text"
            leftPadding: 8
            rightPadding: 8
            topPadding: 4
            bottomPadding: 4
            font.pixelSize: 13
            text: "Forgot Password?"
            Accessible.name: text
            onClicked: controller.forgotPassword()
        }

        AuthSubmitButton {
            objectName: "signInButton"
            text: "Sign In"
            busy: controller.busy
            fillColor: Theme.colors.accent
            onClicked: controller.login()
        }

        AuthErrorPanel {
            objectName: "loginErrorPanel"
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: controller.errorText
        }
    }
}
