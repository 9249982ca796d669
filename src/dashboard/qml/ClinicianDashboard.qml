pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Dashboard

// The clinician's dashboard: the specialization banner, the pending task counters, and
// the first five pending investigations and reports (side by side on a wide or medium
// window). Every action pushes its page.
//   view: the role dashboard's view; wide, medium: the window's width flags
ColumnLayout {
    id: dash

    property var view: ({})
    property bool wide: false
    property bool medium: false
    readonly property var banner: dash.view.specialization || ({})
    readonly property var pending: dash.view.pending || ({})
    readonly property bool compact: !dash.wide && !dash.medium
    readonly property color bannerColor: DashboardRules.roleColor(dash.banner.color || "green", Theme.colors, Theme.dark)

    spacing: 0

    Rectangle {
        objectName: "specializationBanner"
        visible: !!dash.banner.present
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        implicitHeight: bannerRow.implicitHeight + 32
        radius: 14
        color: Theme.withOpacity(dash.bannerColor, Theme.dark ? 0.15 : 0.08)
        border.width: 1
        border.color: Theme.withOpacity(dash.bannerColor, 0.25)
        RowLayout {
            id: bannerRow
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 14
            MiniIconBox { implicitWidth: 48; implicitHeight: 48; glyph: dash.banner.glyph ? IconHelper.lucide(dash.banner.glyph) : IconHelper.getLucideIcon("activity"); tint: dash.bannerColor; iconSize: 24 }
            Column {
                Layout.fillWidth: true
                spacing: 2
                Text { objectName: "specializationText"; textFormat: Text.PlainText; text: dash.banner.text || ""; font.family: Theme.fontFamily; font.pixelSize: 20; font.weight: Font.Bold; color: dash.bannerColor }
                Text { width: parent.width; textFormat: Text.PlainText; text: dash.banner.description || ""; wrapMode: Text.Wrap; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
            }
            Rectangle {
                radius: height / 2
                implicitWidth: dutyRow.implicitWidth + 16
                implicitHeight: dutyRow.implicitHeight + 8
                color: Theme.withOpacity(dash.bannerColor, Theme.dark ? 0.2 : 0.12)
                Row {
                    id: dutyRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("badge-check"); size: 12; color: dash.bannerColor }
                    Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: "On Duty"; font.family: Theme.fontFamily; font.pixelSize: 11; font.weight: Font.DemiBold; color: dash.bannerColor }
                }
            }
        }
    }
    ColumnLayout {
        visible: !!dash.pending.present
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        spacing: 12
        DashboardSectionHeader {
            objectName: "pendingHeader"
            Layout.fillWidth: true
            title: "Pending Tasks"
            badge: dash.pending.badge || ""
            actionLabel: "View all"
            link: dash.pending.link || ""
        }
        StatGrid {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            items: dash.pending.items || []
            wide: dash.wide
            medium: dash.medium
        }
    }
    SideBySide {
        visible: !!(dash.view.investigations || {}).present || !!(dash.view.reports || {}).present
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        sideBySide: !dash.compact
        first: Section { objectName: "investigationsSection"; section: dash.view.investigations || ({}); reports: false; compact: dash.compact }
        second: Section { objectName: "reportsSection"; section: dash.view.reports || ({}); reports: true; compact: dash.compact }
    }

    component Section: Column {
        id: sec
        property var section: ({})
        property bool reports: false
        property bool compact: false
        readonly property var rows: sec.section.rows || []
        visible: !!sec.section.present
        spacing: 10
        DashboardSectionHeader {
            width: parent.width
            title: sec.section.title || ""
            badge: sec.section.badge || ""
            actionLabel: "View All"
            link: sec.section.link || ""
        }
        CardFrame {
            width: parent.width
            padding: 10
            Column {
                width: parent.width
                spacing: 8
                Repeater {
                    model: sec.reports ? [] : sec.rows
                    InvestigationItem {
                        required property var modelData
                        width: parent.width
                        row: modelData
                        compact: sec.compact
                    }
                }
                Repeater {
                    model: sec.reports ? sec.rows : []
                    ReportItem {
                        required property var modelData
                        width: parent.width
                        row: modelData
                        compact: sec.compact
                    }
                }
            }
        }
        ShowMore {
            anchors.horizontalCenter: parent.horizontalCenter
            count: sec.section.more || 0
            link: sec.section.link || ""
        }
    }
}
