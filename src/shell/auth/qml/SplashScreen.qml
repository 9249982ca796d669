import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import Velto.Kit
import Velto.Shell

// The start page ("/"): the primary colour with a white progress indicator while the
// controller decides between landing and the sign-in page.
Page {
    id: screen

    property var query: ({}) // every routed page takes its location's query; this one reads none

    objectName: "splashScreen"
    background: Rectangle { color: Theme.colors.primary }

    SplashScreenController {
        id: controller
    }

    BusyIndicator {
        objectName: "splashProgress"
        anchors.centerIn: parent
        running: true
        Material.accent: "white"
    }
}
