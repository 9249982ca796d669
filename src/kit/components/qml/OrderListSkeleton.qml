pragma ComponentBehavior: Bound

import QtQuick
import Velto.Kit

// A list of `count` order-card placeholders that does not scroll (the order list shows 5).
//   count, wide, padding (around the list)
Column {
    id: list

    property int count: 5
    property bool wide: false

    objectName: "orderListSkeleton"

    Repeater {
        model: list.count
        OrderCardSkeleton {
            width: list.width - list.leftPadding - list.rightPadding
            wide: list.wide
        }
    }
}
