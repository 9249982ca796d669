import QtQuick

// Holds the place of the "Collect payment" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The order the sheet changed.
    signal done(var order)

    objectName: "CollectPaymentBottomSheet"
    heading: "Collect payment"
}
