import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

// One destination of the rail: a 22 px glyph and the label, 48 px high. Selected: primary
// on a primary tint; collapsed, the label folds away and shows as a tooltip on hover.
AbstractButton {
    id: item

    // Model roles (a Repeater fills them); the toggle sets them itself.
    required property string label
    required property iconGlyph glyph
    required property iconGlyph selectedGlyph
    required property string route
    required property bool selected
    property bool extended: true
    property string tooltip: item.extended ? "" : item.label

    objectName: "railItem:" + item.label
    implicitHeight: 48
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // Enter chooses, as Space does.
    Keys.onReturnPressed: item.clicked()
    Keys.onEnterPressed: item.clicked()
    leftInset: 12
    rightInset: 12
    Accessible.name: item.label

    HoverToolTip {
        target: item
        text: item.tooltip
        delay: 350
    }

    // The selected ink in the primary hue, deepened or lightened where it would not read
    // on its tint (text 4.5:1, the icon 3:1).
    readonly property color selectedTint: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.18 : 0.10)
    readonly property color selectedInk: ColorHelper.readable(Theme.colors.primary, item.selectedTint, 4.5,
                                                               Theme.colors.surface)

    background: Rectangle {
        radius: Theme.radiusMedium
        color: item.selected ? item.selectedTint
             : item.hovered ? Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.12 : 0.06)
             : "transparent"
        // The keyboard's focus shows as a ring.
        border.width: item.visualFocus ? 2 : 0
        border.color: Theme.colors.primary
    }

    // Children of the button itself (not a content item): they refer to each other by id.
    Item {
        anchors.fill: parent
        AppIcon {
            id: railIcon
            objectName: "railItemIcon"
            // Centred in the collapsed rail; 16 px in from the tint when extended.
            x: item.extended ? 12 + 16 : (item.width - railIcon.width) / 2
            anchors.verticalCenter: parent.verticalCenter
            glyph: item.selected ? item.selectedGlyph : item.glyph
            size: 22
            color: item.selected ? item.selectedInk : Theme.colors.textSecondary
            Behavior on x {
                NumberAnimation { duration: 220; easing.type: Easing.InOutCubic }
            }
        }
        FoldingText {
            anchors.left: railIcon.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            shown: item.extended
            Text {
                objectName: "railItemLabel"
                textFormat: Text.PlainText
                width: Math.min(implicitWidth, item.width - 12 - 16 - 22 - 12 - 12 - 12)
                text: item.label
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: item.selected ? Font.DemiBold : Font.Medium
                color: item.selected ? item.selectedInk : Theme.colors.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
