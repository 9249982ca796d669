pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// Choices of the filter sheet as full-width rows: each its icon in its colour and its
// label; a selected row is washed with its highlight colour, its label bold in that colour
// and a check mark at its end.
//   choices          [{label, value, selected, color, icon}]
//   highlight        the selected row's colour; invalid: the choice's own colour
//   picked(value)
ColumnLayout {
    id: rows

    property var choices: []
    property color highlight: "transparent"
    property string namePrefix: "choice"

    signal picked(string value)

    spacing: 6

    Repeater {
        // By index: a new list of the same length keeps the delegates, and the keyboard focus
        // with them.
        model: rows.choices.length
        delegate: AbstractButton {
            id: entry

            required property int index
            // Empty while a shorter list removes this delegate.
            readonly property var modelData: rows.choices[entry.index]
                ?? ({ label: "", value: "", selected: false, color: Theme.colors.primary, icon: IconHelper.getLucideIcon("tag") })
            readonly property color tint: rows.highlight.a > 0 ? rows.highlight : entry.modelData.color
            readonly property color wash: Theme.withOpacity(entry.tint, Theme.dark ? 0.22 : 0.1)
            // The colour as text that reads on the row's wash over the sheet.
            readonly property color ink: ColorHelper.readable(entry.tint, entry.wash, 4.5, Theme.colors.surface)

            // Enter on a choice applies the sheet, as in its body.
            readonly property bool choice: true

            objectName: rows.namePrefix + ":" + entry.modelData.value
            Layout.fillWidth: true
            implicitHeight: 44
            checkable: false
            checked: entry.modelData.selected
            focusPolicy: Qt.StrongFocus
            leftPadding: 12
            rightPadding: 12
            Accessible.role: Accessible.CheckBox
            Accessible.name: entry.modelData.label
            Accessible.checked: entry.checked
            onClicked: rows.picked(entry.modelData.value)

            contentItem: RowLayout {
                spacing: 10
                AppIcon {
                    glyph: entry.modelData.icon
                    size: 18
                    color: ColorHelper.readable(entry.modelData.color, entry.checked ? entry.wash : Theme.colors.surface,
                                                3, Theme.colors.surface)
                }
                AppText {
                    objectName: "choiceLabel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    verticalAlignment: Text.AlignVCenter
                    style: Theme.text.bodyLarge
                    font.weight: entry.checked ? Font.Bold : Font.Normal
                    color: entry.checked ? entry.ink : Theme.colors.textPrimary
                    text: entry.modelData.label
                    elide: Text.ElideRight
                }
                AppIcon {
                    objectName: "choiceCheck"
                    visible: entry.checked
                    glyph: IconHelper.getLucideIcon("check")
                    size: 18
                    color: entry.ink
                }
            }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: entry.checked ? entry.wash : entry.hovered ? Theme.colors.hover : "transparent"
                border.width: entry.visualFocus ? 2 : entry.checked ? 1 : 0
                border.color: entry.visualFocus ? Theme.colors.borderFocus : entry.tint
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
