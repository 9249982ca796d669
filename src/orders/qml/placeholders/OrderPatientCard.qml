import QtQuick
import Velto.Shell

// Holds the place of the order page's "Patient" card, with its inputs.
OrderPlaceholder {
    id: card

    // The shown order (an opaque value) and, for display, as a map.
    property var order
    property var orderData: ({})
    property bool compact
    property bool isLight

    objectName: "OrderPatientCard"
    heading: "Patient"
    note: "The patient's name, age and contact."
    glyph: IconHelper.getLucideIcon("user")
}
