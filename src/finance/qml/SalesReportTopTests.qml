pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The best-selling tests: a rank badge (the first filled), the name underlined in the
// row's colour (a tap follows the test's link), the units and revenue, the share, and a
// bar of the row's part of all units. A tap elsewhere on the row follows its order link;
// "View All →" goes to the lab's tests. Nothing without tests.
//   controller (LabSalesReportScreenController)
SettlementCard {
    id: card

    property LabSalesReportScreenController controller
    readonly property var rows: card.controller ? card.controller.tests : []

    objectName: "topTests"
    visible: card.rows.length > 0
    icon: IconHelper.getLucideIcon("award")
    tint: Theme.colors.accent
    title: "Top Tests"
    subtitle: card.controller ? card.controller.testsSubtitle : ""
    trailing: [
        AppButton {
            objectName: "testsViewAll"
            kind: "text"
            text: "View All →"
            Accessible.name: "View all tests"
            onClicked: card.controller.openTests()
        }
    ]

    Repeater {
        model: card.rows
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            readonly property color tone: ColorHelper.parseColor(row.modelData.colorToken, Theme.data)
            readonly property bool first: row.index === 0

            objectName: "testRow:" + row.modelData.name
            Layout.fillWidth: true
            implicitHeight: rowColumn.implicitHeight + 6
            activeFocusOnTab: row.modelData.orderLink.length > 0
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.name
            Keys.onReturnPressed: card.controller.follow(row.modelData.orderLink)
            Keys.onSpacePressed: card.controller.follow(row.modelData.orderLink)

            MouseArea {
                anchors.fill: parent
                enabled: row.modelData.orderLink.length > 0
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: card.controller.follow(row.modelData.orderLink)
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
                    Rectangle {
                        objectName: "rankBadge"
                        implicitWidth: 30
                        implicitHeight: 30
                        radius: 8
                        color: Theme.colors.surface
                        border.width: row.first ? 0 : 1
                        border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
                        gradient: row.first ? rankGradient : null
                        Gradient {
                            id: rankGradient
                            GradientStop { position: 0; color: row.tone }
                            GradientStop { position: 1; color: Theme.withOpacity(row.tone, 0.7) }
                        }
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: String(row.modelData.rank)
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: row.first ? "white" : Theme.colors.textMuted
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3
                        Text {
                            id: name
                            objectName: "testName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.modelData.name
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.colors.textPrimary
                            // The underline in the row's colour, which the text's own cannot take.
                            Rectangle {
                                anchors.top: parent.baseline
                                anchors.topMargin: 2
                                width: Math.min(name.implicitWidth, name.width)
                                height: 1
                                color: row.tone
                            }
                            MouseArea {
                                objectName: "testNameLink"
                                width: Math.min(name.implicitWidth, name.width)
                                height: name.height
                                enabled: row.modelData.testLink.length > 0
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                activeFocusOnTab: enabled
                                Accessible.role: Accessible.Link
                                Accessible.name: row.modelData.name
                                onClicked: card.controller.follow(row.modelData.testLink)
                                Keys.onReturnPressed: card.controller.follow(row.modelData.testLink)
                                Keys.onSpacePressed: card.controller.follow(row.modelData.testLink)
                            }
                        }
                        Row {
                            spacing: 6
                            Text {
                                textFormat: Text.PlainText
                                text: row.modelData.unitsText
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                color: Theme.colors.textSecondary
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 3
                                height: 3
                                radius: 1.5
                                color: Theme.colors.textMuted
                            }
                            Text {
                                objectName: "testRevenue"
                                textFormat: Text.PlainText
                                text: row.modelData.revenueText
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: row.tone
                            }
                        }
                    }
                    Rectangle {
                        implicitWidth: share.implicitWidth + 16
                        implicitHeight: 22
                        radius: 11
                        color: Theme.withOpacity(row.tone, Theme.dark ? 0.18 : 0.1)
                        Text {
                            id: share
                            objectName: "testShare"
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
                SalesReportBar {
                    Layout.fillWidth: true
                    progress: row.modelData.progress
                    tone: row.tone
                }
            }
        }
    }

    SalesReportMoreNote {
        objectName: "testsMore"
        note: card.controller ? card.controller.testsMore : ""
    }
}
