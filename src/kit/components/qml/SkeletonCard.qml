import QtQuick
import Velto.Kit

// The card under a skeleton: the surface (or `useCardColor`: the card) colour, a border of the
// border colour at 20 % and `radius` corners. Its boxes are placed by the skeleton, `padding`
// in from its edges.
Rectangle {
    id: card

    property bool useCardColor: false
    property int padding: 14

    color: card.useCardColor ? Theme.colors.card : Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, 0.2)
    radius: 12
}
