pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's tests card: one row per test with its price in whole rupees. The rows
// scroll with the page.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   isLight            lighter tints in the light theme
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool isLight: !Theme.dark

    objectName: "OrderTestsCard"

    OrderTestsCardController {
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
            icon: IconHelper.getLucideIcon("test-tubes")
            title: controller.title
            color: Theme.colors.accent
            isLight: card.isLight
        }
        Repeater {
            model: controller.rows
            delegate: ColumnLayout {
                id: line
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    visible: line.index > 0
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.colors.divider
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10
                    spacing: 12
                    Text {
                        objectName: "testName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: line.modelData.name
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.colors.textPrimary
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        implicitWidth: price.implicitWidth + 2 * 10
                        implicitHeight: price.implicitHeight + 2 * 4
                        radius: height / 2
                        color: Theme.withOpacity(Theme.colors.accent, card.isLight ? 0.1 : 0.2)
                        Text {
                            id: price
                            objectName: "testPrice"
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: line.modelData.price
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Theme.ink.accent
                        }
                    }
                }
            }
        }
    }
}
