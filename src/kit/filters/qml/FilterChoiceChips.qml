pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Kit

// Single choices of the filter sheet as chips; the selected one is filled with the tint.
//   choices     [{label, value, selected}]
//   tint        the section's colour
//   checkMark   the selected chip shows a check mark
//   picked(value)
Flow {
    id: chips

    property var choices: []
    property color tint: Theme.colors.primary
    property bool checkMark: false
    property string namePrefix: "choice"

    signal picked(string value)

    spacing: 8

    Repeater {
        // By index: a new list of the same length keeps the delegates, and the keyboard focus
        // with them.
        model: chips.choices.length
        delegate: AbstractButton {
            id: chip

            required property int index
            // Empty while a shorter list removes this delegate.
            readonly property var modelData: chips.choices[chip.index] ?? ({ label: "", value: "", selected: false })

            // Enter on a choice applies the sheet, as in its body.
            readonly property bool choice: true

            objectName: chips.namePrefix + ":" + chip.modelData.value
            checkable: false
            checked: chip.modelData.selected
            focusPolicy: Qt.StrongFocus
            leftPadding: 12
            rightPadding: 12
            topPadding: 7
            bottomPadding: 7
            Accessible.role: Accessible.CheckBox
            Accessible.name: chip.modelData.label
            Accessible.checked: chip.checked
            onClicked: chips.picked(chip.modelData.value)

            contentItem: Row {
                spacing: 6
                AppIcon {
                    visible: chips.checkMark && chip.checked
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("check")
                    size: 14
                    color: chips.tint
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.text.labelLarge
                    font.weight: chip.checked ? Font.DemiBold : Font.Medium
                    color: chip.checked ? chips.tint : Theme.colors.textPrimary
                    text: chip.modelData.label
                }
            }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: chip.checked ? Theme.withOpacity(chips.tint, Theme.dark ? 0.22 : 0.12)
                                    : chip.hovered ? Theme.colors.hover : Theme.colors.surface
                border.width: chip.visualFocus ? 2 : 1
                border.color: chip.visualFocus ? Theme.colors.borderFocus
                                               : chip.checked ? chips.tint : Theme.colors.border
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
