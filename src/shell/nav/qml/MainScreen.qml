import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

// The shell page around every signed-in page: waits for the stored sign-in record, then
// shows the shell; without one it shows the error and no navigation. The router keeps
// this page (and so the shell) while the location moves between its destinations.
Page {
    id: main

    required property RouteStackModel pages
    property string location
    property var query: ({}) // every routed page takes its location's query; this one reads none

    objectName: "mainScreen"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    MainScreenController {
        id: controller
    }

    BusyIndicator {
        objectName: "mainScreenLoading"
        anchors.centerIn: parent
        running: controller.status === MainScreenController.Loading
        visible: running
    }

    AppText {
        objectName: "mainScreenError"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, main.width - 2 * Theme.spacingLarge)
        visible: controller.status === MainScreenController.Error
        text: controller.errorText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Loader {
        id: shellLoader
        anchors.fill: parent
        active: controller.status === MainScreenController.Ready
        source: Qt.resolvedUrl("ProviderShell.qml")
    }
    // Once the shell and its landing page are drawn, the features' text styles are made in
    // the turns that follow, unless the sign-in page has made them while the user typed.
    AfterFrame {
        window: main.Window.window
        ready: shellLoader.status === Loader.Ready
        onPassed: controller.prepareTextStyles()
    }
    Binding {
        target: shellLoader.item
        property: "pages"
        value: main.pages
        when: shellLoader.item !== null
    }
    Binding {
        target: shellLoader.item
        property: "location"
        value: main.location
        when: shellLoader.item !== null
    }
}
