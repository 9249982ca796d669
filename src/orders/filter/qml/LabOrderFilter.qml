import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// The filter and sort sheet of the order list, shown through FilterAdaptive: the header,
// the "Filter" and "Sort" tabs (a progress indicator in their place while the server's
// option sets load), the box of current values while anything differs from what it was
// opened with, and Reset All / Cancel / Apply, which always work.
//   values          the ten values the list holds (LabOrdersScreenController.filters)
//   apply(values)   emitted with the ten chosen values; the sheet then closes
FocusScope {
    id: panel

    property var values: ({})

    signal apply(var values)

    objectName: "LabOrderFilter"
    implicitWidth: 420
    implicitHeight: 640

    // A tab: its label, underlined in the primary colour while chosen.
    component SheetTab: TabButton {
        id: tab

        implicitHeight: 44
        Accessible.name: tab.text
        contentItem: AppText {
            style: Theme.text.labelLarge
            font.weight: tab.checked ? Font.DemiBold : Font.Medium
            color: tab.checked ? Theme.colors.primary : Theme.colors.textSecondary
            text: tab.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Item {
            Rectangle {
                anchors.fill: parent
                color: tab.hovered ? Theme.colors.hover : "transparent"
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2
                visible: tab.checked || tab.visualFocus
                color: tab.visualFocus ? Theme.colors.borderFocus : Theme.colors.primary
            }
        }
    }

    // Takes the keyboard in the sheet or panel it is shown in: Tab moves through its
    // choices, Enter applies, Esc closes.
    focus: true
    Keys.onReturnPressed: filter.apply()
    Keys.onEnterPressed: filter.apply()

    LabOrderFilterController {
        id: filter
        objectName: "labOrderFilterController"
        values: panel.values
        Component.onCompleted: filter.start()
        onApplied: chosen => {
            panel.apply(chosen)
            SheetPresenter.close(panel, chosen)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FilterPanelHeader {
            Layout.fillWidth: true
            title: "Filter & Sort Orders"
            icon: IconHelper.getLucideIcon("filter")
        }

        TabBar {
            id: tabs
            objectName: "filterTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            background: Item {}
            onCurrentIndexChanged: scroller.contentY = 0
            SheetTab {
                objectName: "filterTab"
                text: "Filter"
            }
            SheetTab {
                objectName: "sortTab"
                text: "Sort"
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.divider
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "filterOptionsLoading"
                anchors.centerIn: parent
                visible: filter.isLoadingOptions
                running: visible
            }

            Flickable {
                id: scroller
                objectName: "filterScroller"
                anchors.fill: parent
                visible: !filter.isLoadingOptions
                clip: true
                contentWidth: width
                contentHeight: (tabs.currentIndex === 0 ? filterPage.implicitHeight : sortPage.implicitHeight) + 40
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Item {
                    x: 16
                    y: 20
                    width: scroller.width - 32

                    ColumnLayout {
                        id: filterPage
                        objectName: "filterPage"
                        width: parent.width
                        visible: tabs.currentIndex === 0
                        spacing: 24

                        FilterSection {
                            Layout.fillWidth: true
                            title: "Archive Status"
                            icon: IconHelper.getLucideIcon("archive")
                            tint: Theme.colors.primary
                            FilterChoiceChips {
                                Layout.fillWidth: true
                                namePrefix: "archived"
                                choices: filter.archivedChoices
                                tint: Theme.colors.primary
                                onPicked: value => filter.chooseArchived(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "SLA Breached"
                            icon: IconHelper.getLucideIcon("alert-triangle")
                            tint: Theme.colors.error
                            FilterChoiceChips {
                                Layout.fillWidth: true
                                namePrefix: "slaBreached"
                                choices: filter.slaBreachedChoices
                                tint: Theme.colors.error
                                onPicked: value => filter.chooseSlaBreached(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "Order Status (Multi-select)"
                            icon: IconHelper.getLucideIcon("clipboard-list")
                            tint: Theme.colors.accent
                            FilterTileGrid {
                                Layout.fillWidth: true
                                namePrefix: "status"
                                tiles: filter.statusTiles
                                onPicked: value => filter.toggleStatusSelection(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "Order Stage (Multi-select)"
                            icon: IconHelper.getLucideIcon("activity")
                            tint: Theme.colors.accent
                            FilterTileGrid {
                                Layout.fillWidth: true
                                namePrefix: "stage"
                                tiles: filter.stageTiles
                                onPicked: value => filter.toggleStageSelection(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "Department"
                            icon: IconHelper.getLucideIcon("building-2")
                            tint: Theme.colors.info
                            FilterTileGrid {
                                Layout.fillWidth: true
                                namePrefix: "department"
                                tiles: filter.departmentTiles
                                onPicked: value => filter.chooseDepartment(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "Service Type"
                            icon: IconHelper.getLucideIcon("truck")
                            tint: Theme.colors.warning
                            FilterTileGrid {
                                Layout.fillWidth: true
                                namePrefix: "serviceType"
                                tiles: filter.serviceTypeTiles
                                onPicked: value => filter.chooseServiceType(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "Payment Method"
                            icon: IconHelper.getLucideIcon("wallet")
                            tint: Theme.colors.success
                            FilterChoiceChips {
                                Layout.fillWidth: true
                                namePrefix: "payment"
                                choices: filter.paymentChoices
                                tint: Theme.colors.success
                                checkMark: true
                                onPicked: value => filter.choosePaymentOption(value)
                            }
                        }
                        FilterSection {
                            Layout.fillWidth: true
                            title: "Appointment Filter"
                            icon: IconHelper.getLucideIcon("calendar")
                            tint: Theme.colors.info
                            FilterChoiceChips {
                                Layout.fillWidth: true
                                namePrefix: "appointment"
                                choices: filter.appointmentChoices
                                tint: Theme.colors.info
                                onPicked: value => filter.chooseAppointment(value)
                            }
                        }
                    }

                    FilterSortTab {
                        id: sortPage
                        objectName: "sortPage"
                        width: parent.width
                        visible: tabs.currentIndex === 1
                        filter: filter
                    }
                }
            }
        }

        // The footer: current values, then Reset All / Cancel / Apply.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 24
            color: Theme.colors.surface
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: Theme.colors.divider
            }
            ColumnLayout {
                id: footer
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                FilterValueBox {
                    Layout.fillWidth: true
                    visible: filter.hasChanges
                    filter: filter
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AppButton {
                        id: resetButton
                        objectName: "filterReset"
                        kind: "text"
                        text: "Reset All"
                        Accessible.name: "Reset All"
                        onClicked: filter.resetFilters()
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: resetButton.text
                            font: resetButton.font
                            color: Theme.colors.error
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    Item { Layout.fillWidth: true }
                    AppButton {
                        objectName: "filterCancel"
                        kind: "outlined"
                        text: "Cancel"
                        Accessible.name: "Cancel"
                        onClicked: SheetPresenter.close(panel)
                    }
                    AppButton {
                        id: applyButton
                        objectName: "filterApply"
                        text: "Apply"
                        Accessible.name: "Apply"
                        onClicked: filter.apply()
                        background: Rectangle {
                            implicitWidth: 64
                            implicitHeight: 48
                            radius: Theme.radiusMedium
                            color: applyButton.down ? Qt.darker(Theme.colors.accent, 1.15)
                                 : applyButton.hovered ? Qt.lighter(Theme.colors.accent, 1.08) : Theme.colors.accent
                            border.width: applyButton.visualFocus ? 2 : 0
                            border.color: Theme.colors.borderFocus
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: applyButton.text
                            font: applyButton.font
                            color: Theme.colors.textInverse
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
