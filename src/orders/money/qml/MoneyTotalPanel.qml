import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The headline figure of a money sheet: an icon, a label and the amount on an accent tint.
Rectangle {
    id: panel

    property iconGlyph glyph
    property string label
    property string value
    property int valueSize: 18

    implicitHeight: row.implicitHeight + 2 * 14
    radius: Theme.radiusMedium
    color: Theme.withOpacity(Theme.colors.accent, 0.1)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10
        AppIcon { glyph: panel.glyph; size: 22; color: Theme.ink.accent }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: panel.label
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        Text {
            objectName: "totalValue"
            textFormat: Text.PlainText
            text: panel.value
            font.family: Theme.fontFamily
            font.pixelSize: panel.valueSize
            font.bold: true
            color: Theme.ink.accent
        }
    }
}
