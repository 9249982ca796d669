pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The service-level status of one order, fetched once when the sheet opens.
//   order, orderData   the order (opaque) and, for display, as a map (its id is used)
//   close()            emitted by the close button
Rectangle {
    id: sheet

    property var order
    property var orderData: ({})

    signal close()

    objectName: "slaStatusSheet"
    implicitWidth: 560
    implicitHeight: 600
    color: Theme.colors.scaffoldBackground
    radius: 24

    SlaStatusController {
        id: controller
        orderId: sheet.orderData.id || ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingMedium
            spacing: 12
            TintedIconDisc {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                tint: Theme.colors.success
                tintOpacity: 0.12
                glyph: IconHelper.getLucideIcon("timer")
                iconSize: 20
            }
            ColumnLayout {
                spacing: 2
                Text {
                    text: "SLA Status"
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "slaOrderId"
                    textFormat: Text.PlainText
                    text: sheet.orderData.id || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.colors.textSecondary
                }
            }
            Item { Layout.fillWidth: true }
            ToolIconButton {
                objectName: "slaClose"
                glyph: IconHelper.getLucideIcon("x")
                label: "Close"
                onClicked: sheet.close()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.divider
        }

        // Waiting.
        ColumnLayout {
            objectName: "slaLoading"
            visible: controller.state === SlaStatusController.Loading
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingSmall
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                Material.accent: Theme.colors.success
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: "Fetching SLA data…"
                color: Theme.colors.textSecondary
            }
            Item { Layout.fillHeight: true }
        }
        // Failed.
        ColumnLayout {
            objectName: "slaFailed"
            visible: controller.state === SlaStatusController.Failed
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingSmall
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                glyph: IconHelper.getLucideIcon("alert-circle")
                size: 44
                color: Theme.ink.error
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                style: Theme.text.titleSmall
                text: "Unable to load SLA status"
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: "Please try again later"
                color: Theme.colors.textSecondary
            }
            Item { Layout.fillHeight: true }
        }
        // The data.
        ScrollView {
            id: scroll
            visible: controller.state === SlaStatusController.Loaded
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            SlaStatusBody {
                width: scroll.availableWidth
                controller: controller
            }
        }
        Item { implicitHeight: 8 }
    }
}
