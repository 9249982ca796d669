import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The journey card along the bottom of the map: the agent on the way, the current
// position and, when known, the destination.
Rectangle {
    id: card

    property string currentText
    property string destinationText

    implicitHeight: content.implicitHeight + 32
    radius: 14
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        RowLayout {
            spacing: 12
            TintedIconDisc {
                glyph: IconHelper.getLucideIcon("navigation")
                tint: Theme.colors.success
            }
            ColumnLayout {
                spacing: 2
                AppText { text: "On the way"; style: Theme.text.titleMedium }
                AppText {
                    text: "Phlebotomist is en route to destination"
                    style: Theme.text.bodySmall
                    color: Theme.colors.textSecondary
                }
            }
        }
        RowLayout {
            spacing: 8
            AppIcon { glyph: IconHelper.getLucideIcon("navigation"); size: 16; color: Theme.ink.primary }
            AppText {
                objectName: "currentText"
                Layout.fillWidth: true
                text: "Current: " + card.currentText
                style: Theme.text.bodyMedium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        RowLayout {
            visible: card.destinationText.length > 0
            spacing: 8
            AppIcon { glyph: IconHelper.getLucideIcon("map-pin"); size: 16; color: Theme.ink.error }
            AppText {
                objectName: "destinationText"
                Layout.fillWidth: true
                text: "Destination: " + card.destinationText
                style: Theme.text.bodyMedium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
