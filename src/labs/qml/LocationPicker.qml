import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Maps

// Where the wizard asks for the lab's location: the address picker in a dialog nearly as
// large as the window, in the sheet frame (its title, the close mark and Esc leave it
// without a choice). The map fills the frame's body, which does not scroll, so the wheel
// over it zooms the map. It takes the keyboard from the wizard behind it, with the focus
// in the place search (Tab reaches the map, whose arrows and Enter pick). Enter presses
// the focused button only: in the place search it would confirm a point the user has not
// chosen yet. It answers {"latitude", "longitude"}, or nothing when left without a choice.
//   ask(latitude, longitude)   opens it with the current coordinates (each may be undefined)
//   answered(answer)           the map, or undefined
SheetDialog {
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
    preferredWidth: 1200
    // The map wants all the room the window has; a press beside it is no answer.
    height: (Overlay.overlay ? Overlay.overlay.height : 720) - 2 * popup.inset
    closeOnPressOutside: false
    onClosed: popup.finish(undefined)
    onOpened: {
        const picker = content.item as AddressPickerScreen
        if (picker)
            picker.focusSearch()
    }

    contentItem: SheetFrame { // qmllint disable deferred-property-id
        id: frame
        objectName: "locationPickerFrame"
        title: content.item ? (content.item as AddressPickerScreen).title : ""
        fillBody: true
        acceptEnabled: false
        onCloseRequested: popup.finish(undefined)
        leading: AppIcon {
            glyph: IconHelper.getLucideIcon("map-pin")
            size: 20
            color: Theme.colors.primary
        }

        // A fresh picker each time it opens, so it starts from the form's coordinates.
        Loader {
            id: content
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            active: popup.visible
            // qmllint disable unqualified
            sourceComponent: AddressPickerScreen {
                latitude: popup.latitude
                longitude: popup.longitude
                // The frame's header takes the place of the page's own bar.
                header.visible: false
                clip: true
                onAnswered: answer => popup.finish(answer)
                onClosed: popup.finish(undefined)
            }
            // qmllint enable unqualified
        }
    }
}
