import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One counter of the overview: an icon tile in its colour, the value and its caption.
//   stat      {caption, value, color, icon}
//   compact   smaller padding and value text (windows of 600 px or less)
Rectangle {
    id: card

    property var stat: ({})
    property bool compact: false
    readonly property color tint: Theme.colors[card.stat.color] ?? Theme.colors.primary

    objectName: "statCard:" + (card.stat.caption ?? "")
    radius: 14
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
    Accessible.role: Accessible.StaticText
    Accessible.name: (card.stat.caption ?? "") + ": " + (card.stat.value ?? "")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: card.compact ? 12 : 16
        spacing: 6
        TintedIconDisc {
            implicitWidth: card.compact ? 30 : 36
            implicitHeight: card.compact ? 30 : 36
            radius: 10
            tint: card.tint
            tintOpacity: Theme.dark ? 0.18 : 0.1
            glyph: IconHelper.getLucideIcon(card.stat.icon ?? "")
            iconSize: card.compact ? 16 : 18
        }
        Item { Layout.fillHeight: true }
        Text {
            objectName: "statValue"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: card.stat.value ?? ""
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: card.compact ? 18 : 22
            font.weight: Font.Bold
            color: Theme.colors.textPrimary
        }
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: card.stat.caption ?? ""
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.colors.textSecondary
        }
    }
}
