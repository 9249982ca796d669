pragma ComponentBehavior: Bound

import QtQuick
import Velto.Kit

// The "Instructions" box of the bulk page: one line per entry after a bullet.
//   lines   the texts
Rectangle {
    id: box

    property var lines: []

    implicitHeight: column.implicitHeight + 28
    radius: Theme.radiusMedium
    color: Theme.withOpacity(Theme.colors.info, Theme.dark ? 0.14 : 0.06)
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.info, 0.25)

    Column {
        id: column
        x: 14
        y: 14
        width: box.width - 28
        spacing: 6
        Row {
            spacing: 6
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: IconHelper.getLucideIcon("info")
                size: 16
                color: Theme.ink.info
            }
            Text {
                textFormat: Text.PlainText
                text: "Instructions"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.ink.info
            }
        }
        Repeater {
            model: box.lines
            delegate: Text {
                required property string modelData
                width: column.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: "• " + modelData
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.colors.textSecondary
            }
        }
    }
}
