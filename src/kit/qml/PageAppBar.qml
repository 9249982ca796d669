import QtQuick
import Velto.Kit

// The app bar of a kit page: the frame's bar (FrameViews.appBar) with the page's title,
// drawer and actions. Usage:
//   header: PageAppBar { title: "Orders"; actions: [ ToolIconButton { ... } ] }
//   contentColor    the colour of the bar's text and icons, for the actions
Loader {
    id: host

    property string title
    property var drawer: null
    // Placed among the bar's own actions, before the theme switcher.
    property list<Item> actions
    readonly property color contentColor: Theme.dark ? "white" : "black"

    source: FrameViews.appBar
    onLoaded: host.item["actions"] = host.actions

    Binding {
        target: host.item
        property: "title"
        value: host.title
    }
    Binding {
        target: host.item
        property: "drawer"
        value: host.drawer
    }
}
