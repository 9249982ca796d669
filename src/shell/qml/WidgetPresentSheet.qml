import QtQuick
import Velto.Shell

// A child WidgetHelper presents, in a bottom sheet on narrow windows. Made by WidgetHost on
// request.
AppSheet {
    id: sheet

    property Component child

    objectName: "presentSheet"
    Component.onCompleted: sheet.open()
    modal: true
    // Grows with its content up to the full height of the window.
    height: Math.min(sheet.parent.height, sheet.implicitHeight)
    contentItem: Loader {
        objectName: "presentContent"
        sourceComponent: sheet.child
    }
    onClosed: sheet.destroy()
}
