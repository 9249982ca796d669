// Its components are made by loaders and the filter panel, so they are not bound to
// this file's context and reach its ids the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Labs

// The provider's labs (/labs): search, the filter sheet, the sort menu and the labs as
// cards in one column up to 600 px, two up to 900 and three beyond, fifteen at a time as
// the list nears its end. A card goes to the lab's page; with no lab at all the empty
// view leads to the lab wizard.
Page {
    id: page

    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property bool wide: page.width > 900
    readonly property bool medium: page.width > 600 && !page.wide
    readonly property int columns: page.wide ? 3 : page.medium ? 2 : 1
    readonly property real inset: page.wide ? 24 : 16
    readonly property LabsScreenController controller: labsController

    objectName: "labsScreen"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    LabsScreenController { id: labsController }

    FilterAdaptive {
        id: filterAdaptive
        anchors.fill: parent
        availableWidth: page.width
    }

    Loader {
        anchors.centerIn: parent
        active: !labsController.hasUser
        sourceComponent: BusyIndicator { objectName: "labsWaitingForUser"; running: true }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: labsController.hasUser
        spacing: 0

        RefreshAppBar {
            Layout.fillWidth: true
            title: labsController.title
            onRefresh: labsController.refresh()
        }

        LabsSearchBar {
            Layout.fillWidth: true
            Layout.margins: page.inset
            Layout.bottomMargin: 8
            controller: labsController
            wide: page.wide
            // The sheet closes with the chosen values, or with nothing when cancelled.
            onFilterRequested: filterAdaptive.show(labFilterComponent, 0.9, chosen => {
                if (chosen !== undefined && chosen !== null)
                    labsController.applyFilters(chosen)
            })
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                anchors.fill: parent
                anchors.margins: page.inset
                active: labsController.list.loading && labsController.list.empty
                sourceComponent: LabsSkeleton { columns: page.columns; wide: page.wide }
            }
            Loader {
                anchors.fill: parent
                active: labsController.list.error.length > 0 && labsController.list.empty
                        && !labsController.list.loading
                sourceComponent: ErrorState {
                    error: labsController.list.error
                    title: "Couldn't load labs"
                    onRetry: labsController.refresh()
                }
            }
            Loader {
                anchors.fill: parent
                active: labsController.list.empty && !labsController.list.loading
                        && labsController.list.error.length === 0
                sourceComponent: EmptyState {
                    objectName: "labsEmpty"
                    glyph: labsController.filtered ? IconHelper.getLucideIcon("search")
                                                   : IconHelper.getLucideIcon("flask-conical")
                    title: labsController.filtered ? "No labs found" : "No labs yet"
                    message: labsController.filtered ? "Try adjusting your search or filters."
                                                     : "Get started by creating your first lab."
                    actionLabel: labsController.filtered ? "Clear filters" : "Create Lab"
                    actionGlyph: labsController.filtered ? IconHelper.getLucideIcon("x")
                                                         : IconHelper.getLucideIcon("plus")
                    action: labsController.filtered ? function() { labsController.resetAllFilters() }
                                                    : function() { labsController.createLab() }
                }
            }

            LabsGrid {
                objectName: "labsList"
                anchors.fill: parent
                visible: !labsController.list.empty
                controller: labsController
                columns: page.columns
                inset: page.inset
                ratio: page.wide ? 1.1 : 0.9
            }
        }
    }

    Component {
        id: labFilterComponent
        LabFilter { values: labsController.filters }
    }
}
