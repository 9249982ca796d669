pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The Export tab of the bulk page: the three downloads of the chosen department and the
// instructions. A tile works whenever a department is chosen, also while another runs.
//   controller   the page's BulkMappingScreenController
ColumnLayout {
    id: tab

    required property BulkMappingScreenController controller
    readonly property bool ready: tab.controller.department !== ""

    // One download: icon, title, description and an arrow (a spinner while busy).
    component ExportTile: AbstractButton {
        id: tile
        required property string title
        required property string description
        required property string iconName
        Layout.fillWidth: true
        implicitHeight: tile.implicitContentHeight + 28
        enabled: tab.ready
        focusPolicy: Qt.StrongFocus
        Accessible.name: tile.title
        HoverHandler { cursorShape: tile.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: tile.hovered && tile.enabled ? Theme.colors.hover : Theme.colors.card
            border.width: tile.visualFocus ? 2 : 1
            border.color: tile.visualFocus ? Theme.colors.borderFocus : Theme.colors.border
        }
        contentItem: RowLayout {
            opacity: tile.enabled ? 1 : 0.5
            spacing: 12
            TintedIconDisc {
                implicitWidth: 40
                implicitHeight: 40
                radius: Theme.radiusSmall
                glyph: IconHelper.getLucideIcon(tile.iconName)
                tint: Theme.colors.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: tile.title
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: tile.description
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.colors.textSecondary
                }
            }
            BusyIndicator {
                visible: tab.controller.busy
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            AppIcon {
                visible: !tab.controller.busy
                glyph: IconHelper.getLucideIcon("chevron-right")
                size: 18
                color: Theme.colors.textSecondary
            }
        }
    }

    spacing: 12

    ExportTile {
        objectName: "exportTemplate"
        title: "Export Empty Template"
        description: "Download an empty Excel template for bulk upload"
        iconName: "file-down"
        onClicked: tab.controller.exportTemplate()
    }
    ExportTile {
        objectName: "exportFilled"
        title: "Export Filled Data Only"
        description: "Export only records that already have mappings"
        iconName: "file-check"
        onClicked: tab.controller.exportFilledData()
    }
    ExportTile {
        objectName: "exportAll"
        title: "Export All Data"
        description: "Export all records including empty mappings"
        iconName: "file-output"
        onClicked: tab.controller.exportAllData()
    }
    BulkInstructions {
        Layout.fillWidth: true
        Layout.topMargin: 4
        lines: [
            "Export empty template to get the Excel format for bulk upload",
            "Export existing mappings to download current data for reference or modification",
            "Choose \"Filled Data Only\" to export records with existing mappings",
            "Choose \"All Data\" to export all records including empty mappings",
            "Template includes all required fields for test mapping"
        ]
    }
}
