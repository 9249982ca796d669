import QtQuick
import QtQuick.Controls
import Velto.Shell

// The page of one record: the skeleton while its user is read (no app bar), then the app
// bar with Refresh over the skeleton, the error view with its retry, or the content in a
// scroll view that loads again when pulled down past its top.
//   controller    the page's RecordScreenController (started by itself)
//   title         the app bar's title
//   skeleton      Component shown while loading (OrderDetailSkeleton-like)
//   recordContent Component of the record's content, made with the first record shown
//                 (until then the skeleton covers the page) and kept for the later ones;
//                 it is made inside a host as wide as the page less `inset` each side
//   errorTitle    the error view's title
//   inset         the content's inset (24 px wider than 900 px, else 16)
//   recordWidth   the width the content lays out in
//   contentOpacity  the content's fade over the page's first half second
//   barName, contentName   object names of the bar and of the scroll view
Page {
    id: page

    required property RecordScreenController controller
    property Component skeleton
    property Component recordContent
    property string errorTitle: "Failed to load"
    property real inset: page.width > 900 ? 24 : 16
    readonly property real recordWidth: scroll.width - 2 * page.inset
    property string barName: "refreshAppBar"
    property string contentName: "recordContent"
    // The content, once made.
    property Item shownContent: null
    // Shown later, the content takes the fade where it is.
    property real contentOpacity
    NumberAnimation on contentOpacity { to: 1; duration: 500; easing.type: Easing.InQuad }

    readonly property bool waiting: page.controller.state === RecordScreenController.WaitingForUser
    readonly property bool shown: page.controller.state === RecordScreenController.Shown

    background: Rectangle { color: Theme.colors.scaffoldBackground }

    Connections {
        target: page.controller
        function onStateChanged() {
            if (page.shown && !page.shownContent && page.recordContent)
                page.shownContent = page.recordContent.createObject(contentHost)
        }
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
        active: page.waiting || page.controller.state === RecordScreenController.Loading
        sourceComponent: page.skeleton
    }

    Loader {
        anchors.fill: parent
        active: page.controller.state === RecordScreenController.Failed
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
        onDragEnded: if (scroll.verticalOvershoot < -80) page.controller.refresh()
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: contentHost
            x: page.inset
            y: page.inset
            width: page.recordWidth
            implicitHeight: page.shownContent ? page.shownContent.implicitHeight : 0
        }
    }
}
