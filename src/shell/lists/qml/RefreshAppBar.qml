import QtQuick
import Velto.Shell

// The app bar of a list or record page: the common app bar with one action, a refresh
// button with the tooltip "Refresh".
//   title (of CustomAppBar), refresh()
CustomAppBar {
    id: bar

    signal refresh()

    objectName: "refreshAppBar"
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
