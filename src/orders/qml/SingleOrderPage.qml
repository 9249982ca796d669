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
    readonly property real inset: page.isDesktop ? 24 : 16
    // The order's cards, built with the first order shown (until then the skeleton covers
    // the page) and kept for the later ones.
    property OrderDetailContent content: null
    // The cards fade in over the page's first half second (under the skeleton while the
    // order loads); shown later, they take the fade where it is.
    property real contentOpacity
    NumberAnimation on contentOpacity { to: 1; duration: 500; easing.type: Easing.InQuad }

    objectName: "singleOrderPage"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    SingleOrderScreenController {
        id: controller
        labId: page.labId
        orderId: page.orderId
        Component.onCompleted: controller.start()
        onStateChanged: {
            if (controller.state === SingleOrderScreenController.Shown && !page.content)
                page.content = contentComponent.createObject(contentHost)
        }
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
        contentHeight: contentHost.implicitHeight + 2 * page.inset
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        // Pull down past the top and let go: the order loads again under the skeleton.
        onDragEnded: if (scroll.verticalOvershoot < -80) controller.refresh()
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: contentHost
            x: page.inset
            y: page.inset
            width: scroll.width - 2 * page.inset
            implicitHeight: page.content ? page.content.implicitHeight : 0
        }
    }

    Component {
        id: contentComponent

        OrderDetailContent {
            width: contentHost.width
            inset: page.inset
            controller: controller
            layout: page.layout
            isDesktop: page.isDesktop
            isLight: page.isLight
            compact: page.compact
            opacity: page.contentOpacity
        }
    }
}
