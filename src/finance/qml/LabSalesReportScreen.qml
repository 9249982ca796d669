pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// A lab's sales for a preset period: the header with the lab and the period, the period
// card with the download, the headline figures, the revenue trend, the top tests beside
// the payment methods (stacked at 600 px or less) and the revenue pipeline. A first load
// shows a spinner, a failed one the error view with "Retry"; a reload dims what is shown.
// Pull down past the top to load again.
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property bool wide: page.windowWidth > 900
    readonly property bool medium: page.windowWidth > 600 && !page.wide
    readonly property bool compact: page.windowWidth <= 600
    readonly property real inset: page.compact ? 16 : page.wide ? 24 : 20

    objectName: "salesReport"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    LabSalesReportScreenController {
        id: sales
        labId: page.labId
    }

    ColumnLayout {
        objectName: "reportLoading"
        anchors.centerIn: parent
        visible: sales.loading
        spacing: 12
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
            Material.accent: Theme.colors.accent
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: "Loading report…"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.colors.textSecondary
        }
    }

    ColumnLayout {
        objectName: "reportError"
        anchors.centerIn: parent
        visible: !sales.loading && !sales.hasReport
        spacing: 14
        TintedIconDisc {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            tint: Theme.colors.error
            tintOpacity: Theme.dark ? 0.18 : 0.1
            glyph: IconHelper.getLucideIcon("alert-circle")
            iconSize: 30
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: "Failed to load report"
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        FilledButton {
            objectName: "reportRetry"
            Layout.alignment: Qt.AlignHCenter
            fill: Theme.colors.accent
            glyph: IconHelper.getLucideIcon("refresh-cw")
            text: "Retry"
            onClicked: sales.refresh()
        }
    }

    Item {
        objectName: "reportContent"
        anchors.fill: parent
        visible: !sales.loading && sales.hasReport

        // The lab and the period over the brand gradient, collapsing into the bar.
        CollapsingHeader {
            id: header
            objectName: "reportCollapsingHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            controller: sales
            flickable: scroll
            expandedHeight: page.wide ? 180 : 160
            turnsOnRefresh: true
            startColor: Theme.colors.primary
            middleColor: Qt.tint(Theme.colors.primary, Theme.withOpacity(Theme.colors.secondary, 0.5))
            endColor: Theme.colors.secondary

            SalesReportHeader {
                anchors.fill: parent
                wide: page.wide
                compact: page.compact
                title: sales.title
                periodText: sales.periodText
            }
        }

        RefreshOverlay {
            anchors.fill: parent
            anchors.topMargin: header.collapsedHeight
            isRefreshing: sales.refreshing

            Flickable {
                id: scroll
                objectName: "reportScroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.implicitHeight + 32
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                onDragEnded: if (scroll.verticalOvershoot < -80) sales.refresh()
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: column
                    width: scroll.width
                    spacing: 16

                    // Room for the header's area, which shrinks as this scrolls under the bar.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: header.spacerHeight
                    }

                    SalesReportPeriodCard {
                        Layout.fillWidth: true
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        controller: sales
                        compact: page.compact
                    }

                    SalesReportSummaryGrid {
                        Layout.fillWidth: true
                        contentWidth: column.width - 2 * page.inset
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        stats: sales.stats
                        wide: page.wide
                        medium: page.medium
                    }

                    SalesReportMoreNote {
                        objectName: "statsMore"
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        note: sales.statsMore
                    }

                    SalesReportRevenueChart {
                        Layout.fillWidth: true
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        chart: sales.chart
                        totalText: sales.totalRevenueText
                        wide: page.wide
                    }

                    // Side by side above 600 px: three fifths and two fifths, tops aligned.
                    GridLayout {
                        id: breakdown
                        // From the column's width: the cards' widths must not wait for the grid's own.
                        readonly property real contentWidth: column.width - 2 * page.inset - breakdown.columnSpacing
                        objectName: "reportBreakdown"
                        Layout.fillWidth: true
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        columns: page.compact ? 1 : 2
                        columnSpacing: 16
                        rowSpacing: 16
                        visible: sales.tests.length > 0 || sales.payments.length > 0

                        SalesReportTopTests {
                            Layout.fillWidth: true
                            Layout.preferredWidth: page.compact ? -1 : breakdown.contentWidth * 3 / 5
                            Layout.alignment: Qt.AlignTop
                            controller: sales
                        }
                        SalesReportPaymentMethods {
                            Layout.fillWidth: true
                            Layout.preferredWidth: page.compact ? -1 : breakdown.contentWidth * 2 / 5
                            Layout.alignment: Qt.AlignTop
                            controller: sales
                        }
                    }

                    SalesReportPipeline {
                        Layout.fillWidth: true
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        controller: sales
                    }
                }
            }
        }
    }
}
