pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The full order timeline as the side panel or bottom sheet shows it: the panel header
// and every step in full-screen form, scrolling.
//   steps       the step maps (OrderTimelineWidgetController.steps)
//   iconSize, lineWidth   as the timeline's
Item {
    id: panel

    property var steps: []
    property real iconSize: 28
    property real lineWidth: 2

    objectName: "orderTimelinePanel"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FilterPanelHeader {
            Layout.fillWidth: true
            title: "Order Timeline"
            icon: IconHelper.getLucideIcon("clock")
        }
        Flickable {
            id: flick
            objectName: "timelineScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: list.implicitHeight + 16 + 24
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: list
                x: 20
                y: 16
                width: flick.width - 40
                spacing: 8
                Repeater {
                    model: panel.steps
                    delegate: OrderTimelineStep {
                        required property var modelData
                        required property int index
                        objectName: "timelineStep:" + index
                        width: list.width
                        step: modelData
                        iconSize: panel.iconSize
                        lineWidth: panel.lineWidth
                        isFullScreen: true
                    }
                }
            }
        }
    }
}
