import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// A shift: a clock glyph and its name; pressed, it opens to show its slot cards (closed
// at first).
Rectangle {
    id: card

    required property var shift
    required property LabAppointmentSlotSettingsController controller
    property bool expanded: false

    objectName: "shiftCard:" + card.shift.shift
    implicitHeight: content.implicitHeight
    radius: 12
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 0

        ItemDelegate {
            id: head
            objectName: "shiftHeader"
            Layout.fillWidth: true
            Accessible.name: card.shift.shift
            // A delegate takes no focus by itself; this one is the card's only control.
            focusPolicy: Qt.StrongFocus
            onClicked: card.expanded = !card.expanded
            background: Rectangle {
                radius: 12
                color: head.hovered ? Theme.colors.hover : "transparent"
                border.width: head.visualFocus ? 2 : 0
                border.color: Theme.colors.borderFocus
            }
            contentItem: RowLayout {
                spacing: 12
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 8
                    color: Theme.withOpacity(Theme.colors.primary, 0.1)
                    AppIcon {
                        anchors.centerIn: parent
                        glyph: IconHelper.getLucideIcon("clock")
                        size: 18
                        color: Theme.ink.primary
                    }
                }
                AppText {
                    Layout.fillWidth: true
                    style: Theme.text.titleMedium
                    elide: Text.ElideRight
                    text: card.shift.shift
                }
                AppIcon {
                    glyph: IconHelper.getLucideIcon(card.expanded ? "chevron-up" : "chevron-down")
                    size: 18
                    color: Theme.colors.textMuted
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            visible: card.expanded
            spacing: 8
            Repeater {
                // Made once and kept while closed: the fields keep what was typed.
                model: card.shift.slots
                SlotCard {
                    id: slotCard
                    required property var modelData
                    Layout.fillWidth: true
                    slot: slotCard.modelData
                    // The slot cards are made by the repeater, unbound to this file's context, and reach the
                    // card's id the unbound way.
                    // qmllint disable unqualified
                    controller: card.controller
                    // qmllint enable unqualified
                }
            }
        }
    }
}
