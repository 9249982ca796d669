import QtQuick
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// A sheet of the order page that is not drawn yet: its title and a close button.
//   order, orderData   the order (opaque) and, for display, as a map
//   payload            what the pressed tool carried (opaque), if anything
//   heading            the sheet's title
//   close()            emitted by the close button
Item {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload
    property string heading

    signal close()

    implicitWidth: 480
    implicitHeight: 200

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingMedium

        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleMedium
                text: sheet.heading
            }
            ToolIconButton {
                objectName: "sheetClose"
                glyph: IconHelper.getLucideIcon("x")
                label: "Close"
                onClicked: sheet.close()
            }
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: "Order #" + (sheet.orderData.id || "")
            wrapMode: Text.WordWrap
        }
        Item { Layout.fillHeight: true }
    }
}
