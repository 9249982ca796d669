import QtQuick
import Velto.Kit
import Velto.Finance

// The touched day's tooltip above its dot, kept inside the plot: the day, the revenue in
// bold in the line's colour, and the orders.
//   chart (SalesChartModel), plotWidth, tint; border.color
Rectangle {
    id: tip

    property SalesChartModel chart
    property real plotWidth
    property color tint
    readonly property var dot: tip.chart && tip.chart.touched >= 0 ? tip.chart.dots[tip.chart.touched] : null

    objectName: "chartTooltip"
    visible: tip.dot !== null
    width: lines.implicitWidth + 20
    height: lines.implicitHeight + 12
    x: tip.dot ? Math.max(0, Math.min(tip.plotWidth - tip.width, tip.dot.x - tip.width / 2)) : 0
    // Above the dot, or below it when the dot is too near the top.
    y: tip.dot ? (tip.dot.y - tip.height - 10 >= -8 ? tip.dot.y - tip.height - 10 : tip.dot.y + 12) : 0
    radius: 8
    color: Theme.colors.surface
    border.width: 1

    Column {
        id: lines
        anchors.centerIn: parent
        spacing: 1
        Text {
            objectName: "tooltipDate"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: tip.chart ? tip.chart.tooltipDate : ""
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textSecondary
        }
        Text {
            objectName: "tooltipAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: tip.chart ? tip.chart.tooltipAmount : ""
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: tip.tint
        }
        Text {
            objectName: "tooltipOrders"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: tip.chart ? tip.chart.tooltipOrders : ""
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textSecondary
        }
    }
}
