pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's patient card: name, phone, e-mail and details, with "Call" and
// "Message" when the order offers them.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   compact            the smaller values of phone widths
//   isLight            lighter tints and row rules in the light theme
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool compact
    property bool isLight: !Theme.dark

    objectName: "OrderPatientCard"

    OrderPatientCardController {
        id: controller
        order: card.order
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        SectionHeader {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            icon: IconHelper.getLucideIcon("user")
            title: "Patient Information"
            color: Theme.colors.accent
            isLight: card.isLight
            trailing: [
                ActionChip {
                    objectName: "callChip"
                    visible: controller.canCall
                    glyph: IconHelper.getLucideIcon("phone-call")
                    label: "Call"
                    color: Theme.colors.accent
                    busy: controller.calling
                    isLight: card.isLight
                    onTapped: controller.call()
                },
                ActionChip {
                    objectName: "messageChip"
                    visible: controller.canMessage
                    glyph: IconHelper.getLucideIcon("message-circle")
                    label: "Message"
                    color: Theme.colors.accent
                    busy: controller.messaging
                    isLight: card.isLight
                    onTapped: controller.message()
                }
            ]
        }
        Repeater {
            model: controller.rows
            delegate: InfoRow {
                required property var modelData
                objectName: "patientRow:" + modelData.key
                Layout.fillWidth: true
                icon: modelData.icon
                label: modelData.label
                value: modelData.value
                color: Theme.colors.accent
                compact: card.compact
                isLight: card.isLight
            }
        }
    }
}
