pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Finance

// One discount log (/labs/:labId/bulk-discount/logs/:logId): its summary, the count of
// items and the items, twenty at a time as the list nears its end or while they do not
// fill the window. Back returns to the bulk discount screen.
Page {
    id: page

    property string labId
    property string logId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property real inset: page.windowWidth > 600 ? 16 : 12
    readonly property PagedListModel rows: controller.list

    objectName: "discountLogDetail"
    background: Rectangle { color: Theme.colors.scaffoldBackground }
    header: CustomAppBar { title: controller.title }

    BulkDiscountLogDetailScreenController {
        id: controller
        labId: page.labId
        logId: page.logId
    }

    BusyIndicator {
        objectName: "logLoading"
        anchors.centerIn: parent
        visible: page.rows.loading
        running: visible
    }

    BulkDiscountErrorView {
        objectName: "logError"
        anchors.centerIn: parent
        visible: !page.rows.loading && page.rows.empty && page.rows.error.length > 0
        text: page.rows.error
        onRetry: controller.refresh()
    }

    ColumnLayout {
        objectName: "logContent"
        anchors.fill: parent
        visible: !page.rows.loading && !(page.rows.empty && page.rows.error.length > 0)
        spacing: 0

        Rectangle {
            objectName: "logSummary"
            visible: controller.hasSummary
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
                log: controller.summary
            }
        }

        RowLayout {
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
                text: controller.countText
            }
            BusyIndicator {
                objectName: "itemsLoadingMore"
                visible: page.rows.loadingMore
                running: visible
                implicitWidth: 14
                implicitHeight: 14
                padding: 0
            }
            AppText {
                objectName: "scrollForMore"
                visible: !page.rows.loadingMore && controller.morePages
                style: Theme.text.labelSmall
                color: Theme.colors.textSecondary
                text: "Scroll to load more"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AppText {
                objectName: "noItems"
                anchors.centerIn: parent
                visible: page.rows.empty
                style: Theme.text.bodyMedium
                color: Theme.colors.textSecondary
                text: "No items in this log"
            }

            PagedListView {
                id: listView
                objectName: "itemsList"
                anchors.fill: parent
                visible: !page.rows.empty
                controller: controller
                loadingMoreText: ""
                spacing: 0
                topMargin: 0
                bottomMargin: 0
                leftMargin: 0
                rightMargin: 0
                delegate: BulkDiscountItemRow {
                    width: listView.width
                    inset: page.inset
                }
            }
        }
    }
}
