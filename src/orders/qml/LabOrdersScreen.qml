// Its components are made by other objects (a loader, the widget host, the filter
// panel or the capability guard), so they are not bound to this file's context and
// reach its ids the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// The order list of one lab (/labs/:labId/orders): search, filters from the location's
// query and the filter panel, the total, and the orders ten at a time as the list
// scrolls. Without a signed-in user a progress indicator; without the order view
// capability the denial page.
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property bool wide: page.width > 900
    readonly property LabOrdersScreenController controller: controller

    objectName: "labOrdersScreen"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    LabOrdersScreenController {
        id: controller
        labId: page.labId
    }

    // After the first frame: read the location's query and ask for the first page.
    Component.onCompleted: controller.location = Router.currentLocation
    Timer {
        interval: 0
        running: true
        onTriggered: controller.start()
    }

    FilterAdaptive {
        id: filterAdaptive
        anchors.fill: parent
        availableWidth: page.width
    }

    // The sheet's file is read on the first press: its controls are no part of the list's
    // first frame.
    Component {
        id: filterPanel
        Loader {
            focus: true
            Component.onCompleted: setSource("../filter/qml/LabOrderFilter.qml", { values: controller.filters })
        }
    }

    // The views of the other states are made when their state comes, so the page's first
    // frame builds only what it shows.
    Loader {
        anchors.centerIn: parent
        active: !controller.hasUser
        sourceComponent: BusyIndicator {
            objectName: "ordersWaitingForUser"
            running: true
        }
    }

    Loader {
        anchors.fill: parent
        active: controller.hasUser && !controller.canView
        sourceComponent: AccessDeniedScaffold {
            title: controller.title
            heading: "Access Denied"
            message: "You don’t have permission to view orders."
        }
    }

    ColumnLayout {
        objectName: "ordersContent"
        anchors.fill: parent
        visible: controller.hasUser && controller.canView
        spacing: 0

        OrderPageBar {
            Layout.fillWidth: true
            title: controller.title
            onRefresh: controller.refresh()
        }

        // Search and filter.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: page.wide ? 24 : 16
            Layout.bottomMargin: 0
            spacing: 12

            AppTextField {
                id: searchField
                objectName: "orderSearch"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                leftPadding: 44
                rightPadding: controller.hasSearchText ? 44 : 16
                placeholderText: page.wide ? "Search by order ID, patient name, or tests..." : "Search orders..."
                Accessible.name: "Search orders"
                onTextEdited: controller.searchText = searchField.text

                AppIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("search")
                    size: 18
                    color: Theme.colors.textSecondary
                }
                ToolIconButton {
                    objectName: "clearSearch"
                    visible: controller.hasSearchText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("x")
                    size: 16
                    label: "Clear search"
                    onClicked: controller.clearSearch()
                }
                Connections {
                    target: controller
                    function onSearchTextChanged() {
                        if (searchField.text !== controller.searchText)
                            searchField.text = controller.searchText
                    }
                }
            }

            AbstractButton {
                id: filterButton
                objectName: "filterButton"
                Layout.preferredHeight: 48
                leftPadding: 14
                rightPadding: 14
                implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                Accessible.name: "Filter"
                focusPolicy: Qt.StrongFocus
                // The sheet closes with the chosen values, or with nothing when cancelled.
                onClicked: filterAdaptive.show(filterPanel, 0.9, chosen => {
                    if (chosen !== undefined && chosen !== null)
                        controller.applyFilters(chosen)
                })
                background: Rectangle {
                    radius: Theme.radiusMedium
                    color: Theme.colors.surface
                    border.width: filterButton.visualFocus ? 2 : 1
                    border.color: filterButton.visualFocus ? Theme.colors.borderFocus : Theme.colors.border
                }
                contentItem: Row {
                    spacing: 8
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: IconHelper.getLucideIcon("filter")
                        size: 18
                        color: Theme.colors.textPrimary
                    }
                    AppText {
                        visible: page.wide
                        anchors.verticalCenter: parent.verticalCenter
                        style: Theme.text.labelLarge
                        text: "Filter"
                    }
                }
                Rectangle {
                    objectName: "filterBadge"
                    visible: controller.appliedFilterCount > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4
                    width: 20
                    height: 20
                    radius: 10
                    color: Theme.colors.accent
                    Text {
                        anchors.centerIn: parent
                        text: controller.appliedFilterCount
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: Theme.colors.textInverse
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        // Total and "Clear filters".
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: page.wide ? 24 : 16
            Layout.rightMargin: page.wide ? 24 : 16
            Layout.topMargin: 12
            Layout.preferredHeight: 36
            Rectangle {
                implicitWidth: totalText.implicitWidth + 20
                implicitHeight: totalText.implicitHeight + 8
                radius: 14
                color: Theme.withOpacity(Theme.colors.primary, 0.08)
                AppText {
                    id: totalText
                    objectName: "totalOrders"
                    anchors.centerIn: parent
                    style: Theme.text.labelMedium
                    color: Theme.colors.primary
                    text: controller.list.totalCount + " total orders"
                }
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "clearFilters"
                visible: controller.filtersSet
                kind: "text"
                text: "Clear filters"
                Accessible.name: "Clear filters"
                onClicked: controller.resetAllFilters()
            }
        }

        // The list area.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            OrderListSkeleton {
                anchors.fill: parent
                visible: controller.list.loading && controller.list.empty
                wide: page.wide
                count: 5
            }
            Loader {
                anchors.fill: parent
                active: controller.list.error.length > 0 && controller.list.empty && !controller.list.loading
                sourceComponent: ErrorState {
                    error: controller.list.error
                    title: "Couldn't load orders"
                    onRetry: controller.refresh()
                }
            }
            Loader {
                anchors.fill: parent
                active: controller.list.empty && !controller.list.loading && controller.list.error.length === 0
                sourceComponent: EmptyState {
                    objectName: "ordersEmpty"
                    glyph: controller.filtered ? IconHelper.getLucideIcon("search") : IconHelper.lucide(0xE0F7) // inbox
                    title: controller.filtered ? "No orders found" : "No orders yet"
                    message: controller.filtered ? "Try adjusting your search or filters."
                                                 : "Orders will appear here once customers place them."
                    actionLabel: controller.filtered ? "Clear filters" : ""
                    action: controller.filtered ? function() { controller.resetAllFilters() } : undefined
                }
            }
            // The cards' look and their event buttons; a returned order patches its row.
            LabOrderCardController {
                id: cardController
                model: controller.model
                resolver: LabOrderUIConfigNotifier.resolver
                theme: Theme.data
                onUpdated: order => controller.orderUpdated(order)
            }
            OrderListView {
                anchors.fill: parent
                visible: !controller.list.empty
                controller: page.controller
                cards: cardController
                wide: page.wide
            }
        }
    }
}
