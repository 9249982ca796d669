import QtQuick
import Velto.Kit
import Velto.Orders

// The page of one order (/labs/:labId/orders/:orderId), behind the order view
// capability: the header, the actions card, the timeline and a grid of cards in one,
// two or three columns by the available width. Every card reports a change through
// controller.onUpdated().
CapabilityGuard {
    id: guard

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    property string orderId

    objectName: "singleOrderScreen"
    capability: "LAB_ORDR:VIEW"
    title: "Access Denied"
    heading: "Access Denied"
    message: "You don't have permission to view orders."
    // Made by the capability guard, unbound to this file's context: reaches its ids the unbound way.
    // qmllint disable unqualified
    child: Component {
        SingleOrderPage {
            labId: guard.labId
            orderId: guard.orderId
        }
    }
    // qmllint enable unqualified
}
