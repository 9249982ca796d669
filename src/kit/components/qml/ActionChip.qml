import QtQuick
import QtQuick.Controls
import Velto.Kit

// A small action of a card: the icon and the label in the colour on a light tint;
// while busy a spinner in the same frame that takes no press.
//   glyph, label, color
//   busy      the chip's work is under way
//   isLight   lighter tints in the light theme
//   tapped()  a press (never while busy)
AbstractButton {
    id: chip

    property iconGlyph glyph
    property string label
    property color color: Theme.colors.accent
    // The label's colour: the tone where it reads on its tint, else the same hue made readable.
    readonly property color ink: ColorHelper.readable(chip.color, chip.tint, 4.5, Theme.colors.card)
    readonly property color tint: Theme.withOpacity(chip.color, chip.hovered || chip.visualFocus
                                                    ? (chip.isLight ? 0.16 : 0.26) : (chip.isLight ? 0.1 : 0.18))
    property bool busy
    property bool isLight: !Theme.dark

    signal tapped()

    enabled: !chip.busy
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    focusPolicy: Qt.StrongFocus
    Accessible.name: chip.label
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    onClicked: chip.tapped()
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    // The spinner takes the place of the icon and label.
    contentItem: Row {
        spacing: 4
        AppIcon {
            visible: !chip.busy
            anchors.verticalCenter: parent.verticalCenter
            glyph: chip.glyph
            size: 14
            color: chip.color
        }
        Text {
            textFormat: Text.PlainText
            visible: !chip.busy
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: chip.ink
        }
        BusyIndicator {
            objectName: "chipSpinner"
            visible: chip.busy
            running: chip.busy
            width: 16
            height: 16
            padding: 0
        }
    }

    background: Rectangle {
        radius: 8
        color: chip.tint
        border.width: chip.visualFocus ? 1 : 0
        border.color: chip.color
    }
}
