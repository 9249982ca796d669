import QtQuick
import Velto.Orders

// The lab's field technicians to pick one from.
AgentSelector {
    objectName: "TechnicianSelector"
    kind: AgentSelectorController.Technician
}
