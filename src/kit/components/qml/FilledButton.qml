import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit

// A full-colour button of cards and sheets: a glyph and a label in white on `fill`; while
// `busy` a white spinner (and `busyText`, when given) replaces them and it cannot be pressed.
Button {
    id: button

    property color fill: Theme.colors.primary
    property iconGlyph glyph
    property bool busy: false
    property string busyText

    enabled: !button.busy
    Accessible.name: button.text
    font.family: Theme.fontFamily
    font.pixelSize: 15
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    topPadding: 12
    bottomPadding: 12
    hoverEnabled: true

    contentItem: RowLayout {
        spacing: Theme.spacingSmall
        Item { Layout.fillWidth: true }
        BusyIndicator {
            objectName: "buttonSpinner"
            visible: button.busy
            running: button.busy
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Material.accent: "white"
        }
        AppIcon {
            visible: !button.busy && button.glyph.text.length > 0
            glyph: button.glyph
            size: 18
            color: "white"
        }
        Text {
            textFormat: Text.PlainText
            visible: !button.busy || button.busyText.length > 0
            text: button.busy ? button.busyText : button.text
            font: button.font
            color: "white"
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        implicitHeight: 48
        radius: Theme.radiusMedium
        color: button.enabled ? (button.hovered ? Qt.darker(button.fill, 1.08) : button.fill)
                              : Theme.withOpacity(button.fill, 0.5)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
