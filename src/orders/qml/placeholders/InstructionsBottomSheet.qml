import QtQuick

// Holds the place of the "Special instructions" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet


    objectName: "InstructionsBottomSheet"
    heading: "Special instructions"
}
