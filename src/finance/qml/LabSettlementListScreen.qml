pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Finance

// Every settlement of a lab, newest first, ten at a time, with the status chips. The
// next page comes as the list nears its end, and while the rows do not fill a tall
// window. A row opens its settlement.
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property real inset: page.windowWidth > 600 ? 24 : 16
    readonly property PagedListModel rows: controller.list

    objectName: "settlementList"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    LabSettlementListScreenController {
        id: controller
        labId: page.labId
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RefreshAppBar {
            Layout.fillWidth: true
            title: controller.title
            onRefresh: controller.refresh()
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 56
            color: Theme.colors.surface
            SettlementStatusChips {
                anchors.fill: parent
                leftMargin: page.inset
                rightMargin: page.inset
                chips: controller.chips
                onChosen: value => controller.changeStatus(value)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "listLoading"
                anchors.centerIn: parent
                visible: page.rows.loading && page.rows.empty
                running: visible
            }

            ColumnLayout {
                objectName: "listError"
                anchors.centerIn: parent
                visible: !page.rows.loading && page.rows.empty && page.rows.error.length > 0
                spacing: 12
                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: IconHelper.lucide(57747)
                    size: 48
                    color: Theme.ink.error
                }
                Text {
                    objectName: "listErrorText"
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: page.rows.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    color: Theme.colors.textPrimary
                }
                FilledButton {
                    objectName: "listRetry"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Retry"
                    glyph: IconHelper.getLucideIcon("refresh-cw")
                    onClicked: controller.refresh()
                }
            }

            ColumnLayout {
                objectName: "listEmpty"
                anchors.top: parent.top
                anchors.topMargin: 60
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * page.inset, 420)
                visible: !page.rows.loading && !page.rows.loadingMore && page.rows.empty && page.rows.error.length === 0
                spacing: 8
                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: IconHelper.lucide(57591)
                    size: 48
                    color: Theme.colors.textMuted
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: "No settlements found"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Settlements are generated automatically based on completed orders"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.colors.textSecondary
                }
            }

            PagedListView {
                id: listView
                objectName: "pagedList"
                anchors.fill: parent
                visible: !page.rows.empty
                controller: controller
                spacing: 10
                topMargin: 16
                bottomMargin: 16
                leftMargin: page.inset
                rightMargin: page.inset
                delegate: SettlementRow {
                    required property int index
                    width: listView.width - listView.leftMargin - listView.rightMargin
                    onOpened: controller.openRow(index)
                }
            }
        }
    }
}
