import QtQuick
import Velto.Kit

// What a paged list or grid does with its controller: the next page as the view nears its
// end, and after a page has landed or the view has grown while the rows do not fill it;
// a pull down past the top that loads again; the rows' file read on the loader's thread.
//   view         the ListView or GridView fed
//   controller   the page's PagedListController
//   rowSource    the rows' file; rowReady(row) hands its component over once read
Item {
    id: feed

    required property Flickable view
    required property PagedListController controller
    property url rowSource

    signal rowReady(Component row)

    // What the model asks for next, from where the view stands.
    function offset(): real { return feed.view.contentY - feed.view.originY + feed.view.topMargin }
    function maxExtent(): real {
        return Math.max(0, feed.view.contentHeight + feed.view.topMargin + feed.view.bottomMargin - feed.view.height)
    }
    // After a page has landed or the view has grown: on while the rows do not fill it,
    // once the view has laid the new rows out.
    function fillLater(): void { fillTimer.restart() }

    visible: false

    Connections {
        target: feed.view
        function onContentYChanged() { feed.controller.scrolled(feed.offset(), feed.maxExtent()) }
        function onContentHeightChanged() { feed.fillLater() }
        function onHeightChanged() { feed.fillLater() }
        // Pull down past the top and let go: the list loads again.
        function onDragEnded() {
            if (feed.view.verticalOvershoot < -80)
                feed.controller.refresh()
        }
    }
    Connections {
        target: feed.controller.list
        function onStateChanged() { feed.fillLater() }
    }
    Timer {
        id: fillTimer
        interval: 0
        onTriggered: {
            // Lay the landed rows out now, not at the next frame: the extent then counts
            // them (a first page that fills the view asks for no second one yet), and the
            // rows are made while the frame still waits for its turn.
            const list = feed.view as ListView
            const grid = feed.view as GridView
            if (list)
                list.forceLayout()
            else if (grid)
                grid.forceLayout()
            feed.controller.fill(feed.offset(), feed.maxExtent())
        }
    }

    Component.onCompleted: {
        if (feed.rowSource.toString().length === 0)
            return
        const row = Qt.createComponent(feed.rowSource, Component.Asynchronous, feed.view)
        const ready = function() {
            if (row.status === Component.Ready)
                feed.rowReady(row)
            else if (row.status === Component.Error)
                console.error(row.errorString())
        }
        if (row.status === Component.Loading)
            row.statusChanged.connect(ready)
        else
            ready()
    }
}
