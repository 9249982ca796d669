import QtQuick

// Holds the place of the "Assign a technician" sheet, with its inputs.
OrderSheetPlaceholder {
    id: sheet

    // The chosen agent: its id and name.
    signal chosen(string agentId, string agentName)

    objectName: "TechnicianSelector"
    heading: "Assign a technician"
}
