import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

// One item of the bottom bar: the 22 px glyph in a pill that takes a primary tint when
// selected (180 ms), and the 10.5 px label below.
AbstractButton {
    id: item

    required property string label
    required property iconGlyph glyph
    required property iconGlyph selectedGlyph
    required property string route
    required property bool selected

    objectName: "barItem:" + item.label
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // Enter chooses, as Space does.
    Keys.onReturnPressed: item.clicked()
    Keys.onEnterPressed: item.clicked()
    Accessible.name: item.label
    background: null

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 2

            Rectangle {
                objectName: "barItemPill"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 28
                radius: 14
                color: item.selected ? Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.22 : 0.12)
                     : item.hovered ? Theme.withOpacity(Theme.colors.primary, 0.06) : "transparent"
                Behavior on color {
                    ColorAnimation { duration: 180 }
                }
                // The keyboard's focus shows as a ring.
                border.width: item.visualFocus ? 2 : 0
                border.color: Theme.colors.primary
                AppIcon {
                    anchors.centerIn: parent
                    glyph: item.selected ? item.selectedGlyph : item.glyph
                    size: 22
                    color: item.selected ? Theme.ink.primary : Theme.colors.textSecondary
                }
            }
            Text {
                objectName: "barItemLabel"
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, item.width - 4)
                text: item.label
                font.family: Theme.fontFamily
                // 10.5 logical px: pixel sizes are whole numbers, point sizes are not.
                font.pointSize: 10.5 * 72 / 96
                font.weight: item.selected ? Font.Bold : Font.Medium
                color: item.selected ? Theme.ink.primary : Theme.colors.textSecondary
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
