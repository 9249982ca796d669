import QtQuick
import Velto.Kit
import Velto.Reagents

// A lab's reagents (/labs/:labId/reagents): search, the total, and the reagents twenty at a
// time as the list scrolls; a row opens its reagent.
PagedListPage {
    id: page

    property string labId

    objectName: "reagentsScreen"
    controller: ReagentsScreenController {
        labId: page.labId
    }
    rowSource: Qt.resolvedUrl("ReagentRow.qml")
    searchHint: "Search reagents..."
    totalSuffix: " reagents"
    errorTitle: "Couldn't load reagents"
    emptyTitle: "No reagents yet"
    searchName: "reagentSearch"
    totalName: "totalReagents"
    listName: "reagentsList"
    emptyName: "reagentsEmpty"
}
