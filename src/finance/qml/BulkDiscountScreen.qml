import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Finance

// Bulk discounts of a lab (/labs/:labId/bulk-discount): the apply tab and the logs tab.
// After a discount has been applied the logs tab is made anew, so it loads the new log
// with its first page, and the view moves to it.
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width

    objectName: "bulkDiscountScreen"
    background: Rectangle { color: Theme.colors.scaffoldBackground }
    header: CustomAppBar { title: "Bulk Discount" }

    component DiscountTab: TabButton {
        id: tab

        property iconGlyph glyph

        implicitHeight: 48
        Accessible.name: tab.text
        leftPadding: 8
        rightPadding: 8
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 8
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: tab.glyph
                    size: 18
                    color: tab.checked ? Theme.ink.primary : Theme.colors.textSecondary
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.text.labelLarge
                    font.weight: tab.checked ? Font.DemiBold : Font.Medium
                    color: tab.checked ? Theme.ink.primary : Theme.colors.textSecondary
                    text: tab.text
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The framed tab bar.
        Rectangle {
            Layout.fillWidth: true
            Layout.margins: page.windowWidth > 600 ? 16 : 12
            Layout.bottomMargin: 0
            implicitHeight: tabs.implicitHeight + 2
            radius: 12
            color: Theme.colors.surface
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
            clip: true

            TabBar {
                id: tabs
                objectName: "discountTabs"
                anchors.fill: parent
                anchors.margins: 1
                currentIndex: pages.currentIndex
                Material.accent: Theme.colors.primary
                background: Item {}
                DiscountTab {
                    objectName: "applyTab"
                    text: "Apply Discount"
                    glyph: IconHelper.getLucideIcon("badge-percent")
                }
                DiscountTab {
                    objectName: "logsTab"
                    text: "Discount Logs"
                    glyph: IconHelper.getLucideIcon("history")
                }
            }
        }

        SwipeView {
            id: pages
            objectName: "discountPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            clip: true
            onCurrentIndexChanged: if (pages.currentIndex === 1) logsLoader.active = true

            BulkDiscountApplyTab {
                labId: page.labId
                windowWidth: page.windowWidth
                onApplied: {
                    // A fresh logs tab: it loads again from its first page.
                    logsLoader.active = false
                    logsLoader.active = true
                    pages.setCurrentIndex(1)
                }
            }

            // Made when first shown.
            Loader {
                id: logsLoader
                objectName: "logsLoader"
                active: false
                // The logs tab is made by the loader, unbound to this file's context, and
                // reaches the page the unbound way.
                // qmllint disable unqualified
                sourceComponent: BulkDiscountLogsTab {
                    labId: page.labId
                    windowWidth: page.windowWidth
                }
                // qmllint enable unqualified
            }
        }
    }
}
