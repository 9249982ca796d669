import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// One discount log (/labs/:labId/bulk-discount/logs/:logId): its summary, the count of
// items and the items, twenty at a time as the list nears its end or while they do not
// fill the window. Back returns to the bulk discount screen.
PagedListPage {
    id: page

    property string labId
    property string logId
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property real inset: page.windowWidth > 600 ? 16 : 12

    objectName: "discountLogDetail"
    controller: BulkDiscountLogDetailScreenController {
        id: logController
        labId: page.labId
        logId: page.logId
    }
    refreshable: false
    searchable: false
    summaryShown: false
    loadingName: "logLoading"
    listName: "itemsList"
    emptyName: "noItems"
    errorTitle: "Couldn't load the log"
    emptyGlyph: IconHelper.getLucideIcon("history")
    emptyTitle: "No items in this log"
    loadingMoreText: ""
    rowSpacing: 0
    listTopMargin: 0
    listBottomMargin: 0
    listSideMargin: 0
    // The components below are made by the list page's loaders and views, not bound to
    // this file's context: they reach its ids the unbound way.
    // qmllint disable unqualified
    extraHeader: Component {
        ColumnLayout {
            objectName: "logContent"
            visible: !logController.list.loading
            spacing: 0

            Rectangle {
                objectName: "logSummary"
                visible: logController.hasSummary
                Layout.fillWidth: true
                Layout.margins: page.inset
                Layout.bottomMargin: 0
                implicitHeight: summary.implicitHeight + 28
                radius: 14
                color: Theme.colors.surface
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
                BulkDiscountSummary {
                    id: summary
                    anchors.fill: parent
                    anchors.margins: 14
                    log: logController.summary
                }
            }

            RowLayout {
                visible: !(logController.list.empty && logController.list.error.length > 0)
                Layout.fillWidth: true
                Layout.leftMargin: page.inset
                Layout.rightMargin: page.inset
                Layout.topMargin: 12
                Layout.bottomMargin: 8
                AppText {
                    objectName: "itemsCount"
                    Layout.fillWidth: true
                    style: Theme.text.bodySmall
                    color: Theme.colors.textSecondary
                    text: logController.countText
                }
                BusyIndicator {
                    objectName: "itemsLoadingMore"
                    visible: logController.list.loadingMore
                    running: visible
                    implicitWidth: 14
                    implicitHeight: 14
                    padding: 0
                }
                AppText {
                    objectName: "scrollForMore"
                    visible: !logController.list.loadingMore && logController.morePages
                    style: Theme.text.labelSmall
                    color: Theme.colors.textSecondary
                    text: "Scroll to load more"
                }
            }
        }
    }
    rowDelegate: Component {
        BulkDiscountItemRow {
            width: ListView.view.width
            inset: page.inset
        }
    }
    // qmllint enable unqualified
}
