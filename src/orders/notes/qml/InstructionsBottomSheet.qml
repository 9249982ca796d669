import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// The order's special instructions, read only.
//   order, orderData   the order (opaque) and, for display, as a map
//   close()            the close button
Item {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload

    signal close()

    objectName: "InstructionsBottomSheet"
    implicitWidth: 520
    implicitHeight: Math.min(480, (Window.height > 0 ? Window.height : 640) * 0.75)

    InstructionsSheetController {
        id: controller
        instructions: sheet.orderData.specialInstructions || ""
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingMedium

        SheetTitleBar {
            Layout.fillWidth: true
            title: "Instructions"
            onClose: sheet.close()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radiusMedium
            color: Theme.colors.backgroundSoft
            border.width: 1
            border.color: Theme.colors.border

            ScrollView {
                anchors.fill: parent
                anchors.margins: Theme.spacingMedium
                visible: !controller.empty
                AppText {
                    objectName: "instructionsText"
                    width: parent ? parent.width : 0
                    style: Theme.text.bodyMedium
                    text: controller.text
                    wrapMode: Text.WordWrap
                }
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
}
