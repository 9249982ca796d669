import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The provider's home (/dashboard): a greeting with the provider's name, the key figures,
// the order pipeline across its labs and its businesses. The skeleton while loading, the
// error view when the first load failed; a failed refresh keeps the dashboard.
Item {
    id: page

    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property bool large: page.windowWidth > 900
    readonly property bool twoUp: page.windowWidth > 720

    objectName: "providerDashboardScreen"

    ProviderDashboardScreenController { id: board }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.scaffoldBackground
    }

    Loader {
        anchors.fill: parent
        sourceComponent: board.loading ? skeleton : board.state === RecordScreenController.Failed ? failed : dashboard
    }

    // Loaders inside these components make the components nested in them, in a context
    // other than the one they were declared in, so they cannot be bound: they reach this
    // file's ids the unbound way.
    // qmllint disable unqualified
    Component {
        id: skeleton
        DashboardSkeleton { objectName: "providerSkeleton"; wide: page.twoUp }
    }
    Component {
        id: failed
        ErrorState {
            objectName: "providerError"
            title: "Couldn't load your dashboard"
            error: board.errorText
            onRetry: board.refresh()
        }
    }
    Component {
        id: dashboard
        RefreshOverlay {
            id: overlay
            objectName: "providerDashboardPage"
            isRefreshing: board.refreshing
            barrierColor: "black"

            readonly property real expanded: page.large ? 172 : 148
            readonly property real side: page.twoUp ? 28 : 14
            readonly property bool hasPipeline: board.stages.length > 0
            readonly property bool hasBusinesses: board.businesses.length > 0

            Flickable {
                id: scroll
                anchors.fill: parent
                contentWidth: width
                contentHeight: Math.max(height + 1, overlay.expanded + content.implicitHeight + 56)
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}
                property bool pulled: false
                onContentYChanged: if (dragging && contentY < -72) pulled = true
                onDraggingChanged: if (!dragging && pulled) { pulled = false; board.refresh() }

                ColumnLayout {
                    id: content
                    x: overlay.side
                    y: overlay.expanded + 16
                    width: scroll.width - 2 * overlay.side
                    spacing: 16

                    Item {
                        id: kpiGrid
                        objectName: "kpiGrid"
                        readonly property int columns: page.twoUp ? 4 : 2
                        readonly property int rows: Math.ceil(board.kpis.length / columns)
                        visible: board.kpis.length > 0
                        Layout.fillWidth: true
                        implicitHeight: rows * 118 + Math.max(0, rows - 1) * 10
                        Repeater {
                            model: board.kpis
                            KpiCard {
                                required property var modelData
                                required property int index
                                readonly property int cols: kpiGrid.columns
                                kpi: modelData
                                width: (kpiGrid.width - (cols - 1) * 10) / cols
                                height: 118
                                x: (index % cols) * (width + 10)
                                y: Math.floor(index / cols) * 128
                            }
                        }
                    }
                    ShowMore {
                        Layout.alignment: Qt.AlignHCenter
                        count: board.moreKpis
                    }
                    SideBySide {
                        objectName: "pipelineBusinessRow"
                        visible: overlay.hasPipeline || overlay.hasBusinesses
                        Layout.fillWidth: true
                        spacing: 14
                        firstShare: 11 / 21
                        stretch: true
                        sideBySide: page.twoUp && overlay.hasPipeline && overlay.hasBusinesses
                        first: PipelineCard { visible: overlay.hasPipeline; stages: board.stages; more: board.moreStages; activeText: board.activeOrdersText }
                        second: BusinessCard { visible: overlay.hasBusinesses; businesses: board.businesses; more: board.moreBusinesses }
                    }
                }
            }

            Rectangle {
                id: bar
                objectName: "providerHeaderBar"
                width: parent.width
                height: Math.max(56, overlay.expanded - Math.max(0, scroll.contentY))
                color: Theme.colors.scaffoldBackground
                clip: true
                RowLayout {
                    opacity: Math.max(0, (bar.height - 56) / (overlay.expanded - 56))
                    x: overlay.side
                    y: 56 + 4
                    width: parent.width - 2 * overlay.side
                    spacing: 16
                    Rectangle {
                        readonly property real box: page.large ? 80 : 64
                        implicitWidth: box
                        implicitHeight: box
                        radius: 16
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.colors.primary }
                            GradientStop { position: 1; color: Theme.colors.secondary }
                        }
                        Text { objectName: "providerInitial"; anchors.centerIn: parent; textFormat: Text.PlainText; text: board.initial; font.family: Theme.fontFamily; font.pixelSize: page.large ? 32 : 28; font.weight: Font.Bold; color: "white" }
                    }
                    Column {
                        Layout.fillWidth: true
                        Text { objectName: "providerGreeting"; textFormat: Text.PlainText; text: board.greeting + ","; font.family: Theme.fontFamily; font.pixelSize: page.large ? 20 : 14; color: Theme.colors.textSecondary }
                        Text { objectName: "providerName"; width: parent.width; textFormat: Text.PlainText; text: board.name; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: page.large ? 24 : 16; font.weight: Font.Bold; color: Theme.ink.primary }
                    }
                }
                RowLayout {
                    x: 8
                    width: parent.width - 16
                    height: 56
                    ToolIconButton {
                        objectName: "providerBackButton"
                        visible: Router.canPop
                        glyph: IconHelper.getLucideIcon("arrow-left")
                        label: "Back"
                        onClicked: Router.pop()
                    }
                    Item { Layout.fillWidth: true }
                    ToolIconButton {
                        objectName: "providerRefreshButton"
                        glyph: IconHelper.getLucideIcon("refresh-cw")
                        label: "Refresh"
                        rotation: board.refreshing ? 360 : 0
                        Behavior on rotation { NumberAnimation { duration: 500 } }
                        onClicked: board.refresh()
                    }
                    ProfileMenu {}
                }
            }
        }
    }
    // qmllint enable unqualified
}
