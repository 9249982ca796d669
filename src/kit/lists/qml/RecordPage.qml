import QtQuick
import QtQuick.Controls
import Velto.Kit

// The page of one record: the skeleton while its user is read (no app bar), then the app
// bar with Refresh over the skeleton, the error view with its retry, or the content in a
// scroll view that loads again when pulled down past its top. A reload over the shown
// record (the controller's `refreshing`) leaves the content where it is.
//   controller    the page's RecordScreenController (started by itself)
//   title         the app bar's title
//   skeleton      Component shown while loading (OrderDetailSkeleton-like)
//   recordHeader  optional Component at the top of the content, scrolling away with it
//   stickyBar     optional Component under the header that stays at the top of the view
//                 once the header has scrolled away (a tab bar); with one, the content
//                 is at least as tall as the view under the bar, so the bar can stick
//   recordContent Component of the record's content; the three are made with the first
//                 record shown (until then the skeleton covers the page) and kept for the
//                 later ones, inside a host as wide as the page less `inset` each side
//   waitsForRecord  false for a page whose record feeds only parts of it: the content is
//                 made at once and always shows, with no skeleton or error view over it
//   refreshable   a pull past the top loads again (true)
//   errorTitle    the error view's title
//   inset         the content's inset (24 px wider than 900 px, else 16)
//   recordWidth, viewHeight   the width the content lays out in, the scroll view's height
//   contentOpacity  the content's fade over the page's first half second
//   barName, contentName   object names of the bar and of the scroll view
Page {
    id: page

    required property RecordScreenController controller
    property Component skeleton
    property Component recordHeader
    property Component stickyBar
    property Component recordContent
    property bool waitsForRecord: true
    property bool refreshable: true
    property string errorTitle: "Failed to load"
    property real inset: page.width > 900 ? 24 : 16
    readonly property real recordWidth: scroll.width - 2 * page.inset
    readonly property real viewHeight: scroll.height
    property string barName: "refreshAppBar"
    property string contentName: "recordContent"
    // The content, its header and bar, once made.
    property Item shownContent: null
    property Item shownHeader: null
    property Item shownBar: null
    property bool made: false
    // Shown later, the content takes the fade where it is.
    property real contentOpacity
    NumberAnimation on contentOpacity { to: 1; duration: 500; easing.type: Easing.InQuad }

    readonly property bool waiting: page.controller.state === RecordScreenController.WaitingForUser
    readonly property bool shown: page.controller.state === RecordScreenController.Shown || !page.waitsForRecord

    background: Rectangle { color: Theme.colors.scaffoldBackground }

    function makeContent() {
        if (page.made || !page.shown)
            return
        page.made = true
        if (page.recordHeader)
            page.shownHeader = page.recordHeader.createObject(headerHost)
        if (page.stickyBar)
            page.shownBar = page.stickyBar.createObject(barHost)
        if (page.recordContent)
            page.shownContent = page.recordContent.createObject(contentArea)
    }
    Component.onCompleted: page.makeContent()

    Connections {
        target: page.controller
        function onStateChanged() { page.makeContent() }
    }

    header: RefreshAppBar {
        objectName: page.barName
        visible: !page.waiting
        height: visible ? implicitHeight : 0
        title: page.title
        onRefresh: page.controller.refresh()
    }

    Loader {
        anchors.fill: parent
        active: page.waitsForRecord && (page.waiting || page.controller.state === RecordScreenController.Loading)
        sourceComponent: page.skeleton
    }

    Loader {
        anchors.fill: parent
        active: page.waitsForRecord && page.controller.state === RecordScreenController.Failed
        // The loader makes the view in a context of its own, not bound to this file's: it
        // reaches the page's id the unbound way.
        // qmllint disable unqualified
        sourceComponent: ErrorState {
            title: page.errorTitle
            error: page.controller.errorText
            onRetry: page.controller.refresh()
        }
        // qmllint enable unqualified
    }

    Flickable {
        id: scroll
        objectName: page.contentName
        anchors.fill: parent
        visible: page.shown
        contentWidth: width
        contentHeight: contentHost.implicitHeight + 2 * page.inset
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        // Pull down past the top and let go: the record loads again under the skeleton.
        onDragEnded: if (page.refreshable && scroll.verticalOvershoot < -80) page.controller.refresh()
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: contentHost
            x: page.inset
            y: page.inset
            width: page.recordWidth
            implicitHeight: contentArea.y + contentArea.height

            Item {
                id: headerHost
                width: contentHost.width
                height: page.shownHeader ? page.shownHeader.height : 0
            }
            Item {
                id: contentArea
                y: headerHost.height + barHost.height
                width: contentHost.width
                height: Math.max(page.shownContent ? page.shownContent.implicitHeight : 0,
                                 page.shownBar ? scroll.height - barHost.height - 2 * page.inset : 0)
            }
            // Over the content; it stays at the top once the header has scrolled away.
            Item {
                id: barHost
                y: Math.max(headerHost.height, scroll.contentY - page.inset)
                z: 1
                width: contentHost.width
                height: page.shownBar ? page.shownBar.height : 0
            }
        }
    }
}
