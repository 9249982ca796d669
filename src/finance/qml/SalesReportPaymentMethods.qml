pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// How the period was paid: per method its icon, transactions, amount and share, with a bar
// of its part of the total (a tap follows the method's link), and the total collected at
// the foot. Nothing without methods.
//   controller (LabSalesReportScreenController)
SettlementCard {
    id: card

    property LabSalesReportScreenController controller
    readonly property var rows: card.controller ? card.controller.payments : []

    objectName: "paymentMethods"
    visible: card.rows.length > 0
    icon: IconHelper.getLucideIcon("credit-card")
    tint: Theme.colors.warning
    title: "Payment Methods"
    subtitle: card.controller ? card.controller.paymentsSubtitle : ""

    Repeater {
        model: card.rows
        delegate: Item {
            id: row
            required property var modelData
            readonly property color tone: ColorHelper.parseColor(row.modelData.colorToken, Theme.data)
            readonly property bool linked: row.modelData.link.length > 0

            objectName: "paymentRow:" + row.modelData.method
            Layout.fillWidth: true
            implicitHeight: rowColumn.implicitHeight + 6
            activeFocusOnTab: row.linked
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.method
            Keys.onReturnPressed: card.controller.follow(row.modelData.link)
            Keys.onSpacePressed: card.controller.follow(row.modelData.link)

            MouseArea {
                anchors.fill: parent
                enabled: row.linked
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: card.controller.follow(row.modelData.link)
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: 8
                color: "transparent"
                border.width: row.activeFocus ? 2 : 0
                border.color: Theme.colors.borderFocus
            }

            ColumnLayout {
                id: rowColumn
                width: row.width
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    TintedIconDisc {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 10
                        tint: row.tone
                        tintOpacity: Theme.dark ? 0.15 : 0.1
                        glyph: IconHelper.getLucideIcon(row.modelData.iconName)
                        iconSize: 18
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.modelData.method
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.colors.textPrimary
                        }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.modelData.countText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Theme.colors.textSecondary
                        }
                    }
                    ColumnLayout {
                        spacing: 3
                        Text {
                            objectName: "paymentAmount"
                            Layout.alignment: Qt.AlignRight
                            textFormat: Text.PlainText
                            text: row.modelData.amountText
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: Theme.ink.accent
                        }
                        Rectangle {
                            Layout.alignment: Qt.AlignRight
                            implicitWidth: share.implicitWidth + 14
                            implicitHeight: 20
                            radius: 10
                            color: Theme.withOpacity(row.tone, Theme.dark ? 0.18 : 0.1)
                            Text {
                                id: share
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: row.modelData.percentText
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: row.tone
                            }
                        }
                    }
                }
                SalesReportBar {
                    Layout.fillWidth: true
                    progress: row.modelData.progress
                    tone: row.tone
                }
            }
        }
    }

    SalesReportMoreNote {
        objectName: "paymentsMore"
        note: card.controller ? card.controller.paymentsMore : ""
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: 1
        color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: "Total Collected"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.colors.textSecondary
        }
        Text {
            objectName: "paymentsTotal"
            textFormat: Text.PlainText
            text: card.controller ? card.controller.paymentsTotal : ""
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.ink.accent
        }
    }
}
