import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// One pending investigation: a stripe in the priority colour, the order with the
// priority badge, the patient, the test in its category's colour, the category and the
// time since it was assigned. A tap opens the order.
Item {
    id: item

    property var row: ({})
    property bool compact: false
    readonly property color priorityColor: DashboardRules.roleColor(item.row.priorityRole || "grey", Theme.colors, Theme.dark)
    readonly property color categoryColor: DashboardRules.roleColor(item.row.categoryColor || "grey", Theme.colors, Theme.dark)
    readonly property int textShift: item.compact ? -1 : 0

    objectName: "investigation_" + (item.row.orderId || "")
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
        border.color: Theme.withOpacity(item.priorityColor, 0.3)
        clip: true
        Rectangle { width: 4; height: parent.height; color: item.priorityColor }
    }
    ColumnLayout {
        id: content
        x: 14
        y: item.compact ? 8 : 11
        width: item.width - 24
        spacing: item.compact ? 2 : 4
        RowLayout {
            Layout.fillWidth: true
            Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: item.row.orderId || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 14 + item.textShift; font.weight: Font.Bold; color: Theme.colors.textPrimary }
            Rectangle {
                radius: height / 2
                implicitWidth: prRow.implicitWidth + 12
                implicitHeight: prRow.implicitHeight + 4
                color: Theme.withOpacity(item.priorityColor, Theme.dark ? 0.18 : 0.1)
                Row {
                    id: prRow
                    anchors.centerIn: parent
                    spacing: 3
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("alert-circle"); size: 11; color: item.priorityColor }
                    Text { objectName: "priorityText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: item.row.priority || ""; font.family: Theme.fontFamily; font.pixelSize: 10; font.weight: Font.DemiBold; color: item.priorityColor }
                }
            }
        }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: item.row.patientName || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 13 + item.textShift; color: Theme.colors.textPrimary }
        Line { shift: item.textShift; glyph: IconHelper.getLucideIcon("microscope"); text: item.row.testName || ""; tint: item.categoryColor }
        Line { shift: item.textShift; glyph: IconHelper.getLucideIcon("flask-conical"); text: item.row.testCategory || ""; tint: Theme.colors.textSecondary }
        Line { objectName: "assignedText"; shift: item.textShift; glyph: IconHelper.getLucideIcon("clock"); text: item.row.assigned || ""; tint: Theme.colors.textMuted }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Router.push(item.row.location)
    }

    component Line: RowLayout {
        id: line
        property iconGlyph glyph
        property string text
        property color tint
        property int shift: 0
        Layout.fillWidth: true
        spacing: 6
        AppIcon { glyph: line.glyph; size: 12; color: line.tint }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: line.text; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12 + line.shift; color: line.tint }
    }
}
