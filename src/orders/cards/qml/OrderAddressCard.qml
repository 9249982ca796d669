import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's address card: the visit address and "Navigate" to it. Without an
// address on the order it is empty and takes no space.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   isLight            lighter tints in the light theme
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool isLight: !Theme.dark

    objectName: "OrderAddressCard"
    visible: controller.hasAddress
    implicitHeight: controller.hasAddress ? implicitContentHeight + topPadding + bottomPadding : 0

    OrderAddressCardController {
        id: controller
        order: card.order
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        SectionHeader {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("map-pin")
            title: "Address"
            color: Theme.colors.accent
            isLight: card.isLight
            trailing: [
                ActionChip {
                    objectName: "navigateChip"
                    glyph: IconHelper.getLucideIcon("navigation")
                    label: "Navigate"
                    color: Theme.colors.accent
                    busy: controller.navigating
                    isLight: card.isLight
                    onTapped: controller.navigate()
                }
            ]
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: address.implicitHeight + 2 * 12
            radius: Theme.radiusSmall
            color: Theme.withOpacity(Theme.colors.accent, 0.03)
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.accent, 0.1)
            Text {
                id: address
                objectName: "addressText"
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.margins: 12
                text: controller.addressText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                lineHeight: 1.5
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
            }
        }
    }
}
