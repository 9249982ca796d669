import QtQuick
import Velto.Kit

// A thin progress bar in `tone` over the border colour, filled to `progress` (0 to 1).
Rectangle {
    id: bar

    property real progress: 0
    property color tone: Theme.colors.primary

    objectName: "shareBar"
    implicitHeight: 4
    radius: 2
    color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
    Rectangle {
        objectName: "shareFill"
        width: bar.width * Math.max(0, Math.min(1, bar.progress))
        height: bar.height
        radius: bar.radius
        color: bar.tone
    }
}
