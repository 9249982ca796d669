import QtQuick
import Velto.Kit

// A text link in the primary colour, with an optional arrow glyph after it; Enter or
// Space activates it from the keyboard.
MouseArea {
    id: link

    property string text
    property iconGlyph arrowGlyph
    property bool hasArrow: link.arrowGlyph.codePoint > 0
    property color color: Theme.colors.primary

    signal activated()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8
    cursorShape: Qt.PointingHandCursor
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: link.text
    onClicked: link.activated()
    Keys.onReturnPressed: link.activated()
    Keys.onSpacePressed: link.activated()

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            textFormat: Text.PlainText
            text: link.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            font.underline: link.activeFocus
            color: link.color
        }
        AppIcon {
            visible: link.hasArrow
            anchors.verticalCenter: parent.verticalCenter
            glyph: link.arrowGlyph
            size: 14
            color: link.color
        }
    }
}
