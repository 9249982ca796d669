import QtQuick
import QtQuick.Controls
import Velto.Kit

// Shows an offered update in the given view (the update panel); only an optional update
// may be dismissed by a tap outside.
Popup {
    id: updatePopup

    property bool mandatory: false

    function offer(view: url, info: var, mandatory: bool) {
        updatePopup.mandatory = mandatory
        updateLoader.setSource(view, { info: info })
        updatePopup.open()
    }

    objectName: "updatePopup"
    modal: true
    Overlay.modal: ModalScrim {}
    anchors.centerIn: Overlay.overlay
    padding: 0
    closePolicy: updatePopup.mandatory ? Popup.NoAutoClose
                                       : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Loader {
        id: updateLoader
    }
}
