import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit

// One event or tool button: filled (a gradient of its colour, white label) or tinted (a
// faint fill and a thin border in its colour). While `working` it is a small spinner in
// its colour that takes no press.
//   text, glyph, tint, solid, working   (`ink`: the label's colour, readable on the button)
AbstractButton {
    id: button

    property iconGlyph glyph
    property color tint: Theme.colors.primary
    property bool solid: false
    property bool working: false
    // White on the fill, the colour on its tint, each made to read (4.5:1) where the
    // colour alone does not.
    readonly property color ink: button.solid
        ? ColorHelper.readable("white", button.tint, 4.5)
        : ColorHelper.readable(button.tint, Theme.withOpacity(button.tint, 0.14), 4.5, Theme.colors.card)

    enabled: !button.working
    Accessible.name: button.text
    focusPolicy: Qt.StrongFocus
    leftPadding: 12
    rightPadding: 12
    implicitHeight: 36
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding

    contentItem: Row {
        spacing: 6
        AppIcon {
            visible: !button.working
            anchors.verticalCenter: parent.verticalCenter
            glyph: button.glyph
            size: 16
            color: button.ink
        }
        Text {
            textFormat: Text.PlainText
            visible: !button.working
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: button.solid ? Font.Bold : Font.DemiBold
            color: button.ink
        }
        BusyIndicator {
            objectName: "buttonBusy"
            visible: button.working
            running: button.working
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            Material.accent: button.tint
        }
    }

    background: Item {
        // Tinted: a faint fill and a thin border in the colour.
        Rectangle {
            anchors.fill: parent
            visible: !button.solid || button.working
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.withOpacity(button.tint, 0.3)
            color: Theme.withOpacity(button.tint, button.hovered ? 0.14 : 0.08)
        }
        // Filled: a gradient of the colour.
        Rectangle {
            anchors.fill: parent
            visible: button.solid && !button.working
            radius: Theme.radiusSmall
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: button.tint }
                GradientStop { position: 1; color: Qt.darker(button.tint, 1.15) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            visible: button.visualFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.colors.borderFocus
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
