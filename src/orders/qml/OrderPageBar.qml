import QtQuick
import Velto.Shell
import Velto.Orders

// The app bar of the order pages: the common app bar with one action, a refresh button
// with the tooltip "Refresh".
//   title (of CustomAppBar), refresh()
CustomAppBar {
    id: bar

    signal refresh()

    objectName: "orderPageBar"
    actions: [
        ToolIconButton {
            objectName: "refreshButton"
            glyph: IconHelper.getLucideIcon("refresh-cw")
            size: 20
            label: "Refresh"
            color: bar.contentColor
            onClicked: bar.refresh()
        }
    ]
}
