import QtQuick
import QtQuick.Controls
import Velto.Shell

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

    // What the model asks for next, from where the view stands.
    function offset(): real { return list.contentY - list.originY + list.topMargin }
    function maxExtent(): real {
        return Math.max(0, list.contentHeight + list.topMargin + list.bottomMargin - list.height)
    }
    // After a page has landed or the view has grown: on while the rows do not fill it,
    // once the view has laid the new rows out.
    function fillLater(): void { fillTimer.restart() }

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
    onContentYChanged: list.controller.scrolled(list.offset(), list.maxExtent())
    onContentHeightChanged: list.fillLater()
    onHeightChanged: list.fillLater()
    // Pull down past the top and let go: the list loads again.
    onDragEnded: if (list.verticalOvershoot < -80) list.controller.refresh()
    ScrollBar.vertical: ScrollBar {}

    Timer {
        id: fillTimer
        interval: 0
        onTriggered: {
            // Lay the landed rows out now, not at the next frame: the extent then counts
            // them (a first page that fills the view asks for no second one yet), and the
            // rows are made while the frame still waits for its turn.
            list.forceLayout()
            list.controller.fill(list.offset(), list.maxExtent())
        }
    }
    Connections {
        target: list.controller.list
        function onStateChanged() { list.fillLater() }
    }

    Component.onCompleted: {
        list.opacity = 1
        if (list.rowSource.toString().length === 0)
            return
        const row = Qt.createComponent(list.rowSource, Component.Asynchronous, list)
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

    // The footer is made by the view, unbound to this file's context (see above): it
    // reaches the list's id the unbound way.
    // qmllint disable unqualified
    footer: Item {
        objectName: "loadingMore"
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
                text: list.loadingMoreText
            }
        }
    }
    // qmllint enable unqualified
}
