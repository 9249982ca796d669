import QtQuick
import Velto.Kit

// Text in one of the theme's text styles (Theme.text.*). Always plain text: what it shows
// often comes from the server, and markup there must neither restyle the text nor make
// the app fetch an image.
Text {
    id: label

    property textStyle style: Theme.text.bodyMedium

    textFormat: Text.PlainText

    // Bound part by part: a text that sets one part itself (font.weight: Font.Bold) keeps
    // the style's others. A binding of the whole font would be dropped by such a setting,
    // and the text fall back to the default family at the default size.
    font.family: label.style.font.family
    font.pixelSize: label.style.font.pixelSize
    font.weight: label.style.font.weight
    font.letterSpacing: label.style.font.letterSpacing
    color: label.style.color
    lineHeight: label.style.lineHeight
    lineHeightMode: Text.ProportionalHeight
}
