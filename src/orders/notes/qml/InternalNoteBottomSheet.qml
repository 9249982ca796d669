import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// Edits and saves the order's internal note, seen only by the lab's staff.
//   order, orderData   the order (opaque) and, for display, as a map
//   done(order)        after a successful save, with the returned order
//   close()            the close button
Item {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload

    signal close()
    signal done(var order)

    objectName: "InternalNoteBottomSheet"
    implicitWidth: 520
    implicitHeight: Math.min(column.implicitHeight + 2 * Theme.spacingLarge,
                             (Window.height > 0 ? Window.height : 640) * 0.6)

    InternalNoteController {
        id: controller
        order: sheet.order
        onSaved: order => sheet.done(order)
        // Set on each check: typing clears the field's message, which would end a binding.
        onErrorChanged: note.errorText = controller.error
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingMedium

        SheetTitleBar {
            Layout.fillWidth: true
            title: "Internal Note"
            onClose: sheet.close()
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: "Add notes visible only to internal staff."
            wrapMode: Text.WordWrap
        }
        TextAreaFormField {
            id: note
            objectName: "noteField"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingXSmall // room for the label on the outline
            label: "Internal Note"
            lines: 4
            text: controller.note
            onTextChanged: controller.note = note.text
            onAccepted: controller.submit()
        }
        AppButton {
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
}
