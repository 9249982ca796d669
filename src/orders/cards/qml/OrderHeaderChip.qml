import QtQuick
import Velto.Kit

// One chip of the order header: an icon (or, with `dot`, an 8 px dot) and the label in
// the tint, on one line with ellipsis, on a 10 % tint with a 30 % border.
//   icon, label, tint, dot
//   isDesktop   at most 300 px wide on desktop, 200 px otherwise
Rectangle {
    id: chip

    property iconGlyph icon
    property string label
    property color tint: Theme.colors.primary
    property bool dot
    property bool isDesktop

    readonly property real maxWidth: chip.isDesktop ? 300 : 200

    implicitWidth: Math.min(chip.maxWidth, row.implicitWidth + 2 * 10)
    implicitHeight: row.implicitHeight + 2 * 5
    radius: height / 2
    color: Theme.withOpacity(chip.tint, 0.1)
    border.width: 1
    border.color: Theme.withOpacity(chip.tint, 0.3)
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.label

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Rectangle {
            visible: chip.dot
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: chip.tint
        }
        AppIcon {
            visible: !chip.dot
            anchors.verticalCenter: parent.verticalCenter
            glyph: chip.icon
            size: 12
            color: chip.tint
        }
        Text {
            objectName: "chipLabel"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, chip.maxWidth - 2 * 10 - 17)
            text: chip.label
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: chip.tint
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
