import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit
import Velto.Orders

// One event button of an order card: filled (a gradient of its colour, white ink, a light
// shadow) or tinted (a faint fill and a thin border in its colour). While the event's
// request is in flight it is a small spinner in its colour that takes no press. Drawn
// from a few plain items: a list shows many of them while it scrolls.
//   event      the button (an orderCardEvent of the row's cardEvents)
//   clicked()  a press, or Space or Enter while it has the focus
Rectangle {
    id: button

    property orderCardEvent event
    readonly property bool solid: button.event.filled && !button.event.busy
    readonly property color ink: button.event.ink

    signal clicked()

    objectName: "cardEvent:" + button.event.code
    implicitWidth: button.event.busy ? 32 : buttonLabel.x + buttonLabel.implicitWidth + 12
    implicitHeight: 32
    radius: Theme.radiusSmall
    color: pointer.containsMouse ? Theme.withOpacity(button.event.color, 0.14) : button.event.tint
    // A filled button is its own gradient (a child drawn under it would be one more item
    // for each of the many buttons a list shows).
    gradient: button.solid ? fill : null
    border.width: button.activeFocus ? 2 : button.solid ? 0 : 1
    border.color: button.activeFocus ? Theme.colors.borderFocus : button.event.border
    activeFocusOnTab: !button.event.busy
    Accessible.role: Accessible.Button
    Accessible.name: button.event.label
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Gradient {
        id: fill
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: button.event.color }
        GradientStop { position: 1; color: button.event.gradientEnd }
    }
    // A light shadow under a filled button (below z 0: drawn under the button itself).
    Rectangle {
        visible: button.solid
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: button.radius
        color: Theme.withOpacity(button.event.color, 0.25)
    }
    Text {
        id: buttonGlyph
        visible: !button.event.busy
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: button.event.glyph.text
        // An event without a glyph has no family either: the icon font's stands in, whose
        // engine is made ahead, instead of the system's first font of the script.
        font.family: button.event.glyph.family || Theme.iconFontFamily
        font.pixelSize: 14
        color: button.ink
    }
    Text {
        id: buttonLabel
        visible: !button.event.busy
        x: buttonGlyph.x + buttonGlyph.implicitWidth + 6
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
        anchors.centerIn: parent
        sourceComponent: BusyIndicator {
            objectName: "cardEventBusy"
            width: 12
            height: 12
            padding: 0
            running: true
            Material.accent: button.event.color // qmllint disable unqualified
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: !button.event.busy
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
