import QtQuick
import Velto.Shell

// A shimmering placeholder box of a first load. Size it with implicitWidth/implicitHeight
// (Layout.fillWidth for the full available width); `radius` is 6 unless set.
// A highlight band travels from the centre to the left and out, every 1200 ms, on the
// theme's skeleton colours. Each box runs its own animation while it is shown.
Rectangle {
    id: box

    // 0 to 1 over one sweep; the gradient runs from -1 - 2t to 1 - 2t across the box
    // (-1 the left edge, 1 the right), base - highlight - base.
    property real phase
    readonly property color baseColor: Theme.colors.skeletonBase
    readonly property color highlightColor: Theme.colors.skeletonHighlight
    // The same line in the box's own 0..1 positions: the highlight at 0.5 - t, the
    // trailing base stop at 1 - t; the colour at the left edge is interpolated, since
    // stops outside the box cannot be given.
    readonly property real highlightAt: 0.5 - box.phase
    readonly property color leftEdgeColor: box.highlightAt >= 0
        ? box.mix(box.baseColor, box.highlightColor, 2 * box.phase)
        : box.mix(box.highlightColor, box.baseColor, 2 * box.phase - 1)

    function mix(a: color, b: color, f: real): color {
        return Qt.rgba(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f,
                       a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f)
    }

    objectName: "skeletonBox"
    radius: 6
    implicitWidth: 100
    implicitHeight: 12

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: box.leftEdgeColor }
        GradientStop {
            position: Math.max(box.highlightAt, 0)
            color: box.highlightAt >= 0 ? box.highlightColor : box.leftEdgeColor
        }
        GradientStop { position: 1 - box.phase; color: box.baseColor }
        GradientStop { position: 1; color: box.baseColor }
    }

    NumberAnimation on phase {
        objectName: "shimmer"
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: box.visible
    }
}
