import QtQuick
import QtQuick.Layouts
import Velto.Shell

// A card that holds the place of one that is not drawn yet: its name and what it will
// show, in the card frame of the order page.
//   heading   the card's name
//   note      one line on what it will show
//   glyph     its icon
AppCard {
    id: card

    property string heading
    property string note
    property iconGlyph glyph: IconHelper.getLucideIcon("package")

    objectName: "placeholder:" + card.heading
    Layout.fillWidth: true

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.spacingSmall

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: Theme.radiusSmall
            color: Theme.withOpacity(Theme.colors.primary, 0.08)
            AppIcon {
                anchors.centerIn: parent
                glyph: card.glyph
                size: 18
                color: Theme.colors.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                text: card.heading
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: card.note
                wrapMode: Text.WordWrap
            }
        }
    }
}
