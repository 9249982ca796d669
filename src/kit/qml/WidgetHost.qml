import QtQuick
import QtQuick.Controls
import Velto.Kit

// Shows what WidgetHelper asks for: floating snack bars along the bottom edge (one at a
// time, a newer one replacing the one shown, above every popup and its dim layer) and
// confirmation dialogs. Place one in the root window, filling it, above the pages.
Item {
    id: host

    // When above 0, every snack bar stays this long instead of its own time (test windows
    // shorten them).
    property int toastDuration: 0

    Component.onCompleted: WidgetHelper.registerHost(host)

    // Each dialog from its file beside this one, made on request: the root view's first
    // frame loads none of them. The focus goes back where it was once the dialog closes.
    function make(file: string, properties: var) {
        const component = Qt.createComponent(file)
        const focusBack = host.Window.activeFocusItem
        const dialog = component.createObject(host, properties)
        if (!dialog) {
            console.error(component.errorString())
            return
        }
        dialog.closed.connect(function() {
            // The item that asked may be gone by then (a list reused its view).
            if (focusBack && typeof focusBack.forceActiveFocus === "function")
                focusBack.forceActiveFocus()
        })
    }

    Connections {
        target: WidgetHelper

        // The newest message is the one that counts (a save's answer after the notes typed
        // before it): it takes the place of the one shown, for its whole time.
        function onToastRequested(message: string, kind: string, marked: bool, durationMs: int) {
            toast.show(message, kind, marked, "", durationMs)
        }

        function onIconMessageRequested(message: string, kind: string, icon: string, durationMs: int) {
            toast.show(message, kind, true, icon, durationMs)
        }

        function onConfirmRequested(id: int, title: string, message: string, destructive: bool,
                                    acceptText: string) {
            host.make("WidgetConfirmDialog.qml", {
                requestId: id, title: title, text: message, destructive: destructive,
                acceptText: acceptText.length > 0 ? acceptText : "Confirm"
            })
        }

        function onTextRequested(id: int, title: string, hint: string) {
            host.make("WidgetTextDialog.qml", { requestId: id, title: title, hint: hint })
        }
    }

    FocusRing {}

    Rectangle {
        id: toast

        property string message
        property string kind
        property bool marked: false
        property string icon
        property bool shown: false

        function show(message: string, kind: string, marked: bool, icon: string, durationMs: int) {
            toast.message = message
            toast.kind = kind
            toast.marked = marked
            toast.icon = icon
            toastTimer.interval = host.toastDuration > 0 ? host.toastDuration : durationMs
            toast.shown = true
            toastTimer.restart()
        }

        objectName: "toast"
        // Popups and their dim layers live in the window's overlay: a snack bar raised
        // while one is open must be drawn over it, just under the in-app notifications.
        parent: Overlay.overlay
        z: 999999
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.bottomMargin: 10
        height: toastText.implicitHeight + 2 * 14
        radius: Theme.radiusMedium
        color: WidgetHelper.toastColor(toast.kind, Theme.data, toast.marked)
        visible: toast.shown

        AppIcon {
            id: toastGlyph
            objectName: "toastGlyph"
            visible: toast.marked
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingMedium
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon(toast.icon.length > 0 ? toast.icon
                                            : toast.kind === "success" ? "check-circle"
                                            : toast.kind === "warning" ? "alert-triangle"
                                            : toast.kind === "error" ? "alert-circle" : "info")
            size: 20
            color: "white"
        }

        Text {
            id: toastText
            objectName: "toastText"
            textFormat: Text.PlainText
            anchors.left: toast.marked ? toastGlyph.right : parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: toast.marked ? 12 : Theme.spacingMedium
            anchors.rightMargin: Theme.spacingMedium
            text: toast.message
            color: WidgetHelper.toastTextColor(toast.kind, Theme.data, toast.marked)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        Timer {
            id: toastTimer
            interval: 4000
            onTriggered: toast.shown = false
        }
    }
}
