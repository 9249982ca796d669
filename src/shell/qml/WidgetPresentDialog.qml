import QtQuick
import Velto.Shell

// A child WidgetHelper presents, in a dialog on wide windows. Made by WidgetHost on request.
AppDialog {
    id: presentDialog

    property Component child

    objectName: "presentDialog"
    Component.onCompleted: presentDialog.open()
    // 700 by 600, kept 50 clear of every window edge.
    width: Math.min(700, presentDialog.parent.width - 2 * 50)
    height: Math.min(600, presentDialog.parent.height - 2 * 50)
    padding: 0
    topPadding: 0
    contentItem: Loader {
        objectName: "presentContent"
        sourceComponent: presentDialog.child
    }
    onClosed: presentDialog.destroy()
}
