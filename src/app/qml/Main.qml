import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Shell

// The root view: the routed pages under the chosen theme, the notification overlay on
// top, the back guard, and the update check after the first frame.
ApplicationWindow {
    id: window

    // The desktop back action (Esc, Alt+Left, the mouse's back button): an open popup
    // closes first; then the router pops; at the root the user confirms leaving.
    function back() {
        if (BackGuard.closeTopPopup(Overlay.overlay))
            return
        if (Router.canPop)
            Router.pop()
        else
            exitDialog.open()
    }

    objectName: "rootWindow"
    width: 1280
    height: 800
    visible: true
    title: "Velto Provider"
    font.family: Theme.fontFamily

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.foreground

    Component.onCompleted: RootServices.initialize()

    RouteStack {
        objectName: "rootStack"
        anchors.fill: parent
        model: Router.rootStack
    }

    // Snack bars, confirmations and presented sheets, above every page.
    WidgetHost {
        objectName: "widgetHost"
        anchors.fill: parent
        z: 5
    }

    // The in-app notifications, pinned along the top edge across the full width, above
    // every page and popup; they take no input.
    ScaffoldWithNotifications {
        objectName: "notificationOverlay"
    }

    MouseArea {
        anchors.fill: parent
        z: 20
        acceptedButtons: Qt.BackButton
        onClicked: window.back()
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left"]
        onActivated: window.back()
    }

    AppDialog {
        id: exitDialog
        objectName: "exitDialog"
        title: "Exit app?"
        text: "Are you sure you want to exit the application?"
        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            background: null
            AppButton {
                objectName: "exitNo"
                kind: "text"
                text: "No"
                onClicked: exitDialog.close()
            }
            AppButton {
                objectName: "exitYes"
                kind: "text"
                text: "Yes"
                onClicked: {
                    exitDialog.close()
                    Qt.quit()
                }
            }
        }
    }

    Popup {
        id: updatePopup

        property bool mandatory: false

        objectName: "updatePopup"
        modal: true
        anchors.centerIn: Overlay.overlay
        padding: 0
        // Only an optional update may be dismissed by a tap outside.
        closePolicy: updatePopup.mandatory ? Popup.NoAutoClose
                                           : Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Loader {
            id: updateLoader
        }
    }

    Connections {
        target: RootServices
        function onUpdateAvailable(info, mandatory) {
            updatePopup.mandatory = mandatory
            updateLoader.setSource(RootServices.updateDialog, { info: info })
            updatePopup.open()
        }
    }

    Connections {
        id: firstFrame
        target: window
        function onFrameSwapped() {
            firstFrame.enabled = false
            RootServices.checkForStartupUpdate()
        }
    }
}
