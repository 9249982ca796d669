import QtQuick
import QtQuick.Controls
import Velto.Kit

// A filter chip of the apply tab: the label, a tick while selected; toggled() on a press.
//   text, selected
AbstractButton {
    id: chip

    property bool selected: false

    signal toggled(bool selected)

    focusPolicy: Qt.StrongFocus
    leftPadding: 12
    rightPadding: 12
    implicitHeight: 34
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    Accessible.role: Accessible.CheckBox
    Accessible.name: chip.text
    Accessible.checked: chip.selected
    onClicked: chip.toggled(!chip.selected)

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: 8
        color: chip.selected ? Theme.withOpacity(Theme.colors.primary, 0.14)
                             : chip.hovered ? Theme.colors.hover : Theme.colors.surface
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? Theme.colors.borderFocus
                                       : chip.selected ? Theme.colors.primary : Theme.colors.border
    }
    contentItem: Row {
        spacing: 6
        AppIcon {
            visible: chip.selected
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon("check")
            size: 14
            color: Theme.ink.primary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            style: Theme.text.labelLarge
            color: chip.selected ? Theme.ink.primary : Theme.colors.textPrimary
            text: chip.text
        }
    }
}
