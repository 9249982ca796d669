import QtQuick
import QtQuick.Controls
import Velto.Kit

// Pins the in-app notifications along the top edge of the window, across its full
// width, above every page and every dialog, sheet or popup. Declare one in the root
// window. The notifications take no input: presses fall through to what lies below.
//   model   the notification list (the process-wide one unless given)
Item {
    id: scaffold

    property alias model: widget.model

    // Popups live in the window's overlay layer; so do the notifications, over them all.
    parent: Overlay.overlay
    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: widget.implicitHeight
    z: 1000000
    enabled: false

    InAppNotificationWidget {
        id: widget
        width: scaffold.width
        windowWidth: scaffold.width
    }
}
