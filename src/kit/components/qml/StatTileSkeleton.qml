import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The placeholder of one dashboard statistic tile; it fills the height it is given.
SkeletonCard {
    id: tile

    objectName: "statTileSkeleton"
    radius: 14

    SkeletonBox { implicitWidth: 26; implicitHeight: 26; radius: 8 }
    Item {
        Layout.fillHeight: true
        implicitHeight: Math.max(0, tile.height - 2 * tile.padding - 26 - 22 - 11 - 3 * tile.spacing)
    }
    SkeletonBox { implicitWidth: 70; implicitHeight: 22 }
    SkeletonBox { implicitWidth: 100; implicitHeight: 11 }
}
