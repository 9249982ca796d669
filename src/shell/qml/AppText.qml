import QtQuick
import Velto.Shell

// Text in one of the theme's text styles (Theme.text.*). Always plain text: what it shows
// often comes from the server, and markup there must neither restyle the text nor make
// the app fetch an image.
Text {
    id: label

    property textStyle style: Theme.text.bodyMedium

    textFormat: Text.PlainText

    font: label.style.font
    color: label.style.color
    lineHeight: label.style.lineHeight
    lineHeightMode: Text.ProportionalHeight
}
