pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The lab's latest orders: one row each (initial, patient, amount, number and date, the
// urgent badge and the status pill); a row opens its order.
//   recent: the view's "recent" block
CardFrame {
    id: card

    property var recent: ({})
    readonly property var rows: card.recent.rows || []

    objectName: "recentOrdersList"

    ColumnLayout {
        width: parent.width
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Column {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: "Recent Orders"; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                Text { textFormat: Text.PlainText; text: card.recent.subtitle || ""; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
            }
            LinkText {
                objectName: "recentViewAll"
                text: "View All →"
                onActivated: Router.push(card.recent.link)
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18) }
        Repeater {
            model: card.rows
            Item {
                id: orderRow
                required property var modelData
                required property int index
                readonly property color statusColor: DashboardRules.roleColor(modelData.statusRole, Theme.colors, Theme.dark)
                objectName: "recentOrder_" + index
                Layout.fillWidth: true
                implicitHeight: rowLayout.implicitHeight + 12 + (divider.visible ? 1 : 0)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.patientName
                Keys.onReturnPressed: Router.push(orderRow.modelData.location)
                Keys.onSpacePressed: Router.push(orderRow.modelData.location)
                RowLayout {
                    id: rowLayout
                    y: 6
                    width: parent.width
                    spacing: 10
                    Rectangle {
                        implicitWidth: 38
                        implicitHeight: 38
                        radius: 19
                        color: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.2 : 0.1)
                        Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: orderRow.modelData.initial; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.Bold; color: Theme.ink.primary }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3
                        RowLayout {
                            Layout.fillWidth: true
                            Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: orderRow.modelData.patientName; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                            Text { objectName: "recentOrderAmount"; textFormat: Text.PlainText; text: orderRow.modelData.amount; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.Bold; color: Theme.colors.textPrimary }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            // The badges follow the number and date; the text gives way first.
                            Text { objectName: "recentOrderMeta"; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth; textFormat: Text.PlainText; text: orderRow.modelData.meta; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
                            StatusPill { compact: true; objectName: "recentOrderUrgent"; visible: orderRow.modelData.urgent; text: "Urgent"; tint: Theme.colors.error }
                            StatusPill { compact: true; objectName: "recentOrderStatus"; text: orderRow.modelData.statusLabel; tint: orderRow.statusColor }
                            Item { Layout.fillWidth: true }
                        }
                    }
                }
                Rectangle {
                    id: divider
                    visible: orderRow.index < card.rows.length - 1
                    anchors.bottom: parent.bottom
                    x: 48
                    width: parent.width - 48
                    height: 1
                    color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.35 : 0.12)
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Router.push(orderRow.modelData.location)
                }
            }
        }
        ShowMore {
            Layout.alignment: Qt.AlignHCenter
            count: card.recent.more || 0
            link: card.recent.link || ""
        }
    }
}
