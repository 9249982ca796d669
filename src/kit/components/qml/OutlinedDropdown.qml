import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit

// The forms' drop-down: an outlined box like the form fields, with no underline; its list
// in the surface colour with the chosen entry in the primary colour. Labels are plain text.
PlainComboBox {
    id: box

    font.family: Theme.fontFamily
    font.pixelSize: 14
    topInset: 0
    bottomInset: 0
    implicitHeight: 48
    // The text sits 16 px in, as in the form fields (the text item pads 12 itself).
    leftPadding: 4
    Material.foreground: Theme.colors.textPrimary
    Material.background: Theme.colors.surface
    Material.accent: Theme.colors.primary

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 48
        radius: Theme.radiusMedium
        color: box.hovered && !box.visualFocus ? Theme.colors.hover : Theme.colors.surface
        border.width: box.visualFocus || box.down ? 2 : 1
        border.color: box.visualFocus || box.down ? Theme.colors.accent : Theme.colors.border
    }
}
