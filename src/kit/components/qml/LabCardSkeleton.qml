import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The placeholder of one lab card, on the card colour.
SkeletonCard {
    id: card

    objectName: "labCardSkeleton"
    implicitHeight: column.implicitHeight + 2 * card.padding
    useCardColor: true
    radius: 14

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 10

        RowLayout {
            spacing: 12
            SkeletonBox { implicitWidth: 40; implicitHeight: 40; radius: 10 }
            ColumnLayout {
                spacing: 8
                SkeletonBox { implicitWidth: 140; implicitHeight: 14 }
                SkeletonBox { implicitWidth: 70; implicitHeight: 16; radius: 8 }
            }
        }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 12 }
        SkeletonBox { implicitWidth: 200; implicitHeight: 12 }
        SkeletonBox { implicitWidth: 160; implicitHeight: 12 }
    }
}
