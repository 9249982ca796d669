pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Users

// The form of a lab's staff user in the shared sheet frame: first and last name side by
// side, e-mail, phone, the role chips, the password with "Generate Password" and its
// confirmation, each password field with its own show/hide button; "Cancel" and "Create
// User" / "Update User". Submitting checks the fields and roles and hands the body to the
// opener, which closes the form once the server has taken it.
//   controller   the UserFormController
SheetFrame {
    id: formFrame

    required property UserFormController controller
    property bool passwordHidden: true
    property bool confirmHidden: true
    readonly property bool narrow: formFrame.width < 420

    objectName: "userForm"
    title: formFrame.controller.title
    subtitle: formFrame.controller.editing ? formFrame.controller.subtitle : ""
    acceptEnabled: !formFrame.controller.saving
    onCloseRequested: SheetPresenter.close(formFrame)
    onAccepted: formFrame.controller.submit()

    Connections {
        target: formFrame.controller
        function onCloseRequested() { SheetPresenter.close(formFrame, true) }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: formFrame.narrow ? 1 : 2
        columnSpacing: 12
        rowSpacing: 12
        CustomTextFormField {
            objectName: "firstName"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "First Name"
            isRequired: true
            prefixIcon: IconHelper.getLucideIcon("user")
            form: formFrame.controller.form
            fieldKey: "firstName"
        }
        CustomTextFormField {
            objectName: "lastName"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Last Name"
            prefixIcon: IconHelper.getLucideIcon("user")
            form: formFrame.controller.form
            fieldKey: "lastName"
        }
    }
    CustomTextFormField {
        objectName: "email"
        Layout.fillWidth: true
        label: "Email"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        prefixIcon: IconHelper.getLucideIcon("mail")
        form: formFrame.controller.form
        fieldKey: "email"
    }
    CustomTextFormField {
        objectName: "phone"
        Layout.fillWidth: true
        label: "Phone"
        isRequired: true
        inputMethodHints: Qt.ImhDialableCharactersOnly
        prefixIcon: IconHelper.getLucideIcon("phone")
        form: formFrame.controller.form
        fieldKey: "phone"
    }

    // The roles: a chip per option of the server's "roles" set.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        RowLayout {
            spacing: 6
            AppIcon {
                glyph: IconHelper.getLucideIcon("badge-check")
                size: 16
                color: Theme.ink.primary
            }
            AppText {
                style: Theme.text.titleSmall
                text: "Roles *"
            }
        }
        AppText {
            objectName: "noRoles"
            visible: !formFrame.controller.hasRoleOptions
            style: Theme.text.bodyMedium
            color: Theme.ink.error
            text: "No roles available"
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: formFrame.controller.roleChips
                delegate: AbstractButton {
                    id: roleChip
                    required property var modelData
                    readonly property bool selected: roleChip.modelData.selected
                    objectName: "roleOption:" + roleChip.modelData.value
                    checkable: false
                    focusPolicy: Qt.StrongFocus
                    leftPadding: 12
                    rightPadding: 12
                    implicitHeight: 34
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: roleChip.modelData.label
                    Accessible.checked: roleChip.selected
                    onClicked: formFrame.controller.toggleRole(roleChip.modelData.value)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: Rectangle {
                        radius: 17
                        color: roleChip.selected ? Theme.withOpacity(Theme.colors.primary, 0.14)
                                                 : roleChip.hovered ? Theme.colors.hover : Theme.colors.surface
                        border.width: roleChip.visualFocus ? 2 : 1
                        border.color: roleChip.visualFocus ? Theme.colors.borderFocus
                                                           : roleChip.selected ? Theme.colors.primary
                                                                               : Theme.colors.border
                    }
                    contentItem: Row {
                        spacing: 6
                        AppIcon {
                            visible: roleChip.selected
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: IconHelper.getLucideIcon("check")
                            size: 14
                            color: Theme.ink.primary
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            style: Theme.text.labelLarge
                            color: roleChip.selected ? Theme.ink.primary : Theme.colors.textPrimary
                            text: roleChip.modelData.label
                        }
                    }
                }
            }
        }
        AppText {
            objectName: "roleError"
            visible: formFrame.controller.roleError
            style: Theme.text.bodySmall
            color: Theme.ink.error
            text: "Select at least one role"
        }
    }

    CustomTextFormField {
        objectName: "password"
        Layout.fillWidth: true
        label: "Password"
        isRequired: formFrame.controller.passwordRequired
        obscureText: formFrame.passwordHidden
        prefixIcon: IconHelper.getLucideIcon("lock")
        hasSuffix: true
        suffixIcon: IconHelper.getLucideIcon(formFrame.passwordHidden ? "eye-off" : "eye")
        suffixAccessibleName: formFrame.passwordHidden ? "Show password" : "Hide password"
        onSuffixTapped: formFrame.passwordHidden = !formFrame.passwordHidden
        form: formFrame.controller.form
        fieldKey: "password"
    }
    AppButton {
        objectName: "generatePassword"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -8
        kind: "text"
        text: "Generate Password"
        onClicked: formFrame.controller.generatePassword()
    }
    CustomTextFormField {
        objectName: "confirmPassword"
        Layout.fillWidth: true
        label: "Confirm Password"
        isRequired: formFrame.controller.passwordRequired
        obscureText: formFrame.confirmHidden
        prefixIcon: IconHelper.getLucideIcon("lock")
        hasSuffix: true
        suffixIcon: IconHelper.getLucideIcon(formFrame.confirmHidden ? "eye-off" : "eye")
        suffixAccessibleName: formFrame.confirmHidden ? "Show confirmation" : "Hide confirmation"
        onSuffixTapped: formFrame.confirmHidden = !formFrame.confirmHidden
        form: formFrame.controller.form
        fieldKey: "confirmPassword"
    }

    footer: [
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "formCancel"
                kind: "outlined"
                text: "Cancel"
                onClicked: SheetPresenter.close(formFrame)
            }
            FilledButton {
                objectName: "formSubmit"
                text: formFrame.controller.submitLabel
                busy: formFrame.controller.saving
                onClicked: formFrame.controller.submit()
            }
        }
    ]
}
