import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A titled panel of the apply tab: the title in bold, an optional glyph at the end of
// the title line, and the content 14 px below.
//   title, glyph, content (default)
Rectangle {
    id: section

    property string title
    property iconGlyph glyph
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                font.weight: Font.Bold
                text: section.title
            }
            AppIcon {
                visible: section.glyph.text.length > 0
                glyph: section.glyph
                size: 16
                color: Theme.colors.textSecondary
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
