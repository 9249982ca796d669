import QtQuick
import Velto.Kit

// The placeholder of one test card, with 12 px below it: rows of 160 x 15 with 60 x 20 r10
// at the right end; full x 12; 220 x 12; two 70 x 18 r9. The rows are a column 10 px apart,
// 14 px in from the card's edges, each box centred on its row's height.
//
// The boxes are placed by hand: the list's skeleton of six cards is made on the list page's
// first frame, where layouts and their attached objects cost more than the boxes.
Item {
    id: skeleton

    objectName: "labTestCardSkeleton"
    implicitHeight: card.height + 12

    SkeletonCard {
        id: card

        readonly property real inner: card.width - 2 * card.padding

        width: skeleton.width
        height: 2 * card.padding + 20 + 10 + 12 + 10 + 12 + 10 + 18
        radius: 14

        SkeletonBox {
            x: card.padding
            y: card.padding + 3 // centred on the row's 20 px, on a whole pixel
            implicitWidth: Math.min(160, card.inner - 60)
            implicitHeight: 15
        }
        SkeletonBox {
            x: card.width - card.padding - 60
            y: card.padding
            implicitWidth: 60
            implicitHeight: 20
            radius: 10
        }
        SkeletonBox { x: card.padding; y: card.padding + 30; implicitWidth: card.inner; implicitHeight: 12 }
        SkeletonBox { x: card.padding; y: card.padding + 52; implicitWidth: Math.min(220, card.inner); implicitHeight: 12 }
        SkeletonBox { x: card.padding; y: card.padding + 74; implicitWidth: 70; implicitHeight: 18; radius: 9 }
        SkeletonBox { x: card.padding + 76; y: card.padding + 74; implicitWidth: 70; implicitHeight: 18; radius: 9 }
    }
}
