import QtQuick
import Velto.Kit

// The common card of the dashboards: surface colour, a 1-pixel border (18 % of the
// border colour in the light theme, 50 % in the dark), a soft shadow 2 below, corners 14.
// Its children lie inside `padding`; its height follows them.
Item {
    id: frame

    default property alias content: inner.data
    property real padding: 16
    readonly property color borderColor: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

    implicitHeight: inner.childrenRect.height + 2 * frame.padding

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: 14
        color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.22 : 0.05)
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.colors.surface
        border.width: 1
        border.color: frame.borderColor
    }
    Item {
        id: inner
        x: frame.padding
        y: frame.padding
        width: frame.width - 2 * frame.padding
        height: childrenRect.height
    }
}
