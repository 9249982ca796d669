import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// The provider's labs (/labs): search, the filter sheet, the sort menu and the labs as
// cards in one column while the window is up to 600 px wide, two up to 900 and three
// beyond (the window's width, not the page's beside the rail), fifteen at a time as the
// list nears its end. A card goes to the lab's page; with no lab at all the empty
// view leads to the lab wizard.
PagedListPage {
    id: page

    readonly property bool medium: page.classWidth > 600 && !page.wide
    readonly property real inset: page.wide ? 24 : 16
    readonly property real gap: page.columns > 1 ? 16 : 12

    objectName: "labsScreen"
    classWidth: page.Window.width > 0 ? page.Window.width : page.width
    controller: LabsScreenController { id: labs }
    columns: page.wide ? 3 : page.medium ? 2 : 1
    cellRatio: page.wide ? 1.1 : 0.9
    rowHeight: probe.implicitHeight
    gridInset: page.inset
    searchName: "labSearch"
    searchHint: "Search labs..."
    searchHintWide: "Search labs by name, email, or location..."
    searchLabel: "Search labs"
    searchBottomMargin: 8
    filterDot: true
    summaryShown: false
    listName: "labsList"
    waitingName: "labsWaitingForUser"
    emptyName: "labsEmpty"
    loadingMoreText: "Loading more labs..."
    errorTitle: "Couldn't load labs"
    emptyGlyph: IconHelper.getLucideIcon("flask-conical")
    emptyTitle: "No labs yet"
    emptyMessage: "Get started by creating your first lab."
    emptyActionLabel: "Create Lab"
    emptyAction: function() { labs.createLab() }
    emptyActionGlyph: IconHelper.getLucideIcon("plus")
    filteredTitle: "No labs found"
    filteredActionGlyph: IconHelper.getLucideIcon("x")
    // The components below are made by the list page's loaders and views, not bound to
    // this file's context: they reach its ids the unbound way.
    // qmllint disable unqualified
    filterPanel: Component {
        LabFilter { values: labs.filters }
    }
    skeleton: Component {
        Item {
            LabsSkeleton {
                anchors.fill: parent
                anchors.margins: page.inset
                columns: page.columns
                wide: page.wide
            }
        }
    }
    // The total and the sort menu, scrolling with the cards.
    listHeader: Component {
        RowLayout {
            width: page.listView ? page.listView.width - page.listView.leftMargin - page.listView.rightMargin : 0
            height: 56
            Item { implicitWidth: page.gap / 2 }
            ListTotalChip {
                textName: "labsTotal"
                text: labs.list.totalCount + " labs found"
            }
            Item { Layout.fillWidth: true }
            PlainComboBox {
                id: sortMenu
                readonly property var fields: ["name", "createdAt", "status"]
                objectName: "labSort"
                Layout.preferredWidth: 180
                flat: true
                Material.foreground: Theme.colors.textPrimary
                Accessible.name: "Sort labs"
                model: ["Sort by Name", "Sort by Date", "Sort by Status"]
                currentIndex: labs.sortMenuIndex
                displayText: sortMenu.currentIndex < 0 ? "Sort" : sortMenu.currentText
                font.family: Theme.fontFamily
                onActivated: index => labs.chooseSort(sortMenu.fields[index])
            }
            Item { implicitWidth: page.gap / 2 }
        }
    }
    rowDelegate: Component {
        Item {
            id: cell

            required property int index
            required property string name
            required property string email
            required property string phone
            required property string address
            required property var status
            required property string logo
            required property string documents

            width: (cell.GridView.view as GridView).cellWidth
            height: (cell.GridView.view as GridView).cellHeight

            LabCard {
                anchors.fill: parent
                anchors.leftMargin: page.gap / 2
                anchors.rightMargin: page.gap / 2
                anchors.bottomMargin: page.gap
                name: cell.name
                email: cell.email
                phone: cell.phone
                address: cell.address
                status: cell.status
                logo: cell.logo
                documents: cell.documents
                onTapped: labs.openLab(cell.index)
            }
        }
    }

    // qmllint enable unqualified

    // Measures the height of a one-column card (two address lines and the documents line).
    LabCard {
        id: probe
        visible: false
        width: page.width - 2 * page.inset
        name: "Lab"
        address: "\n"
        documents: "1 document"
    }
}
