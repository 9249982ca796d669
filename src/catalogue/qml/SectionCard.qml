import QtQuick
import Velto.Kit

// A bordered card with a heading (the icon on a tile tinted with `color`, the title in
// semi-bold) and the content under it.
//   title, icon, color; the card's children are its content, laid out in a column as
//   wide as the card's inside
Item {
    id: card

    property string title
    property iconGlyph icon
    property color color: Theme.colors.primary
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.colors.card
        border.width: 1
        border.color: Theme.colors.border
    }

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 14

        SectionHeader {
            width: column.width
            title: card.title
            icon: card.icon
            color: card.color
        }
        Column {
            id: body
            width: column.width
            spacing: 12
        }
    }
}
