import QtQuick
import QtQuick.Controls
import Velto.Kit

// The scrolling list of a list page: a row per row of the controller's model, the next
// page as it nears its end (or while its rows do not fill it), the footer below the last
// row while that page comes, a pull down past the top that loads again, and a fade-in.
//   controller       the page's PagedListController
//   rowSource        the rows' file, read on the loader's thread so the page's first frame
//                    does not wait for it; or
//   delegate         a row component given at once
//   rowContext       what the rows need of their page (read as ListView.view.rowContext)
//   loadingMoreText  the footer's words ("Loading more…")
//   wide             the page is wider than 900 px (rows read it through ListView.view)
// The file has no bound component behaviour: an inline footer of such a file is never made.
ListView {
    id: list

    required property PagedListController controller
    property url rowSource
    property QtObject rowContext: null
    property string loadingMoreText: "Loading more…"
    property bool wide: false

    function offset(): real { return feed.offset() }
    function maxExtent(): real { return feed.maxExtent() }
    function fillLater(): void { feed.fillLater() }

    objectName: "pagedList"
    clip: true
    model: list.controller.list
    spacing: 12
    topMargin: 12
    bottomMargin: 12
    leftMargin: list.wide ? 24 : 12
    rightMargin: list.wide ? 24 : 12
    boundsBehavior: Flickable.DragOverBounds
    // Rows scrolled away are kept and refilled with the next rows. None is made beyond
    // the edges: a refilled row costs a flicked frame little, while rows made ahead
    // weigh on the first frame with rows and on every jump of a screen.
    reuseItems: true
    cacheBuffer: 0
    opacity: 0
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
    // The view keeps its old contentX when the inset changes: without this the rows
    // would shift sideways by the difference when the page crosses 900 px.
    onLeftMarginChanged: list.contentX = -list.leftMargin
    ScrollBar.vertical: ScrollBar {}
    Component.onCompleted: list.opacity = 1

    PagedViewFeed {
        id: feed
        view: list
        controller: list.controller
        rowSource: list.rowSource
        onRowReady: row => list.delegate = row
    }

    // The footer is made by the view, unbound to this file's context (see above): it
    // reaches the list's id the unbound way.
    // qmllint disable unqualified
    footer: PagedLoadingFooter {
        width: list.width - list.leftMargin - list.rightMargin
        rows: list.controller.list
        text: list.loadingMoreText
    }
    // qmllint enable unqualified
}
