pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Catalogue

// The bulk mapping page of a lab (/labs/:labId/tests/bulk-mapping): the department, then
// the exports of its mappings or the validation and import of a filled spreadsheet. The
// server does the spreadsheet work; the page keeps its choices while it stays open.
Page {
    id: page

    property string labId
    property var query: ({})
    readonly property bool wide: page.width > 900
    readonly property BulkMappingScreenController controller: bulkController

    // A label over its drop-down.
    component LabelledBox: ColumnLayout {
        id: labelled
        required property string label
        default property alias box: holder.data
        spacing: 6
        Text {
            textFormat: Text.PlainText
            text: labelled.label
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Theme.colors.textSecondary
        }
        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
        }
    }

    objectName: "bulkMappingScreen"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    BulkMappingScreenController {
        id: bulkController
        labId: page.labId
    }

    header: CustomAppBar {
        title: "Bulk Test Mapping"
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * column.y
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: page.wide ? 24 : 16
            y: page.wide ? 24 : 16
            width: Math.min(scroll.width - 2 * column.x, 960)
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                LabelledBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Department *"
                    PlainComboBox {
                        objectName: "departmentSelect"
                        width: parent.width
                        Material.foreground: Theme.colors.textPrimary
                        Material.background: Theme.colors.card
                        model: bulkController.departments
                        textRole: "title"
                        valueRole: "code"
                        currentIndex: indexOfValue(bulkController.department)
                        displayText: currentIndex < 0 ? "Select department" : currentText
                        font.family: Theme.fontFamily
                        Accessible.name: "Department"
                        onActivated: bulkController.department = currentValue
                    }
                }
                LabelledBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Service Type"
                    // Every export and import covers all service types of the department.
                    PlainComboBox {
                        objectName: "serviceTypeSelect"
                        width: parent.width
                        enabled: false
                        Material.foreground: Theme.colors.textPrimary
                        Material.background: Theme.colors.card
                        model: bulkController.serviceTypes
                        currentIndex: 0
                        font.family: Theme.fontFamily
                        Accessible.name: "Service Type"
                    }
                }
            }

            TabBar {
                id: tabs
                objectName: "bulkTabs"
                Material.foreground: Theme.colors.textSecondary
                Material.accent: Theme.colors.accent
                Layout.fillWidth: true
                background: Rectangle {
                    color: "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.divider
                    }
                }
                PlainTabButton { objectName: "exportTab"; text: "Export" }
                PlainTabButton { objectName: "importTab"; text: "Import / Validate" }
            }

            BulkExportTab {
                visible: tabs.currentIndex === 0
                Layout.fillWidth: true
                controller: bulkController
            }
            BulkImportTab {
                visible: tabs.currentIndex === 1
                Layout.fillWidth: true
                controller: bulkController
            }
        }
    }
}
