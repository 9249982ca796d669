import QtQuick
import Velto.Shell

// Shows what WidgetHelper asks for: floating snack bars along the bottom edge (one at a
// time, in order), confirmation dialogs, and a child presented by the one sheet presenter
// (a dialog, or a bottom sheet below the mobile breakpoint of the window's width, up to
// the window's full height). Place one in the root window, filling it, above the pages.
Item {
    id: host

    // How long each snack bar stays, in milliseconds.
    property int toastDuration: 4000
    property var queuedToasts: []

    Component.onCompleted: WidgetHelper.registerHost(host)

    function showNextToast() {
        if (host.queuedToasts.length === 0) {
            toast.shown = false
            return
        }
        const next = host.queuedToasts.shift()
        toast.message = next.message
        toast.kind = next.kind
        toast.shown = true
        toastTimer.restart()
    }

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
            if (focusBack)
                focusBack.forceActiveFocus()
        })
    }

    Connections {
        target: WidgetHelper

        function onToastRequested(message: string, kind: string) {
            host.queuedToasts.push({ message: message, kind: kind })
            if (!toast.shown)
                host.showNextToast()
        }

        function onConfirmRequested(id: int, title: string, message: string) {
            host.make("WidgetConfirmDialog.qml", { requestId: id, title: title, text: message })
        }

        function onTextRequested(id: int, title: string, hint: string) {
            host.make("WidgetTextDialog.qml", { requestId: id, title: title, hint: hint })
        }

        function onPresentRequested(child: Component, done: var) {
            presenter.present(child, { heightFactor: 1 }, done)
        }
    }

    SheetLayer {
        id: presenter
        objectName: "widgetPresenter"
        anchors.fill: parent
    }

    Rectangle {
        id: toast

        property string message
        property string kind
        property bool shown: false

        objectName: "toast"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.bottomMargin: 10
        height: toastText.implicitHeight + 2 * 14
        radius: Theme.radiusMedium
        color: WidgetHelper.toastColor(toast.kind, Theme.data)
        visible: toast.shown

        Text {
            id: toastText
            objectName: "toastText"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacingMedium
            anchors.rightMargin: Theme.spacingMedium
            text: toast.message
            color: WidgetHelper.toastTextColor(toast.kind, Theme.data)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        Timer {
            id: toastTimer
            interval: host.toastDuration
            onTriggered: host.showNextToast()
        }
    }
}
