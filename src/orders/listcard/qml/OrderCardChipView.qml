import QtQuick
import Velto.Kit
import Velto.Orders

// One chip of an order card: a glyph and a label in the chip's colour on its tint.
//   chip   the chip (OrderCardRow's department, serviceType, balance, ...)
Rectangle {
    id: view

    property orderCardChip chip

    visible: view.chip.shown
    implicitWidth: chipLabel.x + chipLabel.implicitWidth + 7
    implicitHeight: 24
    radius: 6
    color: view.chip.tint

    Text {
        id: chipGlyph
        x: 7
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: view.chip.glyph.text
        // A chip not shown has no glyph, nor its family: the icon font's stands in, whose
        // engine is made ahead, instead of the system's first font of the script.
        font.family: view.chip.glyph.family || Theme.iconFontFamily
        font.pixelSize: 12
        color: view.chip.color
    }
    Text {
        id: chipLabel
        x: chipGlyph.x + chipGlyph.implicitWidth + 4
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: view.chip.label
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: view.chip.color
    }
}
