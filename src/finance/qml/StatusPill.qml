import QtQuick
import Velto.Kit

// A word in its colour on a pill tinted with it (12 %, 22 % in the dark theme) and
// bordered with it at 30 %.
//   text, tint, dot (a small dot before the word)
Rectangle {
    id: pill

    property string text
    property color tint: Theme.colors.textMuted
    property bool dot: false

    implicitWidth: line.implicitWidth + 20
    implicitHeight: line.implicitHeight + 8
    radius: pill.height / 2
    color: Theme.withOpacity(pill.tint, Theme.dark ? 0.22 : 0.12)
    border.width: 1
    border.color: Theme.withOpacity(pill.tint, 0.3)

    Row {
        id: line
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            visible: pill.dot
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: pill.tint
        }
        Text {
            objectName: "pillText"
            textFormat: Text.PlainText
            text: pill.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            color: pill.tint
        }
    }
}
