import QtQuick
import Velto.Kit

// The app bar of a list or record page: the common app bar with one action, a refresh
// button with the tooltip "Refresh", after the page's own tool when it has one.
//   title (of CustomAppBar), tool (Component placed before Refresh), refresh()
PageAppBar {
    id: bar

    property Component tool

    signal refresh()

    objectName: "refreshAppBar"
    actions: [
        Loader {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            active: bar.tool !== null
            visible: active
            sourceComponent: bar.tool
        },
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
