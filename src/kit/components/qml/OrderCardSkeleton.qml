import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The placeholder of one order card. `wide`: 16 px side margins, else 12.
Item {
    id: skeleton

    property bool wide: false

    objectName: "orderCardSkeleton"
    implicitHeight: card.implicitHeight + 2 * 4

    SkeletonCard {
        id: card
        x: skeleton.wide ? 16 : 12
        y: 4
        width: skeleton.width - 2 * card.x
        radius: 12

        RowLayout {
            Layout.fillWidth: true
            SkeletonBox { implicitWidth: 120; implicitHeight: 14 }
            Item { Layout.fillWidth: true }
            SkeletonBox { implicitWidth: 72; implicitHeight: 20; radius: 10 }
        }
        RowLayout {
            spacing: 6
            SkeletonBox { implicitWidth: 64; implicitHeight: 18; radius: 9 }
            SkeletonBox { implicitWidth: 54; implicitHeight: 18; radius: 9 }
            SkeletonBox { implicitWidth: 46; implicitHeight: 18; radius: 9 }
        }
        SkeletonBox { implicitWidth: 180; implicitHeight: 12 }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 54; radius: 8 }
    }
}
