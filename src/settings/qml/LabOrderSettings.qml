import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Order Configuration" section: one card per order setting of the lab with the
// editor its value type asks for, two columns when wider than 600 px, and "Save Changes"
// while a value differs from the loaded one. Until the settings arrive it shows that it
// loads (also when none come back).
ColumnLayout {
    id: section

    property string labId
    readonly property LabOrderSettingsController controller: settingsController
    readonly property bool twoColumns: section.width > 600

    objectName: "orderSettings"
    spacing: 0

    LabOrderSettingsController {
        id: settingsController
        labId: section.labId
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        SectionLoading {
            anchors.fill: parent
            visible: settingsController.configs.length === 0
            text: "Loading configurations..."
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            visible: settingsController.configs.length > 0
            contentHeight: grid.implicitHeight + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}

            // Two columns of cells 2.8 times as wide as high, or one column of cards as tall
            // as they need.
            Item {
                id: grid
                objectName: "orderConfigGrid"
                readonly property int columns: section.twoColumns ? 2 : 1
                readonly property real spacing: section.twoColumns ? 16 : 12
                readonly property real cellWidth: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                readonly property real cellHeight: grid.cellWidth / 2.8

                x: 16
                y: 16
                width: scroller.width - 32
                implicitHeight: section.twoColumns
                    ? Math.ceil(cards.count / 2) * (grid.cellHeight + grid.spacing) - grid.spacing
                    : column.implicitHeight

                Repeater {
                    id: cards
                    model: section.twoColumns ? settingsController.configs : []
                    OrderConfigCard {
                        required property var modelData
                        required property int index
                        // The grid's cards are made by its repeater, unbound to this file's context, and reach
                        // the controller's id the unbound way.
                        // qmllint disable unqualified
                        x: (index % 2) * (grid.cellWidth + grid.spacing)
                        y: Math.floor(index / 2) * (grid.cellHeight + grid.spacing)
                        width: grid.cellWidth
                        height: grid.cellHeight
                        config: modelData
                        controller: settingsController
                        // qmllint enable unqualified
                    }
                }
                Column {
                    id: column
                    width: grid.width
                    spacing: grid.spacing
                    Repeater {
                        model: section.twoColumns ? [] : settingsController.configs
                        OrderConfigCard {
                            required property var modelData
                            // qmllint disable unqualified
                            width: column.width
                            config: modelData
                            controller: settingsController
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
    }

    SaveChangesBar {
        Layout.fillWidth: true
        section: settingsController
        // The section is the body of the hub's dialog, whose lower corners are round.
        bottomRadius: 28
    }
}
