import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The home page of one lab (/labs/:labId): a progress ring without a signed-in user, the
// skeleton while the first load runs, the error page, "No data available", or the
// dashboard page: a collapsing header with the lab, the Refresh button and the account
// menu, then the operational status card (administrators and assistants) and the role
// dashboard, fading in when the first answer arrives. Pulling the page down refreshes.
Item {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    // The width flags follow the whole window, not the page beside the rail.
    readonly property real windowWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property bool wide: DashboardRules.isWide(page.windowWidth)
    readonly property bool medium: DashboardRules.isMedium(page.windowWidth)

    objectName: "singleLabScreen"

    SingleLabScreenController {
        id: lab
        labId: page.labId
        onFirstShown: fadeIn.restart()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.scaffoldBackground
    }

    Loader {
        anchors.fill: parent
        sourceComponent: !lab.signedIn ? ring
                       : lab.loading ? skeleton
                       : lab.state === RecordScreenController.Failed ? failed
                       : !lab.hasData ? empty
                       : dashboardPage
    }

    // Loaders inside these components make the components nested in them, in a context
    // other than the one they were declared in, so they cannot be bound: they reach this
    // file's ids the unbound way.
    // qmllint disable unqualified
    Component {
        id: ring
        Item {
            objectName: "signedOutRing"
            BusyIndicator { anchors.centerIn: parent; running: true }
        }
    }
    Component {
        id: skeleton
        DashboardSkeleton { objectName: "labSkeleton"; wide: false }
    }
    Component {
        id: failed
        ErrorState {
            objectName: "labError"
            title: "Failed to load dashboard"
            error: lab.errorText
            onRetry: lab.refresh()
        }
    }
    Component {
        id: empty
        EmptyState {
            objectName: "labEmpty"
            glyph: IconHelper.getLucideIcon("layout-dashboard")
            title: "No data available"
            message: "Dashboard insights will appear here once activity begins."
        }
    }

    // The content fades in once, when the first answer arrives.
    property real contentOpacity: 0
    NumberAnimation {
        id: fadeIn
        target: page
        property: "contentOpacity"
        duration: 500
        from: 0
        to: 1
        easing.type: Easing.InQuad
    }

    Component {
        id: dashboardPage
        RefreshOverlay {
            id: overlay
            objectName: "labDashboardPage"
            isRefreshing: lab.refreshing
            overlayColor: Theme.colors.scaffoldBackground
            barrierColor: "black"

            readonly property real expanded: page.wide ? 200 : 160
            readonly property real side: page.wide ? 24 : 16

            // Made here, beside the loader that makes them: bound components stay in
            // the context they were made in.
        Component { id: adminDash; LabAdminDashboardRevamped { view: lab.dashboard; wide: page.wide; medium: page.medium; windowWidth: page.windowWidth } }
        Component { id: assistantDash; LabAssistantDashboardRevamped { view: lab.dashboard; wide: page.wide; medium: page.medium; windowWidth: page.windowWidth } }
        Component { id: phlebotomistDash; PhlebotomistDashboardRevamped { view: lab.dashboard; wide: page.wide; medium: page.medium } }
        Component { id: technicianDash; FieldTechnicianDashboard { view: lab.dashboard; wide: page.wide; medium: page.medium } }
        Component { id: clinicianDash; ClinicianDashboard { view: lab.dashboard; wide: page.wide; medium: page.medium } }
        Component { id: unavailable; DashboardUnavailable { onRetry: lab.refresh() } }

            Flickable {
                id: scroll
                objectName: "labScroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: overlay.expanded + content.implicitHeight + 32
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}
                // Pulling down past the top and letting go refreshes.
                property bool pulled: false
                onContentYChanged: if (dragging && contentY < -72) pulled = true
                onDraggingChanged: if (!dragging && pulled) { pulled = false; lab.refresh() }

                ColumnLayout {
                    id: content
                    objectName: "labContent"
                    x: overlay.side
                    y: overlay.expanded + 16
                    width: scroll.width - 2 * overlay.side
                    spacing: 0
                    opacity: page.contentOpacity
                    Loader {
                        objectName: "statusCardLoader"
                        active: lab.showsStatusCard
                        visible: active
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        Layout.bottomMargin: active ? 20 : 0
                        sourceComponent: LabAvailabilityCard { labId: page.labId }
                    }
                    Loader {
                        id: roleLoader
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        sourceComponent: {
                            switch (lab.dashboardKind) {
                            case "admin": return adminDash
                            case "assistant": return assistantDash
                            case "phlebotomist": return phlebotomistDash
                            case "technician": return technicianDash
                            case "clinician": return clinicianDash
                            }
                            return unavailable
                        }
                    }
                }
            }

            // The collapsing header: pinned, from its expanded height down to the toolbar.
            Rectangle {
                id: bar
                objectName: "labHeaderBar"
                width: parent.width
                height: Math.max(56, overlay.expanded - Math.max(0, scroll.contentY))
                color: Theme.colors.scaffoldBackground
                clip: true
                LabHeader {
                    anchors.fill: parent
                    wide: page.wide
                    header: lab.header
                    opacity: Math.max(0, (bar.height - 56) / (overlay.expanded - 56))
                }
                RowLayout {
                    x: 8
                    width: parent.width - 16
                    height: 56
                    ToolIconButton {
                        objectName: "labBackButton"
                        visible: lab.canGoBack
                        glyph: IconHelper.getLucideIcon("arrow-left")
                        label: "Back"
                        onClicked: lab.back()
                    }
                    Item { Layout.fillWidth: true }
                    ToolIconButton {
                        id: refreshButton
                        objectName: "labRefreshButton"
                        glyph: IconHelper.getLucideIcon("refresh-cw")
                        label: "Refresh"
                        rotation: lab.refreshing ? 360 : 0
                        Behavior on rotation { NumberAnimation { duration: 500 } }
                        onClicked: lab.refresh()
                    }
                    ProfileMenu {}
                    Item { implicitWidth: 8 }
                }
            }
        }
    }
    // qmllint enable unqualified
}
