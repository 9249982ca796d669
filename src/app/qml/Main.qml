import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit
import Velto.Shell

// The root view: the routed pages under the chosen theme, the notification overlay on
// top, the back guard, and the update check after the first frame.
ApplicationWindow {
    id: window

    // The exit question and the update offer are made on first use: the first frame
    // neither loads nor builds them.
    property var exitDialog: null
    property var updatePopup: null

    // A popup of this view from its file beside this one, owned by the window.
    function makePopup(file: string): var {
        const component = Qt.createComponent(file)
        const popup = component.createObject(window)
        if (!popup)
            console.error(component.errorString())
        return popup
    }

    // The desktop back action (Esc, Alt+Left, the mouse's back button): an open popup
    // closes first; then the router pops; at the root the user confirms leaving.
    function back() {
        if (BackGuard.closeTopPopup(Overlay.overlay))
            return
        if (Router.canPop)
            Router.pop()
        else {
            if (!window.exitDialog)
                window.exitDialog = window.makePopup("ExitDialog.qml")
            window.exitDialog.open()
        }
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

    Connections {
        target: RootServices
        function onUpdateAvailable(info, mandatory) {
            if (!window.updatePopup)
                window.updatePopup = window.makePopup("UpdatePopup.qml")
            window.updatePopup.offer(RootServices.updateDialog, info, mandatory)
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
