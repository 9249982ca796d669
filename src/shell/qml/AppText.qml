import QtQuick
import Velto.Shell

// Text in one of the theme's text styles (Theme.text.*).
Text {
    id: label

    property textStyle style: Theme.text.bodyMedium

    font: label.style.font
    color: label.style.color
    lineHeight: label.style.lineHeight
    lineHeightMode: Text.ProportionalHeight
}
