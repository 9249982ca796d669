import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The shared confirmation with a glyph in its title row, before the title (which may be
// empty: the glyph alone is the title then).
//   glyph (a Lucide code point), glyphColour
ConfirmDialog {
    id: dialog

    property int glyph
    property color glyphColour: Theme.colors.error

    parent: Overlay.overlay
    acceptFilled: true
    rejectColour: Theme.colors.primary

    header: RowLayout {
        spacing: 12
        AppIcon {
            Layout.leftMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            glyph: IconHelper.lucide(dialog.glyph)
            size: 26
            color: dialog.glyphColour
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            Layout.rightMargin: Theme.spacingLarge
            text: dialog.title
            color: Theme.colors.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }
}
