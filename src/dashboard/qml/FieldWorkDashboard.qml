pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The layout that the phlebotomist and field technician dashboards share: the overview
// with its four counters, today's and upcoming sections side by side on a wide or
// medium window (stacked on a narrow one), and the recent section.
//   view: the role dashboard's view; wide, medium: the window's width flags
ColumnLayout {
    id: dash

    property var view: ({})
    property bool wide: false
    property bool medium: false
    readonly property var overview: dash.view.overview || ({})

    spacing: 0

    ColumnLayout {
        visible: !!dash.overview.present
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        spacing: 12
        DashboardSectionHeader {
            objectName: "overviewHeader"
            Layout.fillWidth: true
            title: "Today's Overview"
            badge: dash.overview.badge || ""
            actionLabel: dash.overview.action || ""
            link: dash.overview.link || ""
        }
        StatGrid {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            items: dash.overview.items || []
            wide: dash.wide
            medium: dash.medium
        }
    }
    SideBySide {
        visible: !!(dash.view.today || {}).present || !!(dash.view.upcoming || {}).present
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        sideBySide: dash.wide || dash.medium
        first: Section { objectName: "todaySection"; section: dash.view.today || ({}); compact: !dash.wide && !dash.medium }
        second: Section { objectName: "upcomingSection"; section: dash.view.upcoming || ({}); compact: !dash.wide && !dash.medium }
    }
    Section {
        objectName: "recentSection"
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        section: dash.view.recent || ({})
        compact: !dash.wide && !dash.medium
    }

    component Section: Column {
        id: sec
        property var section: ({})
        property bool compact: false
        readonly property var cards: sec.section.cards || []
        visible: !!sec.section.present
        spacing: 10
        DashboardSectionHeader {
            width: parent.width
            title: sec.section.title || ""
            actionLabel: "View All"
            link: sec.section.link || ""
        }
        Repeater {
            model: sec.cards
            TaskCard {
                required property var modelData
                width: sec.width
                card: modelData
                compact: sec.compact
            }
        }
        LinkText {
            objectName: "showMore"
            visible: (sec.section.more || 0) > 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Show " + (sec.section.more || 0) + " more"
            onActivated: Router.push(sec.section.link)
        }
    }
}
