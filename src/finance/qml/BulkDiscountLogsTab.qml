pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Finance

// The logs tab: the lab's discount logs, newest as the backend orders them, twenty at a
// time; the count line over the list, which a pull reloads; a card opens its log.
//   labId, windowWidth
Item {
    id: tab

    property string labId
    property real windowWidth: tab.width
    readonly property real inset: tab.windowWidth > 600 ? 16 : 12
    readonly property PagedListModel rows: controller.list

    objectName: "discountLogsTab"

    DiscountLogsTabController {
        id: controller
        labId: tab.labId
    }

    BusyIndicator {
        objectName: "logsLoading"
        anchors.centerIn: parent
        visible: tab.rows.loading
        running: visible
    }

    BulkDiscountErrorView {
        objectName: "logsError"
        anchors.centerIn: parent
        visible: !tab.rows.loading && tab.rows.empty && tab.rows.error.length > 0
        text: tab.rows.error
        onRetry: controller.refresh()
    }

    ColumnLayout {
        objectName: "logsEmpty"
        anchors.centerIn: parent
        visible: !tab.rows.loading && tab.rows.empty && tab.rows.error.length === 0
        spacing: 8
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: IconHelper.getLucideIcon("history")
            size: 48
            color: Theme.colors.textMuted
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.bodyLarge
            color: Theme.colors.textSecondary
            text: "No discount logs yet"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !tab.rows.loading && !tab.rows.empty
        spacing: 0

        AppText {
            objectName: "logsCount"
            Layout.fillWidth: true
            Layout.leftMargin: tab.inset
            Layout.rightMargin: tab.inset
            Layout.topMargin: tab.inset
            style: Theme.text.bodySmall
            color: Theme.colors.textSecondary
            text: controller.countText
        }

        PagedListView {
            id: listView
            objectName: "logsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: controller
            loadingMoreText: ""
            spacing: 10
            topMargin: 10
            bottomMargin: tab.inset
            leftMargin: tab.inset
            rightMargin: tab.inset
            delegate: BulkDiscountLogCard {
                required property int index
                width: listView.width - listView.leftMargin - listView.rightMargin
                onOpened: controller.openRow(index)
            }
        }
    }
}
