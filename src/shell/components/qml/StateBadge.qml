import QtQuick
import Velto.Shell

// The round badge at the top of the state views: a 96 px circle tinted with `tint`
// (fill and border at the given opacities) holding `glyph` at 40 px in `tint`.
Rectangle {
    id: badge

    property color tint: Theme.colors.primary
    property real fillOpacity: 0.08
    property real borderOpacity: 0.2
    property iconGlyph glyph

    implicitWidth: 96
    implicitHeight: 96
    radius: 48
    color: Theme.withOpacity(badge.tint, badge.fillOpacity)
    border.width: 1.5
    border.color: Theme.withOpacity(badge.tint, badge.borderOpacity)

    AppIcon {
        anchors.centerIn: parent
        glyph: badge.glyph
        size: 40
        color: badge.tint
    }
}
