import QtQuick
import Velto.Shell

// Holds the place of the order page's "Address" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool isLight

    objectName: "OrderAddressCard"
    heading: "Address"
    note: "Where the sample is collected."
    glyph: IconHelper.getLucideIcon("map-pin")
}
