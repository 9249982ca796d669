import QtQuick
import Velto.Shell

// Holds the place of the order page's "Tests" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool isLight

    objectName: "OrderTestsCard"
    heading: "Tests"
    note: "The ordered tests with their prices."
    glyph: IconHelper.getLucideIcon("clipboard-list")
}
