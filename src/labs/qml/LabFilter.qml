import QtQuick
import Velto.Kit
import Velto.Labs

// The filter and sort sheet of the labs list, shown through FilterAdaptive: account and
// verification status, sort field and order; "Apply" hands the four values back.
//   values   the four values the list applies now (LabsScreenController.filters)
FilterSheet {
    id: panel

    property var values: ({})

    objectName: "LabFilter"
    title: "Filter & Sort Labs"
    icon: IconHelper.getLucideIcon("filter")
    controller: LabFilterController {
        objectName: "labFilterController"
        values: panel.values
    }
}
