import QtQuick
import Velto.Kit
import Velto.Orders

// The order page inside its capability guard, on the record page: the skeleton while
// the user id is read, then the bar over the skeleton, the error view or the order.
RecordPage {
    id: page

    property string labId
    property string orderId
    readonly property string layout: orderController.layoutFor(page.width)
    readonly property bool isDesktop: page.layout === "desktop"
    readonly property bool isLight: !Theme.dark
    readonly property bool compact: page.layout === "mobile"

    objectName: "singleOrderPage"
    title: "Order Details"
    errorTitle: "Failed to load order"
    barName: "orderPageBar"
    contentName: "orderContent"
    controller: SingleOrderScreenController {
        id: orderController
        labId: page.labId
        orderId: page.orderId
    }
    skeleton: Component {
        OrderDetailSkeleton {}
    }
    // The agent card says "Live" while this device reports its position.
    Component.onCompleted: LocationTrackerNotifier.checkTrackingStatus()
    // Made by the record page, unbound to this file's context: reaches its ids the unbound way.
    // qmllint disable unqualified
    recordContent: Component {
        OrderDetailContent {
            width: page.recordWidth
            inset: page.inset
            controller: orderController
            layout: page.layout
            isDesktop: page.isDesktop
            isLight: page.isLight
            compact: page.compact
            opacity: page.contentOpacity
        }
    }
    // qmllint enable unqualified
}
