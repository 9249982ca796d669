import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's timeline card: the title row and the current step; a press opens the
// full timeline.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   isLight            lighter tints in the light theme
//   isDesktop          the wider inset of the desktop class
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool isLight: !Theme.dark
    property bool isDesktop

    objectName: "OrderTimelineSection"
    Layout.fillWidth: true
    padding: card.isDesktop ? 20 : 16

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        SectionHeader {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("clock")
            title: "Order Timeline"
            color: Theme.colors.accent
            isLight: card.isLight
        }
        OrderTimelineWidget {
            objectName: "orderTimeline"
            Layout.fillWidth: true
            order: card.order
            accentColor: Theme.colors.accent
            iconSize: 28
            lineWidth: 2
            // The page's width around the card: the content inset on both sides.
            availableWidth: card.width + 2 * (card.isDesktop ? 24 : 16)
        }
    }
}
