import QtQuick
import Velto.Shell

// Holds the place of the order page's "Order" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool isDesktop
    property bool isLight

    objectName: "OrderHeaderWidget"
    heading: "Order"
    note: "The order number, status, origin and service-level badge."
    glyph: IconHelper.getLucideIcon("shopping-bag")
}
