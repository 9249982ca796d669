import QtQuick

// Holds the place of the "Financial summary" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet


    objectName: "FinancialSummaryBottomSheet"
    heading: "Financial summary"
}
