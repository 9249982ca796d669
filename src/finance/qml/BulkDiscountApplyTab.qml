pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The apply tab: discount type, the three values (checked when "Apply Discount" is
// pressed), the optional scope and the result of the last application.
//   labId, windowWidth; applied() once a discount has gone through
Flickable {
    id: tab

    property string labId
    property real windowWidth: tab.width
    readonly property real inset: tab.windowWidth > 600 ? 16 : 12
    readonly property ApplyDiscountTabController controller: controller

    signal applied()

    objectName: "applyDiscountTab"
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * tab.inset
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ApplyDiscountTabController {
        id: controller
        labId: tab.labId
        onApplied: tab.applied()
    }

    ColumnLayout {
        id: column
        x: tab.inset + Math.max(0, (tab.width - 2 * tab.inset - 960) / 2)
        y: tab.inset
        width: Math.min(tab.width - 2 * tab.inset, 960)
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            AppText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                style: Theme.text.titleMedium
                font.weight: Font.DemiBold
                text: "Apply a discount across lab test mappings"
            }
            AppText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: "Leave the optional filters empty to apply to all mappings of this lab."
            }
        }

        BulkDiscountSection {
            Layout.fillWidth: true
            title: "Discount Type"

            // Two segments in one outlined pill; the chosen one is filled.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 44
                radius: 22
                color: "transparent"
                border.width: 1
                border.color: Theme.colors.border

                RowLayout {
                    objectName: "discountType"
                    anchors.fill: parent
                    anchors.margins: 3
                    spacing: 3
                    Repeater {
                        model: [
                            { value: "PERCENTAGE", label: "Percentage", icon: "percent" },
                            { value: "FIXED", label: "Fixed", icon: "indian-rupee" }
                        ]
                        delegate: AbstractButton {
                            id: segment
                            required property var modelData
                            readonly property bool selected: controller.discountType === segment.modelData.value
                            objectName: "discountType:" + segment.modelData.value
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: segment.modelData.label
                            Accessible.checked: segment.selected
                            onClicked: controller.discountType = segment.modelData.value
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                            background: Rectangle {
                                radius: height / 2
                                color: segment.selected ? Theme.scheme.primaryContainer
                                     : segment.hovered ? Theme.colors.hover : "transparent"
                                border.width: segment.visualFocus ? 2 : 0
                                border.color: Theme.colors.borderFocus
                            }
                            contentItem: Item {
                                Row {
                                    anchors.centerIn: parent
                                    spacing: 6
                                    AppIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        glyph: IconHelper.getLucideIcon(segment.selected ? "check" : segment.modelData.icon)
                                        size: 16
                                        color: segment.selected ? Theme.scheme.onPrimaryContainer : Theme.colors.textSecondary
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        style: Theme.text.labelLarge
                                        color: segment.selected ? Theme.scheme.onPrimaryContainer : Theme.colors.textPrimary
                                        text: segment.modelData.label
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        BulkDiscountSection {
            id: values
            Layout.fillWidth: true
            title: "Discount Values"

            GridLayout {
                objectName: "discountValues"
                Layout.fillWidth: true
                columns: values.width - 32 > 560 ? 3 : 1
                columnSpacing: 12
                rowSpacing: 12
                BulkDiscountField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    form: controller.form
                    fieldKey: "homeCollectionDiscount"
                    label: "Home Collection"
                    suffix: controller.suffix
                    onAccepted: controller.submit()
                }
                BulkDiscountField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    form: controller.form
                    fieldKey: "labVisitDiscount"
                    label: "Lab Visit"
                    suffix: controller.suffix
                    onAccepted: controller.submit()
                }
                BulkDiscountField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    form: controller.form
                    fieldKey: "homeVisitWithEquipmentDiscount"
                    label: "Home Visit w/ Equipment"
                    suffix: controller.suffix
                    onAccepted: controller.submit()
                }
            }
        }

        BulkDiscountSection {
            Layout.fillWidth: true
            title: "Scope Filters (optional)"
            glyph: IconHelper.getLucideIcon("filter")

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                AppText {
                    style: Theme.text.labelLarge
                    font.weight: Font.DemiBold
                    text: "Department"
                }
                OutlinedDropdown {
                    objectName: "departmentChoice"
                    Layout.fillWidth: true
                    Accessible.name: "Department"
                    model: controller.departmentChoices
                    currentIndex: controller.departmentIndex
                    onActivated: index => controller.departmentIndex = index
                }
            }
            BulkDiscountChipSelector {
                objectName: "serviceTypeSelector"
                Layout.fillWidth: true
                title: "Service Types"
                chips: controller.serviceTypeChips
                onToggled: (value, on) => controller.toggleServiceType(value, on)
            }
            BulkDiscountChipSelector {
                objectName: "testSubTypeSelector"
                Layout.fillWidth: true
                title: "Test Sub Types"
                chips: controller.testSubTypeChips
                onToggled: (value, on) => controller.toggleTestSubType(value, on)
            }
            BulkDiscountTestSelector {
                Layout.fillWidth: true
                labId: tab.labId
                form: controller
            }
        }

        FilledButton {
            objectName: "applyDiscount"
            Layout.fillWidth: true
            text: "Apply Discount"
            glyph: IconHelper.getLucideIcon("check")
            busy: controller.submitting
            busyText: "Applying..."
            onClicked: controller.submit()
        }

        BulkDiscountResultCard {
            visible: controller.hasResult
            Layout.fillWidth: true
            result: controller.result
        }
    }
}
