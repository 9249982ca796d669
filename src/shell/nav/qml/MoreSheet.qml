pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The bottom bar's "More": the destinations that do not fit the bar, one row each. A tap
// closes the sheet and then navigates. The sheet takes the keyboard when it opens (the
// selected row, else the first): Tab and the arrows walk the rows, Enter or Space
// chooses, Esc closes, and the focus goes back to "More".
AppSheet {
    id: sheet

    required property ProviderShellController navigation

    objectName: "moreSheet"
    parent: Overlay.overlay
    modal: true
    focus: true
    height: Math.min(sheet.parent ? sheet.parent.height * 0.9 : 0, sheet.implicitHeight)

    onOpened: {
        let row = rows.itemAtIndex(0)
        for (let i = 1; i < rows.count && row && !row.selected; ++i) {
            const next = rows.itemAtIndex(i)
            if (next && next.selected)
                row = next
        }
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }

    // The one child: the sheet takes its implicit height.
    ListView {
        id: rows
        objectName: "moreRows"
        anchors.fill: parent
        implicitHeight: rows.contentHeight
        clip: true
        interactive: rows.contentHeight > rows.height
        model: sheet.navigation.moreDestinations
        delegate: ItemDelegate {
            id: row

            required property string label
            required property iconGlyph glyph
            required property iconGlyph selectedGlyph
            required property string route
            required property bool selected
            required property int index

            objectName: "moreRow:" + row.label
            width: rows.width
            height: 56
            Accessible.name: row.label
            focusPolicy: Qt.StrongFocus
            Keys.onDownPressed: rows.itemAtIndex(Math.min(row.index + 1, rows.count - 1))?.forceActiveFocus(Qt.TabFocusReason)
            Keys.onUpPressed: rows.itemAtIndex(Math.max(row.index - 1, 0))?.forceActiveFocus(Qt.TabFocusReason)
            onClicked: {
                const route = row.route
                sheet.close()
                sheet.navigation.choose(route)
            }
            background: Rectangle {
                radius: Theme.radiusMedium
                color: row.selected ? Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.18 : 0.08)
                     : row.hovered ? Theme.withOpacity(Theme.colors.primary, 0.05) : "transparent"
                border.width: row.visualFocus ? 2 : 0
                border.color: Theme.colors.primary
            }
            contentItem: RowLayout {
                spacing: Theme.spacingMedium
                AppIcon {
                    Layout.leftMargin: Theme.spacingSmall
                    glyph: row.selected ? row.selectedGlyph : row.glyph
                    size: 22
                    color: row.selected ? Theme.ink.primary : Theme.colors.textSecondary
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.label
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: row.selected ? Theme.ink.primary : Theme.colors.textPrimary
                    font.weight: row.selected ? Font.DemiBold : Font.Medium
                    elide: Text.ElideRight
                }
            }
        }
    }
}
