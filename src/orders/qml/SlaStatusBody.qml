pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The loaded body of the SLA sheet: banner, compliance, active SLAs, breach reason,
// history and the time of the last check.
ColumnLayout {
    id: body

    required property SlaStatusController controller
    readonly property var banner: body.controller.banner
    readonly property var compliance: body.controller.compliance
    readonly property color bannerTint: body.tint(body.banner.color || "success")

    function tint(name: string): color {
        switch (name) {
        case "error": return Theme.colors.error
        case "warning": return Theme.colors.warning
        case "orange": return Material.color(Material.Orange)
        case "textSecondary": return Theme.colors.textSecondary
        default: return Theme.colors.success
        }
    }


    spacing: Theme.spacingMedium

    component SectionTitle: RowLayout {
        id: section
        property string text
        property int count
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacingMedium
        Layout.rightMargin: Theme.spacingMedium
        AppText { style: Theme.text.titleSmall; text: section.text }
        Rectangle {
            implicitWidth: countText.implicitWidth + 12
            implicitHeight: countText.implicitHeight + 4
            radius: 10
            color: Theme.withOpacity(Theme.colors.textSecondary, 0.12)
            Text {
                id: countText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: section.count
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.colors.textSecondary
            }
        }
        Item { Layout.fillWidth: true }
    }

    // Banner.
    Rectangle {
        objectName: "slaBanner"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingMedium
        Layout.leftMargin: Theme.spacingMedium
        Layout.rightMargin: Theme.spacingMedium
        implicitHeight: 64
        radius: 16
        color: Theme.withOpacity(body.bannerTint, 0.08)
        border.color: Theme.withOpacity(body.bannerTint, 0.18)
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            TintedIconDisc {
                implicitWidth: 36
                implicitHeight: 36
                tint: body.bannerTint
                tintOpacity: 0.12
                glyph: IconHelper.getLucideIcon(body.banner.icon || "")
                iconSize: 20
            }
            Text {
                objectName: "slaBannerText"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: body.banner.text || ""
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: body.bannerTint
            }
            Rectangle {
                visible: (body.banner.activeCount || 0) > 0
                implicitWidth: activeText.implicitWidth + 16
                implicitHeight: activeText.implicitHeight + 6
                radius: 12
                color: Theme.withOpacity(body.bannerTint, 0.12)
                Text {
                    id: activeText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: (body.banner.activeCount || 0) + " active"
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: body.bannerTint
                }
            }
        }
    }

    // Compliance.
    AppCard {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacingMedium
        Layout.rightMargin: Theme.spacingMedium
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10
            RowLayout {
                AppText { Layout.fillWidth: true; text: "Compliance Rate"; color: Theme.colors.textSecondary }
                Text {
                    objectName: "slaCompliance"
                    textFormat: Text.PlainText
                    text: body.compliance.rate || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.ExtraBold
                    color: Theme.colors.textPrimary
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 7
                radius: 4
                color: Theme.withOpacity(Theme.colors.textSecondary, 0.12)
                Rectangle {
                    width: parent.width * (body.compliance.fraction || 0)
                    height: parent.height
                    radius: 4
                    color: body.bannerTint
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Repeater {
                    model: [["Achieved", "achieved", Theme.colors.success], ["Active", "active", Theme.colors.warning],
                            ["Breached", "breached", Theme.colors.error]]
                    delegate: ColumnLayout {
                        id: counter
                        objectName: "slaCounter:" + counter.modelData[1]
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 0
                        // Both texts fill their third: a column of unfilled items keeps
                        // its own width, and the three would huddle at the left.
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: body.compliance[counter.modelData[1]] || 0
                            font.family: Theme.fontFamily
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            color: counter.modelData[2]
                        }
                        AppText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            style: Theme.text.bodySmall
                            text: counter.modelData[0]
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }

    // Active SLAs.
    SectionTitle {
        visible: body.controller.activeSlas.length > 0
        text: "Active SLAs"
        count: body.controller.activeSlas.length
    }
    Repeater {
        model: body.controller.activeSlas
        delegate: SlaActiveCard {
            required property var modelData
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingMedium
            Layout.rightMargin: Theme.spacingMedium
            sla: modelData
            tint: body.tint(modelData.color)
            severityTint: body.tint(modelData.severityColor)
        }
    }

    // Breach reason.
    Rectangle {
        objectName: "slaBreachReason"
        visible: body.controller.breachReason.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacingMedium
        Layout.rightMargin: Theme.spacingMedium
        implicitHeight: reason.implicitHeight + 24
        radius: 12
        color: Theme.withOpacity(Theme.colors.error, 0.06)
        RowLayout {
            id: reason
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            AppIcon { glyph: IconHelper.getLucideIcon("info"); size: 18; color: Theme.ink.error; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { style: Theme.text.titleSmall; text: "Breach Reason"; color: Theme.ink.error }
                AppText { Layout.fillWidth: true; text: body.controller.breachReason; wrapMode: Text.WordWrap }
            }
        }
    }

    // History.
    SectionTitle {
        visible: body.controller.history.length > 0
        text: "SLA History"
        count: body.controller.history.length
    }
    Repeater {
        model: body.controller.history
        delegate: RowLayout {
            id: entry
            required property var modelData
            readonly property color dot: body.tint(entry.modelData.color)
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingMedium
            Layout.rightMargin: Theme.spacingMedium
            spacing: 12
            Item {
                Layout.fillHeight: true
                implicitWidth: 12
                Rectangle { width: 12; height: 12; radius: 6; color: entry.dot; y: 4 }
                Rectangle {
                    visible: !entry.modelData.last
                    x: 5.25
                    y: 18
                    width: 1.5
                    height: parent.height - 14
                    color: Theme.withOpacity(Theme.colors.textSecondary, 0.15)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                spacing: 4
                RowLayout {
                    AppText { Layout.fillWidth: true; style: Theme.text.titleSmall; text: entry.modelData.name }
                    Rectangle {
                        implicitWidth: statusText.implicitWidth + 12
                        implicitHeight: statusText.implicitHeight + 4
                        radius: 8
                        color: Theme.withOpacity(entry.dot, 0.12)
                        Text {
                            id: statusText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: entry.modelData.status
                            font.family: Theme.fontFamily
                            font.pixelSize: 10
                            font.weight: Font.Bold
                            color: entry.dot
                        }
                    }
                }
                AppText {
                    visible: text.length > 0
                    style: Theme.text.bodySmall
                    text: entry.modelData.durationText
                    color: body.tint(entry.modelData.durationColor)
                }
                AppText {
                    visible: text.length > 0
                    style: Theme.text.bodySmall
                    text: entry.modelData.ageText
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    // Last check.
    RowLayout {
        visible: body.controller.lastCheckedText.length > 0
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spacingMedium
        spacing: 6
        AppIcon { glyph: IconHelper.getLucideIcon("history"); size: 14; color: Theme.colors.textSecondary }
        AppText { style: Theme.text.bodySmall; text: body.controller.lastCheckedText; color: Theme.colors.textSecondary }
    }
}
