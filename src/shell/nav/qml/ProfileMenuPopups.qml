import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The popups of the account menu (ProfileMenu), made on the first press of its button:
// the menu, the change-password dialog, the logout question and the update panel's sheet.
Item {
    id: popups

    required property ProfileMenuController controller
    // The badge the menu opens under.
    required property Item button
    readonly property Menu menu: menu

    Connections {
        target: popups.controller
        function onChangePasswordRequested() { changePasswordDialog.open() }
        function onUpdatesRequested() { updateSheet.open() }
        function onLogoutRequested() { logoutDialog.open() }
    }

    // One selectable entry: an 18 px glyph and a 14 px label; theme entries mark the
    // current theme with the primary colour and a check.
    component Entry: MenuItem {
        id: entry

        property string value
        property iconGlyph glyph
        property bool danger: false
        property bool themeEntry: false
        property bool current: false

        signal chosen(string value)

        objectName: "profileEntry:" + entry.value
        implicitHeight: 48
        Accessible.name: entry.text
        onTriggered: entry.chosen(entry.value)
        contentItem: RowLayout {
            spacing: 12
            AppIcon {
                glyph: entry.glyph
                size: 18
                color: entry.danger ? Theme.scheme.error
                     : (!entry.themeEntry || entry.current) ? Theme.scheme.primary
                     : Theme.scheme.onSurface
            }
            Text {
                objectName: "profileEntryLabel"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: entry.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: entry.current ? Font.DemiBold : Font.Medium
                color: entry.danger ? Theme.scheme.error
                     : entry.current ? Theme.scheme.primary : Theme.scheme.onSurface
                elide: Text.ElideRight
            }
            AppIcon {
                objectName: "profileEntryCheck"
                visible: entry.current
                glyph: IconHelper.getLucideIcon("check")
                size: 16
                color: Theme.scheme.primary
            }
        }
    }

    Menu {
        id: menu
        objectName: "profileMenu"
        y: popups.button.height + 8
        x: popups.button.width - menu.width
        width: 260
        padding: 0
        topPadding: 8
        bottomPadding: 8

        background: Rectangle {
            implicitWidth: 260
            radius: Theme.radiusMedium
            color: Theme.scheme.surface
            border.width: 1
            border.color: Theme.withOpacity(Theme.scheme.outline, 0.15)
        }

        // The user: not selectable.
        MenuItem {
            objectName: "profileHeader"
            enabled: false
            implicitHeight: 56
            contentItem: RowLayout {
                spacing: 12
                InitialAvatar {
                    size: 40
                    initial: popups.controller.initial
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "profileName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: popups.controller.name
                        font: Theme.text.titleSmall.font
                        color: Theme.scheme.onSurface
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        objectName: "profileEmail"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: popups.controller.email.length > 0
                        text: popups.controller.email
                        font: Theme.text.labelSmall.font
                        color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                        elide: Text.ElideRight
                    }
                }
            }
        }
        MenuSeparator {}
        Entry { // user
            value: "profile"
            text: "Profile"
            glyph: IconHelper.getLucideIcon("user")
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
        Entry { // lock
            value: "changePassword"
            text: "Password"
            glyph: IconHelper.getLucideIcon("lock")
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
        Entry {
            value: "theme_light"; text: "Light"; glyph: IconHelper.getLucideIcon("sun")
            themeEntry: true; current: Theme.state === Theme.Light
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
        Entry {
            value: "theme_dark"; text: "Dark"; glyph: IconHelper.getLucideIcon("moon")
            themeEntry: true; current: Theme.state === Theme.Dark
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
        Entry {
            value: "theme_system"; text: "System"; glyph: IconHelper.getIcon("brightness_medium", "Material")
            themeEntry: true; current: Theme.state === Theme.System
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
        Entry { // refresh-cw
            value: "checkForUpdates"
            text: "Updates"
            glyph: IconHelper.getLucideIcon("refresh-cw")
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
        MenuSeparator {}
        Entry { // log-out
            value: "logout"
            text: "Logout"
            glyph: IconHelper.getLucideIcon("log-out")
            danger: true
            onChosen: chosenValue => popups.controller.select(chosenValue)
        }
    }

    ChangePasswordDialog {
        id: changePasswordDialog
        parent: Overlay.overlay
    }

    LogoutDialog {
        id: logoutDialog
        objectName: "profileLogoutDialog"
        text: "Are you sure you want to log out of your account?"
        onConfirmed: popups.controller.logout()
    }

    // The update panel runs its own check. A mandatory update hides Close and Skip: then
    // neither Esc, a press outside nor a drag may dismiss the sheet either.
    AppSheet {
        id: updateSheet

        readonly property bool mandatory: ((updateSheet.contentItem as Loader)?.item as UpdateCheckerDialog)?.mandatory ?? false

        objectName: "updateSheet"
        parent: Overlay.overlay
        modal: true
        interactive: !updateSheet.mandatory
        closePolicy: updateSheet.mandatory ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
        height: Math.min(updateSheet.parent ? updateSheet.parent.height : 0, updateSheet.implicitHeight)
        contentItem: Loader {
            active: updateSheet.visible
            sourceComponent: UpdateCheckerDialog {
                background: null
            }
        }
    }
}
