import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// Edits and saves the order's internal note, seen only by the lab's staff.
//   order, orderData   the order (opaque) and, for display, as a map
//   done(order)        after a successful save, with the returned order
//   close()            the close button or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload

    signal close()
    signal done(var order)

    objectName: "InternalNoteBottomSheet"
    title: "Internal Note"
    subtitle: "Add notes visible only to internal staff."
    maxHeightFactor: 0.6
    onCloseRequested: sheet.close()
    onAccepted: controller.submit()

    InternalNoteController {
        id: controller
        order: sheet.order
        onSaved: order => sheet.done(order)
    }

    TextAreaFormField {
        objectName: "noteField"
        Layout.fillWidth: true
        label: "Internal Note"
        lines: 4
        form: controller.form
        fieldKey: "note"
        onAccepted: controller.submit()
    }

    footer: AppButton {
        objectName: "saveNote"
        Layout.fillWidth: true
        text: controller.saving ? "" : "Save Note"
        enabled: !controller.saving
        Accessible.name: "Save Note"
        onClicked: controller.submit()
        BusyIndicator {
            anchors.centerIn: parent
            width: 22
            height: 22
            running: controller.saving
            visible: controller.saving
        }
    }
}
