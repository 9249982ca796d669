import QtQuick
import QtQuick.Controls
import Velto.Kit

// The theme's bottom sheet frame: slides up from the bottom edge, surface colour, rounded
// top corners and a drag handle.
Drawer {
    id: sheet

    Overlay.modal: ModalScrim {}

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    topPadding: 28
    leftPadding: Theme.spacingMedium
    rightPadding: Theme.spacingMedium
    bottomPadding: Theme.spacingMedium

    background: Item {
        clip: true
        Rectangle {
            // Taller than the sheet so that only the top corners are round.
            width: parent.width
            height: parent.height + Theme.radiusXLarge
            radius: Theme.radiusXLarge
            color: Theme.colors.surface
        }
        Rectangle {
            objectName: "dragHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 32
            height: 4
            radius: 2
            color: Theme.colors.border
        }
    }
}
