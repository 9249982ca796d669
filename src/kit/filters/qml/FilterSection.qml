import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One section of the filter sheet: a heading with its icon in the section's colour, and
// the section's choices under it.
//   title, icon, tint   the heading
//   content             the choices (default property)
ColumnLayout {
    id: section

    property string title
    property iconGlyph icon
    property color tint: Theme.colors.primary
    default property alias content: body.data

    spacing: 10

    RowLayout {
        spacing: 8
        TintedIconDisc {
            implicitWidth: 26
            implicitHeight: 26
            radius: 6
            tint: section.tint
            tintOpacity: Theme.dark ? 0.2 : 0.12
            glyph: section.icon
            iconSize: 14
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.titleSmall
            font.weight: Font.DemiBold
            color: section.tint
            text: section.title
        }
    }

    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: 0
    }
}
