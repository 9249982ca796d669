import QtQuick
import Velto.Kit
import Velto.Maps

// The tile map with its zoom buttons, as both map pages show it. The tiles are dimmed in
// the dark theme; the buttons and the keys (+ / -, arrows) zoom and pan.
//   tileUrl, markers, path          as TileMap takes them
//   topInset, bottomInset           what cards over the map cover at its top and bottom
//   fitToPoints(points)             centre and zoom on the points, clear of the insets
//   picked(latitude, longitude)     a click on the map (or Enter on it)
Item {
    id: view

    property alias tileUrl: map.tileUrl
    property alias markers: map.markers
    property alias path: map.path
    property alias map: map
    property real topInset: 0
    property real bottomInset: 0

    signal picked(real latitude, real longitude)

    function fitToPoints(points) { map.fitToPoints(points, 56, 56 + view.topInset, 56 + view.bottomInset) }

    objectName: "mapView"
    clip: true

    TileMap {
        id: map
        objectName: "tileMap"
        anchors.fill: parent
        backgroundColor: Theme.dark ? "#2b2f36" : "#e8eaed"
        shade: Theme.dark ? Theme.withOpacity("black", 0.35) : "transparent"
        pathColor: Theme.colors.primary
        focusColor: Theme.colors.borderFocus
        Accessible.role: Accessible.Graphic
        Accessible.name: "Map"
        onPicked: (latitude, longitude) => view.picked(latitude, longitude)
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: view.bottomInset + 16
        spacing: 8
        Repeater {
            model: [{ name: "zoomIn", label: "Zoom in", glyph: "plus" }, { name: "zoomOut", label: "Zoom out", glyph: "minus" }]
            delegate: Rectangle {
                required property var modelData
                width: 40
                height: 40
                radius: Theme.radiusMedium
                color: Theme.colors.surface
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.border, 0.6)
                ToolIconButton {
                    objectName: parent.modelData.name
                    anchors.fill: parent
                    glyph: IconHelper.getLucideIcon(parent.modelData.glyph)
                    label: parent.modelData.label
                    onClicked: parent.modelData.name === "zoomIn" ? map.zoomIn() : map.zoomOut()
                }
            }
        }
    }
}
