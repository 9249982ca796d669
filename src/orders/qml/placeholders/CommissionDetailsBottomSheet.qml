import QtQuick

// Holds the place of the "Commission details" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet


    objectName: "CommissionDetailsBottomSheet"
    heading: "Commission details"
}
