import QtQuick

// Holds the place of the "Choose a slot" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The chosen date text and slot.
    signal chosen(string date, var slot)

    objectName: "SlotWidget"
    heading: "Choose a slot"
}
