import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A tab in the style's look whose label is plain text: the stock tab draws its text
// through a label that reads markup (an <img> in a server's title crashes the process).
// Titles keep their case: the style would upper-case them.
TabButton {
    id: tab

    font.capitalization: Font.MixedCase

    contentItem: Text {
        textFormat: Text.PlainText
        text: tab.text
        font: tab.font
        color: !tab.enabled ? tab.Material.hintTextColor
             : tab.down || tab.checked ? tab.Material.accentColor : tab.Material.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
