import QtQuick
import Velto.Kit
import Velto.Catalogue

// A card of the test list (the paged list's rows, read apart from the page): the row of
// the model, the capability flags and the presses handed to the list's controller.
LabTestCard {
    id: delegate

    required property int index
    required property labTestCardRow card
    readonly property PagedListView list: ListView.view as PagedListView
    readonly property LabTestsScreenController tests: delegate.list ? delegate.list.controller as LabTestsScreenController
                                                                   : null

    width: delegate.list ? delegate.list.width - delegate.list.leftMargin - delegate.list.rightMargin : 0
    row: delegate.card
    isDesktop: delegate.list ? delegate.list.wide : false
    canView: delegate.tests ? delegate.tests.canViewTest : false
    canAdd: delegate.tests ? delegate.tests.canAdd : false
    canEdit: delegate.tests ? delegate.tests.canEdit : false
    canDelete: delegate.tests ? delegate.tests.canDelete : false
    onOpened: delegate.tests.openRow(delegate.index)
    onToggled: delegate.tests.toggleMapping(delegate.index)
    onAdded: delegate.tests.openMappingForm(delegate.index)
    onEdited: delegate.tests.openMappingForm(delegate.index)
    onRemoved: delegate.tests.deleteMapping(delegate.index)
}
