import QtQuick
import QtQuick.Controls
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
