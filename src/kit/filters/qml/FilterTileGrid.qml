pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// Choices of the filter sheet as a two-column grid of tiles, each two and a half times as
// wide as high: its icon in a small box, its label in up to two lines and, when selected,
// a check mark, all in the tile's colour.
//   tiles       [{label, value, selected, color, icon}]
//   picked(value)
GridLayout {
    id: grid

    property var tiles: []
    property string namePrefix: "tile"

    signal picked(string value)

    columns: 2
    rowSpacing: 8
    columnSpacing: 8

    Repeater {
        // By index: a new list of the same length keeps the delegates, and the keyboard focus
        // with them.
        model: grid.tiles.length
        delegate: AbstractButton {
            id: tile

            required property int index
            // Empty while a shorter list removes this delegate.
            readonly property var modelData: grid.tiles[tile.index]
                ?? ({ label: "", value: "", selected: false, color: Theme.colors.primary, icon: IconHelper.getLucideIcon("tag") })
            readonly property color tint: tile.modelData.color

            // Enter on a choice applies the sheet, as in its body.
            readonly property bool choice: true

            objectName: grid.namePrefix + ":" + tile.modelData.value
            Layout.fillWidth: true
            Layout.preferredWidth: 1 // the two columns share the width evenly
            Layout.preferredHeight: Math.max(48, tile.width / 2.5)
            checked: tile.modelData.selected
            focusPolicy: Qt.StrongFocus
            padding: 10
            Accessible.role: Accessible.CheckBox
            Accessible.name: tile.modelData.label
            Accessible.checked: tile.checked
            onClicked: grid.picked(tile.modelData.value)

            contentItem: RowLayout {
                spacing: 8
                TintedIconDisc {
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: 8
                    tint: tile.tint
                    tintOpacity: Theme.dark ? 0.22 : 0.14
                    glyph: tile.modelData.icon
                    iconSize: 16
                }
                AppText {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    style: Theme.text.labelMedium
                    font.weight: tile.checked ? Font.DemiBold : Font.Medium
                    color: tile.checked ? tile.tint : Theme.colors.textPrimary
                    text: tile.modelData.label
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppIcon {
                    Layout.alignment: Qt.AlignVCenter
                    visible: tile.checked
                    glyph: IconHelper.getLucideIcon("check-circle")
                    size: 16
                    color: tile.tint
                }
            }
            background: Rectangle {
                radius: Theme.radiusMedium
                color: tile.checked ? Theme.withOpacity(tile.tint, Theme.dark ? 0.18 : 0.08)
                                    : tile.hovered ? Theme.colors.hover : Theme.colors.surface
                border.width: tile.checked || tile.visualFocus ? 2 : 1
                border.color: tile.visualFocus ? Theme.colors.borderFocus
                                               : tile.checked ? tile.tint : Theme.colors.border
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
