pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Finance

// The revenue pipeline: its total, one bar divided among the stages by their whole
// amounts, and a legend two stages a row with each stage's share and amount (a tap
// follows the stage's link). Stages take their status colour from the order UI
// configuration once it has loaded, their own colour before. "View All →" goes to the
// lab's orders. Nothing without stages.
//   controller (LabSalesReportScreenController)
SettlementCard {
    id: card

    property LabSalesReportScreenController controller
    readonly property var rows: card.controller ? card.controller.stages : []
    readonly property var resolver: LabOrderUIConfigNotifier.resolver

    function toneOf(stage: var): color {
        return card.resolver ? card.resolver.getStatusColor(stage.status, Theme.data)
                             : ColorHelper.parseColor(stage.colorToken, Theme.data)
    }

    objectName: "revenuePipeline"
    visible: card.rows.length > 0
    showHeader: false

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "Revenue Pipeline"
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "pipelineTotal"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.controller ? card.controller.pipelineSubtitle : ""
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.colors.textSecondary
            }
        }
        AppButton {
            objectName: "pipelineViewAll"
            kind: "text"
            text: "View All →"
            Accessible.name: "View all orders"
            onClicked: card.controller.openOrders()
        }
    }

    Item {
        objectName: "pipelineBar"
        Layout.fillWidth: true
        implicitHeight: 7
        Rectangle {
            anchors.fill: parent
            radius: 3.5
            color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
        }
        Row {
            id: segments
            anchors.fill: parent
            Repeater {
                model: card.rows
                delegate: Rectangle {
                    id: segment
                    required property var modelData
                    required property int index
                    objectName: "pipelineSegment"
                    width: segments.width * segment.modelData.weight
                    height: 7
                    // Round only the bar's two ends.
                    radius: segment.index === 0 || segment.index === card.rows.length - 1 ? 3.5 : 0
                    color: card.toneOf(segment.modelData)
                    Rectangle {
                        visible: card.rows.length > 1 && segment.radius > 0 && segment.width > 4
                        x: segment.index === 0 ? segment.width / 2 : 0
                        width: segment.width / 2
                        height: segment.height
                        color: segment.color
                    }
                }
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 16
        rowSpacing: 12
        Repeater {
            model: card.rows
            delegate: Item {
                id: entry
                required property var modelData
                readonly property color tone: card.toneOf(entry.modelData)
                readonly property bool linked: entry.modelData.link.length > 0

                objectName: "pipelineLegend:" + entry.modelData.label
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: legendRow.implicitHeight
                activeFocusOnTab: entry.linked
                Accessible.role: Accessible.Button
                Accessible.name: entry.modelData.label
                Keys.onReturnPressed: card.controller.follow(entry.modelData.link)
                Keys.onSpacePressed: card.controller.follow(entry.modelData.link)

                MouseArea {
                    anchors.fill: parent
                    enabled: entry.linked
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: card.controller.follow(entry.modelData.link)
                }
                RowLayout {
                    id: legendRow
                    width: entry.width
                    spacing: 8
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 4
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 2
                        color: entry.tone
                        border.width: entry.activeFocus ? 2 : 0
                        border.color: Theme.colors.borderFocus
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: entry.modelData.label
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Theme.colors.textSecondary
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: entry.modelData.shareText
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            color: Theme.colors.textMuted
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Text {
                            objectName: "stageAmount"
                            Layout.alignment: Qt.AlignRight
                            textFormat: Text.PlainText
                            text: entry.modelData.amountText
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: Theme.colors.textPrimary
                        }
                        Text {
                            Layout.alignment: Qt.AlignRight
                            textFormat: Text.PlainText
                            text: entry.modelData.roundShareText
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: entry.tone
                        }
                    }
                }
            }
        }
    }

    SalesReportMoreNote {
        objectName: "stagesMore"
        note: card.controller ? card.controller.stagesMore : ""
    }
}
