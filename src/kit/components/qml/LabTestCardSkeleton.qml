import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The placeholder of one test card, with 12 px below it.
Item {
    objectName: "labTestCardSkeleton"
    implicitHeight: card.implicitHeight + 12

    SkeletonCard {
        id: card
        width: parent.width
        radius: 14

        RowLayout {
            Layout.fillWidth: true
            SkeletonBox { implicitWidth: 160; implicitHeight: 15 }
            Item { Layout.fillWidth: true }
            SkeletonBox { implicitWidth: 60; implicitHeight: 20; radius: 10 }
        }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 12 }
        SkeletonBox { implicitWidth: 220; implicitHeight: 12 }
        RowLayout {
            spacing: 6
            SkeletonBox { implicitWidth: 70; implicitHeight: 18; radius: 9 }
            SkeletonBox { implicitWidth: 70; implicitHeight: 18; radius: 9 }
        }
    }
}
