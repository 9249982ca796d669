import QtQuick
import Velto.Kit
import Velto.Finance

// Every settlement of a lab, newest first, ten at a time, with the status chips. The
// next page comes as the list nears its end, and while the rows do not fill a tall
// window. A row opens its settlement.
PagedListPage {
    id: page

    property string labId
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property real inset: page.windowWidth > 600 ? 24 : 16

    objectName: "settlementList"
    controller: LabSettlementListScreenController {
        id: settlements
        labId: page.labId
    }
    searchable: false
    summaryShown: false
    errorTitle: "Couldn't load settlements"
    emptyGlyph: IconHelper.getLucideIcon("inbox")
    emptyTitle: "No settlements found"
    emptyMessage: "Settlements are generated automatically based on completed orders"
    rowSpacing: 10
    listTopMargin: 16
    listBottomMargin: 16
    listSideMargin: page.inset
    // The components below are made by the list page's loaders and views, not bound to
    // this file's context: they reach its ids the unbound way.
    // qmllint disable unqualified
    extraHeader: Component {
        Rectangle {
            implicitHeight: 56
            color: Theme.colors.surface
            FilterChipStrip {
                objectName: "statusChips"
                anchors.fill: parent
                leftMargin: page.inset
                rightMargin: page.inset
                chipName: "statusChip"
                chips: settlements.chips
                onChosen: value => settlements.changeStatus(value)
            }
        }
    }
    rowDelegate: Component {
        SettlementRow {
            required property int index
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            onOpened: settlements.openRow(index)
        }
    }
    // qmllint enable unqualified
}
