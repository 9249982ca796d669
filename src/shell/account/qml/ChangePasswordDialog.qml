import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The signed-in user's change of password, opened from the profile menu: call open().
// A click outside does not close it; Esc and the close button do. Each opening shows a
// fresh form. When the new password is taken the dialog closes and the user is signed
// out completely (the old session must not survive the change), landing on "/login".
//   formFadeDuration  the form's fade-in (zero in tests and screenshots)
Popup {
    id: dialog

    property int formFadeDuration: 500

    objectName: "changePasswordDialog"
    modal: true
    Overlay.modal: ModalScrim {}
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(450, (parent ? parent.width : 450) - 32)
    height: Math.min(dialog.implicitHeight, 600, (parent ? parent.height : 600) - 32)
    padding: 0

    ChangePasswordController {
        id: controller
    }

    // Each opening starts with an empty form.
    onAboutToShow: form.reset()
    onOpened: form.focusFirst()

    background: Rectangle {
        radius: 28
        color: Theme.colors.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GradientBox {
            objectName: "changePasswordHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 40
            topRadius: 28
            bottomRadius: 0

            RowLayout {
                id: headerRow
                x: 24
                y: 20
                width: parent.width - 36
                spacing: 12

                TintedIconDisc {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 12
                    tint: "white"
                    tintOpacity: 0.2
                    glyph: IconHelper.getLucideIcon("lock")
                    iconSize: 20
                }
                AppText {
                    Layout.fillWidth: true
                    style: Theme.text.titleLarge
                    font.pixelSize: Theme.text.titleLarge.font.pixelSize
                    font.weight: Font.DemiBold
                    color: "white"
                    elide: Text.ElideRight
                    text: "Change Password"
                }
                ToolButton {
                    objectName: "changePasswordClose"
                    Accessible.name: "Close"
                    focusPolicy: Qt.TabFocus
                    contentItem: AppIcon {
                        glyph: IconHelper.getLucideIcon("x")
                        size: 22
                        color: "white"
                    }
                    onClicked: dialog.close()
                }
            }
        }

        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: form.implicitHeight + 32
            contentHeight: form.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ResetPassword {
                id: form
                x: 16
                y: 16
                width: body.width - 32
                fadeDuration: dialog.formFadeDuration
                onSuccess: {
                    dialog.close()
                    controller.onResetSuccess()
                }
            }
        }
    }
}
