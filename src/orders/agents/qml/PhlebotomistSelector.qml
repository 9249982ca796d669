import QtQuick
import Velto.Orders

// The lab's phlebotomists to pick one from.
AgentSelector {
    objectName: "PhlebotomistSelector"
    kind: AgentSelectorController.Phlebotomist
}
