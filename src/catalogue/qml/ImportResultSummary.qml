pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The outcome of the last accepted validation or import: the badge, the counts, the
// success rate, then one card per sheet in the server's order.
//   result   BulkMappingScreenController.result
Rectangle {
    id: summary

    property var result: ({})
    readonly property color tint: summary.result.hasErrors ? Theme.colors.error : Theme.colors.success

    // A count over its label, in a colour.
    component StatChip: Rectangle {
        id: stat
        required property string label
        required property string value
        required property color tone
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: statColumn.implicitHeight + 16
        radius: Theme.radiusSmall
        color: Theme.withOpacity(stat.tone, Theme.dark ? 0.16 : 0.08)
        Column {
            id: statColumn
            anchors.centerIn: parent
            spacing: 2
            Text {
                objectName: "stat:" + stat.label
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: stat.value
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: stat.tone
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: stat.label
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.colors.textSecondary
            }
        }
    }

    objectName: "resultSummary"
    implicitHeight: column.implicitHeight + 32
    radius: Theme.radiusMedium
    color: Theme.withOpacity(summary.tint, Theme.dark ? 0.1 : 0.05)
    border.width: 1
    border.color: Theme.withOpacity(summary.tint, 0.4)

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: summary.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppIcon {
                glyph: IconHelper.getLucideIcon(summary.result.hasErrors ? "alert-circle" : "check-circle")
                size: 20
                color: summary.tint
            }
            Text {
                objectName: "summaryTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: summary.result.title ?? ""
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "summaryBadge"
                leftPadding: 8
                rightPadding: 8
                topPadding: 3
                bottomPadding: 3
                textFormat: Text.PlainText
                text: summary.result.badge ?? ""
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: "white"
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    radius: 10
                    color: summary.tint
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            StatChip { label: "Total"; value: summary.result.total ?? ""; tone: Theme.colors.textPrimary }
            StatChip { label: "Success"; value: summary.result.success ?? ""; tone: Theme.colors.success }
            StatChip {
                label: summary.result.thirdLabel ?? ""
                value: summary.result.third ?? ""
                tone: summary.result.validation ? Theme.colors.error : Theme.colors.warning
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "Success Rate"
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "summaryRate"
                textFormat: Text.PlainText
                text: summary.result.rateText ?? ""
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: summary.tint
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 8
            radius: 4
            color: Theme.colors.divider
            Rectangle {
                width: parent.width * Math.min(1, summary.result.rate ?? 0)
                height: parent.height
                radius: 4
                color: summary.tint
            }
        }

        Text {
            visible: (summary.result.sheets ?? []).length > 0
            Layout.topMargin: 4
            textFormat: Text.PlainText
            text: "Sheet Details"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        Repeater {
            model: summary.result.sheets ?? []
            delegate: SheetResultCard {
                required property var modelData
                Layout.fillWidth: true
                sheet: modelData
                thirdLabel: summary.result.thirdLabel ?? ""
            }
        }
    }
}
