import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// An outlined button of the settings cards in one tone: the border in `tone` (the primary
// colour, or red for a delete), the glyph and the label in its readable ink.
Button {
    id: button

    property color tone: Theme.colors.primary
    property int glyph: 0
    // The tone itself is too faint for words in the dark theme; checked on the hover tint,
    // the harder of its two grounds.
    readonly property color ink: ColorHelper.readable(button.tone, Theme.withOpacity(button.tone, 0.06), 4.5,
                                                      Theme.colors.surface)

    Accessible.name: button.text
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    topPadding: 10
    bottomPadding: 10

    contentItem: RowLayout {
        spacing: 6
        Item { Layout.fillWidth: true }
        AppIcon {
            visible: button.glyph > 0
            glyph: IconHelper.lucide(button.glyph)
            size: 16
            color: button.enabled ? button.ink : Theme.colors.disabled
        }
        Text {
            objectName: "toneLabel"
            textFormat: Text.PlainText
            text: button.text
            font: button.font
            color: button.enabled ? button.ink : Theme.colors.disabled
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: 10
        color: Theme.withOpacity(button.tone, button.down ? 0.12 : button.hovered ? 0.06 : 0)
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? Theme.colors.borderFocus
                    : Theme.withOpacity(button.enabled ? button.tone : Theme.colors.disabled, 0.6)
    }
}
