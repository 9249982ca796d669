import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order's special instructions, read only.
//   order, orderData   the order (opaque) and, for display, as a map
//   close()            the close button or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload

    signal close()

    objectName: "InstructionsBottomSheet"
    title: "Instructions"
    showHandle: true
    maxHeightFactor: 0.75
    acceptEnabled: false
    onCloseRequested: sheet.close()

    InstructionsSheetController {
        id: controller
        instructions: sheet.orderData.specialInstructions || ""
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.max(120, (controller.empty ? 0 : shown.implicitHeight) + 2 * Theme.spacingMedium)
        radius: Theme.radiusMedium
        color: Theme.colors.backgroundSoft
        border.width: 1
        border.color: Theme.colors.border

        AppText {
            id: shown
            objectName: "instructionsText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingMedium
            visible: !controller.empty
            style: Theme.text.bodyMedium
            text: controller.text
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "instructionsEmpty"
            anchors.centerIn: parent
            visible: controller.empty
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: controller.emptyText
        }
    }
}
