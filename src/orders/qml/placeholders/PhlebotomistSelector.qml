import QtQuick

// Holds the place of the "Assign a phlebotomist" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The chosen agent: its id and name.
    signal chosen(string agentId, string agentName)

    objectName: "PhlebotomistSelector"
    heading: "Assign a phlebotomist"
}
