import QtQuick
import QtQuick.Shapes
import Velto.Kit
import Velto.Shell

// The gradient behind the sign-in, sign-up and password screens, running from the top-left
// corner to the bottom-right one over the screen background.
Rectangle {
    id: background

    color: Theme.colors.scaffoldBackground

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: background.width
                y2: background.height
                GradientStop {
                    position: 0
                    color: Theme.dark ? Theme.scheme.surface
                                      : Theme.withOpacity(Theme.colors.backgroundSoft, 0.3)
                }
                GradientStop {
                    position: 0.5
                    color: Theme.dark ? Theme.scheme.surface
                                      : Theme.withOpacity(Theme.colors.primary, 0.1)
                }
                GradientStop {
                    position: 1
                    color: Theme.dark ? "#0F1F3D" : "white"
                }
            }
            startX: 0
            startY: 0
            PathLine { x: background.width; y: 0 }
            PathLine { x: background.width; y: background.height }
            PathLine { x: 0; y: background.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
