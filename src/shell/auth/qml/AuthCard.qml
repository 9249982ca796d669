import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import Velto.Kit
import Velto.Shell

// The form card of the sign-in frame: white (light) or the scheme's surface (dark),
// corners of 32 px, an outline at 10 %, and in the light theme a faint shadow below.
Pane {
    id: card

    background: Item {
        // A soft shadow (the shadow colour at 5 %, blurred 20 px, 4 px down), as a few
        // widening layers whose opacities add up to the colour's.
        Repeater {
            model: Theme.dark ? 0 : 4
            delegate: Rectangle {
                required property int index
                readonly property real spread: (index + 1) * 5
                x: -spread / 2
                y: 4 - spread / 2
                width: parent.width + spread
                height: parent.height + spread
                radius: 32 + spread / 2
                color: Theme.withOpacity(Theme.colors.shadow, 0.05 / 4)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 32
            color: Theme.dark ? Theme.scheme.surface : "white"
            border.width: 1
            border.color: Theme.withOpacity(Theme.scheme.outline, 0.1)
        }
    }
}
