import QtQuick

// Holds the place of the "Complete service" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The order the sheet changed.
    signal done(var order)

    objectName: "CompleteServiceBottomSheet"
    heading: "Complete service"
}
