import QtQuick
import Velto.Shell

// One icon glyph (IconHelper.getLucideIcon(name), IconHelper.lucide(codePoint), ...).
Text {
    id: icon

    property iconGlyph glyph
    property real size: 24

    text: icon.glyph.text
    font.family: icon.glyph.family
    font.pixelSize: icon.size
    color: Theme.colors.textPrimary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // Icons are never mirrored in right-to-left layouts.
    LayoutMirroring.enabled: false
}
