pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Shell
import Velto.Orders

// The scrolling list of the order list page: a card per row of the screen's model, more
// rows as it nears its end, "Loading more orders..." below the last card while they come,
// and a pull down past the top that loads again.
//   controller   the page's LabOrdersScreenController
//   cards        the LabOrderCardController of the cards' looks and event buttons
//   wide         the page is wider than 900 px
ListView {
    id: list

    required property LabOrdersScreenController controller
    required property LabOrderCardController cards
    property bool wide: false

    objectName: "ordersList"
    clip: true
    model: list.controller.model
    spacing: 12
    topMargin: 12
    bottomMargin: 12
    leftMargin: list.wide ? 24 : 12
    rightMargin: list.wide ? 24 : 12
    boundsBehavior: Flickable.DragOverBounds
    // Cards scrolled away are kept and refilled with the next rows, and about two cards
    // beyond each edge are made ahead of need.
    reuseItems: true
    cacheBuffer: 480
    opacity: 0
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
    onContentYChanged: list.controller.scrolled(list.contentY - list.originY + list.topMargin,
                                                Math.max(0, list.contentHeight + list.topMargin + list.bottomMargin
                                                         - list.height))
    // Pull down past the top and let go: the list loads again.
    onDragEnded: if (list.verticalOvershoot < -80) list.controller.refresh()
    ScrollBar.vertical: ScrollBar {}

    // The card's file is read on the loader's thread while the page's first frame is drawn
    // and its first orders are asked for: the page does not wait for the card's types.
    Component.onCompleted: {
        list.opacity = 1
        const row = Qt.createComponent("OrderListRow.qml", Component.Asynchronous, list)
        const ready = function() {
            if (row.status === Component.Ready)
                list.delegate = row
            else if (row.status === Component.Error)
                console.error(row.errorString())
        }
        if (row.status === Component.Loading)
            row.statusChanged.connect(ready)
        else
            ready()
    }

    footer: Item {
        width: list.width - list.leftMargin - list.rightMargin
        height: list.controller.list.loadingMore ? 80 : 0
        visible: list.controller.list.loadingMore
        Column {
            anchors.centerIn: parent
            spacing: 6
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                running: list.controller.list.loadingMore
            }
            AppText {
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: "Loading more orders..."
            }
        }
    }
}
