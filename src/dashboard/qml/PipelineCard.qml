pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The order pipeline across the provider's labs: the active order count, a bar with one
// segment per stage (its share by count, at least 1), and the legend in two columns. A
// legend item with a route goes there, replacing the location.
CardFrame {
    id: card

    property var stages: []
    // Stages of the answer that the card leaves out.
    property int more: 0
    property string activeText
    readonly property real total: {
        let sum = 0
        for (const s of card.stages)
            sum += s.weight
        return sum
    }

    objectName: "pipelineCard"

    ColumnLayout {
        width: parent.width
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Column {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: "Order Pipeline"; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                Text { objectName: "pipelineActive"; width: parent.width; textFormat: Text.PlainText; text: card.activeText; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
            }
            // The design gives this button no destination; it stays enabled and does nothing.
            LinkText { objectName: "pipelineViewAll"; text: "View All →" }
        }
        Item {
            objectName: "pipelineBar"
            Layout.fillWidth: true
            implicitHeight: 7
            clip: true
            Rectangle { anchors.fill: parent; radius: 3.5; color: "transparent"; clip: true }
            Row {
                anchors.fill: parent
                Repeater {
                    model: card.stages
                    Rectangle {
                        required property var modelData
                        objectName: "pipelineSegment"
                        width: card.total > 0 ? parent.width * modelData.weight / card.total : 0
                        height: 7
                        color: ColorHelper.parseColor(modelData.colorToken, Theme.data)
                    }
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 14
            rowSpacing: 9
            Repeater {
                model: card.stages
                Item {
                    id: legend
                    required property var modelData
                    required property int index
                    objectName: "pipelineLegend_" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: legendRow.implicitHeight
                    activeFocusOnTab: modelData.route.length > 0
                    Keys.onReturnPressed: if (legend.modelData.route.length > 0) Router.go(legend.modelData.route)
                    Keys.onSpacePressed: if (legend.modelData.route.length > 0) Router.go(legend.modelData.route)
                    RowLayout {
                        id: legendRow
                        width: parent.width
                        spacing: 6
                        Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 2; color: ColorHelper.parseColor(legend.modelData.colorToken, Theme.data) }
                        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: legend.modelData.label; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
                        Text { textFormat: Text.PlainText; text: String(legend.modelData.count); font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: Font.Bold; color: Theme.colors.textPrimary }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: legend.modelData.route.length > 0
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: Router.go(legend.modelData.route)
                    }
                }
            }
        }
        ShowMore {
            Layout.alignment: Qt.AlignHCenter
            count: card.more
        }
    }
}
