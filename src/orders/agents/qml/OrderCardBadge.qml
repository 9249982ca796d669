import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A small tinted badge of the agent and appointment cards: an optional glyph and a text
// in `tone`, at most `lines` lines, then an ellipsis.
//   text, tone, glyph, lines
Rectangle {
    id: badge

    property string text
    property color tone: Theme.colors.info
    property iconGlyph glyph
    property int lines: 2

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 8
    radius: Theme.radiusSmall
    color: Theme.withOpacity(badge.tone, 0.1)
    border.width: 1
    border.color: Theme.withOpacity(badge.tone, 0.25)

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 4
        AppIcon {
            Layout.alignment: Qt.AlignTop
            visible: badge.glyph.text.length > 0
            glyph: badge.glyph
            size: 12
            color: badge.tone
        }
        Text {
            objectName: "badgeText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: badge.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Medium
            color: badge.tone
            wrapMode: Text.Wrap
            maximumLineCount: badge.lines
            elide: Text.ElideRight
        }
    }
}
