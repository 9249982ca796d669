import QtQuick
import Velto.Shell

// Holds the place of the order page's "Appointment" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool compact
    property bool isLight
    signal updated(var order)

    objectName: "OrderAppointmentCard"
    heading: "Appointment"
    note: "The slot and its rescheduling."
    glyph: IconHelper.getLucideIcon("calendar")
}
