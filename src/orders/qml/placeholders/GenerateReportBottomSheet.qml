import QtQuick

// Holds the place of the "Upload report" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The order the sheet changed.
    signal done(var order)

    objectName: "GenerateReportBottomSheet"
    heading: "Upload report"
}
