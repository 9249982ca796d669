import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Maps

// Where the wizard asks for the lab's location: the address picker over the whole window,
// as a page of its own. It takes the keyboard from the wizard behind it, with the focus in
// the place search (Tab reaches the map, whose keys pick). It answers {"latitude",
// "longitude"}, or nothing when left without a choice (its back button or Esc).
//   ask(latitude, longitude)   opens it with the current coordinates (each may be undefined)
//   answered(answer)           the map, or undefined
Popup {
    id: popup

    property var latitude
    property var longitude
    property bool answeredOnce

    signal answered(var answer)

    function ask(latitude, longitude) {
        popup.latitude = latitude
        popup.longitude = longitude
        popup.answeredOnce = false
        popup.open()
    }
    function finish(answer) {
        if (popup.answeredOnce)
            return
        popup.answeredOnce = true
        popup.close()
        popup.answered(answer)
    }

    objectName: "locationPicker"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onClosed: popup.finish(undefined)
    onOpened: {
        const picker = content.item as AddressPickerScreen
        if (picker)
            picker.focusSearch()
    }

    // A fresh picker each time it opens, so it starts from the form's coordinates.
    contentItem: Loader { // qmllint disable deferred-property-id
        id: content
        focus: true
        active: popup.visible
        // qmllint disable unqualified
        sourceComponent: AddressPickerScreen {
            latitude: popup.latitude
            longitude: popup.longitude
            onAnswered: answer => popup.finish(answer)
            onClosed: popup.finish(undefined)
        }
    }
}
