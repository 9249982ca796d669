import QtQuick
import Velto.Kit
import Velto.Shell
import Velto.Settings

// The settings of one lab (/labs/:labId/settings), on the record page: the header and the
// ten cards, three columns when the window is wider than 900 px, else two. The lab record
// feeds the sections only, so the cards show at once with no loading or error view. A card
// opens its section in the settings dialog, or pushes its page ("Bulk Discount").
RecordPage {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property bool wide: page.windowWidth > 900

    objectName: "labSettingsScreen"
    background: Rectangle { color: Theme.dark ? Theme.colors.background : Theme.colors.surface }
    header: CustomAppBar { title: "Lab Settings" }
    waitsForRecord: false
    refreshable: false
    inset: page.wide ? 24 : 16
    contentName: "settingsScroll"

    controller: LabSettingsScreenController {
        id: hub
        labId: page.labId
    }

    recordContent: Component {
        Item {
            id: content
            // The record page makes the content, and the repeater the cards, unbound to this file's
            // context; they reach the page's ids the unbound way.
            // qmllint disable unqualified
            width: page.recordWidth
            // qmllint enable unqualified
            implicitHeight: grid.y + grid.height

            SettingsHeader {
                id: header
                width: content.width
            }

            // Fixed columns of cells of a fixed shape, 12 px apart; the page scrolls, not the grid.
            Item {
                id: grid
                objectName: "settingsGrid"
                // qmllint disable unqualified
                readonly property int columns: page.wide ? 3 : 2
                readonly property real spacing: 12
                readonly property real cellWidth: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                readonly property real cellHeight: grid.cellWidth / (page.wide ? 1.5 : 1.3)
                // qmllint enable unqualified
                readonly property int rows: Math.ceil(cards.count / grid.columns)

                y: header.height + 24
                width: content.width
                height: grid.rows * grid.cellHeight + Math.max(0, grid.rows - 1) * grid.spacing

                Repeater {
                    id: cards
                    // qmllint disable unqualified
                    model: hub.cards
                    SettingsCard {
                        required property var modelData
                        required property int index
                        objectName: "settingsCard:" + modelData.title
                        x: (index % grid.columns) * (grid.cellWidth + grid.spacing)
                        y: Math.floor(index / grid.columns) * (grid.cellHeight + grid.spacing)
                        width: grid.cellWidth
                        height: grid.cellHeight
                        title: modelData.title
                        description: modelData.description
                        glyph: IconHelper.lucide(modelData.glyph)
                        accent: modelData.accent
                        onClicked: {
                            if (!hub.openCard(index))
                            // qmllint enable unqualified
                                dialog.show(modelData.title, modelData.glyph, modelData.section)
                        }
                    }
                }
            }
        }
    }

    SettingsDialog {
        id: dialog
        labId: page.labId
        hub: hub
    }
}
