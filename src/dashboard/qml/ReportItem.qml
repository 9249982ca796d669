pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// One pending report: a stripe in the urgency colour, the order with "URGENT" when less
// than a day is left, the patient, one chip per test and the due line. A tap opens the order.
Item {
    id: item

    property var row: ({})
    property bool compact: false
    readonly property color urgencyColor: DashboardRules.roleColor(item.row.urgencyRole || "success", Theme.colors, Theme.dark)
    readonly property int textShift: item.compact ? -1 : 0

    objectName: "report_" + (item.row.orderId || "")
    implicitHeight: content.implicitHeight + (item.compact ? 16 : 22)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: (item.row.orderId || "") + " " + (item.row.patientName || "")
    Keys.onReturnPressed: Router.push(item.row.location)
    Keys.onSpacePressed: Router.push(item.row.location)

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(item.urgencyColor, 0.3)
        clip: true
        Rectangle { width: 4; height: parent.height; color: item.urgencyColor }
    }
    ColumnLayout {
        id: content
        x: 14
        y: item.compact ? 8 : 11
        width: item.width - 24
        spacing: item.compact ? 3 : 5
        RowLayout {
            Layout.fillWidth: true
            Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: item.row.orderId || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 14 + item.textShift; font.weight: Font.Bold; color: Theme.colors.textPrimary }
            Rectangle {
                objectName: "urgentBadge"
                visible: !!item.row.urgent
                radius: height / 2
                implicitWidth: urgentRow.implicitWidth + 12
                implicitHeight: urgentRow.implicitHeight + 4
                color: Theme.withOpacity(item.urgencyColor, Theme.dark ? 0.18 : 0.1)
                Row {
                    id: urgentRow
                    anchors.centerIn: parent
                    spacing: 3
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("alert-triangle"); size: 11; color: item.urgencyColor }
                    Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: "URGENT"; font.family: Theme.fontFamily; font.pixelSize: 10; font.weight: Font.Bold; color: item.urgencyColor }
                }
            }
        }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: item.row.patientName || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 13 + item.textShift; color: Theme.colors.textPrimary }
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: item.row.tests || []
                Rectangle {
                    id: chip
                    required property string modelData
                    radius: 6
                    implicitWidth: chipText.implicitWidth + 10
                    implicitHeight: chipText.implicitHeight + 4
                    color: Theme.withOpacity(item.urgencyColor, Theme.dark ? 0.15 : 0.08)
                    Text { id: chipText; anchors.centerIn: parent; textFormat: Text.PlainText; text: chip.modelData; font.family: Theme.fontFamily; font.pixelSize: 10; color: item.urgencyColor }
                }
            }
            Text {
                objectName: "moreTests"
                visible: (item.row.moreTests || 0) > 0
                textFormat: Text.PlainText
                text: "+" + (item.row.moreTests || 0) + " more"
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: item.urgencyColor
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            AppIcon { glyph: IconHelper.getLucideIcon("calendar-clock"); size: 12; color: item.urgencyColor }
            Text { objectName: "dueText"; Layout.fillWidth: true; textFormat: Text.PlainText; text: item.row.due || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12 + item.textShift; color: item.urgencyColor }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Router.push(item.row.location)
    }
}
