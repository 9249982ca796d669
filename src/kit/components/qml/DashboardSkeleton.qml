pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The placeholder of a dashboard: greeting, four statistic tiles, two large boxes.
//   wide        28 px side padding and 4 tile columns, else 14 px and 2
//   textScale   the tiles' height (118 px) follows the text scale
Flickable {
    id: view

    property bool wide: false
    property real textScale: 1

    objectName: "dashboardSkeleton"
    clip: true
    contentWidth: view.width
    contentHeight: column.implicitHeight + 2 * 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        readonly property int side: view.wide ? 28 : 14
        x: column.side
        y: 16
        width: view.width - 2 * column.side
        spacing: 16

        RowLayout {
            spacing: 14
            SkeletonBox { implicitWidth: 64; implicitHeight: 64; radius: 20 }
            ColumnLayout {
                spacing: 8
                SkeletonBox { implicitWidth: 110; implicitHeight: 14 }
                SkeletonBox { implicitWidth: 180; implicitHeight: 20 }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 4 : 2
            rowSpacing: 10
            columnSpacing: 10
            Repeater {
                model: 4
                StatTileSkeleton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 118 * view.textScale
                }
            }
        }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 180; radius: 14 }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 180; radius: 14 }
    }
}
