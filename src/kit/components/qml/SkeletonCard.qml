import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The card under a skeleton: the surface (or `useCardColor`: the card) colour, a border of the
// border colour at 20 %, `radius` corners and `padding`. Children go in a column.
Rectangle {
    id: card

    default property alias content: column.data
    property bool useCardColor: false
    property int padding: 14
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 2 * card.padding
    color: card.useCardColor ? Theme.colors.card : Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, 0.2)
    radius: 12

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 10
    }
}
