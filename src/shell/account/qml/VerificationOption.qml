import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// One verification method of the forgot-password page: a tappable row with a check circle,
// the mode's glyph tile and its label. The mode's colour is primary for e-mail, else
// secondary; the selected row is tinted and bordered with it.
//   label, value   the offered mode; selected   it is the chosen one
AbstractButton {
    id: option

    required property string label
    required property string value
    property bool selected: false
    readonly property bool email: option.value === "EMAIL"
    readonly property color modeColor: option.email ? Theme.colors.primary : Theme.colors.secondary

    Layout.fillWidth: true
    Layout.bottomMargin: 8
    objectName: "option_" + option.value
    Accessible.name: option.label
    Accessible.role: Accessible.RadioButton
    Accessible.checked: option.selected
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 12
        color: option.selected ? Theme.withOpacity(option.modeColor, 0.1)
             : option.hovered ? Theme.withOpacity(Theme.scheme.outline, 0.05) : "transparent"
        border.width: option.visualFocus ? 2 : 1
        border.color: option.selected ? option.modeColor : Theme.withOpacity(Theme.scheme.outline, 0.2)
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: option.selected ? option.modeColor : "transparent"
            border.width: option.selected ? 0 : 1
            border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)
            AppIcon {
                anchors.centerIn: parent
                visible: option.selected
                glyph: IconHelper.getLucideIcon("check")
                size: 14
                color: "white"
            }
        }
        TintedIconDisc {
            implicitWidth: 28
            implicitHeight: 28
            radius: 8
            tint: option.modeColor
            tintOpacity: 0.1
            glyph: IconHelper.getLucideIcon(option.email ? "mail" : "smartphone")
            iconSize: 16
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.bodyMedium
            font.pixelSize: 14
            font.weight: option.selected ? Font.DemiBold : Font.Normal
            color: option.selected ? option.modeColor : Theme.colors.textPrimary
            lineHeight: 1
            text: option.label
        }
    }
}
