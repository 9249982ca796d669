import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Shell
import Velto.Orders

// One event button of an order card: filled (a gradient of its colour, white ink, a light
// shadow) or tinted (a faint fill and a thin border in its colour). While the event's
// request is in flight it is a small spinner in its colour that takes no press.
//   event   the button (an orderCardEvent of the row's cardEvents)
AbstractButton {
    id: button

    property orderCardEvent event
    readonly property bool solid: button.event.filled && !button.event.busy
    readonly property color ink: button.event.filled ? "white" : button.event.color

    objectName: "cardEvent:" + button.event.code
    enabled: !button.event.busy
    text: button.event.label
    Accessible.name: button.event.label
    focusPolicy: Qt.StrongFocus
    leftPadding: button.event.busy ? 10 : 12
    rightPadding: button.event.busy ? 10 : 12
    implicitHeight: 32
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding

    contentItem: Row {
        spacing: 6
        Text {
            visible: !button.event.busy
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.event.glyph.text
            font.family: button.event.glyph.family
            font.pixelSize: 14
            color: button.ink
        }
        Text {
            visible: !button.event.busy
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.event.label
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: button.event.filled ? Font.Bold : Font.DemiBold
            color: button.ink
        }
        // Made only while the request is in flight.
        Loader {
            active: button.event.busy
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: BusyIndicator {
                objectName: "cardEventBusy"
                width: 12
                height: 12
                padding: 0
                running: true
                Material.accent: button.event.color // qmllint disable unqualified
            }
        }
    }

    background: Item {
        // A light shadow under a filled button.
        Rectangle {
            visible: button.solid
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: Theme.radiusSmall
            color: Theme.withOpacity(button.event.color, 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            visible: !button.solid
            color: button.hovered ? Theme.withOpacity(button.event.color, 0.14) : button.event.tint
            border.width: 1
            border.color: button.event.border
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            visible: button.solid
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: button.event.color }
                GradientStop { position: 1; color: button.event.gradientEnd }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            visible: button.visualFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.colors.borderFocus
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
