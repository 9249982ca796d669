import QtQuick
import Velto.Kit

// The round badge at the top of the state views: a 96 px circle tinted with `tint`
// (fill and border at the given opacities) holding `glyph` at 40 px in `tint`.
TintedIconDisc {
    id: badge

    property real fillOpacity: 0.08
    property real borderOpacity: 0.2

    implicitWidth: 96
    implicitHeight: 96
    tintOpacity: badge.fillOpacity
    iconSize: 40
    border.width: 1.5
    border.color: Theme.withOpacity(badge.tint, badge.borderOpacity)
}
