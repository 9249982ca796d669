import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The sign-in page ("/login"): the form card with the user name and the password, and on
// wide windows the illustration panel. The controller validates, signs in and lands.
Page {
    id: screen

    property var query: ({}) // every routed page takes its location's query; this one reads none

    // Zero shows the page at once (tests and screenshots).
    property int entranceDuration: 800

    objectName: "loginScreen"
    background: null

    LoginScreenController {
        id: controller
    }

    // Once the page is drawn whole, the landing's pages load and the rest of the fonts and
    // the shell's font engines are prepared while the user types. Not sooner: registering a
    // font empties every font cache, and the page would make its own engines and glyphs again.
    AfterFrame {
        window: screen.Window.window
        ready: frame.whole
        onPassed: controller.prepareLanding()
    }

    // The user name takes the focus once the page is up.
    Timer {
        running: true
        interval: 0
        onTriggered: usernameField.input.forceActiveFocus()
    }

    AuthFrame {
        id: frame
        objectName: "loginFrame"
        // Sized by bindings, not anchors: see AuthFrame's scroller.
        width: screen.availableWidth
        height: screen.availableHeight
        entranceDuration: screen.entranceDuration

        illustration: Component {
            AuthIllustration {
                greeting: "Welcome to"
                title: "Velto Provider"
                subtitle: "Manage your laboratories, orders, and reports all in one place"

                AuthFeatureItem {
                    title: "Easy Management"
                    description: "Manage all your labs from a single dashboard"
                    glyph: IconHelper.getLucideIcon("check-circle")
                    tint: Theme.colors.primary
                }
                AuthFeatureItem {
                    title: "Real-time Tracking"
                    description: "Track orders and phlebotomists in real-time"
                    glyph: IconHelper.getLucideIcon("trending-up")
                    tint: Theme.colors.secondary
                }
                AuthFeatureItem {
                    title: "Report Uploads"
                    description: "Upload and manage test reports seamlessly"
                    glyph: IconHelper.getLucideIcon("file-text")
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

        CustomTextFormField {
            id: usernameField
            Layout.fillWidth: true
            objectName: "usernameField"
            Layout.bottomMargin: 16
            label: "Username or Email"
            prefixIcon: IconHelper.getLucideIcon("user-round")
            form: controller.form
            fieldKey: "username"
            onAccepted: controller.login()
        }
        CustomTextFormField {
            id: passwordField
            Layout.fillWidth: true
            objectName: "passwordField"
            label: "Password"
            prefixIcon: IconHelper.getLucideIcon("lock")
            hasSuffix: true
            suffixIcon: IconHelper.getLucideIcon(controller.passwordHidden ? "eye-off" : "eye")
            suffixAccessibleName: controller.passwordHidden ? "Show password" : "Hide password"
            obscureText: controller.passwordHidden
            form: controller.form
            fieldKey: "password"
            onSuffixTapped: controller.togglePasswordHidden()
            onAccepted: controller.login()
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
