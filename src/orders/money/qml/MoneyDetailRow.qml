import QtQuick
import QtQuick.Layouts
import Velto.Kit

// An icon, a label over two fifths of the width and a value over three fifths; a
// highlighted value reads bold in the success colour.
RowLayout {
    id: row

    property iconGlyph glyph
    property string label
    property string value
    property bool highlight: false

    spacing: 8

    AppIcon {
        glyph: row.glyph
        size: 18
        color: Theme.withOpacity(Theme.colors.textSecondary, 0.7)
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.preferredWidth: 2
        text: row.label
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Medium
        color: Theme.colors.textSecondary
        elide: Text.ElideRight
    }
    Text {
        objectName: "detailValue"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.preferredWidth: 3
        horizontalAlignment: Text.AlignRight
        text: row.value
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: row.highlight ? Font.Bold : Font.Medium
        color: row.highlight ? Theme.ink.success : Theme.colors.textPrimary
        elide: Text.ElideRight
    }
}
