import QtQuick
import Velto.Shell

// Holds the place of the order page's "Reports" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    signal updated(var order)

    objectName: "LabOrderReportsCard"
    heading: "Reports"
    note: "The order's reports and their files."
    glyph: IconHelper.getLucideIcon("file-text")
}
