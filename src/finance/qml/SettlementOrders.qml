pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The orders of a settlement in a 280 px scroll area whose scroll bar always shows: the
// order id with who collected it, and its amount, commission and net impact.
//   view   the settlement's texts
SettlementCard {
    id: card

    property var view: ({})
    readonly property var orders: card.view.orders ?? []

    objectName: "ordersSection"
    icon: IconHelper.getLucideIcon("receipt")
    title: card.view.ordersTitle ?? "Orders"
    subtitle: card.view.ordersSubtitle ?? ""
    tint: Theme.colors.info

    function tone(role: string): color { return Theme.colors[role] ?? Theme.colors.textMuted }

    component Figure: ColumnLayout {
        id: figure
        required property string label
        required property string value
        property color valueColor: Theme.colors.textPrimary
        property bool alignRight: false
        spacing: 2
        Text {
            Layout.alignment: figure.alignRight ? Qt.AlignRight : Qt.AlignLeft
            textFormat: Text.PlainText
            text: figure.label
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textMuted
        }
        Text {
            objectName: "figure:" + figure.label
            Layout.alignment: figure.alignRight ? Qt.AlignRight : Qt.AlignLeft
            textFormat: Text.PlainText
            text: figure.value
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: figure.valueColor
        }
    }

    Text {
        objectName: "noOrders"
        visible: card.orders.length === 0
        textFormat: Text.PlainText
        text: "No orders included in this settlement."
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textSecondary
    }

    ListView {
        id: list
        objectName: "ordersList"
        visible: card.orders.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 280
        clip: true
        spacing: 10
        model: card.orders
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        delegate: Rectangle {
            id: orderRow
            required property var modelData
            objectName: "orderRow:" + orderRow.modelData.orderId
            width: list.width - 14
            implicitHeight: orderColumn.implicitHeight + 24
            radius: 10
            color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.12 : 0.06)
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

            ColumnLayout {
                id: orderColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 12
                spacing: 10
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: orderRow.modelData.orderId
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: Theme.colors.textPrimary
                    }
                    StatusPill {
                        objectName: "collectedBy"
                        text: orderRow.modelData.collectedBy
                        tint: card.tone(orderRow.modelData.collectedColor)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    Figure { label: "Amount"; value: orderRow.modelData.amount }
                    Figure { label: "Commission"; value: orderRow.modelData.commission }
                    Item { Layout.fillWidth: true }
                    Figure {
                        label: "Net impact"
                        value: orderRow.modelData.netImpact
                        alignRight: true
                        valueColor: orderRow.modelData.netNegative ? Theme.colors.error : Theme.colors.success
                    }
                }
            }
        }
    }
}
