import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The placeholder of one dashboard statistic tile; it fills the height it is given.
SkeletonCard {
    id: tile

    objectName: "statTileSkeleton"
    implicitHeight: column.implicitHeight + 2 * tile.padding
    radius: 14

    ColumnLayout {
        id: column
        x: tile.padding
        y: tile.padding
        width: tile.width - 2 * tile.padding
        spacing: 10

        SkeletonBox { implicitWidth: 26; implicitHeight: 26; radius: 8 }
        Item {
            Layout.fillHeight: true
            implicitHeight: Math.max(0, tile.height - 2 * tile.padding - 26 - 22 - 11 - 3 * column.spacing)
        }
        SkeletonBox { implicitWidth: 70; implicitHeight: 22 }
        SkeletonBox { implicitWidth: 100; implicitHeight: 11 }
    }
}
