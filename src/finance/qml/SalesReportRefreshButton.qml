import QtQuick
import Velto.Kit

// The report's refresh action in the app bar: its icon turns once over 500 ms when a
// reload starts and turns back when it ends.
//   refreshing (the reload runs), color; clicked()
ToolIconButton {
    id: button

    property bool refreshing: false

    objectName: "refreshButton"
    glyph: IconHelper.getLucideIcon("refresh-cw")
    size: 20
    label: "Refresh"
    contentItem: AppIcon {
        objectName: "refreshIcon"
        glyph: button.glyph
        size: button.size
        color: button.color
        rotation: button.refreshing ? 360 : 0
        Behavior on rotation {
            NumberAnimation { duration: 500 }
        }
    }
}
