import QtQuick
import QtQuick.Layouts
import Velto.Shell

// The title row of a card: the icon in a tile tinted with the colour, the title
// filling the row, then the trailing controls.
//   icon      glyph (IconHelper.getLucideIcon(...))
//   title     text
//   color     the tint and the icon's colour
//   trailing  controls at the end of the row, 8 px apart ([] for none)
//   isLight   lighter tints in the light theme
RowLayout {
    id: header

    property iconGlyph icon
    property string title
    property color color: Theme.colors.accent
    property alias trailing: trailingRow.children
    property bool isLight: !Theme.dark

    spacing: 10

    TintedIconDisc {
        implicitWidth: 34
        implicitHeight: 34
        radius: Theme.radiusSmall
        tint: header.color
        tintOpacity: header.isLight ? 0.1 : 0.2
        glyph: header.icon
        iconSize: 18
    }
    Text {
        objectName: "sectionTitle"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: header.title
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.colors.textPrimary
        // Beside its controls on a phone the title takes a second line rather than a cut.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Row {
        id: trailingRow
        visible: trailingRow.children.length > 0
        spacing: 8
    }
}
