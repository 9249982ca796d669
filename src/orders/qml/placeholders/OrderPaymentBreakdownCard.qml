import QtQuick
import Velto.Shell

// Holds the place of the order page's "Payment" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool isLight
    signal updated(var order)

    objectName: "OrderPaymentBreakdownCard"
    heading: "Payment"
    note: "Amounts, discounts, fees and what is due."
    glyph: IconHelper.getLucideIcon("credit-card")
}
