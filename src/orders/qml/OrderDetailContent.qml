pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Orders

// The shown order: header, actions card, timeline (when it has steps), then the cards in
// the arrangement of the window class ("mobile", "tablet" or "desktop").
ColumnLayout {
    id: content

    required property SingleOrderScreenController controller
    property string layout: "desktop"
    property bool isDesktop
    property bool isLight
    property bool compact
    property real inset: 24

    spacing: 20

    OrderHeaderWidget {
        order: content.controller.order
        orderData: content.controller.orderData
        isDesktop: content.isDesktop
        isLight: content.isLight
    }
    OrderActionsCard {
        Layout.fillWidth: true
        order: content.controller.order
        orderData: content.controller.orderData
        isLight: content.isLight
        onUpdated: order => content.controller.onUpdated(order)
    }
    OrderTimelineSection {
        visible: content.controller.hasTimeline
        order: content.controller.order
        orderData: content.controller.orderData
        isLight: content.isLight
        isDesktop: content.isDesktop
    }

    OrderCardGrid {
        Layout.fillWidth: true
        controller: content.controller
        layout: content.layout
        isLight: content.isLight
        compact: content.compact
    }
}
