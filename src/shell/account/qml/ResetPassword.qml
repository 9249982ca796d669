import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The new-password panel, in a card. With a user id it sets the password of a verified
// reset; without one it changes the signed-in user's password (the authenticated call).
//   userId      the user of a reset; empty: the signed-in user
//   success()   the backend took the new password
//   reset()     empties the entries and messages and plays the fade again (a reopened dialog)
//   focusFirst()  focuses the new-password entry (it is focused when shown at first)
// The backend's answer shows as a snack bar; a refusal also in the panel's error box.
Pane {
    id: panel

    property string userId
    // Zero shows the panel at once (tests and screenshots).
    property int fadeDuration: 500

    signal success()

    objectName: "resetPassword"
    padding: 24

    ResetPasswordController {
        id: controller
        userId: panel.userId
        onSuccess: panel.success()
    }

    // The view's own state: whether each entry is shown in the clear.
    property bool newHidden: true
    property bool confirmHidden: true

    function reset() {
        controller.clear()
        panel.newHidden = true
        panel.confirmHidden = true
        fade.restart()
    }

    // Puts the focus in the first entry.
    function focusFirst() {
        newField.input.forceActiveFocus()
    }

    NumberAnimation on opacity {
        id: fade
        from: 0
        to: 1
        duration: panel.fadeDuration
        easing.type: Easing.InQuad
    }

    background: Item {
        Rectangle {
            // A faint shadow (black at 3 %, 2 px down) in the light theme.
            visible: !Theme.dark
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 24
            color: Theme.withOpacity("black", 0.03)
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: Theme.dark ? Theme.scheme.surface : "white"
            border.width: 1
            border.color: Theme.withOpacity(Theme.scheme.outline, 0.1)
        }
    }

    ColumnLayout {
        width: panel.availableWidth
        spacing: 0

        Rectangle {
            objectName: "resetPasswordHint"
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            implicitHeight: hintRow.implicitHeight + 24
            radius: 12
            color: Theme.withOpacity(Theme.scheme.primary, 0.05)
            border.width: 1
            border.color: Theme.withOpacity(Theme.scheme.primary, 0.1)

            RowLayout {
                id: hintRow
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8

                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    glyph: IconHelper.getLucideIcon("info")
                    size: 16
                    color: Theme.scheme.primary
                }
                AppText {
                    Layout.fillWidth: true
                    style: Theme.text.bodySmall
                    font.pixelSize: 11
                    color: Theme.withOpacity(Theme.scheme.onSurface, 0.7)
                    wrapMode: Text.WordWrap
                    text: controller.hint
                }
            }
        }

        CustomTextFormField {
            id: newField
            Layout.fillWidth: true
            objectName: "newPasswordField"
            Layout.bottomMargin: 16
            label: "New Password"
            isRequired: true
            prefixIcon: IconHelper.getLucideIcon("lock")
            hasSuffix: true
            suffixIcon: IconHelper.getLucideIcon(panel.newHidden ? "eye-off" : "eye")
            suffixAccessibleName: panel.newHidden ? "Show password" : "Hide password"
            obscureText: panel.newHidden
            form: controller.form
            fieldKey: "newPassword"
            onSuffixTapped: panel.newHidden = !panel.newHidden
            onAccepted: controller.submitReset()
        }
        CustomTextFormField {
            id: confirmField
            Layout.fillWidth: true
            objectName: "confirmPasswordField"
            label: "Confirm Password"
            isRequired: true
            prefixIcon: IconHelper.getLucideIcon("lock")
            hasSuffix: true
            suffixIcon: IconHelper.getLucideIcon(panel.confirmHidden ? "eye-off" : "eye")
            suffixAccessibleName: panel.confirmHidden ? "Show password" : "Hide password"
            obscureText: panel.confirmHidden
            form: controller.form
            fieldKey: "confirmPassword"
            onSuffixTapped: panel.confirmHidden = !panel.confirmHidden
            onAccepted: controller.submitReset()
        }

        AuthErrorPanel {
            objectName: "resetPasswordError"
            Layout.fillWidth: true
            Layout.topMargin: 16
            glyphSize: 16
            textSize: 12
            text: controller.errorText
        }

        AuthSubmitButton {
            objectName: "resetPasswordButton"
            Layout.topMargin: 24
            text: "Reset Password"
            busy: controller.busy
            spinnerInside: true
            fillColor: Theme.scheme.primary
            onClicked: controller.submitReset()
        }
    }

    // The new password takes the focus when the panel appears.
    Component.onCompleted: {
        if (panel.visible)
            panel.focusFirst()
    }
}
