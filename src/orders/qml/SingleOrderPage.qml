pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Shell
import Velto.Orders

// The order page inside its capability guard: the skeleton while the user id is read,
// then the bar over the skeleton, the error view or the order.
Page {
    id: page

    property string labId
    property string orderId
    readonly property SingleOrderScreenController controller: controller
    readonly property string layout: controller.layoutFor(page.width)
    readonly property bool isDesktop: page.layout === "desktop"
    readonly property bool isLight: !Theme.dark
    readonly property bool compact: page.layout === "mobile"

    objectName: "singleOrderPage"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    SingleOrderScreenController {
        id: controller
        labId: page.labId
        orderId: page.orderId
        Component.onCompleted: controller.start()
    }

    header: OrderPageBar {
        visible: controller.state !== SingleOrderScreenController.WaitingForUser
        height: visible ? implicitHeight : 0
        title: "Order Details"
        onRefresh: controller.refresh()
    }

    OrderDetailSkeleton {
        anchors.fill: parent
        visible: controller.state === SingleOrderScreenController.WaitingForUser
                 || controller.state === SingleOrderScreenController.Loading
    }

    ErrorState {
        anchors.fill: parent
        visible: controller.state === SingleOrderScreenController.Failed
        title: "Failed to load order"
        error: controller.errorText
        onRetry: controller.refresh()
    }

    Flickable {
        id: scroll
        objectName: "orderContent"
        anchors.fill: parent
        visible: controller.state === SingleOrderScreenController.Shown
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * content.inset
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        // Pull down past the top and let go: the order loads again under the skeleton.
        onDragEnded: if (scroll.verticalOvershoot < -80) controller.refresh()
        ScrollBar.vertical: ScrollBar {}

        OrderDetailContent {
            id: content
            x: content.inset
            y: content.inset
            width: scroll.width - 2 * content.inset
            inset: page.isDesktop ? 24 : 16
            controller: controller
            layout: page.layout
            isDesktop: page.isDesktop
            isLight: page.isLight
            compact: page.compact
            // Fades in with the first order shown; later ones show at once.
            opacity: 0
            Component.onCompleted: fadeIn.start()
            NumberAnimation { id: fadeIn; target: content; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InQuad }
        }
    }
}
