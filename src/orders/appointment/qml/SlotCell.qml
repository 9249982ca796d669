import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One slot of the slot panel: its time window and, when it has one, its collection fee.
// A chosen slot is filled with the brand gradient; an unavailable one is muted and
// ignores presses (enabled false).
//   text, fee ("" for none), chosen
AbstractButton {
    id: cell

    property string fee
    property bool chosen

    Accessible.name: cell.fee.length > 0 ? cell.text + ", " + cell.fee : cell.text
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 4

    contentItem: ColumnLayout {
        spacing: 4
        Item { Layout.fillHeight: true }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: cell.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: cell.chosen ? Font.DemiBold : Font.Medium
            color: cell.chosen ? "white" : cell.enabled ? Theme.ink.accent : Theme.colors.textMuted
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Label {
            objectName: "feeBadge"
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            visible: cell.fee.length > 0
            leftPadding: 5
            rightPadding: 5
            topPadding: 1
            bottomPadding: 1
            text: cell.fee
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: cell.chosen ? "white" : Theme.ink.success
            background: Rectangle {
                radius: 4
                color: cell.chosen ? Theme.withOpacity("white", 0.22) : Theme.withOpacity(Theme.colors.success, 0.12)
            }
        }
        Item { Layout.fillHeight: true }
    }

    background: Item {
        Rectangle {
            visible: cell.chosen
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -3
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.primary, 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusMedium
            color: cell.hovered && cell.enabled && !cell.chosen ? Theme.colors.hover : Theme.colors.surface
            gradient: cell.chosen ? chosenGradient : null
            border.width: cell.visualFocus ? 2 : cell.chosen ? 0 : 1
            border.color: cell.visualFocus ? Theme.colors.borderFocus
                        : cell.enabled ? Theme.withOpacity(Theme.colors.accent, 0.4) : Theme.colors.border
        }
    }
    Keys.onReturnPressed: cell.clicked()
    Keys.onEnterPressed: cell.clicked()
    Gradient {
        id: chosenGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.colors.primary }
        GradientStop { position: 1; color: Theme.colors.accent }
    }
    HoverHandler { cursorShape: cell.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
