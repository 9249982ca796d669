import QtQuick
import Velto.Kit

// A word in its colour on a pill tinted with it (12 %, 22 % in the dark theme) and
// bordered with it at 30 %. The compact look (lists and cards) is smaller and lighter:
// 10 px demibold text, tinted 10 % (15 % dark), bordered at 25 %.
//   text, tint, dot (a small dot before the word), compact
Rectangle {
    id: pill

    property string text
    property color tint: Theme.colors.textMuted
    property bool dot: false
    property bool compact: false

    implicitWidth: line.implicitWidth + (pill.compact ? 14 : 20)
    implicitHeight: line.implicitHeight + (pill.compact ? 4 : 8)
    radius: pill.height / 2
    color: Theme.withOpacity(pill.tint, pill.compact ? (Theme.dark ? 0.15 : 0.1) : (Theme.dark ? 0.22 : 0.12))
    border.width: 1
    border.color: Theme.withOpacity(pill.tint, pill.compact ? 0.25 : 0.3)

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
            font.pixelSize: pill.compact ? 10 : 12
            font.weight: pill.compact ? Font.DemiBold : Font.Bold
            color: pill.tint
        }
    }
}
