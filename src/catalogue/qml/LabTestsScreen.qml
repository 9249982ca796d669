import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Catalogue

// The lab's test catalogue (/labs/:labId/tests) on the list page: search, the mapping
// quick switch, the filter sheet with its badge, the total with the applied filters as
// chips, and the tests fifteen at a time as the list scrolls. The location's "mapped"
// presets the mapping filter once. A card's mapping actions open the mapping form, switch
// the mapping or remove it after the confirmation. On a wide window "Bulk Mapping" opens
// the bulk mapping page.
PagedListPage {
    id: page

    property string labId

    objectName: "labTestsScreen"
    controller: LabTestsScreenController {
        id: testsController
        labId: page.labId
        onMappingFormOpened: form => {
            mappingDialog.active = true
            mappingDialog.item.show(form)
        }
    }
    // The card's file is read on the loader's thread while the first tests are asked for.
    rowSource: Qt.resolvedUrl("LabTestRow.qml")
    loadingMoreText: "Loading more tests..."
    searchHint: "Search tests..."
    searchHintWide: "Search tests by name, alias, or CPT code..."
    searchLabel: "Search tests"
    totalSuffix: " total tests"
    errorTitle: "Couldn't load tests"
    emptyTitle: "No tests available"
    emptyMessage: "Tests will appear here once they are added."
    filteredTitle: "No tests found"
    filteredMessage: "Try adjusting your search or filters."
    searchName: "testSearch"
    totalName: "totalTests"
    listName: "testsList"
    emptyName: "testsEmpty"
    waitingName: "testsWaitingForUser"
    contentName: "testsContent"
    // The components below are made by other objects (loaders, the filter panel), not bound
    // to this file's context: they reach its ids the unbound way.
    // qmllint disable unqualified
    skeleton: Component {
        LabTestListSkeleton {
            count: 6
            padding: page.wide ? 16 : 8
        }
    }
    // The sheet's file is read on the first press: its controls are no part of the list's
    // first frame.
    filterPanel: Component {
        Loader {
            focus: true
            Component.onCompleted: setSource("LabTestFilter.qml", { values: testsController.filters })
        }
    }
    // Only on a wide window: a hidden tool would still take its width from the title.
    barTool: page.wide ? bulkMappingTool : null
    Component {
        id: bulkMappingTool
        AppButton {
            objectName: "bulkMappingButton"
            kind: "text"
            text: "Bulk Mapping"
            Accessible.name: "Bulk Mapping"
            onClicked: testsController.openBulkMapping()
        }
    }
    searchTools: Component {
        MappedQuickSwitch {
            controller: testsController
            wide: page.wide
        }
    }
    // Made while a filter is applied: with none the chips take no room.
    extraHeader: testsController.filterChips.length > 0 ? appliedChips : null
    Component {
        id: appliedChips
        AppliedFilterChips {
            controller: testsController
            wide: page.wide
        }
    }
    // qmllint enable unqualified

    // The mapping form and its frames are made when a card first asks for them.
    Loader {
        id: mappingDialog
        anchors.fill: parent
        active: false
        source: "LabTestFormDialog.qml"
    }
    Connections {
        target: mappingDialog.item
        ignoreUnknownSignals: true
        function onDiscarded(form: LabTestFormController) { testsController.discardMappingForm(form) }
    }
}
