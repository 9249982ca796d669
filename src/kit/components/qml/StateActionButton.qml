import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The button of the state views: an 18 px glyph and a label, at least 44 px high.
// `filled` gives a button on `fillColor`; otherwise an outline in the border colour.
Button {
    id: control

    property iconGlyph glyph
    property bool filled: false
    property color fillColor: Theme.colors.accent
    property color labelColor: Theme.colors.primary

    Accessible.name: control.text
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase // the Material style would upper-case labels
    hoverEnabled: true

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: RowLayout {
        spacing: 8
        AppIcon {
            glyph: control.glyph
            size: 18
            color: control.labelColor
        }
        Text {
            textFormat: Text.PlainText
            text: control.text
            font: control.font
            color: control.labelColor
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        implicitHeight: 44
        implicitWidth: 64
        radius: Theme.radiusMedium
        color: control.filled ? control.fillColor
                              : Theme.withOpacity(control.labelColor, control.down ? 0.12 : control.hovered ? 0.06 : 0)
        border.width: control.filled ? 0 : 1
        border.color: Theme.colors.border
        // Focus ring for keyboard users.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.colors.borderFocus
            visible: control.visualFocus
        }
    }
}
