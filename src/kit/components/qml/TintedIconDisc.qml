import QtQuick
import Velto.Kit

// An icon centred on a tile tinted with its own colour; round unless given a radius.
//   glyph        the icon (IconHelper.getLucideIcon(...))
//   tint         the icon's colour, and the tile's at tintOpacity
//   iconSize     the icon's size
Rectangle {
    id: disc

    property iconGlyph glyph
    property color tint: Theme.colors.primary
    property real tintOpacity: 0.1
    property int iconSize: 18

    implicitWidth: 36
    implicitHeight: 36
    radius: Math.min(disc.width, disc.height) / 2
    color: Theme.withOpacity(disc.tint, disc.tintOpacity)

    AppIcon {
        anchors.centerIn: parent
        glyph: disc.glyph
        size: disc.iconSize
        // An icon reads at 3:1 on its tile (the tile laid on a card).
        color: ColorHelper.readable(disc.tint, disc.color, 3, Theme.colors.card)
    }
}
