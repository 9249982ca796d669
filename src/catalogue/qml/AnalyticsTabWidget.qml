pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The Analytics tab: the key metrics, the orders by outcome and the performance figures.
//   analytics   SingleTestScreenController.analytics (empty: none)
//   isLoading   the analytics are being fetched
//   isDesktop   wider than 900 px (4 metric columns and 2 performance columns, else 2 and 1)
//   isTablet    given by the page; not used here
Item {
    id: tab

    property var analytics: ({})
    property bool isLoading: false
    property bool isDesktop: false
    property bool isTablet: false
    readonly property bool hasAnalytics: (tab.analytics.keyMetrics ?? []).length > 0
    readonly property int inset: tab.isDesktop ? 24 : 16

    implicitHeight: !tab.isLoading && tab.hasAnalytics ? column.implicitHeight + 2 * tab.inset : 240

    BusyIndicator {
        objectName: "analyticsLoading"
        anchors.centerIn: parent
        visible: tab.isLoading
        running: tab.isLoading
    }
    Text {
        objectName: "noAnalytics"
        anchors.centerIn: parent
        visible: !tab.isLoading && !tab.hasAnalytics
        textFormat: Text.PlainText
        text: "No analytics data available"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textSecondary
    }

    Column {
        id: column
        objectName: "analyticsContent"
        visible: !tab.isLoading && tab.hasAnalytics
        x: tab.inset
        y: tab.inset
        width: tab.width - 2 * tab.inset
        spacing: 16

        // Key metrics: a heading and the metric cards.
        Rectangle {
            width: column.width
            implicitHeight: metrics.implicitHeight + 32
            radius: Theme.radiusLarge
            color: Theme.colors.card
            border.width: 1
            border.color: Theme.colors.border
            Column {
                id: metrics
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 14
                Text {
                    textFormat: Text.PlainText
                    text: "Key Metrics"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Grid {
                    id: metricGrid
                    readonly property int count: tab.isDesktop ? 4 : 2
                    readonly property real cellWidth: (width - (count - 1) * 12) / count
                    width: metrics.width
                    columns: metricGrid.count
                    spacing: 12
                    Repeater {
                        model: tab.analytics.keyMetrics ?? []
                        delegate: Rectangle {
                            id: metric
                            required property var modelData
                            objectName: "keyMetric:" + metric.modelData.label
                            width: metricGrid.cellWidth
                            // One and a half times as wide as high, within reason.
                            height: Math.min(metricGrid.cellWidth / 1.5, 130)
                            radius: Theme.radiusMedium
                            color: Theme.withOpacity(metric.modelData.color, Theme.dark ? 0.16 : 0.08)
                            border.width: 1
                            border.color: Theme.withOpacity(metric.modelData.color, 0.2)
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 16
                                spacing: 6
                                AppIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    glyph: metric.modelData.glyph
                                    size: 22
                                    color: metric.modelData.color
                                }
                                Text {
                                    objectName: "metricValue"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: metric.modelData.value
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 20
                                    font.bold: true
                                    color: metric.modelData.color
                                }
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: metric.modelData.label
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                    color: metric.modelData.color
                                }
                            }
                        }
                    }
                }
            }
        }

        SectionCard {
            objectName: "orderStatus"
            width: column.width
            title: "Order Status"
            icon: IconHelper.getLucideIcon("package")
            color: tab.analytics.statusColor ?? Theme.colors.primary
            RowLayout {
                width: parent.width
                spacing: 12
                Repeater {
                    model: tab.analytics.orderStatus ?? []
                    delegate: Rectangle {
                        id: status
                        required property var modelData
                        objectName: "orderStatus:" + status.modelData.label
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: statusColumn.implicitHeight + 24
                        radius: Theme.radiusMedium
                        color: Theme.withOpacity(status.modelData.color, Theme.dark ? 0.16 : 0.08)
                        Column {
                            id: statusColumn
                            anchors.centerIn: parent
                            spacing: 4
                            Text {
                                objectName: "statusCount"
                                anchors.horizontalCenter: parent.horizontalCenter
                                textFormat: Text.PlainText
                                text: status.modelData.count
                                font.family: Theme.fontFamily
                                font.pixelSize: 22
                                font.bold: true
                                color: status.modelData.color
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                textFormat: Text.PlainText
                                text: status.modelData.label
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                color: Theme.colors.textSecondary
                            }
                        }
                    }
                }
            }
        }

        SectionCard {
            objectName: "performance"
            width: column.width
            title: "Performance"
            icon: IconHelper.getLucideIcon("activity")
            color: tab.analytics.performanceColor ?? Theme.colors.primary
            Grid {
                id: performanceGrid
                readonly property int count: tab.isDesktop ? 2 : 1
                readonly property real cellWidth: (width - (count - 1) * 12) / count
                width: parent.width
                columns: performanceGrid.count
                spacing: 12
                Repeater {
                    model: tab.analytics.performance ?? []
                    delegate: Rectangle {
                        id: figure
                        required property var modelData
                        objectName: "performance:" + figure.modelData.name
                        width: performanceGrid.cellWidth
                        // Three times as wide as high, within reason.
                        height: Math.max(64, Math.min(performanceGrid.cellWidth / 3, 96))
                        radius: Theme.radiusMedium
                        color: Theme.colors.backgroundSoft
                        border.width: 1
                        border.color: Theme.colors.border
                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 8
                            Column {
                                Layout.fillWidth: true
                                spacing: 4
                                Text {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: figure.modelData.name
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                    color: Theme.colors.textSecondary
                                }
                                Text {
                                    objectName: "performanceValue"
                                    textFormat: Text.PlainText
                                    text: figure.modelData.value
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 18
                                    font.weight: Font.DemiBold
                                    color: Theme.colors.textPrimary
                                }
                            }
                            Rectangle {
                                objectName: "changeBadge"
                                implicitWidth: changeRow.implicitWidth + 12
                                implicitHeight: changeRow.implicitHeight + 6
                                radius: 10
                                color: Theme.withOpacity(figure.modelData.color, 0.14)
                                Row {
                                    id: changeRow
                                    anchors.centerIn: parent
                                    spacing: 2
                                    AppIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        glyph: IconHelper.getLucideIcon(figure.modelData.up ? "arrow-up" : "arrow-down")
                                        size: 12
                                        color: figure.modelData.color
                                    }
                                    Text {
                                        objectName: "changeText"
                                        textFormat: Text.PlainText
                                        text: figure.modelData.change
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                        color: figure.modelData.color
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
