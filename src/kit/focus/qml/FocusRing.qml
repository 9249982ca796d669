import QtQuick
import QtQuick.Controls
import Velto.Kit

// The ring around the control the keyboard is on, drawn over the window's pages and
// popups so that every button, card and chip shows it the same way.
Item {
    id: ring

    objectName: "focusRing"
    parent: Overlay.overlay
    anchors.fill: parent
    z: 999998 // under the snack bars and notifications, over every popup
    // Drawn over the popups but no target of the pointer: an item outside a modal popup
    // that takes the wheel is one the overlay blocks, so the sheet under it would never
    // scroll.
    containmentMask: ring.nowhere

    readonly property Item nowhere: Item {}

    FocusTracker {
        id: tracker
        space: ring
    }

    Rectangle {
        objectName: "focusRingFrame"
        containmentMask: ring.nowhere
        visible: tracker.active
        x: tracker.rect.x - 3
        y: tracker.rect.y - 3
        width: tracker.rect.width + 6
        height: tracker.rect.height + 6
        radius: Theme.radiusMedium
        color: "transparent"
        border.width: 2
        border.color: Theme.colors.borderFocus
    }
}
