import QtQuick

// Says `passed()` once, after the first frame of `window` drawn while `ready` holds: a frame
// begins with afterAnimating, and a timer started then runs once that frame is drawn. For
// work that must not delay a page's first frame but should be done before the user asks
// for it. Not an item, so that a page's content keeps its own size.
QtObject {
    id: afterFrame

    // Usually the page's `Window.window`.
    property QtObject window
    property bool ready: true

    signal passed()

    readonly property Connections frames: Connections {
        target: afterFrame.window
        function onAfterAnimating() {
            if (!afterFrame.ready)
                return
            afterFrame.frames.enabled = false
            afterFrame.afterDrawn.start()
        }
    }
    readonly property Timer afterDrawn: Timer {
        interval: 0
        onTriggered: afterFrame.passed()
    }
}
