import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// A small shortcut chip of the payment card: a 12 px glyph and an 11 px label.
AbstractButton {
    id: chip

    property iconGlyph glyph

    Accessible.name: chip.text
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6

    contentItem: RowLayout {
        spacing: 4
        AppIcon {
            glyph: chip.glyph
            size: 12
            color: Theme.colors.textSecondary
        }
        Text {
            textFormat: Text.PlainText
            text: chip.text
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.colors.textSecondary
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: chip.hovered ? Theme.colors.hover : "transparent"
        border.color: chip.visualFocus ? Theme.colors.borderFocus : Theme.colors.border
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
