import QtQuick
import Velto.Shell

// Holds the place of the order page's "Timeline" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool isLight
    property bool isDesktop

    objectName: "OrderTimelineSection"
    heading: "Timeline"
    note: "The order's steps so far and the next ones."
    glyph: IconHelper.getLucideIcon("history")
}
