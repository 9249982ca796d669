import QtQuick
import QtQuick.Controls
import Velto.Kit

// The theme's chip: a label on a tinted rounded box; checkable chips fill with the accent.
AbstractButton {
    id: chip

    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    font.family: Theme.fontFamily
    font.pixelSize: 14

    contentItem: Text {
        textFormat: Text.PlainText
        text: chip.text
        font: chip.font
        color: chip.checked ? (Theme.dark ? "black" : "white") : Theme.colors.textPrimary
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: Theme.radiusSmall
        color: !chip.enabled ? (Theme.dark ? "#424242" : "#EEEEEE")
             : chip.checked ? Theme.colors.accent
             : Theme.withOpacity(Theme.colors.secondary, Theme.dark ? 0.2 : 0.3)
    }
}
