import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A card of the holiday section: a glyph and a title, an optional item at the right of
// the title row, then the card's content.
//   title, glyph (a Lucide code point), trailing (an item), content (default)
Rectangle {
    id: card

    property string title
    property int glyph
    property alias trailing: trailingSlot.data
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppIcon {
                glyph: IconHelper.lucide(card.glyph)
                size: 20
                color: Theme.ink.primary
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleMedium
                text: card.title
            }
            Item {
                id: trailingSlot
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
