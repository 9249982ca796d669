import QtQuick
import Velto.Kit
import Velto.Shell

// One page of a RouteStack: loads the screen's QML page with its arguments. A registered
// screen gets its path parameters as properties (labId, orderId, ...) and its location's
// query as `query` (a map, kept current while the page stays), so every registered page
// declares `property var query`; the placeholder gets screen, arguments and location; the
// shell page gets its own stack and location.
Item {
    id: frame

    property string key
    property string screen
    property string location
    property var arguments: ({})
    property var query: ({})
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
                props = Object.assign({ query: frame.query }, frame.arguments)
            loader.setSource(frame.pageUrl, props)
        }
    }

    Binding {
        target: loader.item
        property: "location"
        value: frame.location
        when: loader.item !== null && (frame.pages !== null || frame.placeholder)
    }

    Binding {
        target: loader.item
        property: "query"
        value: frame.query
        when: loader.item !== null && frame.pages === null && !frame.placeholder
    }
}
