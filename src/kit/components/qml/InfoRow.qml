import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One labelled value of a card: the icon in a small tinted tile, the label in the
// colour and the value under it. In the light theme a faint rule in the colour ends it.
//   icon, label, value, color
//   compact   the smaller value text of phone widths
//   isLight   the light theme's rule
Item {
    id: row

    property iconGlyph icon
    property string label
    property string value
    property color color: Theme.colors.accent
    property bool compact
    property bool isLight: !Theme.dark

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight + 2 * 8
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ": " + row.value

    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        TintedIconDisc {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 24
            radius: 6
            tint: row.color
            tintOpacity: row.isLight ? 0.1 : 0.2
            glyph: row.icon
            iconSize: 14
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.label
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                // The tone where it reads on the card, else the same hue made readable.
                color: ColorHelper.readable(row.color, Theme.colors.card)
                elide: Text.ElideRight
            }
            Text {
                objectName: "infoValue"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.value
                font.family: Theme.fontFamily
                font.pixelSize: row.compact ? 13 : 14
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
            }
        }
    }
    Rectangle {
        visible: row.isLight
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.withOpacity(row.color, 0.08)
    }
}
