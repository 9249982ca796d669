import QtQuick
import Velto.Kit

// A small box tinted with `color`: the label in small type over the value in semi-bold
// in `color`, cut to one line.
//   label, value, color
Item {
    id: tile

    property string label
    property string value
    property color color: Theme.colors.primary

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.withOpacity(tile.color, Theme.dark ? 0.16 : 0.08)
        border.width: 1
        border.color: Theme.withOpacity(tile.color, 0.2)
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: tile.width - 24
        spacing: 2
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: tile.label
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textSecondary
        }
        Text {
            objectName: "infoTileValue"
            width: parent.width
            textFormat: Text.PlainText
            text: tile.value
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: tile.color
        }
    }
}
