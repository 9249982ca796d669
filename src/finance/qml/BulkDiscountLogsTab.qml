import QtQuick
import Velto.Kit
import Velto.Finance

// The logs tab: the lab's discount logs, newest as the backend orders them, twenty at a
// time; the count line over the list, which a pull reloads; a card opens its log.
//   labId, windowWidth
PagedListPage {
    id: tab

    property string labId
    property real windowWidth: tab.width
    readonly property real inset: tab.windowWidth > 600 ? 16 : 12

    objectName: "discountLogsTab"
    controller: DiscountLogsTabController {
        id: logs
        labId: tab.labId
    }
    appBarShown: false
    searchable: false
    summaryShown: false
    loadingName: "logsLoading"
    listName: "logsList"
    errorTitle: "Couldn't load discount logs"
    emptyGlyph: IconHelper.getLucideIcon("history")
    emptyTitle: "No discount logs yet"
    loadingMoreText: ""
    rowSpacing: 10
    listTopMargin: 10
    listBottomMargin: tab.inset
    listSideMargin: tab.inset
    // The components below are made by the list page's loaders and views, not bound to
    // this file's context: they reach its ids the unbound way.
    // qmllint disable unqualified
    extraHeader: Component {
        Item {
            id: countLine
            readonly property bool shown: !logs.list.loading && !logs.list.empty
            implicitHeight: countLine.shown ? count.implicitHeight + tab.inset : 0
            AppText {
                id: count
                objectName: "logsCount"
                visible: countLine.shown
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: tab.inset
                anchors.rightMargin: tab.inset
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: logs.countText
            }
        }
    }
    rowDelegate: Component {
        BulkDiscountLogCard {
            required property int index
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            onOpened: logs.openRow(index)
        }
    }
    // qmllint enable unqualified
}
