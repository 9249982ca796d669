import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Departments" section: a band with the search and "Select All", the grid of the six
// departments (two columns), and "Save Changes" while the choice differs from the lab's.
//   hub     the hub's LabSettingsScreenController (its lab record is where this starts)
//   saved() a save succeeded (the dialog then closes)
ColumnLayout {
    id: section

    property string labId
    property LabSettingsScreenController hub
    property bool searching: false
    readonly property LabDepartmentSettingsController controller: departments

    signal saved()

    objectName: "departmentSettings"
    spacing: 0

    LabDepartmentSettingsController {
        id: departments
        labId: section.labId
        hub: section.hub
        onSaved: section.saved()
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: band.implicitHeight + 24
        color: Theme.withOpacity(Theme.colors.primary, 0.04)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.divider
        }
        ColumnLayout {
            id: band
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                visible: !section.searching
                AppIcon {
                    glyph: IconHelper.getLucideIcon("building-2")
                    size: 20
                    color: Theme.ink.primary
                }
                AppText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: "Select departments this lab offers"
                }
                ToolIconButton {
                    objectName: "departmentSearchOpen"
                    glyph: IconHelper.getLucideIcon("search")
                    label: "Search departments"
                    onClicked: {
                        section.searching = true
                        searchField.forceActiveFocus()
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                visible: section.searching
                TextField {
                    id: searchField
                    objectName: "departmentSearch"
                    Layout.fillWidth: true
                    placeholderText: "Search departments..."
                    Accessible.name: "Search departments"
                    font.family: Theme.fontFamily
                    background: Item {}
                    text: departments.search
                    onTextEdited: departments.search = searchField.text
                    Keys.onEscapePressed: event => {
                        event.accepted = true
                        closeSearch.clicked()
                    }
                }
                ToolIconButton {
                    id: closeSearch
                    objectName: "departmentSearchClose"
                    glyph: IconHelper.getLucideIcon("x")
                    label: "Close search"
                    onClicked: {
                        departments.search = ""
                        section.searching = false
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ToneOutlinedButton {
                    objectName: "departmentSelectAll"
                    text: departments.allSelected ? "Deselect All" : "Select All"
                    glyph: IconHelper.getLucideIcon(departments.allSelected ? "alert-circle" : "check-circle").codePoint
                    onClicked: departments.selectAll()
                }
                Item { Layout.fillWidth: true }
                Rectangle {
                    implicitWidth: countText.implicitWidth + 20
                    implicitHeight: countText.implicitHeight + 8
                    radius: height / 2
                    color: Theme.withOpacity(Theme.colors.primary, 0.1)
                    AppText {
                        id: countText
                        objectName: "departmentCount"
                        anchors.centerIn: parent
                        style: Theme.text.labelMedium
                        font.weight: Font.DemiBold
                        color: Theme.ink.primary
                        text: departments.selectedCount + "/" + departments.total + " selected"
                    }
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "noDepartments"
            anchors.centerIn: parent
            visible: departments.departments.length === 0
            spacing: 8
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                glyph: IconHelper.getLucideIcon("search")
                size: 44
                color: Theme.withOpacity(Theme.scheme.onSurface, 0.2)
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                color: Theme.colors.textMuted
                text: "No departments found"
            }
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            visible: departments.departments.length > 0
            contentHeight: grid.height + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}

            // Two columns of tiles 1.2 times as wide as high, 12 apart; in a wide dialog
            // the grid keeps to a readable width, centred.
            Item {
                id: grid
                readonly property real cellWidth: (grid.width - 12) / 2
                readonly property real cellHeight: grid.cellWidth / 1.2
                x: Math.round((scroller.width - grid.width) / 2)
                y: 16
                width: Math.min(scroller.width - 32, 480)
                height: Math.ceil(tiles.count / 2) * (grid.cellHeight + 12) - 12
                Repeater {
                    id: tiles
                    model: departments.departments
                    DepartmentTile {
                        required property var modelData
                        required property int index
                        // The tiles are made by the repeater, unbound to this file's context, and reach the
                        // controller's id the unbound way.
                        // qmllint disable unqualified
                        x: (index % 2) * (grid.cellWidth + 12)
                        y: Math.floor(index / 2) * (grid.cellHeight + 12)
                        width: grid.cellWidth
                        height: grid.cellHeight
                        department: modelData
                        chosen: departments.selectedValues.indexOf(modelData.value) >= 0
                        onToggled: departments.toggle(modelData.value)
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }

    SaveChangesBar {
        Layout.fillWidth: true
        section: departments
        bottomRadius: 28
    }
}
