pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Velto.Kit
import Velto.Finance

// The revenue trend: the period's total in the header, the daily revenue as a smoothed
// line over a tinted area with a dot per day and dashed grid lines, the values on the
// left and the days below, a tooltip for the day under the pointer (or the day the arrow
// keys marked once the plot has the focus), and the average,
// best day and orders under the chart. The model computes every position and text.
//   chart (SalesChartModel), totalText, wide (a taller chart)
SettlementCard {
    id: card

    property SalesChartModel chart
    property string totalText
    property bool wide: false

    readonly property color lineColor: Theme.colors.accent

    objectName: "revenueChart"
    visible: card.chart !== null && !card.chart.empty
    icon: IconHelper.getLucideIcon("trending-up")
    tint: card.lineColor
    title: "Revenue Trend"
    subtitle: "Daily revenue over time"
    trailing: [
        Rectangle {
            implicitWidth: totalLabel.implicitWidth + 20
            implicitHeight: 26
            radius: 13
            color: card.lineColor
            Text {
                id: totalLabel
                objectName: "revenueTotal"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: card.totalText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Bold
                color: "white"
            }
        }
    ]

    Item {
        id: area
        objectName: "chartArea"
        Layout.fillWidth: true
        implicitHeight: card.wide ? 220 : 190

        // The plot inside its label bands: 40 px of values on the left, 28 px of days
        // below, and room for the touched dot at the edges.
        Item {
            id: plot
            objectName: "chartPlot"
            x: 40 + 8
            y: 8
            width: area.width - x - 8
            height: area.height - 28 - y
            // The keyboard's way to the days: Tab reaches the plot, Left and Right mark a day
            // and show its tooltip as the pointer does.
            activeFocusOnTab: true
            Accessible.role: Accessible.Chart
            Accessible.name: card.title
            Accessible.description: card.chart && card.chart.touched >= 0
                                    ? card.chart.tooltipDate + " " + card.chart.tooltipAmount + " " + card.chart.tooltipOrders : ""
            Keys.onLeftPressed: card.chart.step(-1)
            Keys.onRightPressed: card.chart.step(1)
            onActiveFocusChanged: if (!plot.activeFocus && card.chart) card.chart.release()
            onWidthChanged: if (card.chart) card.chart.plotWidth = plot.width
            onHeightChanged: if (card.chart) card.chart.plotHeight = plot.height
            Component.onCompleted: {
                if (card.chart) {
                    card.chart.plotWidth = plot.width
                    card.chart.plotHeight = plot.height
                }
            }

            // The dashed grid: lines drawn once, longer than any plot and cut at its edge,
            // so a resize only moves them.
            Repeater {
                model: card.chart ? card.chart.leftPlaces : []
                delegate: Item {
                    required property var modelData
                    y: modelData.at * plot.height - 1
                    width: plot.width
                    height: 2
                    clip: true
                    Shape {
                        width: 8192
                        height: 2
                        ShapePath {
                            strokeColor: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
                            strokeWidth: 1
                            strokeStyle: ShapePath.DashLine
                            dashPattern: [4, 4]
                            fillColor: "transparent"
                            startX: 0
                            startY: 1
                            PathLine { x: 8192; y: 1 }
                        }
                    }
                }
            }
            // The area in a fixed 1000 x 500 box (its path drawn in a 1000 px square, halved)
            // scaled to the plot, and kept as a picture: a resize scales the picture in
            // place of filling the curve again (the software renderer fills paths anew each
            // frame); the faint fill does not show the scaling.
            Shape {
                width: 1000
                height: 500
                layer.enabled: true
                layer.smooth: true
                transform: Scale {
                    xScale: plot.width / 1000
                    yScale: plot.height / 500
                }
                ShapePath {
                    scale: Qt.size(1, 0.5)
                    strokeColor: "transparent"
                    fillColor: Theme.withOpacity(card.lineColor, 0.1)
                    PathSvg { path: card.chart ? card.chart.areaShape : "" }
                }
            }
            Shape {
                anchors.fill: parent
                // The line is triangulated off the frame, so a resize waits for no one.
                asynchronous: true
                ShapePath {
                    strokeColor: card.lineColor
                    strokeWidth: 2.5
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    fillColor: "transparent"
                    PathSvg { path: card.chart ? card.chart.linePath : "" }
                }
            }

            // One dot per day, made once per set of days: a resize only moves them.
            Repeater {
                model: card.chart ? card.chart.count : 0
                delegate: Rectangle {
                    id: dot
                    required property int index
                    readonly property point place: card.chart.dotPlaces[dot.index] ?? Qt.point(0, 0)
                    readonly property bool touched: card.chart.touched === dot.index
                    readonly property real ring: dot.touched ? 2 : 1
                    readonly property real size: 2 * ((dot.touched ? 5 : 3) + dot.ring)
                    x: dot.place.x * plot.width - dot.size / 2
                    y: dot.place.y * plot.height - dot.size / 2
                    width: dot.size
                    height: dot.size
                    radius: dot.size / 2
                    color: card.lineColor
                    border.width: dot.ring
                    border.color: Theme.colors.surface
                }
            }

            MouseArea {
                objectName: "chartTouch"
                anchors.fill: parent
                hoverEnabled: true
                onPositionChanged: mouse => card.chart.touchAt(mouse.x)
                onPressed: mouse => card.chart.touchAt(mouse.x)
                onReleased: card.chart.release()
                onExited: card.chart.release()
            }

            SalesReportChartTooltip {
                chart: card.chart
                plotWidth: plot.width
                border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
                tint: card.lineColor
            }
        }

        Repeater {
            model: card.chart ? card.chart.leftPlaces : []
            delegate: Text {
                required property var modelData
                x: 0
                y: plot.y + modelData.at * plot.height - height / 2
                width: 40
                textFormat: Text.PlainText
                text: modelData.text
                horizontalAlignment: Text.AlignRight
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: Theme.colors.textMuted
            }
        }
        Repeater {
            model: card.chart ? card.chart.bottomPlaces : []
            delegate: Text {
                required property var modelData
                objectName: "dayLabel"
                x: plot.x + modelData.at * plot.width - width / 2
                y: plot.y + plot.height + 8
                textFormat: Text.PlainText
                text: modelData.text
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: Theme.colors.textMuted
            }
        }
    }

    // The three figures, each on a tint of its colour.
    component Figure: Rectangle {
        id: figure
        property string label
        property string value
        property color tone
        objectName: "chartFigure:" + figure.label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: figureText.implicitHeight + 16
        radius: 10
        color: Theme.withOpacity(figure.tone, 0.1)
        border.width: 1
        border.color: Theme.withOpacity(figure.tone, 0.2)
        Column {
            id: figureText
            anchors.centerIn: parent
            spacing: 2
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: figure.label
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "figureValue"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: figure.value
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: figure.tone
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Figure {
            label: "Avg Daily"
            value: card.chart ? "₹" + card.chart.averageText : ""
            tone: card.lineColor
        }
        Figure {
            label: "Peak Day"
            value: card.chart ? "₹" + card.chart.peakText : ""
            tone: Theme.colors.success
        }
        Figure {
            label: "Total Orders"
            value: card.chart ? card.chart.ordersText : ""
            tone: Theme.colors.warning
        }
    }
}
