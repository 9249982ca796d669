import QtQuick
import Velto.Kit
import Velto.Users

// The filter and sort sheet of the users list, shown through FilterAdaptive.
//   values   the values the list holds (LabUsersScreenController.filters)
//   screen   the list's controller, whose option sets the sheet offers
FilterSheet {
    id: panel

    property var values: ({})
    property LabUsersScreenController screen

    objectName: "UserFilter"
    title: "Filter Users"
    icon: IconHelper.getLucideIcon("filter")
    controller: UserFilterController {
        objectName: "userFilterController"
        values: panel.values
        screen: panel.screen
    }
}
