pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The headline figures: four cells a row when wide, else two; each cell's width to
// height is 1.6 when wide, 1.5 when medium and 1.2 on a phone. Nothing without figures.
//   stats ([{colorToken, iconName, value, label, subLabel, hasTrend, trendUp, trendText}]),
//   wide, medium, contentWidth (the grid's width, given so the cells need not wait for it)
GridLayout {
    id: grid

    property var stats: []
    property bool wide: false
    property bool medium: false
    property real contentWidth: 0
    readonly property int cells: grid.wide ? 4 : 2
    readonly property real cellWidth: (grid.contentWidth - (grid.cells - 1) * 10) / grid.cells
    readonly property real ratio: grid.wide ? 1.6 : grid.medium ? 1.5 : 1.2

    objectName: "summaryGrid"
    visible: grid.stats.length > 0
    columns: grid.cells
    rowSpacing: 10
    columnSpacing: 10

    Repeater {
        model: grid.stats
        delegate: Rectangle {
            id: kpi
            required property var modelData
            readonly property color tint: ColorHelper.parseColor(kpi.modelData.colorToken, Theme.data)

            objectName: "kpiCard:" + kpi.modelData.label
            Layout.preferredWidth: grid.cellWidth
            Layout.preferredHeight: grid.cellWidth / grid.ratio
            radius: 14
            color: Theme.colors.surface
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

            RowLayout {
                x: 14
                y: 14
                width: kpi.width - 28
                TintedIconDisc {
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 10
                    tint: kpi.tint
                    tintOpacity: Theme.dark ? 0.15 : 0.1
                    glyph: IconHelper.getLucideIcon(kpi.modelData.iconName)
                    iconSize: 17
                }
                Item { Layout.fillWidth: true }
                // The trend badge: an arrow and the change, in green when up, red when down.
                Rectangle {
                    id: badge
                    objectName: "trendBadge"
                    visible: kpi.modelData.hasTrend
                    readonly property color tone: kpi.modelData.trendUp ? Theme.colors.success : Theme.colors.error
                    implicitWidth: badgeRow.implicitWidth + 12
                    implicitHeight: 22
                    radius: 11
                    color: Theme.withOpacity(tone, Theme.dark ? 0.18 : 0.1)
                    Row {
                        id: badgeRow
                        anchors.centerIn: parent
                        spacing: 2
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: IconHelper.getLucideIcon(kpi.modelData.trendUp ? "arrow-up" : "arrow-down")
                            size: 12
                            color: badge.tone
                        }
                        Text {
                            objectName: "trendText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: kpi.modelData.trendText
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: badge.tone
                        }
                    }
                }
            }

            ColumnLayout {
                x: 14
                width: kpi.width - 28
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                spacing: 1
                Text {
                    objectName: "kpiValue"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    textFormat: Text.PlainText
                    text: kpi.modelData.value
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    font.family: Theme.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: kpi.tint
                    verticalAlignment: Text.AlignBottom
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: kpi.modelData.label
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: kpi.modelData.subLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.colors.textMuted
                }
            }
        }
    }
}
