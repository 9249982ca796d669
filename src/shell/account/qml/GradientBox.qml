import QtQuick
import QtQuick.Shapes
import Velto.Kit
import Velto.Shell

// A rounded box filled with a diagonal gradient, top-left to bottom-right (the tiles and
// header bands of the account pages). Children are drawn above the fill.
// topRadius / bottomRadius round the two upper or the two lower corners.
Item {
    id: box

    property color from: Theme.scheme.primary
    property color to: Theme.scheme.secondary
    property real radius: 0
    property real topRadius: box.radius
    property real bottomRadius: box.radius

    Shape {
        anchors.fill: parent
        // Multisampled so the rounded corners are smooth.
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: box.width
                y2: box.height
                GradientStop { position: 0; color: box.from }
                GradientStop { position: 1; color: box.to }
            }
            startX: box.topRadius
            startY: 0
            PathLine { x: box.width - box.topRadius; y: 0 }
            PathArc { x: box.width; y: box.topRadius; radiusX: box.topRadius; radiusY: box.topRadius }
            PathLine { x: box.width; y: box.height - box.bottomRadius }
            PathArc {
                x: box.width - box.bottomRadius
                y: box.height
                radiusX: box.bottomRadius
                radiusY: box.bottomRadius
            }
            PathLine { x: box.bottomRadius; y: box.height }
            PathArc { x: 0; y: box.height - box.bottomRadius; radiusX: box.bottomRadius; radiusY: box.bottomRadius }
            PathLine { x: 0; y: box.topRadius }
            PathArc { x: box.topRadius; y: 0; radiusX: box.topRadius; radiusY: box.topRadius }
        }
    }
}
