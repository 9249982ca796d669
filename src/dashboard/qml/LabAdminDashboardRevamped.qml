import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Dashboard

// The lab administrator's dashboard (and, without sales and team, the assistant's): the
// quick actions, the order and test counters, the sales and team cards, the recent
// orders; each block only when the record holds it, 28 px below each, 40 below the last.
//   view: the role dashboard's view; wide, medium: the window's width flags
ColumnLayout {
    id: dash

    property var view: ({})
    property bool wide: false
    property bool medium: false
    property real windowWidth: 1000
    readonly property var actions: dash.view.quickActions || []
    readonly property var orders: dash.view.orders || ({})
    readonly property var tests: dash.view.tests || ({})
    readonly property var sales: dash.view.sales || ({})
    readonly property var team: dash.view.team || ({})
    readonly property var recent: dash.view.recent || ({})

    objectName: "labDeskDashboard"
    spacing: 0

    QuickActionsBar {
        visible: dash.actions.length > 0
        Layout.fillWidth: true
        Layout.bottomMargin: 28
        actions: dash.actions
        more: dash.view.moreActions || 0
        compact: !dash.wide && !dash.medium
    }
    Block {
        objectName: "ordersBlock"
        block: dash.orders
        wide: dash.wide
        medium: dash.medium
    }
    Block {
        objectName: "testsBlock"
        block: dash.tests
        wide: dash.wide
        medium: dash.medium
    }
    SideBySide {
        objectName: "salesTeamRow"
        visible: !!dash.sales.present || !!dash.team.present
        Layout.fillWidth: true
        Layout.bottomMargin: 28
        sideBySide: dash.wide || dash.medium
        stretch: true
        first: SalesCard {
            visible: !!dash.sales.present
            sales: dash.sales
            windowWidth: dash.windowWidth
        }
        second: UserStatsCard {
            visible: !!dash.team.present
            team: dash.team
        }
    }
    RecentOrdersList {
        visible: !!dash.recent.present
        Layout.fillWidth: true
        Layout.bottomMargin: 40
        recent: dash.recent
    }

    component Block: ColumnLayout {
        id: block
        property var block: ({})
        property bool wide: false
        property bool medium: false
        visible: !!block.block.present
        Layout.fillWidth: true
        Layout.bottomMargin: 28
        spacing: 12
        DashboardSectionHeader {
            Layout.fillWidth: true
            title: block.block.title || ""
            badge: block.block.badge || ""
            actionLabel: "View all"
            link: block.block.link || ""
        }
        StatGrid {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            items: block.block.items || []
            wide: block.wide
            medium: block.medium
        }
        ShowMore {
            Layout.alignment: Qt.AlignHCenter
            count: block.block.more || 0
            link: block.block.link || ""
        }
    }
}
