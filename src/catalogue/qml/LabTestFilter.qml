import QtQuick
import Velto.Kit
import Velto.Catalogue

// The filter and sort sheet of the test list, shown through FilterAdaptive.
//   values          the values the list holds (LabTestsScreenController.filters)
//   apply(values)   emitted with the chosen values; the sheet then closes
FilterSheet {
    id: panel

    property var values: ({})

    objectName: "LabTestFilter"
    title: "Filter & Sort Tests"
    icon: IconHelper.getLucideIcon("filter")
    controller: LabTestFilterController {
        objectName: "labTestFilterController"
        values: panel.values
    }
}
