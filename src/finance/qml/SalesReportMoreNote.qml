import QtQuick
import QtQuick.Layouts
import Velto.Kit

// Under a card that draws only its first rows: how many there are in all ("Showing 25 of
// 10,000"). Takes no space when every row is drawn.
//   note   the text, "" when nothing is held back
Text {
    id: note

    property string note

    Layout.fillWidth: true
    visible: note.note.length > 0
    textFormat: Text.PlainText
    text: note.note
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: Theme.colors.textMuted
}
