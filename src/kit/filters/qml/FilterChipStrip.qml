pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Kit

// One filter of a list as a strip of pills, one per choice, sideways scrolling when they
// do not fit (FilterValues::choiceChips). The chosen one has the brand gradient and a
// white bold label.
//   chips      [{label, value, selected}]
//   chipName   a pill's object name before ":" and its label
//   chosen(value)
ListView {
    id: strip

    property var chips: []
    property string chipName: "filterChip"

    signal chosen(string value)

    objectName: "filterChips"
    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: strip.chips
    implicitHeight: 56
    leftMargin: 16
    rightMargin: 16

    delegate: AbstractButton {
        id: chip
        required property var modelData
        objectName: strip.chipName + ":" + chip.modelData.label
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        checkable: false
        checked: chip.modelData.selected
        focusPolicy: Qt.StrongFocus
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 8
        text: chip.modelData.label
        Accessible.name: chip.text
        onClicked: strip.chosen(chip.modelData.value)
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        contentItem: Text {
            textFormat: Text.PlainText
            text: chip.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: chip.checked ? Font.Bold : Font.Medium
            color: chip.checked ? "white" : Theme.colors.textSecondary
            Behavior on color { ColorAnimation { duration: 180 } }
        }
        background: Rectangle {
            radius: height / 2
            border.width: chip.visualFocus ? 2 : chip.checked ? 0 : 1
            border.color: chip.visualFocus ? Theme.colors.borderFocus : Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
            color: Theme.withOpacity(Theme.colors.border, 0.1)
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                opacity: chip.checked ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 180 } }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.colors.primary }
                    GradientStop { position: 1; color: Theme.colors.accent }
                }
            }
        }
    }
}
