pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The sort section of a filter sheet: one radio entry per sort field, the two-part order
// toggle and the line that says how the list will be sorted.
//   filter    the sheet's FilterSheetController
//   section   the sort section of filter.sections
ColumnLayout {
    id: sortTab

    required property FilterSheetController filter
    required property var section
    readonly property var fields: sortTab.section.choices ?? []

    spacing: 20

    FilterSection {
        Layout.fillWidth: true
        title: sortTab.section.title
        icon: sortTab.section.icon
        tint: sortTab.section.tint

        Repeater {
            // By index: a new list of the same length keeps the delegates, and the keyboard focus
            // with them.
            model: sortTab.fields.length
            delegate: RadioDelegate {
                id: entry

                required property int index
                // Empty while a shorter list removes this delegate.
                readonly property var modelData: sortTab.fields[entry.index] ?? ({ label: "", value: "", selected: false })

                // Enter on a choice applies the sheet, as in its body.
                readonly property bool choice: true

                objectName: sortTab.section.name + ":" + entry.modelData.value
                Layout.fillWidth: true
                checked: entry.modelData.selected
                text: entry.modelData.label
                Accessible.name: entry.modelData.label
                leftPadding: 4
                onClicked: sortTab.filter.choose(sortTab.section.key, entry.modelData.value)
                contentItem: RowLayout {
                    spacing: 8
                    AppText {
                        Layout.fillWidth: true
                        style: Theme.text.bodyLarge
                        font.weight: entry.checked ? Font.Bold : Font.Normal
                        color: entry.checked ? Theme.ink.primary : Theme.colors.textPrimary
                        text: entry.text
                    }
                    AppIcon {
                        visible: entry.checked
                        glyph: IconHelper.getLucideIcon("check")
                        size: 16
                        color: Theme.ink.primary
                    }
                    // Room for the radio indicator at the end.
                    Item { implicitWidth: entry.indicator ? entry.indicator.width + entry.spacing : 0 }
                }
            }
        }
    }

    FilterSection {
        Layout.fillWidth: true
        title: "Sort Order"
        icon: IconHelper.getLucideIcon("arrow-down")
        tint: sortTab.section.tint

        RowLayout {
            objectName: "sortOrderToggle"
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: [{ label: "Ascending", value: "asc", glyph: "arrow-up" },
                        { label: "Descending", value: "desc", glyph: "arrow-down" }]
                delegate: AbstractButton {
                    id: part

                    required property var modelData
                    required property int index

                    readonly property bool choice: true

                    objectName: "sortOrder:" + part.modelData.value
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 44
                    checked: sortTab.filter.tempSortOrder === part.modelData.value
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: part.modelData.label
                    Accessible.checked: part.checked
                    onClicked: sortTab.filter.setSortOrder(part.modelData.value)
                    contentItem: Row {
                        spacing: 6
                        Item { width: 1; height: 1 } // lets the row centre below
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: IconHelper.getLucideIcon(part.modelData.glyph)
                            size: 16
                            color: part.checked ? Theme.colors.textInverse : Theme.colors.textSecondary
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            style: Theme.text.labelLarge
                            font.weight: part.checked ? Font.DemiBold : Font.Medium
                            color: part.checked ? Theme.colors.textInverse : Theme.colors.textPrimary
                            text: part.modelData.label
                        }
                    }
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: part.checked ? Theme.colors.primary : part.hovered ? Theme.colors.hover : Theme.colors.surface
                        border.width: part.visualFocus ? 2 : 1
                        border.color: part.visualFocus ? Theme.colors.borderFocus
                                                       : part.checked ? Theme.colors.primary : Theme.colors.border
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: summaryRow.implicitHeight + 24
        radius: Theme.radiusMedium
        color: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.16 : 0.07)
        RowLayout {
            id: summaryRow
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8
            AppIcon {
                Layout.alignment: Qt.AlignVCenter
                glyph: IconHelper.getLucideIcon(sortTab.filter.sortAscending ? "arrow-up" : "arrow-down")
                size: 16
                color: Theme.ink.primary
            }
            AppText {
                objectName: "sortSummary"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                style: Theme.text.bodyMedium
                lineHeight: 1 // centred beside the arrow
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
                text: sortTab.filter.sortSummary
            }
        }
    }
}
