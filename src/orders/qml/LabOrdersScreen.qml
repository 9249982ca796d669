import QtQuick
import Velto.Kit
import Velto.Orders

// The order list of one lab (/labs/:labId/orders) on the list page: search, filters from
// the location's query and the filter panel, the total, and the orders ten at a time as
// the list scrolls. Without a signed-in user a progress indicator; without the order view
// capability the denial page.
PagedListPage {
    id: page

    property string labId

    objectName: "labOrdersScreen"
    controller: LabOrdersScreenController {
        id: ordersController
        labId: page.labId
    }
    // The card's file is read on the loader's thread while the first orders are asked for.
    rowSource: Qt.resolvedUrl("OrderListRow.qml")
    rowContext: cardController
    loadingMoreText: "Loading more orders..."
    searchHint: "Search orders..."
    searchHintWide: "Search by order ID, patient name, or tests..."
    searchLabel: "Search orders"
    totalSuffix: " total orders"
    errorTitle: "Couldn't load orders"
    emptyTitle: "No orders yet"
    emptyMessage: "Orders will appear here once customers place them."
    filteredTitle: "No orders found"
    deniedMessage: "You don’t have permission to view orders."
    searchName: "orderSearch"
    totalName: "totalOrders"
    listName: "ordersList"
    emptyName: "ordersEmpty"
    waitingName: "ordersWaitingForUser"
    contentName: "ordersContent"
    // Made by the list page, unbound to this file's context: reaches its ids the unbound way.
    // qmllint disable unqualified
    skeleton: Component {
        OrderListSkeleton {
            wide: page.wide
            count: 5
        }
    }
    // qmllint enable unqualified
    // The sheet's file is read on the first press: its controls are no part of the list's
    // first frame.
    // Made by the list page, unbound to this file's context: reaches its ids the unbound way.
    // qmllint disable unqualified
    filterPanel: Component {
        Loader {
            focus: true
            Component.onCompleted: setSource("../filter/qml/LabOrderFilter.qml", { values: ordersController.filters })
        }
    }
    // qmllint enable unqualified

    // The cards' look and their event buttons; a returned order patches its row.
    LabOrderCardController {
        id: cardController
        model: ordersController.model
        theme: Theme.data
        onUpdated: order => ordersController.orderUpdated(order)
    }
}
