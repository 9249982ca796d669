import QtQuick
import Velto.Kit

// What a modal dialog or sheet lays over the page: a dark scrim in both themes (the
// style's own washes a dark page to light grey). Use as `Overlay.modal: ModalScrim {}`.
Rectangle {
    color: Theme.withOpacity("black", Theme.dark ? 0.6 : 0.4)
}
