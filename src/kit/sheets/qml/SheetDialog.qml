import QtQuick
import QtQuick.Controls
import Velto.Kit

// A centred dialog that a page keeps at hand, laid out by a SheetFrame given as its
// contentItem: the frame brings the scrolling body, Esc, Enter and the focus; the dialog
// keeps its own width and is as tall as the frame, at most the window's height less
// `inset` above and below.
//   preferredWidth   its width while the window leaves `inset` on each side
//   inset            kept clear of every window edge
//   dismissable      false (while something is sent): Esc, the frame's close and a press
//                    outside leave it open
//   closeOnPressOutside   a press beside it closes it (while dismissable)
//   dismiss()        closes it while dismissable: connect the frame's closeRequested here
Popup {
    id: dialog

    property real preferredWidth: 460
    property real inset: 16
    property bool dismissable: true
    property bool closeOnPressOutside: true

    function dismiss() {
        if (dialog.dismissable)
            dialog.close()
    }

    modal: true
    Overlay.modal: ModalScrim {}
    focus: true
    // Esc reaches the frame first (closeRequested); the dialog's own rule is for the
    // moments no item of the frame has the focus.
    closePolicy: !dialog.dismissable ? Popup.NoAutoClose
                 : dialog.closeOnPressOutside ? Popup.CloseOnEscape | Popup.CloseOnPressOutside
                 : Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    // Bounded by the window, whichever item of the page holds the dialog.
    width: Math.min(dialog.preferredWidth, (Overlay.overlay ? Overlay.overlay.width : dialog.preferredWidth) - 2 * dialog.inset)
    height: Math.min(dialog.implicitHeight, (Overlay.overlay ? Overlay.overlay.height : dialog.implicitHeight) - 2 * dialog.inset)
    padding: 0

    background: Rectangle {
        radius: Theme.radiusXLarge
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.5 : 0.15)
    }
}
