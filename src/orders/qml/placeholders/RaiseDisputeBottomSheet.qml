import QtQuick

// Holds the place of the "Raise a dispute" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet


    objectName: "RaiseDisputeBottomSheet"
    heading: "Raise a dispute"
}
