import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One line of a lab card: an icon and a text cut with an ellipsis. A one-line row centres
// its icon; a row of more lines puts it at the top.
RowLayout {
    id: row

    property iconGlyph glyph
    property color iconColor
    property string text
    property int maxLines: 1

    spacing: 8

    AppIcon {
        Layout.alignment: row.maxLines > 1 ? Qt.AlignTop : Qt.AlignVCenter
        glyph: row.glyph
        size: 14
        color: row.iconColor
    }
    AppText {
        Layout.fillWidth: true
        style: Theme.text.bodySmall
        color: Theme.colors.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: row.maxLines
        elide: Text.ElideRight
        text: row.text
    }
}
