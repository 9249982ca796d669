import QtQuick
import QtQuick.Shapes
import Velto.Kit

// A page's pinned header that collapses as its content scrolls: the frame's app bar (back,
// the page's refresh, the account menu) over an area on a diagonal gradient that holds the
// page's own header (the children). Scrolling the content shrinks the area until only the
// bar, `collapsedHeight` high, is left; pulling past the top stretches it.
//
// The page anchors its scroll view `collapsedHeight` below the header's top and puts
// `spacerHeight` of room at the top of its content: the area then always ends where the
// content begins, so nothing the keyboard reaches lies under it.
//   controller       the page's RecordScreenController: Refresh runs its refresh()
//   flickable        the page's scroll view
//   expandedHeight   the whole header's height before any scroll (160)
//   title            the bar's title ("")
//   turnsOnRefresh   Refresh's icon turns once while a reload runs (false)
//   startColor, middleColor, endColor   the gradient from top left to bottom right
//   progress         0 expanded, 1 collapsed
Item {
    id: header

    required property RecordScreenController controller
    property Flickable flickable
    property real expandedHeight: 160
    readonly property real collapsedHeight: 56
    readonly property real spacerHeight: header.expandedHeight - header.collapsedHeight
    property string title
    property bool turnsOnRefresh: false
    property color startColor: Theme.colors.primary
    property color middleColor: Theme.withOpacity(Theme.colors.primary, 0.85)
    property color endColor: Theme.withOpacity(Theme.colors.accent, 0.9)
    default property alias content: area.data

    // How far the content has scrolled past its top (negative while pulled down).
    readonly property real scrolled: header.flickable ? header.flickable.contentY - header.flickable.originY : 0
    readonly property real areaHeight: Math.max(0, header.spacerHeight - header.scrolled)
    readonly property real progress: header.spacerHeight > 0
                                     ? Math.min(1, Math.max(0, header.scrolled / header.spacerHeight)) : 1

    objectName: "collapsingHeader"
    z: 1
    implicitHeight: header.collapsedHeight + header.areaHeight
    height: implicitHeight
    clip: true

    Shape {
        id: backdrop
        objectName: "headerGradient"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        height: header.areaHeight
        visible: header.areaHeight > 0
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: backdrop.width
                y2: backdrop.height
                GradientStop { position: 0; color: header.startColor }
                GradientStop { position: 0.5; color: header.middleColor }
                GradientStop { position: 1; color: header.endColor }
            }
            startX: 0
            startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // The page's header keeps its expanded height and is cut as the area shrinks. It stays
    // on the Tab path when collapsed: the keyboard reaching one of its controls opens it.
    FocusScope {
        id: area
        objectName: "headerArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        height: Math.max(header.spacerHeight, header.areaHeight)
        opacity: Math.max(0.01, 1 - header.progress)
        onActiveFocusChanged: if (area.activeFocus && header.flickable) header.flickable.contentY = header.flickable.originY
    }

    PageAppBar {
        id: bar
        objectName: "collapsingBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: header.collapsedHeight
        title: header.title
        actions: [
            ToolIconButton {
                id: refresh
                objectName: "refreshButton"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                glyph: IconHelper.getLucideIcon("refresh-cw")
                size: 20
                label: "Refresh"
                color: bar.contentColor
                onClicked: header.controller.refresh()
                contentItem: AppIcon {
                    objectName: "refreshIcon"
                    glyph: refresh.glyph
                    size: refresh.size
                    color: refresh.color
                    rotation: header.turnsOnRefresh && header.controller.refreshing ? 360 : 0
                    Behavior on rotation {
                        NumberAnimation { duration: 500 }
                    }
                }
            }
        ]
    }
}
