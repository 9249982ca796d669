import QtQuick
import Velto.Kit

// One quick action: icon and label in its colour on a tinted rounded background.
Rectangle {
    id: chip

    property string label
    property iconGlyph glyph
    property color tint: Theme.colors.primary
    property bool compact: false

    signal activated()

    implicitWidth: row.implicitWidth + (chip.compact ? 16 : 20)
    implicitHeight: row.implicitHeight + (chip.compact ? 8 : 10)
    radius: height / 2
    color: Theme.withOpacity(chip.tint, Theme.dark ? 0.18 : 0.09)
    border.width: 1
    border.color: Theme.withOpacity(chip.tint, Theme.dark ? 0.35 : 0.25)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: chip.label
    Keys.onReturnPressed: chip.activated()
    Keys.onSpacePressed: chip.activated()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: chip.glyph
            size: chip.compact ? 11 : 12
            color: chip.tint
        }
        Text {
            textFormat: Text.PlainText
            text: chip.label
            font.family: Theme.fontFamily
            font.pixelSize: chip.compact ? 10 : 11
            font.weight: Font.DemiBold
            font.underline: chip.activeFocus
            color: chip.tint
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.activated()
    }
}
