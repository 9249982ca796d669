import QtQuick
import Velto.Kit

// The placeholder of one order card. `wide`: 16 px side margins, else 12; 4 px above and
// below. Rows of 120 x 14 with 72 x 20 r10 at the right end; three chips 64 x 18, 54 x 18,
// 46 x 18 r9; 180 x 12; full x 54 r8. The rows are a column 10 px apart, 14 px in from the
// card's edges, each box centred on its row's height.
//
// The boxes are placed by hand: the list's skeleton of five cards is made on the list page's
// first frame, where layouts and their attached objects cost more than the boxes.
Item {
    id: skeleton

    property bool wide: false

    objectName: "orderCardSkeleton"
    implicitHeight: card.height + 2 * 4

    SkeletonCard {
        id: card

        readonly property real inner: card.width - 2 * card.padding

        x: skeleton.wide ? 16 : 12
        y: 4
        width: skeleton.width - 2 * card.x
        height: 2 * card.padding + 20 + 10 + 18 + 10 + 12 + 10 + 54
        radius: 12

        SkeletonBox {
            x: card.padding
            y: card.padding + 3
            implicitWidth: Math.min(120, card.inner - 72)
            implicitHeight: 14
        }
        SkeletonBox {
            x: card.width - card.padding - 72
            y: card.padding
            implicitWidth: 72
            implicitHeight: 20
            radius: 10
        }
        SkeletonBox { x: card.padding; y: card.padding + 30; implicitWidth: 64; implicitHeight: 18; radius: 9 }
        SkeletonBox { x: card.padding + 70; y: card.padding + 30; implicitWidth: 54; implicitHeight: 18; radius: 9 }
        SkeletonBox { x: card.padding + 130; y: card.padding + 30; implicitWidth: 46; implicitHeight: 18; radius: 9 }
        SkeletonBox { x: card.padding; y: card.padding + 58; implicitWidth: Math.min(180, card.inner); implicitHeight: 12 }
        SkeletonBox { x: card.padding; y: card.padding + 80; implicitWidth: card.inner; implicitHeight: 54; radius: 8 }
    }
}
