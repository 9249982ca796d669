import QtQuick

// Holds the place of the "Internal note" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The order the sheet changed.
    signal done(var order)

    objectName: "InternalNoteBottomSheet"
    heading: "Internal note"
}
