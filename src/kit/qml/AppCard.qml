import QtQuick
import QtQuick.Controls
import Velto.Kit

// The theme's card: card colour, 16 px corners, a low shadow; content is clipped.
Pane {
    id: card

    padding: Theme.spacingMedium
    clip: true

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -2
            radius: Theme.radiusLarge
            color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.5 : 0.1)
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.colors.card
        }
    }
}
