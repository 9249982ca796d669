pragma ComponentBehavior: Bound

import QtQuick
import Velto.Kit
import Velto.Dashboard

// A grid of counter cards that does not scroll by itself: the column count of its rule,
// 10 apart both ways, every tile 80 + 56 × the text scale high. An empty list takes no
// space at all.
//   items   [StatItemData maps]; wide, medium: the dashboard's width flags
Item {
    id: grid

    property var items: []
    property bool wide: false
    property bool medium: false
    property real textScale: 1
    readonly property int columns: DashboardRules.statGridColumns(grid.items.length, grid.wide, grid.medium)
    readonly property real tileHeight: 80 + 56 * grid.textScale
    readonly property int rows: Math.ceil(grid.items.length / Math.max(1, grid.columns))

    objectName: "statGrid"
    visible: grid.items.length > 0
    implicitHeight: grid.items.length > 0 ? grid.rows * grid.tileHeight + (grid.rows - 1) * 10 : 0

    Repeater {
        model: grid.items
        StatCard {
            required property var modelData
            required property int index
            readonly property int column: index % grid.columns
            item: modelData
            x: column * (width + 10)
            y: Math.floor(index / grid.columns) * (grid.tileHeight + 10)
            width: (grid.width - (grid.columns - 1) * 10) / grid.columns
            height: grid.tileHeight
        }
    }
}
