import QtQuick
import Velto.Kit

// An icon in a small box tinted with its colour (12/20 %, border 20/30 %), corners 7.
Rectangle {
    id: box

    property iconGlyph glyph
    property color tint: Theme.colors.accent
    property real iconSize: 14

    implicitWidth: iconSize + 10
    implicitHeight: iconSize + 10
    radius: 7
    color: Theme.withOpacity(box.tint, Theme.dark ? 0.2 : 0.12)
    border.width: 1
    border.color: Theme.withOpacity(box.tint, Theme.dark ? 0.3 : 0.2)
    AppIcon {
        anchors.centerIn: parent
        glyph: box.glyph
        size: box.iconSize
        color: box.tint
    }
}
