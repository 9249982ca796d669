pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The hand-picked mappings of a bulk discount: a search of the lab's mapped tests, the
// chosen mappings as chips (kept across searches), and the result rows with tick boxes.
//   labId, form (the ApplyDiscountTabController whose selection this edits)
ColumnLayout {
    id: selector

    property string labId
    required property ApplyDiscountTabController form

    objectName: "mappedTestSelector"
    spacing: 10

    MappedTestSelectorController {
        id: search
        labId: selector.labId
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        AppText {
            style: Theme.text.labelLarge
            font.weight: Font.DemiBold
            text: "Specific Mappings"
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            style: Theme.text.bodySmall
            color: Theme.colors.textSecondary
            text: "Search and select mapped tests to limit the discount to them. Leave empty to apply to all."
        }
    }

    AppTextField {
        id: field
        objectName: "mappedTestSearch"
        Layout.fillWidth: true
        topPadding: 10
        bottomPadding: 10
        leftPadding: 40
        rightPadding: 36
        placeholderText: "Search mapped tests..."
        Accessible.name: "Search mapped tests"
        onTextEdited: search.searchText = field.text

        AppIcon {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon("search")
            size: 18
            color: Theme.colors.textSecondary
        }
        BusyIndicator {
            objectName: "searchBusy"
            visible: search.searching
            running: visible
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            padding: 0
        }
    }

    Flow {
        objectName: "selectedMappings"
        visible: selector.form.selectedMappings.length > 0
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: selector.form.selectedMappings
            delegate: Rectangle {
                id: chip
                required property var modelData
                objectName: "mappingChip:" + chip.modelData.id
                implicitWidth: chipRow.implicitWidth + 18
                implicitHeight: 28
                radius: 8
                color: Theme.withOpacity(Theme.colors.primary, 0.1)
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.primary, 0.3)
                Row {
                    id: chipRow
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    spacing: 4
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        style: Theme.text.labelMedium
                        color: Theme.ink.primary
                        text: chip.modelData.label
                    }
                    ToolIconButton {
                        objectName: "removeMapping"
                        implicitWidth: 22
                        implicitHeight: 22
                        padding: 0
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: IconHelper.getLucideIcon("x")
                        size: 14
                        label: "Remove " + chip.modelData.label
                        color: Theme.colors.primary
                        onClicked: selector.form.toggleMapping(chip.modelData.id, chip.modelData.label, false)
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "mappedTestResults"
        visible: search.results.length > 0 || search.searching
        Layout.fillWidth: true
        spacing: 4
        Repeater {
            model: search.results
            delegate: AbstractButton {
                id: row
                required property var modelData
                readonly property bool selected: selector.form.selectedMappingIds.indexOf(row.modelData.id) >= 0
                function toggle(on) { selector.form.toggleMapping(row.modelData.id, row.modelData.title, on) }
                objectName: "mappedTest:" + row.modelData.id
                Layout.fillWidth: true
                focusPolicy: Qt.StrongFocus
                padding: 4
                rightPadding: 10
                Accessible.role: Accessible.CheckBox
                Accessible.name: row.modelData.title
                Accessible.checked: row.selected
                onClicked: row.toggle(!row.selected)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    radius: 8
                    color: row.selected ? Theme.withOpacity(Theme.scheme.primaryContainer, 0.25)
                         : row.hovered ? Theme.colors.hover : "transparent"
                    border.width: row.visualFocus ? 2 : 0
                    border.color: Theme.colors.borderFocus
                }
                contentItem: RowLayout {
                    spacing: 4
                    CheckBox {
                        objectName: "mappedTestTick"
                        Material.accent: Theme.colors.primary
                        padding: 0
                        focusPolicy: Qt.NoFocus
                        checked: row.selected
                        onToggled: row.toggle(checked)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        AppText {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            style: Theme.text.bodyMedium
                            text: row.modelData.title
                        }
                        AppText {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            style: Theme.text.bodySmall
                            color: Theme.colors.textSecondary
                            text: row.modelData.id
                        }
                    }
                }
            }
        }
    }

    AppText {
        objectName: "mappedTestHint"
        visible: search.hint.length > 0
        Layout.fillWidth: true
        style: Theme.text.bodySmall
        color: Theme.colors.textSecondary
        text: search.hint
    }
}
