import QtQuick
import Velto.Kit
import Velto.Orders

// The filter and sort sheet of the order list, shown through FilterAdaptive.
//   values          the ten values the list holds (LabOrdersScreenController.filters)
//   apply(values)   emitted with the ten chosen values; the sheet then closes
FilterSheet {
    id: panel

    property var values: ({})

    objectName: "LabOrderFilter"
    title: "Filter & Sort Orders"
    icon: IconHelper.getLucideIcon("filter")
    controller: LabOrderFilterController {
        objectName: "labOrderFilterController"
        values: panel.values
    }
}
