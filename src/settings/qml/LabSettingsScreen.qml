// The cards are made by the repeater, unbound to this file's context, and reach the
// page's ids the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Velto.Shell
import Velto.Settings

// The settings of one lab (/labs/:labId/settings): the header and the ten cards, three
// columns when the window is wider than 900 px, else two. A card opens its section in the
// settings dialog, or pushes its page ("Bulk Discount").
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width
    readonly property bool wide: page.windowWidth > 900
    readonly property int inset: page.wide ? 24 : 16

    objectName: "labSettingsScreen"
    background: Rectangle { color: Theme.dark ? Theme.colors.background : Theme.colors.surface }
    header: CustomAppBar { title: "Lab Settings" }

    LabSettingsScreenController {
        id: hub
        labId: page.labId
    }

    Flickable {
        id: scroller
        objectName: "settingsScroll"
        anchors.fill: parent
        // Scrolls even when everything fits, as the page always does.
        contentHeight: Math.max(grid.y + grid.height + 2 * page.inset, scroller.height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: content
            x: page.inset
            y: page.inset
            width: scroller.width - 2 * page.inset

            SettingsHeader {
                id: header
                width: content.width
            }

            // Fixed columns of cells of a fixed shape, 12 px apart; the page scrolls, not the grid.
            Item {
                id: grid
                objectName: "settingsGrid"
                readonly property int columns: page.wide ? 3 : 2
                readonly property real spacing: 12
                readonly property real cellWidth: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                readonly property real cellHeight: grid.cellWidth / (page.wide ? 1.5 : 1.3)
                readonly property int rows: Math.ceil(cards.count / grid.columns)

                y: header.height + 24
                width: content.width
                height: grid.rows * grid.cellHeight + Math.max(0, grid.rows - 1) * grid.spacing

                Repeater {
                    id: cards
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
