import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A card of the settlement screens: the surface colour, a thin border, 14 px corners and
// a soft shadow; a header (an icon on a tile tinted with the card's colour, the title and
// an optional subtitle, then `trailing`) above the content.
//   icon, title, subtitle, tint, trailing, padding
//   (default)   the content, in a column as wide as the card inside
Rectangle {
    id: card

    property iconGlyph icon
    property string title
    property string subtitle
    property color tint: Theme.colors.primary
    property alias trailing: trailingRow.data
    property real padding: 20
    property bool showHeader: true
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 2 * card.padding
    radius: 14
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

    // The soft shadow, 2 px below.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: card.radius
        color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.22 : 0.05)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 16

        RowLayout {
            visible: card.showHeader
            Layout.fillWidth: true
            spacing: 12
            TintedIconDisc {
                implicitWidth: 36
                implicitHeight: 36
                radius: 10
                tint: card.tint
                tintOpacity: Theme.dark ? 0.18 : 0.1
                glyph: card.icon
                iconSize: 18
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.title
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "cardSubtitle"
                    visible: card.subtitle.length > 0
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.subtitle
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.colors.textSecondary
                }
            }
            Row {
                id: trailingRow
                spacing: 8
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 10
        }
    }
}
