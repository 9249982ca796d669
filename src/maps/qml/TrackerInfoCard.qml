import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The arrival card over the map: "Estimated Arrival", the travel time ("Calculating..."
// while unknown) and, when known, "Distance: " with the distance.
Rectangle {
    id: card

    property string durationText
    property string distanceText

    implicitWidth: Math.min(260, content.implicitWidth + 32)
    implicitHeight: content.implicitHeight + 24
    radius: 14
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        TintedIconDisc {
            glyph: IconHelper.getLucideIcon("clock")
            tint: Theme.colors.primary
        }
        ColumnLayout {
            spacing: 2
            AppText {
                text: "Estimated Arrival"
                style: Theme.text.labelMedium
                color: Theme.colors.textSecondary
            }
            AppText {
                objectName: "durationText"
                Layout.fillWidth: true
                text: card.durationText.length > 0 ? card.durationText : "Calculating..."
                style: Theme.text.titleMedium
                elide: Text.ElideRight
            }
            AppText {
                objectName: "distanceText"
                Layout.fillWidth: true
                visible: card.distanceText.length > 0
                text: "Distance: " + card.distanceText
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                elide: Text.ElideRight
            }
        }
    }
}
