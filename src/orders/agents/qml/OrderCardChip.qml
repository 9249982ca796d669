import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Shell

// A small action chip of the agent and appointment cards: the glyph (14 px) and the label
// (12 px semibold) in `tone` on a tint of it. While `busy` a 16 px spinner takes their
// place in the same frame and the chip cannot be pressed.
//   glyph, text, tone, busy
//   isLight   a lighter tint and border on the light theme
AbstractButton {
    id: chip

    property iconGlyph glyph
    property color tone: Theme.colors.primary
    property bool busy: false
    property bool isLight: !Theme.dark

    enabled: !chip.busy
    Accessible.name: chip.text
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6

    // The label keeps the chip's size while the spinner shows over it.
    contentItem: RowLayout {
        spacing: 4
        AppIcon {
            opacity: chip.busy ? 0 : 1
            glyph: chip.glyph
            size: 14
            color: chip.tone
        }
        Text {
            opacity: chip.busy ? 0 : 1
            text: chip.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: chip.tone
        }
    }
    BusyIndicator {
        objectName: "chipSpinner"
        anchors.centerIn: parent
        width: 16
        height: 16
        padding: 0
        visible: chip.busy
        running: chip.busy
        Material.accent: chip.tone
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.withOpacity(chip.tone, chip.hovered ? 0.18 : chip.isLight ? 0.08 : 0.14)
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? Theme.colors.borderFocus
                                       : Theme.withOpacity(chip.tone, chip.isLight ? 0.25 : 0.4)
    }
    HoverHandler { cursorShape: chip.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
