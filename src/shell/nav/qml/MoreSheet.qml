pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The bottom bar's "More": the destinations that do not fit the bar, one row each. A tap
// closes the sheet and then navigates.
AppSheet {
    id: sheet

    required property ProviderShellController navigation

    objectName: "moreSheet"
    parent: Overlay.overlay
    modal: true
    height: Math.min(sheet.parent ? sheet.parent.height * 0.9 : 0, sheet.implicitHeight)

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

            objectName: "moreRow:" + row.label
            width: rows.width
            height: 56
            Accessible.name: row.label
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
                    color: row.selected ? Theme.colors.primary : Theme.colors.textSecondary
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.label
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: row.selected ? Theme.colors.primary : Theme.colors.textPrimary
                    font.weight: row.selected ? Font.DemiBold : Font.Medium
                    elide: Text.ElideRight
                }
            }
        }
    }
}
