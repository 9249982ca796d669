import QtQuick
import QtQuick.Controls
import Velto.Kit

// The rows of a list page laid out as cards in a grid: `columns` columns, each cell
// `ratio` times as wide as high with a gap around its card (one column: cells of
// `rowHeight`, the card's own height), the next page as for a PagedListView, the footer
// below the last card while it comes, a pull down past the top that loads again, and a
// fade-in. A cell reads GridView.view for cellWidth, cellHeight, gap, controller and
// rowContext.
//   controller, rowSource / delegate, rowContext, loadingMoreText, wide   as PagedListView
//   columns, ratio, rowHeight, inset (the page's side inset)
GridView {
    id: grid

    required property PagedListController controller
    property url rowSource
    property QtObject rowContext: null
    property string loadingMoreText: "Loading more…"
    property bool wide: false
    property int columns: 1
    property real ratio: 1.1
    property real rowHeight: 0
    property real inset: 16
    // More room under the last row (a floating button's).
    property real bottomClearance: 0
    readonly property real gap: grid.columns > 1 ? 16 : 12

    objectName: "pagedGrid"
    clip: true
    model: grid.controller.list
    leftMargin: grid.inset - grid.gap / 2
    rightMargin: grid.inset - grid.gap / 2
    bottomMargin: grid.inset + grid.bottomClearance
    cellWidth: (grid.width - grid.leftMargin - grid.rightMargin) / Math.max(1, grid.columns)
    cellHeight: grid.columns > 1 ? (grid.cellWidth - grid.gap) / grid.ratio + grid.gap : grid.rowHeight + grid.gap
    boundsBehavior: Flickable.DragOverBounds
    opacity: 0
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
    ScrollBar.vertical: ScrollBar {}
    Component.onCompleted: grid.opacity = 1

    PagedViewFeed {
        view: grid
        controller: grid.controller
        rowSource: grid.rowSource
        onRowReady: row => grid.delegate = row
    }

    // The footer is made by the view, unbound to this file's context: it reaches the
    // grid's id the unbound way.
    // qmllint disable unqualified
    footer: PagedLoadingFooter {
        width: grid.width - grid.leftMargin - grid.rightMargin
        rows: grid.controller.list
        text: grid.loadingMoreText
    }
    // qmllint enable unqualified
}
