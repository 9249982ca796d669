import QtQuick
import Velto.Shell

// Holds the place of the order page's "Agent" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool compact
    property bool isLight
    property bool trackerRunning
    property string currentUserId
    signal updated(var order)

    objectName: "OrderAgentCard"
    heading: "Agent"
    note: "The assigned phlebotomist or technician."
    glyph: IconHelper.getLucideIcon("truck")
}
