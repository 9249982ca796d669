import QtQuick
import Velto.Shell

// One page of a RouteStack: loads the screen's QML page with its arguments. A registered
// screen gets its path parameters as properties (labId, orderId, ...); the placeholder
// gets screen, arguments and location; the shell page gets its own stack and location.
Item {
    id: frame

    property string key
    property string screen
    property string location
    property var arguments: ({})
    property url pageUrl
    property bool placeholder
    property RouteStackModel pages: null
    readonly property var page: loader.item

    objectName: "routePage:" + frame.key

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: {
            let props
            if (frame.pages)
                props = { pages: frame.pages, location: frame.location }
            else if (frame.placeholder)
                props = { screen: frame.screen, arguments: frame.arguments, location: frame.location }
            else
                props = frame.arguments
            loader.setSource(frame.pageUrl, props)
        }
    }

    Binding {
        target: loader.item
        property: "location"
        value: frame.location
        when: loader.item !== null && (frame.pages !== null || frame.placeholder)
    }
}
