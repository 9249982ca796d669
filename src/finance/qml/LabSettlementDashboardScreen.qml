pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The settlement overview of a lab: the header with "View all" (and the configuration
// when the lab has one), the five counters and the five most recent settlements. A first
// load shows a spinner, a failed one the error view with "Retry"; a reload dims what is
// shown. Pull down past the top to load again.
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property bool wide: page.windowWidth > 900
    readonly property bool compact: page.windowWidth <= 600
    readonly property real inset: page.compact ? 16 : page.wide ? 24 : 20

    objectName: "settlementOverview"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    LabSettlementDashboardScreenController {
        id: overview
        labId: page.labId
    }

    BusyIndicator {
        objectName: "overviewLoading"
        anchors.centerIn: parent
        visible: overview.loading
        running: visible
    }

    ColumnLayout {
        objectName: "overviewError"
        anchors.centerIn: parent
        visible: !overview.loading && overview.errorText.length > 0
        spacing: 12
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: IconHelper.getLucideIcon("alert-triangle")
            size: 48
            color: Theme.ink.error
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: overview.errorText
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: Theme.colors.textPrimary
        }
        AppButton {
            objectName: "overviewRetry"
            Layout.alignment: Qt.AlignHCenter
            text: "Retry"
            Accessible.name: text
            onClicked: overview.refresh()
        }
    }

    Item {
        objectName: "overviewContent"
        anchors.fill: parent
        visible: !overview.loading && overview.errorText.length === 0

        // The header with "View all" (and the configuration), collapsing into the bar.
        CollapsingHeader {
            id: header
            objectName: "overviewHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            controller: overview
            flickable: scroll
            expandedHeight: page.wide ? 180 : 160

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: page.wide ? 28 : 20
                anchors.rightMargin: page.wide ? 28 : 20
                spacing: 14
                TintedIconDisc {
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 14
                    tint: "white"
                    tintOpacity: 0.18
                    glyph: IconHelper.getLucideIcon("wallet")
                    iconSize: 24
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: "Settlements"
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: page.compact ? 20 : 24
                        font.weight: Font.Bold
                        color: "white"
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: "Track payouts, commission and invoices"
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.withOpacity("white", 0.85)
                    }
                }
                ToolIconButton {
                    objectName: "configButton"
                    visible: overview.hasConfig
                    glyph: IconHelper.getLucideIcon("settings")
                    size: 20
                    label: "Settlement configuration"
                    color: "white"
                    onClicked: configDialog.open()
                }
                Button {
                    id: viewAll
                    objectName: "viewAll"
                    text: "View all"
                    Accessible.name: text
                    focusPolicy: Qt.StrongFocus
                    leftPadding: 14
                    rightPadding: 14
                    onClicked: overview.openList()
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: viewAll.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.ink.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 10
                        color: "white"
                        border.width: viewAll.visualFocus ? 2 : 0
                        border.color: Theme.colors.borderFocus
                    }
                }
            }
        }

        RefreshOverlay {
            anchors.fill: parent
            anchors.topMargin: header.collapsedHeight
            isRefreshing: overview.refreshing

            Flickable {
                id: scroll
                objectName: "overviewScroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.implicitHeight + 16 + 32
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                onDragEnded: if (scroll.verticalOvershoot < -80) overview.refresh()
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: column
                    x: 0
                    y: 0
                    width: scroll.width
                    spacing: 20

                    // Room for the header's area, which shrinks as this scrolls under the bar.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: header.spacerHeight
                    }

                    // The counters.
                    GridLayout {
                        id: grid
                        objectName: "statsGrid"
                        readonly property int cells: page.wide ? 5 : page.compact ? 2 : 3
                        // From the column's width: the cells' sizes must not wait for the grid's own.
                        readonly property real cellWidth: (column.width - 2 * page.inset - (cells - 1) * 12) / cells
                        Layout.fillWidth: true
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        columns: grid.cells
                        rowSpacing: 12
                        columnSpacing: 12
                        Repeater {
                            model: overview.stats
                            delegate: SettlementStatCard {
                                required property var modelData
                                stat: modelData
                                compact: page.compact
                                Layout.preferredWidth: grid.cellWidth
                                Layout.preferredHeight: grid.cellWidth / (page.compact ? 1.4 : 1.5)
                            }
                        }
                    }

                    // The most recent settlements.
                    SettlementCard {
                        objectName: "recentSection"
                        Layout.fillWidth: true
                        Layout.leftMargin: page.inset
                        Layout.rightMargin: page.inset
                        icon: IconHelper.getLucideIcon("receipt")
                        title: "Recent settlements"
                        subtitle: "Latest 5 settlements for this lab"
                        trailing: [
                            AppButton {
                                objectName: "seeAll"
                                kind: "text"
                                text: "See all"
                                Accessible.name: text
                                onClicked: overview.openList()
                            }
                        ]

                        Repeater {
                            model: overview.recent
                            delegate: SettlementRow {
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                row: modelData
                                compact: true
                                onOpened: overview.openRow(index)
                            }
                        }
                        ColumnLayout {
                            objectName: "recentEmpty"
                            visible: overview.recent.length === 0
                            Layout.fillWidth: true
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                            spacing: 8
                            AppIcon {
                                Layout.alignment: Qt.AlignHCenter
                                glyph: IconHelper.getLucideIcon("receipt")
                                size: 36
                                color: Theme.colors.textMuted
                            }
                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                textFormat: Text.PlainText
                                text: "No settlements yet"
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: Theme.colors.textPrimary
                            }
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: "Settlements are generated automatically based on completed orders"
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                color: Theme.colors.textSecondary
                            }
                        }
                    }

                    Item { implicitHeight: 12 }
                }
            }
        }
    }

    SettlementConfigDialog {
        id: configDialog
        rows: overview.configRows
    }
}
