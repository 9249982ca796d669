import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

// The account menu: a round badge with the user's initial that opens the menu 8 px below
// it (the user, "Profile", "Password", the three themes with a check on the current one,
// "Updates", "Logout"). "Password" opens the change-password dialog, "Updates" the update
// panel in a sheet; "Logout" asks first.
AbstractButton {
    id: button

    // The menu and its dialogs are made on the first press: every signed-in page shows
    // this button, and its first frame need not build them.
    property var popups: null

    function makePopups(): var {
        if (!button.popups) {
            const component = Qt.createComponent("ProfileMenuPopups.qml")
            button.popups = component.createObject(button, { controller: controller, button: button })
            if (!button.popups)
                console.error(component.errorString())
        }
        return button.popups
    }

    objectName: "profileMenuButton"
    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    Accessible.name: "Account menu"
    onClicked: button.makePopups().menu.open()

    ProfileMenuController {
        id: controller
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.withOpacity(Theme.scheme.onSurface, button.hovered ? 0.06 : 0)
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.scheme.primary
    }
    contentItem: Item {
        InitialAvatar {
            objectName: "profileInitial"
            anchors.centerIn: parent
            size: 24
            initial: controller.initial
        }
    }
}
