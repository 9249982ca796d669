import QtQuick
import QtQuick.Controls
import Velto.Kit

// A centred dialog of SheetLayer: 700 wide and as tall as its content, at most 600 and
// kept 50 from every window edge (with fill, all of that height).
Popup {
    id: dialog

    property Component content
    property real heightFactor: 0.9 // the sheet's; the dialog keeps its own bounds
    property bool fill: false
    property var result

    function finish(value) {
        dialog.result = value
        dialog.close()
    }

    readonly property real mostHeight: dialog.parent
        ? Math.min(SheetPresenter.dialogHeight, dialog.parent.height - 2 * SheetPresenter.dialogInset) : 0

    modal: true
    Overlay.modal: ModalScrim {}
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: dialog.parent ? Math.min(SheetPresenter.dialogWidth, dialog.parent.width - 2 * SheetPresenter.dialogInset) : 0
    height: dialog.fill ? dialog.mostHeight : Math.min(dialog.mostHeight, dialog.implicitHeight)
    padding: 0

    background: Rectangle {
        radius: Theme.radiusXLarge
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.5 : 0.15)
    }

    contentItem: SheetHost {
        clip: true
        content: dialog.content
    }
}
