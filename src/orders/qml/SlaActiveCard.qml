import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One running SLA of the sheet: name and severity, progress, remaining time, deadline and
// the stage transition. `sla` is one entry of SlaStatusController.activeSlas.
Rectangle {
    id: card

    property var sla: ({})
    property color tint: Theme.colors.success
    property color severityTint: Theme.colors.success

    implicitHeight: content.implicitHeight + 24
    radius: 16
    color: Theme.colors.card
    clip: true

    Rectangle { width: 3; height: parent.height; color: card.tint }

    component InfoChip: Rectangle {
        id: chip
        property iconGlyph glyph
        property string text
        property string caption
        property color tint
        implicitWidth: chipRow.implicitWidth + 16
        implicitHeight: chipRow.implicitHeight + 8
        radius: 8
        color: Theme.withOpacity(chip.tint, 0.08)
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            AppIcon { glyph: chip.glyph; size: 12; color: chip.tint; anchors.verticalCenter: parent.verticalCenter }
            Text {
                textFormat: Text.PlainText
                text: chip.text + " " + chip.caption
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: chip.tint
            }
        }
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 15
        spacing: 8
        RowLayout {
            AppText { Layout.fillWidth: true; style: Theme.text.titleSmall; text: card.sla.name || "" }
            Rectangle {
                implicitWidth: severity.implicitWidth + 12
                implicitHeight: severity.implicitHeight + 4
                radius: 6
                color: Theme.withOpacity(card.severityTint, 0.12)
                Text {
                    id: severity
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: card.sla.severity || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.weight: Font.Bold
                    font.letterSpacing: 0.3
                    color: card.severityTint
                }
            }
        }
        RowLayout {
            spacing: 8
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: Theme.withOpacity(Theme.colors.textSecondary, 0.12)
                Rectangle { width: parent.width * (card.sla.fraction || 0); height: 6; radius: 3; color: card.tint }
            }
            AppText { style: Theme.text.bodySmall; text: card.sla.progressText || ""; color: card.tint }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            InfoChip {
                glyph: IconHelper.getLucideIcon("hourglass")
                text: card.sla.remainingText || ""
                caption: "remaining"
                tint: card.tint
            }
            InfoChip {
                visible: (card.sla.deadlineText || "").length > 0
                glyph: IconHelper.getLucideIcon("clock")
                text: card.sla.deadlineText || ""
                caption: "deadline"
                tint: Theme.colors.textSecondary
            }
        }
        RowLayout {
            spacing: 6
            AppIcon { glyph: IconHelper.getLucideIcon("arrow-right"); size: 12; color: Theme.colors.textSecondary }
            AppText { style: Theme.text.bodySmall; text: card.sla.stages || ""; color: Theme.colors.textSecondary }
        }
    }
}
