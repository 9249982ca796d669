import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// One collection or field task: a stripe in the status colour (the stage's colour from
// the order UI configuration, else the status colour of the stage), the order, the task
// kind's badge, the status, the patient, address, date, slot and the kind's details.
// A tap opens the order.
Item {
    id: task

    property var card: ({})
    property bool compact: false
    readonly property var resolver: LabOrderUIConfigNotifier.resolver
    readonly property color statusColor: task.resolver ? task.resolver.getStageColor(task.card.stage || "", Theme.data)
                                                       : (task.card.fallbackColor || Theme.colors.textMuted)
    readonly property var taskType: task.card.taskType
    readonly property color typeColor: task.taskType ? DashboardRules.material(task.taskType.color, 500) : "transparent"
    readonly property int textShift: task.compact ? -1 : 0

    objectName: "taskCard_" + (task.card.orderId || "")
    implicitHeight: content.implicitHeight + (task.compact ? 20 : 28)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: (task.card.orderId || "") + " " + (task.card.patientName || "")
    Keys.onReturnPressed: Router.push(task.card.location)
    Keys.onSpacePressed: Router.push(task.card.location)

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(task.statusColor, 0.3)
        clip: true
        Rectangle { width: 4; height: parent.height; color: task.statusColor }
    }
    ColumnLayout {
        id: content
        x: task.compact ? 14 : 18
        y: task.compact ? 10 : 14
        width: task.width - x - (task.compact ? 10 : 14)
        spacing: task.compact ? 3 : 5
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: task.card.orderId || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 14 + task.textShift; font.weight: Font.Bold; color: Theme.colors.textPrimary }
            Badge {
                objectName: "taskTypeBadge"
                shift: task.textShift
                visible: !!task.taskType
                glyph: task.taskType ? IconHelper.lucide(task.taskType.badgeGlyph) : IconHelper.lucide(0)
                text: task.taskType ? task.taskType.label : ""
                tint: task.typeColor
            }
            Badge {
                objectName: "taskStatusBadge"
                shift: task.textShift
                glyph: task.resolver ? task.resolver.getStageIcon(task.card.stage || "") : IconHelper.getLucideIcon("check-circle")
                text: task.card.label || ""
                tint: task.statusColor
            }
        }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: task.card.patientName || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 13 + task.textShift; color: Theme.colors.textPrimary }
        Line { shift: task.textShift; glyph: IconHelper.getLucideIcon("map-pin"); text: task.card.address || ""; lines: 2; tint: Theme.colors.textSecondary }
        Line { shift: task.textShift; glyph: IconHelper.getLucideIcon("calendar"); text: task.card.date || ""; tint: task.statusColor }
        Line { shift: task.textShift; glyph: IconHelper.getLucideIcon("clock"); text: task.card.slot || ""; tint: task.statusColor }
        Line {
            objectName: "taskMetadata"
            shift: task.textShift
            visible: (task.card.metadata || "").length > 0
            glyph: task.taskType ? IconHelper.lucide(task.taskType.metadataGlyph) : IconHelper.lucide(0)
            text: task.card.metadata || ""
            lines: 2
            tint: Theme.colors.textSecondary
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Router.push(task.card.location)
    }

    component Badge: Rectangle {
        id: badge
        property iconGlyph glyph
        property string text
        property color tint
        property int shift: 0
        implicitWidth: badgeRow.implicitWidth + 12
        implicitHeight: badgeRow.implicitHeight + 4
        radius: height / 2
        color: Theme.withOpacity(badge.tint, Theme.dark ? 0.18 : 0.1)
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 3
            AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: badge.glyph; size: 11; color: badge.tint }
            Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: badge.text; font.family: Theme.fontFamily; font.pixelSize: 10 + badge.shift; font.weight: Font.DemiBold; color: badge.tint }
        }
    }
    component Line: RowLayout {
        id: line
        property iconGlyph glyph
        property string text
        property int lines: 1
        property color tint
        property int shift: 0
        Layout.fillWidth: true
        spacing: 6
        AppIcon { Layout.alignment: Qt.AlignTop; glyph: line.glyph; size: 13; color: line.tint }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: line.text; wrapMode: Text.Wrap; maximumLineCount: line.lines; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12 + line.shift; color: line.tint }
    }
}
