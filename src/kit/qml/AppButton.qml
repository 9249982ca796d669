import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import Velto.Kit

// The theme's buttons. kind: "elevated" (default, filled), "outlined" or "text".
Button {
    id: control

    property string kind: "elevated"
    readonly property bool elevated: control.kind === "elevated"
    readonly property bool textOnly: control.kind === "text"
    readonly property color fillColor: !control.enabled
        ? (Theme.dark ? "#616161" : "#E0E0E0")
        : (Theme.dark ? Theme.colors.secondary : Theme.colors.primary)
    readonly property color labelColor: control.elevated
        ? (!control.enabled ? (Theme.dark ? "#BDBDBD" : "#757575") : (Theme.dark ? "black" : "white"))
        : Theme.ink.primary

    leftPadding: control.textOnly ? 16 : 24
    rightPadding: control.leftPadding
    topPadding: control.textOnly ? 12 : 14
    bottomPadding: control.topPadding
    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.weight: Font.DemiBold
    font.letterSpacing: 0.5
    font.capitalization: Font.MixedCase // the Material style would upper-case labels

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 64
        implicitHeight: 48

        Rectangle {
            // A soft shadow under enabled filled buttons; it deepens when pressed.
            visible: control.elevated && control.enabled
            anchors.fill: parent
            anchors.topMargin: control.down ? 1 : 2
            anchors.bottomMargin: control.down ? -1 : -2
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.primary, 0.3)
        }
        Rectangle {
            anchors.fill: parent
            radius: control.textOnly ? Theme.radiusSmall : Theme.radiusMedium
            color: control.elevated ? control.fillColor : "transparent"
            border.width: control.kind === "outlined" ? 1 : 0
            border.color: Theme.colors.border
        }
        Rectangle {
            anchors.fill: parent
            radius: control.textOnly ? Theme.radiusSmall : Theme.radiusMedium
            color: control.elevated
                ? Theme.withOpacity("white", control.down ? 0.2 : control.hovered ? 0.1 : 0)
                : Theme.withOpacity(Theme.colors.primary, control.down ? 0.12 : control.hovered ? 0.06 : 0)
        }
    }
}
